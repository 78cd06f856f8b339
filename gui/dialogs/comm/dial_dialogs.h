#pragma once
// "Dial into Remote System": the number to dial, the ten most recent numbers, the call status
// the caller gives, and buttons that prepare the modem first. Leaving the number field adds the
// number to the recent numbers.
#include <QString>

#include "gui/dialogs/comm/recent_numbers.h"
#include "gui/framework/dialog.h"

class QComboBox;

namespace qx::gui {

class DialRemoteDialog : public Dialog {
  Q_OBJECT
 public:
  // Given by the caller before the run, read back after "Dial" (IDOK).
  QString m_number;  // 1975, at most 40 characters
  QString m_status;  // 1974, at most 20 characters

  void OnOK() override;
  void OnCancel() override;
  void OnDefaultModem();
  void OnInitModem();

 protected:
  DialRemoteDialog(int templateId, bool with_recent_numbers, const QString& status,
                   const QString& number, QWidget* parent);
  void CreateControls() override;
  void DoDataExchange(DataExchange& dx) override;
  // Leaving the number field.
  virtual void OnKillfocusNumberToDial() {}

 private:
  bool m_with_recent_numbers;
};

class DialRemoteSystemStoredNumbers : public DialRemoteDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 958;
  DialRemoteSystemStoredNumbers(const QString& status, const QString& number,
                                QWidget* parent = nullptr);

  bool OnInitDialog() override;
  QComboBox* recentList() const;
  void OnSelchangeRecentNumbers();

 protected:
  void OnKillfocusNumberToDial() override;

 private:
  void showRecentNumbers();

  RecentNumbers m_numbers;
};

// The variant without the recent numbers, which no command opens.
class DialRemoteSystem : public DialRemoteDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 194;
  DialRemoteSystem(const QString& status, const QString& number, QWidget* parent = nullptr);
};

}  // namespace qx::gui
