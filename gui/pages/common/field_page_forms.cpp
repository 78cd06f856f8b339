// FieldPage's part for the rows' shown forms (page_forms.h): their checks, their entries and
// their leave checks; the stores of part of the page (a field written when left, the rows of
// some programs); and the rows over cells of the page's own.
#include <QLineEdit>
#include <mutex>
#include <utility>

#include "core/database/database.h"
#include "gui/framework/data_exchange.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/field_page.h"
#include "gui/pages/common/table_text.h"

namespace qx::gui {

int& FieldPage::intCellOf(const FieldRow& f, const Cell& cell) {
  return f.pageIntCell != nullptr ? f.pageIntCell(*this, cell) : f.intCell(data().db, cell);
}

std::string& FieldPage::textCellOf(const FieldRow& f, const Cell& cell) {
  return f.pageTextCell != nullptr ? f.pageTextCell(*this, cell) : f.textCell(data().db, cell);
}

void FieldPage::writeRows() {
  for (const Slot& s : m_slots) {
    const FieldRow& f = m_fields[s.field];
    if (!f.onPage()) continue;
    const Cell cell = cellOf(s, m_item);
    if (f.hasTextCell()) {
      textCellOf(f, cell) = enteredText(s.text);
    } else if (!f.holdsText()) {
      intCellOf(f, cell) = s.value;
    } else if (int value = 0; parseInteger(s.text, value)) {
      intCellOf(f, cell) = value;  // a text that is no number leaves the cell
    }
  }
}

void FieldPage::reloadRows() {
  {
    std::lock_guard lock(data().lock);
    for (Slot& s : m_slots)
      if (m_fields[s.field].onPage()) loadSlot(s, m_item, false);
  }
  show();
}

void FieldPage::showField(int id, int index) {
  if (Slot* s = slotOf(id, index)) showSlot(*s);
}

void FieldPage::showSlot(Slot& s) {
  if (!hasWindow()) return;
  DataExchange dx(window(), false);
  exchangeSlot(dx, s);
}

void FieldPage::restoreField(int id, int index) {
  Slot* s = slotOf(id, index);
  if (s == nullptr) return;
  {
    std::lock_guard lock(data().lock);
    const FormView view = viewOf(*s, m_item);
    if (m_fields[s->field].holdsText())
      s->text = s->loadedText = storedTextOf(*s, view);
    else
      s->value = s->loadedValue = storedValueOf(*s, view);
  }
  s->held = true;
  s->touched = s->changed = false;
  showSlot(*s);
}

bool FieldPage::differs(const Slot& s) const {
  return m_fields[s.field].holdsText() ? s.text != s.loadedText : s.value != s.loadedValue;
}

FormView FieldPage::viewOf(const Slot& s, int item) const {
  return FormView{data().db, cellOf(s, item), m_fields[s.field], *this};
}

bool FieldPage::checkForm(Slot& s) {
  const FieldRow& f = m_fields[s.field];
  if (f.form == nullptr || f.form->check == nullptr || !f.holdsText() || !differs(s)) return true;
  std::optional<FormFix> fix;
  {
    std::lock_guard lock(data().lock);
    const FormView view = viewOf(s, m_item);
    fix = f.form->check(*f.form, view, s.text);
    if (fix && fix->restore) fix->shown = storedTextOf(s, view);
  }
  if (!fix) return true;
  if (fix->afterMessage) AfxMessageBox(QString::fromLatin1(fix->message.c_str()));
  if (fix->restore) {
    // The stored value again, and no edit any more: neither entered nor written.
    s.text = s.loadedText = fix->shown;
    s.touched = s.changed = false;
  } else if (s.text != fix->shown) {
    s.text = fix->shown;
    s.changed = true;
  }
  showSlot(s);
  if (!fix->afterMessage) AfxMessageBox(QString::fromLatin1(fix->message.c_str()));
  if (!fix->refuse) return true;
  focusField(s.id, s.index);
  return false;
}

std::vector<std::pair<std::size_t, FormEntry>> FieldPage::enterForms() {
  std::vector<std::pair<std::size_t, FormEntry>> entries;
  for (std::size_t k = 0; k < m_slots.size(); ++k) {
    Slot& s = m_slots[k];
    const FieldRow& f = m_fields[s.field];
    if (f.displayOnly || f.form == nullptr || f.form->enter == nullptr || !f.holdsText() ||
        !edited(s) || !differs(s) || !storesSlot(s))
      continue;
    FormEntry e;
    {
      std::lock_guard lock(data().lock);
      const FormView view = viewOf(s, m_item);
      e = f.form->enter(*f.form, view, s.text);
      if (e.kind == FormEntry::Restore)
        e.shown = f.form->show != nullptr ? f.form->show(*f.form, view) : s.loadedText;
    }
    if (e.kind == FormEntry::Restore) {
      // The stored value again, and no edit any more.
      s.text = s.loadedText = e.shown;
      s.touched = s.changed = false;
    } else if (e.kind == FormEntry::Correct) {
      s.text = e.shown;
    }
    if (e.kind == FormEntry::Restore || e.kind == FormEntry::Correct) {
      showSlot(s);
      AfxMessageBox(QString::fromLatin1(e.message.c_str()));
    }
    entries.emplace_back(k, std::move(e));
  }
  return entries;
}

bool FieldPage::leaveSlot(std::size_t slot) {
  Slot& s = m_slots[slot];
  const FieldRow& f = m_fields[s.field];
  auto* edit = control<QLineEdit>(s.id);
  // A leave check judges what was typed: a stored value only passed through stands.
  if (edit == nullptr || !typedInto(s.id, s.index)) return true;
  // What was typed is the member from now on: the next field's check sees it.
  if (edit->text() != s.text) {
    s.text = edit->text();
    s.changed = true;
  }
  std::optional<FormFix> fix;
  {
    std::lock_guard lock(data().lock);
    fix = f.form->leave(*f.form, viewOf(s, m_item), edit->text());
  }
  // A field written when left: its entry into the tables now, unless it was refused.
  const auto storeWhenLeft = [&] {
    if (f.whenLeft && edited(s) && differs(s)) return storeSlotAlone(slot);
    return true;
  };
  if (!fix) return storeWhenLeft();
  if (fix->afterMessage) AfxMessageBox(QString::fromLatin1(fix->message.c_str()));
  s.text = fix->shown;
  showSlot(s);
  if (s.text == s.loadedText)
    s.touched = s.changed = false;  // shown as stored: no edit of the user's
  else
    markSlotEdited(slot);  // what the field now shows is the page's entry
  if (!fix->afterMessage) AfxMessageBox(QString::fromLatin1(fix->message.c_str()));
  if (fix->refocus) edit->setFocus(Qt::OtherFocusReason);
  if (fix->refuse) return false;
  return storeWhenLeft();
}

// ---- Stores of part of the page -------------------------------------------------------

bool FieldPage::storeSlotAlone(std::size_t slot) {
  const int before = std::exchange(m_aloneSlot, static_cast<int>(slot));
  const bool stored = FieldPage::StoreToDatabase();
  m_aloneSlot = before;
  Slot& s = m_slots[slot];
  if (stored && !differs(s)) s.touched = s.changed = false;
  return stored;
}

bool FieldPage::storeRowsRaising(const std::vector<const qx::core::Flag*>& flags) {
  const auto* before = std::exchange(m_storedFlags, &flags);
  const bool stored = StoreToDatabase();
  m_storedFlags = before;
  return stored;
}

void FieldPage::dropEditsRaising(const std::vector<const qx::core::Flag*>& flags) {
  for (Slot& s : m_slots) {
    if (m_fields[s.field].displayOnly || !raisesOneOf(s, flags)) continue;
    s.text = s.loadedText;
    s.value = s.loadedValue;
    s.touched = s.changed = false;
    // The control too: a later read of the controls would take the edit back.
    showSlot(s);
  }
}

}  // namespace qx::gui
