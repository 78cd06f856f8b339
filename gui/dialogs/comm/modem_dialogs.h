#pragma once
// "Initialize Modem" and "Default Modem": each sends one command to the modem when OK is
// pressed and closes once it went out. A port held by another program, a port that does not
// open, or a modem answering ERROR keeps the dialog open with a message.
#include "core/session/modem_exchange.h"
#include "gui/framework/dialog.h"

namespace qx::gui {

class ModemCommandDialog : public Dialog {
  Q_OBJECT
 public:
  int m_dial_method = -1;  // 1084 Tone, 5572 Pulse
  int m_timeout = -1;      // 1096

  bool OnInitDialog() override;
  void OnOK() override;
  void OnSelchangeTimeout();

 protected:
  ModemCommandDialog(int templateId, const QString& caption, const QString& edit_label,
                     bool edit_read_only, bool options_visible, QWidget* parent);
  void CreateControls() override;
  void DoDataExchange(DataExchange& dx) override;
  // The command OK sends.
  virtual session::ModemCommand command() const = 0;
  // After the command went out.
  virtual void OnSent() {}

  QString m_string;  // 1977

 private:
  QString m_edit_label;
  bool m_edit_read_only;
  bool m_options_visible;
};

class ModemSetupDialog : public ModemCommandDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 195;
  explicit ModemSetupDialog(QWidget* parent = nullptr);
  bool OnInitDialog() override;

 protected:
  session::ModemCommand command() const override;
  void OnSent() override;
};

class ModemDefaultDialog : public ModemCommandDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 957;
  explicit ModemDefaultDialog(QWidget* parent = nullptr);
  bool OnInitDialog() override;

 protected:
  session::ModemCommand command() const override;
};

}  // namespace qx::gui
