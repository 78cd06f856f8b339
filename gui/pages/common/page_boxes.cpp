/*
 * Makes Qt widgets for hand-laid pages and leaves their ownership to the parent widget, so callers
 * delete nothing.
 */
#include "gui/pages/common/page_boxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "gui/framework/control_id.h"
#include "gui/framework/page_look.h"
#include "gui/framework/text_fit.h"

namespace qx::gui {

namespace {
constexpr int kShortEditDigits = 5;  // an extension number, with room to spare
}  // namespace

std::pair<QGroupBox*, QGridLayout*> makeGroupBox(QWidget* parent, const char* title) {
  auto* box = new QGroupBox(QString::fromLatin1(title), parent);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(6, 2, 6, 4);
  grid->setVerticalSpacing(2);
  return {box, grid};
}

// The control needs its parent beforehand, because the label takes the same one; a second pair in
// this row starts at column + 2.
void addLabelled(QGridLayout* grid, int row, int column, const char* label, QWidget* control) {
  auto* text = new QLabel(QString::fromLatin1(label), control->parentWidget());
  labelField(text, control);
  grid->addWidget(text, row, column);
  grid->addWidget(control, row, column + 1);
}

QLineEdit* makeShortEdit(QWidget* parent, int id, int maxChars) {
  auto* edit = makeControl<QLineEdit>(parent, id);
  edit->setAlignment(Qt::AlignHCenter);
  // setMaxLength(0) would let nothing be typed, so 0 leaves Qt's own limit in place.
  if (maxChars > 0) edit->setMaxLength(maxChars);
  fitEditToText(edit, digitSample(maxChars > 0 ? maxChars : kShortEditDigits));
  return edit;
}

}  // namespace qx::gui
