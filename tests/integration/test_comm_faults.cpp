// A cable pulled while the communication thread works: in each stage that reads from the
// system, and in the middle of a send pass. The thread tells the dialog once (the dialog ends
// the session), stops at the end of its pass, leaves no program half-received as if received and
// keeps the flags of whatever was not sent; Close afterwards still ends the session.
#include <map>

#include "tests/integration/support/comm_session.h"

namespace qx::link {
namespace {

using namespace qx::core;
using test::CommSession;

class PulledCableTest : public CommSession {
 protected:
  void expectLineLostOnce(const char* text) {
    ASSERT_TRUE(test::waitUntil([&] { return !thread->running(); }));
    messages();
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
    EXPECT_EQ(g_session_active, 0);
    EXPECT_FALSE(link.isOpen());
  }
};

TEST_F(PulledCableTest, DuringEachStageThatReads) {
  // A clean session tells which read each stage starts with.
  connect(MODEL_QX2000);
  ASSERT_TRUE(waitIdle());
  const auto all = reads();
  std::map<int, std::pair<int, int>> firstRead;  // stage -> (read number, program)
  for (std::size_t i = 0; i < all.size(); ++i) {
    const int stage = test::receiveStageOf(all[i].first);
    if (stage >= 0 && all[i].second == 0xFFFF && !firstRead.count(stage))
      firstRead[stage] = {static_cast<int>(i) + 1, all[i].first};
  }
  thread->stopAndJoin();
  link.ReleaseSerialObjects();
  sim->stop();
  ASSERT_FALSE(firstRead.empty());

  for (const auto& [stage, read] : firstRead) {
    SCOPED_TRACE(stage);
    test::resetProgramState();
    notices.clear();
    seen.clear();
    // The system hangs up instead of answering that read.
    connect(MODEL_QX2000, {},
            [&] { sim->faults().dropLine(sim::Step::SystemEnq, read.first, 'R'); });
    expectLineLostOnce(TEXT_LINE_LOST_RECEIVING);
    const CatalogueProgram* p = findCatalogueProgram(read.second);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(g_program_received[static_cast<std::size_t>(p->received)], 0) << read.second;
    closeSession();
    thread.reset();
    sim->stop();
  }
}

TEST_F(PulledCableTest, DuringASendPassTheUnsentProgramsKeepTheirFlags) {
  connect(MODEL_QX1000);
  ASSERT_TRUE(waitIdle());
  g_page_modified[0] = 1;    // 0101
  g_page_modified[10] = 1;   // 0201
  g_passwords_modified = 1;  // 9905
  // 0101 goes; the line is gone before the system answers 0201.
  sim->faults().dropLine(sim::Step::FrameAck, 2, 'W');
  g_send_requested = 1;
  expectLineLostOnce(TEXT_LINE_LOST_SENDING);
  EXPECT_EQ(g_page_modified[0], 0);
  EXPECT_EQ(g_page_modified[10], 1);
  EXPECT_EQ(g_passwords_modified, 1);
  closeSession();
}

}  // namespace
}  // namespace qx::link
