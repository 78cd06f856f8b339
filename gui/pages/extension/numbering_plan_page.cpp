#include "gui/pages/extension/numbering_plan_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <mutex>

#include "core/app/enums.h"
#include "core/app/extension_numbers.h"
#include "core/app/session_state.h"
#include "gui/framework/page_look.h"
#include "gui/framework/page_registry.h"

namespace qx::gui {

using namespace qx::core;

namespace {

constexpr int kSingleDigitAccess = 5421;
constexpr int kFunctionIds[] = {1125, 1038, 1039, 1108, 1109, 1110, 1121, 1122, 1123, 1124};
constexpr const char* kFunctions[] = {"Operator", "Extension", "Trunk Group"};

int functionId(int digit) { return kFunctionIds[digit]; }

std::vector<PageField> numberingFields() {
  return {
      comboField(0, QX_INT_CELL(db.g_numbering_plan.digit_function[c.element]))
          .repeat(10)
          .ids(functionId)
          .items(kFunctions)
          .raisesPageModified(EXT_PM_NUMBERING_PLAN),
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
      auto* shortList = makeControl<QComboBox>(box, shortListId(digit));
      shortList->addItems({QStringLiteral("1"), QStringLiteral("2")});
      auto* longList = makeControl<QComboBox>(box, longListId(digit));
      longList->addItems({QStringLiteral("2"), QStringLiteral("3")});
      for (QComboBox* list : {shortList, longList}) {
        nameGridCell(list, gridCellName(dialed, QStringLiteral("Expected Digits")));
        grid->addWidget(list, row, 2);
        connect(list, &QComboBox::activated, this, [this] { markListEdited(); });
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

void SystemNumberingPPage::DoDataExchange(DataExchange& dx) {
  FieldPage::DoDataExchange(dx);
  for (int d = 0; d < kDigits; ++d) {
    auto& lists = m_lists[static_cast<std::size_t>(d)];
    int shortIndex = lists.shortIndex;
    int longIndex = lists.longIndex;
    DDX_CBIndex(dx, shortListId(d), shortIndex);
    DDX_CBIndex(dx, longListId(d), longIndex);
    // A list without a selection leaves its member as it was.
    if (dx.m_bSaveAndValidate) {
      if (shortIndex >= 0) lists.shortIndex = shortIndex;
      if (longIndex >= 0) lists.longIndex = longIndex;
    }
  }
}

void SystemNumberingPPage::readLists() {
  for (int d = 0; d < kDigits; ++d) {
    auto& lists = m_lists[static_cast<std::size_t>(d)];
    if (auto* list = control<QComboBox>(shortListId(d)); list && list->currentIndex() >= 0)
      lists.shortIndex = list->currentIndex();
    if (auto* list = control<QComboBox>(longListId(d)); list && list->currentIndex() >= 0)
      lists.longIndex = list->currentIndex();
  }
}

void SystemNumberingPPage::readPageControls() {
  FieldPage::readPageControls();
  if (hasWindow()) readLists();
}

void SystemNumberingPPage::captureExtra() { readLists(); }

void SystemNumberingPPage::loadExtra(bool keepEdits) {
  for (std::size_t d = 0; d < kDigits; ++d) {
    const DigitLists loaded = digitListsFor(g_numbering_plan.digit_function[d],
                                            g_numbering_plan.expected_digits[d], m_listsLoaded[d]);
    if (!keepEdits || m_lists[d] == m_listsLoaded[d]) m_lists[d] = loaded;
    m_listsLoaded[d] = loaded;
  }
}

void SystemNumberingPPage::storeExtra() {
  bool written = false;
  for (std::size_t d = 0; d < kDigits; ++d) {
    const int function = fieldValue(functionComboId(static_cast<int>(d)));
    Int& expected = g_numbering_plan.expected_digits[d];
    const int value = expectedDigitsOf(function, m_lists[d], expected);
    if (value != expected) {
      expected = value;
      written = true;
    }
    m_listsLoaded[d] = m_lists[d];
  }
  if (written) g_page_modified.set(EXT_PM_NUMBERING_PLAN, 1);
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
    if (fieldValue(id) == DIGIT_FUNCTION_TRUNK_GROUP)
      m_lists[static_cast<std::size_t>(d)].shortIndex = 0;
    if (auto* list = control<QComboBox>(shortListId(d)))
      list->setCurrentIndex(m_lists[static_cast<std::size_t>(d)].shortIndex);
    showDigit(d);
  }
}

void SystemNumberingPPage::markListEdited() {
  SetModified(true);
  g_page_modified.set(EXT_PM_NUMBERING_PLAN, 1);
}

// Without a window the page has shown nothing since its sheet was built: it writes nothing.
bool SystemNumberingPPage::StoreToDatabase() {
  if (!hasWindow()) return true;
  return FieldPage::StoreToDatabase();
}

QX_REGISTER_PAGE(SystemNumberingPPage);

}  // namespace qx::gui
