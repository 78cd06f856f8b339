/*
 * Carries the values of a form page between the shared tables, a member copy for each field entry
 * (a slot) and the controls. A load fills the slots from the tables under the data lock, a show
 * puts them into the controls, and a store reads the controls back, checks the edited slots,
 * writes those that differ from what was loaded and raises their change flags. Each slot keeps its
 * loaded content beside the current one, so a reload can tell an edit from an untouched entry and
 * keep it. A load has to come before a store, since it fixes the item whose cells the store
 * writes.
 */
#include "gui/pages/common/field_page.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTableWidget>
#include <algorithm>
#include <mutex>
#include <utility>

#include "core/database/database.h"
#include "core/database/session_state.h"
#include "gui/framework/property_sheet.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/table_text.h"

namespace qx::gui {

namespace {

// The choice's position for a stored value (-1: none), and back.
int positionOf(const FieldRow& f, int value) {
  // Without a value list the stored value is itself the position. With the list 0, 5, 9 a stored 5
  // gives position 1 and a stored 7 gives -1.
  if (f.choiceValues.empty()) return value;
  const auto it = std::find(f.choiceValues.begin(), f.choiceValues.end(), value);
  return it == f.choiceValues.end() ? -1 : static_cast<int>(it - f.choiceValues.begin());
}
int valueAt(const FieldRow& f, int position) {
  if (f.choiceValues.empty()) return position;
  // There is no range check here: the caller tests the position with hasValueAt first, as -1 would
  // index outside the list.
  return f.choiceValues[static_cast<std::size_t>(position)];
}
// A position the control reports that stands for a value.
bool hasValueAt(const FieldRow& f, int position) {
  // Without a list there is no upper bound to test, so any position from 0 up passes; with one,
  // the position must fall inside it.
  return position >= 0 &&
         (f.choiceValues.empty() || position < static_cast<int>(f.choiceValues.size()));
}

}  // namespace

// Flattens the rows into slots: a row with a count of 3 becomes three neighbouring slots with
// indexes 0 to 2, each with its own control id. A slot refers to its row by number in m_fields,
// and its own place in m_slots serves as its slot number later, so neither list may be reordered
// after this.
FieldPage::FieldPage(int templateId, QString caption, std::span<const FieldRow> fields,
                     PageItem item, FlagCell received)
    : ProgrammingPage(templateId, std::move(caption)),
      m_fields(fields.begin(), fields.end()),
      m_itemKind(item),
      m_received(received) {
  for (std::size_t f = 0; f < m_fields.size(); ++f)
    for (int i = 0; i < m_fields[f].count; ++i) {
      Slot slot;
      slot.field = f;
      slot.index = i;
      slot.id = m_fields[f].controlId(i);
      m_slots.push_back(slot);
    }
}

// ---- Members -----------------------------------------------------------------------------

const FieldPage::Slot* FieldPage::slotOf(int id, int index) const {
  // The index matters for grid cells alone, because the cells of a row can share the id of their
  // table. For the other kinds the first slot with the id is taken and the index is ignored.
  for (const Slot& s : m_slots)
    if (s.id == id && (m_fields[s.field].kind != FieldKind::GridCell || s.index == index))
      return &s;
  return nullptr;
}

FieldPage::Slot* FieldPage::slotOf(int id, int index) {
  // Dropping const is allowed because this overload runs on a page that is not const; the search
  // rule stays in one place.
  return const_cast<Slot*>(std::as_const(*this).slotOf(id, index));
}

QString FieldPage::fieldText(int id, int index) const {
  const Slot* s = slotOf(id, index);
  return s != nullptr ? s->text : QString();
}

// An id without a slot gives 0, which the caller cannot tell from a held 0.
int FieldPage::fieldValue(int id, int index) const {
  const Slot* s = slotOf(id, index);
  return s != nullptr ? s->value : 0;
}

// Changes the member alone: the control keeps its old text until the next exchange, and neither
// the page's modified state nor a change flag is set here. The slot counts as held even when the
// text is the same.
void FieldPage::setFieldText(int id, const QString& text, int index) {
  Slot* s = slotOf(id, index);
  if (s == nullptr) return;
  s->held = true;
  if (s->text == text) return;
  s->text = text;
  s->changed = true;
}

// Works like setFieldText. Marking the slot held before the comparison matters for a combo or
// radio field, which shows no choice until its slot has held a value, even if that value equals
// the initial one.
void FieldPage::setFieldValue(int id, int value, int index) {
  Slot* s = slotOf(id, index);
  if (s == nullptr) return;
  s->held = true;
  if (s->value == value) return;
  s->value = value;
  s->changed = true;
}

// Compares with the loaded content, not with the user's actions: with "12" loaded, typing "13" and
// then "12" again is no edit. The control is not read, so text still waiting in it is not seen.
bool FieldPage::fieldEdited(int id, int index) const {
  const Slot* s = slotOf(id, index);
  if (s == nullptr) return false;
  return m_fields[s->field].holdsText() ? s->text != s->loadedText : s->value != s->loadedValue;
}

bool FieldPage::flagEdited(int id, int index) const {
  const Slot* s = slotOf(id, index);
  return s != nullptr && flagEdited(*s);
}

// Two rows share a flag when they name the same entry of g_page_modified or the same flag object.
// The test for 0 or more keeps two rows that both have -1, meaning no entry, from matching each
// other.
bool FieldPage::sameFlag(const FieldRow& a, const Cell& ca, const FieldRow& b,
                         const Cell& cb) const {
  if (a.pageModified >= 0 && a.pageModified == b.pageModified) return true;
  if (a.flag == nullptr || b.flag == nullptr) return false;
  // Two accessors may name one flag: compare the flags they name.
  qx::core::ChangeFlags& flags = data().flags;
  return &a.flag(flags, ca) == &b.flag(flags, cb);
}

// Answers for the whole group of slots behind one flag: an edit in a neighbouring row that raises
// the same flag is enough. The store uses this for rows that are written together with their
// program.
bool FieldPage::flagEdited(const Slot& s) const {
  const FieldRow& f = m_fields[s.field];
  const Cell cell = cellOf(s, m_item);
  for (const Slot& t : m_slots) {
    const FieldRow& g = m_fields[t.field];
    if (!g.displayOnly && edited(t) && sameFlag(f, cell, g, cellOf(t, m_item))) return true;
  }
  return false;
}

// Puts the loaded content back into the member and drops both edit marks. The control, the page's
// modified state and a flag already raised stay as they are.
void FieldPage::revertField(int id, int index) {
  Slot* s = slotOf(id, index);
  if (s == nullptr) return;
  s->text = s->loadedText;
  s->value = s->loadedValue;
  s->touched = false;
  s->changed = false;
}

Cell FieldPage::fieldCell(int id, int index) const {
  const Slot* s = slotOf(id, index);
  return s != nullptr ? cellOf(*s, m_item) : Cell{};
}

// The entry number is the row's first plus the slot's index: first 10 and index 2 give 12. The
// item is a parameter because a load needs the cells of the new item while m_item still names the
// previous one.
Cell FieldPage::cellOf(const Slot& s, int item) const {
  const FieldRow& f = m_fields[s.field];
  return Cell{item, f.first + s.index, f.param};
}

const PageData& FieldPage::data() const {
  const PropertySheet* owner = sheet();
  // The sheet's own data has priority; a page without a sheet, or whose sheet has none, works on
  // the application's.
  return owner != nullptr && owner->pageData() != nullptr ? *owner->pageData()
                                                          : applicationPageData();
}

// The session numbers count from 1 and the items from 0, so station 1 is item 0. A page without an
// item kind uses item 0.
int FieldPage::currentItem() const {
  const qx::core::SessionFlags& session = data().session;
  switch (m_itemKind) {
    case PageItem::Station:
      return session.g_current_station.load() - 1;
    case PageItem::Trunk:
      return session.g_current_trunk.load() - 1;
    case PageItem::TollLevel:
      return session.g_current_toll_level.load() - 1;
    case PageItem::SpeedDialStation:
      return session.g_current_speed_dial_station.load() - 1;
    case PageItem::None:
      break;
  }
  return 0;
}

// Offline, or without a received flag, the data counts as present. Otherwise each of the
// m_receivedCount parts of the item must have its flag set; one that is still 0 means the item is
// incomplete.
bool FieldPage::itemDataArrived(int item) const {
  if (m_received == nullptr || !data().online()) return true;
  for (int k = 0; k < m_receivedCount; ++k)
    if (m_received(data().flags, Cell{item, k, 0}).load() == 0) return false;
  return true;
}

// ---- Flags -------------------------------------------------------------------------------

void FieldPage::raiseFlag(const Slot& s, bool stored) {
  // A row can have both an entry of g_page_modified and a flag of its own, and then both are
  // raised. With stored set, the address of each raised flag is also signalled.
  const FieldRow& f = m_fields[s.field];
  qx::core::ChangeFlags& flags = data().flags;
  if (f.pageModified >= 0) {
    flags.g_page_modified.set(f.pageModified, 1);
    // Taking the address needs an index inside the array, hence the size check before the signal.
    if (stored && static_cast<std::size_t>(f.pageModified) < flags.g_page_modified.size())
      emit flagStored(&flags.g_page_modified[static_cast<std::size_t>(f.pageModified)]);
  }
  if (f.flag != nullptr) {
    qx::core::Flag& flag = f.flag(flags, cellOf(s, m_item));
    flag.store(1);
    if (stored) emit flagStored(&flag);
  }
}

// True when the page has at least one flag and all of them are 0. A page without flags gives
// false, so that load does not take the missing flags as a sign that its edits are done with and
// drop them.
bool FieldPage::flagsCleared() const {
  qx::core::ChangeFlags& flags = data().flags;
  bool anyFlag = false;
  for (const Slot& s : m_slots) {
    const FieldRow& f = m_fields[s.field];
    if (f.displayOnly) continue;
    if (f.pageModified >= 0) {
      anyFlag = true;
      if (flags.g_page_modified.get(f.pageModified) != 0) return false;
    }
    if (f.flag != nullptr) {
      anyFlag = true;
      if (f.flag(flags, cellOf(s, m_item)).load() != 0) return false;
    }
  }
  return anyFlag;
}

// The slot, the page and the flag are marked before onUserEdit runs, so the handler already sees
// the edit in place.
void FieldPage::markSlotEdited(std::size_t slot) {
  m_slots[slot].touched = true;
  SetModified(true);
  raiseFlag(m_slots[slot]);
  onUserEdit(m_slots[slot].id);
}

void FieldPage::markEdited(int id, int index) {
  const Slot* s = slotOf(id, index);
  // The slots lie in one vector, so the distance from its start is the slot number.
  if (s != nullptr) markSlotEdited(static_cast<std::size_t>(s - m_slots.data()));
}

bool FieldPage::typedInto(int id, int index) const {
  // Filling an edit (setText) clears its modified state; only typing sets it.
  auto* edit = control<QLineEdit>(id);
  if (edit != nullptr && edit->isModified()) return true;
  const Slot* s = slotOf(id, index);
  return s != nullptr && s->touched;
}

// ---- Load and show -----------------------------------------------------------------------

void FieldPage::load() {
  // What the user typed and no store has read yet is an edit too: a reload keeps it.
  if (m_filled) readPageControls();
  // From here on the load works with the session's current item, which may differ from m_item, the
  // one loaded last.
  const int item = currentItem();
  // Until the item's data has come the members keep what they hold, unless the page asks to show
  // awaited data.
  if (!itemDataArrived(item) && !showsAwaitedData()) return;
  // Edits do not survive a change of item, nor do they once the page's flags have all been
  // cleared. Dropping the modified state here makes keepEdits false, so each slot takes the
  // table's content.
  if (isModified() && (item != m_item || flagsCleared())) SetModified(false);
  const bool keepEdits = isModified();
  {
    // One lock spans the slots and the page's extra data, so both come from the same state of the
    // tables.
    std::lock_guard lock(data().lock);
    for (Slot& s : m_slots) loadSlot(s, item, keepEdits);
    loadExtra(keepEdits);
  }
  m_item = item;
  // StoreToDatabase does nothing until this is set.
  m_hasItem = true;
  if (!keepEdits) markClean();
}

// With keepEdits each slot is judged by itself: one that still equals its loaded content follows
// the table, one that differs keeps its edit. The loaded content is renewed either way. If 5 was
// loaded, the user chose 7 and the table now has 6, the slot stays at 7 with 6 as the new base of
// comparison.
void FieldPage::loadSlot(Slot& s, int item, bool keepEdits) {
  const FieldRow& f = m_fields[s.field];
  const Cell cell = cellOf(s, item);
  const FormView view{data().db, cell, f, *this};
  s.held = true;
  if (f.holdsText()) {
    const QString table = storedTextOf(s, view);
    if (!keepEdits || s.text == s.loadedText) {
      s.text = table;
      s.touched = s.changed = false;
    }
    s.loadedText = table;
  } else {
    const int table = storedValueOf(s, view);
    if (!keepEdits || s.value == s.loadedValue) {
      s.value = table;
      s.touched = s.changed = false;
    }
    s.loadedValue = table;
  }
}

// The form's own show comes first, then the row's text cell, and last the integer cell written as
// a number.
QString FieldPage::storedTextOf(const Slot& s, const FormView& view) {
  const FieldRow& f = m_fields[s.field];
  if (f.form != nullptr && f.form->show != nullptr) return f.form->show(*f.form, view);
  if (f.hasTextCell()) return tableTextToScreen(textCellOf(f, view.cell));
  return tableNumberToScreen(intCellOf(f, view.cell));
}

int FieldPage::storedValueOf(const Slot& s, const FormView& view) {
  const FieldRow& f = m_fields[s.field];
  if (f.form != nullptr && f.form->choice != nullptr) return f.form->choice(*f.form, view);
  return intCellOf(f, view.cell);
}

// Fills the controls first and sets the enabling after it. m_filled then tells the next load that
// the controls hold the page's content and may be read; without a window it stays false.
void FieldPage::show() {
  UpdateData(false);
  m_filled = hasWindow();
  applyEnabling();
  afterLoad();
}

void FieldPage::applyEnabling() {
  if (!hasWindow()) return;
  // A page that does not wait for data is treated as if it had arrived.
  const bool arrived = !m_waitsForData || itemDataArrived(currentItem());
  std::lock_guard lock(data().lock);
  for (int id : m_dataButtons)
    if (QWidget* w = GetDlgItem(id)) w->setEnabled(arrived);
  for (const Slot& s : m_slots) {
    const FieldRow& f = m_fields[s.field];
    // A row without an enabling rule is left alone, so a state set elsewhere is kept. On a page
    // that waits for data every row is handled, since all must be disabled until it comes.
    if (f.enable == nullptr && f.pageEnable == nullptr && !m_waitsForData) continue;
    const Cell cell = cellOf(s, m_item);
    // The arrival is tested first, so the row's rules are not asked about tables that are still
    // incomplete. Then both rules, where present, must agree.
    const bool on = arrived && (f.enable == nullptr || f.enable(data().db, cell)) &&
                    (f.pageEnable == nullptr || f.pageEnable(*this, cell));
    if (f.kind == FieldKind::Radio) {
      for (int b = 0; b < f.buttons; ++b)
        if (QWidget* w = GetDlgItem(f.buttonId(s.index, b))) w->setEnabled(on);
    } else if (f.kind == FieldKind::GridCell) {
      if (auto* table = control<QTableWidget>(s.id))
        if (QTableWidgetItem* item = gridItem(table, f, s.index))
          item->setFlags(on ? item->flags() | Qt::ItemIsEnabled
                            : item->flags() & ~Qt::ItemIsEnabled);
    } else if (QWidget* w = GetDlgItem(s.id)) {
      w->setEnabled(on);
    }
  }
}

// If m_filled stayed set, a page still modified from an earlier window would have load read the
// blank new controls over the edits its members kept.
bool FieldPage::OnInitDialog() {
  m_filled = false;  // a new window: its controls hold nothing yet
  bindControls();
  load();
  show();
  return true;
}

// Loads again on each activation, so changes made to the tables elsewhere appear while edits not
// yet stored are kept under load's rules.
bool FieldPage::OnSetActive() {
  load();
  show();
  if (m_activationFocus != 0)
    if (QWidget* first = GetDlgItem(m_activationFocus)) first->setFocus(Qt::OtherFocusReason);
  return true;
}

// The cause reads LeavePage while the base class does its work, so checks running inside it can
// tell this from a store on the page. The earlier cause is put back rather than a fixed one, which
// keeps nested calls right.
bool FieldPage::OnKillActive() {
  const StoreCause before = std::exchange(m_cause, StoreCause::LeavePage);
  const bool left = ProgrammingPage::OnKillActive();
  m_cause = before;
  return left;
}

bool FieldPage::storeLeavingItem() {
  const StoreCause before = std::exchange(m_cause, StoreCause::LeaveItem);
  const bool stored = StoreToDatabase();
  m_cause = before;
  return stored;
}

// The modified state must fall before the load: it stops load from reading the controls and makes
// it replace each slot. The markClean at the end also covers a load that returned early because
// the item's data had not come.
void FieldPage::UndoChanges() {
  SetModified(false);
  load();
  if (hasWindow()) show();
  markClean();
}

// ---- Exchange ----------------------------------------------------------------------------

void FieldPage::DoDataExchange(DataExchange& dx) { exchange(dx); }

// Rows for display are filled but not read back, so what their controls show cannot turn into an
// edit.
void FieldPage::exchange(DataExchange& dx) {
  for (Slot& s : m_slots) {
    if (dx.m_bSaveAndValidate && m_fields[s.field].displayOnly) continue;
    exchangeSlot(dx, s);
  }
  exchangeExtra(dx);
}

void FieldPage::exchangeSlot(DataExchange& dx, Slot& s) {
  const FieldRow& f = m_fields[s.field];
  // Such a row lives in its member alone; there is nothing to fill or read.
  if (f.noControl) return;
  const bool save = dx.m_bSaveAndValidate;
  switch (f.kind) {
    case FieldKind::Edit:
    case FieldKind::Number: {
      QWidget* control = dx.PrepareCtrl(s.id);
      if (control == nullptr) return;
      auto* edit = qobject_cast<QLineEdit*>(control);
      if (save) {
        // A control that still shows what the page put there leaves the member as it is.
        QString typed;
        DDX_Text(dx, s.id, typed);
        // A slot already edited is read even if the control matches the shown text. With "12"
        // shown, "13" read earlier and "12" typed again, the comparison alone would leave "13" in
        // the member.
        if (edited(s) || typed != s.shown) {
          s.changed = s.changed || typed != s.text;
          s.text = typed;
        }
        return;
      }
      // The length limit is widened before the text is set, because QLineEdit cuts a text that
      // exceeds its maximum length.
      if (edit != nullptr) showWhole(*edit, s);
      DDX_Text(dx, s.id, s.text);
      // Keeps what the edit really displays, which can differ from the member's text; the next
      // read compares against this.
      s.shown = edit != nullptr ? edit->text() : s.text;
      return;
    }
    case FieldKind::Combo: {
      // A member that has held no value yet (online, before the data came) stands for nothing
      // the system holds: the list shows no choice.
      int position = save || s.held ? positionOf(f, s.value) : -1;
      DDX_CBIndex(dx, s.id, position);
      // No selection (a stored value outside the list) leaves the member as it is.
      if (save && hasValueAt(f, position)) takeValue(s, valueAt(f, position));
      return;
    }
    case FieldKind::Check: {
      // A stored value that is neither state shows as the third state and stays until clicked.
      const int stored = positionOf(f, s.value);
      // With the values 1 and 2, a stored 2 is position 1 and shows checked, while a stored 5 has
      // no position and becomes state 2, which the save below passes over.
      int state = stored == 0 || stored == 1 ? stored : 2;
      DDX_Check(dx, s.id, state);
      if (save && state != 2 && hasValueAt(f, state)) takeValue(s, valueAt(f, state));
      return;
    }
    case FieldKind::Radio: {
      const int position = s.held ? positionOf(f, s.value) : -1;
      int checked = -1;
      for (int b = 0; b < f.buttons; ++b) {
        auto* button = qobject_cast<QAbstractButton*>(dx.PrepareCtrl(f.buttonId(s.index, b)));
        // A group with a missing button is given up as a whole, so a save takes no value from it.
        if (button == nullptr) return;
        if (save) {
          if (button->isChecked()) checked = b;
        } else {
          // Qt does not let the checked button of an exclusive group be unchecked by itself.
          // Lifting the exclusivity for the moment allows a group with no button checked, as
          // needed for position -1.
          const bool exclusive = button->autoExclusive();
          button->setAutoExclusive(false);
          button->setChecked(b == position);
          button->setAutoExclusive(exclusive);
        }
      }
      dx.PrepareCtrl(f.buttonId(s.index, 0));
      // With no button checked the position is -1, hasValueAt fails and the member keeps its
      // value.
      if (save && hasValueAt(f, checked)) takeValue(s, valueAt(f, checked));
      return;
    }
    case FieldKind::GridCell: {
      auto* table = qobject_cast<QTableWidget*>(dx.PrepareCtrl(s.id));
      QTableWidgetItem* item = table != nullptr ? gridItem(table, f, s.index) : nullptr;
      if (item == nullptr) return;
      if (save) {
        // Follows the rule of the edits: an unedited cell that still shows the page's text leaves
        // the member alone.
        if (edited(s) || item->text() != s.shown) {
          s.changed = s.changed || item->text() != s.text;
          s.text = item->text();
        }
      } else {
        item->setText(s.text);
        s.shown = s.text;
      }
      return;
    }
  }
}

// Lets a stored text longer than the limit be seen whole while s.limit keeps the real limit for
// checkSlot. With a limit of 8 and a stored text of 12 characters the edit is widened to 12, but
// an edited text of more than 8 is still refused.
void FieldPage::showWhole(QLineEdit& edit, Slot& s) const {
  // What may be typed is the field's limit, else the one the page gave the edit.
  const FieldRow& f = m_fields[s.field];
  if (f.maxChars > 0)
    s.limit = f.maxChars;
  else if (edit.maxLength() != s.lengthSet)
    s.limit = edit.maxLength();
  edit.setMaxLength(std::max(s.limit, static_cast<int>(s.text.size())));
  s.lengthSet = edit.maxLength();
}

void FieldPage::takeValue(Slot& s, int value) {
  s.held = true;
  if (s.value == value) return;
  s.value = value;
  s.changed = true;
}

// The members outlive the window, so a modified page reads its controls here, while they still
// exist. An unmodified one has nothing to save.
void FieldPage::OnDestroyWindow() {
  m_filled = false;
  if (!isModified()) return;
  DataExchange dx(window(), true);
  exchange(dx);
  captureExtra();
}

// ---- Store -------------------------------------------------------------------------------

void FieldPage::focusField(int id, int index) {
  const Slot* s = slotOf(id, index);
  if (s == nullptr) return;
  const FieldRow& f = m_fields[s->field];
  if (f.kind == FieldKind::GridCell) {
    if (auto* table = control<QTableWidget>(id)) {
      table->setFocus();
      table->setCurrentCell(f.gridRow + index, f.gridColumn);
    }
    return;
  }
  QWidget* w = GetDlgItem(f.kind == FieldKind::Radio ? f.buttonId(s->index, 0) : id);
  if (w == nullptr) return;
  w->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
}

// The message comes before the focus, so that the field has it once the box is closed. The result
// is false, which lets a check return this call directly.
bool FieldPage::refuse(int id, const QString& text, int index) {
  AfxMessageBox(text);
  focusField(id, index);
  return false;
}

// Replaces the refused content by the row's error text or value, if it has one, and refills that
// one control before the message appears. If a text row has both, the number wins. Returns false,
// so the store stops before it writes.
bool FieldPage::refuseSlot(Slot& s, const QString& text, bool framework) {
  const FieldRow& f = m_fields[s.field];
  if (f.errorText != nullptr) s.text = QString::fromLatin1(f.errorText);
  if (f.hasErrorValue) {
    if (f.holdsText())
      s.text = QString::number(f.errorValue);
    else
      s.value = f.errorValue;
  }
  if ((f.errorText != nullptr || f.hasErrorValue) && hasWindow()) {
    DataExchange dx(window(), false);
    exchangeSlot(dx, s);
  }
  AfxMessageBox(text, framework ? MB_ICONEXCLAMATION : MB_OK);
  focusField(s.id, s.index);
  return false;
}

// Unlike refuseSlot this returns true and leaves the focus alone: the replacement text stands in
// for the refused one and the store goes on with it.
bool FieldPage::correctSlot(Slot& s, const QString& text) {
  const FieldRow& f = m_fields[s.field];
  if (f.errorText != nullptr) s.text = QString::fromLatin1(f.errorText);
  if (f.hasErrorValue) s.text = QString::number(f.errorValue);
  if (hasWindow()) {
    DataExchange dx(window(), false);
    exchangeSlot(dx, s);
  }
  AfxMessageBox(text, f.refusalText == nullptr ? MB_ICONEXCLAMATION : MB_OK);
  return true;
}

// Numbers are checked for length, form and range, texts for characters, length and the row's rule;
// what passes goes on to checkForm. A choice skips straight to the range test with the value its
// slot holds.
bool FieldPage::checkSlot(Slot& s) {
  const FieldRow& f = m_fields[s.field];
  const Cell cell = cellOf(s, m_item);
  const auto own = [&](const QString& fallback) {
    return f.refusalText != nullptr ? QString::fromStdString(f.refusalText(cell)) : fallback;
  };
  int value = s.value;
  // A stored text longer than the edit's limit shows whole; a typed one is refused.
  const int limit = f.maxChars > 0 ? f.maxChars : s.limit;
  // An edit over an integer cell with a form takes the form's text, not a number.
  const bool number =
      f.holdsText() && !f.hasTextCell() && (f.form == nullptr || f.kind == FieldKind::Number);
  if (number) {
    if (limit > 0 && s.text.size() > limit)
      return refuseSlot(s, textPleaseEnterNoMoreThan(limit), true);
    if (!parseInteger(s.text, value))
      return refuseSlot(s, own(textPleaseEnterInteger()), f.refusalText == nullptr);
  } else if (f.holdsText()) {
    // This has to precede the rule below, which uses the converted text without testing whether
    // the conversion gave one.
    if (const qsizetype at = firstNonLatin1(s.text); at >= 0)
      return refuseSlot(s, textCharacterNotStorable(s.text, at), true);
    if (limit > 0 && s.text.size() > limit)
      return refuseSlot(s, textPleaseEnterNoMoreThan(limit), true);
    if (f.validRule != nullptr && !f.validRule(*screenToTableText(s.text))) {
      const QString text = own(QStringLiteral("The value entered is not valid."));
      // The correction applies while the user stays on the page; when leaving, the same entry is
      // refused.
      if (f.correctsOnCommit && !leaving()) return correctSlot(s, text);
      return refuseSlot(s, text, f.refusalText == nullptr);
    }
    return checkForm(s);
  }
  // Both bounds are allowed: with 1 to 10, the values 0 and 11 are refused.
  if (f.ranged && (value < f.minValue || value > f.maxValue))
    return refuseSlot(s, own(textPleaseEnterIntegerBetween(f.minValue, f.maxValue)),
                      f.refusalText == nullptr);
  return checkForm(s);
}

bool FieldPage::StoreToDatabase() {
  // True here means there is nothing to hold the user back, not that something was written.
  if (!isModified() || !m_hasItem) return true;
  if (!itemDataArrived(currentItem())) return true;
  if (!UpdateData(true)) return false;
  // All slots are checked before the first write, so a refusal leaves the tables untouched.
  for (Slot& s : m_slots)
    if (!m_fields[s.field].displayOnly && edited(s) && storesSlot(s) && !checkSlot(s)) return false;
  // With a slot set to be stored alone, the steps that concern the whole page are left out:
  // checkPage, storeExtra and commitRows.
  const bool alone = m_aloneSlot >= 0;
  if (!alone && !checkPage()) return false;
  // The forms turn their texts into entries before the lock is taken; the loop below looks each
  // one up by slot number.
  const std::vector<std::pair<std::size_t, FormEntry>> entries = enterForms();
  const auto entryOf = [&entries](std::size_t k) -> const FormEntry* {
    for (const auto& [slot, e] : entries)
      if (slot == k) return &e;
    return nullptr;
  };

  std::vector<const Slot*> written;
  bool heldBack = false;  // edits this store leaves on the page
  {
    std::lock_guard lock(data().lock);
    for (std::size_t k = 0; k < m_slots.size(); ++k) {
      Slot& s = m_slots[k];
      const FieldRow& f = m_fields[s.field];
      const bool withProgram = f.withItsFlag && !f.holdsText();
      if (f.displayOnly || (!edited(s) && !withProgram)) continue;
      if (!storesSlot(s)) {
        heldBack = heldBack || edited(s);
        continue;
      }
      // Uses the item that was loaded, so edits go to the cells they were made for.
      const Cell cell = cellOf(s, m_item);
      const FieldForm* form = f.form;
      // An entry goes through the form's write, or into the row's cell.
      const auto write = [&](const FormEntry& e) {
        if (form != nullptr && form->write != nullptr)
          form->write(*form, data().db, viewOf(s, m_item), e);
        else if (f.hasTextCell())
          textCellOf(f, cell) = e.text;
        else
          intCellOf(f, cell) = e.value;
      };
      if (withProgram) {
        // Written with its program, as shown, whoever edited the program's rows.
        const bool differs = s.value != intCellOf(f, cell);
        // Written in two cases: a row with the same flag was edited and the table holds another
        // value, or this row was edited away from its loaded value.
        if (!(flagEdited(s) && differs) && !(edited(s) && s.value != s.loadedValue)) continue;
        write(FormEntry::storeValue(s.value));
        s.loadedValue = s.value;
      } else if (form != nullptr && form->enter != nullptr && f.holdsText()) {
        const FormEntry* e = entryOf(k);
        // Without an entry, or with Restore, nothing is written and the loaded text stays. Keep
        // accepts the text as the new loaded one but leaves the table alone.
        if (e == nullptr || e->kind == FormEntry::Restore) continue;
        s.loadedText = s.text;
        if (e->kind == FormEntry::Keep) continue;
        write(*e);
      } else if (f.holdsText()) {
        if (s.text == s.loadedText) continue;
        FormEntry e;
        if (f.hasTextCell()) {
          e.text = *screenToTableText(s.text);
        } else {
          parseInteger(s.text, e.value);
        }
        write(e);
        // The stored text becomes the base of comparison, so the next store does not write it
        // again.
        s.loadedText = s.text;
      } else {
        if (s.value == s.loadedValue) continue;
        write(FormEntry::storeValue(s.value));
        s.loadedValue = s.value;
      }
      written.push_back(&s);
    }
    // Still under the lock, so the extra data changes together with the slots.
    if (!alone) storeExtra();
  }
  // What was stored is to be sent, whoever cleared the flag since the first keystroke; with
  // edits held back, an Undo of those keeps it.
  for (const Slot* s : written) raiseFlag(*s, heldBack);
  // Returning here skips markClean, so the page stays modified when commitRows fails.
  if (!alone && !commitRows()) return false;
  if (!heldBack) markClean();
  return true;
}

// Compares addresses, so the list must hold the very flag objects the accessors return. An entry
// of g_page_modified named by number is not considered.
bool FieldPage::raisesOneOf(const Slot& s, const std::vector<const qx::core::Flag*>& flags) const {
  const FieldRow& f = m_fields[s.field];
  if (f.flag == nullptr) return false;
  const qx::core::Flag* raised = &f.flag(data().flags, cellOf(s, m_item));
  return std::find(flags.begin(), flags.end(), raised) != flags.end();
}

// Counts what was marked through markSlotEdited; a member changed by setFieldText or setFieldValue
// is not touched and does not count.
bool FieldPage::holdsTypedEdits() const {
  if (!isModified()) return false;
  return std::any_of(m_slots.begin(), m_slots.end(),
                     [this](const Slot& s) { return !m_fields[s.field].displayOnly && s.touched; });
}

// ---- Controls ----------------------------------------------------------------------------

void FieldPage::readPageControls() {
  // An unmodified page is not read, since its controls hold nothing the user entered. This is a
  // plain exchange without checks, so unfinished input reaches the members as it stands.
  if (!hasWindow() || !isModified()) return;
  DataExchange dx(window(), true);
  exchange(dx);
}

}  // namespace qx::gui
