// The PC card conversation against the simulated system: the one conversation that the PC card
// dialog and the Utilities page both hold, its two-stage answer, and a line left clean after a
// refusal or a silence.
#include <string>
#include <vector>

#include "core/session/card_link.h"
#include "core/session/flash_card.h"
#include "tests/integration/support/sim_session.h"
#include "tests/test_timing.h"

namespace qx::link {

using namespace qx::session;

namespace {

using test::SimSession;

// A hundredfold: a silent card completion costs three seconds instead of five minutes.
const ScaledClock kCardClock(100, qx::test::minWaitMs(200));
const std::string kCardPassword = "518846";

class RecordingUi final : public CardUi {
 public:
  void message(const std::string& text) override { messages.push_back(text); }
  std::vector<std::string> messages;
};

class CardConversation : public SimSession {
 protected:
  CardConversation() : SimSession(kCardClock) {}

  void start(qx::sim::SimConfig config = {}) {
    config.requireLogon = false;
    startSim(config);
    ASSERT_TRUE(link.open(sim->devicePath()));
    link.port().SetUp(9600, 'N', 8, 1);
  }
  std::vector<std::vector<std::uint8_t>> utilityFrames() const {
    std::vector<std::vector<std::uint8_t>> out;
    for (const auto& f : sim->receivedFrames())
      if (f.kind() == 'O') out.push_back(f.data);
    return out;
  }
  CardDirectory readDirectory() {
    CardDirectory directory;
    ReadCardDirectory(card, ui, directory);
    return directory;
  }

  LinkCardLink card{link};
  RecordingUi ui;
};

const char* const kSaveStarted =
    "Start of Data Save is Successful.  This may take several minutes to complete, Please Wait!";

TEST_F(CardConversation, SaveShowsInTheDirectoryLoadIsSentReformatEmpties) {
  start();
  CardDirectory directory;
  ReadCardDirectory(card, ui, directory);
  EXPECT_EQ(directory.card_status, "OK");
  EXPECT_EQ(directory.type[3], "EMPTY");

  ASSERT_TRUE(RunCardSave(card, ui, 3, "Weekly", kCardPassword, directory));
  EXPECT_EQ(ui.messages,
            (std::vector<std::string>{kSaveStarted, "Data Save Completed Successfully"}));
  EXPECT_EQ(directory.name[3], "Weekly");
  const CardDirectory fresh = readDirectory();
  EXPECT_EQ(fresh.name[3], "Weekly");
  EXPECT_EQ(fresh.type[3], "DBv3");
  EXPECT_EQ(fresh.time[3].size(), 16u);

  ui.messages.clear();
  ASSERT_TRUE(RunCardLoad(card, ui, 3, kCardPassword));
  EXPECT_EQ(g_card_load_sent.load(), 1);
  EXPECT_EQ(ui.messages, std::vector<std::string>{kCardLoadSent});
  EXPECT_EQ(utilityFrames().back(), cardLoadBody(0, 3, kCardPassword));

  ui.messages.clear();
  ASSERT_TRUE(RunCardReformat(card, ui, kCardPassword, directory));
  EXPECT_EQ(ui.messages.back(), "Card Format Completed Successfully");
  EXPECT_TRUE(directory.name[3].empty());
  EXPECT_EQ(readDirectory().type[3], "EMPTY");
}

// The directory read is the card dialog's own: a read that fails is told, fills nothing and
// leaves no entry in the communication log.
TEST_F(CardConversation, AFailedDirectoryReadIsToldButNotLogged) {
  start();
  sim->faults().badCrc(READ_BLOCK_FAILURE_LIMIT);
  const CardDirectory directory = readDirectory();
  EXPECT_EQ(ui.messages, std::vector<std::string>{
                             "Acknowledge Never Received for Read Command.  Aborting Download."});
  EXPECT_TRUE(log.entries().empty());
  EXPECT_EQ(directory.card_status, "");
  EXPECT_TRUE(directory.controls_enabled);
}

// The system sends a completion after a refused start too: the conversation takes it, so the
// next exchange finds a quiet line.
TEST_F(CardConversation, RefusedStartStillTakesTheCompletion) {
  start();
  CardDirectory directory;
  EXPECT_FALSE(RunCardSave(card, ui, 1, "Bad", "111111", directory));
  EXPECT_EQ(ui.messages, (std::vector<std::string>{"Invalid Password", "Data Save Failed"}));
  EXPECT_TRUE(directory.name[1].empty());

  const UtilityAnswer page =
      RunSystemFileRequest(card, cardReformatBody(0, "111111"), UtilityReply::CardReformat);
  EXPECT_TRUE(page.answered);
  EXPECT_EQ(page.result, CARD_RESULT_INVALID_PASSWORD);
  EXPECT_EQ(page.completion, UTILITY_CARD_FAILED);

  const auto rows = ReadSystemFileDirectory(card);
  ASSERT_TRUE(rows.has_value());
  EXPECT_TRUE((*rows)[1].name.empty());
}

TEST_F(CardConversation, PageRequestsOverTheSameConversation) {
  start();
  const UtilityAnswer saved = RunSystemFileRequest(
      card, cardSaveBody(0, 5, "Monthly", kCardPassword), UtilityReply::CardSave);
  EXPECT_TRUE(saved.answered);
  EXPECT_EQ(saved.result, CARD_RESULT_STARTED);
  EXPECT_NE(saved.completion, UTILITY_CARD_FAILED);
  const auto rows = ReadSystemFileDirectory(card);
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ((*rows)[5].name, "Monthly");

  const UtilityAnswer loaded =
      RunSystemFileRequest(card, cardLoadBody(0, 5, kCardPassword), UtilityReply::None);
  EXPECT_TRUE(loaded.answered);
  EXPECT_EQ(utilityFrames().back(), cardLoadBody(0, 5, kCardPassword));
}

// The answer to the line request is read but not examined: the frame's own answer decides.
TEST_F(CardConversation, UnansweredLineRequestStillSendsTheFrame) {
  start();
  sim->faults().silence(qx::sim::Step::LineGrant, 1);
  const UtilityAnswer answer = RunSystemFileRequest(
      card, cardSaveBody(0, 2, "Grant", kCardPassword), UtilityReply::CardSave);
  EXPECT_TRUE(answer.answered);
  ASSERT_EQ(utilityFrames().size(), 1u);
}

TEST_F(CardConversation, SilencesEndTheConversationWithTheirMessage) {
  struct Case {
    qx::sim::Step step;
    std::vector<std::string> told;
  };
  const std::vector<Case> cases = {
      {qx::sim::Step::FrameAck, {kCardFrameNotAcknowledged}},
      {qx::sim::Step::SystemEnq, {kCardEnqNeverReceived}},
      {qx::sim::Step::UtilityReply, {"Data Save Failed"}},  // no start reply: no start
      {qx::sim::Step::CardCompletion, {kSaveStarted, kCardEnqNeverReceived}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    start();
    sim->faults().silence(c.step, 1, 'O');
    ui.messages.clear();
    CardDirectory directory;
    EXPECT_FALSE(RunCardSave(card, ui, 0, "Silent", kCardPassword, directory));
    EXPECT_EQ(ui.messages, c.told);
    EXPECT_TRUE(directory.name[0].empty());
    link.ReleaseSerialObjects();
    sim->stop();
  }
}

}  // namespace
}  // namespace qx::link
