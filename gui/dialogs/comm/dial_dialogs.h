#pragma once
// "Dial into Remote System": the number to dial, the ten most recent numbers, the call status
// the caller gives, and buttons that prepare the modem first. Leaving the number field adds the
// number to the recent numbers.
#include <QDialog>
#include <QString>

#include "gui/dialogs/comm/recent_numbers.h"

class QComboBox;
class QLineEdit;

namespace qx::gui {

class DialRemoteDialog : public QDialog {
  Q_OBJECT
 public:
  QString numberToDial() const;
  QString statusText() const;

  void OnDefaultModem();
  void OnInitModem();

 public slots:
  void accept() override;
  void reject() override;

 protected:
  DialRemoteDialog(bool with_recent_numbers, const QString& status, const QString& number,
                   QWidget* parent);
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Leaving the number field.
  virtual void OnKillfocusNumberToDial() {}

  QLineEdit* m_number = nullptr;  // 1975
  QLineEdit* m_status = nullptr;  // 1974
};

class DialRemoteSystemStoredNumbers : public DialRemoteDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 958;
  DialRemoteSystemStoredNumbers(const QString& status, const QString& number,
                                QWidget* parent = nullptr);

  QComboBox* recentList() const { return m_recent; }
  void OnSelchangeRecentNumbers(int position);

 protected:
  void showEvent(QShowEvent* event) override;
  void OnKillfocusNumberToDial() override;

 private:
  void OnInitDialog();
  void showRecentNumbers();

  QComboBox* m_recent = nullptr;  // 1096
  RecentNumbers m_numbers;
  bool m_initialised = false;
};

// The variant without the recent numbers, which no command opens.
class DialRemoteSystem : public DialRemoteDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 194;
  DialRemoteSystem(const QString& status, const QString& number, QWidget* parent = nullptr);
};

}  // namespace qx::gui
