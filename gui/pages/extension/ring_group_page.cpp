#include "gui/pages/extension/ring_group_page.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "gui/framework/page_registry.h"

namespace qx::gui {

using namespace qx::core;

namespace {

constexpr int kExtRingGroupNameMaxChars = 15;

}  // namespace

ExtensionRingGroupsPPage::ExtensionRingGroupsPPage()
    : ExtensionNumberPage(
          638, QStringLiteral("Ring Groups"),
          ExtensionNumberRows{NumberKind::RingGroup, 1, static_cast<int>(GROUP_COUNT),
                              EXT_PM_RING_GROUPS, EXT_DUP_RING_GROUPS, kRingGroupWording}) {}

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
  for (std::size_t g = 0; g < GROUP_COUNT; ++g) {
    const int row = static_cast<int>(g) + 1;
    grid->addWidget(new QLabel(QString::number(row), box), row, 0, Qt::AlignRight);
    auto* number = makeControl<QLineEdit>(box, groupNumberEditId(g));
    number->setAlignment(Qt::AlignHCenter);
    number->setFixedWidth(number->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    watchEdits(number);
    grid->addWidget(number, row, 1);
    auto* name = makeControl<QLineEdit>(box, groupNameEditId(g));
    name->setMinimumWidth(name->fontMetrics().horizontalAdvance(QString(16, QLatin1Char('M'))));
    watchEdits(name);
    grid->addWidget(name, row, 2);
    auto* type = makeControl<QComboBox>(box, groupRingTypeComboId(g));
    type->addItems({QStringLiteral("Standard Group"), QStringLiteral("Ring Type A"),
                    QStringLiteral("Ring Type B"), QStringLiteral("Ring Type C")});
    watchSelection(type);
    grid->addWidget(type, row, 3);
  }
}

void ExtensionRingGroupsPPage::DoDataExchange(DataExchange& dx) {
  for (std::size_t g = 0; g < GROUP_COUNT; ++g) {
    DDX_Text(dx, groupNameEditId(g), m_name[g]);
    DDV_MaxChars(dx, m_name[g], kExtRingGroupNameMaxChars);
  }
  for (std::size_t g = 0; g < GROUP_COUNT; ++g) DDX_Text(dx, groupNumberEditId(g), m_ext_number[g]);
  for (std::size_t g = 0; g < GROUP_COUNT; ++g)
    DDX_CBIndex(dx, groupRingTypeComboId(g), m_ring_type[g]);
}

void ExtensionRingGroupsPPage::loadOtherMembers() {
  for (std::size_t g = 0; g < GROUP_COUNT; ++g) {
    m_loaded_name[g] = QString::fromStdString(g_ring_group_name[g]);
    m_name[g] = m_loaded_name[g];
    m_loaded_ring_type[g] = g_ring_group_ring_type[g];
    m_ring_type[g] = m_loaded_ring_type[g];
  }
}

void ExtensionRingGroupsPPage::storeOtherMembers() {
  for (std::size_t g = 0; g < GROUP_COUNT; ++g) {
    if (m_name[g] != m_loaded_name[g]) {
      g_ring_group_name[g] = m_name[g].toStdString();
      m_loaded_name[g] = m_name[g];
    }
    // A stored type outside the list shows no item; it stays as it is until one is picked.
    if (m_ring_type[g] != m_loaded_ring_type[g] && m_ring_type[g] >= 0) {
      g_ring_group_ring_type[g] = m_ring_type[g];
      m_loaded_ring_type[g] = m_ring_type[g];
    }
  }
}

QX_REGISTER_PAGE(ExtensionRingGroupsPPage);

}  // namespace qx::gui
