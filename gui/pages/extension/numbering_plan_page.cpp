#include "gui/pages/extension/numbering_plan_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <mutex>

#include "core/database/enums.h"
#include "core/database/session_state.h"
#include "core/rules/common/extension_numbers.h"
#include "gui/framework/page_look.h"

namespace qx::gui {

using namespace qx::core;

namespace {

constexpr int kSingleDigitAccess = 5421;
constexpr int kFunctionIds[] = {1125, 1038, 1039, 1108, 1109, 1110, 1121, 1122, 1123, 1124};
constexpr const char* kFunctions[] = {"Operator", "Extension", "Trunk Group"};

constexpr const char* kShortDigits[] = {"1", "2"};
constexpr const char* kLongDigits[] = {"2", "3"};

using Self = SystemNumberingPPage;

int functionId(int digit) { return kFunctionIds[digit]; }

// The digit's lists as the page holds them.
DigitLists listsOf(const FieldPage& page, int digit) {
  return {page.fieldValue(Self::shortListId(digit)), page.fieldValue(Self::longListId(digit))};
}

// The two expected-digit lists share one cell: each shows it for the stored function; a
// function of neither leaves the list as it was.
DigitLists shownLists(const FormView& view) {
  const auto d = static_cast<std::size_t>(view.cell.element);
  return digitListsFor(view.db.g_numbering_plan.digit_function[d], view.storedValue(),
                       listsOf(view.page, view.cell.element));
}
int shortShown(const FieldForm&, const FormView& view) { return shownLists(view).shortIndex; }
int longShown(const FieldForm&, const FormView& view) { return shownLists(view).longIndex; }

// A new function or a new choice: the expected digits are what the digit's visible list says.
void writeExpected(SystemDatabase& db, const FormView& view) {
  const int d = view.cell.element;
  Int& expected = db.g_numbering_plan.expected_digits[static_cast<std::size_t>(d)];
  expected = expectedDigitsOf(view.page.fieldValue(functionId(d)), listsOf(view.page, d), expected);
}
void functionWritten(const FieldForm&, SystemDatabase& db, const FormView& view,
                     const FormEntry& entry) {
  db.g_numbering_plan.digit_function[static_cast<std::size_t>(view.cell.element)] = entry.value;
  writeExpected(db, view);
}
void listWritten(const FieldForm&, SystemDatabase& db, const FormView& view, const FormEntry&) {
  writeExpected(db, view);
}

constexpr FieldForm kFunctionForm = FieldForm{}.writtenBy(functionWritten);
constexpr FieldForm kShortForm = FieldForm{}.choiceBy(shortShown).writtenBy(listWritten);
constexpr FieldForm kLongForm = FieldForm{}.choiceBy(longShown).writtenBy(listWritten);

std::vector<FieldRow> numberingFields() {
  const auto lists = [](ControlIdOf ids, const auto& texts, const FieldForm& form) {
    return comboField(0, QX_INT_CELL(db.g_numbering_plan.expected_digits[c.element]))
        .repeat(10)
        .ids(ids)
        .items(texts)
        .shownAs(form)
        .raisesPageModified(EXT_PM_NUMBERING_PLAN);
  };
  // The functions first: the lists show the digits for them.
  return {
      comboField(0, QX_INT_CELL(db.g_numbering_plan.digit_function[c.element]))
          .repeat(10)
          .ids(functionId)
          .items(kFunctions)
          .shownAs(kFunctionForm)
          .raisesPageModified(EXT_PM_NUMBERING_PLAN),
      lists(Self::shortListId, kShortDigits, kShortForm),
      lists(Self::longListId, kLongDigits, kLongForm),
      checkField(kSingleDigitAccess, QX_INT_CELL(db.g_numbering_plan.single_digit_access))
          .raisesPageModified(EXT_PM_NUMBERING_PLAN),
  };
}

}  // namespace

int SystemNumberingPPage::functionComboId(int digit) { return functionId(digit); }

SystemNumberingPPage::SystemNumberingPPage()
    : FieldPage(680, QStringLiteral("Numbering Plan"), numberingFields()) {}

void SystemNumberingPPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  auto* box = new QGroupBox(QStringLiteral("System Numbering (0501)"), window);
  outer->addWidget(box);
  outer->addStretch();
  auto* inside = new QVBoxLayout(box);
  auto* blocks = new QHBoxLayout;
  inside->addLayout(blocks);
  for (int block = 0; block < 2; ++block) {
    auto* grid = new QGridLayout;
    blocks->addLayout(grid);
    grid->addWidget(new QLabel(QStringLiteral("Dialed Digit"), box), 0, 0, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("Function Type"), box), 0, 1, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("Expected Digits"), box), 0, 2, Qt::AlignHCenter);
    for (int row = 1; row <= 5; ++row) {
      const int digit = block * 5 + row - 1;
      auto* label = new QLabel(QString::number(digit), box);
      grid->addWidget(label, row, 0, Qt::AlignHCenter);
      const QString dialed = QStringLiteral("Digit %1").arg(digit);
      auto* function = makeControl<QComboBox>(box, functionComboId(digit));
      nameGridCell(function, gridCellName(dialed, QStringLiteral("Function Type")), label);
      grid->addWidget(function, row, 1);
      // The two lists share one place: the digit's function shows one of them.
      for (const int id : {shortListId(digit), longListId(digit)}) {
        auto* list = makeControl<QComboBox>(box, id);
        nameGridCell(list, gridCellName(dialed, QStringLiteral("Expected Digits")));
        grid->addWidget(list, row, 2);
      }
    }
    blocks->addSpacing(24);
  }
  inside->addWidget(
      makeControl<QCheckBox>(box, kSingleDigitAccess, QStringLiteral("Single Digit Access")));

  // The function lists of digits 1 to 9, the check box, digit 0's function, then the lists.
  std::vector<QWidget*> order;
  for (int d = 1; d < kDigits; ++d) order.push_back(GetDlgItem(functionComboId(d)));
  order.push_back(GetDlgItem(kSingleDigitAccess));
  order.push_back(GetDlgItem(functionComboId(0)));
  for (int d = 0; d < kDigits; ++d) order.push_back(GetDlgItem(shortListId(d)));
  for (int d = 0; d < kDigits; ++d) order.push_back(GetDlgItem(longListId(d)));
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

// Operator and trunk group digits show the short list, any other the long one; the short list
// is off for a trunk group.
void SystemNumberingPPage::showDigit(int digit) {
  const int function = fieldValue(functionComboId(digit));
  const bool shortShown = usesShortDigitList(function);
  QWidget* shortList = GetDlgItem(shortListId(digit));
  QWidget* longList = GetDlgItem(longListId(digit));
  if (shortList == nullptr || longList == nullptr) return;
  shortList->setVisible(shortShown);
  longList->setVisible(!shortShown);
  shortList->setEnabled(function != DIGIT_FUNCTION_TRUNK_GROUP);
}

void SystemNumberingPPage::afterLoad() {
  for (int d = 0; d < kDigits; ++d) showDigit(d);
  focusField(functionComboId(1));
}

void SystemNumberingPPage::onUserEdit(int id) {
  for (int d = 0; d < kDigits; ++d) {
    if (id != functionComboId(d)) continue;
    readPageControls();
    if (fieldValue(id) == DIGIT_FUNCTION_TRUNK_GROUP) setFieldValue(shortListId(d), 0);
    showField(shortListId(d));
    showDigit(d);
  }
}

// Without a window the page has shown nothing since its sheet was built: it writes nothing.
bool SystemNumberingPPage::StoreToDatabase() {
  if (!hasWindow()) return true;
  return FieldPage::StoreToDatabase();
}

}  // namespace qx::gui
