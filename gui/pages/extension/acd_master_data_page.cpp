#include "gui/pages/extension/acd_master_data_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <mutex>

#include "core/database/session_state.h"
#include "core/rules/extension/acd_master_data.h"
#include "gui/framework/page_look.h"
#include "gui/framework/text_fit.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/table_text.h"

namespace qx::gui {

using namespace qx::core;

namespace {

constexpr int kGroupCount = static_cast<int>(GROUP_COUNT);
constexpr int kNameMaxChars = 15;
constexpr int kNumberMaxChars = 3;
constexpr int kNumberDigits = 5;  // the widest extension number, with room to spare
constexpr const char* kRingTypes[] = {"Standard Group", "Ring Type A", "Ring Type B",
                                      "Ring Type C"};

const ExtensionNumberRows kAcdRows{NumberKind::Acd, 1,           kGroupCount,
                                   EXT_PM_ACD,      EXT_DUP_ACD, kAcdWording};

int masterId(int g) { return ACDUCDMasterDataPPage::masterEditId(g); }
int nameId(int g) { return ACDUCDMasterDataPPage::nameEditId(g); }
int ringTypeId(int g) { return ACDUCDMasterDataPPage::ringTypeComboId(g); }
int overflowId(int g) { return ACDUCDMasterDataPPage::overflowEditId(g); }

// What an overflow the user typed names, with the hunt masters as the page holds them.
OverflowLookup overflowOf(const DestinationLookup& lookup, const FieldPage& page,
                          const QString& typed) {
  std::array<Text, GROUP_COUNT> masters{};
  for (std::size_t g = 0; g < masters.size(); ++g)
    masters[g] = screenToTableText(page.fieldText(masterId(static_cast<int>(g)))).value_or(Text());
  return resolveAcdOverflow(enteredText(typed), lookup, masters);
}

// The overflow: the current number of the destination it keeps ("UND" for one that names
// nothing the page knows, kept unless the user types another). The page's check refuses what
// names nothing, so the entry is the code found.
FormEntry overflowEntered(const FieldForm&, const FormView& view, const QString& typed) {
  return FormEntry::storeText(overflowOf(destinationLookup(view), view.page, typed).code);
}

QString overflowShown(const FieldForm&, const FormView& view) {
  return tableTextToScreen(acdOverflowShown(destinationLookup(view), view.storedText()));
}

constexpr FieldForm kOverflowForm = FieldForm{}.shownBy(overflowShown).enteredBy(overflowEntered);

// Masters first: the order in which a store checks them.
std::vector<FieldRow> acdFields() {
  return {
      ExtensionNumberPage::numbersField(kAcdRows, masterId).maxLength(kNumberMaxChars),
      editField(0, QX_TEXT_CELL(db.g_acd_name[c.element]))
          .repeat(kGroupCount)
          .ids(nameId)
          .maxLength(kNameMaxChars)
          .raisesPageModified(EXT_PM_ACD),
      editField(0, QX_TEXT_CELL(db.g_acd_overflow[c.element]))
          .repeat(kGroupCount)
          .ids(overflowId)
          .shownAs(kOverflowForm)
          .raisesPageModified(EXT_PM_ACD),
      comboField(0, QX_INT_CELL(db.g_acd_ring_type[c.element]))
          .repeat(kGroupCount)
          .ids(ringTypeId)
          .items(kRingTypes)
          .raisesPageModified(EXT_PM_ACD),
  };
}

}  // namespace

ACDUCDMasterDataPPage::ACDUCDMasterDataPPage()
    : ExtensionNumberPage(679, QStringLiteral("ACD"), kAcdRows, acdFields()) {}

void ACDUCDMasterDataPPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  auto* box =
      new QGroupBox(QStringLiteral("ACD/UCD Master Extension Number Assignments (0510)"), window);
  outer->addWidget(box);
  outer->addStretch();
  auto* grid = new QGridLayout(box);
  const char* headings[] = {"Group", "Hunt Master", "Overflow", "Name", "Ring Type"};
  for (int column = 0; column < 5; ++column)
    grid->addWidget(new QLabel(QString::fromLatin1(headings[column]), box), 0, column,
                    column == 3 ? Qt::AlignLeft : Qt::AlignHCenter);
  for (int g = 0; g < kGroupCount; ++g) {
    const int row = g + 1;
    auto* label = new QLabel(QString::number(row), box);
    grid->addWidget(label, row, 0, Qt::AlignHCenter);
    const QString group = QStringLiteral("Group %1").arg(row);
    const auto number = [&](int id, int column) {
      auto* edit = makeControl<QLineEdit>(box, id);
      edit->setAlignment(Qt::AlignHCenter);
      fitEditToText(edit, digitSample(kNumberDigits));
      nameGridCell(edit, gridCellName(group, QString::fromLatin1(headings[column])),
                   column == 1 ? label : nullptr);
      grid->addWidget(edit, row, column, Qt::AlignHCenter);
      return edit;
    };
    number(masterEditId(g), 1);
    number(overflowEditId(g), 2)->setMaxLength(kNumberMaxChars);
    auto* name = makeControl<QLineEdit>(box, nameEditId(g));
    nameGridCell(name, gridCellName(group, QStringLiteral("Name")));
    grid->addWidget(name, row, 3);
    auto* ringType = makeControl<QComboBox>(box, ringTypeComboId(g));
    nameGridCell(ringType, gridCellName(group, QStringLiteral("Ring Type")));
    grid->addWidget(ringType, row, 4);
  }
}

// After the masters' own checks and the duplicate search: every overflow the user typed must
// name a destination. Nothing is written before all groups pass.
bool ACDUCDMasterDataPPage::checkPage() {
  if (!ExtensionNumberPage::checkPage()) return false;
  std::array<OverflowResult, kGroups> found{};
  {
    std::lock_guard lock(databaseMutex());
    const DestinationLookup lookup = DestinationLookup::current();
    for (std::size_t g = 0; g < kGroups; ++g) {
      const int id = overflowId(static_cast<int>(g));
      found[g] = fieldEdited(id) ? overflowOf(lookup, *this, fieldText(id)).result
                                 : OverflowResult::Stored;
    }
  }
  for (std::size_t g = 0; g < kGroups; ++g) {
    const int id = overflowId(static_cast<int>(g));
    switch (found[g]) {
      case OverflowResult::Stored:
        break;
      case OverflowResult::NotANumber:
        setFieldText(id, undText());
        showField(id);
        return refuse(id, QString::fromLatin1(kAcdOverflowInvalid));
      case OverflowResult::NoDestination:
        revertField(id);
        showField(id);
        return refuse(id, QString::fromLatin1(kAcdOverflowUnknown));
    }
  }
  return true;
}

// Without a window the page has shown nothing since its sheet was built: it writes nothing.
bool ACDUCDMasterDataPPage::StoreToDatabase() {
  if (!hasWindow()) return true;
  return ExtensionNumberPage::StoreToDatabase();
}

}  // namespace qx::gui
