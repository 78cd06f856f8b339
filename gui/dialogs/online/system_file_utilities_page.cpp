#include "gui/dialogs/online/system_file_utilities_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/database/session_state.h"
#include "gui/dialogs/online/link_system_file_channel.h"
#include "gui/dialogs/online/system_file_data_name_dialog.h"
#include "gui/framework/ui_seam.h"

namespace qx::gui {

using namespace qx::link;
using namespace qx::session;

namespace {
constexpr int kLocationMax = SYSTEM_FILE_LOCATIONS - 1;

std::string toSingleByte(const QString& text) { return text.toLatin1().toStdString(); }
}  // namespace

SystemFileUtilitiesPPage::SystemFileUtilitiesPPage()
    : PropertyPage(IDD, QStringLiteral("Utilities")),
      m_link_channel(std::make_unique<LinkSystemFileChannel>()),
      m_channel(m_link_channel.get()) {}

SystemFileUtilitiesPPage::~SystemFileUtilitiesPPage() = default;

QString SystemFileUtilitiesPPage::textLoadQuestion() {
  return QStringLiteral(
      "Performing a Load Function will overwrite ALL data in the system.  Continue?");
}

QString SystemFileUtilitiesPPage::textReformatQuestion() {
  return QStringLiteral(
      "Performing a Reformat Function will erase ALL data in every data area.  Continue?");
}

QString SystemFileUtilitiesPPage::textResetNotice() {
  return QStringLiteral(
      "The system will reset after the database load.  Please re-establish connection with the "
      "system");
}

QString SystemFileUtilitiesPPage::textLineBusy() {
  return QStringLiteral(
      "The system is busy with a data transfer.  Please try again when it has finished.");
}

QString SystemFileUtilitiesPPage::textNoSession() {
  return QStringLiteral("There is no connection to the system.");
}

QString SystemFileUtilitiesPPage::textNoAnswer() {
  return QStringLiteral("The system did not answer the request.");
}

QString SystemFileUtilitiesPPage::textSaveFailed() { return QStringLiteral("Data Save Failed"); }

QString SystemFileUtilitiesPPage::textReformatFailed() {
  return QStringLiteral("Card Format Failed");
}

QString SystemFileUtilitiesPPage::resultText(int result) {
  switch (result) {
    case UTILITY_RESULT_OK:
      return {};
    case UTILITY_RESULT_INVALID_PASSWORD:
      return QStringLiteral("Invalid Password");
    case UTILITY_RESULT_ACCESS_LEVEL:
      return QStringLiteral("Incorrect Access Level");
    case UTILITY_RESULT_INVALID_PORT:
      return QStringLiteral("Invalid Port Number");
    default:
      return QStringLiteral("The system refused the request (result %1).")
          .arg(QString::number(result, 16).toUpper().rightJustified(2, QLatin1Char('0')));
  }
}

void SystemFileUtilitiesPPage::CreateControls(QWidget* window) {
  auto* outer = new QGroupBox(QStringLiteral("Save/Load System Data (9906/9907)"), window);
  auto* table = new QGroupBox(outer);
  auto* grid = new QGridLayout(table);
  grid->addWidget(new QLabel(QStringLiteral("Data Location"), table), 0, 0, Qt::AlignHCenter);
  grid->addWidget(new QLabel(QStringLiteral("Saved Data Name"), table), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("System Time/Date"), table), 0, 2);
  QWidget* previous = nullptr;
  std::array<QLineEdit*, SYSTEM_FILE_LOCATIONS> names{};
  std::array<QLineEdit*, SYSTEM_FILE_LOCATIONS> times{};
  for (int k = 0; k < SYSTEM_FILE_LOCATIONS; ++k) {
    grid->addWidget(new QLabel(QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')), table), k + 1,
                    0, Qt::AlignHCenter);
    names[size_t(k)] = makeControl<QLineEdit>(table, IDC_NAME_FIRST + k);
    times[size_t(k)] = makeControl<QLineEdit>(table, IDC_TIME_FIRST + k);
    names[size_t(k)]->setReadOnly(true);
    times[size_t(k)]->setReadOnly(true);
    grid->addWidget(names[size_t(k)], k + 1, 1);
    grid->addWidget(times[size_t(k)], k + 1, 2);
  }
  // Tab order of the template: the eight names, then the eight times, then the commands.
  for (auto* edit : names) {
    if (previous) QWidget::setTabOrder(previous, edit);
    previous = edit;
  }
  for (auto* edit : times) {
    QWidget::setTabOrder(previous, edit);
    previous = edit;
  }

  auto* save = makeControl<QPushButton>(outer, IDC_SAVE, QStringLiteral("&Save"));
  auto* location = makeControl<QLineEdit>(outer, IDC_LOCATION);
  auto* load = makeControl<QPushButton>(outer, IDC_LOAD, QStringLiteral("&Load"));
  auto* reformat = makeControl<QPushButton>(outer, IDC_REFORMAT, QStringLiteral("Reformat"));
  location->setMaximumWidth(location->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
  QWidget::setTabOrder(previous, save);
  QWidget::setTabOrder(save, location);
  QWidget::setTabOrder(location, load);
  QWidget::setTabOrder(load, reformat);
  connect(save, &QPushButton::clicked, this, [this] { OnSave(); });
  connect(load, &QPushButton::clicked, this, [this] { OnLoad(); });
  connect(reformat, &QPushButton::clicked, this, [this] { OnReformat(); });
  connect(location, &QLineEdit::textEdited, this, [this] { OnChangeLocation(); });

  auto* commands = new QHBoxLayout;
  commands->addStretch();
  commands->addWidget(save);
  commands->addSpacing(24);
  commands->addWidget(new QLabel(QStringLiteral("Location"), outer));
  commands->addWidget(location);
  commands->addSpacing(24);
  commands->addWidget(load);
  commands->addStretch();
  auto* reformatRow = new QHBoxLayout;
  reformatRow->addStretch();
  reformatRow->addWidget(reformat);
  reformatRow->addStretch();
  auto* inside = new QVBoxLayout(outer);
  inside->addWidget(table);
  inside->addLayout(commands);
  inside->addLayout(reformatRow);
  auto* layout = new QVBoxLayout(window);
  layout->addWidget(outer);
}

void SystemFileUtilitiesPPage::DoDataExchange(DataExchange& dx) {
  PropertyPage::DoDataExchange(dx);
  DDX_Text(dx, IDC_LOCATION, m_location);
  DDV_MinMaxInt(dx, m_location, 0, kLocationMax);
  // The rows are shown, never typed: reading them back could only refuse what the system sent,
  // and a length limit would cut what it sent (the card's time text has 16 characters).
  if (dx.m_bSaveAndValidate) return;
  for (int k = 0; k < SYSTEM_FILE_LOCATIONS; ++k) {
    DDX_Text(dx, IDC_NAME_FIRST + k, m_location_name[size_t(k)]);
    DDX_Text(dx, IDC_TIME_FIRST + k, m_location_time[size_t(k)]);
  }
}

bool SystemFileUtilitiesPPage::OnSetActive() {
  if (m_channel->lineState() == LineState::Idle) readDirectory();
  UpdateData(false);
  return PropertyPage::OnSetActive();
}

// The field follows every change, so a bad entry is reported as soon as it is typed.
void SystemFileUtilitiesPPage::OnChangeLocation() { UpdateData(true); }

bool SystemFileUtilitiesPPage::takeLocation() {
  // The exchange stores an out-of-range value before it reports it; it is never used.
  return UpdateData(true) && m_location >= 0 && m_location <= kLocationMax;
}

bool SystemFileUtilitiesPPage::lineReady() {
  const LineState state = m_channel->lineState();
  if (state == LineState::Busy) {
    AfxMessageBox(textLineBusy(), MB_ICONEXCLAMATION);
    return false;
  }
  if (state == LineState::NoSession) {
    AfxMessageBox(textNoSession(), MB_ICONEXCLAMATION);
    return false;
  }
  return true;
}

bool SystemFileUtilitiesPPage::answered(const UtilityAnswer& answer) {
  if (answer.line == LineState::Busy) {
    AfxMessageBox(textLineBusy(), MB_ICONEXCLAMATION);
  } else if (answer.line == LineState::NoSession) {
    AfxMessageBox(textNoSession(), MB_ICONEXCLAMATION);
  } else if (!answer.answered) {
    AfxMessageBox(textNoAnswer(), MB_ICONEXCLAMATION);
  } else {
    return true;
  }
  return false;
}

bool SystemFileUtilitiesPPage::succeeded(const UtilityAnswer& answer, const QString& failedText) {
  if (!answered(answer)) return false;
  const int started = answer.result == UTILITY_CARD_STARTED_ALT ? UTILITY_RESULT_OK : answer.result;
  const QString refused = resultText(started);
  if (!refused.isEmpty()) {
    AfxMessageBox(refused, MB_OK);
    return false;
  }
  if (answer.completion == UTILITY_CARD_FAILED) {
    AfxMessageBox(failedText, MB_OK);
    return false;
  }
  return true;
}

void SystemFileUtilitiesPPage::readDirectory() {
  const auto directory = m_channel->readDirectory();
  if (!directory) return;
  for (int k = 0; k < SYSTEM_FILE_LOCATIONS; ++k) {
    m_location_name[size_t(k)] = QString::fromStdString((*directory)[size_t(k)].name);
    m_location_time[size_t(k)] = QString::fromStdString((*directory)[size_t(k)].time);
  }
}

void SystemFileUtilitiesPPage::OnSave() {
  if (!takeLocation() || !lineReady()) return;
  if (AfxMessageBox(SystemFileUtilitiesDataNameDialog::textSaveQuestion(), MB_YESNO) != IDYES) {
    return;
  }
  SystemFileUtilitiesDataNameDialog nameDialog;
  if (nameDialog.DoModal() != IDOK) return;
  if (QWidget* w = window()) w->window()->update();

  const Bytes body = cardSaveBody(m_channel->accessLevel(), m_location,
                                  toSingleByte(nameDialog.m_data_name), g_remembered_password);
  if (!succeeded(m_channel->request(body, UtilityReply::CardSave), textSaveFailed())) return;
  m_location_name[size_t(m_location)] = nameDialog.m_data_name;
  readDirectory();
  UpdateData(false);
}

void SystemFileUtilitiesPPage::OnLoad() {
  if (!takeLocation() || !lineReady()) return;
  if (AfxMessageBox(textLoadQuestion(), MB_YESNO) != IDYES) return;
  const Bytes body = cardLoadBody(m_channel->accessLevel(), m_location, g_remembered_password);
  // The system resets once it has taken the load: it sends no result.
  if (!answered(m_channel->request(body, UtilityReply::None))) return;
  AfxMessageBox(textResetNotice(), MB_OK);
}

void SystemFileUtilitiesPPage::OnReformat() {
  if (!lineReady()) return;
  if (AfxMessageBox(textReformatQuestion(), MB_YESNO) != IDYES) return;
  const Bytes body = cardReformatBody(m_channel->accessLevel(), g_remembered_password);
  if (!succeeded(m_channel->request(body, UtilityReply::CardReformat), textReformatFailed())) {
    return;
  }
  m_location_name.fill(QString());
  m_location_time.fill(QString());
  readDirectory();
  UpdateData(false);
}

}  // namespace qx::gui
