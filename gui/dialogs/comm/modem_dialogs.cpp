#include "gui/dialogs/comm/modem_dialogs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/app/session_state.h"
#include "gui/dialogs/comm/com_port_probe.h"
#include "gui/dialogs/comm/comm_controls.h"
#include "gui/dialogs/comm/comm_message.h"
#include "gui/dialogs/comm/responsive_run.h"

namespace qx::gui {

ModemCommandDialog::ModemCommandDialog(const QString& caption, const QString& edit_label,
                                       bool edit_read_only, bool options_visible, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(caption);
  m_string = makeEdit(this, 1977);
  m_string->setReadOnly(edit_read_only);
  auto* form = new QFormLayout;
  form->addRow(edit_label, m_string);

  auto* dial_box = new QGroupBox("Dial Type", this);
  m_tone = new QRadioButton("&Tone", dial_box);
  m_tone->setObjectName(resourceName(1084));
  m_pulse = new QRadioButton("&Pulse", dial_box);
  m_pulse->setObjectName(resourceName(5572));
  auto* dial_layout = new QHBoxLayout(dial_box);
  dial_layout->addWidget(m_tone);
  dial_layout->addWidget(m_pulse);
  connect(m_tone, &QRadioButton::clicked, this, [this] { m_dial_method = 0; });
  connect(m_pulse, &QRadioButton::clicked, this, [this] { m_dial_method = 1; });

  m_timeout = makeDropList(this, 1096, timeoutItems());
  connect(m_timeout, &QComboBox::activated, this, &ModemCommandDialog::OnSelchangeTimeout);
  auto* timeout_form = new QFormLayout;
  timeout_form->addRow("Timeout", m_timeout);
  auto* timeout_row = new QWidget(this);
  timeout_row->setLayout(timeout_form);
  dial_box->setVisible(options_visible);
  timeout_row->setVisible(options_visible);

  auto* ok = makeButton(this, 1, "OK");
  ok->setDefault(true);
  auto* cancel = makeButton(this, 2, "Cancel");
  connect(ok, &QPushButton::clicked, this, &ModemCommandDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(dial_box);
  layout->addWidget(timeout_row);
  layout->addLayout(buttons);
}

void ModemCommandDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (m_initialised) return;
  m_initialised = true;
  OnInitDialog();
}

void ModemCommandDialog::OnInitDialog() {
  selectPosition(m_timeout, timeoutPositionForMs(g_modem_timeout_ms));
}

void ModemCommandDialog::OnSelchangeTimeout(int position) {
  if (position >= 0) g_modem_timeout_ms = timeoutMsForPosition(position);
}

void ModemCommandDialog::accept() {
  OnSelchangeTimeout(m_timeout->currentIndex());
  const ModemCommand cmd = command();
  const PortProbe& probe = portProbe();
  if (probeComPort(cmd.port_index, probe.path_of, probe.opener) == PortPresence::InUse) {
    commMessageBox(this, kModemPortInUseMessage);
    return;
  }
  std::unique_ptr<ByteLine> line = openModemLine();
  core::Status status;
  runWhileResponsive(this, [&] { status = RunModemCommand(*line, cmd); });
  if (!status.ok()) {
    commMessageBox(this, QString::fromStdString(status.message));
    return;
  }
  OnSent();
  QDialog::accept();
}

ModemSetupDialog::ModemSetupDialog(QWidget* parent)
    : ModemCommandDialog("Initialize Modem", "Init String", false, true, parent) {}

void ModemSetupDialog::OnInitDialog() {
  ModemCommandDialog::OnInitDialog();
  m_dial_method = g_modem_dial_method;
  m_tone->setChecked(m_dial_method == 0);
  m_pulse->setChecked(m_dial_method == 1);
  m_string->setText(kDefaultModemInitString);
}

ModemCommand ModemSetupDialog::command() const {
  return {ModemCommandKind::InitializeDialog, g_modem_com_port, m_string->text().toStdString(),
          currentModemLineFormat()};
}

void ModemSetupDialog::OnSent() {
  if (m_dial_method >= 0) g_modem_dial_method = m_dial_method;
}

ModemDefaultDialog::ModemDefaultDialog(QWidget* parent)
    : ModemCommandDialog("Default Modem", "Default String", true, false, parent) {}

void ModemDefaultDialog::OnInitDialog() {
  ModemCommandDialog::OnInitDialog();
  m_string->setText(kModemFactoryProfileCommand);
}

ModemCommand ModemDefaultDialog::command() const {
  return {ModemCommandKind::DefaultDialog, g_modem_com_port, {}, currentModemLineFormat()};
}

}  // namespace qx::gui
