#include "gui/pages/common/page_boxes.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "gui/framework/control_id.h"

namespace qx::gui {

std::pair<QGroupBox*, QGridLayout*> makeGroupBox(QWidget* parent, const char* title) {
  auto* box = new QGroupBox(QString::fromLatin1(title), parent);
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(6, 2, 6, 4);
  grid->setVerticalSpacing(2);
  return {box, grid};
}

void addLabelled(QGridLayout* grid, int row, int column, const char* label, QWidget* control) {
  grid->addWidget(new QLabel(QString::fromLatin1(label), control->parentWidget()), row, column);
  grid->addWidget(control, row, column + 1);
}

QLineEdit* makeShortEdit(QWidget* parent, int id, int maxChars) {
  auto* edit = makeControl<QLineEdit>(parent, id);
  edit->setAlignment(Qt::AlignHCenter);
  if (maxChars > 0) edit->setMaxLength(maxChars);
  edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
  return edit;
}

}  // namespace qx::gui
