#include "gui/dialogs/comm/reset_station_port_dialog.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <mutex>

#include "core/app/database.h"
#include "gui/dialogs/comm/comm_controls.h"
#include "gui/dialogs/comm/comm_message.h"

namespace qx::gui {
namespace {

constexpr const char* kInvalidExtension =
    "The extension entered is invalid, and will be set to the extension for the current station "
    "port.";
constexpr const char* kInvalidPort = "You are trying to reset an invalid port/extension!";

bool validStation(int station) { return station >= 1 && station <= kResetStationMax; }

// An integer as the dialog's integer fields take it: blanks around an optional sign and digits.
std::optional<int> parseInteger(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok, 10);
  return ok ? std::optional<int>(value) : std::nullopt;
}

}  // namespace

std::string stationExtensionText(int station) {
  if (!validStation(station)) return {};
  std::lock_guard lock(core::databaseMutex());
  return g_station_ext_number[static_cast<std::size_t>(station - 1)];
}

std::optional<int> stationOfExtension(const std::string& extension) {
  std::lock_guard lock(core::databaseMutex());
  for (int s = 1; s <= kResetStationMax; ++s)
    if (g_station_ext_number[static_cast<std::size_t>(s - 1)] == extension) return s;
  return std::nullopt;
}

std::optional<std::uint16_t> resetStationPortNumber(int station) {
  if (!validStation(station)) return std::nullopt;
  const std::string text = stationExtensionText(station);
  unsigned value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    value = value * 10 + static_cast<unsigned>(c - '0');
    if (value > 0xFFFF) return std::nullopt;
  }
  return static_cast<std::uint16_t>(value);
}

UtilityResetStationPort::UtilityResetStationPort(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Reset Station Port");
  m_station_edit = makeEdit(this, 1058);
  m_extension_edit = makeEdit(this, 1059);
  for (QLineEdit* e : {m_station_edit, m_extension_edit}) {
    e->setAlignment(Qt::AlignCenter);
    e->installEventFilter(this);
  }
  auto* station_label = new QLabel("Station", this);
  station_label->setObjectName(resourceName(5084));
  auto* extension_label = new QLabel("Extension", this);
  extension_label->setObjectName(resourceName(5085));
  auto* grid = new QGridLayout;
  grid->addWidget(station_label, 0, 0);
  grid->addWidget(m_station_edit, 0, 1);
  grid->addWidget(new QLabel("or", this), 1, 1, Qt::AlignCenter);
  grid->addWidget(extension_label, 2, 0);
  grid->addWidget(m_extension_edit, 2, 1);

  auto* ok = makeButton(this, 1, "OK");
  ok->setDefault(true);
  auto* cancel = makeButton(this, 2, "Cancel");
  connect(ok, &QPushButton::clicked, this, &UtilityResetStationPort::OnClickedOk);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons);
  showValues();
}

void UtilityResetStationPort::message(const char* text) {
  ++m_messages;
  commMessageBox(this, text);
}

bool UtilityResetStationPort::takeValues() {
  const std::optional<int> station = parseInteger(m_station_edit->text());
  if (!station) {
    message("Please enter an integer.");
    m_station_edit->setFocus();
    return false;
  }
  m_station = *station;
  m_extension = m_extension_edit->text().toStdString();
  return true;
}

void UtilityResetStationPort::showValues() {
  m_station_edit->setText(QString::number(m_station));
  m_extension_edit->setText(QString::fromStdString(m_extension));
}

bool UtilityResetStationPort::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && !m_checking) {
    if (watched == m_station_edit) OnKillfocusStation();
    if (watched == m_extension_edit) OnKillfocusExtension();
  }
  return QDialog::eventFilter(watched, event);
}

void UtilityResetStationPort::OnKillfocusStation() {
  m_checking = true;
  if (takeValues() && validStation(m_station)) m_extension = stationExtensionText(m_station);
  showValues();
  m_checking = false;
}

void UtilityResetStationPort::OnKillfocusExtension() {
  m_checking = true;
  if (takeValues()) {
    if (const std::optional<int> station = stationOfExtension(m_extension)) {
      m_station = *station;
    } else {
      message(kInvalidExtension);
      if (validStation(m_station)) m_extension = stationExtensionText(m_station);
    }
  }
  showValues();
  m_checking = false;
}

void UtilityResetStationPort::OnClickedOk() {
  // Enter does not move the focus: the check of the field being left runs first. When it had
  // to correct the field, the dialog stays open so the installer sees what will be reset.
  const int shown = m_messages;
  if (m_station_edit->hasFocus()) OnKillfocusStation();
  if (m_extension_edit->hasFocus()) OnKillfocusExtension();
  if (m_messages != shown) return;
  m_checking = true;
  const bool taken = takeValues();
  m_checking = false;
  if (!taken) return;
  if (!validStation(m_station) || m_extension != stationExtensionText(m_station)) {
    m_checking = true;
    message(kInvalidPort);
    m_checking = false;
    return;
  }
  QDialog::accept();
}

bool RunResetStationPortDialog(QWidget* parent, ResetStationPortLink& link) {
  UtilityResetStationPort dialog(parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  const std::optional<std::uint16_t> number = resetStationPortNumber(dialog.station());
  if (!number) {
    commMessageBox(parent, kInvalidPort);
    return false;
  }
  link.SendResetStationPort(*number);
  return true;
}

}  // namespace qx::gui
