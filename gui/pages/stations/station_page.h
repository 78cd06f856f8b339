#pragma once
// The base every station page moves with: one station at a time, `m_station`, the station whose
// data the members hold. On top of the field table (FieldPage: load, checked store of only what
// differs, Copy/Swap/Default) it adds what all station pages share:
//
//   - Online, a station counts as there once every program its port fetch brings has arrived
//     (core/app/station_fetch.h). Until then the page loads nothing, shows the values it held
//     before with its data controls disabled, stores nothing and reports no change, so a
//     station never takes another's values.
//   - First, Next, Prev and Goto: the field being edited is checked, the keep-changes question
//     is asked when the members differ from the tables (differsFromTables), the edits are
//     stored for m_station (a refusal keeps page and workspace on the station), the new station
//     comes from navigation_bounds.h (Goto: runStationGoto), the data a fetch brings and that is
//     missing is asked for (requestStationData per missing program, in the page's order), and
//     the page loads the station once it is there.
//
// A page declares its rows and overrides only what is special: FieldPage's checkPage,
// loadExtra/storeExtra/captureExtra/afterLoad, and here differsFromTables (its own members) and
// dataControls (controls that are not rows).
#include <span>
#include <vector>

#include "gui/pages/common/field_page.h"

namespace qx::gui {

class StationPage : public FieldPage {
  Q_OBJECT
 public:
  StationPage(int templateId, QString caption, std::span<const PageField> fields);

  // 1-based: 1..34 or 1..128, 201..208.
  int m_station = 1;

  bool OnSetActive() override;
  void UndoChanges() override;
  bool StoreToDatabase() override;
  bool OnFirst(int station) override;
  bool OnNext(int station) override;
  bool OnPrev(int station) override;
  bool OnGoto(int station) override;

  // Online, the station the workspace shows has not all its data yet; the page holds m_station.
  bool awaitingData() const { return m_awaiting; }

 protected:
  bool itemDataArrived(int item) const override;
  // Whether the members differ from the tables of m_station (they hold edits of the user's):
  // by default any row that differs from what was loaded.
  virtual bool differsFromTables();
  // The controls that edit data, disabled while the station's data is awaited: by default every
  // row's controls.
  virtual std::vector<int> dataControls() const;
  // Asks the communication thread for the programs of port `port` (0..207).
  void requestStationData(int port);

 private:
  // The edits of m_station are checked, asked about and stored; false: the page stays.
  bool leaveStation();
  void showStation(int station);
  void setDataControlsEnabled(bool enabled);

  bool m_awaiting = false;
};

}  // namespace qx::gui
