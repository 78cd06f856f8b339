#pragma once
// The toolbar and group button images by their resource numbers, drawn in code.
#include <QIcon>

namespace qx::gui {

// An icon for a button image resource; an unknown number gives a plain grey square.
QIcon buttonIcon(int resourceId);

}  // namespace qx::gui
