#pragma once
// The grid of 64 per-trunk lists that the trunk access pages share: four columns of sixteen
// trunks, each a numbered drop-down list whose item index is the stored value. Every page keeps
// all 64 values on both models; a QX1000 shows only trunks 1 to 6 and the first column's
// headings.
//
//   const AccessGridLayout kGrid{"Trunk Line Access (1803)", "Line Access", kAccessItems,
//                                lineAccessListId};
//   fields: accessGridField(kGrid, QX_INT_CELL(db.g_station_trunk_line_access[c.element][c.group]),
//                           QX_FLAG_CELL(f.g_station_modified[STATION_ROW_1803][c.group]))
//   CreateControls: buildAccessGrid(window, kGrid); on every load: showAccessGridForModel(...).
#include <span>

#include "gui/pages/common/page_fields.h"

class QWidget;

namespace qx::gui {

inline constexpr int kAccessGridTrunks = 64;

struct AccessGridLayout {
  const char* title;         // the group box, with the program number
  const char* valueHeading;  // the second heading of each column
  std::span<const char* const> items;
  ControlIdOf listId;  // the list of trunk index i (0..63)
};

// The lists of the trunk line access dialogs and of the trunk ring assignment dialog.
int lineAccessListId(int trunk);
int ringAssignListId(int trunk);
// The number label of trunk index i: 0 for trunks 1 to 6, whose labels have no id.
int accessGridLabelId(int trunk);

inline constexpr const char* kLineAccessItems[] = {"No Access", "Incoming Only", "Outgoing Only",
                                                   "Full Access"};

// Builds the group box with the 64 labelled lists (filled with the items) into the window.
void buildAccessGrid(QWidget* window, const AccessGridLayout& layout);
// QX1000: the lists and labels of trunks 7 to 64 and the headings of columns 2 to 4 hidden;
// QX2000: all shown.
void showAccessGridForModel(QWidget* window, const AccessGridLayout& layout, int model);

// After a page's load: the model's rows shown, and the focus on trunk 1's list.
void showLoadedAccessGrid(QWidget* window, const AccessGridLayout& layout, int model);

// The 64 rows: trunk index i is element i of `cell` (c.element), each edit raising `flag`.
FieldRow accessGridField(const AccessGridLayout& layout, IntCell cell, FlagCell flag);

}  // namespace qx::gui
