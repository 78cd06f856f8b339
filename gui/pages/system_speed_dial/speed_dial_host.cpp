/*
 * Hosts one speed dial page in a property sheet inside a dialog. CreateControls makes an empty
 * place and the buttons, OnInitDialog puts the sheet into that place, and OnOK closes only after
 * the page agrees.
 */
#include "gui/pages/system_speed_dial/speed_dial_host.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/framework/focus_check.h"

namespace qx::gui {

SystemSpeedDialPPage::SystemSpeedDialPPage(QWidget* parent)
    : Dialog(IDD, parent), m_sheet(std::make_unique<PropertySheet>()) {
  setWindowTitle(QStringLiteral("System Speed Dial"));
}

// Members go in reverse order of declaration, so without the reset the page would be destroyed
// before the sheet.
SystemSpeedDialPPage::~SystemSpeedDialPPage() {
  // The sheet lets go of the page's window before the page goes.
  m_sheet.reset();
}

void SystemSpeedDialPPage::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  auto* place = makeControl<QWidget>(this, IDC_SHEET_PLACE);
  auto* placeLayout = new QVBoxLayout(place);
  placeLayout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(place, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  setControlId(buttons->button(QDialogButtonBox::Ok), IDOK);
  setControlId(buttons->button(QDialogButtonBox::Cancel), IDCANCEL);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
  connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
  layout->addWidget(buttons);
}

bool SystemSpeedDialPPage::OnInitDialog() {
  Dialog::OnInitDialog();
  m_sheet->AddPage(&m_page);
  // Used without a null test: CreateControls must have made the place and its layout by now.
  QWidget* place = GetDlgItem(IDC_SHEET_PLACE);
  m_sheet->Create(place);
  place->layout()->addWidget(m_sheet.get());
  return true;
}

void SystemSpeedDialPPage::OnOK() {
  // Either check failing keeps the dialog open; a page without a window has nothing to check.
  if (m_page.hasWindow() && (!runFocusedFieldCheck(m_page.window()) || !m_page.OnKillActive()))
    return;
  EndDialog(IDOK);
}

}  // namespace qx::gui
