/*
 * Lets the user edit the serial settings and start a local session. The setup dialogs share a base
 * that builds five columns of radio buttons, and the position of the checked button is the value
 * kept in the matching global. Opening the settings dialog loads those globals into the buttons,
 * and OK writes them back. The local connect dialog opens the settings on request, and its own OK
 * asks for a password before it marks the session as local.
 */
#include "gui/dialogs/comm/comm_settings_dialog.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <mutex>

#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/session/session_control.h"
#include "gui/dialogs/comm/comm_controls.h"
#include "gui/dialogs/common/dialog_buttons.h"
#include "gui/dialogs/online/password_dialog.h"

namespace qx::gui {
namespace {

// Numbers of our own: nothing addresses these controls but the tests.
constexpr int IDC_COMM_STATUS = 1000;
constexpr int IDC_SETTINGS = 1001;

// Gives the address, not the value, so that loading and storing go through the same mapping.
// Parity is the default case.
int* globalOf(CommunicationSetupGroups::Group g) {
  switch (g) {
    case CommunicationSetupGroups::kPort:
      return &g_com_port;
    case CommunicationSetupGroups::kBaud:
      return &g_baud_index;
    case CommunicationSetupGroups::kDataBits:
      return &g_data_bits_index;
    case CommunicationSetupGroups::kStopBits:
      return &g_stop_bits_index;
    default:
      return &g_parity_index;
  }
}

}  // namespace

CommunicationSetupGroups::CommunicationSetupGroups(int templateId, QWidget* parent)
    : Dialog(templateId, parent) {
  setWindowTitle(QStringLiteral("Communications Setup"));
}

void CommunicationSetupGroups::CreateControls() {
  const std::vector<std::pair<QString, QStringList>> groups = {
      {QStringLiteral("COM Port"), {"COM 1", "COM 2", "COM 3", "COM 4", "COM 5", "COM 6"}},
      {QStringLiteral("Baud Rate"), baudRateItems(true)},
      {QStringLiteral("Data Bits"), dataBitsItems()},
      {QStringLiteral("Stop Bits"), stopBitsItems()},
      {QStringLiteral("Parity"), parityItems()},
  };
  auto* rows = new QHBoxLayout;
  for (const auto& [title, items] : groups) {
    auto* box = new QGroupBox(title, this);
    auto* column = new QVBoxLayout(box);
    auto* buttons = new QButtonGroup(this);
    for (int i = 0; i < items.size(); ++i) {
      auto* radio = new QRadioButton(items[i], box);
      // The item's position becomes the button's id: in the baud column, id 4 is "9600".
      buttons->addButton(radio, i);
      column->addWidget(radio);
    }
    // The columns hold between two and seven buttons; the stretch keeps the shorter ones aligned
    // at the top.
    column->addStretch();
    rows->addWidget(box);
    // A group's place in m_groups follows its row in the table above, so reordering the rows
    // changes which column is which.
    m_groups.push_back(buttons);
  }
  const OkCancelRow buttons = makeOkCancelRow(*this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(rows);
  layout->addLayout(buttons.row);
}

CommunicationSettingsDialogNew::CommunicationSettingsDialogNew(QWidget* parent)
    : CommunicationSetupGroups(IDD, parent) {}

bool CommunicationSettingsDialogNew::OnInitDialog() {
  for (int g = 0; g < kGroupCount; ++g) {
    // An id without a button gives null and leaves the column unchecked. With g_com_port at 6 (COM
    // 7), ids 0 to 5 do not match, checkedId stays -1, and OK leaves the 6 alone.
    if (QAbstractButton* b = group(Group(g))->button(*globalOf(Group(g)))) b->setChecked(true);
  }
  return true;
}

void CommunicationSettingsDialogNew::OnOK() {
  for (int g = 0; g < kGroupCount; ++g) {
    // A group without a checked button (a port above COM6) keeps its setting.
    if (const int checked = group(Group(g))->checkedId(); checked >= 0)
      *globalOf(Group(g)) = checked;
  }
  EndDialog(IDOK);
}

CommunicationSettingsDialog::CommunicationSettingsDialog(QWidget* parent)
    : CommunicationSetupGroups(IDD, parent) {}

LocalConnectDialog::LocalConnectDialog(QWidget* parent) : Dialog(IDD, parent) {
  setWindowTitle(QStringLiteral("Local Connect"));
}

void LocalConnectDialog::CreateControls() {
  QLineEdit* status = makeEdit(this, IDC_COMM_STATUS);
  status->setReadOnly(true);
  auto* form = new QFormLayout;
  form->addRow(QStringLiteral("Communications Status"), status);
  const OkCancelRow buttons = makeOkCancelRow(*this, QStringLiteral("&Connect"));
  auto* settings = makeButton(this, IDC_SETTINGS, QStringLiteral("&Settings"));
  connect(settings, &QPushButton::clicked, this, &LocalConnectDialog::OnSettings);
  buttons.row->insertWidget(2, settings);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addLayout(buttons.row);
}

void LocalConnectDialog::DoDataExchange(DataExchange& dx) {
  DDX_Text(dx, IDC_COMM_STATUS, m_status);
}

void LocalConnectDialog::OnOK() {
  PasswordDialog prompt(this);
  // Cancelling the prompt returns to this dialog, with no session started.
  if (prompt.DoModal() != IDOK) return;
  const std::string typed = prompt.password();
  bool known = false;
  {
    // Held only for the comparison: the prompt has already closed, and the lock is released before
    // the session control is called.
    std::lock_guard lock(core::databaseMutex());
    known = typed == g_level1_password || typed == g_level2_password || typed == g_level3_password;
  }
  // A password that matches none of the three levels leaves the dialog open for another try.
  if (!known) return;
  // Comes before EndDialog, so the session is already marked as local when the caller sees IDOK.
  qx::session::g_session_control.lineOpened(qx::session::SessionMode::Local);
  EndDialog(IDOK);
}

void LocalConnectDialog::OnSettings() {
  CommunicationSettingsDialogNew settings(this);
  // The result is not needed, because the settings dialog stores the choices itself on OK.
  settings.DoModal();
}

}  // namespace qx::gui
