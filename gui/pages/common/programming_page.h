#pragma once
// The base of every page that a programming group shows in the work area.
//
// What a page implements (everything has a default, so a page overrides only what it offers):
//
//   OnInitDialog / OnSetActive   load the controls from the database for the current item
//                                (g_current_station, g_current_trunk, g_current_toll_level,
//                                g_current_speed_dial_station). Filling controls never marks the
//                                page modified; only the user's edits do (SetModified(true) from
//                                textEdited / activated / clicked).
//   StoreToDatabase()            write the edits not yet stored, for the item the page loaded and
//                                only for it, into the tables; then markClean(). Return false when
//                                an entry is refused: the page has shown its message and given
//                                the field the focus; Save, Send, navigation and the change of
//                                group then stop and the page stays shown. A page without edits
//                                returns true and writes nothing. Online, a page whose data has
//                                not arrived stores nothing.
//   OnKillActive()               by default StoreToDatabase(): leaving a page commits it.
//   OnFirst/OnNext/OnPrev/OnGoto(item)
//                                station, trunk, toll and system speed-dial pages: `item` is the
//                                item shown before the move. Ask about or store the edits, load
//                                the new item (gui/pages/common/navigation_bounds.h gives the same
//                                bounds the workspace uses) and set the current-item global; Goto
//                                leaves its choice in g_goto_station, g_current_trunk,
//                                g_current_toll_level or g_current_speed_dial_station. Return false
//                                when the page refused to leave the item: the workspace then moves
//                                nothing. The default only stores.
//   OnCopy/OnSwap/OnDefault(item) station and trunk pages (slot pages: OnSwap, item 0).
//   UndoChanges()                drop the edits not yet stored and show the tables again; the
//                                default clears the modified state and reloads by OnSetActive.
//   InitializeSlots() / SyncSystemCardTypes()
//                                QX2000 slot pages: the Init and Auto-ID commands of the Ports
//                                group (the workspace asks, reads the slot status first online
//                                and marks the slot programs changed afterwards when the command
//                                answers true; false: it changed nothing).
//
// What a page does not do: it keeps no page-active, page-shown or sheet-building flag of its own.
// The workspace knows which page of a sheet is active, restores it, commits only pages shown
// since their sheet was built (they have a window), and puts back on Undo exactly the change
// flags that the active page's unstored edits raised.
//
// How a page is placed: its group's pages.cpp names the class on its sheet, in tab order, with
// its model and region (gui/pages/common/page_catalog.h); the shell calls every group's
// register function at start. The page's dialog id and caption are the class's own.
#include <atomic>

#include "gui/framework/property_page.h"

namespace qx::gui {

class ProgrammingPage : public PropertyPage {
  Q_OBJECT
 public:
  using PropertyPage::PropertyPage;

  virtual bool StoreToDatabase();
  bool OnKillActive() override;

  virtual bool OnFirst(int item);
  virtual bool OnNext(int item);
  virtual bool OnPrev(int item);
  virtual bool OnGoto(int item);

  virtual void OnCopy(int item);
  virtual void OnSwap(int item);
  virtual void OnDefault(int item);

  virtual void UndoChanges();

  virtual bool InitializeSlots() { return false; }
  virtual bool SyncSystemCardTypes() { return false; }

  // Edits shown in the controls and not yet in the tables.
  bool hasUnstoredEdits() const { return isModified(); }

 signals:
  // The page's data and the tables agree again (stored or reloaded).
  void dataClean();
  // A store wrote part of the page's edits and raised `flag` for them, while other edits stay
  // on the page: the flag belongs to stored data now, which an Undo of the rest keeps.
  void flagStored(std::atomic<int>* flag);

 protected:
  // Call after storing or loading: clears the modified state and tells the workspace.
  void markClean();
};

// The workspace's view of any page: a page that is not a ProgrammingPage is committed through
// OnKillActive and offers no navigation.
ProgrammingPage* asProgrammingPage(PropertyPage* page);

}  // namespace qx::gui
