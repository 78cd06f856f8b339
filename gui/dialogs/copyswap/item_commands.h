#pragma once
// The one flow of the Copy, Swap and Default commands, for every kind of item that has them
// (stations, trunks). An axis says what differs: its catalogue, option and range dialogs,
// globals, flags and texts, and how a page takes part. Included by the axes' own files only
// (station_commands.cpp, trunk_commands.cpp).
//
// An axis A gives:
//   using Hooks; using Set;                           the page's hooks, the programs ticked
//   Set selection()                                   the last choice of the option dialog
//   bool chooseForMove(), chooseForDefault()          the option dialog; false ends the command
//   int& selectNone()                                 the option dialog's None: no resume with it
//   bool received(p, item); markCopied(p, item, online); markSwapped(p, item, online);
//   markDefaulted(p, item)                            the flags of the item's program p
//   int limit(); bool movable(item); bool defaultable(item)
//   bool copy(page, db, p, from, to); swap(page, db, p, a, b);
//   reset(page, db, factory, p, item)                 the moves, as the page has them
//   std::unique_ptr<SystemDatabase> factory(); afterSwap(db, ticked, item)
//   bool store(page, command, ticked, item)           the page's check and store before data
//                                                     moves; false: the page refused (it said
//                                                     why), its fields are shown again
//   reload(page, command, ticked, item)               after a command that wrote the tables
//   copySource(), copyFirst(), copyLast(), copyOk(),
//   swapFirst(), swapSecond(), swapOk() (int&); copyWaiting(), swapWaiting() (Set&): the
//   axis's globals of the range and swap dialogs and of a copy or swap that waits
//   bool runCopyDialog(from, to, through); bool runSwapDialog(first, second)
//   kCopiedItem ("station", "trunk"); kItem (whose data the thread fetches, and whose copy or
//   swap waits for them); kCopyWaits (the group waits for a copy's fetch)
//
// What the installer typed is never dropped: every command first reads the page's controls
// into its fields, before any dialog. A Copy or Swap that goes ahead has the page store them (as
// far as the page's store takes them) before data moves; a Default stores nothing, and its
// reload keeps every edit but those of the programs it has just written. A command that does
// not go ahead writes nothing: one that ends in its option dialog leaves the controls as they
// are; one that ends after it (a range dialog cancelled, nothing to default, a resume answered
// No, a store the page refused) shows the fields again as they were read.
#include <QString>
#include <algorithm>
#include <mutex>

#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/session/session_control.h"
#include "gui/dialogs/copyswap/item_command.h"
#include "gui/framework/ui_seam.h"

namespace qx::gui::item_commands {

// A session over a data file has no system to fetch from.
inline bool checksWithSystem() { return !qx::session::g_session_control.offline(); }

// A copy or swap of the axis's kind waits online for its items' data.
template <class A>
bool copyWaits() {
  return qx::session::g_session_control.waitingToResume(qx::session::ItemMove::Copy, A::kItem);
}
template <class A>
bool swapWaits() {
  return qx::session::g_session_control.waitingToResume(qx::session::ItemMove::Swap, A::kItem);
}
template <class A>
void stopWaiting(qx::session::ItemMove move) {
  qx::session::g_session_control.stopWaitingToResume(move, A::kItem);
}

template <class Set, class F>
void forTicked(const Set& ticked, F f) {
  for (std::size_t p = 0; p < ticked.size(); ++p)
    if (ticked[p]) f(static_cast<int>(p));
}

// ---- Copy ----------------------------------------------------------------------------------

// Raises the request for the source's programs that have not arrived; true when one is missing.
template <class A>
bool requestCopySource(const typename A::Set& ticked, int source) {
  bool missing = false;
  forTicked(ticked, [&](int p) { missing = missing || !A::received(p, source); });
  if (!missing) return false;
  qx::session::g_session_control.requestItem(A::kItem, source - 1, A::kCopyWaits);
  return true;
}

// The range dialog; false when it was cancelled.
template <class A>
bool chooseCopyRange() {
  A::copyOk() = 0;
  int from = A::copySource();
  int to = A::copyFirst();
  if (copyWaits<A>()) {
    // A copy that waited but was not resumed (None was chosen meanwhile) keeps its last item
    // and waits no more.
    stopWaiting<A>(qx::session::ItemMove::Copy);
  } else {
    A::copyLast() = A::limit();
  }
  int through = A::copyLast();
  if (!A::runCopyDialog(from, to, through)) return false;
  A::copySource() = from;
  A::copyFirst() = to;
  A::copyLast() = through;
  return true;
}

template <class A>
void runCopy(typename A::Hooks& page, int item) {
  page.readPageControls();
  typename A::Set ticked{};
  if (copyWaits<A>() && A::selectNone() == 0) {
    const int answer = AfxMessageBox(QStringLiteral("The data requested for %1 %2 has been "
                                                    "received.  Would you like to proceed with "
                                                    "the copy function?")
                                         .arg(QString::fromLatin1(A::kCopiedItem))
                                         .arg(A::copySource()),
                                     MB_YESNO);
    stopWaiting<A>(qx::session::ItemMove::Copy);
    A::copyOk() = answer == IDYES ? 1 : 0;
    ticked = A::copyWaiting();
  } else {
    if (!A::chooseForMove()) return;
    if (!chooseCopyRange<A>()) A::copyOk() = 0;
    ticked = A::selection();
  }
  const int source = A::copySource();
  if (A::copyOk() != 1 || !A::movable(source)) {
    page.refreshPageControls();
    return;
  }

  const int first = std::max(A::copyFirst(), 1);
  const int last = std::min(A::copyLast(), A::limit());
  const bool online = checksWithSystem();
  if (online && requestCopySource<A>(ticked, source)) {
    if (AfxMessageBox(QStringLiteral("The system needs to get data for the requested port "
                                     "before the copy can continue.  Do you want this process "
                                     "to restart once all of the data requested has been "
                                     "received?"),
                      MB_YESNO) == IDYES) {
      A::copyWaiting() = ticked;
      qx::session::g_session_control.waitToResume(qx::session::ItemMove::Copy, A::kItem);
    }
    return;
  }

  if (!A::store(page, ItemCommand::Copy, ticked, item)) {
    page.refreshPageControls();
    return;
  }
  {
    std::lock_guard lock(qx::core::databaseMutex());
    for (int t = first; t <= last; ++t)
      forTicked(ticked, [&](int p) {
        if (A::copy(page, g_database, p, source, t)) A::markCopied(p, t, online);
      });
  }
  A::reload(page, ItemCommand::Copy, ticked, item);
}

// ---- Swap ----------------------------------------------------------------------------------

template <class A>
bool requestSwapItems(const typename A::Set& ticked, int first, int second) {
  bool firstMissing = false;
  bool secondMissing = false;
  forTicked(ticked, [&](int p) {
    firstMissing = firstMissing || !A::received(p, first);
    secondMissing = secondMissing || !A::received(p, second);
  });
  const bool missing = firstMissing || secondMissing;
  if (!missing) return false;
  qx::session::g_session_control.requestSwapData(
      A::kItem, firstMissing ? std::optional<int>(first - 1) : std::nullopt,
      secondMissing ? std::optional<int>(second - 1) : std::nullopt);
  return true;
}

template <class A>
bool chooseSwapItems() {
  int first = A::swapFirst();
  int second = A::swapSecond();
  if (!A::runSwapDialog(first, second)) return false;
  A::swapFirst() = first;
  A::swapSecond() = second;
  return true;
}

template <class A>
void runSwap(typename A::Hooks& page, int item) {
  page.readPageControls();
  A::swapOk() = 0;
  typename A::Set ticked{};
  if (swapWaits<A>() && A::selectNone() == 0) {
    const int answer = AfxMessageBox(QStringLiteral("The data requested for port(s) %1 and %2 has "
                                                    "been received.  Would you like to proceed "
                                                    "with the swap function?")
                                         .arg(A::swapFirst())
                                         .arg(A::swapSecond()),
                                     MB_YESNO);
    stopWaiting<A>(qx::session::ItemMove::Swap);
    if (answer == IDYES) A::swapOk() = 1;
    ticked = A::swapWaiting();
  } else {
    if (!A::chooseForMove()) return;
    if (chooseSwapItems<A>()) A::swapOk() = 1;
    ticked = A::selection();
  }
  const int a = A::swapFirst();
  const int b = A::swapSecond();
  if (A::swapOk() != 1 || !A::movable(a) || !A::movable(b)) {
    page.refreshPageControls();
    return;
  }

  const bool online = checksWithSystem();
  if (online && requestSwapItems<A>(ticked, a, b)) {
    if (AfxMessageBox(QStringLiteral("The system needs to get data for one or both of the "
                                     "requested ports before the swap can continue.  Do you want "
                                     "this process to continue once all of the data has been "
                                     "received?"),
                      MB_YESNO) == IDYES) {
      A::swapWaiting() = ticked;
      qx::session::g_session_control.waitToResume(qx::session::ItemMove::Swap, A::kItem);
    } else {
      // No swap waits, not even one that waited before this command: the data still come, but
      // nothing is offered once they are in, and nothing is left that keeps a later swap from
      // being reported.
      stopWaiting<A>(qx::session::ItemMove::Swap);
    }
    return;
  }

  // The page's store comes first: a store it refuses leaves both items as they were.
  if (!A::store(page, ItemCommand::Swap, ticked, item)) {
    page.refreshPageControls();
    return;
  }
  forTicked(ticked, [&](int p) {
    A::markSwapped(p, a, online);
    A::markSwapped(p, b, online);
  });
  {
    std::lock_guard lock(qx::core::databaseMutex());
    forTicked(ticked, [&](int p) { A::swap(page, g_database, p, a, b); });
    A::afterSwap(g_database, ticked, item);
  }
  A::reload(page, ItemCommand::Swap, ticked, item);
}

// ---- Default -------------------------------------------------------------------------------

template <class A>
void runDefault(typename A::Hooks& page, int item) {
  page.readPageControls();
  if (!A::chooseForDefault()) return;
  const typename A::Set ticked = A::selection();
  // None, or nothing to default: nothing is written and the page keeps what it shows.
  if (std::none_of(ticked.begin(), ticked.end(), [](bool t) { return t; }) ||
      !A::defaultable(item)) {
    page.refreshPageControls();
    return;
  }
  {
    const auto factory = A::factory();
    std::lock_guard lock(qx::core::databaseMutex());
    forTicked(ticked, [&](int p) {
      if (A::reset(page, g_database, *factory, p, item)) A::markDefaulted(p, item);
    });
  }
  A::reload(page, ItemCommand::Default, ticked, item);
}

}  // namespace qx::gui::item_commands
