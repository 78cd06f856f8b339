#pragma once
// "Initialize Modem" and "Default Modem": each sends one command to the modem when OK is
// pressed and closes once it went out. A port held by another program, a port that does not
// open, or a modem answering ERROR keeps the dialog open with a message.
#include <QDialog>
#include <string>

#include "gui/dialogs/comm/modem_exchange.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace qx::gui {

class ModemCommandDialog : public QDialog {
  Q_OBJECT
 public:
  int dialMethod() const { return m_dial_method; }

 public slots:
  void accept() override;  // OnOK

 protected:
  ModemCommandDialog(const QString& caption, const QString& edit_label, bool edit_read_only,
                     bool options_visible, QWidget* parent);
  void showEvent(QShowEvent* event) override;
  virtual void OnInitDialog();
  // The command OK sends.
  virtual ModemCommand command() const = 0;
  // After the command went out.
  virtual void OnSent() {}

  void OnSelchangeTimeout(int position);

  QLineEdit* m_string = nullptr;    // 1977
  QRadioButton* m_tone = nullptr;   // 1084
  QRadioButton* m_pulse = nullptr;  // 5572
  QComboBox* m_timeout = nullptr;   // 1096
  int m_dial_method = -1;

 private:
  bool m_initialised = false;
};

class ModemSetupDialog : public ModemCommandDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 195;
  explicit ModemSetupDialog(QWidget* parent = nullptr);

 protected:
  void OnInitDialog() override;
  ModemCommand command() const override;
  void OnSent() override;
};

class ModemDefaultDialog : public ModemCommandDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 957;
  explicit ModemDefaultDialog(QWidget* parent = nullptr);

 protected:
  void OnInitDialog() override;
  ModemCommand command() const override;
};

}  // namespace qx::gui
