/*
 * Builds the two modem dialogs on one base class that owns the controls and the sending. A derived
 * class fills its members before the base initialization, supplies the command through command()
 * and may keep settings in OnSent. OnOK reads the controls, tests the port, sends off the window's
 * thread and closes only on success. The port, the time-out and the dial method live in globals
 * that outlast the dialog.
 */
#include "gui/dialogs/comm/modem_dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/database/session_state.h"
#include "gui/dialogs/comm/com_port_probe.h"
#include "gui/dialogs/comm/comm_controls.h"
#include "gui/dialogs/common/dialog_buttons.h"
#include "gui/framework/responsive_run.h"

namespace qx::gui {

using namespace qx::link;
using namespace qx::session;
namespace {
constexpr int IDC_STRING = 1977;
constexpr int IDC_TONE = 1084;
constexpr int IDC_PULSE = 5572;
constexpr int IDC_TIMEOUT = 1096;
}  // namespace

ModemCommandDialog::ModemCommandDialog(int templateId, const QString& caption,
                                       const QString& edit_label, bool edit_read_only,
                                       bool options_visible, QWidget* parent)
    : Dialog(templateId, parent),
      m_edit_label(edit_label),
      m_edit_read_only(edit_read_only),
      m_options_visible(options_visible) {
  setWindowTitle(caption);
}

void ModemCommandDialog::CreateControls() {
  QLineEdit* edit = makeEdit(this, IDC_STRING);
  edit->setReadOnly(m_edit_read_only);
  auto* form = new QFormLayout;
  form->addRow(m_edit_label, edit);

  auto* dial_box = new QGroupBox(QStringLiteral("Dial Type"), this);
  // Both buttons have the group box as parent, which is what makes Qt treat them as exclusive. The
  // handlers store 0 for tone and 1 for pulse, the order used in DoDataExchange; -1 means neither.
  auto* tone = makeControl<QRadioButton>(dial_box, IDC_TONE, QStringLiteral("&Tone"));
  auto* pulse = makeControl<QRadioButton>(dial_box, IDC_PULSE, QStringLiteral("&Pulse"));
  auto* dial_layout = new QHBoxLayout(dial_box);
  dial_layout->addWidget(tone);
  dial_layout->addWidget(pulse);
  connect(tone, &QRadioButton::clicked, this, [this] { m_dial_method = 0; });
  connect(pulse, &QRadioButton::clicked, this, [this] { m_dial_method = 1; });

  // A widget of its own around the row lets the label and the list be hidden together.
  auto* timeout_row = new QWidget(this);
  auto* timeout_form = new QFormLayout(timeout_row);
  auto* timeout = makeDropList(timeout_row, IDC_TIMEOUT, timeoutItems());
  timeout_form->addRow(QStringLiteral("Timeout"), timeout);
  connect(timeout, &QComboBox::activated, this, &ModemCommandDialog::OnSelchangeTimeout);
  // The default dialog keeps them, hidden: its time-out list is still loaded and read.
  dial_box->setVisible(m_options_visible);
  timeout_row->setVisible(m_options_visible);

  const OkCancelRow buttons = makeOkCancelRow(*this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(dial_box);
  layout->addWidget(timeout_row);
  layout->addLayout(buttons.row);
}

void ModemCommandDialog::DoDataExchange(DataExchange& dx) {
  DDX_Text(dx, IDC_STRING, m_string);
  DDX_Radio(dx, {IDC_TONE, IDC_PULSE}, m_dial_method);
  DDX_CBIndex(dx, IDC_TIMEOUT, m_timeout);
}

// The position is worked out before the base call, so that it is in place when the controls are
// set up.
bool ModemCommandDialog::OnInitDialog() {
  m_timeout = timeoutPositionForMs(g_modem_timeout_ms);
  return Dialog::OnInitDialog();
}

// The global changes as soon as an entry is picked, so a later Cancel does not take it back.
// Position -1, an empty selection, is ignored.
void ModemCommandDialog::OnSelchangeTimeout() {
  const int position = control<QComboBox>(IDC_TIMEOUT)->currentIndex();
  if (position >= 0) g_modem_timeout_ms = timeoutMsForPosition(position);
}

void ModemCommandDialog::OnOK() {
  if (!UpdateData(true)) return;
  // Takes the list's present position even if the user never touched it, and does so before the
  // command is sent.
  OnSelchangeTimeout();
  // Built after UpdateData, because command() reads the members it fills.
  const ModemCommand cmd = command();
  const PortProbe& probe = portProbe();
  // Only a port in use stops here. Any other finding goes on to the sending, whose status then
  // reports a failure.
  if (probeComPort(cmd.port_index, probe.path_of, probe.opener) == PortPresence::InUse) {
    AfxMessageBox(QString::fromLatin1(kModemPortInUseMessage));
    return;
  }
  std::unique_ptr<ByteLine> line = openModemLine();
  core::Status status;
  // The lambda borrows line, cmd and status, so they must outlive the run; status is read only
  // after it has returned.
  runWhileResponsive(this, [&] { status = RunModemCommand(*line, cmd); });
  if (!status.ok()) {
    AfxMessageBox(QString::fromStdString(status.message));
    return;
  }
  OnSent();
  EndDialog(IDOK);
}

// The two flags make the string editable and the dial and time-out options visible.
ModemSetupDialog::ModemSetupDialog(QWidget* parent)
    : ModemCommandDialog(IDD, QStringLiteral("Initialize Modem"), QStringLiteral("Init String"),
                         false, true, parent) {}

// The string starts from the default at each opening, while the dial method is the one last kept
// by OnSent.
bool ModemSetupDialog::OnInitDialog() {
  m_dial_method = g_modem_dial_method;
  m_string = QString::fromLatin1(kDefaultModemInitString);
  return ModemCommandDialog::OnInitDialog();
}

ModemCommand ModemSetupDialog::command() const {
  return {ModemCommandKind::InitializeDialog, g_modem_com_port, m_string.toStdString(),
          currentModemLineFormat()};
}

// Runs only after a successful send, so a cancelled or failed attempt keeps the former method. The
// test keeps -1, no choice, out of the global.
void ModemSetupDialog::OnSent() {
  if (m_dial_method >= 0) g_modem_dial_method = m_dial_method;
}

// Here the string is read-only and the options are hidden.
ModemDefaultDialog::ModemDefaultDialog(QWidget* parent)
    : ModemCommandDialog(IDD, QStringLiteral("Default Modem"), QStringLiteral("Default String"),
                         true, false, parent) {}

bool ModemDefaultDialog::OnInitDialog() {
  m_string = QString::fromLatin1(kModemFactoryProfileCommand);
  return ModemCommandDialog::OnInitDialog();
}

// The string field stays empty: the text in the dialog is for display, and the command kind alone
// says what to send.
ModemCommand ModemDefaultDialog::command() const {
  return {ModemCommandKind::DefaultDialog, g_modem_com_port, {}, currentModemLineFormat()};
}

}  // namespace qx::gui
