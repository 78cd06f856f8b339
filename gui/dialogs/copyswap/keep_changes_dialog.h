#pragma once
// "Do you want to keep the changes made to this data?" before a navigation command leaves an
// edited item. The answer goes into the options g_save_on_navigation and g_disable_save_dialog
// (settings_state.h), which the settings file keeps.
#include "gui/framework/dialog.h"

namespace qx::gui {

class KeepChagesMadeDialog : public Dialog {
  Q_OBJECT
 public:
  explicit KeepChagesMadeDialog(QWidget* parent = nullptr);
  static constexpr int IDD = 961;
  static constexpr int IDC_DO_NOT_SHOW = 1035;

  int m_doNotShow = 0;

  void OnYes();
  void OnNo();
  void OnDoNotShow();

  void OnOK() override { OnYes(); }
  void OnCancel() override { OnNo(); }

 protected:
  void CreateControls() override;
  void DoDataExchange(DataExchange& dx) override;
};

// The keep-changes step of First, Next, Previous and Goto, after the page's modified check:
// true when the page is to check and store its edits for the item it leaves, false when there
// are none or the installer answered No. With the prompt switched off the edits are kept, so
// they are never dropped without a question.
bool keepChangesOnNavigation(bool itemModified);

}  // namespace qx::gui
