/*
 * Decides by control id what the dialog's top row shows for a group, without touching a widget.
 * The caller walks topRowControls() and shows an id if shownTopRowControls() lists it, and hides
 * it otherwise. An id given to a layout must therefore also stand in topRowControls(), or it is
 * never switched.
 */
#include "gui/shell/workspace/top_row_layout.h"

#include "core/database/enums.h"

namespace qx::gui {
namespace {

constexpr int kSend = 1012;

}  // namespace

const std::vector<int>& topRowControls() {
  static const std::vector<int> ids = {
      1021, 1029, 1017,                                // slot and toll commands
      1077, 1074, 1157, 1075, 1158, 1076,              // voice-mail sub-groups
      1025, 1026, 1027, 1028,                          // titles
      1072, 1023, 1024,                                // software version and model
      1064, 1145, 1147, 1148, 1067, 1066, 1073, 1065,  // System sub-groups, Slots
      1146,                                            // Spd Dial
      1068, 1152, 1069, 1153,                          // Extension Numbering sub-groups, SBCs
      1070, 1154, 1071, 1155,                          // DSS consoles
      1058, 1969, 5086, 1970, 1059, 1971, 5436,        // station and trunk fields
      5084, 1973, 5090, 1972,                          // bin and level fields
      1912, 5215, 5437, 1917, 1916, 1915,              // radio buttons, check, sort, duplicates
      1432, 1428, 1427, 1429,                          // navigation
      1009, 1010, 1011, 1012, 1013};                   // Copy, Swap, Default, Send, Undo
  return ids;
}

// The workspace treats these as one set: pushing the button of a group releases all the others
// listed.
const std::vector<int>& groupButtons() {
  static const std::vector<int> ids = {1001, 1004, 1002, 1003, 1005, 1006,
                                       1007, 1008, 1020, 1014, 1015, 1016};
  return ids;
}

std::vector<int> shownTopRowControls(GroupId group, const LayoutContext& c) {
  // These four are shown for every group, even for a value the switch does not know.
  std::vector<int> shown = {1072, 1023, 1024, 1013};
  auto add = [&shown](std::initializer_list<int> ids) { shown.insert(shown.end(), ids); };
  const bool qx2000 = c.model == MODEL_QX2000;
  switch (group) {
    case GROUP_SYSTEM:
      add({1025, 1064, 1145, 1147, 1148, 1067, 1066});
      if (qx2000) add({1073});
      break;
    case GROUP_PORTS:
      add({1026});
      if (qx2000) add({1010});
      // With a QX2000 whose slot status is available, 1010 and 1021 show offline, and 1029 joins
      // them online. Without the slot status only 1010 is left of the three.
      if (qx2000 && !c.slotStatusUnavailable) add({1021});
      if (qx2000 && !c.slotStatusUnavailable && !c.offline) add({1029});
      break;
    case GROUP_STATIONS:
      add({1025, 1058, 1969, 5086, 1970, 1009, 1010, 1011, 1432, 1428, 1427, 1429});
      break;
    case GROUP_TRUNKS:
      add({1025, 1059, 1971, 5086, 5436, 1009, 1010, 1011, 1432, 1428, 1427, 1429});
      break;
    case GROUP_EXT_NUMBERING:
      add({1026, 1068, 1152, 1069});
      break;
    case GROUP_TOLL_RESTRICTION:
      add({1027, 5090, 1972, 1432, 1428, 1427, 1429});
      break;
    case GROUP_DSS_CONSOLE:
      add({1026, 1070, 1154, 1071, 1155});
      break;
    case GROUP_SPEED_DIAL:
      add({1026, 5084, 1973, 1432, 1428, 1427, 1429});
      break;
    case GROUP_VOICE_MAIL:
      add({1025, 1077, 1074, 1157, 1075, 1158, 1076});
      break;
    default:
      break;
  }
  // Send depends on the session alone, not on the group: offline it is not listed and so gets
  // hidden.
  if (!c.offline) add({kSend});
  return shown;
}

}  // namespace qx::gui
