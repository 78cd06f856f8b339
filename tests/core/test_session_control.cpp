// The session object: the mode through a session's life, what each request asks of the thread,
// the wake that goes with it, and a request made while the thread serves an earlier one.
#include <gtest/gtest.h>

#include "core/database/comm_state.h"
#include "core/session/session_control.h"

namespace {

using qx::session::ItemKind;
using qx::session::SessionControl;
using qx::session::SessionMode;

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
  // Exit lets the line go before the session ends.
  c.lineClosed();
  EXPECT_EQ(c.mode(), SessionMode::None);
  EXPECT_TRUE(c.active());
  c.ended();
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
  int wakes = 0;
  int owner = 0;
  c.attachThread(&owner, [&] { ++wakes; });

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
  EXPECT_FALSE(c.requestPending());

  c.requestSwapData(ItemKind::Station, std::nullopt, 207);
  EXPECT_EQ(wakes, 2);
  EXPECT_FALSE(c.requestedItem());
  EXPECT_EQ(c.requestedSwapItem(), 207);
  EXPECT_TRUE(c.swapDataPending());

  c.requestReReceive();
  c.stopReceiving();
  c.resumeReceiving();
  c.requestExit();
  c.deferCommand(qx::core::PENDING_SAVE);
  c.wake();
  EXPECT_EQ(wakes, 8);
  EXPECT_EQ(g_pending_op.get(qx::core::PENDING_SAVE), 1);
  g_pending_op.fill(0);

  // Another thread took over: the first one's leaving does not unhook it.
  int second = 0;
  int laterWakes = 0;
  c.attachThread(&second, [&] { ++laterWakes; });
  c.detachThread(&owner);
  c.requestSend();
  EXPECT_EQ(laterWakes, 1);
  c.detachThread(&second);
  c.requestSend();
  EXPECT_EQ(laterWakes, 1);
  EXPECT_EQ(wakes, 8);
}

// The thread takes a request, serves it (a port fetch takes a while), and clears it: a request
// the window made meanwhile is not cleared with it, and has the next pass.
TEST(SessionControl, ARequestMadeWhileAnEarlierIsServedIsKept) {
  SessionControl c;
  c.requestSwapData(ItemKind::Station, std::nullopt, 5);
  const auto swap = c.swapDataDue();
  ASSERT_TRUE(swap);
  EXPECT_EQ(swap->index, 5);
  // The window swaps two other stations before the fetch of station 6 is done.
  c.requestSwapData(ItemKind::Station, std::nullopt, 8);
  c.swapDataServed(*swap);
  const auto next = c.swapDataDue();
  ASSERT_TRUE(next) << "the second swap's request is not lost";
  EXPECT_EQ(next->index, 8);
  EXPECT_TRUE(c.sendRequested());
  c.swapDataServed(*next);
  EXPECT_FALSE(c.swapDataDue());
  EXPECT_FALSE(c.sendRequested());

  // A Send pressed during a port fetch is a send pass of its own.
  c.requestItem(ItemKind::Station, 3);
  const auto item = c.itemDue();
  ASSERT_TRUE(item);
  c.requestSend();
  c.itemServed(*item);
  EXPECT_FALSE(c.requestedItem());
  EXPECT_TRUE(c.sendRequested());
  c.withdrawSend();

  // Served with nothing asked meanwhile, everything of it goes.
  c.requestReReceive();
  const auto again = c.reReceiveDue();
  ASSERT_TRUE(again);
  c.reReceiveServed(*again);
  EXPECT_FALSE(c.reReceiveRequested());
  EXPECT_FALSE(c.requestPending());
}

// The order the thread serves in: the second item of a swap at once, then, with a send asked
// for, an item before a new download, a new download before a send pass.
TEST(SessionControl, WhatTheThreadTakesFirst) {
  SessionControl c;
  c.requestReReceive();
  c.requestItem(ItemKind::Trunk, 2);
  EXPECT_FALSE(c.reReceiveDue()) << "the item first";
  const auto item = c.itemDue();
  ASSERT_TRUE(item);
  c.itemServed(*item);
  EXPECT_FALSE(c.reReceiveDue()) << "the send request went with the item";
  c.requestSend();
  EXPECT_TRUE(c.reReceiveDue());
  c.withdrawReReceive();
  c.withdrawSend();

  // An item or a swap asked for during a send pass keeps a send request for the next pass.
  c.requestSend();
  c.sendTaken();
  EXPECT_FALSE(c.sendRequested());
  c.requestSwapData(ItemKind::Trunk, 1, 4);
  c.withdrawSend();
  c.sendPassEnded();
  EXPECT_TRUE(c.sendRequested());
  EXPECT_TRUE(c.swapDataPending());
}

}  // namespace
