/*
 * Runs the Copy, Swap and Default commands and the First, Next, Prev and Goto moves of pages that
 * show one item at a time. A command goes to the station or trunk engine with the page as its
 * hooks, which store the loaded item before data moves and reload it afterwards. A move first
 * settles the edits in leaveItem, then showItem makes the new item current and ends in
 * OnSetActive. OnSetActive alone sets m_awaiting, which stops stores, undo and leaving from
 * treating a waiting page as a loaded one.
 */
#include "gui/pages/common/item_page.h"

#include <QWidget>

#include "gui/dialogs/copyswap/keep_changes_dialog.h"
#include "gui/framework/focus_check.h"

namespace qx::gui {
// ---- Copy, Swap and Default --------------------------------------------------------------

void ItemCommandPage::OnCopy(int item) {
  // A page of any other kind matches neither test, so the command does nothing.
  if (itemKind() == PageItem::Station) StationCopy(*this, item);
  if (itemKind() == PageItem::Trunk) TrunkCopy(*this, item);
}

void ItemCommandPage::OnSwap(int item) {
  if (itemKind() == PageItem::Station) StationSwap(*this, item);
  if (itemKind() == PageItem::Trunk) TrunkSwap(*this, item);
}

void ItemCommandPage::OnDefault(int item) {
  if (itemKind() == PageItem::Station) StationDefault(*this, item);
  if (itemKind() == PageItem::Trunk) TrunkDefault(*this, item);
}

namespace {

// The change flags of the ticked programs of item `item` (1-based, of `count`): a row that raises
// one of them belongs to that program. `info` gives a program's row in `modified`.
template <class Ticked, class Modified, class Info>
std::vector<const qx::core::Flag*> programFlags(const Modified& modified, const Ticked& ticked,
                                                int item, std::size_t count, Info info) {
  std::vector<const qx::core::Flag*> out;
  // An item outside 1..count yields an empty list; item 0 would otherwise become column -1 below.
  if (item < 1 || item > static_cast<int>(count)) return out;
  // Each pointer leads into `modified` itself, so the list is good only while those flags live.
  // For item 5, a ticked program contributes column 4 of its row.
  for (std::size_t p = 0; p < ticked.size(); ++p)
    if (ticked[p])
      out.push_back(&modified[static_cast<std::size_t>(info(static_cast<int>(p))->modifiedRow)]
                             [static_cast<std::size_t>(item - 1)]);
  return out;
}

std::vector<const qx::core::Flag*> stationProgramFlags(const qx::core::ChangeFlags& flags,
                                                       const qx::core::StationProgramSet& ticked,
                                                       int station) {
  return programFlags(flags.g_station_modified, ticked, station, STATION_PORT_COUNT,
                      qx::core::stationProgramInfo);
}

std::vector<const qx::core::Flag*> trunkProgramFlags(const qx::core::ChangeFlags& flags,
                                                     const qx::core::TrunkProgramSet& ticked,
                                                     int trunk) {
  return programFlags(flags.g_trunk_modified, ticked, trunk, TRUNK_COUNT,
                      qx::core::trunkProgramInfo);
}

}  // namespace

bool ItemCommandPage::storeBeforeMove(StationCommand command,
                                      const qx::core::StationProgramSet& ticked, int) {
  readPageControls();
  // The rows stored belong to the loaded item, whose values the members hold, whatever station is
  // passed in. loadedItem() counts from 0 and the flags from 1, so index 4 gives station 5.
  const bool stored =
      command == StationCommand::Copy && m_storeCarriedOnly
          ? storeRowsRaising(stationProgramFlags(data().flags, ticked, loadedItem() + 1))
          : StoreToDatabase();
  // A refused store returns false only where refusedStoreEndsCommand was called; elsewhere the
  // engine is told to go on.
  return stored || !m_refusalEnds;
}

void ItemCommandPage::reloadAfterCommand(StationCommand command,
                                         const qx::core::StationProgramSet& ticked, int station) {
  // A Default's programs show their factory values; every other edit stays.
  if (command == StationCommand::Default)
    dropEditsRaising(stationProgramFlags(data().flags, ticked, station));
  // The drop for a Default has to come before this: the reload keeps every edit still held, and
  // those would cover the factory values.
  reloadKeepingEdits();
}

bool ItemCommandPage::storeTrunkBeforeMove(TrunkCommand, const qx::core::TrunkProgramSet&, int) {
  // A refusal goes straight back to the trunk engine; m_refusalEnds and m_storeCarriedOnly have no
  // say here.
  return StoreToDatabase();
}

void ItemCommandPage::reloadTrunkAfterCommand(TrunkCommand command,
                                              const qx::core::TrunkProgramSet& ticked, int trunk) {
  if (command == TrunkCommand::Default)
    dropEditsRaising(trunkProgramFlags(data().flags, ticked, trunk));
  reloadKeepingEdits();
}

void ItemCommandPage::reloadKeepingEdits() {
  // UndoChanges clears the modified mark before it loads, so it is used only when there is no
  // typed edit to lose.
  if (!holdsTypedEdits()) {
    UndoChanges();
    return;
  }
  // The load keeps the fields the user changed and refreshes the others.
  OnSetActive();
}

void ItemCommandPage::refreshPageControls() {
  if (hasWindow()) UpdateData(false);
}

// ---- Navigation --------------------------------------------------------------------------

ItemPage::ItemPage(int templateId, QString caption, std::span<const FieldRow> fields,
                   const ItemAxis& axis)
    : ItemCommandPage(templateId, std::move(caption), fields, axis.kind), m_axis(axis) {}

// `item` counts from 0 and the axis from 1, so index 0 asks about item 1. Offline, nothing is ever
// awaited.
bool ItemPage::itemDataArrived(int item) const {
  return !data().online() || m_axis.dataArrived(item + 1);
}

bool ItemPage::OnSetActive() {
  m_awaiting = !itemDataArrived(currentItem());
  if (m_awaiting) {
    // The item's tables, greyed until its data has come.
    FieldPage::OnSetActive();
    // Disabled after the load, so that nothing the load does leaves a control open to edits.
    setDataControlsEnabled(false);
    return true;
  }
  // Enabled before the load, so that a control the load itself disables stays disabled.
  setDataControlsEnabled(true);
  return FieldPage::OnSetActive();
}

void ItemPage::UndoChanges() {
  // The mark goes first, because a load keeps edited fields and would not show the tables' values
  // in them.
  SetModified(false);
  OnSetActive();
  if (!m_awaiting) markClean();
}

bool ItemPage::StoreToDatabase() {
  // Reports success although nothing is written, so a caller does not take the wait for a refusal.
  if (m_awaiting) return true;
  return FieldPage::StoreToDatabase();
}

bool ItemPage::differsFromTables() {
  if (!holdsEdits()) return false;
  // One edited repeat of one row is enough; display-only rows never count, as the user cannot have
  // typed into them.
  for (const FieldRow& f : fields())
    for (int i = 0; i < f.count; ++i)
      if (!f.displayOnly && fieldEdited(f.controlId(i), i)) return true;
  return false;
}

std::vector<int> ItemPage::dataControls() const {
  std::vector<int> ids;
  for (const FieldRow& f : fields())
    for (int i = 0; i < f.count; ++i) {
      // A radio group has an id for each button, not one for the group: a row of 2 repeats with 3
      // buttons adds 6 ids.
      if (f.kind == FieldKind::Radio) {
        for (int b = 0; b < f.buttons; ++b) ids.push_back(f.buttonId(i, b));
      } else {
        ids.push_back(f.controlId(i));
      }
    }
  ids.insert(ids.end(), dataButtons().begin(), dataButtons().end());
  return ids;
}

void ItemPage::setDataControlsEnabled(bool enabled) {
  if (!hasWindow()) return;
  for (int id : dataControls())
    if (QWidget* w = GetDlgItem(id)) w->setEnabled(enabled);
}

ItemPage::Leave ItemPage::leaveItem(NavMove move) {
  // Without a window, or while waiting, there is nothing typed to check or store, so the move goes
  // ahead unasked.
  if (!hasWindow() || m_awaiting) return Leave::Go;
  // The focused field is checked before the controls are read into the members, and both before
  // the question, so that the comparison with the tables works on accepted values.
  if (!runFocusedFieldCheck(window())) return Leave::Stay;
  if (!UpdateData(true)) return Leave::Stay;
  // No, or nothing to keep: the new item's load shows the tables.
  if (!keepChangesOnNavigation(differsFromTables())) return Leave::Drop;
  return storeOnLeave(move) ? Leave::Go : Leave::Stay;
}

void ItemPage::showItem(int item, Leave leave, NavMove move) {
  // Edits answered No go only now: a Goto cancelled afterwards keeps them, still to be asked
  // about.
  if (leave == Leave::Drop) SetModified(false);
  // The item becomes current before the fetch and the load, since OnSetActive looks up
  // currentItem() to decide whether to wait and what to show.
  m_axis.makeCurrent(item);
  if (data().online() && !m_axis.dataArrived(item)) {
    // Only First on a page with the Waits rule skips the fetch; Next, Prev and Goto request
    // missing data whatever the rule.
    if (move == NavMove::First && m_first == FirstWhileAwaited::Waits) {
      m_axis.awaitData(item);
    } else {
      m_axis.requestData(item);
    }
  }
  OnSetActive();
}

bool ItemPage::OnFirst(int) {
  const Leave leave = leaveItem(NavMove::First);
  if (leave == Leave::Stay) return false;
  showItem(1, leave, NavMove::First);
  return true;
}

bool ItemPage::OnNext(int item) {
  const Leave leave = leaveItem(NavMove::Next);
  if (leave == Leave::Stay) return false;
  // Where the axis hands back the same item, at a bound for example, the page simply loads it
  // again.
  showItem(m_axis.next(item), leave, NavMove::Next);
  return true;
}

bool ItemPage::OnPrev(int item) {
  const Leave leave = leaveItem(NavMove::Prev);
  if (leave == Leave::Stay) return false;
  showItem(m_axis.prev(item), leave, NavMove::Prev);
  return true;
}

bool ItemPage::OnGoto(int item) {
  // Edits are settled before the dialog opens, so those answered Yes are already stored even if
  // the Goto is then cancelled. A cancel still returns true; false means that the page could not
  // leave its item.
  const Leave leave = leaveItem(NavMove::Goto);
  if (leave == Leave::Stay) return false;
  // Cancel: the page stays as it is and the workspace keeps its item.
  if (const auto chosen = m_axis.chooseGoto(item)) showItem(*chosen, leave, NavMove::Goto);
  return true;
}

}  // namespace qx::gui
