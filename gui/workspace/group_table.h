#pragma once
// The table of every group, sub-group and sheet of the work area: which page classes, in which
// order, with which caption, for which model and region.
#include <string>
#include <vector>

namespace qx::gui {

// Flag keys of the pages that start as the active page of their sheet.
std::vector<std::string> initialActivePageKeys();

}  // namespace qx::gui
