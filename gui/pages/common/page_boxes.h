#pragma once
// The pieces that pages with a layout of their own build from: a titled group box with a tight
// grid, and a labelled control in two cells of such a grid.
#include <utility>

class QGridLayout;
class QGroupBox;
class QWidget;

namespace qx::gui {

std::pair<QGroupBox*, QGridLayout*> makeGroupBox(QWidget* parent, const char* title);
// The label in `column`, the control beside it.
void addLabelled(QGridLayout* grid, int row, int column, const char* label, QWidget* control);

}  // namespace qx::gui
