#include "gui/dialogs/online/system_operations_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "core/database/session_state.h"
#include "core/link/link.h"
#include "core/link/link_state.h"
#include "core/session/session_control.h"
#include "gui/framework/responsive_run.h"

namespace qx::gui {

using qx::session::UtilityExchangeResult;

namespace {

struct ResultText {
  std::uint8_t result;
  const char* text;
};

constexpr ResultText kStationPortResults[] = {
    {qx::session::UTILITY_RESULT_OK, "Initialization Completed Successfully"},
    {qx::session::UTILITY_RESULT_ACCESS_LEVEL, "Incorrect Access Level"},
    {qx::session::UTILITY_RESULT_INVALID_PORT, "Invalid Station Port"}};
constexpr ResultText kTollResults[] = {
    {qx::session::UTILITY_RESULT_OK, "Table Initialized"},
    {qx::session::UTILITY_RESULT_ACCESS_LEVEL, "Incorrect Access Level"}};
constexpr ResultText kSystemResults[] = {
    {qx::session::UTILITY_RESULT_INVALID_PASSWORD, "Invalid Password"},
    {qx::session::UTILITY_RESULT_ACCESS_LEVEL, "Incorrect Access Level"},
    {qx::session::UTILITY_RESULT_INVALID_PORT, "Invalid Port Number"}};
constexpr ResultText kCallerIdResults[] = {
    {qx::session::UTILITY_RESULT_OK, "Initialization Completed Successfully"},
    {qx::session::UTILITY_RESULT_ACCESS_LEVEL, "Incorrect Access Level"}};

template <std::size_t N>
QString find(const ResultText (&table)[N], std::uint8_t result) {
  for (const ResultText& r : table)
    if (r.result == result) return QString::fromLatin1(r.text);
  return {};
}

bool sessionOpen(const qx::link::Link& link) {
  return qx::session::g_session_control.online() && link.isOpen();
}

}  // namespace

QString systemOperationResultText(int operation, std::uint8_t result) {
  switch (operation) {
    case 0:
      return find(kStationPortResults, result);
    case 1:
      return find(kTollResults, result);
    case 2:
    case 3:
      return find(kSystemResults, result);
    default:
      return find(kCallerIdResults, result);
  }
}

SystemOperationsDialog::SystemOperationsDialog(qx::link::Link& link, QWidget* parent)
    : Dialog(IDD, parent), m_link(link) {
  setWindowTitle(QStringLiteral("Reset Station Port"));
}

void SystemOperationsDialog::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  auto* box = new QGroupBox(this);
  auto* row = new QHBoxLayout(box);
  row->addWidget(new QLabel(QStringLiteral("Extension:"), box));
  auto* edit = makeControl<QLineEdit>(box, kExtensionEdit);
  // Every change is read at once, so a bad entry is reported while it is typed.
  connect(edit, &QLineEdit::textEdited, this, [this] { UpdateData(true); });
  row->addWidget(edit);
  layout->addWidget(box);

  auto* buttons = new QHBoxLayout;
  auto* ok = makeControl<QPushButton>(this, IDOK, QStringLiteral("OK"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
  buttons->addStretch();
  buttons->addWidget(ok);
  auto* cancel = makeControl<QPushButton>(this, IDCANCEL, QStringLiteral("Cancel"));
  connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
  cancel->hide();
  struct Hidden {
    int id;
    const char* text;
    void (SystemOperationsDialog::*handler)();
  };
  const Hidden hidden[] = {
      {kResetStationPort, "Reset Station Port", nullptr},
      {kResetTollRestrictData, "Reset Toll Restrict Data",
       &SystemOperationsDialog::OnResetTollRestrictData},
      {kColdReset, "Cold Reset ", &SystemOperationsDialog::OnColdReset},
      {kWarmReset, "Warm Reset ", &SystemOperationsDialog::OnWarmReset},
      {kInitCallerIdLogs, "Init Caller ID Logs", &SystemOperationsDialog::OnInitCallerIdLogs}};
  for (const Hidden& h : hidden) {
    auto* button = makeControl<QPushButton>(this, h.id, QString::fromLatin1(h.text));
    if (h.handler != nullptr) connect(button, &QPushButton::clicked, this, h.handler);
    button->hide();
  }
  layout->addLayout(buttons);
}

void SystemOperationsDialog::DoDataExchange(DataExchange& dx) {
  DDX_Text(dx, kExtensionEdit, m_extension);
  DDV_MinMaxInt(dx, m_extension, 0, 999);
}

void SystemOperationsDialog::OnOK() {
  if (!UpdateData(true)) return;
  if (run(Operation::ResetStationPort)) EndDialog(IDOK);
}

void SystemOperationsDialog::OnResetTollRestrictData() { run(Operation::ResetTollRestrictData); }
void SystemOperationsDialog::OnColdReset() { run(Operation::ColdReset); }
void SystemOperationsDialog::OnWarmReset() { run(Operation::WarmReset); }
void SystemOperationsDialog::OnInitCallerIdLogs() { run(Operation::InitCallerIdLogs); }

bool SystemOperationsDialog::run(Operation operation) {
  const bool stationPort = operation == Operation::ResetStationPort;
  // Without a session there is no line to send on.
  if (!sessionOpen(m_link)) {
    AfxMessageBox(QStringLiteral("There is no connection to the system."));
    return false;
  }
  if (AfxMessageBox(QStringLiteral("Are You Sure?"), MB_YESNO) != IDYES) return stationPort;

  qx::session::UtilityOp op = qx::session::UTILITY_OP_INIT_CALLER_ID_LOG;
  std::vector<std::uint8_t> operands;
  int enqWait = qx::session::UTILITY_REPLY_READ_MS;
  const bool systemReset = operation == Operation::ColdReset || operation == Operation::WarmReset;
  switch (operation) {
    case Operation::ResetStationPort:
      op = qx::session::UTILITY_OP_RESET_STATION_PORT;
      operands = {static_cast<std::uint8_t>(m_extension >> 8),
                  static_cast<std::uint8_t>(m_extension & 0xFF)};
      break;
    case Operation::ResetTollRestrictData:
      op = qx::session::UTILITY_OP_INIT_TOLL_RESTRICTION;
      break;
    case Operation::ColdReset:
    case Operation::WarmReset:
      op = qx::session::UTILITY_OP_SYSTEM;
      operands.push_back(operation == Operation::ColdReset ? qx::session::SYSTEM_INITIALIZE
                                                           : qx::session::SYSTEM_RESET);
      for (std::uint8_t b : qx::session::utilityPasswordField(g_remembered_password))
        operands.push_back(b);
      break;
    case Operation::InitCallerIdLogs:
      enqWait = qx::session::UTILITY_CID_ENQ_READ_MS;
      break;
  }
  const auto level = static_cast<std::uint8_t>(g_access_level.load() & 0xFF);
  UtilityExchangeResult result;
  runWhileResponsive(this, [&] {
    result = qx::session::RunUtilityExchange(m_link, level, op, operands, enqWait);
  });

  switch (result.outcome) {
    case UtilityExchangeResult::Outcome::NoAck:
      AfxMessageBox(QStringLiteral("Acknowledge Never Received."));
      return false;
    case UtilityExchangeResult::Outcome::NoEnq:
      AfxMessageBox(systemReset ? QString::fromLatin1(qx::session::TEXT_SYSTEM_INITIALIZED)
                                : QStringLiteral("Enquiry Never Received."));
      return false;
    case UtilityExchangeResult::Outcome::BadReply:
      return true;
    case UtilityExchangeResult::Outcome::Reply:
      break;
  }
  const QString text = systemOperationResultText(static_cast<int>(operation), result.result);
  if (!text.isEmpty()) AfxMessageBox(text);
  return true;
}

}  // namespace qx::gui
