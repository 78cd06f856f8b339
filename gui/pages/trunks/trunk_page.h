#pragma once
// The base every trunk page moves with: the navigation core (gui/pages/common/item_page.h) over
// trunks 1..64 (QX1000 1..6, no wrap). Online, a trunk counts as there once its five programs
// (1001, 1003, 1004, 1005, 1006) have arrived; until then the page shows what the trunk's tables
// hold, greyed, and neither asks about nor stores anything. Goto asks for a trunk and clamps it
// to the model, leaving the choice in g_current_trunk.
#include <span>

#include "gui/pages/common/item_page.h"

namespace qx::gui {

class TrunkPage : public ItemPage {
  Q_OBJECT
 public:
  TrunkPage(int templateId, QString caption, std::span<const FieldRow> fields);
};

// All five per-trunk programs of `trunk` (1-based) have been received.
bool trunkDataReceived(int trunk);

}  // namespace qx::gui
