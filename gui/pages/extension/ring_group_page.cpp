/*
 * Edits the ring groups: one row per group with its extension number, name and ring type. The
 * field rows tie each control to its database cell through the control id, and CreateControls must
 * build controls under those same ids. Digit checks and the duplicate search come from
 * ExtensionNumberPage, which is told through kRingGroupRows which numbers the page holds.
 */
#include "gui/pages/extension/ring_group_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "gui/framework/page_look.h"
#include "gui/framework/text_fit.h"

namespace qx::gui {

using namespace qx::core;

namespace {

constexpr int kExtRingGroupNameMaxChars = 15;
constexpr int kNumberDigits = 5;  // the widest extension number, with room to spare

// Row 1 is group 1. Both the base class and the numbers' field row take this one description, so
// the page-modified and duplicates entries can't differ between them.
const ExtensionNumberRows kRingGroupRows{NumberKind::RingGroup,         1,
                                         static_cast<int>(GROUP_COUNT), EXT_PM_RING_GROUPS,
                                         EXT_DUP_RING_GROUPS,           kRingGroupWording};

// The page's id functions take a std::size_t, while a field row asks for ids by int; these three
// adapt them.
int nameId(int group) {
  return ExtensionRingGroupsPPage::groupNameEditId(static_cast<std::size_t>(group));
}
int numberId(int group) {
  return ExtensionRingGroupsPPage::groupNumberEditId(static_cast<std::size_t>(group));
}
int ringTypeId(int group) {
  return ExtensionRingGroupsPPage::groupRingTypeComboId(static_cast<std::size_t>(group));
}

// Names, numbers, ring types: the order in which a store checks them.
std::vector<FieldRow> ringGroupFields() {
  const int groups = static_cast<int>(GROUP_COUNT);
  return {
      editField(0, QX_TEXT_CELL(db.g_ring_group_name[c.element]))
          .repeat(groups)
          .ids(nameId)
          .maxLength(kExtRingGroupNameMaxChars)
          .raisesPageModified(EXT_PM_RING_GROUPS),
      ExtensionNumberPage::numbersField(kRingGroupRows, numberId),
      // A stored type outside the list shows no item; it stays as it is until one is picked.
      comboField(0, QX_INT_CELL(db.g_ring_group_ring_type[c.element]))
          .repeat(groups)
          .ids(ringTypeId)
          .raisesPageModified(EXT_PM_RING_GROUPS),
  };
}

}  // namespace

ExtensionRingGroupsPPage::ExtensionRingGroupsPPage()
    : ExtensionNumberPage(638, QStringLiteral("Ring Groups"), kRingGroupRows, ringGroupFields()) {}

void ExtensionRingGroupsPPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  auto* box = new QGroupBox(QStringLiteral("Ring Group Master Extension Number Assignments (0511)"),
                            window);
  outer->addWidget(box);
  outer->addStretch();
  auto* grid = new QGridLayout(box);
  grid->addWidget(new QLabel(QStringLiteral("Group"), box), 0, 0, Qt::AlignRight);
  grid->addWidget(new QLabel(QStringLiteral("Extension"), box), 0, 1, Qt::AlignHCenter);
  grid->addWidget(new QLabel(QStringLiteral("Name"), box), 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Ring Type"), box), 0, 3);
  // Grid row 0 holds the headings, so group index g sits in grid row g + 1, which is also the
  // number shown. Control ids take the index from 0: g = 7 is "Group 8", with number id 1059 + 14
  // = 1073 and name id 5670, the exception to the 1060 + 2g pattern.
  for (std::size_t g = 0; g < GROUP_COUNT; ++g) {
    const int row = static_cast<int>(g) + 1;
    auto* label = new QLabel(QString::number(row), box);
    grid->addWidget(label, row, 0, Qt::AlignRight);
    const QString group = QStringLiteral("Group %1").arg(row);
    // Qt's default tab order follows creation, and none is set here: building number, name, type
    // row by row makes Tab run along each row.
    auto* number = makeControl<QLineEdit>(box, groupNumberEditId(g));
    number->setAlignment(Qt::AlignHCenter);
    fitEditToText(number, digitSample(kNumberDigits));
    nameGridCell(number, gridCellName(group, QStringLiteral("Extension")), label);
    grid->addWidget(number, row, 1);
    auto* name = makeControl<QLineEdit>(box, groupNameEditId(g));
    nameGridCell(name, gridCellName(group, QStringLiteral("Name")));
    grid->addWidget(name, row, 2);
    auto* type = makeControl<QComboBox>(box, groupRingTypeComboId(g));
    // The ring type's field row names no items, so the list has to be filled here.
    type->addItems({QStringLiteral("Standard Group"), QStringLiteral("Ring Type A"),
                    QStringLiteral("Ring Type B"), QStringLiteral("Ring Type C")});
    nameGridCell(type, gridCellName(group, QStringLiteral("Ring Type")));
    grid->addWidget(type, row, 3);
  }
}

}  // namespace qx::gui
