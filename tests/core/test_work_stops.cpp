// The one question of the work on the line, against what each cause is meant to stop, written out
// here in words and not read from the session's own table: a cell changed there fails a case here.
// Each cause made true alone stops the works said of it, two causes together stop what the rule
// below gives, and each act of the window that ends or holds the transfer makes the causes its
// case names, in one change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "core/database/comm_enums.h"
#include "core/session/session_control.h"
#include "core/session/session_service.h"

namespace {

using qx::session::LineHold;
using qx::session::OwnStops;
using qx::session::SessionControl;
using qx::session::SessionEnd;
using qx::session::SessionRequests;
using qx::session::SessionService;
using qx::session::STOP_CAUSE_COUNT;
using qx::session::StopCause;
using qx::session::stopCauseHolds;
using qx::session::Work;
using qx::session::WORK_COUNT;
using qx::session::workStops;
using namespace qx::core;

constexpr const char* kWorkNames[] = {"Passes",     "NextPass",  "Stages",  "Ports",
                                      "PortsPause", "PortsSkip", "Sending", "Reception",
                                      "Exchange",   "Connect"};
static_assert(std::size(kWorkNames) == WORK_COUNT);

Work workAt(std::size_t w) { return static_cast<Work>(w); }
StopCause causeAt(std::size_t c) { return static_cast<StopCause>(c); }

// What a cause is meant to do: the works it stops, and those it keeps going whatever else would
// stop them. A work named in neither it leaves alone.
struct Meant {
  StopCause cause;
  const char* says;
  std::vector<Work> stops;
  std::vector<Work> keeps;
};
using enum Work;
const Meant kMeant[] = {
    {StopCause::SessionClosed,
     "A Close, or the connect's Cancel, ends the thread's passes, now and after the pass in hand, "
     "the stages, the ports loop (ended, not broken off nor skipped), the send and the connect's "
     "steps. The exchange in hand runs to its answer, so that what the system took is known; the "
     "reads stop by the reception given up that comes with a Close.",
     {Passes, NextPass, Stages, Ports, Sending, Connect},
     {}},
    {StopCause::ThreadStopped,
     "The thread stopped ends its passes, the stages, the ports loop, the send and the exchange in "
     "hand, whose waits end. The reads stop by the abort flag set with it; the connect is not the "
     "thread's.",
     {Passes, Stages, Ports, Sending, Exchange},
     {}},
    {StopCause::SystemRestarts,
     "A restart (Initialize, Reset System) ends the thread's passes, and nothing within the pass "
     "in hand.",
     {Passes},
     {}},
    {StopCause::ReceptionEnded,
     "A Close or an Exit during a reception ends the thread after the pass in hand and stops the "
     "stages, the ports loop, the send and the reads; the exchange in hand runs to its answer.",
     {NextPass, Stages, Ports, Sending, Reception},
     {}},
    {StopCause::SendEnded,
     "Break during a send, Terminate Now and the end on the line end the thread after the pass in "
     "hand and stop the stages, the ports loop and the send; the reads and the exchange in hand "
     "go on.",
     {NextPass, Stages, Ports, Sending},
     {}},
    {StopCause::LineLost,
     "A lost line ends the thread after the pass in hand and stops the stages, the ports loop, the "
     "send and the reads.",
     {NextPass, Stages, Ports, Sending, Reception},
     {}},
    {StopCause::LineHeld,
     "The card holding the line (its dialog, or behind its send) breaks the ports loop off, to "
     "take it up again, and lets the send run to its end; the thread goes on past the pass in "
     "hand, whatever ends the session, until the card lets the line go.",
     {PortsPause},
     {NextPass}},
    {StopCause::LineBrokenInto,
     "A utility breaking in ends the ports loop and stops the send; the thread goes on past the "
     "pass in hand as it does for the card.",
     {Ports, Sending},
     {NextPass}},
    {StopCause::ReceptionHeld,
     "Open or Import loading its file has the ports left counted as looked at; the thread goes on "
     "past the pass in hand.",
     {PortsSkip},
     {NextPass}},
    {StopCause::PassAsked,
     "A pass asked for breaks the ports loop off, to take it up again after the pass.",
     {PortsPause},
     {}},
    {StopCause::ReceptionGivenUp, "Stop gives the reads up, and nothing else.", {Reception}, {}},
    {StopCause::ReadsAborted,
     "The reads' abort flag stops the reads, and nothing else.",
     {Reception},
     {}},
    {StopCause::WaitsBroken,
     "Broken waits end the exchange in hand and the connect's steps.",
     {Exchange, Connect},
     {}},
};

const Meant& meantOf(StopCause cause) { return *std::ranges::find(kMeant, cause, &Meant::cause); }
bool named(const std::vector<Work>& works, Work work) {
  return std::ranges::find(works, work) != works.end();
}

// Causes that hold together: a work stops when one of them stops it and none keeps it going (the
// thread's end after its pass waits while a command holds the line).
bool meantToStop(Work work, const std::vector<StopCause>& causes) {
  const auto stops = [&](StopCause c) { return named(meantOf(c).stops, work); };
  const auto keeps = [&](StopCause c) { return named(meantOf(c).keeps, work); };
  return std::ranges::any_of(causes, stops) && std::ranges::none_of(causes, keeps);
}

// One way of making a cause true: on the window's requests or on what the asker knows.
struct Way {
  const char* name;
  StopCause cause;
  void (*make)(SessionRequests&, OwnStops&);
};
// clang-format off
constexpr Way kWays[] = {
    {"Close", StopCause::SessionClosed,
     [](SessionRequests& r, OwnStops&) { r.end = SessionEnd::Closed; }},
    {"the thread stopped", StopCause::ThreadStopped,
     [](SessionRequests&, OwnStops& o) { o.threadStopped = true; }},
    {"a restart", StopCause::SystemRestarts, [](SessionRequests& r, OwnStops&) { r.exit = true; }},
    {"Close during a reception", StopCause::ReceptionEnded,
     [](SessionRequests& r, OwnStops&) { r.end = SessionEnd::ReceptionClosed; }},
    {"Exit during a reception", StopCause::ReceptionEnded,
     [](SessionRequests& r, OwnStops&) { r.end = SessionEnd::Exit; }},
    {"Break during a send", StopCause::SendEnded,
     [](SessionRequests& r, OwnStops&) { r.end = SessionEnd::SendBroken; }},
    {"the end on the line", StopCause::SendEnded,
     [](SessionRequests& r, OwnStops&) { r.end = SessionEnd::LineClosing; }},
    {"the line lost", StopCause::LineLost, [](SessionRequests&, OwnStops& o) { o.lineLost = true; }},
    {"the card's dialog", StopCause::LineHeld,
     [](SessionRequests& r, OwnStops&) { r.hold = LineHold::Held; }},
    {"the card behind its send", StopCause::LineHeld,
     [](SessionRequests& r, OwnStops&) { r.hold = LineHold::SendFirst; }},
    {"a utility breaking in", StopCause::LineBrokenInto,
     [](SessionRequests& r, OwnStops&) { r.hold = LineHold::Interrupting; }},
    {"Open loading its file", StopCause::ReceptionHeld,
     [](SessionRequests& r, OwnStops&) { r.stopReceiving = true; }},
    {"a pass asked for", StopCause::PassAsked, [](SessionRequests& r, OwnStops&) { r.pass = true; }},
    {"Stop", StopCause::ReceptionGivenUp, [](SessionRequests& r, OwnStops&) { r.abort = true; }},
    {"the reads aborted", StopCause::ReadsAborted,
     [](SessionRequests&, OwnStops& o) { o.readsAborted = true; }},
    {"the waits broken", StopCause::WaitsBroken,
     [](SessionRequests&, OwnStops& o) { o.waitsBroken = true; }},
};
// clang-format on

TEST(SessionControl, TheOneQuestionOfTheWorkOnTheLine) {
  for (std::size_t w = 0; w < WORK_COUNT; ++w)
    EXPECT_FALSE(workStops(workAt(w), {}, {})) << "nothing stops " << kWorkNames[w];
  for (std::size_t c = 0; c < STOP_CAUSE_COUNT; ++c) {
    EXPECT_EQ(std::ranges::count(kMeant, causeAt(c), &Meant::cause), 1)
        << "cause " << c << " is said once here";
    EXPECT_TRUE(std::ranges::any_of(kWays, [&](const Way& way) { return way.cause == causeAt(c); }))
        << "cause " << c << " is made true by a way of this test";
  }

  // Each cause alone: exactly it holds, and it stops what is said of it; one that keeps a work
  // going does not stop it.
  for (const Way& way : kWays) {
    SessionRequests r;
    OwnStops own;
    way.make(r, own);
    for (std::size_t c = 0; c < STOP_CAUSE_COUNT; ++c)
      EXPECT_EQ(stopCauseHolds(causeAt(c), r, own), causeAt(c) == way.cause)
          << way.name << ", cause " << c;
    for (std::size_t w = 0; w < WORK_COUNT; ++w)
      EXPECT_EQ(workStops(workAt(w), r, own), named(meantOf(way.cause).stops, workAt(w)))
          << way.name << ", " << kWorkNames[w] << ": " << meantOf(way.cause).says;
  }

  // Two causes together, where both can hold at once (one end, one hold at a time): a cause that
  // keeps a work going wins over one that stops it.
  for (const Way& a : kWays) {
    for (const Way& b : kWays) {
      if (a.cause >= b.cause) continue;
      SessionRequests r;
      OwnStops own;
      a.make(r, own);
      b.make(r, own);
      if (!stopCauseHolds(a.cause, r, own) || !stopCauseHolds(b.cause, r, own)) continue;
      for (std::size_t w = 0; w < WORK_COUNT; ++w)
        EXPECT_EQ(workStops(workAt(w), r, own), meantToStop(workAt(w), {a.cause, b.cause}))
            << a.name << " with " << b.name << ", " << kWorkNames[w];
    }
  }

  // A Close stops every work but the exchange in hand, which runs to its answer (its waits end
  // only when the thread is stopped or the waits are broken), and the ports loop ends rather
  // than breaking off or skipping. A lost line stops the reads by itself, the reads' abort flag
  // left clear.
  SessionControl c;
  c.closeSession();
  for (const Work w : {Passes, NextPass, Stages, Ports, Sending, Reception, Connect})
    EXPECT_TRUE(c.stops(w)) << "Close stops " << kWorkNames[static_cast<std::size_t>(w)];
  for (const Work w : {PortsPause, PortsSkip, Exchange})
    EXPECT_FALSE(c.stops(w)) << "Close leaves " << kWorkNames[static_cast<std::size_t>(w)];
  EXPECT_TRUE(workStops(Reception, {}, {.lineLost = true}));
  // A new connect leaves no cause; a restart is one, and it ends the thread's passes alone.
  c.connectStarting(0);
  for (std::size_t w = 0; w < WORK_COUNT; ++w)
    EXPECT_FALSE(c.stops(workAt(w))) << "a new connect, " << kWorkNames[w];
  c.requestExit();
  for (std::size_t w = 0; w < WORK_COUNT; ++w)
    EXPECT_EQ(c.stops(workAt(w)), workAt(w) == Passes) << "a restart, " << kWorkNames[w];
}

// Each act that ends or holds the transfer in hand is one change of the requests, made before the
// thread is woken: a copy the thread takes holds the act whole or not at all. The causes it makes
// true are those its case names, and what it stops is what is said of them above.
TEST(SessionControl, EachActThatEndsOrHoldsTheTransferIsOneChange) {
  struct Case {
    const char* name;
    std::function<void(SessionControl&)> act;
    SessionEnd end;
    LineHold hold;
    bool send;
    bool reReceive;
    bool receptionHeld;  // a reception a command held stays held
    std::optional<PendingOp> deferred;
    std::vector<StopCause> causes;
  };
  using enum SessionEnd;
  using enum StopCause;
  const Case cases[] = {
      {"Close during a reception",
       [](SessionControl& c) { c.closeReception(); },
       ReceptionClosed,
       LineHold::None,
       true,
       false,
       true,
       {},
       {ReceptionEnded, PassAsked, ReceptionHeld}},
      {"Exit during a reception",
       [](SessionControl& c) { c.exitReception(); },
       Exit,
       LineHold::None,
       true,
       true,
       true,
       {},
       {ReceptionEnded, PassAsked, ReceptionHeld}},
      {"Break during a send",
       [](SessionControl& c) { c.breakSend(); },
       SendBroken,
       LineHold::None,
       false,
       false,
       true,
       {},
       {SendEnded, ReceptionHeld}},
      {"the end on the line",
       [](SessionControl& c) { c.endSessionOnLine(); },
       LineClosing,
       LineHold::None,
       false,
       true,
       true,
       {},
       {SendEnded, ReceptionHeld}},
      {"the card's dialog",
       [](SessionControl& c) { c.holdLine(); },
       None,
       LineHold::Held,
       false,
       true,
       true,
       {},
       {LineHeld, ReceptionHeld}},
      {"a utility's exchange",
       [](SessionControl& c) { c.holdLine(LineHold::Interrupting); },
       None,
       LineHold::Interrupting,
       false,
       true,
       true,
       {},
       {LineBrokenInto, ReceptionHeld}},
      {"the toll initialisation",
       [](SessionControl& c) { c.interruptTransfer(); },
       None,
       LineHold::Interrupting,
       true,
       true,
       false,
       {},
       {LineBrokenInto, PassAsked}},
      {"the card deferred",
       [](SessionControl& c) { c.deferCardCommand(); },
       None,
       LineHold::Held,
       false,
       true,
       true,
       PENDING_PC_CARD,
       {LineHeld, ReceptionHeld}},
      {"the card behind its send",
       [](SessionControl& c) { c.deferCardBehindSend(); },
       None,
       LineHold::SendFirst,
       false,
       true,
       true,
       PENDING_PC_CARD,
       {LineHeld, ReceptionHeld}},
      {"a utility deferred while receiving",
       [](SessionControl& c) { c.deferUtility(PENDING_INIT_CID_LOG, true, false); },
       None,
       LineHold::Interrupting,
       true,
       true,
       false,
       PENDING_INIT_CID_LOG,
       {LineBrokenInto, PassAsked}},
      {"a system restart deferred while sending",
       [](SessionControl& c) { c.deferUtility(PENDING_RESET_SYSTEM, false, true); },
       None,
       LineHold::Interrupting,
       false,
       true,
       false,
       PENDING_RESET_SYSTEM,
       {LineBrokenInto}},
  };
  for (const Case& k : cases) {
    SessionControl c;
    SessionService thread(c);
    int wakes = 0;
    int owner = 0;
    c.requestReReceive();
    c.withdrawSend();
    c.stopReceiving();
    thread.attachThread(&owner, [&] { ++wakes; });
    k.act(c);
    const SessionRequests r = thread.requests();
    EXPECT_EQ(r.end, k.end) << k.name;
    EXPECT_EQ(r.hold, k.hold) << k.name;
    EXPECT_EQ(r.pass, k.send) << k.name;
    EXPECT_EQ(r.reReceive, k.reReceive) << k.name;
    EXPECT_EQ(r.stopReceiving, k.receptionHeld) << k.name;
    EXPECT_EQ(r.deferred, k.deferred) << k.name;
    for (std::size_t cause = 0; cause < STOP_CAUSE_COUNT; ++cause)
      EXPECT_EQ(stopCauseHolds(causeAt(cause), r, {}),
                std::ranges::find(k.causes, causeAt(cause)) != k.causes.end())
          << k.name << ", cause " << cause;
    for (std::size_t w = 0; w < WORK_COUNT; ++w)
      EXPECT_EQ(workStops(workAt(w), r, {}), meantToStop(workAt(w), k.causes))
          << k.name << ", " << kWorkNames[w];
    EXPECT_EQ(wakes, k.end == LineClosing ? 0 : 1) << k.name;
    thread.detachThread(&owner);
  }
}

}  // namespace
