// The rule of the end of a session on its own, over scripted hooks: what it asks on a session
// offline, online and with its system gone, what each answer lets happen, and what a send that
// did not take every change, or that outlasts its wait, leaves.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/database/session_state.h"
#include "core/session/end_of_session.h"
#include "core/session/session_control.h"

namespace {

using qx::session::Answer;
using qx::session::EndOfSessionHooks;
using qx::session::EndVerdict;
using qx::session::g_session_control;
using qx::session::SessionMode;
using qx::session::SystemGone;

// Gone is a session that did connect and then lost its system, so it differs from Offline, which
// never had one.
enum class Where { Offline, Online, Gone };

struct Hooks final : EndOfSessionHooks {
  bool pending = true;
  std::deque<Answer> answers;
  std::deque<bool> files;  // what each Save As does: true, written
  bool sendTakesAll = true;
  bool sendFiles = false;  // the Save As beside the send writes its file
  bool sendEnds = true;    // the send pass ends within the wait
  bool goneAtQuestion = false;

  std::vector<std::string> asked;
  int saveAs = 0, sends = 0;

  bool changesPending() override { return pending; }
  // The text is recorded before anything else happens, so asked holds the questions in the order
  // they were put.
  Answer ask(const std::string& text) override {
    asked.push_back(text);
    // The loss strikes while the question is open, before the answer is returned. A rule that
    // looked at the session only before asking would still send on Yes. The rows with this flag
    // expect sends to be 0 and the file question to follow instead.
    if (goneAtQuestion) g_session_control.systemGone(SystemGone::LineLost);
    // A script that has run out answers Cancel, which also keeps front() from being called on an
    // empty deque. An unexpected extra question therefore still shows up in asked.
    const Answer a = answers.empty() ? Answer::Cancel : answers.front();
    if (!answers.empty()) answers.pop_front();
    return a;
  }
  bool saveToFile() override {
    // Attempts are counted, not files written: a cancelled Save As still makes saveAs 1.
    ++saveAs;
    // An empty script counts as a Save As that wrote nothing, and the changes then stay pending.
    const bool written = !files.empty() && files.front();
    if (!files.empty()) files.pop_front();
    if (written) pending = false;
    return written;
  }
  bool sendChanges() override {
    ++sends;
    // What the send took and what it returns are independent. With sendTakesAll false and
    // sendFiles true, the changes are still pending after the call, yet the row expects Ends,
    // because the return value says the file beside was written.
    if (sendTakesAll) pending = false;
    return sendFiles;
  }
  // False leads to Deferred even though sendChanges has already cleared pending in that row, so
  // having nothing pending is not enough to end while the send still runs.
  bool waitForSend() override { return sendEnds; }
};

// The session control is global and shared by the tests, so each start first resets it. Gone has
// to pass through connected, since the loss is that of a system the session had.
void startSession(Where where) {
  g_session_control.reset();
  if (where == Where::Offline) {
    g_session_control.beginOffline();
  } else {
    g_session_control.connected(SessionMode::Local);
    if (where == Where::Gone) g_session_control.systemGone(SystemGone::Silent);
  }
}

// The two texts tell the questions apart: kSend offers the changes to the system, kSave offers
// them to a file. They are held as strings to compare directly with the entries of asked.
const std::string kSend = qx::session::TEXT_SEND_BEFORE_CLOSE;
const std::string kSave = qx::session::TEXT_SAVE_CHANGES;

// Each row scripts one path and gives the verdict, the questions in order and the counts it must
// produce. In "online, not all taken, then saved", Yes to kSend makes one send that leaves changes
// pending, Yes to kSave writes the file, and the session ends with saveAs 1 and sends 1.
TEST(EndOfSession, EveryBranchEndsOnlyWithTheChangesPlacedOrGivenUp) {
  struct Case {
    const char* name;
    Where where;
    bool pending;
    std::deque<Answer> answers;
    std::deque<bool> files;
    // The rows are filled by position, so these four flags must keep this order. Two of them
    // swapped in a row would still compile and script a different case.
    bool sendTakesAll, sendFiles, sendEnds, goneAtQuestion;
    EndVerdict verdict;
    std::vector<std::string> asked;
    int saveAs, sends;
  } cases[] = {
      {"nothing to keep",
       Where::Online,
       false,
       {},
       {},
       true,
       false,
       true,
       false,
       EndVerdict::Ends,
       {},
       0,
       0},
      {"offline, saved",
       Where::Offline,
       true,
       {Answer::Yes},
       {true},
       true,
       false,
       true,
       false,
       EndVerdict::Ends,
       {kSave},
       1,
       0},
      {"offline, Save As cancelled",
       Where::Offline,
       true,
       {Answer::Yes},
       {false},
       true,
       false,
       true,
       false,
       EndVerdict::Kept,
       {kSave},
       1,
       0},
      {"offline, No",
       Where::Offline,
       true,
       {Answer::No},
       {},
       true,
       false,
       true,
       false,
       EndVerdict::Ends,
       {kSave},
       0,
       0},
      {"offline, Cancel",
       Where::Offline,
       true,
       {Answer::Cancel},
       {},
       true,
       false,
       true,
       false,
       EndVerdict::Kept,
       {kSave},
       0,
       0},
      {"online, sent",
       Where::Online,
       true,
       {Answer::Yes},
       {},
       true,
       false,
       true,
       false,
       EndVerdict::Ends,
       {kSend},
       0,
       1},
      {"online, No",
       Where::Online,
       true,
       {Answer::No},
       {},
       true,
       false,
       true,
       false,
       EndVerdict::Ends,
       {kSend},
       0,
       0},
      {"online, Cancel",
       Where::Online,
       true,
       {Answer::Cancel},
       {},
       true,
       false,
       true,
       false,
       EndVerdict::Kept,
       {kSend},
       0,
       0},
      {"online, the send outlasts its wait",
       Where::Online,
       true,
       {Answer::Yes},
       {},
       true,
       false,
       false,
       false,
       EndVerdict::Deferred,
       {kSend},
       0,
       1},
      {"online, not all taken, the file beside written",
       Where::Online,
       true,
       {Answer::Yes},
       {},
       false,
       true,
       true,
       false,
       EndVerdict::Ends,
       {kSend},
       0,
       1},
      {"online, not all taken, then saved",
       Where::Online,
       true,
       {Answer::Yes, Answer::Yes},
       {true},
       false,
       false,
       true,
       false,
       EndVerdict::Ends,
       {kSend, kSave},
       1,
       1},
      {"online, not all taken, Save As cancelled",
       Where::Online,
       true,
       {Answer::Yes, Answer::Yes},
       {false},
       false,
       false,
       true,
       false,
       EndVerdict::Kept,
       {kSend, kSave},
       1,
       1},
      {"online, not all taken, then No",
       Where::Online,
       true,
       {Answer::Yes, Answer::No},
       {},
       false,
       false,
       true,
       false,
       EndVerdict::Ends,
       {kSend, kSave},
       0,
       1},
      {"online, gone at the question, Yes, saved",
       Where::Online,
       true,
       {Answer::Yes, Answer::Yes},
       {true},
       true,
       false,
       true,
       true,
       EndVerdict::Ends,
       {kSend, kSave},
       1,
       0},
      {"online, gone at the question, Yes, then Cancel",
       Where::Online,
       true,
       {Answer::Yes, Answer::Cancel},
       {},
       true,
       false,
       true,
       true,
       EndVerdict::Kept,
       {kSend, kSave},
       0,
       0},
      {"gone, saved",
       Where::Gone,
       true,
       {Answer::Yes},
       {true},
       true,
       false,
       true,
       false,
       EndVerdict::Ends,
       {kSave},
       1,
       0},
      {"gone, Save As refused",
       Where::Gone,
       true,
       {Answer::Yes},
       {false},
       true,
       false,
       true,
       false,
       EndVerdict::Kept,
       {kSave},
       1,
       0},
      {"gone, No",
       Where::Gone,
       true,
       {Answer::No},
       {},
       true,
       false,
       true,
       false,
       EndVerdict::Ends,
       {kSave},
       0,
       0},
  };
  for (const Case& k : cases) {
    // Session and hooks are built anew for each row, so neither unused answers nor a lost system
    // carries over to the next one.
    startSession(k.where);
    Hooks hooks;
    hooks.pending = k.pending;
    hooks.answers = k.answers;
    hooks.files = k.files;
    hooks.sendTakesAll = k.sendTakesAll;
    hooks.sendFiles = k.sendFiles;
    hooks.sendEnds = k.sendEnds;
    hooks.goneAtQuestion = k.goneAtQuestion;
    EXPECT_EQ(SettleEndOfSession(hooks), k.verdict) << k.name;
    // The whole list is compared, so a question too many, one missing or two in the wrong order
    // fails the row even if the verdict is right.
    EXPECT_EQ(hooks.asked, k.asked) << k.name;
    EXPECT_EQ(hooks.saveAs, k.saveAs) << k.name;
    EXPECT_EQ(hooks.sends, k.sends) << k.name;
    // A session kept asks again at its next end.
    if (k.verdict == EndVerdict::Kept) {
      EXPECT_EQ(g_close_save_pending, 0) << k.name;
    }
  }
  g_session_control.reset();
  // The flag is global and the loop checks it only for Kept rows, so it is cleared here for
  // whatever test runs next.
  g_close_save_pending = 0;
}

TEST(EndOfSession, NoSessionAsksNothing) {
  g_session_control.reset();
  // The hooks keep their default of changes pending, so Ends here comes from there being no
  // session and not from there being nothing to keep.
  Hooks hooks;
  EXPECT_EQ(SettleEndOfSession(hooks), EndVerdict::Ends);
  EXPECT_TRUE(hooks.asked.empty());
}

// The file alone, as File New and Open ask it: only a file written, or No, lets the session go.
TEST(EndOfSession, TheFileOfferedAlone) {
  using qx::session::FileOffer;
  using qx::session::OfferFile;
  startSession(Where::Offline);
  struct Case {
    Answer answer;
    bool written;
    FileOffer offer;
  } cases[] = {{Answer::Yes, true, FileOffer::Saved},
               {Answer::Yes, false, FileOffer::Kept},
               {Answer::No, false, FileOffer::Declined},
               {Answer::Cancel, false, FileOffer::Kept}};
  for (const Case& k : cases) {
    Hooks hooks;
    hooks.answers = {k.answer};
    // No and Cancel also get a file entry, but it must stay unused. Kept comes out both for Cancel
    // and for Yes with nothing written; the saveAs count below, 0 against 1, separates the two.
    hooks.files = {k.written};
    EXPECT_EQ(OfferFile(hooks, "their own question"), k.offer);
    // The caller's question has to reach the user unchanged, in place of the rule's own kSave
    // text.
    EXPECT_EQ(hooks.asked, std::vector<std::string>{"their own question"});
    EXPECT_EQ(hooks.saveAs, k.answer == Answer::Yes ? 1 : 0);
  }
  g_session_control.reset();
}

}  // namespace
