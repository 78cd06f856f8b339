#include "gui/dialogs/online/database_name_dialog.h"

#include "core/database/session_state.h"

namespace qx::gui {

namespace {
const NameEntryTemplate kDatabaseNameForm{SaveLoadDatabaseName::IDD,
                                          "Communications Setup",
                                          "Database Name",
                                          SaveLoadDatabaseName::IDC_DATABASE_NAME,
                                          SaveLoadDatabaseName::kMaxChars,
                                          "OK",
                                          true};
}  // namespace

SaveLoadDatabaseName::SaveLoadDatabaseName(QWidget* parent)
    : NameEntryDialog(kDatabaseNameForm, parent) {}

void SaveLoadDatabaseName::OnOK() {
  if (!UpdateData(true)) return;
  g_pc_card_database_name = name();
  EndDialog(IDOK);
}

}  // namespace qx::gui
