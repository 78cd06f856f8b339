#pragma once
// A programming page driven by its field table (page_fields.h). The page declares its rows; the
// FieldPage does for every row what a page would otherwise write by hand six times over: the
// member and its loaded copy, the exchange with the control, the load for the current item, the
// checked store of only what differs from what was loaded, and the capture of the controls when
// the window goes, so that a rebuilt sheet shows the user's edits again.
//
//   constexpr const char* kModes[] = {"Off", "On"};
//   const FieldRow kTimerFields[] = {
//       numberField(1101, QX_INT_CELL(db.g_station_timer[c.group])).range(1, 255).onError(1)
//           .raises(QX_FLAG_CELL(f.g_station_modified[STATION_ROW_1801][c.group])),
//       comboField(1102, QX_INT_CELL(db.g_station_mode[c.group])).items(kModes)
//           .raises(QX_FLAG_CELL(f.g_station_modified[STATION_ROW_1801][c.group])),
//   };
//   class StationTimersPPage : public FieldPage {
//     Q_OBJECT
//    public:
//     StationTimersPPage() : FieldPage(731, "Station Timers", kTimerFields, PageItem::Station) {}
//    protected:
//     bool checkPage() override { ... return refuse(1101, "..."); }  // only what is special
//   };
//   // placed by its group's pages.cpp: place<StationTimersPPage>()  (page_catalog.h)
//
// What it does, and when:
//   - OnInitDialog (each new window): binds every row's controls (the user signals textEdited,
//     activated, clicked and a table's committed edit mark the page modified and raise the row's
//     flag; filling never does), loads, shows, enables. By default CreateControls builds a plain
//     grid of labelled controls; a page with a layout of its own overrides CreateControls and
//     makes the controls with the rows' ids (makeControl), and the binding finds them.
//   - OnSetActive, Undo, a Copy/Swap/Default's reload: load for the current item and show.
//     While the page holds edits of the same item, a load refreshes only the elements the user
//     has not changed; held edits are dropped when every flag the page's rows raise has been
//     cleared meanwhile (File New, Open, a whole download) or the item has changed.
//   - StoreToDatabase / OnKillActive: without edits, nothing. Otherwise reads the controls the
//     user typed into or chose in (or the page's own code changed), checks those elements in
//     table order (Latin-1 and byte limit, integer and range, the text rule) and then
//     checkPage(); the first refusal shows its message, puts the value on error into the field,
//     gives it the focus and returns false with nothing written (a row corrected on commit, in a
//     store that does not leave the page, takes its value on error with its message and the
//     store goes on). Then it writes, for the item it
//     loaded, every such element that differs from what was loaded, and raises the flags of the
//     rows written. An element nobody changed is neither checked nor written: a stored value out
//     of range, or a text longer than its field, stays as the tables hold it. Online, when the
//     current item's data has not arrived (itemDataArrived), it stores nothing, and a load
//     leaves the values the page held, or shows what the tables hold (showsAwaitedData: every
//     item page); a list or radio group whose member has held no value yet (online, before the
//     data came) shows no choice.
//   - An edit shows its stored text whole, even past its length limit (the field's or the one
//     the page gave the edit); a typed text longer than that limit is refused on store.
//   - A row with a shown form (page_forms.h) loads through the form's show; its store runs the
//     form's check with the row's own checks, and its entry after checkPage, saying each message
//     in the rows' order; a field left runs the form's leave check when it was typed into.
//   - Rows over cells of the page's own (QX_PAGE_INT_CELL, a working copy): load and store
//     address the copy; commitRows() then writes the copy to the tables and may refuse.
//   - leaving(): the store runs because the page is left (OnKillActive); leavingItem(): because
//     an item page moves to another item. A check may refuse then where a commit goes on.
//   - waitForData(buttons): online, until the page's data has arrived (itemDataArrived), its
//     rows' controls and the page's own buttons that change data (Sort, Data Check) are
//     disabled; each load enables them again.
//   - focusOnActivation(id): every activation ends with the focus on that control.
//   - The station and trunk Copy, Swap and Default engines run on item pages (item_page.h).
#include <QString>
#include <span>
#include <vector>

#include "gui/pages/common/page_data.h"
#include "gui/pages/common/page_fields.h"
#include "gui/pages/common/page_forms.h"
#include "gui/pages/common/programming_page.h"

class QLineEdit;
class QTableWidget;
class QTableWidgetItem;

namespace qx::gui {

// The item a page shows; it gives Cell::group.
enum class PageItem : std::uint8_t { None, Station, Trunk, TollLevel, SpeedDialStation };

class FieldPage : public ProgrammingPage {
  Q_OBJECT
 public:
  // `received`, when given: online, the data of item c.group has arrived when it reads non-zero
  // (e.g. QX_FLAG_CELL(f.g_station_received[STATION_RECEIVED_1801][c.group])).
  FieldPage(int templateId, QString caption, std::span<const FieldRow> fields,
            PageItem item = PageItem::None, FlagCell received = nullptr);

  bool OnInitDialog() override;  // an override calls this first
  bool OnSetActive() override;
  bool OnKillActive() override;
  bool StoreToDatabase() override;
  void UndoChanges() override;

  // The members, by control id (and, for the cells of one table widget, the element's index).
  QString fieldText(int id, int index = 0) const;
  int fieldValue(int id, int index = 0) const;
  // Changes the member; the control follows at the next UpdateData(false).
  void setFieldText(int id, const QString& text, int index = 0);
  void setFieldValue(int id, int value, int index = 0);
  // The member differs from what was loaded.
  bool fieldEdited(int id, int index = 0) const;
  // A row that raises the same flag as field `id` (its program) was edited since the load, by
  // the installer or by the page's code.
  bool flagEdited(int id, int index = 0) const;
  // The installer changed control `id` since the page filled it: typed into the line edit, or
  // chose another item of the list. A leave check judges only such a field; a stored value the
  // field merely shows stands as it is.
  bool typedInto(int id, int index = 0) const;
  // The member takes back what was loaded (an edit that is not to be stored).
  void revertField(int id, int index = 0);
  // The member, and what was loaded, take what the tables hold now, shown: no edit any more
  // (what a form's Restore does, for a page's own check).
  void restoreField(int id, int index = 0);
  // The table cell of the field, for the item loaded.
  Cell fieldCell(int id, int index = 0) const;

  bool holdsEdits() const { return isModified(); }
  // Why the store runs: the page is left (a refusal keeps it shown), or the page moves to
  // another item; neither for a commit (Save, Send, a group change).
  bool leaving() const { return m_cause == StoreCause::LeavePage; }
  bool leavingItem() const { return m_cause == StoreCause::LeaveItem; }
  // The item (Cell::group) the members belong to.
  int loadedItem() const { return m_item; }
  const std::vector<FieldRow>& fields() const { return m_fields; }
  // The tables, flags and session state the page works on: its sheet's, or the application's.
  const PageData& data() const;
  // The kind of item the page shows, and the item (table index) a load would take now.
  PageItem itemKind() const { return m_itemKind; }
  int itemToLoad() const { return currentItem(); }

  // The controls the user changed into the members (nothing without a window or an edit).
  void readPageControls();
  // The user changed a field since the page loaded it, and no store has taken the change.
  bool holdsTypedEdits() const;

 protected:
  // Hooks for what is special; each default does nothing.
  // The item to load, as a table index; by default from the PageItem's current-item global.
  virtual int currentItem() const;
  // Online, false while the item's data has not arrived (default: `received`): such a page
  // loads and stores nothing, so no stale value is written into another item.
  virtual bool itemDataArrived(int item) const;
  // Online, while the data is awaited, the page still loads and shows what the tables hold (its
  // controls greyed, nothing stored) instead of keeping the values it held.
  virtual bool showsAwaitedData() const { return false; }
  // The item's data arrives in `count` programs: flag c.element = 0 .. count - 1 of `received`
  // reads non-zero for each (QX_FLAG_CELL(f.g_program_received[RECEIVED_1301 + c.element])).
  void setReceived(FlagCell received, int count) {
    m_received = received;
    m_receivedCount = count;
  }
  // Online, the rows' controls and `buttons` stay disabled until the data has arrived.
  void waitForData(std::vector<int> buttons = {}) {
    m_waitsForData = true;
    m_dataButtons = std::move(buttons);
  }
  // Each activation gives control `id` the focus.
  void focusOnActivation(int id) { m_activationFocus = id; }
  // The page's own buttons that waitForData disables with the rows.
  const std::vector<int>& dataButtons() const { return m_dataButtons; }
  // The rows' enabling again, after the page's code changed a member a QX_PAGE_RULE reads.
  void refreshEnabling() { applyEnabling(); }
  // Checks across fields, after the rows' own checks and before anything is written; a refusal
  // returns refuse(id, text).
  virtual bool checkPage() { return true; }
  // Members of the page's own, under the database lock, after the rows' load / store.
  virtual void loadExtra(bool keepEdits) { (void)keepEdits; }
  virtual void storeExtra() {}
  // The window goes: the page's own controls into its members.
  virtual void captureExtra() {}
  // The page's own members with their controls, after the rows' exchange: every exchange, the
  // read of the controls and the capture when the window goes run it.
  virtual void exchangeExtra(DataExchange& dx) { (void)dx; }
  // After every load is shown (enabling or texts of the page's own).
  virtual void afterLoad() {}
  // After a user's edit of control `id` has marked the page.
  virtual void onUserEdit(int id) { (void)id; }
  // A page whose rows address a working copy: the store has written the rows into it; this
  // writes it to the tables. False refuses the store (the page has said why) and keeps the edits.
  virtual bool commitRows() { return true; }

  void CreateControls(QWidget* window) override;
  void DoDataExchange(DataExchange& dx) override;
  void OnDestroyWindow() override;

  // Shows `text`, gives the field the focus and returns false: the refusal of a store.
  bool refuse(int id, const QString& text, int index = 0);
  void focusField(int id, int index = 0);
  // As a user's edit of the field does: marks the page and raises the row's flag.
  void markEdited(int id, int index = 0);
  // The member into its control (after setFieldText / setFieldValue), the other controls as
  // they are.
  void showField(int id, int index = 0);
  // The store of an item page that moves to another item (leavingItem()).
  bool storeLeavingItem();
  // A store of the rows whose flag, for the item loaded, is one of `flags`: the edits of the
  // other rows are neither checked nor written and stay on the page, still edits.
  bool storeRowsRaising(const std::vector<const qx::core::Flag*>& flags);
  // The edits of the rows whose flag, for the item loaded, is one of `flags` give way: the fields
  // show what was loaded, and the next load what the tables hold.
  void dropEditsRaising(const std::vector<const qx::core::Flag*>& flags);
  // Rows over the page's own cells (a working copy) only, the page's code changing the copy:
  // writeRows puts every member into its cell as it is, unchecked; reloadRows takes every member
  // from its cell again and shows it. Neither changes whether the page holds edits.
  void writeRows();
  void reloadRows();

 private:
  struct Slot {
    std::size_t field;
    int index;
    int id;
    QString text;
    QString loadedText;
    int value = 0;
    int loadedValue = 0;
    bool touched = false;  // the user edited the control since the member was loaded
    bool changed = false;  // the page's own code changed the member or the control
    bool held = false;     // the member holds a value: loaded, set by the page's code or chosen
    QString shown;         // what the last fill left in the control (edits and cells)
    int limit = 0;         // the most characters the user may type into the edit (0: none)
    int lengthSet = -1;    // the edit's length limit as the last fill set it
  };
  // Only a field the user or the page's own code changed is read back, checked and written: a
  // stored value the page merely shows stays as the tables hold it.
  static bool edited(const Slot& s) { return s.touched || s.changed; }
  enum class StoreCause : std::uint8_t { Commit, LeavePage, LeaveItem };

  int& intCellOf(const FieldRow& f, const Cell& cell);
  std::string& textCellOf(const FieldRow& f, const Cell& cell);
  void loadSlot(Slot& s, int item, bool keepEdits);
  const Slot* slotOf(int id, int index) const;
  Slot* slotOf(int id, int index);
  Cell cellOf(const Slot& s, int item) const;
  void load();
  void show();
  void applyEnabling();
  void bindControls();
  // The cell of a grid row's element, made when missing; nullptr when the table has no room.
  static QTableWidgetItem* gridItem(QTableWidget* table, const FieldRow& f, int index);
  void exchange(DataExchange& dx);
  void exchangeSlot(DataExchange& dx, Slot& s);
  void showWhole(QLineEdit& edit, Slot& s) const;
  // What the tables hold for the slot's row, as the field shows it (under the database lock).
  QString storedTextOf(const Slot& s, const FormView& view);
  int storedValueOf(const Slot& s, const FormView& view);
  static void takeValue(Slot& s, int value);
  bool checkSlot(Slot& s);
  // The member is no longer what the page showed: a form judges only such an entry.
  bool differs(const Slot& s) const;
  FormView viewOf(const Slot& s, int item) const;
  void showSlot(Slot& s);
  bool checkForm(Slot& s);
  std::vector<std::pair<std::size_t, FormEntry>> enterForms();
  bool leaveSlot(std::size_t slot);
  bool refuseSlot(Slot& s, const QString& text, bool framework);
  // A refused text of a row corrected on commit: it takes its value on error, shown, with its
  // message; the store goes on (true).
  bool correctSlot(Slot& s, const QString& text);
  // Raises the row's flags; tells the workspace of them when `stored` while edits stay held.
  void raiseFlag(const Slot& s, bool stored = false);
  bool flagsCleared() const;
  bool sameFlag(const FieldRow& a, const Cell& ca, const FieldRow& b, const Cell& cb) const;
  bool flagEdited(const Slot& s) const;
  void markSlotEdited(std::size_t slot);
  bool raisesOneOf(const Slot& s, const std::vector<const qx::core::Flag*>& flags) const;
  // The store takes this slot (every slot but for storeRowsRaising and storeSlotAlone).
  bool storesSlot(const Slot& s) const {
    return (m_storedFlags == nullptr || raisesOneOf(s, *m_storedFlags)) &&
           (m_aloneSlot < 0 || &s == &m_slots[static_cast<std::size_t>(m_aloneSlot)]);
  }
  // The store of a row written when left (FieldRow::storedWhenLeft): that field alone, without
  // the page's own checks and members.
  bool storeSlotAlone(std::size_t slot);

  std::vector<FieldRow> m_fields;
  std::vector<Slot> m_slots;
  PageItem m_itemKind;
  FlagCell m_received;
  int m_receivedCount = 1;
  bool m_waitsForData = false;
  int m_activationFocus = 0;
  std::vector<int> m_dataButtons;
  int m_item = 0;
  bool m_hasItem = false;  // the members hold an item's values
  bool m_filled = false;   // the window's controls show the members
  StoreCause m_cause = StoreCause::Commit;
  const std::vector<const qx::core::Flag*>* m_storedFlags = nullptr;  // storeRowsRaising's
  int m_aloneSlot = -1;                                               // storeSlotAlone's
};

}  // namespace qx::gui
