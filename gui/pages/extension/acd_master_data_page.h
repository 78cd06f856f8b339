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
  void readPageControls() override;

 protected:
  void CreateControls(QWidget* window) override;
  void DoDataExchange(DataExchange& dx) override;
  bool checkPage() override;
  void loadExtra(bool keepEdits) override;
  void storeExtra() override;
  void captureExtra() override;
  int numberEditId(int row) const override { return masterEditId(row); }

 private:
  static constexpr std::size_t kGroups = 8;
  void readOverflows();
  void showOverflow(int group);

  std::array<QString, kGroups> m_overflow;          // as shown or typed
  std::array<QString, kGroups> m_overflowLoaded;    // as the last load showed it
  std::array<std::string, kGroups> m_overflowCode;  // to be stored, once checked
};

}  // namespace qx::gui
