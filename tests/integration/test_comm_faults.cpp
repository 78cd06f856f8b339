// A cable pulled while the communication thread works: in each stage that reads from the
// system, and in the middle of a send pass. The thread tells the dialog once (the dialog ends
// the session), stops at the end of its pass, leaves no program half-received as if received and
// keeps the flags of whatever was not sent; Close afterwards still ends the session. A read
// refused in a pass that a Close ends reaches comm.log with that pass.
#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/integration/support/comm_session.h"

namespace qx::link {

using namespace qx::session;

namespace {

using namespace qx::core;
using test::CommSession;

class PulledCableTest : public CommSession {
 protected:
  void expectLineLostOnce(const char* text) {
    ASSERT_TRUE(test::waitUntil([&] { return !thread->running(); }));
    messages();
    // One notice, the thread's: a codec's own read failure on the gone line says nothing.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], (CommNotice{text, true}));
    EXPECT_EQ(g_receive_busy, 0);
    EXPECT_EQ(g_comm_abort, 1);
  }
  void closeSession() {
    struct Stop : test::ScriptedHooks {
      CommunicationThread* t = nullptr;
      void stopCommunicationThread() override { t->stopAndJoin(); }
    } hooks;
    hooks.t = thread.get();
    CloseSession(link, hooks);
    EXPECT_FALSE(g_session_control.active());
    EXPECT_FALSE(link.isOpen());
  }
  std::vector<std::string> logFileLines() const {
    std::ifstream file(logPath());
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
      lines.push_back(line.substr(0, line.find('\r')));
    return lines;
  }
};

// Which read each stage starts with, and the first station read of the index loop, in a clean
// session. The faults are keyed on these (program, index) pairs, never on a count of reads: a
// loaded machine can make the PC ask again, which would move a count.
struct FirstReads {
  std::map<int, std::pair<int, int>> stage;  // stage -> (program, index)
  std::pair<int, int> indexProgram;          // program and station port; program 0 when none
};

class PulledCableReference : public PulledCableTest {
 protected:
  const FirstReads& firstReads() {
    static FirstReads reads;
    static bool done = false;
    if (done) return reads;
    done = true;
    connect(MODEL_QX2000);
    EXPECT_TRUE(waitIdle());
    const auto all = this->reads();
    bool inIndexLoop = false;
    for (std::size_t i = 0; i < all.size(); ++i) {
      const auto [program, index] = all[i];
      const bool trunk = program >= 1001 && program <= 1006 && program != 1002;
      const int port = trunk && index != 0xFFFF ? index - PORT_INDEX_TRUNK_BASE : index;
      const bool perPort = trunk || program == 1701 || program == 1703 || program == 1705 ||
                           (program >= 1801 && program <= 1808);
      // The logon's own reads come first and are whole programs of no stage.
      inIndexLoop = inIndexLoop || (perPort && port > 0 && port != 0xFFFF);
      const int stage = test::receiveStageOf(program);
      if (!inIndexLoop && stage >= 0 && !reads.stage.count(stage))
        reads.stage[stage] = {program, index};
      if (!reads.indexProgram.first && program >= 1801 && program <= 1808 && index > 0 &&
          index < 128)
        reads.indexProgram = {program, index};
    }
    thread->stopAndJoin();
    thread.reset();
    link.ReleaseSerialObjects();
    sim->stop();
    test::resetProgramState();
    return reads;
  }
};

class PulledCableInStage : public PulledCableReference,
                           public ::testing::WithParamInterface<int> {};

TEST_P(PulledCableInStage, StopsTheThreadAndLeavesTheProgramUnreceived) {
  const int stage = GetParam();
  const FirstReads& first = firstReads();
  const auto it = first.stage.find(stage);
  if (it == first.stage.end()) GTEST_SKIP() << "no program of this stage reads from the system";
  const auto [program, index] = it->second;
  // The system hangs up instead of answering that read.
  ASSERT_NO_FATAL_FAILURE(
      connect(MODEL_QX2000, {}, [&] { sim->faults().dropLineOnRead(program, index); }));
  expectLineLostOnce(TEXT_LINE_LOST_RECEIVING);
  const CatalogueProgram* p = findCatalogueProgram(program);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(g_program_received[static_cast<std::size_t>(p->received)], 0) << program;
  closeSession();
}

INSTANTIATE_TEST_SUITE_P(Stages, PulledCableInStage,
                         ::testing::Range(0, static_cast<int>(RECEIVE_STAGE_COUNT)));

TEST_F(PulledCableReference, DuringTheIndexLoopTheStationPortStaysUnreceived) {
  const FirstReads& first = firstReads();
  const auto [program, port] = first.indexProgram;
  ASSERT_GT(program, 0);
  ASSERT_NO_FATAL_FAILURE(
      connect(MODEL_QX2000, {}, [&] { sim->faults().dropLineOnRead(program, port); }));
  expectLineLostOnce(TEXT_LINE_LOST_RECEIVING);
  ASSERT_EQ(program, 1801);  // the first station program of a port
  EXPECT_EQ(g_station_received[STATION_RECEIVED_1801][static_cast<std::size_t>(port)], 0);
  EXPECT_EQ(g_all_ports_received, 0);
  closeSession();
}

TEST_F(PulledCableTest, DuringASendPassTheUnsentProgramsKeepTheirFlags) {
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX1000));
  ASSERT_TRUE(waitIdle());
  g_page_modified[0] = 1;    // 0101
  g_page_modified[10] = 1;   // 0201
  g_passwords_modified = 1;  // 9905
  // 0101 goes; the line is gone before the system answers 0201.
  sim->faults().dropLine(sim::Step::FrameAck, 2, 'W');
  g_session_control.requestSend();
  expectLineLostOnce(TEXT_LINE_LOST_SENDING);
  EXPECT_EQ(g_page_modified[0], 0);
  EXPECT_EQ(g_page_modified[10], 1);
  EXPECT_EQ(g_passwords_modified, 1);
  closeSession();
}

// A system that stops answering in the middle of the download, as a pulled cable on a line that
// does not hang up looks: after the silence the session ends with one notice, and what was to
// be sent stays marked.
TEST_F(PulledCableTest, ASilentSystemEndsTheSessionAfterTheSilence) {
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX2000));
  ASSERT_TRUE(test::waitUntil([&] { return reads().size() > 300; }));
  g_page_modified[0] = 1;
  const auto silentFrom = std::chrono::steady_clock::now();
  sim->faults().silence(sim::Step::Any, sim::kAlways);
  expectLineLostOnce(TEXT_SYSTEM_NOT_ANSWERING);
  // The silence allowed is 30 s of the link's time; the session ends soon after it.
  const auto bound = std::chrono::milliseconds(link.port().clock().waitMs(30000) * 3);
  EXPECT_LT(std::chrono::steady_clock::now() - silentFrom, bound);
  EXPECT_EQ(g_all_ports_received, 0);
  EXPECT_EQ(g_page_modified[0], 1);
  // Close after it does not wait for the silent system.
  const auto closing = std::chrono::steady_clock::now();
  closeSession();
  EXPECT_LT(std::chrono::steady_clock::now() - closing,
            std::chrono::milliseconds(link.port().clock().waitMs(2000)));
}

// Reads refused during the download, a write refused in a send: once each is over, one line for
// the status bar says how many programs failed and where they are listed.
TEST_F(PulledCableTest, ADownloadOrASendWithFailuresSaysSoOnce) {
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX2000, {}, [&] { sim->faults().refuseReads(0x00, 3); }));
  ASSERT_TRUE(waitIdle());
  ASSERT_TRUE(waitIdle());
  messages();
  EXPECT_EQ(
      notices,
      (std::vector<CommNotice>{
          {"3 programs were not received; the Communication Events Log lists them.", false, 1}}));
  notices.clear();

  g_page_modified[0] = 1;   // 0101
  g_page_modified[10] = 1;  // 0201
  sim->faults().writeAnswer({false, 0xFF, 0xFF}, 1);
  g_session_control.requestSend();
  ASSERT_TRUE(thread->waitForSendPass(60000));
  ASSERT_TRUE(waitIdle());
  messages();
  EXPECT_EQ(notices,
            (std::vector<CommNotice>{
                {"1 program was not sent; the Communication Events Log lists it.", false, 1}}));
  EXPECT_EQ(g_page_modified[0], 1);
  EXPECT_EQ(g_page_modified[10], 0);
}

// A read refused and read well later in the same download is not missing at its end: the
// status line counts only what is still missing, while the log keeps the refused attempt.
// Station 100 is shown, so that the item's fetch reads its 1801 (index 99) before the index loop
// does; index 5 is read by the loop alone.
struct MissingReadCase {
  const char* name;
  std::vector<std::pair<int, int>> refusals;  // index, times
  int missing;
};
void PrintTo(const MissingReadCase& c, std::ostream* os) { *os << c.name; }
class MissingReadTest : public CommSession,
                        public ::testing::WithParamInterface<MissingReadCase> {};

TEST_P(MissingReadTest, ARefusedReadReadWellLaterIsNotCountedMissing) {
  const MissingReadCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX2000, {}, [&] {
    for (const auto& [index, times] : c.refusals)
      sim->faults().refuseRead(1801, index, 0x00, times);
    g_session_control.setCurrentStation(100);
    g_session_control.groupWaits(WAITING_STATIONS);
  }));
  ASSERT_TRUE(waitIdle());
  ASSERT_TRUE(waitIdle());
  messages();
  const auto all = reads();
  EXPECT_EQ(std::count(all.begin(), all.end(), std::pair{1801, 99}), 2);
  const std::vector<CommNotice> said =
      c.missing == 0 ? std::vector<CommNotice>{}
                     : std::vector<CommNotice>{{notReceivedText(c.missing), false, 1}};
  EXPECT_EQ(notices, said);
  ASSERT_FALSE(log.entries().empty());
  EXPECT_EQ(log.entries().front(), (CommLogEntry{1801, COMM_RESULT_READ_PROGRAM_FAILED}));
  EXPECT_EQ(g_station_received.get(STATION_RECEIVED_1801, 99), c.refusals[0].second == 1 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Reads, MissingReadTest,
                         ::testing::Values(MissingReadCase{"RecoveredLater", {{99, 1}}, 0},
                                           MissingReadCase{"BothReadsRefused", {{99, 2}}, 1},
                                           MissingReadCase{
                                               "AnotherIndexMissing", {{99, 1}, {5, 1}}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// 0101 refused at every read and station 5's 1801 once: the download ends counting both. The
// station's own fetch afterwards brings its 1801, and the status line counts 0101 alone, which
// the download missed and no read has brought since.
TEST_F(PulledCableTest, AFetchThatBringsAMissingProgramLeavesTheOthersCounted) {
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX1000, {}, [&] {
    sim->faults().refuseRead(101, 0xFFFF, 0x00, 100);
    sim->faults().refuseRead(1801, 4, 0x00, 1);
  }));
  ASSERT_TRUE(waitIdle());
  ASSERT_TRUE(waitIdle());
  messages();
  EXPECT_EQ(notices, (std::vector<CommNotice>{{notReceivedText(2), false, 1}}));
  notices.clear();

  g_session_control.requestItem(ItemKind::Station, 4, /*groupWaits=*/true);
  ASSERT_TRUE(test::waitUntil([&] { return g_station_received.get(STATION_RECEIVED_1801, 4); }));
  ASSERT_TRUE(waitIdle());
  messages();
  EXPECT_EQ(notices, (std::vector<CommNotice>{{notReceivedText(1), false, 1}}));
  closeSession();
}

// The program in hand when the system fell silent is listed as failed, in the list and in
// comm.log, as a pulled cable's are.
TEST_F(PulledCableTest, ASystemSilentDuringASendKeepsWhatWasNotSent) {
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX1000));
  ASSERT_TRUE(waitIdle());
  g_page_modified[0] = 1;    // 0101
  g_passwords_modified = 1;  // 9905
  sim->faults().silence(sim::Step::Any, sim::kAlways);
  g_session_control.requestSend();
  expectLineLostOnce(TEXT_LINE_LOST_SENDING);
  EXPECT_EQ(g_page_modified[0], 1);
  EXPECT_EQ(g_passwords_modified, 1);
  const std::vector<CommLogEntry> failed{{101, COMM_RESULT_SEND_ACK_NEVER_RECEIVED}};
  EXPECT_EQ(log.entries(), failed);
  closeSession();
  std::ifstream file(logPath());
  std::string line;
  std::vector<std::string> lines;
  while (std::getline(file, line)) lines.push_back(line.substr(0, line.find('\r')));
  EXPECT_EQ(lines, (std::vector<std::string>{"1", "101", "1"}));
}

// comm.log is written once a pass while the log asks for it (connect, Send); a pass that a Close
// ends writes what was logged since, here the read refused in a port fetch, the Close coming as
// the port's data are reported.
TEST_F(PulledCableTest, APassThatACloseEndsWritesWhatItLogged) {
  std::atomic<bool> closeAtRefresh{false};
  sink.onPost = [&](CommMessage m) {
    if (m == WM_COMM_REFRESH_GROUP && closeAtRefresh.exchange(false))
      g_session_control.closeSession();
  };
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX1000));
  ASSERT_TRUE(waitIdle());
  EXPECT_EQ(logFileLines(), std::vector<std::string>{"0"});
  auto fetchRefused = [&](int program, int port) {
    for (std::size_t r = 0; r < g_station_received.rowCount(); ++r)
      g_station_received[r][static_cast<std::size_t>(port)] = 0;
    sim->faults().refuseRead(program, port, 0x00);
    g_session_control.requestItem(ItemKind::Station, port, /*groupWaits=*/true);
  };
  fetchRefused(1801, 4);
  ASSERT_TRUE(waitIdle());
  EXPECT_EQ(log.entries().size(), 1u);
  EXPECT_EQ(logFileLines(), std::vector<std::string>{"0"}) << "a pass the log did not ask of";

  closeAtRefresh = true;
  fetchRefused(1802, 5);
  ASSERT_TRUE(test::waitUntil([&] { return !thread->running(); }));
  EXPECT_FALSE(closeAtRefresh.load());
  EXPECT_EQ(logFileLines(), (std::vector<std::string>{"2", "1801", "24", "1802", "24"}));
  closeSession();
}

// A line that hangs up while the session idles (everything received, nothing to send) ends the
// session with the same one notice.
TEST_F(PulledCableTest, AHangUpWhileIdleEndsTheSession) {
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX1000));
  ASSERT_TRUE(waitIdle());
  sim->hangUp();
  expectLineLostOnce(TEXT_LINE_LOST_RECEIVING);
  EXPECT_TRUE(log.entries().empty());
  closeSession();
}

}  // namespace
}  // namespace qx::link
