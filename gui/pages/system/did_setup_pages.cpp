/*
 * Shows the DID translation table twenty entries to a page, with one class serving all five pages
 * by page number. rowsOf() binds each control id to its table element, change flag and enable
 * rule, while CreateControls() lays out widgets under the same ids; both take them from
 * columnsOf(), so the two cannot drift apart. Enabling depends on the system model and, online, on
 * which programs have arrived. Number fields also pass through checkEntry() when focus leaves
 * them, which corrects the text and the page's copy together.
 */
#include "gui/pages/system/did_setup_pages.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <array>
#include <vector>

#include "core/database/change_flags.h"
#include "core/database/enums.h"
#include "core/database/session_state.h"
#include "core/rules/system/did_entries.h"
#include "core/session/session_control.h"
#include "gui/framework/focus_check.h"
#include "gui/framework/page_look.h"
#include "gui/framework/ui_seam.h"

namespace qx::gui {
namespace {

using qx::core::kDidEntriesPerPage;
using qx::core::PAGE_MODIFIED_1401;
using qx::core::PAGE_MODIFIED_1402;
using qx::core::PAGE_MODIFIED_1403;
using qx::core::RECEIVED_1401;

constexpr int kDigitsCombo = 1058;
// Indexed by page - 1, and the ids run downwards: page 1 is 933, page 5 is 929.
constexpr std::array<int, 5> kDialogs = {933, 932, 931, 930, 929};
constexpr const char* kDigitTexts[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
constexpr const char* kCategoryTexts[] = {"Normal", "w/o Charge", "Cld Pty Rls"};
// Used twice: as headings over both halves and as the column part of each cell's name. Entries 1
// to 3 must keep the order input, day, night in which the loops visit the edits.
constexpr const char* kColumns[] = {"Entry", "Input", "Output Day", "Output Night", "MFC Category"};

// program is an offset from 1401: 0, 1 or 2. Offline nothing is awaited, so the answer is true.
bool arrived(int program) {
  return !qx::session::g_session_control.online() ||
         g_program_received.get(RECEIVED_1401 + program) == 1;
}
bool qx1000() { return g_system_model.load() == MODEL_QX1000; }

bool digitsEnabled(const qx::core::SystemDatabase&, const Cell&) { return arrived(0) && !qx1000(); }
// Page 1's numbers are locked on the QX1000 even after 1402 has arrived. The other pages use
// numbersEnabled(), which has no model condition.
bool firstNumbersEnabled(const qx::core::SystemDatabase&, const Cell&) {
  return arrived(1) && !qx1000();
}
bool numbersEnabled(const qx::core::SystemDatabase&, const Cell&) { return arrived(1); }
// Waits for 1403 alone, so on a QX1000 page 1's categories can be edited while its numbers cannot.
bool categoriesEnabled(const qx::core::SystemDatabase&, const Cell&) { return arrived(2); }

// A number column's edit ids run in blocks: the first `FirstRun` rows from `Base`, then nine
// rows from Base + 39, then the rest from Base + 78.
template <int Base, int FirstRun>
int runId(int row) {
  // With Base 1488 and FirstRun 11, rows 0 to 10 give 1488 to 1498 and rows 11 to 19 give 1527 to
  // 1535. With FirstRun 9, rows 9 to 17 give 1527 to 1535 and rows 18 and 19 give 1566 and 1567.
  // The three columns' bases lie 13 apart, so runs of up to eleven ids interleave without meeting.
  if (row < FirstRun) return Base + row;
  if (row < FirstRun + 9) return Base + 39 + row - FirstRun;
  return Base + 78 + row - FirstRun - 9;
}

// The number columns need a function from row to id because their ids jump; the category ids are
// consecutive, so a first id is enough.
struct Columns {
  ControlIdOf input, day, night;
  int firstCategory;
};
// Page 1's left half holds eleven rows, the other pages' nine.
constexpr Columns kFirstPage{&runId<1488, 11>, &runId<1501, 11>, &runId<1514, 11>, 1097};
constexpr Columns kOtherPages{&runId<1488, 9>, &runId<1501, 9>, &runId<1514, 9>, 1096};

const Columns& columnsOf(int page) { return page == 1 ? kFirstPage : kOtherPages; }

std::vector<FieldRow> rowsOf(int page) {
  const Columns& ids = columnsOf(page);
  // Zero-based index of the page's first entry: 0 on page 1, 20 on page 2, 80 on page 5.
  const int first = qx::core::didEntryIndex(page, 0);
  // The pages' flags are consecutive, so page 3 raises PAGE_MODIFIED_1402 + 2 for its numbers and
  // PAGE_MODIFIED_1403 + 2 for its categories.
  const int numbersFlag = PAGE_MODIFIED_1402 + page - 1;
  const EnableRule numbers = page == 1 ? &firstNumbersEnabled : &numbersEnabled;
  std::vector<FieldRow> rows;
  if (page == 1)
    rows.push_back(comboField(kDigitsCombo, QX_INT_CELL(db.g_did_digit_count_index))
                       .items(kDigitTexts)
                       .raisesPageModified(PAGE_MODIFIED_1401)
                       .enabledWhen(&digitsEnabled));
  // The id 0 is a placeholder, as ids() supplies one per row. repeat() covers twenty elements from
  // first, so c.element is an index into the whole table and not into the page.
  const auto number = [&](ControlIdOf id, TextCell cell) {
    rows.push_back(editField(0, cell)
                       .ids(id)
                       .repeat(kDidEntriesPerPage, 1, first)
                       .maxLength(8)
                       .raisesPageModified(numbersFlag)
                       .enabledWhen(numbers));
  };
  number(ids.input, QX_TEXT_CELL(db.g_did_input[c.element]));
  number(ids.day, QX_TEXT_CELL(db.g_did_output_day[c.element]));
  number(ids.night, QX_TEXT_CELL(db.g_did_output_night[c.element]));
  rows.push_back(comboField(ids.firstCategory, QX_INT_CELL(db.g_did_mfc_category[c.element]))
                     .repeat(kDidEntriesPerPage, 1, first)
                     .items(kCategoryTexts)
                     .raisesPageModified(PAGE_MODIFIED_1403 + page - 1)
                     .enabledWhen(&categoriesEnabled));
  return rows;
}

QString captionOf(int page) { return QStringLiteral("DID Setup %1/5").arg(page); }

}  // namespace

// page must be 1 to 5, since it indexes kDialogs unchecked. The base is built before m_page is
// set, so its arguments use the parameter.
DidSetupPage::DidSetupPage(int page)
    : FieldPage(kDialogs[static_cast<std::size_t>(page - 1)], captionOf(page), rowsOf(page)),
      m_page(page) {}

void DidSetupPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->setSpacing(4);
  if (m_page == 1) {
    auto* box = new QGroupBox(QStringLiteral("DID Configuration (1401)"), window);
    auto* row = new QHBoxLayout(box);
    row->addWidget(new QLabel(QStringLiteral("Number of DID Digits"), box));
    row->addWidget(makeControl<QComboBox>(box, kDigitsCombo));
    row->addStretch();
    outer->addWidget(box);
  }
  auto* box = new QGroupBox(QStringLiteral("DID Translation Table (1402/1403)"), window);
  auto* grid = new QGridLayout(box);
  grid->setVerticalSpacing(2);
  grid->setContentsMargins(8, 4, 8, 4);
  const Columns& ids = columnsOf(m_page);
  // Both halves show ten rows on every page. The runs in runId() decide ids, not positions.
  const int half = kDidEntriesPerPage / 2;
  for (int side = 0; side < 2; ++side) {
    // The left half takes columns 0 to 4 and the right half 6 to 10; column 5 stays free as the
    // gap.
    const int column = side * 6;
    for (int c = 0; c < 5; ++c)
      grid->addWidget(new QLabel(QString::fromLatin1(kColumns[c]), box), 0, column + c);
    for (int r = 0; r < half; ++r) {
      const int row = side * half + r;
      // Labels count from 1: on page 2 the right half starts at row 10, which is index 30 and
      // reads "31".
      auto* entry = new QLabel(QString::number(qx::core::didEntryIndex(m_page, row) + 1), box);
      entry->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grid->addWidget(entry, r + 1, column);
      const QString entryName = QStringLiteral("Entry ") + entry->text();
      int c = 1;
      for (const ControlIdOf idOf : {ids.input, ids.day, ids.night}) {
        const int id = idOf(row);
        auto* edit = makeControl<QLineEdit>(box, id);
        nameGridCell(edit, gridCellName(entryName, QString::fromLatin1(kColumns[c])),
                     c == 1 ? entry : nullptr);
        // Room for nine digits although eight is the maximum, so a full number is not cut off at
        // the edge.
        edit->setMinimumWidth(
            std::max(edit->minimumSizeHint().width(),
                     edit->fontMetrics().horizontalAdvance(QStringLiteral("000000000"))));
        installFocusCheck(edit, [this, id] { return checkEntry(id); });
        grid->addWidget(edit, r + 1, column + c++);
      }
      auto* category = makeControl<QComboBox>(box, ids.firstCategory + row);
      nameGridCell(category, gridCellName(entryName, QString::fromLatin1(kColumns[4])));
      grid->addWidget(category, r + 1, column + 4);
    }
  }
  grid->setColumnMinimumWidth(5, 12);
  // Tab runs through each entry's three numbers, entry by entry, then the digits and the
  // categories.
  std::vector<QWidget*> order;
  // Looks the widgets up by id, so this has to come after the grid is filled. Creation order will
  // not do here, because it puts each category right after its entry's numbers.
  for (int row = 0; row < kDidEntriesPerPage; ++row)
    for (const ControlIdOf idOf : {ids.input, ids.day, ids.night})
      order.push_back(control<QWidget>(idOf(row)));
  if (m_page == 1) order.push_back(control<QWidget>(kDigitsCombo));
  for (int row = 0; row < kDidEntriesPerPage; ++row)
    order.push_back(control<QWidget>(ids.firstCategory + row));
  // Links neighbours from front to back, as setTabOrder() needs for a chain: 81 widgets on page 1,
  // 80 on the others.
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  outer->addWidget(box);
  outer->addStretch();
}

// The entry check as the user leaves a number field he typed into: drops every character but
// 0-9 and *, and when it dropped something says so, shows the rest and keeps the focus there.
// The corrected text is an edit of the user's: it raises the page's numbers flag. A stored entry
// only passed through stands as it is.
bool DidSetupPage::checkEntry(int id) {
  auto* edit = control<QLineEdit>(id);
  // Returning true lets the focus go.
  if (edit == nullptr || !typedInto(id)) return true;
  const std::string typed = edit->text().toStdString();
  // "12-3#*" becomes "123*". Equal strings mean that nothing was dropped, so a correct entry
  // leaves without a message or a further edit.
  const std::string kept = qx::core::cleanDidNumber(typed);
  if (kept == typed) return true;
  AfxMessageBox(QString::fromLatin1(qx::core::kDidInvalidCharacters));
  const QString text = QString::fromLatin1(kept);
  edit->setText(text);
  // setText() changes the widget; this brings the page's copy in line, so that a later store does
  // not take the uncorrected text.
  setFieldText(id, text);
  markEdited(id);
  return false;
}

std::vector<PagePlacement> didSetupPlacements() {
  return {place<TrunkDIDSetupPPage1>(), place<TrunkDIDSetupPPage2>(), place<TrunkDIDSetupPPage3>(),
          place<TrunkDIDSetupPPage4>(), place<TrunkDIDSetupPPage5>()};
}

}  // namespace qx::gui
