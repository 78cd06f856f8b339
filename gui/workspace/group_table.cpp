#include "gui/workspace/group_table.h"

namespace qx::gui {

std::vector<std::string> initialActivePageKeys() { return {}; }

}  // namespace qx::gui
