#pragma once
// The Stations group's "DSS Keys" page (dialog 678): the 24 DSS keys of one station's telephone,
// program 1703, each selecting a station by its extension number or undefined. The installer
// types an extension into the entry and clicks keys (key_assign_page.h); each click gives the
// key the entry and advances it, so that consecutive keys take consecutive extensions.
//
// The keys' numbers and labels are rows of the field table (hidden edits 1065.. and 1129..), in
// the table's form: the extension number, 0xFFFF undefined. A key the user sets is checked when
// the page is stored: a number no station port has is said and the key keeps its stored value.
// A key the user did not touch is stored as it stands, even one naming no station today.
#include "gui/pages/common/key_assign_page.h"
#include "gui/pages/stations/station_page.h"

namespace qx::gui {

class KeyFieldPicture;

class ExtensionDSSKeyMappingPPage : public KeyAssignPage<StationPage> {
  Q_OBJECT
 public:
  ExtensionDSSKeyMappingPPage();
  static constexpr int IDD = 678;
  static constexpr int kKeys = 24;
  static constexpr int IDC_ENTRY = 2392;
  static constexpr int IDC_KEY_VALUE = 1065;  // key k: 1064 + k
  static constexpr int IDC_KEY_LABEL = 1129;  // key k: 1128 + k

  // Key 1..24's extension as the page holds it now (its label: keyLabel).
  int keyValue(int key) const;
  const KeyFieldPicture* picture() const;

 protected:
  void CreateControls(QWidget* window) override;
  void loadExtra(bool keepEdits) override;
  KeyTake assignKey(int key) override;
  std::vector<QString> refuseKeys() override;
  bool differsFromTables() override;
  std::vector<int> dataControls() const override;
};

}  // namespace qx::gui
