/*
 * Turns a page descriptor into a grid of check boxes over g_cos_option and keeps each row's All
 * and None boxes in step with its cells. fieldsOf() builds the field list handed to FieldPage, and
 * CreateControls() makes the widgets under the same ids. State then sits in three places: the
 * table, the page's members and the boxes. row() and setRow() touch just the members, so the click
 * handlers bracket them with UpdateData(true), which reads the boxes, and UpdateData(false), which
 * shows the result.
 */
#include "gui/pages/system/cos_grid_pages.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "core/database/session_state.h"
#include "gui/framework/page_look.h"

namespace qx::gui {
namespace {

// All and None are screen state: shown for the row's line as loaded, never stored.
qx::core::CosGridRow storedRow(const FormView& view) {
  // view.cell.param is the option that fieldsOf() attached with withParam(), so it selects the
  // table line. The marks are worked out on a copy, and the table itself stays untouched.
  qx::core::CosGridRow row;
  const auto& line = view.db.g_cos_option[static_cast<std::size_t>(view.cell.param)];
  for (std::size_t k = 0; k < COS_COUNT; ++k) row.cells[k] = line[k];
  qx::core::cosDeriveMarks(row);
  return row;
}
int allShown(const FieldForm&, const FormView& view) { return storedRow(view).all; }
int noneShown(const FieldForm&, const FormView& view) { return storedRow(view).none; }

constexpr FieldForm kAllForm = FieldForm{}.choiceBy(allShown);
constexpr FieldForm kNoneForm = FieldForm{}.choiceBy(noneShown);

// Every cell of a row is its own field: element k of the row is class k + 1, column k of the
// row's line of g_cos_option. The row's All and None boxes follow its cells.
std::vector<FieldRow> fieldsOf(const CosGridPageDef& def) {
  // Gives each row two mark fields, then one field per class: 17 fields a row with 15 classes. The
  // marks are bound to column 0 merely to have a cell on the right line; their value comes from
  // allShown() or noneShown(), and showOnly() keeps them from writing over class 1.
  std::vector<FieldRow> fields;
  for (const CosGridRowDef& row : def.rows) {
    for (const auto& [id, form] : {std::pair{row.allBox, &kAllForm}, {row.noneBox, &kNoneForm}})
      fields.push_back(
          checkField(id, QX_INT_CELL(db.g_cos_option[static_cast<std::size_t>(c.param)][0]))
              .withParam(row.option)
              .shownAs(*form)
              .showOnly());
    // The cells cannot share one repeated row because their control ids are not consecutive. In
    // the family numbering position 0 is 1869 for class 1, 1885 for class 2 and 2013 for class 10,
    // then jumps to 2187 for class 11. So each field repeats once, starting at element k.
    for (int k = 0; k < static_cast<int>(COS_COUNT); ++k) {
      FieldRow f = checkField(row.cells[static_cast<std::size_t>(k)],
                              QX_INT_CELL(db.g_cos_option[static_cast<std::size_t>(c.param)]
                                                         [static_cast<std::size_t>(c.element)]))
                       .withParam(row.option)
                       .repeat(1, 1, k)
                       .raisesPageModified(def.pageModified);
      // Must stay the same condition as rowEnabled(), which covers the row's All and None boxes;
      // otherwise a locked row could still be changed through its marks.
      if (row.qx2000Only) f = f.enabledWhen(QX_ENABLE_RULE(g_system_model.load() == MODEL_QX2000));
      fields.push_back(f);
    }
  }
  return fields;
}

// Grid columns: 0 holds the section label, 1 the option captions, 2 to 16 the classes, 17 All and
// 18 None. Rows 0 and 1 are headings, so option r sits in grid row r + 2.
constexpr int kFirstClassColumn = 2;
constexpr int kAllColumn = kFirstClassColumn + static_cast<int>(COS_COUNT);
constexpr int kFirstRow = 2;

}  // namespace

// m_def is a reference, so the descriptor must outlive the page; a temporary would dangle. The
// base class is built before m_def, which is why fieldsOf() takes the parameter.
CosGridPage::CosGridPage(const CosGridPageDef& def)
    : FieldPage(def.dialogId, QString::fromLatin1(def.caption), fieldsOf(def)), m_def(def) {}

// Reads the members, not the boxes: after a click, call UpdateData(true) first or the row is out
// of date. r is not checked and must be below m_def.rows.size().
qx::core::CosGridRow CosGridPage::row(std::size_t r) const {
  qx::core::CosGridRow out;
  for (std::size_t k = 0; k < COS_COUNT; ++k) out.cells[k] = fieldValue(m_def.rows[r].cells[k]);
  out.all = fieldValue(m_def.rows[r].allBox);
  out.none = fieldValue(m_def.rows[r].noneBox);
  return out;
}

// Changes the members alone; the boxes follow at the next UpdateData(false).
void CosGridPage::setRow(std::size_t r, const qx::core::CosGridRow& row) {
  for (std::size_t k = 0; k < COS_COUNT; ++k) setFieldValue(m_def.rows[r].cells[k], row.cells[k]);
  setFieldValue(m_def.rows[r].allBox, row.all);
  setFieldValue(m_def.rows[r].noneBox, row.none);
}

bool CosGridPage::rowEnabled(std::size_t r) const {
  return !m_def.rows[r].qx2000Only || g_system_model.load() == MODEL_QX2000;
}

void CosGridPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  auto* group = new QGroupBox(QStringLiteral("Class of Service Options (0101)"), window);
  outer->addWidget(group);
  outer->addStretch();
  auto* grid = new QGridLayout(group);
  grid->setHorizontalSpacing(6);

  const auto label = [group](const char* text) {
    return new QLabel(QString::fromLatin1(text), group);
  };
  grid->addWidget(label("Class of Service"), 0, kFirstClassColumn, 1, static_cast<int>(COS_COUNT),
                  Qt::AlignHCenter);
  grid->addWidget(label("Option"), 1, 1);
  for (int k = 0; k < static_cast<int>(COS_COUNT); ++k)
    grid->addWidget(new QLabel(QString::number(k + 1), group), 1, kFirstClassColumn + k,
                    Qt::AlignHCenter);
  grid->addWidget(label("All"), 1, kAllColumn, Qt::AlignHCenter);
  grid->addWidget(label("None"), 1, kAllColumn + 1, Qt::AlignHCenter);
  grid->addWidget(label(m_def.sectionLabel), kFirstRow, 0, Qt::AlignTop);

  // The cells first, row by row and class by class within a row: that is the tab order.
  for (std::size_t r = 0; r < m_def.rows.size(); ++r) {
    // Qt's default tab order is the order of creation, so merging this loop with the one for the
    // marks would put All and None between the rows' cells.
    const CosGridRowDef& row = m_def.rows[r];
    const int y = kFirstRow + static_cast<int>(r);
    grid->addWidget(label(row.caption), y, 1);
    for (std::size_t k = 0; k < COS_COUNT; ++k) {
      auto* box = makeControl<QCheckBox>(group, row.cells[k]);
      nameGridCell(box, gridCellName(QStringLiteral("Class %1").arg(k + 1),
                                     QString::fromLatin1(row.caption)));
      // ClickFocus takes the box out of the Tab chain but still lets the mouse reach it.
      if (!row.cellTabStops) box->setFocusPolicy(Qt::ClickFocus);
      grid->addWidget(box, y, kFirstClassColumn + static_cast<int>(k), Qt::AlignHCenter);
    }
  }
  // Then the All and None boxes, which some templates reach with Tab after the last cell.
  for (std::size_t r = 0; r < m_def.rows.size(); ++r) {
    const int y = kFirstRow + static_cast<int>(r);
    for (const bool allBox : {true, false}) {
      const CosGridRowDef& row = m_def.rows[r];
      auto* box = makeControl<QCheckBox>(group, allBox ? row.allBox : row.noneBox);
      nameGridCell(box, gridCellName(QString::fromLatin1(row.caption),
                                     allBox ? QStringLiteral("All") : QStringLiteral("None")));
      if (!m_def.markTabStops) box->setFocusPolicy(Qt::ClickFocus);
      grid->addWidget(box, y, allBox ? kAllColumn : kAllColumn + 1, Qt::AlignHCenter);
      // clicked comes from a user's click and not from setChecked(), so showing derived marks does
      // not call onMarkClicked() again. r and allBox are captured by value because both change as
      // the loops go on.
      connect(box, &QAbstractButton::clicked, this,
              [this, r, allBox] { onMarkClicked(r, allBox); });
    }
  }
  // An empty column after None takes the spare width, so the check box columns stay close
  // together.
  grid->setColumnStretch(kAllColumn + 2, 1);
}

// Derives the marks into the members even when no window exists yet. With a window it then shows
// them and enables the mark boxes by hand, since their fields carry no enabledWhen() rule.
void CosGridPage::afterLoad() {
  for (std::size_t r = 0; r < m_def.rows.size(); ++r) {
    qx::core::CosGridRow state = row(r);
    qx::core::cosDeriveMarks(state);
    setRow(r, state);
  }
  if (!hasWindow()) return;
  UpdateData(false);
  for (std::size_t r = 0; r < m_def.rows.size(); ++r)
    for (const int id : {m_def.rows[r].allBox, m_def.rows[r].noneBox})
      if (QWidget* box = GetDlgItem(id)) box->setEnabled(rowEnabled(r));
}

bool CosGridPage::OnSetActive() {
  FieldPage::OnSetActive();
  // front() needs a descriptor with at least one row.
  if (QWidget* first = GetDlgItem(m_def.rows.front().cells.front()))
    first->setFocus(Qt::OtherFocusReason);
  return true;
}

// A cell was clicked; the page is already marked. The cell's own row follows it.
void CosGridPage::onUserEdit(int id) {
  // Looks for the row that owns the clicked id. An id that is no cell matches no row and leaves
  // everything as it is.
  for (std::size_t r = 0; r < m_def.rows.size(); ++r) {
    const auto& cells = m_def.rows[r].cells;
    if (std::find(cells.begin(), cells.end(), id) == cells.end()) continue;
    // The click must reach the members before row() reads them; otherwise the marks would be
    // derived from the cell's old value and setRow() would undo the click.
    UpdateData(true);
    qx::core::CosGridRow state = row(r);
    qx::core::cosDeriveMarks(state);
    setRow(r, state);
    UpdateData(false);
    return;
  }
}

// Reads the whole row first, because setRow() writes all of it back. The clicked mark is then
// taken from its box, and the core rule works out the new row from that state. The edit is
// reported under the first cell's id because the cell fields carry the page flag and the mark
// fields do not.
void CosGridPage::onMarkClicked(std::size_t r, bool allBox) {
  UpdateData(true);
  qx::core::CosGridRow state = row(r);
  // The box shows what the click made of it; no store reads a shown-only field.
  const int id = allBox ? m_def.rows[r].allBox : m_def.rows[r].noneBox;
  (allBox ? state.all : state.none) = control<QCheckBox>(id)->isChecked() ? 1 : 0;
  if (allBox)
    qx::core::cosAllClicked(state);
  else
    qx::core::cosNoneClicked(state);
  setRow(r, state);
  UpdateData(false);
  // Every click marks the page, also one that changes nothing; each cell it changed counts as
  // edited.
  markEdited(m_def.rows[r].cells.front());
}

// The string has to match a className in the descriptor table exactly. A misspelt one still
// compiles and opens the first page's grid.
ClassOfServicePart1PPageTry2::ClassOfServicePart1PPageTry2()
    : CosGridPage(cosGridPage("ClassOfServicePart1PPageTry2")) {}
ClassOfServicePart2aPPageTry1::ClassOfServicePart2aPPageTry1()
    : CosGridPage(cosGridPage("ClassOfServicePart2aPPageTry1")) {}
ClassOfServicePart2bPPageTry1::ClassOfServicePart2bPPageTry1()
    : CosGridPage(cosGridPage("ClassOfServicePart2bPPageTry1")) {}
ClassOfServicePart3aPPageTry1::ClassOfServicePart3aPPageTry1()
    : CosGridPage(cosGridPage("ClassOfServicePart3aPPageTry1")) {}
ClassOfServicePart3bPPageTry1::ClassOfServicePart3bPPageTry1()
    : CosGridPage(cosGridPage("ClassOfServicePart3bPPageTry1")) {}
ClassOfServicePart3cPPageTry1::ClassOfServicePart3cPPageTry1()
    : CosGridPage(cosGridPage("ClassOfServicePart3cPPageTry1")) {}
ClassOfServicePart4aPPageTry1::ClassOfServicePart4aPPageTry1()
    : CosGridPage(cosGridPage("ClassOfServicePart4aPPageTry1")) {}
ClassOfServicePart4bPPageTry1::ClassOfServicePart4bPPageTry1()
    : CosGridPage(cosGridPage("ClassOfServicePart4bPPageTry1")) {}
ClassOfServicePart4cPPageTry1::ClassOfServicePart4cPPageTry1()
    : CosGridPage(cosGridPage("ClassOfServicePart4cPPageTry1")) {}
// Differs from the first constructor by the last digit alone: Try1 is the Paging grid, Try2 the
// Attendant one.
ClassOfServicePart1PPageTry1::ClassOfServicePart1PPageTry1()
    : CosGridPage(cosGridPage("ClassOfServicePart1PPageTry1")) {}

}  // namespace qx::gui
