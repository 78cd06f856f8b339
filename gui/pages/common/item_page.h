#pragma once
// The navigation core of the pages that show one item at a time, a station, a trunk or a toll
// level: the item axis says what differs (which current-item global, the bounds, the Goto
// dialog, what online counts as the item's data and how the thread is asked for it); everything
// else is one rule.
//
//   - Online, an item counts as there once every program its fetch brings has arrived. Until
//     then the page waits: it shows what the item's tables hold, with its data controls
//     disabled, stores nothing and reports no change. A page never shows one item's values
//     under another's number, nor writes them into another item.
//   - First, Next, Prev and Goto: the field being edited is checked, the keep-changes question
//     is asked when the members differ from the tables (differsFromTables), the edits are
//     stored for the item shown (storeOnLeave; a refusal keeps page and workspace on the item),
//     the new item comes from the axis, the missing data is asked for, and the page loads the
//     item from its tables, waiting while its data are still to come; edits answered No are
//     dropped only then, so a Goto cancelled afterwards keeps them, to be asked about again. A
//     page waiting for its item's data leaves without asking: nothing was typed into it.
//   - First online to an item whose data are still to come follows the page's own rule
//     (firstWhileAwaited): it asks for them, as every other move does, or it asks for nothing.
//     Either way the page waits, greyed over item 1's stored values: an edit there would send
//     the item's program with values the system never gave, or be lost when the data came.
//     Without a fetch of its own the item's group still waits, so that the page shows the
//     data once they came.
#include <optional>
#include <span>
#include <vector>

#include "gui/dialogs/copyswap/station_commands.h"
#include "gui/dialogs/copyswap/trunk_commands.h"
#include "gui/pages/common/field_page.h"

namespace qx::gui {

// Items are numbered from 1 (stations 1..128 and 201..208, trunks 1..64, toll levels 1..7).
struct ItemAxis {
  PageItem kind;
  bool (*dataArrived)(int item);  // online: every program of the item is in
  void (*requestData)(int item);  // raises the thread's fetch of the item
  void (*awaitData)(int item);    // no fetch: the item's group is shown again once they came
  void (*makeCurrent)(int item);  // the workspace's current-item global
  int (*next)(int item);
  int (*prev)(int item);
  std::optional<int> (*chooseGoto)(int item);  // nullopt: the installer cancelled
};

enum class NavMove { First, Next, Prev, Goto };

// What First does online when item 1's data are still to come.
enum class FirstWhileAwaited : std::uint8_t {
  Asks,   // asks for them, and the page waits until they came (as Next does)
  Waits,  // asks for nothing; the page waits all the same
};

// A field page that runs the Copy, Swap and Default engine of its item kind: the station one
// for PageItem::Station, the trunk one for PageItem::Trunk (a store the page refuses ends a
// trunk command). The hooks read the controls, store the rows for the item loaded before
// anything moves, and reload afterwards. Every item page is one; a page without navigation
// that wants the commands derives from it directly.
//
// What was typed is never dropped by a command: the reload after one keeps every edit the
// page's store did not take, except those of the programs a Default has just put back to their
// factory values.
class ItemCommandPage : public FieldPage, public StationCommandHooks, public TrunkCommandHooks {
  Q_OBJECT
 public:
  using FieldPage::FieldPage;

  void OnCopy(int item) override;
  void OnSwap(int item) override;
  void OnDefault(int item) override;

  // StationCommandHooks
  void readPageControls() override { FieldPage::readPageControls(); }
  bool storeBeforeMove(StationCommand command, const qx::core::StationProgramSet& ticked,
                       int station) override;
  void reloadAfterCommand(StationCommand command, const qx::core::StationProgramSet& ticked,
                          int station) override;
  void refreshPageControls() override;
  // TrunkCommandHooks
  bool storeTrunkBeforeMove(TrunkCommand command, const qx::core::TrunkProgramSet& ticked,
                            int trunk) override;
  void reloadTrunkAfterCommand(TrunkCommand command, const qx::core::TrunkProgramSet& ticked,
                               int trunk) override;

 protected:
  // A station Copy or Swap whose store this page refuses ends with nothing moved or marked (the
  // constructor says so); on the other pages the store says why and the command goes ahead.
  void refusedStoreEndsCommand() { m_refusalEnds = true; }
  // A station Copy stores only the rows of the programs it carries; the page keeps the edits of
  // the others (the constructor says so).
  void storeOnlyWhatCopyCarries() { m_storeCarriedOnly = true; }

 private:
  // The page shows its item again as the tables now hold it, with the edits it still holds.
  void reloadKeepingEdits();

  bool m_refusalEnds = false;
  bool m_storeCarriedOnly = false;
};

class ItemPage : public ItemCommandPage {
  Q_OBJECT
 public:
  ItemPage(int templateId, QString caption, std::span<const FieldRow> fields, const ItemAxis& axis);

  bool OnSetActive() override;
  void UndoChanges() override;
  bool StoreToDatabase() override;
  bool OnFirst(int item) override;
  bool OnNext(int item) override;
  bool OnPrev(int item) override;
  bool OnGoto(int item) override;

  // Online, the page waits for the data of the item it shows (greyed, storing nothing).
  bool awaitingData() const { return m_awaiting; }
  // The item whose data the members hold (1-based).
  int shownItem() const { return loadedItem() + 1; }

 protected:
  bool itemDataArrived(int item) const override;
  // An item whose data are awaited shows what its tables hold.
  bool showsAwaitedData() const override { return true; }
  // First's rule while item 1's data are still to come (the constructor says so); by default
  // First asks for them as the other moves do.
  void firstWhileAwaited(FirstWhileAwaited rule) { m_first = rule; }
  // Whether the members differ from the tables of the item shown (they hold edits of the
  // user's): by default any row that differs from what was loaded.
  virtual bool differsFromTables();
  // The controls that edit data, disabled while the item's data is awaited: by default every
  // row's controls and the buttons given to waitForData.
  virtual std::vector<int> dataControls() const;
  // The store of the kept edits when the page leaves its item (leavingItem() holds while it
  // runs); false keeps page and workspace.
  virtual bool storeOnLeave(NavMove move) {
    (void)move;
    return storeLeavingItem();
  }
  void setDataControlsEnabled(bool enabled);

 private:
  // Stay: the page keeps its item; Go: its edits are stored; Drop: the installer let them go.
  enum class Leave { Stay, Go, Drop };
  Leave leaveItem(NavMove move);
  void showItem(int item, Leave leave, NavMove move);

  ItemAxis m_axis;
  FirstWhileAwaited m_first = FirstWhileAwaited::Asks;
  bool m_awaiting = false;
};

}  // namespace qx::gui
