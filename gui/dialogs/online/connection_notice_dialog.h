#pragma once
// The notes shown before a local or a remote connection. One design, two instances; each note's
// "Do not show this dialog again." sets the flag that the settings file keeps.
#include "gui/framework/dialog.h"

namespace qx::gui {

struct ConnectionNoticeTexts {
  int dialogId;
  const char* firstText;
  const char* secondText;
};

class ConnectionNoticeDialog : public Dialog {
  Q_OBJECT
 public:
  static constexpr int IDC_DO_NOT_SHOW = 1035;

  // `hideFlag` is the flag that OK writes: 1 with the box ticked, 0 with it clear.
  ConnectionNoticeDialog(const ConnectionNoticeTexts& texts, int& hideFlag,
                         QWidget* parent = nullptr);

  int m_do_not_show = 0;

  void OnOK() override;

 protected:
  void CreateControls() override;
  void DoDataExchange(DataExchange& dx) override;

 private:
  const ConnectionNoticeTexts& m_texts;
  int& m_hide_flag;
};

class OnlineDisclaimerDialog : public ConnectionNoticeDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 944;
  explicit OnlineDisclaimerDialog(QWidget* parent = nullptr);
};

class RemoteDisclaimerDialog : public ConnectionNoticeDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 941;
  explicit RemoteDisclaimerDialog(QWidget* parent = nullptr);
};

// What Online and Remote do: the note comes unless the installer turned it off; its result
// does not matter, the connection goes on.
void showOnlineNoteUnlessHidden();
void showRemoteNoteUnlessHidden();

}  // namespace qx::gui
