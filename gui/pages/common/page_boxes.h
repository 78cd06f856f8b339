#pragma once
// The pieces that pages with a layout of their own build from: a titled group box with a tight
// grid, a labelled control in two cells of such a grid, and the edit of a short entry.
#include <utility>

class QGridLayout;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace qx::gui {

std::pair<QGroupBox*, QGridLayout*> makeGroupBox(QWidget* parent, const char* title);
// The label in `column`, the control beside it, named by the label.
void addLabelled(QGridLayout* grid, int row, int column, const char* label, QWidget* control);
// A centred edit as wide as maxChars digits; maxChars 0: no limit, five digits wide.
QLineEdit* makeShortEdit(QWidget* parent, int id, int maxChars);

}  // namespace qx::gui
