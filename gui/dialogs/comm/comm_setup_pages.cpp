#include "gui/dialogs/comm/comm_setup_pages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/app/session_state.h"
#include "gui/dialogs/comm/comm_controls.h"
#include "gui/dialogs/comm/comm_message.h"
#include "gui/dialogs/comm/responsive_run.h"

namespace qx::gui {

ComPortSettingsPage::ComPortSettingsPage(bool with_38400, QWidget* parent) : OptionsPage(parent) {
  m_group = new QGroupBox("COM Port Settings", this);
  m_port = makeDropList(m_group, 1097);
  m_baud = makeDropList(m_group, 1098, baudRateItems(with_38400));
  m_data_bits = makeDropList(m_group, 1099, dataBitsItems());
  m_stop_bits = makeDropList(m_group, 1100, stopBitsItems());
  m_parity = makeDropList(m_group, 1101, parityItems());
  auto* form = new QFormLayout(m_group);
  form->addRow("Port", m_port);
  form->addRow("Baud Rate", m_baud);
  form->addRow("Data Bits", m_data_bits);
  form->addRow("Stop Bits", m_stop_bits);
  form->addRow("Parity", m_parity);
}

int ComPortSettingsPage::portTableEntry(int item) const {
  return item >= 0 && item < COM_PORT_PROBE_COUNT ? m_port_table[static_cast<std::size_t>(item)]
                                                  : 0;
}

void ComPortSettingsPage::fillPortList() {
  m_port->clear();
  m_port_table.fill(0);
  const PortProbe& probe = portProbe();
  const std::vector<int> present = presentComPorts(probe.path_of, probe.opener);
  for (std::size_t i = 0; i < present.size() && i < m_port_table.size(); ++i) {
    m_port_table[i] = present[i];
    m_port->addItem("COM" + QString::number(present[i] + 1));
  }
  m_port->setCurrentIndex(-1);
}

void ComPortSettingsPage::selectPort(int port_index) {
  for (int i = 0; i < m_port->count(); ++i) {
    if (m_port_table[static_cast<std::size_t>(i)] == port_index) {
      m_port->setCurrentIndex(i);
      return;
    }
  }
  m_port->setCurrentIndex(-1);
}

int ComPortSettingsPage::selectedPort(int fallback) const {
  const int item = m_port->currentIndex();
  return item >= 0 ? portTableEntry(item) : fallback;
}

namespace {

// A list left without a selection keeps the stored value: a port that is unplugged for the
// moment must not turn the setting into COM1.
void storePosition(const QComboBox* list, int& global) {
  if (list->currentIndex() >= 0) global = list->currentIndex();
}

}  // namespace

CCommSetupPPage::CCommSetupPPage(QWidget* parent) : ComPortSettingsPage(true, parent) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(portGroup());
  layout->addStretch();
}

void CCommSetupPPage::OnSetActive() {
  fillPortList();
  selectPosition(m_baud, g_baud_index);
  selectPosition(m_data_bits, g_data_bits_index);
  selectPosition(m_parity, g_parity_index);
  selectPosition(m_stop_bits, g_stop_bits_index);
  selectPort(g_com_port);
}

bool CCommSetupPPage::OnKillActive() {
  storePosition(m_baud, g_baud_index);
  g_com_port = selectedPort(g_com_port);
  storePosition(m_data_bits, g_data_bits_index);
  storePosition(m_parity, g_parity_index);
  storePosition(m_stop_bits, g_stop_bits_index);
  return true;
}

ModemSetupPPage::ModemSetupPPage(QWidget* parent) : ComPortSettingsPage(false, parent) {
  auto* init_box = new QGroupBox("Initialize Modem", this);
  m_init_string = makeEdit(init_box, 1977);
  m_initialize = makeButton(init_box, 1411, "Initialize");
  m_default = makeButton(init_box, 1412, "Default");
  auto* init_form = new QFormLayout(init_box);
  init_form->addRow("Init String", m_init_string);
  auto* init_buttons = new QHBoxLayout;
  init_buttons->addWidget(m_initialize);
  init_buttons->addWidget(m_default);
  init_buttons->addStretch();
  init_form->addRow(init_buttons);

  auto* dial_box = new QGroupBox("Dial Type", this);
  m_tone = new QRadioButton("&Tone", dial_box);
  m_tone->setObjectName(resourceName(1084));
  m_pulse = new QRadioButton("&Pulse", dial_box);
  m_pulse->setObjectName(resourceName(5572));
  auto* dial_layout = new QHBoxLayout(dial_box);
  dial_layout->addWidget(m_tone);
  dial_layout->addWidget(m_pulse);

  m_timeout = makeDropList(this, 1096, timeoutItems());
  auto* timeout_form = new QFormLayout;
  timeout_form->addRow("Timeout", m_timeout);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(init_box);
  layout->addWidget(dial_box);
  layout->addLayout(timeout_form);
  layout->addWidget(portGroup());
  layout->addStretch();

  connect(m_tone, &QRadioButton::clicked, this, [this] { m_dial_method = 0; });
  connect(m_pulse, &QRadioButton::clicked, this, [this] { m_dial_method = 1; });
  connect(m_timeout, &QComboBox::activated, this, &ModemSetupPPage::OnSelchangeTimeout);
  connect(m_initialize, &QPushButton::clicked, this, &ModemSetupPPage::OnInitializeModem);
  connect(m_default, &QPushButton::clicked, this, &ModemSetupPPage::OnDefaultModem);
}

void ModemSetupPPage::OnSetActive() {
  fillPortList();
  selectPosition(m_baud, g_modem_baud_index);
  selectPosition(m_data_bits, g_modem_data_bits_index);
  selectPosition(m_parity, g_modem_parity_index);
  selectPosition(m_stop_bits, g_modem_stop_bits_index);
  selectPort(g_modem_com_port);
  m_dial_method = g_modem_dial_method;
  m_tone->setChecked(m_dial_method == 0);
  m_pulse->setChecked(m_dial_method == 1);
  m_init_string->setText(kDefaultModemInitString);
  selectPosition(m_timeout, timeoutPositionForMs(g_modem_timeout_ms));
  // The modem is never reset under a running session.
  const bool no_session =
      g_local_online.load() == 0 && g_remote_online.load() == 0 && g_offline_session.load() == 0;
  m_initialize->setEnabled(no_session);
  m_default->setEnabled(no_session);
}

bool ModemSetupPPage::OnKillActive() {
  g_modem_com_port = selectedPort(g_modem_com_port);
  storePosition(m_baud, g_modem_baud_index);
  storePosition(m_data_bits, g_modem_data_bits_index);
  storePosition(m_parity, g_modem_parity_index);
  storePosition(m_stop_bits, g_modem_stop_bits_index);
  return true;
}

void ModemSetupPPage::OnSelchangeTimeout(int position) {
  if (position >= 0) g_modem_timeout_ms = timeoutMsForPosition(position);
}

void ModemSetupPPage::runModemButton(ModemCommandKind kind, int port_index) {
  if (g_modem_busy.exchange(1) != 0) return;
  OnSelchangeTimeout(m_timeout->currentIndex());
  ModemCommand command;
  command.kind = kind;
  command.port_index = port_index;
  command.init_string = m_init_string->text().toStdString();
  command.format = currentModemLineFormat();
  std::unique_ptr<ByteLine> line = openModemLine();
  core::Status status;
  runWhileResponsive(this, [&] { status = RunModemCommand(*line, command); });
  if (m_dial_method >= 0) g_modem_dial_method = m_dial_method;
  g_modem_busy = 0;
  if (!status.ok()) commMessageBox(this, QString::fromStdString(status.message));
}

void ModemSetupPPage::OnInitializeModem() {
  // The port and rate stored when the page was last left, not what the lists show now.
  runModemButton(ModemCommandKind::PageInitialize, g_modem_com_port);
}

void ModemSetupPPage::OnDefaultModem() {
  runModemButton(ModemCommandKind::PageDefault, selectedPort(g_modem_com_port));
}

}  // namespace qx::gui
