/*
 * Builds the grid of trunk lists, binds it to table cells and shows or hides parts of it by model.
 * Widgets are reached by control id, and the run tables turn a 0-based trunk index into that id.
 * The same AccessGridLayout has to be used for building, showing and the field row, because its
 * listId is what ties the three together. The grid must be built before it is shown for a model.
 */
#include "gui/pages/common/access_grid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

#include "core/database/enums.h"
#include "gui/framework/control_id.h"
#include "gui/framework/page_look.h"

namespace qx::gui {
namespace {

constexpr int kRowsPerColumn = 16;
constexpr int kColumns = 4;
constexpr int kFixedLabels = 6;  // trunks 1 to 6 are labelled without ids
// For each column, the id of the "Trunk" heading and of the value heading. The first column's 0
// means no id is set, and its headings are never hidden.
constexpr int kHeadingIds[kColumns][2] = {{0, 0}, {1203, 1204}, {1205, 1206}, {1207, 1208}};

// Runs of consecutive ids: trunks first..last (1-based) from id `start`.
struct IdRun {
  int first;
  int last;
  int start;
};

// Index 9 is trunk 10; in kLineAccessLists it falls in the run {9, 20, 1108} and gives 1109. A
// trunk outside all runs gives 0.
int idIn(std::span<const IdRun> runs, int trunk) {
  const int t = trunk + 1;
  for (const IdRun& r : runs)
    if (t >= r.first && t <= r.last) return r.start + (t - r.first);
  return 0;
}

constexpr IdRun kLineAccessLists[] = {
    {1, 3, 5584},   {4, 5, 1099},   {6, 6, 5587},   {7, 8, 1102},   {9, 20, 1108},
    {21, 21, 1120}, {22, 25, 1121}, {26, 29, 1125}, {30, 48, 1129}, {49, 64, 1152}};
// Trunks 53 to 56 get 5584 to 5587, ids that kLineAccessLists uses too, so the two grids cannot
// share a window.
constexpr IdRun kRingAssignLists[] = {{1, 48, 5536}, {49, 52, 5596}, {53, 64, 5584}};
constexpr IdRun kLabels[] = {{7, 8, 1085},   {9, 20, 1087},  {21, 21, 1101}, {22, 25, 1104},
                             {26, 29, 1148}, {30, 48, 1168}, {49, 64, 1187}};

}  // namespace

int lineAccessListId(int trunk) { return idIn(kLineAccessLists, trunk); }
int ringAssignListId(int trunk) { return idIn(kRingAssignLists, trunk); }
int accessGridLabelId(int trunk) { return idIn(kLabels, trunk); }

// The box is appended to the window's QVBoxLayout if it has one. Otherwise the window must have no
// layout, since Qt does not replace an existing one.
void buildAccessGrid(QWidget* window, const AccessGridLayout& layout) {
  auto* outer = qobject_cast<QVBoxLayout*>(window->layout());
  if (outer == nullptr) {
    outer = new QVBoxLayout(window);
    outer->setContentsMargins(4, 4, 4, 4);
  }
  auto* box = new QGroupBox(QString::fromLatin1(layout.title), window);
  outer->addWidget(box);
  auto* grid = new QGridLayout(box);
  grid->setVerticalSpacing(2);
  for (int column = 0; column < kColumns; ++column) {
    // Each block takes three grid columns: number, list and gap. Trunks run downwards, so trunk 17
    // (index 16) tops the second block, at grid column 3.
    const int x = column * 3;
    // "Trunk" stands over its right-aligned numbers, the value heading over its lists.
    const auto heading = [&](int id, const char* text, int at, Qt::Alignment align) {
      auto* label = new QLabel(QString::fromLatin1(text), box);
      if (id != 0) setControlId(label, id);
      grid->addWidget(label, 0, at, align | Qt::AlignBottom);
    };
    heading(kHeadingIds[column][0], "Trunk", x, Qt::AlignRight);
    heading(kHeadingIds[column][1], layout.valueHeading, x + 1, Qt::AlignLeft);
    for (int row = 0; row < kRowsPerColumn; ++row) {
      const int trunk = column * kRowsPerColumn + row;
      auto* number = new QLabel(QString::number(trunk + 1), box);
      number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      if (trunk >= kFixedLabels) setControlId(number, accessGridLabelId(trunk));
      grid->addWidget(number, row + 1, x);
      auto* list = makeControl<QComboBox>(box, layout.listId(trunk));
      for (const char* item : layout.items) list->addItem(QString::fromLatin1(item));
      grid->addWidget(list, row + 1, x + 1, Qt::AlignLeft);
      nameGridCell(list,
                   gridCellName(QStringLiteral("Trunk %1").arg(trunk + 1),
                                QString::fromLatin1(layout.valueHeading)),
                   number);
    }
    if (column + 1 < kColumns) grid->setColumnMinimumWidth(x + 2, 8);
  }
}

// A model other than these two leaves the grid as it is.
void showAccessGridForModel(QWidget* window, const AccessGridLayout& layout, int model) {
  if (window == nullptr || (model != MODEL_QX1000 && model != MODEL_QX2000)) return;
  const bool all = model == MODEL_QX2000;
  // An id without a control in the window is skipped.
  const auto show = [window](int id, bool visible) {
    if (QWidget* w = findControl(window, id)) w->setVisible(visible);
  };
  for (int trunk = kFixedLabels; trunk < kAccessGridTrunks; ++trunk) {
    show(layout.listId(trunk), all);
    show(accessGridLabelId(trunk), all);
  }
  // The first six lists are shown on both models; their labels have no id and are left alone.
  for (int trunk = 0; trunk < kFixedLabels; ++trunk) show(layout.listId(trunk), true);
  for (int column = 1; column < kColumns; ++column) {
    show(kHeadingIds[column][0], all);
    show(kHeadingIds[column][1], all);
  }
}

void showLoadedAccessGrid(QWidget* window, const AccessGridLayout& layout, int model) {
  showAccessGridForModel(window, layout, model);
  if (auto* first = findControl<QComboBox>(window, layout.listId(0)))
    first->setFocus(Qt::OtherFocusReason);
}

// The 0 is only a start value: ids() gives each of the 64 repeated rows its own list id.
FieldRow accessGridField(const AccessGridLayout& layout, IntCell cell, FlagCell flag) {
  return comboField(0, cell).repeat(kAccessGridTrunks).ids(layout.listId).raises(flag);
}

}  // namespace qx::gui
