// A page store made while a program's frames are on the wire to the simulated system: the
// program stays marked and goes at the next Send; what was really sent is cleared.
#include "core/programs/system_programs.h"
#include "core/rules/common/extension_numbers.h"
#include "tests/integration/support/comm_session.h"
#include "tests/integration/support/scripted_dialog.h"

namespace qx::link {

using namespace qx::session;

namespace {

using namespace qx::core;
using qx::programs::ProgramCode;
using qx::programs::ReadReply;
using qx::programs::WriteCall;
using qx::programs::WriteResult;

// The codecs' link, with a store made by the window's thread while one write's frames go out.
class StoreDuringWrite final : public qx::programs::ProgramLink {
 public:
  explicit StoreDuringWrite(qx::programs::ProgramLink& inner) : m_inner(inner) {}
  ReadReply requestProgram(ProgramCode program, std::uint16_t index) override {
    return m_inner.requestProgram(program, index);
  }
  WriteResult writeFrames(const WriteCall& call) override {
    if (program.load() == call.program.number) {
      bool indexMatches = index < 0;
      for (const auto& frame : call.frames) indexMatches = indexMatches || frame.index == index;
      if (indexMatches) {
        program = 0;
        // The store runs on another thread, as the page's does, and is over before the frames
        // have gone.
        std::thread(store).join();
      }
    }
    return m_inner.writeFrames(call);
  }
  std::optional<int> lastLoggedProgram() const override { return m_inner.lastLoggedProgram(); }
  void appendLog(int programCode, int resultCode) override {
    m_inner.appendLog(programCode, resultCode);
  }

  std::atomic<int> program{0};
  int index = -1;  // -1: any frame
  std::function<void()> store;

 private:
  qx::programs::ProgramLink& m_inner;
};

class SendStoreTest : public test::CommSession {
 protected:
  void SetUp() override {
    CommSession::SetUp();
    threadTransport = &wire;
  }
  // Send, and wait until the pass has ended and the thread is idle again.
  void send() {
    test::ScriptedDialog dialog;
    auto s = qx::programs::globalProgramSession(transport);
    ASSERT_EQ(OnSend(s, dialog), SendRun::Requested);
    ASSERT_TRUE(thread->waitForSendPass(60000));
    ASSERT_TRUE(waitIdle());
  }
  // The write frames of the program the system read.
  int writesOf(int program) const {
    int n = 0;
    for (const auto& f : sim->receivedFrames()) {
      if (f.kind() != 'W' || f.continuation || f.data.size() < 4) continue;
      const int p = ((f.data[2] >> 4) * 10 + (f.data[2] & 15)) * 100 + (f.data[3] >> 4) * 10 +
                    (f.data[3] & 15);
      if (p == program) ++n;
    }
    return n;
  }

  StoreDuringWrite wire{transport};
};

struct StoreCase {
  const char* what;
  int program;
  int index;                         // the frame the store comes with; -1 any
  std::function<void()> mark;        // before the Send: what the pass is to send
  std::function<void()> storeMarks;  // the store on the wire's way
  std::function<int()> stillMarked;  // after the pass: the store's flag
};

TEST_F(SendStoreTest, AStoreWhileTheFramesGoOutStaysMarkedForTheNextSend) {
  const StoreCase cases[] = {
      {"0502 extension numbers", 502, -1, [] { g_page_modified[EXT_PM_STATIONS_1_48] = 1; },
       [] {
         {
           std::lock_guard lock(databaseMutex());
           g_database.g_station_ext_number[0] = "2999";
         }
         g_page_modified[EXT_PM_STATIONS_1_48] = 1;
       },
       [] { return g_page_modified[EXT_PM_STATIONS_1_48].load(); }},
      {"8005 mailbox row", 8005, -1, [] { g_mailbox_modified.mailbox[MAILBOX_ROW_8005][2] = 1; },
       [] { g_mailbox_modified.mailbox[MAILBOX_ROW_8005][2] = 1; },
       [] { return g_mailbox_modified.mailbox[MAILBOX_ROW_8005][2].load(); }},
      {"1802 the station being sent", 1802, 4, [] { g_station_modified[STATION_ROW_1802][4] = 1; },
       [] { g_station_modified[STATION_ROW_1802][4] = 1; },
       [] { return g_station_modified[STATION_ROW_1802][4].load(); }},
      {"1802 a station already sent", 1802, 9,
       [] {
         g_station_modified[STATION_ROW_1802][4] = 1;
         g_station_modified[STATION_ROW_1802][9] = 1;
       },
       [] { g_station_modified[STATION_ROW_1802][4] = 1; },
       [] { return g_station_modified[STATION_ROW_1802][4].load(); }},
  };
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX2000));
  ASSERT_TRUE(waitIdle());
  for (const StoreCase& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = writesOf(c.program);
    c.mark();
    wire.index = c.index;
    wire.store = c.storeMarks;
    wire.program = c.program;
    send();
    EXPECT_EQ(wire.program.load(), 0) << "the store came with the frames";
    EXPECT_GT(writesOf(c.program), before);
    EXPECT_EQ(c.stillMarked(), 1);
    EXPECT_TRUE(log.entries().empty());

    // The next Send sends the store, and nothing is left marked.
    send();
    EXPECT_EQ(c.stillMarked(), 0);
    EXPECT_EQ(ChangedProgramCount(g_change_flags, MODEL_QX2000), 0);
  }
  // What the system holds is the number stored on the wire's way.
  const auto items = sim->store().get(502, 0xFFFF);
  ASSERT_TRUE(items.has_value());
  auto db = std::make_unique<SystemDatabase>();
  qx::programs::Bytes reply(6, 0);
  reply.insert(reply.end(), items->begin(), items->end());
  ASSERT_TRUE(
      qx::programs::decodeReply(*qx::programs::systemProgramDef(502, MODEL_QX2000), *db, reply));
  EXPECT_EQ(db->g_station_ext_number[0], "2999");
}

// A program whose send fails keeps every flag it had; one that went through keeps none.
TEST_F(SendStoreTest, AFailedRowGivesBackWhatItCouldNotSend) {
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX2000));
  ASSERT_TRUE(waitIdle());
  g_station_modified[STATION_ROW_1802][4] = 1;
  g_station_modified[STATION_ROW_1802][9] = 1;
  // The first station's write is refused; the second goes.
  sim->faults().writeAnswer({false, 0xFF, 0xFF}, 1);
  send();
  EXPECT_EQ(g_station_modified[STATION_ROW_1802][4], 1);
  EXPECT_EQ(g_station_modified[STATION_ROW_1802][9], 0);
  EXPECT_EQ(g_station_program_modified[STATION_SUMMARY_1802], 1);
  ASSERT_EQ(log.entries().size(), 1u);
  EXPECT_EQ(log.entries()[0].program, 1802);
}

// A Close ("Terminate Now") while a station program goes out: the stations sent are cleared,
// the ones after them stay marked.
TEST_F(SendStoreTest, ACloseInTheMiddleOfARowKeepsTheStationsNotSent) {
  ASSERT_NO_FATAL_FAILURE(connect(MODEL_QX2000));
  ASSERT_TRUE(waitIdle());
  g_station_modified[STATION_ROW_1802][4] = 1;
  g_station_modified[STATION_ROW_1802][9] = 1;
  wire.index = 4;
  wire.store = [] { g_session_control.breakSend(); };
  wire.program = 1802;
  test::ScriptedDialog dialog;
  auto s = qx::programs::globalProgramSession(transport);
  ASSERT_EQ(OnSend(s, dialog), SendRun::Requested);
  ASSERT_TRUE(test::waitUntil([&] { return !thread->running(); }));
  EXPECT_EQ(writesOf(1802), 1);
  EXPECT_EQ(g_station_modified[STATION_ROW_1802][4], 0);
  EXPECT_EQ(g_station_modified[STATION_ROW_1802][9], 1);
  EXPECT_EQ(g_station_program_modified[STATION_SUMMARY_1802], 1);
}

}  // namespace
}  // namespace qx::link
