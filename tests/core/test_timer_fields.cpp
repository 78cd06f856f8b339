/*
 * Holds the timer pages to their data: each page definition lists fields that tie a control to an
 * int cell of the database and to a range with a replacement value. The tests walk these
 * definitions with forEachTimerField, so a newly listed field is checked without a new test. They
 * compare replacements with factory defaults, match the cells against the size of the timer
 * records, try limits by label, and check when a page is enabled and which entries it raises. The
 * enabling test works on global flags and clears them before and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/database/change_flags.h"
#include "core/database/enums.h"
#include "core/database/factory_defaults.h"
#include "core/rules/system/timer_fields.h"
#include "tests/core/factory_database.h"

using namespace qx::core;

namespace {

// The visitor returns nothing, so the walk goes on after a match and a label used twice on a page
// would give its last field. The result is null when no label fits, and callers must check that
// before using it.
const TimerField* findField(const TimerPageDef& page, const std::string& label) {
  const TimerField* found = nullptr;
  forEachTimerField(page, [&](const TimerField& f) {
    if (label == f.label) found = &f;
  });
  return found;
}

}  // namespace

// A refused entry takes the field's factory default, on both models, and that value passes.
TEST(TimerFields, ReplacementIsTheFactoryDefault) {
  for (int model : {MODEL_QX1000, MODEL_QX2000}) {
    auto db = qx::test::factoryDatabase(model);
    for (const TimerPageDef* page : timerPages()) {
      forEachTimerField(*page, [&](const TimerField& f) {
        // Only Edit fields take typed values; the other kinds are left out because there is no
        // refused entry to replace.
        if (f.kind != TimerControl::Edit) return;
        EXPECT_EQ(f.cell(*db, {}), f.range.onError) << page->caption << " " << f.label;
        // If the replacement itself were outside the range, correcting an entry would leave a
        // value that the next check refuses again.
        EXPECT_TRUE(timerAccepts(f.range, f.range.onError)) << f.label;
      });
    }
  }
}

// Every field of a program's record has exactly one control, and no control shares a cell.
TEST(TimerFields, EachRecordFieldHasOneControl) {
  auto db = std::make_unique<SystemDatabase>();
  // Holds addresses and not values, and is shared by the pages, so a cell tied twice is noticed
  // even across two pages. The control numbers in ids start afresh for each page, because they
  // need to be unique only there.
  std::set<const int*> cells;
  std::size_t tied = 0;
  for (const TimerPageDef* page : timerPages()) {
    std::set<int> ids;
    forEachTimerField(*page, [&](const TimerField& f) {
      EXPECT_TRUE(ids.insert(f.control).second) << page->caption << " control " << f.control;
      if (f.kind == TimerControl::Inert) {
        // An inert control has no cell function, so the return below must come before the call to
        // f.cell.
        EXPECT_EQ(f.cell, nullptr);
        return;
      }
      ++tied;
      // f.cell returns a reference into the database, and its address identifies the field. insert
      // reports false in second when another control already has it.
      EXPECT_TRUE(cells.insert(&f.cell(*db, {})).second) << page->caption << " " << f.label;
    });
  }
  // The number of timers is taken from the size of the records, which works only while they
  // consist of int members without padding. A timer added to a record without a control raises
  // this count and makes the comparisons below fail.
  const std::size_t fields =
      (sizeof db->g_system_timers + sizeof db->g_trunk_timers + sizeof db->g_station_timers +
       sizeof db->g_analog_station_timers + sizeof db->g_t1e1_timers +
       sizeof db->g_t1e1_timer_spare + sizeof db->g_t1_timers + sizeof db->g_e1_timers +
       sizeof db->g_mfc_timers) /
      sizeof(int);
  // The first comparison counts controls and the second distinct cells. Together they show that no
  // timer is left over and none is tied twice.
  EXPECT_EQ(tied, fields);
  EXPECT_EQ(cells.size(), fields);
}

// Here page is a function that returns the page definition, and kept is the value left after
// correction: the typed one if accepted, otherwise the field's default.
struct RangeCase {
  const TimerPageDef& (*page)();
  const char* label;
  int typed;
  int kept;
};

TEST(TimerFields, RangeOfEachFieldKind) {
  // A value out of range takes the default and is not moved to the nearest limit: Hold Recall
  // 10000 becomes 60, not 9999. Rows in pairs mark the edges, as Minimum Break accepts 5 but turns
  // 4 and 1276 into 10. Transmit Remove Ring has a gap: 0 and 4 are accepted, but 1 and 3 between
  // them become 0.
  const RangeCase cases[] = {
      {stationTimersPage, "Hold Recall", 0, 0},
      {stationTimersPage, "Hold Recall", 9999, 9999},
      {stationTimersPage, "Hold Recall", 10000, 60},
      {stationTimersPage, "Hold Recall", -1, 60},
      {stationTimersPage, "Drop Pulse Send", 10000, 300},
      {stationTimersPage, "Minimum Break", 4, 10},
      {stationTimersPage, "Minimum Break", 5, 5},
      {stationTimersPage, "Minimum Break", 1276, 10},
      {stationTimersPage, "Minimum Make", 7, 7},
      {stationTimersPage, "Loop Disconnect", 49, 2000},
      {stationTimersPage, "Loop Disconnect", 12750, 12750},
      {stationTimersPage, "Ring Message Wait Period", 12751, 750},
      {systemTimersPage, "Forced Program Exit", 29, 120},
      {systemTimersPage, "Forced Program Exit", 30, 30},
      {systemTimersPage, "Repeat Dial Retry Time", 0, 30},
      {systemTimersPage, "Repeat Dial Retry Time", 100, 30},
      {systemTimersPage, "Repeat Dial Busy Time", 0, 6},
      {systemTimersPage, "Repeat Dial Busy Time", 99, 99},
      {systemTimersPage, "Park Recall", -1, 60},
      {systemTimersPage, "Intercom Inter-Digit", 0, 0},
      {trunkTimersPage, "Camp On", 12000, 60},
      {trunkTimersPage, "Dial Pulse Make", 3, 40},
      {trunkTimersPage, "Loop Current Detection", 1021, 800},
      {trunkTimersPage, "P.F. Recovery Detect", 63, 3008},
      {t1e1TimersPage, "Loop Detect", 12, 48},
      {t1e1TimersPage, "Loop Detect", 4080, 4080},
      {t1TimersPage, "Transmit Remove Ring", 0, 0},
      {t1TimersPage, "Transmit Remove Ring", 1, 0},
      {t1TimersPage, "Transmit Remove Ring", 3, 0},
      {t1TimersPage, "Transmit Remove Ring", 4, 4},
      {t1TimersPage, "Transmit Remove Ring", 1021, 0},
      {t1TimersPage, "Ring Stop Detect", 50, 6016},
      {e1TimersPage, "GA Response", 0, 12},
      {e1TimersPage, "GA Response", 33, 12},
      {e1TimersPage, "GA Response", 32, 32},
      {e1TimersPage, "GA Pulse Time", 49, 100},
      {e1TimersPage, "GA Pulse Time", 600, 600},
      {e1TimersPage, "Transmit Seize Signal", 2041, 800},
  };
  for (const RangeCase& c : cases) {
    const TimerField* f = findField(c.page(), c.label);
    // The assertion ends the test on a misspelt label, before the null pointer is used below.
    ASSERT_NE(f, nullptr) << c.label;
    EXPECT_EQ(timerCorrected(f->range, c.typed), c.kept) << c.label << " " << c.typed;
  }
}

TEST(TimerFields, EnablingByModelAndConnection) {
  g_change_flags.clearAll();
  // The flags of programs 0401 to 0408 follow each other, so adding i to RECEIVED_0401 reaches
  // each of the eight.
  for (int i = 0; i < 8; ++i) g_program_received.set(RECEIVED_0401 + i, 1);
  g_program_received.set(RECEIVED_0401 + 7, 0);  // 0408 missing
  EXPECT_FALSE(timerPageEnabled(TimerEnabling::ByModel, MODEL_QX2000, true));
  EXPECT_FALSE(timerPageEnabled(TimerEnabling::AllEight, MODEL_QX2000, true));
  // With the last argument false the received flags don't count, so the page is on although 0408
  // is still missing.
  EXPECT_TRUE(timerPageEnabled(TimerEnabling::ByModel, MODEL_QX2000, false));

  for (int i = 4; i < 8; ++i) g_program_received.set(RECEIVED_0401 + i, 0);
  // On the QX1000 only 0401 to 0404 are needed: the page stays on with the last four cleared and
  // goes off once 0404 is missing too.
  EXPECT_TRUE(timerPageEnabled(TimerEnabling::ByModel, MODEL_QX1000, true));
  g_program_received.set(RECEIVED_0401 + 3, 0);  // 0404 missing
  EXPECT_FALSE(timerPageEnabled(TimerEnabling::ByModel, MODEL_QX1000, true));
  EXPECT_TRUE(timerPageEnabled(TimerEnabling::ByModel, MODEL_QX1000, false));

  // The T1 and E1 pages belong to the QX2000: off on the QX1000 in any session.
  for (int i = 0; i < 8; ++i) g_program_received.set(RECEIVED_0401 + i, 1);
  EXPECT_TRUE(timerPageEnabled(TimerEnabling::AllEight, MODEL_QX2000, true));
  EXPECT_FALSE(timerPageEnabled(TimerEnabling::AllEight, MODEL_QX1000, true));
  EXPECT_FALSE(timerPageEnabled(TimerEnabling::AllEight, MODEL_QX1000, false));
  // These flags are global and outlive the test, so they are cleared again for the tests that run
  // after it.
  g_change_flags.clearAll();
}

TEST(TimerFields, PagesRaiseTheirProgramsEntries) {
  EXPECT_EQ(timerPageEntries(systemTimersPage()), std::vector<int>{15});
  EXPECT_EQ(timerPageEntries(trunkTimersPage()), std::vector<int>{16});
  // The comparison covers order and length, so an entry repeated for each of its fields, or 18
  // before 17, would fail.
  EXPECT_EQ(timerPageEntries(stationTimersPage()), (std::vector<int>{17, 18}));
  EXPECT_EQ(timerPageEntries(t1e1TimersPage()), std::vector<int>{19});
  EXPECT_EQ(timerPageEntries(t1TimersPage()), std::vector<int>{20});
  // The hidden T1 numbers on the E1 page raise nothing.
  EXPECT_EQ(timerPageEntries(e1TimersPage()), (std::vector<int>{21, 22}));
}
