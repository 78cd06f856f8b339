#include <gtest/gtest.h>

#include "core/database/comm_state.h"
#include "core/programs/download.h"
#include "core/programs/send_table.h"
#include "core/programs/system_programs.h"
#include "tests/core/test_program_support.h"

using namespace qx::programs;
using namespace qx::programs::test;

namespace {

const int kLogonPrograms[] = {501, 502, 503, 510,  511,  9900, 9902, 9903, 9904, 301,
                              302, 201, 801, 9905, 9803, 9805, 202,  203,  610};

struct Recorder {
  std::vector<std::string> texts;
  int position = -1, step = 0, steps = 0;
  DownloadProgress progress() {
    return {[this](const std::string& t) { texts.push_back(t); },
            [this](int p, int st) {
              position = p;
              step = st;
            },
            [this] { position += step, ++steps; }};
  }
};

void replyToEverything(FakeProgramLink& link, int program) {
  const ProgramDef* def = systemProgramDef(program, MODEL_QX2000);
  link.addWholeReply(program, reply(def ? def->replyHeader : 6, {}));
}

}  // namespace

TEST(ProgramLogonDownload, ReadsTheSystemProgramsInOrder) {
  ProgramFixture f;
  for (int p : kLogonPrograms) replyToEverything(f.link, p);
  Recorder r;
  ReceiveSystemPrograms(f.s, r.progress());
  ASSERT_EQ(f.link.requests.size(), std::size(kLogonPrograms));
  for (std::size_t i = 0; i < std::size(kLogonPrograms); ++i) {
    EXPECT_EQ(f.link.requests[i].program, kLogonPrograms[i]);
    EXPECT_EQ(f.link.requests[i].index, PROGRAM_INDEX_WHOLE);
    EXPECT_EQ(r.texts[i], receivingText(kLogonPrograms[i]));
  }
  EXPECT_EQ(r.texts.front(), "Receiving 0501");
  EXPECT_EQ(r.texts.back(), "Receiving 0610");
  EXPECT_EQ(r.steps, 19);
  EXPECT_EQ(r.position, 95);
  EXPECT_EQ(f.changes->g_program_received[qx::core::RECEIVED_0610].load(), 1);
  EXPECT_EQ(f.changes->g_program_received[qx::core::RECEIVED_9902].load(), 1);
}

TEST(ProgramLogonDownload, AnAbortSkipsEveryReceiver) {
  ProgramFixture f;
  f.comm->g_comm_abort = 1;
  Recorder r;
  ReceiveSystemPrograms(f.s, r.progress());
  EXPECT_TRUE(f.link.requests.empty());
  EXPECT_TRUE(r.texts.empty());
  EXPECT_EQ(r.position, 45);
}

TEST(ProgramLogonDownload, AFailedProgramIsNotMarkedAndTheRestGoesOn) {
  ProgramFixture f(MODEL_QX1000);
  for (int p : kLogonPrograms)
    if (p != 502) replyToEverything(f.link, p);
  Recorder r;
  ReceiveSystemPrograms(f.s, r.progress());
  EXPECT_EQ(f.changes->g_program_received[qx::core::RECEIVED_0502].load(), 0);
  EXPECT_EQ(f.changes->g_program_received[qx::core::RECEIVED_0503].load(), 1);
  // no request of 9900 and 9904 on the small model
  for (const auto& req : f.link.requests) {
    EXPECT_NE(req.program, 9900);
    EXPECT_NE(req.program, 9904);
  }
}

TEST(ProgramChangeFlags, ClearAllLeavesProgramChangedTrunksAndReceived) {
  auto c = std::make_unique<qx::core::ChangeFlags>();
  c->g_page_modified.fill(1);
  c->g_station_modified.fill(1);
  c->g_toll_level_modified.fill(1);
  c->g_mailbox_modified.mailbox.fill(1);
  c->g_vm_options_modified = 1;
  c->g_passwords_modified = 1;
  c->g_slot_trunk_modified.fill(1);
  c->g_program_changed.fill(1);
  c->g_trunk_modified.fill(1);
  c->g_program_received.fill(1);
  ClearAllChangeFlags(*c);
  EXPECT_EQ(c->g_page_modified.get(0), 0);
  EXPECT_EQ(c->g_page_modified.get(64), 0);
  EXPECT_FALSE(c->g_station_modified.any());
  EXPECT_FALSE(c->g_toll_level_modified.any());
  EXPECT_FALSE(c->g_mailbox_modified.mailbox.any());
  EXPECT_EQ(c->g_vm_options_modified.load(), 0);
  EXPECT_EQ(c->g_passwords_modified.load(), 0);
  EXPECT_FALSE(c->g_slot_trunk_modified.any());
  EXPECT_EQ(c->g_program_changed.get(123), 1);
  EXPECT_TRUE(c->g_trunk_modified.any());
  EXPECT_EQ(c->g_program_received.get(75), 1);
}

TEST(ProgramDispatchers, InTheirOrderAndStoppedByAnAbort) {
  ASSERT_EQ(missingDispatchers().size(), 17u);
  EXPECT_STREQ(missingDispatchers().front().name, "ReceiveMissing0101");
  EXPECT_STREQ(missingDispatchers().back().name, "ReceiveMissing8008");

  ProgramFixture f(MODEL_QX1000);
  for (int p = 401; p <= 408; ++p) replyToEverything(f.link, p);
  ReceiveMissingTimers(f.s);
  std::vector<int> asked;
  for (const auto& r : f.link.requests) asked.push_back(r.program);
  EXPECT_EQ(asked, (std::vector<int>{401, 402, 403, 404}));

  ProgramFixture g;
  g.comm->g_comm_abort = 1;
  ReceiveMissingTimers(g.s);
  ReceiveMissing0101(g.s);
  EXPECT_TRUE(g.link.requests.empty());
}

namespace {
std::vector<std::pair<int, int>> g_portCalls;
ReceiveOutcome g_portOutcome = ReceiveOutcome::Received;
ReceiveOutcome recordPortCall(ProgramSession& s, int index);
std::vector<int> g_programOfCall;
Receiver lookupRecorder(int program) {
  g_programOfCall.push_back(program);
  return recordPortCall;
}
ReceiveOutcome recordPortCall(ProgramSession&, int index) {
  g_portCalls.emplace_back(g_programOfCall.back(), index);
  return g_portOutcome;
}
std::vector<int> portPrograms(ProgramFixture& f, int index) {
  g_portCalls.clear();
  ReceivePortPrograms(f.s, index, lookupRecorder);
  std::vector<int> out;
  for (auto [program, i] : g_portCalls) {
    EXPECT_EQ(i, index);
    out.push_back(program);
  }
  return out;
}
}  // namespace

TEST(ProgramPortReceive, TrunkAndStationProgramsOfOneIndex) {
  const std::vector<int> trunk = {1001, 1003, 1004, 1005, 1006};
  const std::vector<int> station = {1701, 1703, 1705, 1801, 1802, 1803,
                                    1804, 1805, 1806, 1807, 1808};
  const std::vector<int> stationNoKeys = {1801, 1802, 1803, 1804, 1805, 1806, 1807, 1808};
  auto both = trunk;
  both.insert(both.end(), station.begin(), station.end());
  struct Case {
    int model, index;
    std::vector<int> programs;
  };
  const Case cases[] = {
      {MODEL_QX1000, 40, {}},       {MODEL_QX2000, 40, both}, {MODEL_QX2000, 203, stationNoKeys},
      {MODEL_QX1000, 203, station}, {MODEL_QX1000, 5, both},  {MODEL_QX2000, 150, {}},
      {MODEL_QX2000, 208, {}}};
  g_portOutcome = ReceiveOutcome::Received;
  for (const Case& c : cases) {
    ProgramFixture f(c.model);
    EXPECT_EQ(portPrograms(f, c.index), c.programs) << c.model << " " << c.index;
    EXPECT_EQ(f.comm->g_receive_busy.load(), 0);
  }
}

TEST(ProgramPortReceive, OnlySuccessfulReadsCountAsReceived) {
  g_portOutcome = ReceiveOutcome::Received;
  ProgramFixture f;
  portPrograms(f, 7);
  EXPECT_TRUE(portPrograms(f, 7).empty()) << "a second call sends nothing";
  EXPECT_EQ(f.changes->g_station_received.get(qx::core::STATION_RECEIVED_1806, 7), 1);
  EXPECT_EQ(f.changes->g_station_received.get(qx::core::STATION_RECEIVED_1806_COPY, 7), 1);

  g_portOutcome = ReceiveOutcome::LinkFailed;
  ProgramFixture g;
  portPrograms(g, 9);
  EXPECT_EQ(g.changes->g_station_received.get(qx::core::STATION_RECEIVED_1801, 9), 0);
  EXPECT_EQ(g.changes->g_trunk_received.get(qx::core::TRUNK_RECEIVED_1001, 9), 0);
  EXPECT_EQ(g.comm->g_station_port_done.get(9), 1);
  EXPECT_EQ(g.comm->g_trunk_port_done.get(9), 0) << "a failed trunk read is asked again";
  EXPECT_EQ(portPrograms(g, 9).size(), 16u) << "asked again when a command needs it";
  g_portOutcome = ReceiveOutcome::Received;
}

TEST(ProgramSendPass, RowsRunInOrderWhenTheirFlagsAreSet) {
  ProgramFixture f;
  f.changes->g_passwords_modified = 1;
  f.changes->g_page_modified[32] = 1;  // 0503 on its third page alone
  f.changes->g_page_modified[2] = 1;   // 0101
  f.changes->g_page_modified[10] = 1;  // 0201, not sent offline
  f.changes->g_program_changed[qx::core::CHANGED_0406] = 1;
  f.changes->g_slot_station_modified[4] = 1;
  int sent = 0, allSent = 0;
  runSendPass(f.s, {[&] { ++sent; }, [&] { ++allSent; }});
  std::vector<int> programs;
  for (const WriteCall& c : f.link.calls) programs.push_back(c.logCode);
  EXPECT_EQ(programs, (std::vector<int>{9902, 101, 406, 503, 9905}));
  EXPECT_EQ(sent, 4);
  EXPECT_EQ(allSent, 1);
  EXPECT_EQ(f.changes->g_page_modified[10].load(), 1);

  f.link.calls.clear();
  f.s.online = true;
  runSendPass(f.s, {});
  ASSERT_EQ(f.link.calls.size(), 1u);
  EXPECT_EQ(f.link.calls[0].logCode, 201);
}

TEST(ProgramSendPass, SlotColumnsOfTheSmallModelAndClosing) {
  ProgramFixture f(MODEL_QX1000);
  f.changes->g_program_changed[qx::core::CHANGED_9902] = 1;
  f.changes->g_program_changed[qx::core::CHANGED_9903] = 1;
  f.changes->g_slot_t1e1_modified[0] = 1;
  runSendPass(f.s, {});
  std::vector<std::pair<int, int>> frames;
  for (const WriteCall& c : f.link.calls)
    for (const WriteFrame& fr : c.frames) frames.emplace_back(c.logCode, fr.index);
  EXPECT_EQ(frames, (std::vector<std::pair<int, int>>{{9902, 0}, {9902, 1}, {9902, 3}, {9903, 2}}));

  ProgramFixture g;
  g.changes->g_page_modified.fill(1);
  StoppedTransfers closing;
  closing.sending = true;
  g.s.control = &closing;
  runSendPass(g.s, {});
  EXPECT_TRUE(g.link.calls.empty());
}
