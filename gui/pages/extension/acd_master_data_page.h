#pragma once
// The ACD/UCD master data (program 0510), the second tab of the System sheet of the Extension
// Numbering group, the same on both models: per group its hunt master (an extension number of
// its own, checked like every other), its overflow, its name and its ring type.
//
// The overflow is typed as an extension number and kept as the DestinationCode it names; the
// page shows the current number of that destination, so it follows a renumbering. A store
// checks every group first (masters, duplicates, overflows) and then writes all four tables, or
// nothing: a refusal shows its message, corrects the field and returns false.
#include <array>
#include <string>

#include "gui/pages/extension/extension_number_page.h"

namespace qx::gui {

class ACDUCDMasterDataPPage : public ExtensionNumberPage {
  Q_OBJECT
 public:
  ACDUCDMasterDataPPage();

  static int masterEditId(int group) { return group == 0 ? 5654 : 5655 + group; }  // from 0
  static int overflowEditId(int group) { return 1075 + group; }
  static int nameEditId(int group) { return group == 0 ? 5655 : 5662 + group; }
  static int ringTypeComboId(int group) { return 1096 + group; }

  bool StoreToDatabase() override;

 protected:
  void CreateControls(QWidget* window) override;
  bool checkPage() override;
  int numberEditId(int row) const override { return masterEditId(row); }

 private:
  static constexpr std::size_t kGroups = 8;
};

}  // namespace qx::gui
