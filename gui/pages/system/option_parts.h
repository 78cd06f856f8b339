#pragma once
// Small pieces the Options sheet's pages share: rows whose edits raise one program's entry of
// g_page_modified, titled group boxes holding a grid, labelled rows, short edits.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <span>

#include "gui/framework/text_fit.h"
#include "gui/pages/common/page_fields.h"

namespace qx::gui::option_parts {

// A check box, or a list of `items`, whose edits raise `entry` (a program's).
constexpr FieldRow optionCheck(int id, IntCell cell, int entry) {
  return checkField(id, cell).raisesPageModified(entry);
}
constexpr FieldRow optionList(int id, IntCell cell, std::span<const char* const> items, int entry) {
  return comboField(id, cell).items(items).raisesPageModified(entry);
}
// The same for the rows of one program: ProgramRows<PAGE_MODIFIED_0201>::check(...).
template <int Entry>
struct ProgramRows {
  static constexpr FieldRow check(int id, IntCell cell) { return optionCheck(id, cell, Entry); }
  static constexpr FieldRow list(int id, IntCell cell, std::span<const char* const> items) {
    return optionList(id, cell, items, Entry);
  }
};

// A group box under `parent` with a grid of its own.
inline QGridLayout* boxGrid(QWidget* parent, const char* title, QGroupBox** box = nullptr) {
  auto* b = new QGroupBox(QString::fromLatin1(title), parent);
  if (box != nullptr) *box = b;
  return new QGridLayout(b);
}

// `label` in column `column` and the control right of it.
inline QWidget* labelled(QGridLayout* grid, int row, int column, const char* label,
                         QWidget* control) {
  auto* text = new QLabel(QString::fromLatin1(label), grid->parentWidget());
  text->setBuddy(control);
  grid->addWidget(text, row, column);
  grid->addWidget(control, row, column + 1);
  return control;
}

// A short edit, as wide as `chars` digits.
inline QLineEdit* keepChars(QLineEdit* edit, int chars) {
  fitEditToText(edit, digitSample(chars));
  return edit;
}

}  // namespace qx::gui::option_parts
