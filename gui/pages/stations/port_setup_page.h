#pragma once
// The Stations group's "Setup" page (dialog 903), the first of the sheet: one station's program
// 1801 ("Station Setup (1801)": name, type, class of service, access and toll levels, DSS
// console, DID intercept and overflow destination, door box), 1804 ("Trunk Group Access (1804)",
// groups 90 to 98) and 1806 ("Ring Sets (1806)").
//
// Every control is a row of the field table. The overflow destination is shown as the extension
// of the port the table names and stored as that port's index (its form); leaving its edit
// checks it and writes it into the table at once, so a move to another station has nothing of
// it to ask about, and an Undo of the other fields keeps it. The 1801 items the page does not
// show travel unchanged: no row writes them.

#include "gui/pages/stations/station_page.h"

namespace qx::gui {

class ExtensionPortSetupPPage : public StationPage {
  Q_OBJECT
 public:
  ExtensionPortSetupPPage();
  static constexpr int IDD = 903;

  static constexpr int IDC_NAME = 1918;
  static constexpr int IDC_TYPE = 1914;
  static constexpr int IDC_DSS_TYPE = 1097;
  static constexpr int IDC_BLOCK_NUMBER = 2165;
  static constexpr int IDC_DESTINATION = 2169;
  static constexpr int IDC_CHIME = 1098;
  static constexpr int IDC_RELAY_OWNER_DOOR = 5677;
  static constexpr int IDC_RELAY_OWNER_CPRU = 5678;
  static constexpr int IDC_RING_SET_1 = 1141;  // "Set 1"; 1142, 1143 follow

  // "Set 1" to "Set 3" (set 0..2): the system ring set's six tone and cadence pairs.
  void OnRingSet(int set);
  // The hidden "Sort Group&s" button's handler: the Extension Sorting dialog; nothing shows it.
  void OnSortGroups();

 protected:
  void CreateControls(QWidget* window) override;
  void afterLoad() override;
  void onUserEdit(int id) override;

 private:
  // The relay owner list of the model shown, the other hidden; it and Chime enabled only for
  // a Door Box; Block Number unless the DSS type is "Uninstalled".
  void applyRules();
};

}  // namespace qx::gui
