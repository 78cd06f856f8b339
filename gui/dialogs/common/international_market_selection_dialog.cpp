#include "gui/dialogs/common/international_market_selection_dialog.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/database/database.h"
#include "core/database/session_state.h"

namespace qx::gui {

InternationalMarketSelectionDialog::InternationalMarketSelectionDialog(QWidget* parent)
    : Dialog(945, parent) {
  setWindowTitle(QStringLiteral("System Setup"));
}

void InternationalMarketSelectionDialog::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(QStringLiteral("Region Preference"), this);
  auto* inner = new QVBoxLayout(group);
  inner->addWidget(makeControl<QRadioButton>(group, 1084, QStringLiteral("U.S.")));
  inner->addWidget(makeControl<QRadioButton>(group, 1203, QStringLiteral("Latin America")));
  layout->addWidget(group);
  auto* ok = makeControl<QPushButton>(this, IDOK, QStringLiteral("OK"));
  ok->setDefault(true);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
}

void InternationalMarketSelectionDialog::DoDataExchange(DataExchange& dx) {
  DDX_Radio(dx, {1084, 1203}, m_region);
}

bool InternationalMarketSelectionDialog::OnInitDialog() {
  // The radio shows the session's region, whatever the caller preset.
  m_region = g_region;
  return Dialog::OnInitDialog();
}

void InternationalMarketSelectionDialog::OnOK() {
  UpdateData(true);
  const int region = m_region == REGION_LATIN_AMERICA ? REGION_LATIN_AMERICA : REGION_US;
  m_region = region;
  g_region_preference_set = 1;
  g_region_preference = region;
  g_region = region;
  g_toll_region = region;
  EndDialog(IDOK);
}

}  // namespace qx::gui
