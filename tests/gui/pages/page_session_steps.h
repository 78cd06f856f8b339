/*
 * Gives the session rows one shared vocabulary: where a page lives, which control ids it has, and
 * small steps that take a SessionRun and act through its fixture. Numbers in helper names and
 * arguments count from 1 as on screen, while the global tables count from 0, so station 5 is index
 * 4 and trunk 3 is index 2. The steps check as they go, and the move steps must run before an edit
 * that relies on the item shown. The trunk edits bundle an action with its two checks, one on the
 * tables and one on the page, so that a row can be built from each by a loop.
 */
#pragma once
// The places and the edits the page-session rows share between Save/Open and Send.
#include <QTest>
#include <functional>
#include <vector>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "gui/pages/common/access_grid.h"
#include "gui/pages/extension/acd_master_data_page.h"
#include "gui/pages/extension/ring_group_page.h"
#include "gui/pages/extension/trunk_number_pages.h"
#include "gui/pages/ports/qx1000_port_pages.h"
#include "gui/pages/stations/dss_key_page.h"
#include "gui/pages/stations/function_key_page.h"
#include "gui/pages/stations/key_field_picture.h"
#include "gui/pages/stations/options_page.h"
#include "gui/pages/stations/port_setup_page.h"
#include "gui/pages/stations/station_access_pages.h"
#include "gui/pages/system/cos_grid_pages.h"
#include "gui/pages/system/setup_page.h"
#include "gui/pages/system/system_messages_page.h"
#include "gui/pages/system/system_passwords_page.h"
#include "gui/pages/system/timer_pages.h"
#include "gui/pages/toll/toll_code_pages.h"
#include "gui/pages/toll/toll_options_pages.h"
#include "gui/pages/trunks/line_access_page.h"
#include "gui/pages/trunks/options_page.h"
#include "gui/pages/trunks/setup_page.h"
#include "gui/pages/trunks/trunk_page.h"
#include "tests/gui/pages/page_session_case.h"
#include "tests/gui/pages/stations/station_pages_fixture.h"
#include "tests/gui/pages/toll/toll_session.h"
#include "tests/gui/pages/trunks/trunk_pages_fixture.h"

namespace qx::test::sessions {

using qx::gui::GROUP_EXT_NUMBERING;
using qx::gui::GROUP_PORTS;
using qx::gui::GROUP_STATIONS;
using qx::gui::GROUP_SYSTEM;
using qx::gui::GROUP_TRUNKS;

inline const PagePlace kAcd{GROUP_EXT_NUMBERING, qx::gui::EXT_NUM_SYSTEM, "ACDUCDMasterDataPPage"};
inline const PagePlace kRingGroups{GROUP_EXT_NUMBERING, qx::gui::EXT_NUM_SYSTEM,
                                   "ExtensionRingGroupsPPage"};
inline const PagePlace kAnalogPorts{GROUP_PORTS, 0, "SystemHardwareConfigQX1000Slot2PPage"};
inline const PagePlace kDssKeys{GROUP_STATIONS, 0, "ExtensionDSSKeyMappingPPage"};
inline const PagePlace kFunctionKeys{GROUP_STATIONS, 0, "ExtensionFunctionKeyMappingPPage"};
inline const PagePlace kPortSetup{GROUP_STATIONS, 0, "ExtensionPortSetupPPage"};
inline const PagePlace kStationTrunkAccess{GROUP_STATIONS, 0, "ExtensionTrunkLineAccessPPage"};
inline const PagePlace kStationOptions{GROUP_STATIONS, 0, "ExtensionOptionsPPage"};
inline const PagePlace kCosPaging{GROUP_SYSTEM, qx::gui::SYSTEM_COS,
                                  "ClassOfServicePart1PPageTry1"};
inline const PagePlace kMessages{GROUP_SYSTEM, qx::gui::SYSTEM_OPTIONS, "SystemMessagesPPage"};
inline const PagePlace kPasswords{GROUP_SYSTEM, qx::gui::SYSTEM_OPTIONS, "SystemPasswordsPPage"};
inline const PagePlace kSystemSetup{GROUP_SYSTEM, qx::gui::SYSTEM_OPTIONS, "SystemOptionsPPage"};

inline const PagePlace kTollNpa{qx::gui::GROUP_TOLL_RESTRICTION, 0, "TollRestrictionNPATablePPage"};
inline const PagePlace kTollLatinAmericaOptions{qx::gui::GROUP_TOLL_RESTRICTION, 0,
                                                "TollRestrictLASCOptions"};

inline PagePlace timerPlace(const char* className) {
  return {GROUP_SYSTEM, qx::gui::SYSTEM_TIMERS, className};
}
inline const PagePlace kStationTimers = timerPlace("ExtensionTimersPPage");

// The page class depends on the model: MODEL_QX1000 gets its own class, and any other value falls
// to TrunkAssignmentsPPage. A row that covers both models therefore cannot use one fixed place.
inline PagePlace trunkNumberPlace(int model) {
  return {GROUP_EXT_NUMBERING, qx::gui::EXT_NUM_TRUNKS,
          model == MODEL_QX1000 ? "TrunkPortAssignmentsQX1000PPage" : "TrunkAssignmentsPPage"};
}

// Takes the group as numbered on screen, from 1, and passes the page a zero-based index: group 8
// becomes 7. Group 0 must not be passed, as -1 turns into a huge std::size_t.
inline int ringGroupNameEdit(int group) {
  return qx::gui::ExtensionRingGroupsPPage::groupNameEditId(static_cast<std::size_t>(group - 1));
}

constexpr int kStationName = qx::gui::ExtensionPortSetupPPage::IDC_NAME;
// A control id, used both to pick a list entry and to read the current index.
constexpr int kStationClassOfService = 2162;
constexpr const char* kLongStationName = "Reception Desk North";
constexpr int kDoNotDisturb = 5594;
// A list index, not a control id. The same value 2 is expected in the access table after Save.
constexpr int kOutgoingOnly = 2;
constexpr int kHoldRecall = 1488;

constexpr int kTollEntry1 = 1265;
constexpr int kEmergencyNumber = qx::gui::TollRestrictLASCOptions::kEmergencyNumber;

// The toll level shown, and the edit flag of a code table's level.
inline int tollLevel(SessionRun& r) { return r.s.dlg().m_nBin; }
// Row 0 of the flags is left out here, since the toll options page's flags are read there
// directly; the code families start at row 1. The column is the level less one, so level 3 of a
// family is read at (1 + family, 2).
inline int tollFlag(int family, int level) {
  return g_toll_level_modified.get(1 + family, level - 1);
}

// "Access to Page Zone 7": class 1 and class 3, and the row's All and None boxes.
constexpr int kZone7Class1 = 1876;
constexpr int kZone7Class3 = 1908;
constexpr int kZone7None = 2227;
constexpr int kZone7All = 2211;

// The Goto of the Stations group to station 5.
inline void toStation5(SessionRun& r) {
  // Goes by number through the group's Goto, then confirms that the dialog moved. A failed
  // QCOMPARE returns from this step only, not from its caller.
  gotoStation(r.s, 5);
  QCOMPARE(r.s.dlg().m_nStation, 5);
}

// The Goto of the Trunks group to trunk 3.
inline void toTrunk3(SessionRun& r) {
  // The Goto takes the trunk as text, while m_nTrunk holds it as a number counted from 1.
  gotoTrunk(r.s, "3");
  QCOMPARE(r.s.dlg().m_nTrunk, 3);
}

// DSS key 3 of the shown station given extension 304.
inline void give304ToKey3(SessionRun& r) {
  // The entry is typed first because the click on the key is what assigns it. Key 3 ends up at
  // function[2] of the station's record.
  r.s.type(qx::gui::ExtensionDSSKeyMappingPPage::IDC_ENTRY, "304");
  QVERIFY(clickControl(r.s.page()->window(), qx::gui::stationKeyButtonId(3)));
}

// Function key 1 of the shown station set to Line 2.
inline void setLine2OnKey1(SessionRun& r) {
  using Page = qx::gui::ExtensionFunctionKeyMappingPPage;
  // The function and its data must both be in place before the key button is clicked, since the
  // click assigns the pair. The function goes first so that the 2 is entered as a line's number.
  r.s.pick(Page::IDC_FUNCTION, KEY_LINE);
  r.s.type(Page::IDC_DATA, "2");
  r.s.click(Page::keyButtonId(1));
}

// Only class 3 of "Access to Page Zone 7", from the factory's full row.
inline void tickClass3Alone(SessionRun& r) {
  // None empties the row first. From the full row, a click on class 3 alone would untick it and
  // leave the other classes on.
  r.s.click(kZone7None);
  r.s.click(kZone7Class3);
  QVERIFY(r.s.isChecked(kZone7Class3));
  QVERIFY(!r.s.isChecked(kZone7Class1));
  // The None box must let go once a class is ticked again, although it was the first box clicked.
  QVERIFY(!r.s.isChecked(kZone7None));
}

// Trunk 3's entry on each trunk page: its name, its night ring type, its access to line 5.
struct TrunkEdit {
  const char* name;
  const char* page;
  // The program and the flag row play no part in Save and Open, whose rows take only the name,
  // page, action and two checks.
  int program;
  int row;  // TrunkModifiedRow
  SessionStep make;
  // Looks at the global tables alone, so it needs no run; the check below it reads the page's
  // controls through the fixture.
  std::function<bool()> inTables;
  std::function<bool(SessionRun&)> shown;
};

// The list is static, so references to its elements stay valid after the call. Rows rely on that,
// because their lambdas keep a reference to an edit instead of a copy.
inline const std::vector<TrunkEdit>& trunkEdits() {
  using namespace qx::gui;
  using namespace qx::core;
  static const std::vector<TrunkEdit> edits{
      {"trunk 3 name", "TrunkOptionsPPage", 1001, TRUNK_ROW_1001,
       [](SessionRun& r) { r.s.type(TrunkOptionsPPage::IDC_NAME, "Main Line"); },
       [] { return g_trunk_name[2] == "Main Line"; },
       [](SessionRun& r) { return r.s.text(TrunkOptionsPPage::IDC_NAME) == "Main Line"; }},
      {"trunk 3 night ring type", "TrunkAdditionalOptionsPPage", 1003, TRUNK_ROW_1003,
       [](SessionRun& r) { r.s.pick(1097, 2); }, [] { return g_trunk_ring_type_night[2] == 2; },
       [](SessionRun& r) { return r.s.currentIndex(1097) == 2; }},
      {"trunk 3 line 5 access", "TrunkLineAccess", 1006, TRUNK_ROW_1006,
       [](SessionRun& r) { r.s.pick(lineAccessListId(4), LINE_ACCESS_INCOMING_ONLY); },
       [] { return g_trunk_line_access[4][2] == LINE_ACCESS_INCOMING_ONLY; },
       [](SessionRun& r) {
         return r.s.currentIndex(lineAccessListId(4)) == LINE_ACCESS_INCOMING_ONLY;
       }},
  };
  return edits;
}

// Resets all three values whichever edit was made, so one drop serves each trunk row. Each reset
// differs from the edited value: an empty name against "Main Line", 0 against 2, full access
// against incoming only.
inline void dropTrunk3Edits() {
  g_trunk_name[2].clear();
  g_trunk_ring_type_night[2] = 0;
  g_trunk_line_access[4][2] = LINE_ACCESS_FULL;
}

}  // namespace qx::test::sessions
