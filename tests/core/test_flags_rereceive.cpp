// The preparation of a new download: the programs whose received flag was cleared lose their
// edits and the thread's bookkeeping of them; everything else is left alone.
#include <gtest/gtest.h>

#include <memory>

#include "core/database/comm_state.h"
#include "core/session/change_flag_ops.h"
#include "core/session/send_pass.h"
#include "core/session/session_control.h"

namespace qx::link {

using namespace qx::session;

namespace {

using namespace qx::core;

struct Session {
  std::unique_ptr<ChangeFlags> c = std::make_unique<ChangeFlags>();
  std::unique_ptr<CommState> comm = std::make_unique<CommState>();

  // Everything received, every stage done, edits on 0101, 0201, 0502 and station 1802.
  Session() {
    SetSectionReceivedFlags(*c);
    SetStationReceivedFlags(*c);
    for (int received : std::initializer_list<int>{
             RECEIVED_1004, RECEIVED_1006, RECEIVED_1401 + 2, RECEIVED_1801, RECEIVED_1802,
             RECEIVED_1803, RECEIVED_1804, RECEIVED_1805, RECEIVED_1806, RECEIVED_1807,
             RECEIVED_1808, RECEIVED_1701, RECEIVED_1703, RECEIVED_1705, RECEIVED_1001,
             RECEIVED_1003, RECEIVED_1005})
      c->g_program_received[static_cast<size_t>(received)] = 1;
    comm->g_stage_done.fill(1);
    comm->g_station_fetched.fill(1);
    comm->g_trunk_fetched.fill(1);
    comm->g_all_ports_received = 1;
    c->g_page_modified[0] = 1;   // a class-of-service page
    c->g_page_modified[10] = 1;  // 0201
    c->g_page_modified[25] = 1;  // a 0502 page
    c->g_station_modified[STATION_ROW_1802][12] = 1;
    c->g_station_program_modified[STATION_SUMMARY_1802] = 1;
  }
};

TEST(FlagsReReceive, NothingClearedChangesNothingButTheBusyFlag) {
  Session s;
  PrepareReReceive(*s.c, *s.comm, MODEL_QX2000);
  EXPECT_EQ(s.comm->g_receive_busy, 1);
  EXPECT_EQ(s.comm->g_all_ports_received, 1);
  EXPECT_EQ(s.comm->g_system_stage_due, 0);
  EXPECT_EQ(s.c->g_page_modified[0], 1);
  EXPECT_EQ(s.c->g_station_modified[STATION_ROW_1802][12], 1);
}

TEST(FlagsReReceive, ClearedProgramsLoseTheirEditsAndAreReceivedAgain) {
  struct Case {
    const char* name;
    int received;
    int stage;         // g_stage_done entry cleared, or -1
    bool systemStage;  // the system programs' stage made due
    bool stations;     // station ports fetched again
  } cases[] = {
      {"0101", RECEIVED_0101, RECEIVE_STAGE_0101, false, false},
      {"0502", RECEIVED_0502, -1, true, false},
      {"1802", RECEIVED_1802, -1, false, true},
      {"0405", RECEIVED_0401 + 4, RECEIVE_STAGE_TIMERS, false, false},
      {"8006", RECEIVED_8001 + 5, RECEIVE_STAGE_8006, false, false},
  };
  for (const Case& k : cases) {
    Session s;
    s.c->g_program_received[static_cast<size_t>(k.received)] = 0;
    PrepareReReceive(*s.c, *s.comm, MODEL_QX2000);
    EXPECT_EQ(s.comm->g_all_ports_received, 0) << k.name;
    EXPECT_EQ(s.comm->g_system_stage_due, k.systemStage ? 1 : 0) << k.name;
    for (int st = 0; st < RECEIVE_STAGE_COUNT; ++st)
      EXPECT_EQ(s.comm->g_stage_done[static_cast<size_t>(st)], st == k.stage ? 0 : 1)
          << k.name << " stage " << st;
    EXPECT_EQ(s.comm->g_station_fetched[40], k.stations ? 0 : 1) << k.name;
    EXPECT_EQ(s.comm->g_trunk_fetched[3], 1) << k.name;
    // Only the program's own edits are forgotten.
    EXPECT_EQ(s.c->g_page_modified[0], k.received == RECEIVED_0101 ? 0 : 1) << k.name;
    EXPECT_EQ(s.c->g_page_modified[25], k.received == RECEIVED_0502 ? 0 : 1) << k.name;
    EXPECT_EQ(s.c->g_page_modified[10], 1) << k.name;
    const int station = k.received == RECEIVED_1802 ? 0 : 1;
    EXPECT_EQ(s.c->g_station_modified[STATION_ROW_1802][12], station) << k.name;
    EXPECT_EQ(s.c->g_station_program_modified[STATION_SUMMARY_1802], station) << k.name;
    EXPECT_EQ(s.c->g_station_received[STATION_RECEIVED_1802][12], station) << k.name;
    EXPECT_EQ(s.c->g_station_received[STATION_RECEIVED_1801][12], 1) << k.name;
  }
}

// The deferred command stays while the reception was incomplete when it ran, and goes once it
// ran on a complete one, though the command itself started a new reception.
TEST(FlagsPendingDispatch, TheDeferredCommandGoesOnceItRanOnACompleteReception) {
  qx::session::SessionControl control;
  qx::session::SessionService thread(control);
  control.deferCommand(PENDING_INIT_SYSTEM);
  control.deferCommand(PENDING_CLOSE, /*undoAfterToll=*/true);
  EXPECT_EQ(control.deferredCommand(), PENDING_CLOSE) << "the later command replaces the earlier";
  EXPECT_EQ(thread.reportDeferred(), PENDING_CLOSE);
  g_reception_incomplete = 1;
  // Still downloading when the command ran: the command stays to be tried again.
  const bool before = control.receptionComplete();
  EXPECT_FALSE(before);
  EXPECT_FALSE(control.deferredDispatchHandled(before));
  EXPECT_EQ(control.deferredCommand(), PENDING_CLOSE);
  EXPECT_TRUE(thread.requests().undoAfterToll);
  // Complete when the command ran, though the command itself started a new reception.
  g_reception_incomplete = 0;
  const bool complete = control.receptionComplete();
  g_reception_incomplete = 1;
  EXPECT_TRUE(control.deferredDispatchHandled(complete));
  EXPECT_FALSE(control.deferredCommand());
  EXPECT_FALSE(thread.requests().undoAfterToll);
  g_reception_incomplete = 0;
}

}  // namespace
}  // namespace qx::link
