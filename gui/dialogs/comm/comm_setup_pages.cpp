#include "gui/dialogs/comm/comm_setup_pages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/database/session_state.h"
#include "core/session/session_control.h"
#include "gui/dialogs/comm/comm_controls.h"
#include "gui/framework/responsive_run.h"
#include "gui/framework/ui_seam.h"

namespace qx::gui {

using namespace qx::link;
using namespace qx::session;
namespace {

constexpr int IDC_PORT = 1097;
constexpr int IDC_BAUD = 1098;
constexpr int IDC_DATA_BITS = 1099;
constexpr int IDC_STOP_BITS = 1100;
constexpr int IDC_PARITY = 1101;
constexpr int IDC_INIT_STRING = 1977;
constexpr int IDC_TONE = 1084;
constexpr int IDC_PULSE = 5572;
constexpr int IDC_TIMEOUT = 1096;
constexpr int IDC_INITIALIZE = 1411;
constexpr int IDC_DEFAULT = 1412;

// A list left without a selection keeps the stored value: a port that is unplugged for the
// moment must not turn the setting into COM1.
void storePosition(int position, int& global) {
  if (position >= 0) global = position;
}

}  // namespace

ComPortSettingsPage::ComPortSettingsPage(int templateId, const QString& caption, bool with_38400)
    : PropertyPage(templateId, caption), m_with_38400(with_38400) {}

QComboBox* ComPortSettingsPage::portList() const { return control<QComboBox>(IDC_PORT); }

int ComPortSettingsPage::portTableEntry(int item) const {
  return item >= 0 && item < COM_PORT_PROBE_COUNT ? m_port_table[static_cast<std::size_t>(item)]
                                                  : 0;
}

QWidget* ComPortSettingsPage::createPortGroup(QWidget* parent) {
  auto* group = new QGroupBox(QStringLiteral("COM Port Settings"), parent);
  auto* form = new QFormLayout(group);
  form->addRow(QStringLiteral("Port"), makeDropList(group, IDC_PORT));
  form->addRow(QStringLiteral("Baud Rate"),
               makeDropList(group, IDC_BAUD, baudRateItems(m_with_38400)));
  form->addRow(QStringLiteral("Data Bits"), makeDropList(group, IDC_DATA_BITS, dataBitsItems()));
  form->addRow(QStringLiteral("Stop Bits"), makeDropList(group, IDC_STOP_BITS, stopBitsItems()));
  form->addRow(QStringLiteral("Parity"), makeDropList(group, IDC_PARITY, parityItems()));
  return group;
}

void ComPortSettingsPage::DoDataExchange(DataExchange& dx) {
  DDX_CBIndex(dx, IDC_PORT, m_port_item);
  DDX_CBIndex(dx, IDC_BAUD, m_baud);
  DDX_CBIndex(dx, IDC_DATA_BITS, m_data_bits);
  DDX_CBIndex(dx, IDC_STOP_BITS, m_stop_bits);
  DDX_CBIndex(dx, IDC_PARITY, m_parity);
}

void ComPortSettingsPage::fillPortList() {
  QComboBox* list = portList();
  list->clear();
  m_port_table.fill(0);
  const PortProbe& probe = portProbe();
  const std::vector<int> present = presentComPorts(probe.path_of, probe.opener);
  for (std::size_t i = 0; i < present.size() && i < m_port_table.size(); ++i) {
    m_port_table[i] = present[i];
    list->addItem(QStringLiteral("COM%1").arg(present[i] + 1));
  }
  list->setCurrentIndex(-1);
}

int ComPortSettingsPage::itemOfPort(int port_index) const {
  const int count = portList()->count();
  for (int i = 0; i < count; ++i)
    if (m_port_table[static_cast<std::size_t>(i)] == port_index) return i;
  return -1;
}

int ComPortSettingsPage::selectedPort(int fallback) const {
  const int item = portList()->currentIndex();
  return item >= 0 ? portTableEntry(item) : fallback;
}

CCommSetupPPage::CCommSetupPPage()
    : ComPortSettingsPage(IDD, QStringLiteral("Local Connect"), true) {}

void CCommSetupPPage::CreateControls(QWidget* window) {
  auto* layout = new QVBoxLayout(window);
  layout->addWidget(createPortGroup(window));
  layout->addStretch();
}

bool CCommSetupPPage::OnSetActive() {
  fillPortList();
  m_baud = g_baud_index;
  m_data_bits = g_data_bits_index;
  m_parity = g_parity_index;
  m_stop_bits = g_stop_bits_index;
  m_port_item = itemOfPort(g_com_port);
  UpdateData(false);
  PropertyPage::OnSetActive();
  return true;
}

bool CCommSetupPPage::OnKillActive() {
  if (!UpdateData(true)) return false;
  storePosition(m_baud, g_baud_index);
  g_com_port = selectedPort(g_com_port);
  storePosition(m_data_bits, g_data_bits_index);
  storePosition(m_parity, g_parity_index);
  storePosition(m_stop_bits, g_stop_bits_index);
  return true;
}

ModemSetupPPage::ModemSetupPPage()
    : ComPortSettingsPage(IDD, QStringLiteral("Remote Connect"), false) {}

void ModemSetupPPage::CreateControls(QWidget* window) {
  auto* init_box = new QGroupBox(QStringLiteral("Initialize Modem"), window);
  auto* init_form = new QFormLayout(init_box);
  init_form->addRow(QStringLiteral("Init String"), makeEdit(init_box, IDC_INIT_STRING));
  auto* initialize = makeButton(init_box, IDC_INITIALIZE, QStringLiteral("Initialize"));
  auto* reset = makeButton(init_box, IDC_DEFAULT, QStringLiteral("Default"));
  auto* init_buttons = new QHBoxLayout;
  init_buttons->addWidget(initialize);
  init_buttons->addWidget(reset);
  init_buttons->addStretch();
  init_form->addRow(init_buttons);

  auto* dial_box = new QGroupBox(QStringLiteral("Dial Type"), window);
  auto* tone = makeControl<QRadioButton>(dial_box, IDC_TONE, QStringLiteral("&Tone"));
  auto* pulse = makeControl<QRadioButton>(dial_box, IDC_PULSE, QStringLiteral("&Pulse"));
  auto* dial_layout = new QHBoxLayout(dial_box);
  dial_layout->addWidget(tone);
  dial_layout->addWidget(pulse);

  auto* timeout = makeDropList(window, IDC_TIMEOUT, timeoutItems());
  auto* timeout_form = new QFormLayout;
  timeout_form->addRow(QStringLiteral("Timeout"), timeout);

  auto* layout = new QVBoxLayout(window);
  layout->addWidget(init_box);
  layout->addWidget(dial_box);
  layout->addLayout(timeout_form);
  layout->addWidget(createPortGroup(window));
  layout->addStretch();

  QObject::connect(tone, &QRadioButton::clicked, this, [this] { m_dial_method = 0; });
  QObject::connect(pulse, &QRadioButton::clicked, this, [this] { m_dial_method = 1; });
  QObject::connect(timeout, &QComboBox::activated, this, &ModemSetupPPage::OnSelchangeTimeout);
  QObject::connect(initialize, &QPushButton::clicked, this, &ModemSetupPPage::OnInitializeModem);
  QObject::connect(reset, &QPushButton::clicked, this, &ModemSetupPPage::OnDefaultModem);
}

void ModemSetupPPage::DoDataExchange(DataExchange& dx) {
  ComPortSettingsPage::DoDataExchange(dx);
  DDX_Text(dx, IDC_INIT_STRING, m_init_string);
  DDX_Radio(dx, {IDC_TONE, IDC_PULSE}, m_dial_method);
  DDX_CBIndex(dx, IDC_TIMEOUT, m_timeout);
}

bool ModemSetupPPage::OnSetActive() {
  fillPortList();
  m_baud = g_modem_baud_index;
  m_data_bits = g_modem_data_bits_index;
  m_parity = g_modem_parity_index;
  m_stop_bits = g_modem_stop_bits_index;
  m_port_item = itemOfPort(g_modem_com_port);
  m_dial_method = g_modem_dial_method;
  m_init_string = QString::fromLatin1(kDefaultModemInitString);
  m_timeout = timeoutPositionForMs(g_modem_timeout_ms);
  UpdateData(false);
  // The modem is never reset under a running session.
  const bool no_session = g_session_control.mode() == SessionMode::None;
  control<QPushButton>(IDC_INITIALIZE)->setEnabled(no_session);
  control<QPushButton>(IDC_DEFAULT)->setEnabled(no_session);
  PropertyPage::OnSetActive();
  return true;
}

bool ModemSetupPPage::OnKillActive() {
  if (!UpdateData(true)) return false;
  // The init string, the dialling method and the time-out are not stored here.
  g_modem_com_port = selectedPort(g_modem_com_port);
  storePosition(m_baud, g_modem_baud_index);
  storePosition(m_data_bits, g_modem_data_bits_index);
  storePosition(m_parity, g_modem_parity_index);
  storePosition(m_stop_bits, g_modem_stop_bits_index);
  return true;
}

void ModemSetupPPage::OnSelchangeTimeout() {
  const int position = control<QComboBox>(IDC_TIMEOUT)->currentIndex();
  if (position >= 0) g_modem_timeout_ms = timeoutMsForPosition(position);
}

void ModemSetupPPage::runModemButton(ModemCommandKind kind, int port_index) {
  if (g_modem_busy.exchange(1) != 0) return;
  OnSelchangeTimeout();
  ModemCommand command;
  command.kind = kind;
  command.port_index = port_index;
  command.init_string = control<QLineEdit>(IDC_INIT_STRING)->text().toStdString();
  command.format = currentModemLineFormat();
  std::unique_ptr<ByteLine> line = openModemLine();
  core::Status status;
  runWhileResponsive(window(), [&] { status = RunModemCommand(*line, command); });
  if (m_dial_method >= 0) g_modem_dial_method = m_dial_method;
  g_modem_busy = 0;
  if (!status.ok()) AfxMessageBox(QString::fromStdString(status.message));
}

void ModemSetupPPage::OnInitializeModem() {
  // The port and rate stored when the page was last left, not what the lists show now.
  runModemButton(ModemCommandKind::PageInitialize, g_modem_com_port);
}

void ModemSetupPPage::OnDefaultModem() {
  runModemButton(ModemCommandKind::PageDefault, selectedPort(g_modem_com_port));
}

}  // namespace qx::gui
