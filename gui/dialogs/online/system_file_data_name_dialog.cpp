#include "gui/dialogs/online/system_file_data_name_dialog.h"

#include "core/session/system_file_requests.h"

namespace qx::gui {

namespace {
const NameEntryTemplate kDataNameForm{SystemFileUtilitiesDataNameDialog::IDD,
                                      "Saved Data Name",
                                      "Name of Data Location",
                                      SystemFileUtilitiesDataNameDialog::IDC_DATA_NAME,
                                      session::SYSTEM_FILE_NAME_CHARS,
                                      "&OK",
                                      false};
}  // namespace

SystemFileUtilitiesDataNameDialog::SystemFileUtilitiesDataNameDialog(QWidget* parent)
    : NameEntryDialog(kDataNameForm, parent) {}

QString SystemFileUtilitiesDataNameDialog::textSaveQuestion() {
  return QStringLiteral(
      "Performing a Save Function will overwrite ALL data in the data area selected.  Continue?");
}

QString SystemFileUtilitiesDataNameDialog::textSavingData() {
  return QStringLiteral("Saving Data.");
}

// The second confirmation: No keeps the dialog open with what was typed.
void SystemFileUtilitiesDataNameDialog::OnOK() {
  if (AfxMessageBox(textSaveQuestion(), MB_YESNO) != IDYES) return;
  Dialog::OnOK();
  if (hasEnded()) AfxMessageBox(textSavingData(), MB_OK);
}

}  // namespace qx::gui
