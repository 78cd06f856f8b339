#pragma once
// The name under which the PC card Save command has the system store its database.
#include "gui/dialogs/online/name_entry_dialog.h"

namespace qx::gui {

class SaveLoadDatabaseName : public NameEntryDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 780;
  static constexpr int IDC_DATABASE_NAME = 1058;
  // The name field of the card save request holds this many bytes.
  static constexpr int kMaxChars = 15;

  explicit SaveLoadDatabaseName(QWidget* parent = nullptr);

  // After IDOK: the name exactly as typed, 0 to 15 characters; also in g_pc_card_database_name.
  QString& m_database_name{m_text};

  void OnOK() override;
};

}  // namespace qx::gui
