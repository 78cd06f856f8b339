#pragma once
// "Speed Dial (1-10)" (dialog 640) and "Speed Dial (11-20)" (dialog 693), Stations pages: the 20
// bins of the speed-dial block the shown station uses (program 1702, carried by program 1101).
// One class over the shared speed-dial rows; the two pages differ in their first bin, dialog
// and change-flag row.
//
// Every load shows ten bins of the block record, reading it only; a store takes the page's bins
// of the block record into the block's column of the program-1702 view, writes the rows into
// the view and copies the page's bins back into the block record, which program 1101 sends. A
// number of 17 to 32 characters takes two bins: bin 10's goes on in bin 11 (row 1 of the second
// page, shown blank then), and bin 20, the block's last, refuses one. A row is blank when its
// own bin is marked a continuation, whatever the row above holds, and then stores only that
// mark; but bin 11 so marked after a bin 10 that is not long is a free row, shown empty (the
// sender carries none of its digits). A row stored short gives the row below its bin back, and
// so does a blank row 1 of the second page. A station without a block
// shows block 63's rows, disabled, and stores nothing. An edit marks the station's 1702 row and
// the station's block.
#include "core/rules/common/speed_dial_bins.h"
#include "gui/pages/common/speed_dial_rows.h"
#include "gui/pages/stations/station_page.h"

namespace qx::gui {

struct PersonalSpeedDialDef {
  int firstBin;  // 1 or 11
  int templateId;
  const char* caption;
  int stationRow;  // the page's row of g_station_modified
};

class PersonalSpeedDialPage : public StationPage {
  Q_OBJECT
 public:
  explicit PersonalSpeedDialPage(const PersonalSpeedDialDef& def);

  static const SpeedDialRowIdTable& rowIds();

  bool OnInitDialog() override;
  bool OnSetActive() override;
  bool StoreToDatabase() override;

  // The view's column of the station loaded: its block, or SPEED_DIAL_BLOCK_NONE.
  int blockColumn() const { return m_column; }

 protected:
  void CreateControls(QWidget* window) override;
  bool itemDataArrived(int item) const override;
  bool differsFromTables() override;
  bool checkPage() override;
  void storeExtra() override;
  void afterLoad() override;
  void onUserEdit(int id) override;

 private:
  PersonalSpeedDialPage(const PersonalSpeedDialDef& def, int buffer);
  int firstIndex() const { return m_def.firstBin - 1; }

  PersonalSpeedDialDef m_def;
  SpeedDialRows m_rows;
  int m_column = SPEED_DIAL_BLOCK_NONE;
};

class SpeedDialExtNumbAndNamePPage : public PersonalSpeedDialPage {
  Q_OBJECT
 public:
  SpeedDialExtNumbAndNamePPage();
  static constexpr int IDD = 640;
};

class SpeedDialExtAndNameSecondPPage : public PersonalSpeedDialPage {
  Q_OBJECT
 public:
  SpeedDialExtAndNameSecondPPage();
  static constexpr int IDD = 693;
};

}  // namespace qx::gui
