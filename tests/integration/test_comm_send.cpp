// Send through the communication thread against the simulated system: a Close in the middle
// keeps the flags of what was not sent, a refused program keeps its flags and its log entry
// (and comm.log holds it), a Send during a pass asks for one more, and the QX2000 slot check.
#include <algorithm>
#include <deque>
#include <fstream>
#include <mutex>
#include <set>
#include <sstream>

#include "core/rules/common/extension_numbers.h"
#include "core/session/end_rule.h"
#include "tests/integration/support/comm_session.h"
#include "tests/integration/support/scripted_dialog.h"

namespace qx::link {

using namespace qx::session;

namespace {

using namespace qx::core;
using test::CommSession;
using test::ScriptedDialog;

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class SendTest : public CommSession {
 protected:
  void SetUp() override {
    CommSession::SetUp();
    // Armed by the test once the thread runs; the hook itself is set before it starts.
    sink.onPost = [this](CommMessage m) {
      if (m == WM_COMM_SEND_PROGRESS && onSendProgress.load()) {
        {
          std::lock_guard lock(countsMutex);
          counts.emplace_back(g_changed_program_count.load(), g_programs_left_to_send.load());
        }
        const int n = ++sendProgressPosts;
        if (n == closeAtPost.load()) g_session_control.breakSend();
        if (n == holdAtPost.load()) gate.arriveAndWait();
      }
    };
  }
  std::set<int> written() const {
    const auto w = writtenPrograms();
    return {w.begin(), w.end()};
  }

  std::atomic<bool> onSendProgress{false};
  std::atomic<int> sendProgressPosts{0};
  std::atomic<int> closeAtPost{-1};
  std::atomic<int> holdAtPost{-1};
  test::Gate gate;
  // The send progress's total and what is left, as each of its posts found them.
  std::mutex countsMutex;
  std::vector<std::pair<int, int>> counts;
};

TEST_F(SendTest, CloseDuringASendKeepsTheFlagsOfEveryProgramNotSent) {
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX2000));
  ASSERT_TRUE(waitIdle());
  SetAllChangeFlags(g_change_flags);
  SetSendFlags9902(g_change_flags);
  SetSendFlags9903(g_change_flags);
  SetSendFlags9904(g_change_flags);
  SetSlotChangeFlags9902(g_change_flags);
  SetSlotChangeFlags9903(g_change_flags);
  SetSlotChangeFlags9904(g_change_flags);
  // The installer closes ("Terminate Now") once 9902 and 9903 have gone.
  closeAtPost = 3;
  onSendProgress = true;
  g_session_control.requestSend();
  ASSERT_TRUE(test::waitUntil([&] { return !thread->running(); }));

  EXPECT_EQ(written(), (std::set<int>{9902, 9903}));
  EXPECT_FALSE(g_slot_station_modified.any());
  EXPECT_FALSE(g_slot_trunk_modified.any());
  for (int i = CHANGED_9902; i < CHANGED_9904; ++i) EXPECT_EQ(g_program_changed[i], 0) << i;
  // Everything after them is still to be sent.
  EXPECT_TRUE(g_slot_t1e1_modified.any());
  for (int i = CHANGED_9904; i <= CHANGED_9905; ++i) EXPECT_EQ(g_program_changed[i], 1) << i;
  EXPECT_EQ(g_program_changed[CHANGED_0101], 1);
  EXPECT_EQ(g_station_changed[STATION_ROW_1802][5], 1);
  EXPECT_EQ(g_sending, 1);
  EXPECT_EQ(g_send_pass_active, 0);
  EXPECT_GT(ChangedProgramCount(g_change_flags, MODEL_QX2000), 100);

  struct Stop : test::ScriptedHooks {
    CommunicationThread* t = nullptr;
    void stopCommunicationThread() override { t->stopAndJoin(); }
  } closeHooks;
  closeHooks.t = thread.get();
  CloseSession(link, closeHooks);
  EXPECT_EQ(sim->receivedFrames().back().kind(), 'T');
}

TEST_F(SendTest, RefusedProgramKeepsItsFlagsAndItsEntryInTheLogFile) {
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX1000));
  ASSERT_TRUE(waitIdle());
  {
    std::lock_guard lock(databaseMutex());
    g_database.g_cos_option[COS_PRIVACY][2] ^= 1;
  }
  g_page_modified[0] = 1;
  g_ring_tones_modified = 1;
  sim->faults().writeAnswer({false, 0xFF, 0xFF}, 1);
  ScriptedDialog dialog;
  auto s = qx::programs::globalProgramSession(transport);
  EXPECT_EQ(OnSend(s, dialog), SendRun::Requested);
  ASSERT_TRUE(thread->waitForSendPass(60000));
  ASSERT_TRUE(waitIdle());

  EXPECT_EQ(writtenPrograms(), (std::vector<int>{101, 9803}));
  EXPECT_EQ(g_page_modified[0], 1);
  EXPECT_EQ(g_ring_tones_modified, 0);
  const auto entries = log.entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].program, 101);
  EXPECT_EQ(entries[0].result, COMM_RESULT_OTHER_SEND_ERROR);
  EXPECT_EQ(fileText(logPath()), "1\r\n101\r\n4\r\n");

  // The next Send sends it again; the list keeps its entry.
  EXPECT_EQ(OnSend(s, dialog), SendRun::Requested);
  ASSERT_TRUE(thread->waitForSendPass(60000));
  ASSERT_TRUE(waitIdle());
  EXPECT_EQ(writtenPrograms(), (std::vector<int>{101, 9803, 101}));
  EXPECT_EQ(g_page_modified[0], 0);
  EXPECT_EQ(fileText(logPath()), "1\r\n101\r\n4\r\n");
  EXPECT_TRUE(dialog.questions.empty());
  EXPECT_EQ(dialog.lastPane(0), "Local Connection");
}

TEST_F(SendTest, SendDuringAPassAsksForOneMorePass) {
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX1000));
  ASSERT_TRUE(waitIdle());
  g_page_modified[10] = 1;  // 0201
  holdAtPost = 2;           // after 0201 went
  onSendProgress = true;
  g_session_control.requestSend();
  ASSERT_TRUE(gate.waitReached());
  // Meanwhile the installer changes 0101, whose turn in this pass is over, and sends.
  g_page_modified[0] = 1;
  ScriptedDialog dialog;
  auto s = qx::programs::globalProgramSession(transport);
  EXPECT_EQ(OnSend(s, dialog), SendRun::Requested);
  // The progress counts the joined program at once; the pass takes the count when it goes on.
  EXPECT_EQ(g_session_control.sendProgress().left, 1);
  EXPECT_TRUE(dialog.questions.empty());
  gate.release();
  ASSERT_TRUE(thread->waitForSendPass(60000));
  ASSERT_TRUE(waitIdle());
  EXPECT_EQ(writtenPrograms(), (std::vector<int>{201, 101}));
  EXPECT_EQ(g_page_modified[0], 0);
  EXPECT_EQ(g_page_modified[10], 0);
}

// A Send that joins while the 1801 row of ten stations goes out, after three of them: its count
// covers the seven stations still to go and the joined 0101, whose turn in the pass is over, after
// the three sent. The pass leaves 0101 counted, the next pass goes on with the count, and it
// reaches 0 once 0101 went.
TEST_F(SendTest, AJoinedSendIsCountedUntilItsProgramWent) {
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX1000));
  ASSERT_TRUE(waitIdle());
  for (int p = 0; p < 10; ++p) g_station_changed.set(STATION_ROW_1801, p, 1);
  holdAtPost = 4;  // the pass's count, then three stations sent
  onSendProgress = true;
  g_session_control.requestSend();
  ASSERT_TRUE(gate.waitReached());
  g_page_modified[0] = 1;
  ScriptedDialog dialog;
  auto s = qx::programs::globalProgramSession(transport);
  EXPECT_EQ(OnSend(s, dialog), SendRun::Requested);
  // The three stations sent stay counted: the seven left and 0101 come after them.
  EXPECT_EQ(g_session_control.sendProgress().total, 11);
  EXPECT_EQ(g_session_control.sendProgress().left, 8);
  gate.release();
  ASSERT_TRUE(thread->waitForSendPass(60000));
  ASSERT_TRUE(waitIdle());
  const std::vector<int> w = writtenPrograms();
  ASSERT_FALSE(w.empty());
  EXPECT_EQ(w.back(), 101);

  std::vector<std::pair<int, int>> after;
  {
    std::lock_guard lock(countsMutex);
    ASSERT_GT(counts.size(), 4u);
    EXPECT_EQ(counts[3], (std::pair{10, 7}));
    for (std::size_t i = 4; i < counts.size(); ++i)
      if (after.empty() || after.back() != counts[i]) after.push_back(counts[i]);
  }
  const std::vector<std::pair<int, int>> expected{{11, 7}, {11, 6}, {11, 5}, {11, 4},
                                                  {11, 3}, {11, 2}, {11, 1}, {11, 0}};
  EXPECT_EQ(after, expected);
  EXPECT_EQ(g_page_modified[0], 0);
}

// An ACD/UCD page whose last check found a duplicate is marked again after the pass sent its
// program, so that its held numbers go once they are mended.
TEST_F(SendTest, APageLeftWithADuplicateIsMarkedAgainAfterThePass) {
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX1000));
  ASSERT_TRUE(waitIdle());
  g_ext_duplicates_found.fill(0);
  g_ext_duplicates_found.set(EXT_DUP_ACD, 1);
  g_page_modified[EXT_PM_ACD] = 1;
  g_page_modified[EXT_PM_RING_GROUPS] = 1;
  g_session_control.requestSend();
  ASSERT_TRUE(thread->waitForSendPass(60000));
  ASSERT_TRUE(waitIdle());
  const auto w = written();
  EXPECT_TRUE(w.count(510) == 1 && w.count(511) == 1);
  EXPECT_EQ(g_page_modified[EXT_PM_ACD], 1);
  EXPECT_EQ(g_page_modified[EXT_PM_RING_GROUPS], 0);
  g_ext_duplicates_found.fill(0);
}

TEST_F(SendTest, SlotConflictAnsweredSystemTakesTheSystemsCardsAndSendsNoSlot) {
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX2000));
  ASSERT_TRUE(waitIdle());
  const std::size_t readsBefore = reads().size();
  {
    std::lock_guard lock(databaseMutex());
    g_database.g_slot_reported_card_code[0] = 36;
    g_database.g_slot_station_card_type[0] = 2;  // code 34
  }
  g_slot_station_modified[0] = 1;
  g_page_modified[0] = 1;
  ScriptedDialog dialog;
  dialog.slotChoice = SLOT_CONFLICT_SYSTEM;
  auto s = qx::programs::globalProgramSession(transport);
  EXPECT_EQ(OnSend(s, dialog), SendRun::Requested);
  EXPECT_EQ(dialog.slotDialogs, 1);
  EXPECT_EQ(dialog.portsReopened, 1);
  const auto after = reads();
  const std::vector<std::pair<int, int>> slotReads(after.begin() + static_cast<long>(readsBefore),
                                                   after.end());
  EXPECT_EQ(slotReads,
            (std::vector<std::pair<int, int>>{{9902, 0xFFFF}, {9903, 0xFFFF}, {9904, 0xFFFF}}));
  std::vector<std::string> pane0;
  for (const auto& [pane, text] : dialog.panes)
    if (pane == 0) pane0.push_back(text);
  EXPECT_EQ(pane0, (std::vector<std::string>{"Receiving 9902", "Receiving 9903", "Receiving 9904",
                                             "Local Connection", "Local Connection"}));
  ASSERT_TRUE(thread->waitForSendPass(60000));
  ASSERT_TRUE(waitIdle());
  EXPECT_EQ(written(), (std::set<int>{101}));
  EXPECT_FALSE(g_slot_station_modified.any());

  // Cancel stops the Send; the request stays.
  g_page_modified[0] = 1;
  g_slot_station_modified[0] = 1;
  {
    std::lock_guard lock(databaseMutex());
    g_database.g_slot_reported_card_code[0] = 36;
    g_database.g_slot_station_card_type[0] = 2;
  }
  ScriptedDialog cancel;
  cancel.slotChoice = SLOT_CONFLICT_CANCEL;
  thread->stopAndJoin();  // no pass takes the request from under the test
  EXPECT_EQ(OnSend(s, cancel), SendRun::Stopped);
  EXPECT_TRUE(g_session_control.sendRequested());
  EXPECT_TRUE(cancel.panes.empty());
}

// The thread writes comm.log on its own while Send waits for the installer's slot choice; the
// send's failure still reaches the file at the end of the pass that sent.
TEST_F(SendTest, TheFailuresOfASendReachTheLogFileWithTheirPass) {
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX2000));
  ASSERT_TRUE(waitIdle());
  {
    std::lock_guard lock(databaseMutex());
    g_database.g_slot_reported_card_code[0] = 36;
    g_database.g_slot_station_card_type[0] = 2;  // code 34
  }
  g_page_modified[0] = 1;
  sim->faults().writeAnswer({false, 0xFF, 0xFF}, 1);
  ScriptedDialog dialog;
  dialog.slotChoice = SLOT_CONFLICT_PROGRAM;
  dialog.whileSlotDialogUp = [this] {
    const long from = thread->passes();
    ASSERT_TRUE(test::waitUntil([&] { return thread->passes() > from + 1; }));
  };
  auto s = qx::programs::globalProgramSession(transport);
  EXPECT_EQ(OnSend(s, dialog), SendRun::Requested);
  ASSERT_TRUE(thread->waitForSendPass(60000));
  ASSERT_TRUE(waitIdle());
  EXPECT_EQ(writtenPrograms(), (std::vector<int>{101}));
  EXPECT_EQ(fileText(logPath()), "1\r\n101\r\n4\r\n");
}

// The window's side of the end of a session, scripted: the questions answered from the dialog,
// Yes sent as Send sends, and no file ever written.
struct ScriptedEnd final : EndOfSessionHooks {
  ScriptedEnd(ScriptedDialog& d, qx::programs::ProgramSession& session) : dialog(d), s(session) {}
  bool changesPending() override {
    FoldStationChangeFlags(s.changes);
    return anyChangePending(s.changes, /*withProgramChanged=*/false) ||
           s.changes.g_file_data_unsent != 0;
  }
  Answer ask(const std::string& text) override { return dialog.askYesNoCancel(text); }
  bool saveToFile() override {
    ++fileDialogs;
    return false;
  }
  bool sendChanges() override {
    OnSend(s, dialog);
    return false;
  }
  bool waitForSend() override { return dialog.waitForSendPass(); }

  ScriptedDialog& dialog;
  qx::programs::ProgramSession& s;
  int fileDialogs = 0;
};

// Close with changes, against the thread and the system: Yes sends them before the session ends;
// what the system refused is offered for a file, and only No lets it go.
TEST_F(SendTest, TheEndOfTheSessionSendsTheChangesOrKeepsThem) {
  struct Case {
    const char* name;
    std::deque<Answer> answers;
    bool refused;  // the system refuses the first write
    EndVerdict verdict;
    bool sent;
    bool fileOffered;
  } cases[] = {
      {"Yes", {Answer::Yes}, false, EndVerdict::Ends, true, false},
      {"No", {Answer::No}, false, EndVerdict::Ends, false, false},
      {"Cancel", {Answer::Cancel}, false, EndVerdict::Kept, false, false},
      {"Yes, refused, then No", {Answer::Yes, Answer::No}, true, EndVerdict::Ends, true, false},
      {"Yes, refused, then Cancel",
       {Answer::Yes, Answer::Cancel},
       true,
       EndVerdict::Kept,
       true,
       false},
      {"Yes, refused, then Yes and no file",
       {Answer::Yes, Answer::Yes},
       true,
       EndVerdict::Kept,
       true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::resetProgramState();
    ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX1000));
    ASSERT_TRUE(waitIdle());
    g_page_modified[0] = 1;
    g_station_modified[STATION_ROW_1802][3] = 1;
    if (c.refused) sim->faults().writeAnswer({false, 0xFF, 0xFF}, 1);
    ScriptedDialog dialog;
    dialog.yesNoCancel = c.answers;
    // The dialog waits as the shell does: bounded, while the thread works.
    dialog.sendPassWait = [&] { return thread->waitForSendPass(60000); };
    auto s = qx::programs::globalProgramSession(transport);
    ScriptedEnd end(dialog, s);
    EXPECT_EQ(SettleEndOfSession(end), c.verdict);
    std::vector<std::string> asked{TEXT_SEND_BEFORE_CLOSE};
    if (c.refused) asked.push_back(TEXT_SAVE_CHANGES);
    EXPECT_EQ(dialog.questions, asked);
    EXPECT_EQ(end.fileDialogs, c.fileOffered ? 1 : 0);
    const bool ends = c.verdict == EndVerdict::Ends;
    if (ends) {
      struct Stop : test::ScriptedHooks {
        CommunicationThread* t = nullptr;
        void stopCommunicationThread() override { t->stopAndJoin(); }
      } closeHooks;
      closeHooks.t = thread.get();
      CloseSession(link, closeHooks);
    }
    const auto frames = sim->receivedFrames();
    const auto last =
        std::find_if(frames.begin(), frames.end(), [](const auto& f) { return f.kind() == 'T'; });
    EXPECT_EQ(last != frames.end(), ends);
    std::vector<int> before;
    for (auto f = frames.begin(); f != last; ++f)
      if (f->kind() == 'W') before.push_back(f->data[3] == 0x01 ? 101 : 1802);
    EXPECT_EQ(before.empty(), !c.sent);
    if (c.sent) {
      EXPECT_NE(std::find(before.begin(), before.end(), 101), before.end());
      EXPECT_NE(std::find(before.begin(), before.end(), 1802), before.end());
    }
    // What the session keeps is still marked to go.
    if (!ends) {
      EXPECT_TRUE(end.changesPending());
    }
    thread->stopAndJoin();
    thread.reset();
    link.ReleaseSerialObjects();
    sim->stop();
  }
}

}  // namespace
}  // namespace qx::link
