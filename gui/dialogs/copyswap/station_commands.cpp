// The station axis of the Copy, Swap and Default flow (item_commands.h).
#include "gui/dialogs/copyswap/station_commands.h"

#include "core/database/change_flags.h"
#include "gui/dialogs/copyswap/copy_swap_globals.h"
#include "gui/dialogs/copyswap/extension_copy_dialog.h"
#include "gui/dialogs/copyswap/item_commands.h"
#include "gui/dialogs/copyswap/station_extension_dialog.h"

namespace qx::gui {
namespace {

using namespace qx::core;

// The model is read anew at each call, so the steps of one command agree on it only while
// g_system_model does not change.
int model() { return g_system_model.load(); }

// Sets two separate marks for the target; the received one is what received() below asks for.
void markMoved(int program, int station) {
  markStationProgramModified(g_change_flags, program, station);
  markStationProgramReceived(g_change_flags, program, station);
}

// Supplies the shared flow with all that is particular to stations. It is passed as a template
// argument and has only static members, so no object is made, and a member whose name or signature
// no longer fits the flow fails at compile time.
struct StationCommandAxis {
  using Hooks = StationCommandHooks;
  using Set = StationProgramSet;
  static constexpr const char* kCopiedItem = "station";
  static constexpr qx::session::ItemKind kItem = qx::session::ItemKind::Station;
  static constexpr bool kCopyWaits = false;

  static Set selection() { return copySelection(); }
  static bool chooseForMove() {
    ExtensionCopyDialog options;
    // The None flag is read after DoModal has returned, so it reflects the state this dialog left.
    // An OK with None set counts as no choice, just like a cancel.
    return options.DoModal() == IDOK && g_copy_select_none != 1;
  }
  // None is not tested: with it every program is clear and only the reload runs.
  static bool chooseForDefault() {
    ExtensionCopyDialog options;
    return options.DoModal() == IDOK;
  }
  // Returned by reference, like the numbers and sets further down, so that the shared flow can
  // write the global as well as read it.
  static int& selectNone() { return g_copy_select_none; }

  static bool received(int p, int station) {
    return stationProgramReceived(g_change_flags, p, station);
  }
  // Offline a copy marks nothing; a swap marks its stations in either case.
  static void markCopied(int p, int station, bool online) {
    if (online) markMoved(p, station);
  }
  static void markSwapped(int p, int station, bool) { markMoved(p, station); }
  // A reset sets the modified mark alone and leaves the received mark as it was, unlike a copy or
  // a swap.
  static void markDefaulted(int p, int station) {
    markStationProgramModified(g_change_flags, p, station);
  }

  static int limit() { return ordinaryStationLimit(model()); }
  // Moves and resets use different tests: a station that passes only isStationOfModel can be reset
  // but neither copied nor swapped.
  static bool movable(int station) { return isOrdinaryStation(station, model()); }
  static bool defaultable(int station) { return isStationOfModel(station, model()); }
  static bool copy(const Hooks& page, SystemDatabase& db, int p, int from, int to) {
    return copyStationProgram(db, p, from, to, model(), page.displayLanguage());
  }
  static void swap(const Hooks& page, SystemDatabase& db, int p, int a, int b) {
    swapStationProgram(db, p, a, b, model(), page.displayLanguage());
  }
  static bool reset(const Hooks& page, SystemDatabase& db, const SystemDatabase& factory, int p,
                    int station) {
    return defaultStationProgram(db, factory, p, station, model(), page.displayLanguage());
  }
  // The caller owns the image and must keep it alive for as long as reset() reads from it.
  static std::unique_ptr<SystemDatabase> factory() { return stationFactoryImage(model()); }
  // Stations need no work after a swap; the empty body only fills the place in the axis.
  static void afterSwap(SystemDatabase&, const Set&, int) {}

  static bool store(Hooks& page, ItemCommand command, const Set& ticked, int station) {
    return page.storeBeforeMove(command, ticked, station);
  }
  static void reload(Hooks& page, ItemCommand command, const Set& ticked, int station) {
    page.reloadAfterCommand(command, ticked, station);
  }

  static int& copySource() { return g_copy_source_station; }
  static int& copyFirst() { return g_copy_first_station; }
  static int& copyLast() { return g_copy_last_station; }
  static int& copyOk() { return g_copy_dialog_ok; }
  static int& swapFirst() { return g_swap_first_station; }
  static int& swapSecond() { return g_swap_second_station; }
  static int& swapOk() { return g_swap_dialog_ok; }
  static Set& copyWaiting() { return g_station_copy_waiting_programs; }
  static Set& swapWaiting() { return g_station_swap_waiting_programs; }

  // The parameters are both preset and result. They are written only after OK, so a cancel with 5,
  // 6 and 9 passed in leaves 5, 6 and 9, even if the user typed other numbers.
  static bool runCopyDialog(int& from, int& to, int& through) {
    CopyExtDialog2 range;
    range.m_fromPort = from;
    range.m_toPort = to;
    range.m_throughPort = through;
    if (range.DoModal() != IDOK) return false;
    from = range.m_fromPort;
    to = range.m_toPort;
    through = range.m_throughPort;
    return true;
  }
  // Keeps the same rule for its two numbers: a cancel leaves both as they were.
  static bool runSwapDialog(int& first, int& second) {
    SwapExtDialog2 dialog;
    dialog.m_firstPort = first;
    dialog.m_secondPort = second;
    if (dialog.DoModal() != IDOK) return false;
    first = dialog.m_firstPort;
    second = dialog.m_secondPort;
    return true;
  }
};

}  // namespace

// This and the two functions below only bind the station axis to the shared flow; a change to the
// order of the steps belongs in item_commands and can affect other axes too.
void StationCopy(StationCommandHooks& page, int station) {
  item_commands::runCopy<StationCommandAxis>(page, station);
}

void StationSwap(StationCommandHooks& page, int station) {
  item_commands::runSwap<StationCommandAxis>(page, station);
}

void StationDefault(StationCommandHooks& page, int station) {
  item_commands::runDefault<StationCommandAxis>(page, station);
}

}  // namespace qx::gui
