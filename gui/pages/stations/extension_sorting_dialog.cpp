/*
 * Runs a small form whose eight values travel between the controls and m_values through
 * DoDataExchange. OnInitDialog keeps a copy of the values as given, and both ways out compare
 * against that copy to decide whether to ask the user. OK leaves the edited values in m_values for
 * the caller, while Cancel puts the copy back.
 */
#include "gui/pages/stations/extension_sorting_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qx::gui {

namespace {

// The position in this list is the value kept in portType, so the order must stay: index 7 is the
// SBuss Interface. The text cannot identify a type, because "Not Used" stands at both 0 and 6.
constexpr const char* kPortTypes[] = {
    "Not Used",     "Key Phone", "Key Phone + DCI", "500/2500 Set", "3 DCI Module",
    "3 ACI Module", "Not Used",  "SBuss Interface", "VAU Module",   "DUAL-OPX"};

}  // namespace

ExtensionSortingDialog::ExtensionSortingDialog(QWidget* parent) : Dialog(IDD, parent) {
  setWindowTitle(QStringLiteral("Extension Sorting"));
}

void ExtensionSortingDialog::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(QStringLiteral("Physical Extensions (Ports 1-96)"), this);
  auto* grid = new QGridLayout(group);
  auto* portType = makeControl<QComboBox>(group, IDC_PORT_TYPE);
  for (const char* text : kPortTypes) portType->addItem(QString::fromLatin1(text));
  const struct {
    const char* label;
    QWidget* field;
    int check;
  } rows[] = {
      {"Port Type", portType, IDC_PORT_TYPE_CHECK},
      {"Page Group", makeControl<QLineEdit>(group, IDC_PAGE_GROUP), IDC_PAGE_GROUP_CHECK},
      {"Ring Group", makeControl<QLineEdit>(group, IDC_RING_GROUP), IDC_RING_GROUP_CHECK},
      {"Hunt/ACD Group", makeControl<QLineEdit>(group, IDC_HUNT_GROUP), IDC_HUNT_GROUP_CHECK},
  };
  int row = 0;
  for (const auto& r : rows) {
    // The check box has no text of its own; the label beside it names both the box and the field.
    grid->addWidget(makeControl<QCheckBox>(group, r.check), row, 0);
    grid->addWidget(new QLabel(QString::fromLatin1(r.label), group), row, 1);
    grid->addWidget(r.field, row, 2);
    ++row;
  }
  layout->addWidget(group);
  auto* ok = makeControl<QPushButton>(this, IDOK, QStringLiteral("OK"));
  auto* cancel = makeControl<QPushButton>(this, IDCANCEL, QStringLiteral("Cancel"));
  ok->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
}

// The same list serves both directions, with dx deciding whether controls or members are written.
// A value left out here would never reach the change test.
void ExtensionSortingDialog::DoDataExchange(DataExchange& dx) {
  DDX_CBIndex(dx, IDC_PORT_TYPE, m_values.portType);
  DDX_Text(dx, IDC_PAGE_GROUP, m_values.pageGroup);
  DDX_Text(dx, IDC_RING_GROUP, m_values.ringGroup);
  DDX_Text(dx, IDC_HUNT_GROUP, m_values.huntGroup);
  DDX_Check(dx, IDC_PORT_TYPE_CHECK, m_values.portTypeCheck);
  DDX_Check(dx, IDC_PAGE_GROUP_CHECK, m_values.pageGroupCheck);
  DDX_Check(dx, IDC_RING_GROUP_CHECK, m_values.ringGroupCheck);
  DDX_Check(dx, IDC_HUNT_GROUP_CHECK, m_values.huntGroupCheck);
}

bool ExtensionSortingDialog::OnInitDialog() {
  // Copied before the base initialises, so m_given holds exactly what the caller put in.
  m_given = m_values;
  return Dialog::OnInitDialog();
}

void ExtensionSortingDialog::OnOK() {
  // A failed exchange leaves the dialog open without asking anything.
  if (!UpdateData(true)) return;
  // The comparison is by value: a page group changed from 1 to 2 asks, but one changed to 2 and
  // back to 1 closes at once.
  if (m_values != m_given &&
      AfxMessageBox(QStringLiteral("Exit Dialog and Save Changes?"), MB_YESNO) != IDYES)
    return;
  EndDialog(IDOK);
}

void ExtensionSortingDialog::OnCancel() {
  // An entry the framework refuses counts as a change.
  const bool changed = !UpdateData(true) || m_values != m_given;
  if (changed && AfxMessageBox(QStringLiteral("Exit Dialog (No Changes Made Will Be Kept)?"),
                               MB_YESNO) != IDYES)
    return;
  // The exchange above has already written the user's entries into m_values, so they are undone
  // here before the caller can read them.
  m_values = m_given;
  EndDialog(IDCANCEL);
}

}  // namespace qx::gui
