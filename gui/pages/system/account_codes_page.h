#pragma once
// The verified account codes (program 1201), the System group's Accounts sheet: 1000 codes (the
// QX1000 500) shown 50 at a time, each beside its entry number, through the working copy
// g_verified_account_code_copy. "&Goto Entry" shows another block; codes changed in the shown
// block are kept in the copy when the installer says so. The store writes the shown block into
// the copy and the whole copy into g_verified_account_code.
#include "gui/pages/common/field_page.h"

namespace qx::gui {

class SystemVerifiableAccountCodes : public FieldPage {
  Q_OBJECT
 public:
  SystemVerifiableAccountCodes();

  static constexpr int kGotoButton = 1429;
  // Position 1 to 50 of the shown block.
  static int codeEditId(int position);
  static int numberFieldId(int position) { return 5486 + position; }

  // The entry shown at position 1.
  int firstEntry() const { return m_first; }

  bool OnSetActive() override;
  bool StoreToDatabase() override;
  // Drops what was typed and kept: the copy and the block show the table again.
  void UndoChanges() override;

  void OnGotoEntry();

 protected:
  void CreateControls(QWidget* window) override;
  int currentItem() const override { return m_first - 1; }
  void afterLoad() override;

 private:
  bool checkCharacters(int position);
  bool blockDiffersFromTable() const;
  void keepBlockInCopy();
  void copyTableToCopy();

  int m_first = 1;
  // Blocks kept in the copy with Yes and not yet stored.
  bool m_keptBlocks = false;
};

}  // namespace qx::gui
