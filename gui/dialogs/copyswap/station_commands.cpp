#include "gui/dialogs/copyswap/station_commands.h"

#include <algorithm>
#include <mutex>

#include "core/app/change_flags.h"
#include "core/app/comm_state.h"
#include "core/app/database.h"
#include "core/app/session_state.h"
#include "gui/dialogs/copyswap/copy_swap_globals.h"
#include "gui/dialogs/copyswap/extension_copy_dialog.h"
#include "gui/dialogs/copyswap/station_extension_dialog.h"
#include "gui/framework/ui_seam.h"
#include "gui/workspace/copy_swap_state.h"
#include "gui/workspace/workspace_state.h"

namespace qx::gui {
namespace {

using namespace qx::core;

int model() { return g_system_model.load(); }
bool checksWithSystem() { return g_offline_session.load() == 0; }

template <class F>
void forTicked(const StationProgramSet& ticked, F f) {
  for (int p = 0; p < STATION_PROGRAM_COUNT; ++p)
    if (ticked[static_cast<std::size_t>(p)]) f(p);
}

// The options dialog; false when the command is to end (Cancel, or None where None ends it).
bool chooseProgramsForMove() {
  ExtensionCopyDialog options;
  return options.DoModal() == IDOK && g_copy_select_none != 1;
}

void markMoved(int program, int station) {
  markStationProgramModified(g_change_flags, program, station);
  markStationProgramReceived(g_change_flags, program, station);
}

// ---- Copy ----------------------------------------------------------------------------------

// Raises the request for the source's programs that have not arrived; true when one is missing.
bool requestCopySource(const StationProgramSet& ticked, int source) {
  bool missing = false;
  forTicked(ticked, [&](int p) {
    if (!stationProgramReceived(g_change_flags, p, source)) missing = true;
  });
  if (!missing) return false;
  // The port before the flag: the thread reads the port once it sees the flag.
  g_port_request_index = source - 1;
  g_port_request = 1;
  g_send_requested = 1;
  g_copy_data_requested = 1;
  return true;
}

// The range dialog; false when it was cancelled.
bool chooseCopyRange() {
  g_copy_dialog_ok = 0;
  g_copy_data_requested = 0;
  CopyExtDialog2 range;
  range.m_fromPort = g_copy_source_station;
  range.m_toPort = g_copy_first_station;
  if (g_copy_resume_station == 1) {
    // A copy that waited but was not resumed (None was chosen meanwhile) keeps its last station
    // and waits no more.
    g_copy_resume_station = 0;
    g_copy_resume_posted = 0;
  } else {
    g_copy_last_station = ordinaryStationLimit(model());
  }
  range.m_throughPort = g_copy_last_station;
  if (range.DoModal() != IDOK) return false;
  g_copy_source_station = range.m_fromPort;
  g_copy_first_station = range.m_toPort;
  g_copy_last_station = range.m_throughPort;
  return true;
}

// ---- Swap ----------------------------------------------------------------------------------

bool requestSwapStations(const StationProgramSet& ticked, int first, int second) {
  bool missing = false;
  forTicked(ticked, [&](int p) {
    if (!stationProgramReceived(g_change_flags, p, first)) {
      g_port_request_index = first - 1;
      g_port_request = 1;
      g_send_requested = 1;
      g_group_waiting[kWaitingStations] = 1;
      missing = true;
    }
    if (!stationProgramReceived(g_change_flags, p, second)) {
      // The thread serves the second request only once its active flag follows.
      g_swap_request_index = second - 1;
      g_swap_request = 1;
      g_send_requested = 1;
      g_swap_request_pending = 1;
      g_group_waiting[kWaitingStations] = 1;
      missing = true;
    }
  });
  if (missing) g_swap_data_requested = 1;
  return missing;
}

bool chooseSwapStations() {
  g_swap_data_requested = 0;
  SwapExtDialog2 dialog;
  dialog.m_firstPort = g_swap_first_station;
  dialog.m_secondPort = g_swap_second_station;
  if (dialog.DoModal() != IDOK) return false;
  g_swap_first_station = dialog.m_firstPort;
  g_swap_second_station = dialog.m_secondPort;
  return true;
}

}  // namespace

void StationCopy(StationCommandHooks& page, int station) {
  if (g_copy_resume_station == 1 && g_copy_select_none == 0) {
    const int answer =
        AfxMessageBox(QStringLiteral("The data requested for station %1 has been received.  "
                                     "Would you like to proceed with the copy function?")
                          .arg(g_copy_source_station),
                      MB_YESNO);
    g_copy_data_requested = 0;
    g_copy_resume_station = 0;
    g_copy_resume_posted = 0;
    g_copy_dialog_ok = answer == IDYES ? 1 : 0;
  } else {
    if (!chooseProgramsForMove()) return;
    if (!chooseCopyRange()) g_copy_dialog_ok = 0;
  }
  const StationProgramSet ticked = copySelection();
  const int source = g_copy_source_station;
  if (g_copy_dialog_ok != 1 || !isOrdinaryStation(source, model())) {
    page.reloadAfterCommand(StationCommand::Copy, ticked, station);
    return;
  }

  page.readPageControls();
  const int first = std::max(g_copy_first_station, 1);
  const int last = std::min(g_copy_last_station, ordinaryStationLimit(model()));
  if (checksWithSystem()) {
    if (requestCopySource(ticked, source)) {
      if (AfxMessageBox(QStringLiteral("The system needs to get data for the requested port "
                                       "before the copy can continue.  Do you want this process "
                                       "to restart once all of the data requested has been "
                                       "received?"),
                        MB_YESNO) == IDYES) {
        // A report left over from an earlier wait must not hide this one's.
        g_copy_resume_posted = 0;
        g_copy_resume_station = 1;
      }
      return;
    }
  }
  if (!page.checkBeforeMove(StationCommand::Copy, ticked, station)) {
    page.refreshPageControls();
    return;
  }
  if (checksWithSystem())
    for (int t = first; t <= last; ++t) forTicked(ticked, [t](int p) { markMoved(p, t); });

  page.storeBeforeMove(StationCommand::Copy, ticked, station);
  {
    std::lock_guard lock(databaseMutex());
    for (int t = first; t <= last; ++t)
      forTicked(ticked, [&](int p) { copyStationProgram(g_database, p, source, t, model()); });
  }
  page.reloadAfterCommand(StationCommand::Copy, ticked, station);
}

void StationSwap(StationCommandHooks& page, int station) {
  g_swap_dialog_ok = 0;
  if (g_swap_resume_station == 1 && g_copy_select_none == 0) {
    const int answer = AfxMessageBox(QStringLiteral("The data requested for port(s) %1 and %2 has "
                                                    "been received.  Would you like to proceed "
                                                    "with the swap function?")
                                         .arg(g_swap_first_station)
                                         .arg(g_swap_second_station),
                                     MB_YESNO);
    g_swap_data_requested = 0;
    g_swap_resume_station = 0;
    g_swap_resume_posted = 0;
    if (answer == IDYES) g_swap_dialog_ok = 1;
  } else {
    if (!chooseProgramsForMove()) return;
    if (chooseSwapStations()) g_swap_dialog_ok = 1;
  }
  const int a = g_swap_first_station;
  const int b = g_swap_second_station;
  if (g_swap_dialog_ok != 1 || !isOrdinaryStation(a, model()) || !isOrdinaryStation(b, model())) {
    page.refreshPageControls();
    return;
  }

  const StationProgramSet ticked = copySelection();
  page.readPageControls();
  if (checksWithSystem() && requestSwapStations(ticked, a, b)) {
    if (AfxMessageBox(QStringLiteral("The system needs to get data for one or both of the "
                                     "requested ports before the swap can continue.  Do you want "
                                     "this process to continue once all of the data has been "
                                     "received?"),
                      MB_YESNO) == IDYES) {
      g_swap_resume_posted = 0;
      g_swap_resume_station = 1;
    } else {
      // No swap waits: nothing may be left that keeps a later one from being reported.
      g_swap_data_requested = 0;
      g_swap_resume_posted = 0;
    }
    return;
  }
  if (!page.checkBeforeMove(StationCommand::Swap, ticked, station)) {
    page.refreshPageControls();
    return;
  }

  forTicked(ticked, [&](int p) {
    markMoved(p, a);
    markMoved(p, b);
  });
  page.storeBeforeMove(StationCommand::Swap, ticked, station);
  {
    std::lock_guard lock(databaseMutex());
    forTicked(ticked, [&](int p) { swapStationProgram(g_database, p, a, b, model()); });
  }
  page.reloadAfterCommand(StationCommand::Swap, ticked, station);
}

void StationDefault(StationCommandHooks& page, int station) {
  ExtensionCopyDialog options;
  if (options.DoModal() != IDOK) return;
  // None is not tested: with it every program is clear and only the reload runs.
  const StationProgramSet ticked = copySelection();
  const int m = model();
  if (std::any_of(ticked.begin(), ticked.end(), [](bool t) { return t; }) &&
      isStationOfModel(station, m)) {
    const auto factory = stationFactoryImage(m);
    std::lock_guard lock(databaseMutex());
    forTicked(ticked, [&](int p) {
      if (defaultStationProgram(g_database, *factory, p, station, m))
        markStationProgramModified(g_change_flags, p, station);
    });
  }
  page.reloadAfterCommand(StationCommand::Default, ticked, station);
}

}  // namespace qx::gui
