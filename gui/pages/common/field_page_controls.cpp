// FieldPage's controls: the plain grid of labelled controls a page without a layout of its own
// gets, and the binding of every row's controls to the page (the user signals that mark it
// modified, a number edit's width, a list's items, a cell's editability, the leave checks).
#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

#include "gui/framework/control_id.h"
#include "gui/framework/focus_check.h"
#include "gui/framework/page_look.h"
#include "gui/framework/text_fit.h"
#include "gui/pages/common/field_page.h"

namespace qx::gui {

namespace {

// The "%1" in a caption takes the element's number counted from one, so element 0 of "Group %1"
// reads "Group 1". A caption without the mark is returned as it is, because QString::arg would
// only log a warning for it. A null caption gives an empty label.
QString labelText(const FieldRow& f, int element) {
  const QString text = QString::fromLatin1(f.caption != nullptr ? f.caption : "");
  return text.contains(QLatin1String("%1")) ? text.arg(element + 1) : text;
}

}  // namespace

// Never enlarges the table: a position outside its present rows or columns gives nullptr, so the
// table needs its size before the rows are bound. An item made here belongs to the table once
// setItem has taken it.
QTableWidgetItem* FieldPage::gridItem(QTableWidget* table, const FieldRow& f, int index) {
  const int row = f.gridRow + index;
  if (row >= table->rowCount() || f.gridColumn >= table->columnCount()) return nullptr;
  QTableWidgetItem* item = table->item(row, f.gridColumn);
  if (item == nullptr) {
    item = new QTableWidgetItem;
    table->setItem(row, f.gridColumn, item);
  }
  return item;
}

void FieldPage::bindControls() {
  // Many slots can share one table widget and so one delegate. The ids already connected are kept
  // here, since a second connection would run the marking again for the same commit.
  std::set<int> tables;
  for (std::size_t k = 0; k < m_slots.size(); ++k) {
    const Slot& s = m_slots[k];
    const FieldRow& f = m_fields[s.field];
    // Captures the slot's index rather than a reference, so the handler looks the slot up afresh
    // whenever the signal fires.
    const auto mark = [this, k] { markSlotEdited(k); };
    switch (f.kind) {
      case FieldKind::Edit:
      case FieldKind::Number:
        if (auto* edit = control<QLineEdit>(s.id)) {
          // A number as wide as the widest its range allows (an edit's limit sizes a text).
          if (f.kind == FieldKind::Number && f.ranged &&
              !edit->property(kLongestTextProperty).isValid())
            fitEditToText(edit, numberSample(f.minValue, f.maxValue));
          if (f.displayOnly) {
            edit->setReadOnly(true);
          } else {
            // textEdited, unlike textChanged, stays silent on setText, which is why filling the
            // field does not count as an edit.
            connect(edit, &QLineEdit::textEdited, this, mark);
            // leaveSlot calls the form's leave function without testing it, so the check is
            // installed only where both form and function exist.
            if (f.form != nullptr && f.form->leave != nullptr)
              installFocusCheck(edit, [this, k] { return leaveSlot(k); });
          }
        }
        break;
      case FieldKind::Combo:
        if (auto* combo = control<QComboBox>(s.id)) {
          // A list that already has items keeps them; the row's texts go only into an empty one.
          if (combo->count() == 0)
            for (const char* text : f.itemTexts) combo->addItem(QString::fromLatin1(text));
          if (!f.displayOnly) connect(combo, &QComboBox::activated, this, mark);
        }
        break;
      case FieldKind::Check:
        if (auto* box = control<QAbstractButton>(s.id); box != nullptr && !f.displayOnly)
          connect(box, &QAbstractButton::clicked, this, mark);
        break;
      case FieldKind::Radio:
        // Every button of the group marks the same slot, since the group as a whole holds one
        // value.
        for (int b = 0; b < f.buttons; ++b)
          if (auto* button = control<QAbstractButton>(f.buttonId(s.index, b));
              button != nullptr && !f.displayOnly)
            connect(button, &QAbstractButton::clicked, this, mark);
        break;
      case FieldKind::GridCell:
        if (auto* table = control<QTableWidget>(s.id)) {
          // gridItem runs for editable cells too, so each cell within the table's size has an item
          // after binding.
          if (QTableWidgetItem* item = gridItem(table, f, s.index); item && f.displayOnly)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
          // The delegate commits only what the user typed into a cell's editor.
          if (tables.insert(s.id).second)
            connect(table->itemDelegate(), &QAbstractItemDelegate::commitData, this,
                    [this, table, id = s.id] {
                      // The signal names the editor, not the cell, so the table's current cell
                      // tells which slot was edited. With gridRow 2, the slot of index 3 matches
                      // current row 5.
                      for (std::size_t j = 0; j < m_slots.size(); ++j) {
                        const FieldRow& g = m_fields[m_slots[j].field];
                        if (m_slots[j].id == id && !g.displayOnly &&
                            g.gridRow + m_slots[j].index == table->currentRow() &&
                            g.gridColumn == table->currentColumn())
                          markSlotEdited(j);
                      }
                    });
        }
        break;
    }
  }
}

void FieldPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  auto* grid = new QGridLayout;
  outer->addLayout(grid);
  outer->addStretch();
  int row = 0;
  for (const Slot& s : m_slots) {
    const FieldRow& f = m_fields[s.field];
    if (f.noControl) continue;
    // The caption counts from the row's first element: with first 4, index 0 is labelled 5.
    const QString text = labelText(f, f.first + s.index);
    switch (f.kind) {
      case FieldKind::Edit:
      case FieldKind::Number:
      case FieldKind::Combo: {
        auto* label = new QLabel(text, window);
        QWidget* control = f.kind == FieldKind::Combo
                               ? static_cast<QWidget*>(makeControl<QComboBox>(window, s.id))
                               : makeControl<QLineEdit>(window, s.id);
        labelField(label, control);
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1);
        break;
      }
      case FieldKind::Check:
        grid->addWidget(makeControl<QCheckBox>(window, s.id, text), row, 0, 1, 2);
        break;
      case FieldKind::Radio: {
        auto* box = new QGroupBox(text, window);
        auto* buttons = new QHBoxLayout(box);
        for (int b = 0; b < f.buttons; ++b) {
          // A group with more buttons than texts gives the surplus ones an empty name instead of
          // reading past the end of itemTexts.
          const char* name = static_cast<std::size_t>(b) < f.itemTexts.size()
                                 ? f.itemTexts[static_cast<std::size_t>(b)]
                                 : "";
          buttons->addWidget(
              makeControl<QRadioButton>(box, f.buttonId(s.index, b), QString::fromLatin1(name)));
        }
        grid->addWidget(box, row, 0, 1, 2);
        break;
      }
      case FieldKind::GridCell: {
        // The first slot of a table makes the widget and later slots with the same id find it
        // again.
        auto* table = findControl<QTableWidget>(window, s.id);
        if (table == nullptr) {
          table = makeControl<QTableWidget>(window, s.id);
          grid->addWidget(table, row, 0, 1, 2);
        }
        // The table only grows, because setting a smaller count would discard cells. With gridRow
        // 2 and index 3 it needs 6 rows; a table that has 8 keeps them.
        table->setRowCount(std::max(table->rowCount(), f.gridRow + s.index + 1));
        table->setColumnCount(std::max(table->columnCount(), f.gridColumn + 1));
        break;
      }
    }
    ++row;
  }
}

}  // namespace qx::gui
