/*
 * Builds the connection dialogs' buttons, lists and edit fields and supplies their item texts,
 * whose positions serve as the setting values.
 */
#include "gui/dialogs/comm/comm_controls.h"

namespace qx::gui {

QPushButton* makeButton(QWidget* owner, int id, const QString& text) {
  auto* b = new QPushButton(text, owner);
  setControlId(b, id);
  // Qt makes buttons in a dialog auto-default; without this, Enter could press whichever one has
  // the focus.
  b->setAutoDefault(false);
  return b;
}

QComboBox* makeDropList(QWidget* owner, int id, const QStringList& items) {
  auto* c = new QComboBox(owner);
  setControlId(c, id);
  c->setEditable(false);
  c->addItems(items);
  // Must follow addItems, because Qt selects the first item added to an empty list.
  c->setCurrentIndex(-1);
  return c;
}

QLineEdit* makeEdit(QWidget* owner, int id, int max_length) {
  auto* e = new QLineEdit(owner);
  setControlId(e, id);
  if (max_length > 0) e->setMaxLength(max_length);
  return e;
}

QStringList baudRateItems(bool with_38400) {
  QStringList items = {"300", "1200", "2400", "4800", "9600", "19200"};
  // Appended last, so positions 0 to 5 mean the same rate in both lists.
  if (with_38400) items << "38400";
  return items;
}

QStringList dataBitsItems() { return {"7", "8"}; }
QStringList stopBitsItems() { return {"1", "2"}; }
QStringList parityItems() { return {"None", "Even", "Odd"}; }
QStringList timeoutItems() { return {"30", "40", "50", "60", "70", "80", "90"}; }

void selectPosition(QComboBox* list, int index) {
  list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

}  // namespace qx::gui
