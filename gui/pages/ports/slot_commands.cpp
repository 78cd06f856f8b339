// The Ports group's commands on a slot page: Swap between slots, the status Refresh, Init and
// Auto-ID. The work is core's (slot_commit, slot_configurator); the exchanges run off the
// dialog's thread with the window responsive, and the conflict dialog comes back to it.
#include "core/database/session_state.h"
#include "core/rules/ports/slot_commit.h"
#include "core/rules/ports/slot_tables.h"
#include "core/session/send_commands.h"
#include "core/session/session_control.h"
#include "core/session/slot_configurator.h"
#include "gui/dialogs/copyswap/copy_swap_globals.h"
#include "gui/dialogs/copyswap/range_number_dialogs.h"
#include "gui/framework/responsive_run.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/ports/slot_conflict_dialog.h"
#include "gui/pages/ports/slot_page.h"
#include "gui/pages/ports/slot_services.h"

namespace qx::gui {

using namespace qx::core;
using qx::session::ProgramSlotLink;
using qx::session::SlotCommandResult;
using qx::session::SlotConfigurator;

namespace {

// Runs the slot work over the connection's session, off the dialog's thread; false when the
// program has no connection to run it on.
bool overTheLink(QWidget* busy, const std::function<void(qx::programs::ProgramSession&)>& work) {
  const auto& withSession = slotServices().withSession;
  if (!withSession) return false;
  runWhileResponsive(busy, [&] { withSession(work); });
  return true;
}

int askSlotConflict() {
  int choice = qx::session::SLOT_CONFLICT_CANCEL;
  runOnUiThread([&] { choice = runSlotConflictDialog(); });
  return choice;
}

}  // namespace

void SlotPageBase::OnSwap(int) { swapSlots(/*trunksOnly=*/false); }

void SlotPageBase::OnSwapTrunks() { swapSlots(/*trunksOnly=*/true); }

// Dialog 802 (the page's slot with the one remembered, and which sides) or, for the hidden
// trunk button, 803, whose swap leaves the T1/E1 values in their slots. Cancel changes nothing
// and raises no flag.
void SlotPageBase::swapSlots(bool trunksOnly) {
  g_swap_dialog_ok = 0;
  g_swap_first_slot = m_traits.slot;
  int partner = 0, stations = 0, trunks = 0;
  if (trunksOnly) {
    SwapSlotTrunkDataDialog dialog;
    dialog.m_value = {m_traits.slot, g_swap_second_slot, 0};
    if (dialog.DoModal() != IDOK || g_swap_dialog_ok != 1) return;
    partner = dialog.m_value[1];
    trunks = 1;
  } else {
    SwapSlotStationDataDialog dialog;
    dialog.m_value = {m_traits.slot, g_swap_second_slot, 0};
    dialog.m_stations = g_swap_slot_stations;
    dialog.m_trunks = g_swap_slot_trunks;
    if (dialog.DoModal() != IDOK || g_swap_dialog_ok != 1) return;
    partner = dialog.m_value[1];
    stations = g_swap_slot_stations = dialog.m_stations;
    trunks = g_swap_slot_trunks = dialog.m_trunks;
  }
  if (partner < 1 || partner > static_cast<int>(SLOT_COUNT)) return;
  g_swap_second_slot = partner;

  UpdateData(true);
  if (refuseChannels()) return;
  // Slot 1 holds no trunk card: trunks asked for with it get their word and the stations go on.
  if (trunks == 1 && (m_traits.slot == 1 || partner == 1)) {
    AfxMessageBox(QString::fromLatin1(kTrunkSwapRefused));
    trunks = 0;
  }
  const SlotCommitResult r =
      swapSlotData(g_database, m_copy, partner - 1, stations == 1, trunks == 1,
                   trunksOnly ? T1E1Values::Stay : T1E1Values::Move);
  if (!r.message.empty()) AfxMessageBox(QString::fromLatin1(r.message.c_str()));
  if (r.ok()) {
    for (int slot : {m_traits.slot, partner}) {
      const auto c = static_cast<std::size_t>(slot - 1);
      g_slot_station_modified[c] = 1;
      g_slot_trunk_modified[c] = 1;
      g_slot_t1e1_modified[c] = 1;
    }
  }
  reloadRows();
}

bool SlotPageBase::InitializeSlots() {
  SlotCommandResult r;
  if (!data().online()) {
    InitializeSlotsOffline(g_database);
    stationFlag().store(1);
    if (m_traits.hasTrunkSide) trunkFlag().store(1);
    r.changed = true;
  } else if (!overTheLink(window(), [&r](qx::programs::ProgramSession& s) {
               ProgramSlotLink link(s);
               r = SlotConfigurator(g_database, link, {}).initialize(true);
             })) {
    return false;
  }
  if (!r.message.empty()) AfxMessageBox(QString::fromLatin1(r.message.c_str()));
  if (r.changed) OnSetActive();
  return r.changed;
}

bool SlotPageBase::SyncSystemCardTypes() {
  SlotCommandResult r;
  if (!data().online() || !overTheLink(window(), [&r](qx::programs::ProgramSession& s) {
        ProgramSlotLink link(s);
        r = SlotConfigurator(g_database, link, askSlotConflict).autoIdentify();
      }))
    return false;
  if (!r.message.empty()) AfxMessageBox(QString::fromLatin1(r.message.c_str()));
  if (r.changed && !r.tablesKept) {
    OnSetActive();
  } else {
    showReadStatus();
  }
  return r.changed;
}

// The status as read, over the page as it stands: the choices and entries the installer made
// are read first, so that showing the page again keeps them.
void SlotPageBase::showReadStatus() {
  readPageControls();
  showStatus(/*afterReading=*/true);
  UpdateData(false);
}

void SlotPageBase::OnRefresh() {
  if (!data().online()) return;
  const auto& session = qx::session::g_session_control;
  if (session.receiving() || session.sending() || session.sendPassActive()) {
    AfxMessageBox(
        QStringLiteral("Unable to perform slot data refresh, please try again when the "
                       "data transfer is finished."));
    return;
  }
  bool received = false;
  overTheLink(window(), [&received](qx::programs::ProgramSession& s) {
    received = ProgramSlotLink(s).receiveStatus();
  });
  if (!received) AfxMessageBox(QString::fromLatin1(qx::session::kSlotStatusReadFailed));
  showReadStatus();
}

}  // namespace qx::gui
