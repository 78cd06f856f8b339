// The rule of the end of a session on its own, over scripted hooks: what it asks on a session
// offline, online and with its system gone, what each answer lets happen, and what a send that
// did not take every change, or that outlasts its wait, leaves.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/database/session_state.h"
#include "core/session/end_rule.h"
#include "core/session/session_control.h"

namespace {

using qx::session::Answer;
using qx::session::EndOfSessionHooks;
using qx::session::EndVerdict;
using qx::session::g_session_control;
using qx::session::SessionMode;
using qx::session::SystemGone;

enum class Where { Offline, Online, Gone };

struct Hooks final : EndOfSessionHooks {
  bool pending = true;
  std::deque<Answer> answers;
  std::deque<bool> files;  // what each Save As does: true, written
  bool sendTakesAll = true;
  bool sendFiles = false;  // the Save As beside the send writes its file
  bool sendEnds = true;    // the send pass ends within the wait
  bool goneAtQuestion = false;
  bool inFile = false;  // every change is in the file written last

  std::vector<std::string> asked;
  int saveAs = 0, sends = 0;

  bool changesPending() override { return pending; }
  Answer ask(const std::string& text) override {
    asked.push_back(text);
    if (goneAtQuestion) g_session_control.systemGone(SystemGone::LineLost);
    const Answer a = answers.empty() ? Answer::Cancel : answers.front();
    if (!answers.empty()) answers.pop_front();
    return a;
  }
  bool saveToFile() override {
    ++saveAs;
    const bool written = !files.empty() && files.front();
    if (!files.empty()) files.pop_front();
    if (written) pending = false;
    return written;
  }
  bool sendChanges() override {
    ++sends;
    if (sendTakesAll) pending = false;
    return sendFiles;
  }
  bool waitForSend() override { return sendEnds; }
  bool changesInFile() override { return inFile; }
};

void startSession(Where where) {
  g_session_control.reset();
  if (where == Where::Offline) {
    g_session_control.beginOffline();
  } else {
    g_session_control.connected(SessionMode::Local);
    if (where == Where::Gone) g_session_control.systemGone(SystemGone::Silent);
  }
}

const std::string kSend = qx::session::TEXT_SEND_BEFORE_CLOSE;
const std::string kSave = qx::session::TEXT_SAVE_CHANGES;

TEST(EndOfSession, EveryBranchEndsOnlyWithTheChangesPlacedOrGivenUp) {
  // What a row does not say is the usual: changes pending, and a send that takes them all,
  // writes no file beside and ends within its wait.
  struct Case {
    const char* name;
    Where where;
    bool pending = true;
    std::deque<Answer> answers = {};
    std::deque<bool> files = {};
    bool sendTakesAll = true;
    bool sendFiles = false;
    bool sendEnds = true;
    bool goneAtQuestion = false;
    bool inFile = false;
    EndVerdict verdict = EndVerdict::Ends;
    std::vector<std::string> asked = {};
    int saveAs = 0;
    int sends = 0;
  };
  const Case cases[] = {
      {.name = "nothing to keep",
       .where = Where::Online,
       .pending = false,
       .verdict = EndVerdict::Ends},
      {.name = "offline, saved",
       .where = Where::Offline,
       .answers = {Answer::Yes},
       .files = {true},
       .verdict = EndVerdict::Ends,
       .asked = {kSave},
       .saveAs = 1},
      {.name = "offline, Save As cancelled",
       .where = Where::Offline,
       .answers = {Answer::Yes},
       .files = {false},
       .verdict = EndVerdict::Kept,
       .asked = {kSave},
       .saveAs = 1},
      {.name = "offline, No",
       .where = Where::Offline,
       .answers = {Answer::No},
       .verdict = EndVerdict::Ends,
       .asked = {kSave}},
      {.name = "offline, Cancel",
       .where = Where::Offline,
       .answers = {Answer::Cancel},
       .verdict = EndVerdict::Kept,
       .asked = {kSave}},
      {.name = "online, sent",
       .where = Where::Online,
       .answers = {Answer::Yes},
       .verdict = EndVerdict::Ends,
       .asked = {kSend},
       .sends = 1},
      {.name = "online, No",
       .where = Where::Online,
       .answers = {Answer::No},
       .verdict = EndVerdict::Ends,
       .asked = {kSend}},
      {.name = "online, Cancel",
       .where = Where::Online,
       .answers = {Answer::Cancel},
       .verdict = EndVerdict::Kept,
       .asked = {kSend}},
      {.name = "online, the send outlasts its wait",
       .where = Where::Online,
       .answers = {Answer::Yes},
       .sendEnds = false,
       .verdict = EndVerdict::Deferred,
       .asked = {kSend},
       .sends = 1},
      {.name = "online, not all taken, the file beside written",
       .where = Where::Online,
       .answers = {Answer::Yes},
       .sendTakesAll = false,
       .sendFiles = true,
       .verdict = EndVerdict::Ends,
       .asked = {kSend},
       .sends = 1},
      {.name = "online, not all taken, then saved",
       .where = Where::Online,
       .answers = {Answer::Yes, Answer::Yes},
       .files = {true},
       .sendTakesAll = false,
       .verdict = EndVerdict::Ends,
       .asked = {kSend, kSave},
       .saveAs = 1,
       .sends = 1},
      {.name = "online, not all taken, Save As cancelled",
       .where = Where::Online,
       .answers = {Answer::Yes, Answer::Yes},
       .files = {false},
       .sendTakesAll = false,
       .verdict = EndVerdict::Kept,
       .asked = {kSend, kSave},
       .saveAs = 1,
       .sends = 1},
      {.name = "online, not all taken, then No",
       .where = Where::Online,
       .answers = {Answer::Yes, Answer::No},
       .sendTakesAll = false,
       .verdict = EndVerdict::Ends,
       .asked = {kSend, kSave},
       .sends = 1},
      {.name = "online, gone at the question, Yes, saved",
       .where = Where::Online,
       .answers = {Answer::Yes, Answer::Yes},
       .files = {true},
       .goneAtQuestion = true,
       .verdict = EndVerdict::Ends,
       .asked = {kSend, kSave},
       .saveAs = 1},
      {.name = "online, gone at the question, Yes, then Cancel",
       .where = Where::Online,
       .answers = {Answer::Yes, Answer::Cancel},
       .goneAtQuestion = true,
       .verdict = EndVerdict::Kept,
       .asked = {kSend, kSave}},
      {.name = "gone, saved",
       .where = Where::Gone,
       .answers = {Answer::Yes},
       .files = {true},
       .verdict = EndVerdict::Ends,
       .asked = {kSave},
       .saveAs = 1},
      {.name = "gone, Save As refused",
       .where = Where::Gone,
       .answers = {Answer::Yes},
       .files = {false},
       .verdict = EndVerdict::Kept,
       .asked = {kSave},
       .saveAs = 1},
      {.name = "gone, No",
       .where = Where::Gone,
       .answers = {Answer::No},
       .verdict = EndVerdict::Ends,
       .asked = {kSave}},
      // Every change already in the file written last (a Save whose send failed): the file is
      // not offered again, while a system that can still take them is still offered them.
      {.name = "gone, already in a file",
       .where = Where::Gone,
       .inFile = true,
       .verdict = EndVerdict::Ends},
      {.name = "offline, already in a file",
       .where = Where::Offline,
       .inFile = true,
       .verdict = EndVerdict::Ends},
      {.name = "online, already in a file, Cancel",
       .where = Where::Online,
       .answers = {Answer::Cancel},
       .inFile = true,
       .verdict = EndVerdict::Kept,
       .asked = {kSend}},
      {.name = "online, already in a file, not all taken",
       .where = Where::Online,
       .answers = {Answer::Yes},
       .sendTakesAll = false,
       .inFile = true,
       .verdict = EndVerdict::Ends,
       .asked = {kSend},
       .sends = 1},
      {.name = "online, already in a file, gone at the question, Yes",
       .where = Where::Online,
       .answers = {Answer::Yes},
       .goneAtQuestion = true,
       .inFile = true,
       .verdict = EndVerdict::Ends,
       .asked = {kSend}},
  };
  for (const Case& k : cases) {
    startSession(k.where);
    Hooks hooks;
    hooks.pending = k.pending;
    hooks.answers = k.answers;
    hooks.files = k.files;
    hooks.sendTakesAll = k.sendTakesAll;
    hooks.sendFiles = k.sendFiles;
    hooks.sendEnds = k.sendEnds;
    hooks.goneAtQuestion = k.goneAtQuestion;
    hooks.inFile = k.inFile;
    EXPECT_EQ(SettleEndOfSession(hooks), k.verdict) << k.name;
    EXPECT_EQ(hooks.asked, k.asked) << k.name;
    EXPECT_EQ(hooks.saveAs, k.saveAs) << k.name;
    EXPECT_EQ(hooks.sends, k.sends) << k.name;
  }
  g_session_control.reset();
}

TEST(EndOfSession, NoSessionAsksNothing) {
  g_session_control.reset();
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
    hooks.files = {k.written};
    EXPECT_EQ(OfferFile(hooks, "their own question"), k.offer);
    EXPECT_EQ(hooks.asked, std::vector<std::string>{"their own question"});
    EXPECT_EQ(hooks.saveAs, k.answer == Answer::Yes ? 1 : 0);
  }
  // Changes the file written last holds count as saved, unasked: Receive All, New and Open go on.
  Hooks inFile;
  inFile.inFile = true;
  EXPECT_EQ(OfferFile(inFile, "their own question"), FileOffer::Saved);
  EXPECT_TRUE(inFile.asked.empty());
  EXPECT_EQ(inFile.saveAs, 0);
  g_session_control.reset();
}

}  // namespace
