// Commands started while the communication thread receives or sends: they wait as pending
// commands, the thread stops the transfer in hand and holds the line, its dispatch message has
// the dialog run them again, and the transfer goes on afterwards. Initialize Toll Restriction
// leaves the tables alone until it really runs.
#include <algorithm>

#include "tests/integration/support/comm_session.h"
#include "tests/integration/support/scripted_dialog.h"

namespace qx::link {

using namespace qx::session;

namespace {

using namespace qx::core;
using test::CommSession;
using test::ScriptedDialog;

test::Gate* g_port_gate = nullptr;  // the first per-port receive waits here
std::atomic<bool> g_port_gate_used{false};

qx::programs::ReceiveOutcome gatedPort(qx::programs::ProgramSession&, int) {
  if (g_port_gate && !g_port_gate_used.exchange(true)) g_port_gate->arriveAndWait();
  return qx::programs::ReceiveOutcome::Received;
}

qx::programs::Receiver gatedLookup(int program) {
  const bool perPort = (program >= 1001 && program <= 1006 && program != 1002) ||
                       (program >= 1701 && program <= 1808 && program != 1704);
  return perPort ? gatedPort : qx::programs::findReceiver(program);
}

class DeferredTest : public CommSession {
 protected:
  void SetUp() override {
    CommSession::SetUp();
    g_port_gate_used = false;
    g_port_gate = &portGate;
    sink.onPost = [this](CommMessage m) {
      if (m == WM_COMM_SEND_PROGRESS && holdSend.load() && ++sendPosts == 2)
        sendGate.arriveAndWait();
      if (m == WM_COMM_PENDING_OP && holdReport.load()) reportGate.arriveAndWait();
    };
  }
  void TearDown() override {
    portGate.release();
    sendGate.release();
    reportGate.release();
    CommSession::TearDown();
    g_port_gate = nullptr;
  }

  // The dialog's message loop until the thread asks for the pending command.
  bool waitForPendingOp() {
    return test::waitUntil([&] {
      const auto m = messages();
      return std::find(m.begin() + static_cast<long>(handled), m.end(), WM_COMM_PENDING_OP) !=
             m.end();
    });
  }
  void dispatched() { handled = messages().size(); }
  std::vector<std::vector<uint8_t>> utilityFrames() const {
    std::vector<std::vector<uint8_t>> out;
    for (const auto& f : sim->receivedFrames())
      if (f.kind() == 'O') out.push_back(f.data);
    return out;
  }
  // Position of the first frame of this kind (and program, for writes), or npos.
  std::size_t frameAt(char kind, int program = -1) const {
    const auto frames = sim->receivedFrames();
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const auto& f = frames[i];
      if (f.kind() != kind) continue;
      if (program < 0) return i;
      const int p = ((f.data[2] >> 4) * 10 + (f.data[2] & 15)) * 100 + (f.data[3] >> 4) * 10 +
                    (f.data[3] & 15);
      if (p == program) return i;
    }
    return std::string::npos;
  }

  test::Gate portGate, sendGate, reportGate;
  std::atomic<bool> holdSend{false};
  std::atomic<bool> holdReport{false};  // the thread waits as it reports a deferred command
  std::atomic<int> sendPosts{0};
  std::size_t handled = 0;
};

TEST_F(DeferredTest,
       CallerIdLogStartedDuringTheDownloadRunsWhenTheThreadHoldsThenTheDownloadGoesOn) {
  adjustSetup = [](CommThreadSetup& s) { s.receivers = gatedLookup; };
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX2000));
  ASSERT_TRUE(portGate.waitReached());
  ASSERT_EQ(g_receive_busy, 1);

  ScriptedDialog dialog;
  dialog.okCancel = {true};
  EXPECT_EQ(OnInitializeCidLog(link, dialog), UtilityRun::Deferred);
  EXPECT_EQ(dialog.questions.back(),
            "Data reception must be interrupted in order to initialize Caller ID logs.\nClick OK "
            "to proceed, or CANCEL to abort.");
  EXPECT_EQ(dialog.lastPane(3), "Init CID Table Break Pending");
  EXPECT_EQ(g_session_control.deferredCommand(), PENDING_INIT_CID_LOG);
  EXPECT_TRUE(utilityFrames().empty());
  portGate.release();

  ASSERT_TRUE(waitForPendingOp());
  EXPECT_EQ(test::threadRequests().hold, LineHold::Interrupting);
  EXPECT_EQ(g_receive_busy, 0);
  EXPECT_GE(pacing.longPauses(), 1);  // a second before the message
  ASSERT_EQ(g_session_control.deferredCommand(), PENDING_INIT_CID_LOG);
  const bool complete = g_session_control.receptionComplete();  // as the dispatch finds it
  ScriptedDialog rerun;
  rerun.yesNo = {true};
  EXPECT_EQ(OnInitializeCidLog(link, rerun), UtilityRun::Done);
  EXPECT_EQ(rerun.messages, std::vector<std::string>{TEXT_CID_INITIALIZED});
  EXPECT_TRUE(g_session_control.deferredDispatchHandled(complete));
  dispatched();
  EXPECT_EQ(utilityFrames().size(), 1u);

  // The download picks up where it stopped and ends; the command does not run again.
  ASSERT_TRUE(waitIdle());
  EXPECT_EQ(utilityFrames().size(), 1u);
  EXPECT_EQ(g_session_control.deferredCommand(), std::nullopt);
  EXPECT_EQ(g_all_ports_received, 1);
}

// A Close deferred behind the thread's work is reported once the thread is free, and the thread
// ends after that pass: from the report on it serves no request, so that the Close's Yes to
// sending starts a thread that sends, rather than asking one that would end with the send unmade.
// So does a thread whose session end has been asked for.
TEST_F(DeferredTest, AThreadThatWillEndServesNoRequestMadeNow) {
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX1000));
  ASSERT_TRUE(waitIdle());
  EXPECT_TRUE(thread->servesRequests());

  holdReport = true;
  g_session_control.deferCommand(PENDING_CLOSE);
  ASSERT_TRUE(reportGate.waitReached());
  EXPECT_TRUE(thread->running());
  EXPECT_EQ(g_thread_stop, 1);
  EXPECT_FALSE(thread->servesRequests());
  holdReport = false;
  reportGate.release();
  EXPECT_TRUE(test::waitUntil([&] { return !thread->running(); }));
  EXPECT_FALSE(thread->servesRequests());
  thread->stopAndJoin();

  // A fresh thread serves requests until a Close during a reception asks its end.
  g_session_control.deferredCommandRan(PENDING_CLOSE);
  g_session_control.sessionRequestsEnded();
  thread = std::make_unique<CommunicationThread>(setup());
  thread->start();
  ASSERT_TRUE(waitIdle());
  EXPECT_TRUE(thread->servesRequests());
  g_session_control.closeReception();
  EXPECT_FALSE(thread->servesRequests());
}

TEST_F(DeferredTest, ReceiveAllStartedDuringASendRunsAfterThePassAndDownloadsAgain) {
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX1000));
  ASSERT_TRUE(waitIdle());
  const std::size_t readsBefore = reads().size();
  auto session = qx::programs::globalProgramSession(transport);
  g_page_modified[10] = 1;  // 0201
  g_page_modified[11] = 1;  // 0202
  holdSend = true;
  g_session_control.requestSend();
  ASSERT_TRUE(sendGate.waitReached());

  ScriptedDialog dialog;
  dialog.okCancel = {true};
  EXPECT_EQ(OnReceiveAll(session, dialog), ReceiveAllRun::Deferred);
  EXPECT_EQ(dialog.questions.back(), TEXT_RECEIVE_ALL_WHILE_SENDING);
  EXPECT_EQ(dialog.lastPane(3), "Data Download Pending");
  sendGate.release();

  ASSERT_TRUE(waitForPendingOp());
  // The send pass was not cut short: both programs went.
  EXPECT_EQ(writtenPrograms(), (std::vector<int>{201, 202}));
  ASSERT_EQ(g_session_control.deferredCommand(), PENDING_RECEIVE_ALL);
  const bool complete = g_session_control.receptionComplete();  // as the dispatch finds it
  ScriptedDialog rerun;
  ProgramSelectFlags ticks{};
  ticks[0] = 1;  // "0101 Class of Service Options"
  rerun.selection = ticks;
  EXPECT_EQ(OnReceiveAll(session, rerun), ReceiveAllRun::Requested);
  EXPECT_TRUE(rerun.questions.empty());
  EXPECT_EQ(rerun.undos, 1);
  EXPECT_TRUE(g_session_control.deferredDispatchHandled(complete));
  dispatched();

  ASSERT_TRUE(waitIdle());
  const auto after = reads();
  const std::vector<std::pair<int, int>> again(after.begin() + static_cast<long>(readsBefore),
                                               after.end());
  EXPECT_EQ(std::count(again.begin(), again.end(), std::pair<int, int>{101, 0xFFFF}), 1);
  EXPECT_EQ(g_program_received[RECEIVED_0101], 1);
  const auto posted = messages();
  EXPECT_NE(std::find(posted.begin() + static_cast<long>(handled), posted.end(), WM_COMM_UNDO),
            posted.end());
  EXPECT_EQ(g_program_select_download[0], 1);
}

TEST_F(DeferredTest, TollRestrictionStartedDuringASendEmptiesTheTablesOnlyWhenItRuns) {
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX2000));
  ASSERT_TRUE(waitIdle());
  SetAllChangeFlags(g_change_flags);
  holdSend = true;
  g_session_control.requestSend();
  ASSERT_TRUE(sendGate.waitReached());
  {
    std::lock_guard lock(databaseMutex());
    g_database.g_toll_code_table[0][0].code[0] = "911";
    g_database.g_dial_code_units = 500;
  }

  ScriptedDialog dialog;
  dialog.yesNo = {true};
  dialog.okCancel = {true};
  EXPECT_EQ(OnInitializeTollRestriction(link, dialog), UtilityRun::Deferred);
  EXPECT_EQ(dialog.lastPane(3), "Init Toll Rest. Pending");
  {
    std::lock_guard lock(databaseMutex());
    EXPECT_EQ(g_database.g_toll_code_table[0][0].code[0], "911");
  }
  EXPECT_TRUE(dialog.tollGroupsShown.empty());
  sendGate.release();

  ASSERT_TRUE(waitForPendingOp());
  ASSERT_EQ(g_session_control.deferredCommand(), PENDING_INIT_TOLL);
  EXPECT_TRUE(g_session_control.sendInterruptedByUtility());
  EXPECT_EQ(g_sending, 1);                                      // the pass was cut short
  const bool complete = g_session_control.receptionComplete();  // as the dispatch finds it
  ScriptedDialog rerun;
  EXPECT_EQ(InitializeTollRestrictionOnline(link, rerun, /*emptyTables=*/true), UtilityRun::Done);
  EXPECT_TRUE(g_session_control.deferredDispatchHandled(complete));
  dispatched();
  EXPECT_EQ(rerun.messages, std::vector<std::string>{TEXT_TOLL_INITIALIZED});
  EXPECT_EQ(rerun.tollGroupsShown, std::vector<int>{REGION_US});
  EXPECT_EQ(rerun.undos, 1);
  {
    std::lock_guard lock(databaseMutex());
    EXPECT_EQ(g_database.g_toll_code_table[0][0].code[0], "");
    EXPECT_EQ(g_database.g_dial_code_units, DIAL_CODE_CAPACITY_UNITS);
  }
  EXPECT_EQ(g_toll_level_modified[2][4], 1);

  // The interrupted send pass is served again: what it had left goes after the utility.
  ASSERT_TRUE(waitIdle());
  const std::size_t utility = frameAt('O');
  ASSERT_NE(utility, std::string::npos);
  const auto frames = sim->receivedFrames();
  bool passwordsAfter = false;
  for (std::size_t i = utility; i < frames.size(); ++i)
    if (frames[i].kind() == 'W' && frames[i].data[2] == 0x99 && frames[i].data[3] == 0x05)
      passwordsAfter = true;
  EXPECT_TRUE(passwordsAfter);
}

TEST_F(DeferredTest, TollRestrictionOfflineEmptiesTheTablesAtOnce) {
  g_session_control.beginOffline();
  g_system_model = MODEL_QX2000;
  {
    std::lock_guard lock(databaseMutex());
    g_database.g_toll_code_table[4][6].code[95] = "1900";
    g_database.g_toll_code_table[4][6].table_type = 1;
    g_database.g_cid_hnpa_exception.code[0] = "612";
    g_database.g_toll_level_option.n11_dialing[3] = 0;
    g_database.g_dial_code_units = 17;
  }
  ScriptedDialog dialog;
  dialog.region = REGION_LATIN_AMERICA;
  dialog.yesNo = {true};
  EXPECT_EQ(OnInitializeTollRestriction(link, dialog), UtilityRun::Done);
  EXPECT_EQ(dialog.questions, std::vector<std::string>{TEXT_TOLL_ARE_YOU_SURE});
  EXPECT_EQ(dialog.tollGroupsShown, std::vector<int>{REGION_LATIN_AMERICA});
  EXPECT_EQ(dialog.undos, 1);
  EXPECT_TRUE(dialog.messages.empty());
  std::lock_guard lock(databaseMutex());
  EXPECT_EQ(g_database.g_toll_code_table[4][6].code[95], "");
  EXPECT_EQ(g_database.g_toll_code_table[4][6].table_type, 0);
  EXPECT_EQ(g_database.g_cid_hnpa_exception.code[0], "");
  EXPECT_EQ(g_database.g_cid_hnpa_exception.table_type, 1);
  EXPECT_EQ(g_database.g_toll_level_option.n11_dialing[3], 1);
  EXPECT_EQ(g_database.g_dial_code_units, DIAL_CODE_CAPACITY_UNITS);
  EXPECT_EQ(g_database.g_toll_region, REGION_LATIN_AMERICA);
  EXPECT_EQ(g_current_toll_level, 1);
  EXPECT_TRUE(g_toll_level_modified[5].any());
}

}  // namespace
}  // namespace qx::link
