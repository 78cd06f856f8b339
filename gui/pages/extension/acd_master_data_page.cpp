#include "gui/pages/extension/acd_master_data_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <mutex>

#include "core/app/acd_master_data.h"
#include "core/app/session_state.h"
#include "gui/framework/page_look.h"
#include "gui/framework/page_registry.h"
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

// Masters first: the order in which a store checks them.
std::vector<PageField> acdFields() {
  return {
      ExtensionNumberPage::numbersField(kAcdRows, masterId).maxLength(kNumberMaxChars),
      editField(0, QX_TEXT_CELL(db.g_acd_name[c.element]))
          .repeat(kGroupCount)
          .ids(nameId)
          .maxLength(kNameMaxChars)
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
    auto* overflow = number(overflowEditId(g), 2);
    overflow->setMaxLength(kNumberMaxChars);
    connect(overflow, &QLineEdit::textEdited, this, [this] {
      SetModified(true);
      g_page_modified.set(EXT_PM_ACD, 1);
    });
    auto* name = makeControl<QLineEdit>(box, nameEditId(g));
    nameGridCell(name, gridCellName(group, QStringLiteral("Name")));
    grid->addWidget(name, row, 3);
    auto* ringType = makeControl<QComboBox>(box, ringTypeComboId(g));
    nameGridCell(ringType, gridCellName(group, QStringLiteral("Ring Type")));
    grid->addWidget(ringType, row, 4);
  }
}

void ACDUCDMasterDataPPage::DoDataExchange(DataExchange& dx) {
  ExtensionNumberPage::DoDataExchange(dx);
  for (int g = 0; g < kGroupCount; ++g) DDX_Text(dx, overflowEditId(g), m_overflow[g]);
}

void ACDUCDMasterDataPPage::readOverflows() {
  for (int g = 0; g < kGroupCount; ++g)
    if (auto* edit = control<QLineEdit>(overflowEditId(g))) m_overflow[g] = edit->text();
}

void ACDUCDMasterDataPPage::readPageControls() {
  ExtensionNumberPage::readPageControls();
  if (hasWindow()) readOverflows();
}

void ACDUCDMasterDataPPage::captureExtra() { readOverflows(); }

void ACDUCDMasterDataPPage::showOverflow(int group) {
  if (auto* edit = control<QLineEdit>(overflowEditId(group))) edit->setText(m_overflow[group]);
}

// Each overflow shows the current number of the destination it keeps; an overflow that names
// nothing the page knows shows "UND" and is kept unless the user types another.
void ACDUCDMasterDataPPage::loadExtra(bool keepEdits) {
  const DestinationLookup lookup = DestinationLookup::current();
  for (std::size_t g = 0; g < kGroups; ++g) {
    const QString shown = tableTextToScreen(lookup.display(g_acd_overflow[g]));
    if (!keepEdits || m_overflow[g] == m_overflowLoaded[g]) m_overflow[g] = shown;
    m_overflowLoaded[g] = shown;
  }
}

// After the masters' own checks and the duplicate search: every overflow the user typed must
// name a destination. Nothing is written before all groups pass.
bool ACDUCDMasterDataPPage::checkPage() {
  if (!ExtensionNumberPage::checkPage()) return false;
  std::array<Text, kGroups> masters{};
  for (std::size_t g = 0; g < kGroups; ++g)
    masters[g] = screenToTableText(fieldText(masterId(static_cast<int>(g)))).value_or(Text());
  std::array<OverflowLookup, kGroups> found{};
  {
    std::lock_guard lock(databaseMutex());
    const DestinationLookup lookup = DestinationLookup::current();
    for (std::size_t g = 0; g < kGroups; ++g) {
      found[g] = {OverflowResult::Stored, {}};
      if (m_overflow[g] == m_overflowLoaded[g]) continue;
      const auto typed = screenToTableText(m_overflow[g]).value_or(Text("?"));
      found[g] = resolveAcdOverflow(typed, lookup, masters);
    }
  }
  for (std::size_t g = 0; g < kGroups; ++g) {
    const int group = static_cast<int>(g);
    switch (found[g].result) {
      case OverflowResult::Stored:
        break;
      case OverflowResult::NotANumber:
        m_overflow[g] = QString::fromLatin1(kDestinationUnd.data(),
                                            static_cast<qsizetype>(kDestinationUnd.size()));
        showOverflow(group);
        return refuse(overflowEditId(group), QString::fromLatin1(kAcdOverflowInvalid));
      case OverflowResult::NoDestination:
        m_overflow[g] = m_overflowLoaded[g];
        showOverflow(group);
        return refuse(overflowEditId(group), QString::fromLatin1(kAcdOverflowUnknown));
    }
  }
  for (std::size_t g = 0; g < kGroups; ++g) m_overflowCode[g] = found[g].code;
  return true;
}

void ACDUCDMasterDataPPage::storeExtra() {
  bool written = false;
  for (std::size_t g = 0; g < kGroups; ++g) {
    if (m_overflowCode[g].empty()) continue;
    g_acd_overflow[g] = m_overflowCode[g];
    m_overflowLoaded[g] = m_overflow[g];
    m_overflowCode[g].clear();
    written = true;
  }
  if (written) g_page_modified.set(EXT_PM_ACD, 1);
}

// Without a window the page has shown nothing since its sheet was built: it writes nothing.
bool ACDUCDMasterDataPPage::StoreToDatabase() {
  if (!hasWindow()) return true;
  return ExtensionNumberPage::StoreToDatabase();
}

QX_REGISTER_PAGE(ACDUCDMasterDataPPage);

}  // namespace qx::gui
