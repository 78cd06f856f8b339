// The session object: the mode through a session's life, what each request asks of the thread,
// the wake that goes with it, what the thread takes and serves (a request made while it serves an
// earlier one stays), the deferred command, copy and swap waiting, and the groups' refresh.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/session_state.h"
#include "core/programs/download.h"
#include "core/session/change_flag_ops.h"
#include "core/session/session_control.h"
#include "core/session/session_service.h"
#include "tests/core/test_program_support.h"

namespace {

using qx::session::ItemKind;
using qx::session::ItemMove;
using qx::session::LineHold;
using qx::session::SessionControl;
using qx::session::SessionEnd;
using qx::session::SessionMode;
using qx::session::SessionRequests;
using qx::session::SessionService;
using qx::session::Work;
using qx::session::workStops;
using namespace qx::core;

TEST(SessionControl, TheModeThroughASession) {
  SessionControl c;
  EXPECT_EQ(c.mode(), SessionMode::None);
  EXPECT_FALSE(c.active());

  // A connect: the line first, the session once the logon is taken.
  c.lineOpened(SessionMode::Remote);
  EXPECT_EQ(c.mode(), SessionMode::Remote);
  EXPECT_TRUE(c.online());
  EXPECT_FALSE(c.active());
  c.connected(SessionMode::Remote);
  EXPECT_TRUE(c.remote());
  EXPECT_TRUE(c.active());
  // Exit lets the line go before the session ends: the session is closing.
  c.lineClosed();
  EXPECT_EQ(c.mode(), SessionMode::Closing);
  EXPECT_TRUE(c.closing());
  EXPECT_FALSE(c.online());
  EXPECT_TRUE(c.active());
  c.ended();
  EXPECT_EQ(c.mode(), SessionMode::None);
  EXPECT_FALSE(c.active());

  c.beginOffline();
  EXPECT_TRUE(c.offline());
  EXPECT_FALSE(c.online());
  EXPECT_TRUE(c.active());
  // Closing a line that is not open leaves an offline session alone.
  c.lineClosed();
  EXPECT_TRUE(c.offline());
  c.reset();
  EXPECT_EQ(c.mode(), SessionMode::None);
  EXPECT_FALSE(c.active());
}

TEST(SessionControl, EachRequestWakesTheThreadAndAsksForWhatItNames) {
  SessionControl c;
  SessionService thread(c);
  int wakes = 0;
  int owner = 0;
  thread.attachThread(&owner, [&] { ++wakes; });

  c.requestItem(ItemKind::Trunk, 63);
  EXPECT_EQ(wakes, 1);
  EXPECT_EQ(c.requestedItem(), 63);
  EXPECT_TRUE(c.sendRequested()) << "the thread acts on a request with the send request";
  // Out of the kind's range: nothing is asked, nothing wakes.
  c.withdrawItemRequests();
  c.withdrawSend();
  c.requestItem(ItemKind::Trunk, 64);
  c.requestItem(ItemKind::Station, -1);
  EXPECT_EQ(wakes, 1);
  EXPECT_FALSE(thread.requestPending());

  c.requestSwapData(ItemKind::Station, std::nullopt, 207);
  EXPECT_EQ(wakes, 2);
  EXPECT_FALSE(c.requestedItem());
  EXPECT_EQ(c.requestedSwapItem(), 207);
  EXPECT_TRUE(c.swapDataPending());
  EXPECT_TRUE(c.groupWaiting(WAITING_STATIONS)) << "a swap's group waits for its data";

  c.requestReReceive();
  c.stopReceiving();
  c.resumeReceiving();
  c.requestExit();
  c.deferCommand(PENDING_SAVE);
  c.setCurrentStation(3);
  c.setCurrentTrunk(2);
  c.restartReception();
  c.waitToResume(ItemMove::Copy, ItemKind::Station);
  EXPECT_EQ(wakes, 11);
  EXPECT_EQ(c.deferredCommand(), PENDING_SAVE);
  EXPECT_EQ(g_current_station.load(), 3);
  EXPECT_EQ(g_current_trunk.load(), 2);
  EXPECT_EQ(thread.currentStation(), 3) << "the thread's, with the pages'";
  EXPECT_EQ(thread.currentTrunk(), 2);
  g_current_station = 1;
  g_current_trunk = 1;

  // Another thread took over: the first one's leaving does not unhook it.
  int second = 0;
  int laterWakes = 0;
  thread.attachThread(&second, [&] { ++laterWakes; });
  thread.detachThread(&owner);
  c.requestSend();
  EXPECT_EQ(laterWakes, 1);
  thread.detachThread(&second);
  c.requestSend();
  EXPECT_EQ(laterWakes, 1);
  EXPECT_EQ(wakes, 11);
}

// The thread takes the requests in one copy, serves them (a port fetch takes a while), and tells
// what it served: a request the window made meanwhile is not cleared with it, and has the next
// pass.
TEST(SessionControl, ARequestMadeWhileAnEarlierIsServedIsKept) {
  SessionControl c;
  SessionService thread(c);
  c.requestSwapData(ItemKind::Station, std::nullopt, 5);
  const SessionRequests first = thread.requests();
  const auto swap = SessionService::swapDataDue(first);
  ASSERT_TRUE(swap);
  EXPECT_EQ(swap->index, 5);
  // The window swaps two other stations before the fetch of station 6 is done.
  c.requestSwapData(ItemKind::Station, std::nullopt, 8);
  const SessionRequests now = thread.swapDataServed(first).now;
  const auto next = SessionService::swapDataDue(now);
  ASSERT_TRUE(next) << "the second swap's request is not lost";
  EXPECT_EQ(next->index, 8);
  EXPECT_TRUE(c.sendRequested());
  thread.swapDataServed(now);
  EXPECT_FALSE(SessionService::swapDataDue(thread.requests()));
  EXPECT_FALSE(c.sendRequested());

  // A Send pressed during a port fetch is a send pass of its own.
  c.requestItem(ItemKind::Station, 3);
  const SessionRequests fetch = thread.requests();
  ASSERT_TRUE(SessionService::itemDue(fetch));
  c.requestSend();
  thread.itemServed(fetch);
  EXPECT_FALSE(c.requestedItem());
  EXPECT_TRUE(c.sendRequested());
  c.withdrawSend();

  // Served with nothing asked meanwhile, everything of it goes.
  c.requestReReceive();
  const SessionRequests again = thread.requests();
  ASSERT_TRUE(SessionService::reReceiveDue(again));
  thread.reReceiveServed(again);
  EXPECT_FALSE(c.reReceiveRequested());
  EXPECT_FALSE(thread.requestPending());
}

// The order the thread serves in: the second item of a swap at once, then, with a send asked
// for, an item before a new download, a new download before a send pass.
TEST(SessionControl, WhatTheThreadTakesFirst) {
  SessionControl c;
  SessionService thread(c);
  c.requestReReceive();
  c.requestItem(ItemKind::Trunk, 2);
  const SessionRequests both = thread.requests();
  EXPECT_FALSE(SessionService::reReceiveDue(both)) << "the item first";
  ASSERT_TRUE(SessionService::itemDue(both));
  thread.itemServed(both);
  EXPECT_FALSE(SessionService::reReceiveDue(thread.requests()))
      << "the send request went with the item";
  c.requestSend();
  EXPECT_TRUE(SessionService::reReceiveDue(thread.requests()));
  c.withdrawReReceive();
  c.withdrawSend();

  // An item or a swap asked for during a send pass keeps a send request for the next pass.
  c.requestSend();
  thread.sendTaken();
  EXPECT_FALSE(c.sendRequested());
  c.requestSwapData(ItemKind::Trunk, 1, 4);
  c.withdrawSend();
  thread.sendPassEnded();
  EXPECT_TRUE(c.sendRequested());
  EXPECT_TRUE(c.swapDataPending());
}

// The deferred command is one value: a later command replaces an earlier one; the thread reports
// it once, again while the reception is incomplete; the window's handler is done with it only when
// it ran on a complete reception.
TEST(SessionControl, TheDeferredCommandIsOneValueReportedOnce) {
  SessionControl c;
  SessionService thread(c);
  EXPECT_FALSE(thread.reportDeferred());
  c.deferCommand(PENDING_SAVE);
  c.deferCommand(PENDING_IMPORT);
  EXPECT_EQ(c.deferredCommand(), PENDING_IMPORT);
  EXPECT_FALSE(c.deferred(PENDING_SAVE));
  c.deferredCommandRan(PENDING_SAVE);  // another command's run leaves it
  EXPECT_TRUE(c.deferred(PENDING_IMPORT));

  EXPECT_EQ(thread.reportDeferred(), PENDING_IMPORT);
  thread.deferredReported(/*receptionComplete=*/false);
  EXPECT_EQ(thread.reportDeferred(), PENDING_IMPORT) << "reported again while receiving";
  thread.deferredReported(/*receptionComplete=*/true);
  EXPECT_FALSE(thread.reportDeferred());
  EXPECT_EQ(c.reportedCommand(), PENDING_IMPORT);
  EXPECT_FALSE(c.deferredDispatchHandled(/*complete=*/false));
  EXPECT_EQ(thread.reportDeferred(), PENDING_IMPORT) << "not done with: the next pass reports it";
  c.deferCommand(PENDING_IMPORT, /*undoAfterToll=*/true);
  thread.reportDeferred();
  EXPECT_TRUE(c.deferredDispatchHandled(/*complete=*/true));
  EXPECT_FALSE(c.deferredCommand());
  EXPECT_FALSE(thread.requests().undoAfterToll);

  // A command deferred after the report (while the thread pauses before it posts) is not the one
  // the report is for: nothing runs, and it is reported in its own time.
  c.deferCommand(PENDING_PC_CARD);
  EXPECT_EQ(thread.reportDeferred(), PENDING_PC_CARD);
  thread.deferredReported(/*receptionComplete=*/true);
  c.deferCommand(PENDING_RECEIVE_ALL);
  EXPECT_FALSE(c.reportedCommand());
  EXPECT_FALSE(c.deferredDispatchHandled(/*complete=*/true));
  EXPECT_EQ(thread.reportDeferred(), PENDING_RECEIVE_ALL);
  // One that defers itself again as the handler runs it waits for the thread once more.
  EXPECT_EQ(c.reportedCommand(), PENDING_RECEIVE_ALL);
  c.deferCommand(PENDING_RECEIVE_ALL);
  EXPECT_FALSE(c.deferredDispatchHandled(/*complete=*/true));
  EXPECT_EQ(thread.reportDeferred(), PENDING_RECEIVE_ALL);
  EXPECT_TRUE(c.deferredDispatchHandled(/*complete=*/true));
  EXPECT_FALSE(c.deferredCommand());

  c.deferCommand(PENDING_INIT_TOLL, /*undoAfterToll=*/true);
  EXPECT_TRUE(thread.requests().undoAfterToll);
  c.deferredCommandRan(PENDING_INIT_TOLL);
  EXPECT_FALSE(c.deferredCommand());
  // The toll data came: the thread takes the reload once.
  EXPECT_TRUE(thread.takeUndoAfterToll());
  EXPECT_FALSE(thread.takeUndoAfterToll());
}

// The window's handler takes the reported command as it reads it: a second report of the same
// deferral, arriving while the command still runs (in its dialog), starts nothing and handles
// nothing, whatever the command did with its entry meanwhile. The command stays deferred while it
// runs, and once handled a later report of a deferral not done with runs it again.
TEST(SessionControl, AReportedCommandIsTakenOnceWhileItRuns) {
  struct Case {
    const char* what;
    PendingOp op;
    bool clearsItsEntry;  // the command's run uses up its entry before its dialog opens
    bool complete;        // the reception as the handler found it
  } cases[] = {
      {"Save As, reception complete", PENDING_SAVE_AS, false, true},
      {"Save As, still receiving", PENDING_SAVE_AS, false, false},
      {"PC card, entry used up", PENDING_PC_CARD, true, true},
      {"Reset Station Port, entry used up", PENDING_RESET_STATION_PORT, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SessionControl c;
    SessionService thread(c);
    c.deferCommand(k.op);
    // Reported twice: the first report found the reception incomplete.
    EXPECT_EQ(thread.reportDeferred(), k.op);
    thread.deferredReported(/*receptionComplete=*/false);
    EXPECT_EQ(thread.reportDeferred(), k.op);
    thread.deferredReported(/*receptionComplete=*/true);

    const auto first = c.takeReportedCommand();
    EXPECT_EQ(first.command, k.op);
    EXPECT_FALSE(first.running);
    EXPECT_TRUE(c.deferred(k.op)) << "a command run again while the thread is busy stays pending";
    if (k.clearsItsEntry) c.deferredCommandRan(k.op);
    // The second report, inside the command's dialog.
    const auto second = c.takeReportedCommand();
    EXPECT_FALSE(second.command);
    EXPECT_TRUE(second.running);
    EXPECT_EQ(c.reportedCommand(), k.clearsItsEntry ? std::nullopt : std::optional(k.op));

    EXPECT_EQ(c.deferredDispatchHandled(k.complete), k.complete);
    const bool pending = !k.complete && !k.clearsItsEntry;
    EXPECT_EQ(c.deferred(k.op), pending);
    if (!pending) continue;
    // Not done with: the next pass reports it, and that report runs it again.
    EXPECT_EQ(thread.reportDeferred(), k.op);
    EXPECT_EQ(c.takeReportedCommand().command, k.op);
    EXPECT_TRUE(c.deferredDispatchHandled(/*complete=*/true));
    EXPECT_FALSE(c.deferredCommand());
  }
}

// A command deferred while the taken one runs is a deferral of its own (a Close that defers itself
// again behind a send pass while the deferred Close pauses): a report older than it runs nothing
// and leaves it, and its own report runs it.
TEST(SessionControl, ADeferralMadeWhileTheTakenCommandRunsIsReportedInItsTime) {
  SessionControl c;
  SessionService thread(c);
  c.deferCommand(PENDING_CLOSE);
  EXPECT_EQ(thread.reportDeferred(), PENDING_CLOSE);
  thread.deferredReported(/*receptionComplete=*/true);
  EXPECT_EQ(c.takeReportedCommand().command, PENDING_CLOSE);

  c.deferCommand(PENDING_CLOSE);
  const auto older = c.takeReportedCommand();
  EXPECT_FALSE(older.command);
  EXPECT_FALSE(older.running);
  EXPECT_FALSE(c.deferredDispatchHandled(/*complete=*/true));
  EXPECT_EQ(thread.reportDeferred(), PENDING_CLOSE);
  thread.deferredReported(/*receptionComplete=*/true);
  EXPECT_EQ(c.takeReportedCommand().command, PENDING_CLOSE);
  EXPECT_TRUE(c.takeReportedCommand().running);
  EXPECT_TRUE(c.deferredDispatchHandled(/*complete=*/true));
  // The first run returns after the second: the deferral is done with already.
  c.deferredDispatchHandled(/*complete=*/true);
  EXPECT_FALSE(c.deferredCommand());
  EXPECT_FALSE(c.takeReportedCommand().running);
  EXPECT_FALSE(thread.reportDeferred());
}

// How the window counts the reception a deferred command finds holds until the thread says how it
// stands (at the end of a pass that took the count in its copy): a command that waits counts it
// incomplete, a new download asked for or the choice cancelled complete, whatever the thread last
// said. The thread's own word is the thread's to write.
TEST(SessionControl, TheReceptionCountsAsTheWindowSaidUntilTheThreadSays) {
  SessionControl c;
  SessionService thread(c);
  g_reception_incomplete = 0;
  const SessionRequests passBefore = thread.requests();
  c.deferredCommandWaits();
  EXPECT_FALSE(c.receptionComplete());
  EXPECT_FALSE(thread.receptionComplete(/*threadSaysComplete=*/true));
  EXPECT_EQ(g_reception_incomplete.load(), 0);
  thread.receptionServed(passBefore);
  EXPECT_FALSE(c.receptionComplete()) << "counted after the pass took its copy";
  thread.receptionServed(thread.requests());
  EXPECT_TRUE(c.receptionComplete()) << "as the thread says";

  const std::function<void(SessionControl&)> completes[] = {
      [](SessionControl& s) { s.requestReReceive(); },
      [](SessionControl& s) { s.receiveAllDropped(/*sendPending=*/true); },
      [](SessionControl& s) { s.receiveAllDropped(/*sendPending=*/false); }};
  g_reception_incomplete = 1;  // the thread still downloads
  for (const auto& act : completes) {
    act(c);
    EXPECT_TRUE(c.receptionComplete());
    EXPECT_EQ(g_reception_incomplete.load(), 1);
    thread.receptionServed(thread.requests());
    EXPECT_FALSE(c.receptionComplete());
  }
  g_reception_incomplete = 0;
}

// A recount of the receive progress (after a copy or swap) is the thread's to take: the progress
// shows it meanwhile, and a recount asked while the thread takes one is kept for the next. With
// no thread there to take it, the progress starts again at once.
TEST(SessionControl, ARecountOfTheReceiveProgressIsTakenByTheThread) {
  SessionControl c;
  SessionService thread(c);
  const int blocks = qx::session::ReceiveBlockCount(g_change_flags, g_system_model.load());
  ASSERT_GT(blocks, 12);
  // A progress the recount finds stale: an earlier total, partly run down.
  auto stale = [] {
    g_receive_blocks_total = 40;
    g_receive_blocks_left = 12;
  };
  stale();
  c.recountReceiveProgress();
  EXPECT_EQ(g_receive_blocks_total.load(), blocks) << "no thread: at once";
  EXPECT_EQ(g_receive_blocks_left.load(), blocks);

  int owner = 0;
  thread.attachThread(&owner, [] {});
  stale();
  c.recountReceiveProgress();
  EXPECT_EQ(g_receive_blocks_total.load(), 40) << "the thread's to write";
  EXPECT_EQ(g_receive_blocks_left.load(), 12);
  const qx::session::TransferCounts shown = c.receiveProgress();
  EXPECT_EQ(shown.total, blocks);
  EXPECT_EQ(shown.left, blocks);
  const SessionService::Recount taken = thread.receiveRecount();
  EXPECT_EQ(taken.count, blocks);
  c.recountReceiveProgress();
  thread.receiveRecountServed(taken.asked);
  EXPECT_EQ(thread.receiveRecount().count, blocks) << "asked again while it was taken";
  thread.receiveRecountServed(thread.receiveRecount().asked);
  EXPECT_FALSE(thread.receiveRecount().count);
  EXPECT_EQ(c.receiveProgress().total, 40) << "as the thread has it";
  thread.detachThread(&owner);
  g_receive_blocks_total = 0;
  g_receive_blocks_left = 0;
}

// A Send that joins the pass in hand asks one more pass and gives the pass what is left to send,
// the total being what the pass sent and that: the progress shows it at once, the pass takes it
// into its counts; with no thread, it is set at once.
TEST(SessionControl, AJoinedSendIsCountedByThePass) {
  SessionControl c;
  SessionService thread(c);
  g_changed_program_count = 4;
  g_programs_left_to_send = 2;
  c.joinSendPass(3);
  EXPECT_EQ(g_changed_program_count.load(), 5) << "no thread: at once, after the 2 sent";
  EXPECT_EQ(g_programs_left_to_send.load(), 3);
  EXPECT_TRUE(c.sendRequested());
  c.withdrawSend();

  int owner = 0;
  thread.attachThread(&owner, [] {});
  g_changed_program_count = 4;
  g_programs_left_to_send = 2;
  c.joinSendPass(5);
  EXPECT_TRUE(c.sendRequested());
  EXPECT_EQ(g_programs_left_to_send.load(), 2) << "the thread's to write";
  EXPECT_EQ(c.sendProgress().total, 7);
  EXPECT_EQ(c.sendProgress().left, 5);
  const SessionService::Recount taken = thread.sendRecount();
  EXPECT_EQ(taken.count, 5);
  c.joinSendPass(6);
  thread.sendRecountServed(taken.asked);
  EXPECT_EQ(thread.sendRecount().count, 6) << "joined again while it was taken";
  thread.sendRecountServed(thread.sendRecount().asked);
  EXPECT_FALSE(thread.sendRecount().count);
  EXPECT_EQ(c.sendProgress().left, 2) << "as the thread has it";
  // The programs of the row in hand not yet sent are counted with the changed ones: their flags
  // are the row's.
  g_programs_in_flight = 4;
  c.joinSendPass(5);
  EXPECT_EQ(c.sendProgress().total, 11);
  EXPECT_EQ(c.sendProgress().left, 9);
  thread.sendRecountServed(thread.sendRecount().asked);
  thread.detachThread(&owner);
  c.withdrawSend();
  g_changed_program_count = 0;
  g_programs_left_to_send = 0;
  g_programs_in_flight = 0;
}

// A copy or swap that waits for data is reported once its data came (no item still asked for);
// a new wait is reported again; cancelling drops the wait, its fetches and its groups' waiting.
TEST(SessionControl, ACopyOrSwapWaitingIsReportedOnceItsDataCame) {
  SessionControl c;
  SessionService thread(c);
  c.requestItem(ItemKind::Trunk, 4, /*groupWaits=*/true);
  c.waitToResume(ItemMove::Copy, ItemKind::Trunk);
  EXPECT_TRUE(c.waitingToResume(ItemMove::Copy, ItemKind::Trunk));
  EXPECT_FALSE(c.waitingToResume(ItemMove::Copy, ItemKind::Station));
  EXPECT_FALSE(thread.takeCopyResume()) << "its item is still asked for";
  thread.itemServed(thread.requests());
  EXPECT_TRUE(thread.takeCopyResume());
  EXPECT_FALSE(thread.takeCopyResume()) << "reported once";
  c.waitToResume(ItemMove::Copy, ItemKind::Trunk);
  EXPECT_TRUE(thread.takeCopyResume()) << "a new wait is reported";

  c.requestSwapData(ItemKind::Station, 2, 3);
  c.waitToResume(ItemMove::Swap, ItemKind::Station);
  EXPECT_FALSE(thread.takeSwapResume());
  c.cancelItemMoves();
  EXPECT_FALSE(c.waitingToResume(ItemMove::Swap));
  EXPECT_FALSE(c.waitingToResume(ItemMove::Copy));
  EXPECT_FALSE(c.requestedItem());
  EXPECT_FALSE(c.requestedSwapItem());
  EXPECT_FALSE(c.groupWaiting(WAITING_STATIONS));
  EXPECT_FALSE(thread.takeSwapResume());
}

// The refresh is for the group whose data the thread said came, even when its wait ended before
// the window's handler ran (a fetch ends its group's wait as it reports). A group opened meanwhile
// ends every wait and the report with it.
TEST(SessionControl, TheRefreshIsForTheGroupWhoseDataCame) {
  SessionControl c;
  SessionService thread(c);
  std::vector<WaitingGroup> ran;
  const auto run = [&](WaitingGroup group) { ran.push_back(group); };

  c.requestItem(ItemKind::Station, 6, /*groupWaits=*/true);
  c.groupsShown({SHOWN_STATIONS});
  const SessionService::ItemServed served = thread.itemServed(thread.requests());
  EXPECT_TRUE(served.groupWaited);
  thread.groupDataArrived(WAITING_STATIONS);
  thread.waitServed(WAITING_STATIONS);
  EXPECT_EQ(c.refreshWaitingGroup(run), WAITING_STATIONS);
  EXPECT_FALSE(c.groupShown(SHOWN_STATIONS)) << "the sheet is built again";
  EXPECT_EQ(c.refreshWaitingGroup(run), std::nullopt) << "served once";

  // The report goes with a wait the window ended.
  c.groupWaits(WAITING_DSS_CONSOLE);
  thread.groupDataArrived(WAITING_DSS_CONSOLE);
  c.noGroupWaits();
  EXPECT_EQ(c.refreshWaitingGroup(run), std::nullopt);
  EXPECT_EQ(ran, std::vector<WaitingGroup>{WAITING_STATIONS});

  // Without a report, the first group waiting; Stations and Trunks keep waiting after.
  c.groupWaits(WAITING_TRUNKS);
  EXPECT_EQ(c.refreshWaitingGroup(run), WAITING_TRUNKS);
  EXPECT_TRUE(c.groupWaiting(WAITING_TRUNKS));
  c.requestSystemPrograms();
  EXPECT_FALSE(c.groupWaiting(WAITING_TRUNKS));
  EXPECT_TRUE(thread.onlyGroupWaiting(WAITING_SYSTEM));
  const SessionRequests asked = thread.requests();
  EXPECT_TRUE(asked.systemPrograms);
  thread.systemProgramsServed(asked);
  EXPECT_FALSE(thread.requests().systemPrograms);
  EXPECT_EQ(c.refreshWaitingGroup(run), WAITING_SYSTEM);
  EXPECT_FALSE(c.groupWaiting(WAITING_SYSTEM));

  // A fetch no group waits for refreshes nothing.
  c.requestItem(ItemKind::Trunk, 1);
  EXPECT_FALSE(thread.itemServed(thread.requests()).groupWaited);
}

// Letting the line go ends the hold in the same change that decides the send, and touches no end
// of the session.
TEST(SessionControl, TheLineLetGo) {
  SessionControl c;
  SessionService thread(c);
  c.stopReceiving();
  c.restartReception();
  EXPECT_FALSE(c.sendRequested());
  EXPECT_FALSE(thread.requests().stopReceiving);
  EXPECT_TRUE(thread.requests().portsAgain);
  thread.portsAgainServed(thread.requests());

  g_sending = 1;
  c.holdLine();
  c.releaseLine();
  EXPECT_TRUE(c.sendRequested()) << "the send pass the card cut short goes on";
  EXPECT_EQ(thread.requests().hold, LineHold::None);
  EXPECT_TRUE(thread.requests().portsAgain) << "what is left of the download goes on";
  thread.portsAgainServed(thread.requests());
  g_sending = 0;
  c.deferUtility(PENDING_INIT_CID_LOG, /*receiving=*/true, /*sending=*/false);
  c.releaseLine();
  EXPECT_FALSE(c.sendRequested());
  EXPECT_FALSE(workStops(Work::Sending, thread.requests(), {}))
      << "nothing is left to stop the thread's next transfer";
  EXPECT_FALSE(workStops(Work::Ports, thread.requests(), {}));
  c.holdLine(LineHold::Interrupting);
  c.dropLineHold();
  EXPECT_FALSE(SessionService::lineHeld(thread.requests()));

  thread.portsAgainServed(thread.requests());
  c.breakSend();
  c.holdLine();
  c.releaseLine(/*sendAgain=*/false, /*portsAgain=*/false);
  EXPECT_EQ(thread.requests().end, SessionEnd::SendBroken) << "the Break still ends the session";
  EXPECT_FALSE(thread.requests().portsAgain);
  // A closed session leaves neither.
  c.holdLine();
  c.sessionRequestsEnded();
  EXPECT_EQ(thread.requests().end, SessionEnd::None);
  EXPECT_EQ(thread.requests().hold, LineHold::None);
}

// A send asked for while a command holds the line is held off (a wait for it would never end),
// but for the PC card's own, which it waits behind; Close and Exit drop a command that waits with
// the line held, and a deferral that replaces such a command lets its line go.
TEST(SessionControl, ACommandThatHoldsTheLineIsLetGoWhenItCannotRun) {
  struct Case {
    const char* name;
    std::function<void(SessionControl&)> hold;
  };
  const Case cases[] = {
      {"the card deferred", [](SessionControl& c) { c.deferCardCommand(); }},
      {"a utility deferred",
       [](SessionControl& c) { c.deferUtility(PENDING_INIT_CID_LOG, true, false); }},
      {"Open deferred",
       [](SessionControl& c) {
         c.stopReceiving();
         c.requestSend();
         c.deferCommand(PENDING_OPEN);
       }},
  };
  for (const Case& k : cases) {
    SessionControl c;
    SessionService thread(c);
    k.hold(c);
    c.requestSend();
    EXPECT_TRUE(c.sendHeldOff()) << k.name;
    EXPECT_FALSE(thread.sendPassMayRun()) << k.name;
    // Close's Terminate Now came while the line was held; then Yes to sending.
    c.closeReception();
    EXPECT_TRUE(c.dropWaitingCommand()) << k.name;
    EXPECT_FALSE(c.deferredCommand()) << k.name;
    EXPECT_FALSE(c.sendHeldOff()) << k.name;
    EXPECT_TRUE(thread.sendPassMayRun()) << k.name;
    EXPECT_TRUE(c.sendRequested()) << k.name;
    EXPECT_EQ(thread.requests().end, SessionEnd::None)
        << k.name << ": the held reception is over, the thread goes on to send";
  }

  SessionControl c;
  SessionService thread(c);
  c.deferCardBehindSend();
  c.requestSend();
  EXPECT_FALSE(c.sendHeldOff()) << "the card waits behind this very send";
  EXPECT_TRUE(thread.sendPassMayRun());
  EXPECT_TRUE(SessionService::lineHeld(thread.requests())) << "nothing is received meanwhile";
  c.deferCommand(PENDING_PC_CARD);
  EXPECT_EQ(c.lineHold(), LineHold::SendFirst) << "deferred again, it keeps its hold";
  thread.portsAgainServed(thread.requests());
  c.deferCommand(PENDING_SAVE);
  EXPECT_EQ(c.lineHold(), LineHold::None) << "replaced, it holds nothing any more";
  EXPECT_TRUE(thread.requests().portsAgain) << "what is left of the download goes on";

  // Close and Exit leave a command that holds nothing, and the end of a reception not held.
  c.closeReception();
  EXPECT_FALSE(c.dropWaitingCommand());
  EXPECT_EQ(c.deferredCommand(), PENDING_SAVE);
  EXPECT_EQ(thread.requests().end, SessionEnd::ReceptionClosed);
}

// A pass takes the requests as they stand when it begins and reaches the send after its stages:
// a command that held the line and let it go without a send meanwhile leaves that pass nothing
// to send, whatever it took.
TEST(SessionControl, ASendWithdrawnAfterThePassTookItIsNotRun) {
  struct Case {
    const char* name;
    std::function<void(SessionControl&)> letGo;
  };
  const Case cases[] = {
      {"released without a send",
       [](SessionControl& c) { c.releaseLine(/*sendAgain=*/false, /*portsAgain=*/false); }},
      {"the hold dropped", [](SessionControl& c) { c.dropLineHold(); }},
      {"the send withdrawn",
       [](SessionControl& c) {
         c.releaseLine(/*sendAgain=*/true, /*portsAgain=*/false);
         c.withdrawSend();
       }},
  };
  for (const Case& k : cases) {
    SessionControl c;
    SessionService thread(c);
    c.interruptTransfer();
    const SessionRequests taken = thread.requests();
    ASSERT_TRUE(taken.pass) << k.name << ": the utility's hold asks for a pass";
    k.letGo(c);
    EXPECT_TRUE(SessionService::sendPassMayRun(thread.requests()))
        << k.name << ": nothing holds the line";
    EXPECT_FALSE(thread.sendPassMayRun()) << k.name;
  }
  SessionControl c;
  SessionService thread(c);
  c.interruptTransfer();
  c.releaseLine(/*sendAgain=*/true, /*portsAgain=*/false);
  EXPECT_TRUE(thread.sendPassMayRun()) << "a send the command cut short goes on";
}

// What is to be received again stays asked for until the thread has seen to it, and a request
// made again meanwhile outlives the service of the earlier one; the window sees an emptied stage
// as not done from the moment it asks.
TEST(SessionControl, WhatIsReceivedAgainIsKeptUntilServed) {
  SessionControl c;
  SessionService thread(c);
  g_stage_done[RECEIVE_STAGE_TOLL] = 1;
  g_stage_done[RECEIVE_STAGE_CALLER_ID] = 1;
  EXPECT_TRUE(c.stageDone(RECEIVE_STAGE_TOLL));
  c.receiveStagesAgain({RECEIVE_STAGE_TOLL, RECEIVE_STAGE_CALLER_ID});
  EXPECT_FALSE(c.stageDone(RECEIVE_STAGE_TOLL));
  EXPECT_FALSE(c.stageDone(RECEIVE_STAGE_CALLER_ID));
  const SessionRequests first = thread.requests();
  EXPECT_TRUE(first.portsAgain);
  c.receiveStagesAgain({RECEIVE_STAGE_TOLL});
  thread.stagesAgainServed(first);
  thread.portsAgainServed(first);
  EXPECT_TRUE(thread.requests().stagesAgain[RECEIVE_STAGE_TOLL]) << "asked again meanwhile";
  EXPECT_TRUE(thread.requests().portsAgain);
  thread.stagesAgainServed(thread.requests());
  thread.portsAgainServed(thread.requests());
  EXPECT_TRUE(c.stageDone(RECEIVE_STAGE_TOLL)) << "as the thread's bookkeeping has it now";
  EXPECT_FALSE(thread.requests().portsAgain);

  c.requestSystemPrograms();
  const SessionRequests asked = thread.requests();
  c.requestSystemPrograms();
  thread.systemProgramsServed(asked);
  EXPECT_TRUE(thread.requests().systemPrograms) << "asked again during the stage";
  g_stage_done.fill(0);
}

// Stop gives up the reception in hand; Close also ends what is sent. The codecs of the window's
// own exchanges (the logon download) ask the session object.
TEST(SessionControl, StopAndCloseAreWhatTheCodecsAreAnswered) {
  using qx::programs::Transfer;
  SessionControl c;
  SessionService thread(c);
  qx::programs::test::ProgramFixture f;
  f.s.control = &c;
  c.abortTransfer();
  EXPECT_TRUE(c.transferStopped(Transfer::Reception));
  EXPECT_FALSE(c.transferStopped(Transfer::Sending));
  qx::programs::ReceiveSystemPrograms(f.s, {});
  EXPECT_TRUE(f.link.requests.empty()) << "the logon download reads nothing after Stop";
  // A new thread and a new connect each start without it.
  thread.threadStarting();
  EXPECT_FALSE(c.transferStopped(Transfer::Reception));
  c.abortTransfer();
  c.connectStarting(0);
  EXPECT_FALSE(c.transferStopped(Transfer::Reception));
  EXPECT_FALSE(c.exitRequested());

  c.closeSession();
  EXPECT_TRUE(c.transferStopped(Transfer::Reception));
  EXPECT_TRUE(c.transferStopped(Transfer::Sending));
  EXPECT_TRUE(c.stops(Work::Passes));
  EXPECT_TRUE(c.stops(Work::Connect));
  c.sessionRequestsEnded();
  EXPECT_FALSE(c.transferStopped(Transfer::Reception));
  EXPECT_FALSE(c.stops(Work::Passes));
  g_comm_log_written = 0;
}

}  // namespace
