/*
 * Binds the toll level's option cells to controls for two pages, one per region. Each page has a
 * list of field rows, handed to TollLevelPage by the constructor, and a CreateControls that builds
 * the widgets; the control id is the link between the two, so an id must appear in both. In the
 * cell expressions c.group is the toll level, and every row passes through levelOption for its
 * change flag and its enabling rule.
 */
#include "gui/pages/toll/toll_options_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "gui/framework/page_look.h"
#include "gui/framework/text_fit.h"

namespace qx::gui {

using namespace qx::core;

namespace {

using D = TollRestrictionDialog;
using LA = TollRestrictLASCOptions;

// Every edit marks program 0601 of the level; online the level's toll data must have arrived.
FieldRow levelOption(const FieldRow& row) {
  // Row 0 of the level flags stands for program 0601, and c.group picks the level, so an edit
  // marks just the level being shown.
  return row.raises(QX_FLAG_CELL(f.g_toll_level_modified[0][static_cast<std::size_t>(c.group)]))
      .enabledWhen(QX_ENABLE_RULE(TollLevelPage::levelDataArrived(c.group)));
}

// A macro because the argument is the name of a struct member, which a function could not take.
// Each use gives a cell of another option array, indexed by the level.
#define QX_LEVEL_OPTION(member) \
  QX_INT_CELL(db.g_toll_level_option.member[static_cast<std::size_t>(c.group)])

// The order here is not the order on the screen: CreateControls places Operator Assisted Calls
// second, and the ids keep each box with its cell.
const FieldRow kUnitedStatesFields[] = {
    levelOption(checkField(D::kActiveDialPad, QX_LEVEL_OPTION(active_dial_pad))),
    levelOption(checkField(D::kInternational, QX_LEVEL_OPTION(international_dialing))),
    levelOption(checkField(D::kN11, QX_LEVEL_OPTION(n11_dialing))),
    levelOption(checkField(D::kOperatorAssisted, QX_LEVEL_OPTION(operator_assisted_calls))),
    levelOption(checkField(D::kDial101x, QX_LEVEL_OPTION(dial_101x))),
};

#undef QX_LEVEL_OPTION

// Limits the typed length and also sets the width of the edit field, so the two change together.
constexpr int kEmergencyDigits = 8;

constexpr const char* kDialing[] = {"Deny", "Allow", "Table A", "Table B"};
constexpr const char* kOffsets[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

// Digit N's lists: the top row holds the even digits (1096, 1098, ...), the bottom row the odd
// ones (1106, 1108, ...).
int dialingId(int digit) { return (digit % 2 == 0 ? 1096 : 1106) + 2 * (digit / 2); }

// Builds 21 rows: a dialing list and an offset list for each of the ten digits, then the emergency
// number.
std::vector<FieldRow> latinAmericaFields() {
  std::vector<FieldRow> rows;
  for (int digit = 0; digit < 10; ++digit) {
    // The digit travels with the row as its param and comes back as c.param, since c.group is
    // already taken by the level. Middle index 0 of the table is the dialing choice, 1 the offset.
    rows.push_back(levelOption(
        comboField(dialingId(digit),
                   QX_INT_CELL(db.g_toll_zero_plus_n_dialing[static_cast<std::size_t>(c.param)][0]
                                                            [static_cast<std::size_t>(c.group)]))
            .withParam(digit)
            .items(kDialing)));
    // dialingId steps by 2 within a row of digits, which leaves the id after each dialing list
    // free for the offset list. Digit 7 gives 1106 + 2 * 3 = 1112 for dialing and 1113 for the
    // offset.
    rows.push_back(levelOption(
        comboField(dialingId(digit) + 1,
                   QX_INT_CELL(db.g_toll_zero_plus_n_dialing[static_cast<std::size_t>(c.param)][1]
                                                            [static_cast<std::size_t>(c.group)]))
            .withParam(digit)
            .items(kOffsets)));
  }
  rows.push_back(levelOption(
      editField(LA::kEmergencyNumber,
                QX_TEXT_CELL(db.g_toll_emergency_number[static_cast<std::size_t>(c.group)]))
          .maxLength(kEmergencyDigits)));
  return rows;
}

}  // namespace

TollRestrictionDialog::TollRestrictionDialog()
    : TollLevelPage(439, QStringLiteral("Options"), kUnitedStatesFields, true) {}

void TollRestrictionDialog::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  auto* box =
      new QGroupBox(QStringLiteral("Toll Restriction Level Permitted Options (0601)"), window);
  auto* row = new QHBoxLayout(box);
  // The tab order of the row, left to right.
  const std::pair<int, const char*> boxes[] = {{kActiveDialPad, "Active Dial Pad"},
                                               {kOperatorAssisted, "Operator Assisted Calls"},
                                               {kInternational, "International Dialing"},
                                               {kN11, "N11 Dialing"},
                                               {kDial101x, "101X Dialing"}};
  for (const auto& [id, text] : boxes)
    row->addWidget(makeControl<QCheckBox>(box, id, QString::fromLatin1(text)));
  row->addStretch();
  outer->addWidget(box);
  outer->addStretch();
}

// Makes the file's own id rule available to the class; offsetListId adds 1 to it, so both lists
// follow one formula.
int TollRestrictLASCOptions::dialingListId(int digit) { return dialingId(digit); }

TollRestrictLASCOptions::TollRestrictLASCOptions()
    : TollLevelPage(934, QStringLiteral("Options"), latinAmericaFields(), true) {}

void TollRestrictLASCOptions::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  auto* box =
      new QGroupBox(QStringLiteral("Toll Restriction Level Permitted Options (0601)"), window);
  auto* inside = new QVBoxLayout(box);
  auto* emergency = new QHBoxLayout;
  emergency->addWidget(new QLabel(QStringLiteral("Emergency Number"), box));
  auto* number = makeControl<QLineEdit>(box, kEmergencyNumber);
  fitEditToText(number, digitSample(kEmergencyDigits));
  emergency->addWidget(number);
  emergency->addStretch();
  inside->addLayout(emergency);

  auto* table = new QGroupBox(QStringLiteral("0+N Dialing Table"), box);
  auto* grid = new QGridLayout(table);
  // Each pair of digits takes three grid columns: label, dialing, offset. The headings therefore
  // stand over columns 1 and 2, 4 and 5, and so on up to 13 and 14.
  for (int pair = 0; pair < 5; ++pair) {
    grid->addWidget(new QLabel(QStringLiteral("Dialing"), table), 0, 3 * pair + 1);
    grid->addWidget(new QLabel(QStringLiteral("Offset"), table), 0, 3 * pair + 2);
  }
  for (int digit = 0; digit < 10; ++digit) {
    // Even digits go to row 1 and odd ones to row 2, below the headings. Digit 7 lands in row 2
    // with its label in column 9, its dialing list in 10 and its offset list in 11.
    const int row = 1 + digit % 2;
    const int column = 3 * (digit / 2);
    auto* label = new QLabel(QString::number(digit), table);
    grid->addWidget(label, row, column, Qt::AlignRight);
    // Each digit's pair of lists apart from the pair before it.
    if (column > 0) grid->setColumnMinimumWidth(column, label->sizeHint().width() + 12);
    const QString name = QStringLiteral("Digit %1").arg(digit);
    auto* dialing = makeControl<QComboBox>(table, dialingListId(digit));
    // The digit is the one visible label for two lists, so each list gets a name made of the digit
    // and its column heading.
    nameGridCell(dialing, gridCellName(name, QStringLiteral("Dialing")), label);
    grid->addWidget(dialing, row, column + 1);
    auto* offset = makeControl<QComboBox>(table, offsetListId(digit));
    nameGridCell(offset, gridCellName(name, QStringLiteral("Offset")));
    grid->addWidget(offset, row, column + 2);
  }
  // Column 15 is the first one past the last offset list; it takes the spare width and keeps the
  // lists together at the left.
  grid->setColumnStretch(15, 1);
  inside->addWidget(table);
  outer->addWidget(box);
  outer->addStretch();
}

}  // namespace qx::gui
