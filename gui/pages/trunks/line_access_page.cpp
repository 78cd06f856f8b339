/*
 * Connects one trunk's line access cells to the shared access grid. The layout kGrid serves the
 * field row, the building of the controls and both display calls, so the ids and the item count
 * agree among them.
 */
#include "gui/pages/trunks/line_access_page.h"

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/session_state.h"

namespace qx::gui {

using namespace qx::core;

namespace {

const AccessGridLayout kGrid{"Trunk Line Access (1006)", "Line Access", kLineAccessItems,
                             lineAccessListId};
const FieldRow kField =
    accessGridField(kGrid, QX_INT_CELL(db.g_trunk_line_access[c.element][c.group]),
                    QX_FLAG_CELL(f.g_trunk_modified[TRUNK_ROW_1006][c.group]));

}  // namespace

TrunkLineAccess::TrunkLineAccess()
    : TrunkPage(IDD, QStringLiteral("Trunk Access"), std::span<const FieldRow>(&kField, 1)) {}

void TrunkLineAccess::CreateControls(QWidget* window) {
  buildAccessGrid(window, kGrid);
  showAccessGridForModel(window, kGrid, g_system_model);
}

// Runs after each load, so the grid is adjusted again for the model once the trunk's values are
// in.
void TrunkLineAccess::afterLoad() { showLoadedAccessGrid(window(), kGrid, g_system_model); }

}  // namespace qx::gui
