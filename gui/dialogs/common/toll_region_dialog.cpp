#include "gui/dialogs/common/toll_region_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qx::gui {

TollRestrictionRegionSelection::TollRestrictionRegionSelection(QWidget* parent)
    : Dialog(IDD, parent) {
  setWindowTitle(QStringLiteral("Select a region"));
}

void TollRestrictionRegionSelection::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(new QLabel(QStringLiteral("Region"), this));
  auto* regions = makeControl<QComboBox>(this, IDC_REGION);
  regions->addItems({QStringLiteral("United States"), QStringLiteral("Latin America")});
  connect(regions, &QComboBox::currentIndexChanged, this, [this] { enableOk(); });
  row->addWidget(regions);
  row->addStretch();
  layout->addLayout(row);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* ok = makeControl<QPushButton>(this, IDOK, QStringLiteral("OK"));
  ok->setDefault(true);
  auto* cancel = makeControl<QPushButton>(this, IDCANCEL, QStringLiteral("Cancel"));
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
  // Cancel first in the tab order.
  QWidget::setTabOrder(cancel, ok);
  QWidget::setTabOrder(ok, regions);
}

void TollRestrictionRegionSelection::DoDataExchange(DataExchange& dx) {
  DDX_CBIndex(dx, IDC_REGION, m_region);
}

bool TollRestrictionRegionSelection::OnInitDialog() {
  if (m_region != 0 && m_region != 1) m_region = -1;
  const bool result = Dialog::OnInitDialog();
  enableOk();
  return result;
}

void TollRestrictionRegionSelection::enableOk() {
  auto* regions = findControl<QComboBox>(this, IDC_REGION);
  if (QWidget* ok = findControl<QWidget>(this, IDOK))
    ok->setEnabled(regions != nullptr && regions->currentIndex() >= 0);
}

void TollRestrictionRegionSelection::OnOK() {
  UpdateData(true);
  if (m_region != 0 && m_region != 1) return;
  EndDialog(IDOK);
}

}  // namespace qx::gui
