#include "gui/dialogs/comm/reset_station_port_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <mutex>

#include "core/database/database.h"
#include "gui/dialogs/comm/comm_controls.h"
#include "gui/dialogs/common/dialog_buttons.h"
#include "gui/framework/focus_check.h"

namespace qx::gui {
namespace {

constexpr int IDC_STATION = 1058;
constexpr int IDC_EXTENSION = 1059;
constexpr const char* kInvalidExtension =
    "The extension entered is invalid, and will be set to the extension for the current station "
    "port.";
constexpr const char* kInvalidPort = "You are trying to reset an invalid port/extension!";

bool validStation(int station) { return station >= 1 && station <= kResetStationMax; }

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

UtilityResetStationPort::UtilityResetStationPort(QWidget* parent) : Dialog(IDD, parent) {
  setWindowTitle(QStringLiteral("Reset Station Port"));
}

void UtilityResetStationPort::CreateControls() {
  QLineEdit* station = makeEdit(this, IDC_STATION);
  QLineEdit* extension = makeEdit(this, IDC_EXTENSION);
  for (QLineEdit* e : {station, extension}) e->setAlignment(Qt::AlignCenter);
  installFocusCheck(station, [this] { return OnKillfocusStation(); });
  installFocusCheck(extension, [this] { return OnKillfocusExtension(); });
  auto* grid = new QGridLayout;
  grid->addWidget(makeControl<QLabel>(this, 5084, QStringLiteral("Station")), 0, 0);
  grid->addWidget(station, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("or"), this), 1, 1, Qt::AlignCenter);
  grid->addWidget(makeControl<QLabel>(this, 5085, QStringLiteral("Extension")), 2, 0);
  grid->addWidget(extension, 2, 1);
  const OkCancelRow buttons = makeOkCancelRow(*this);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(buttons.row);
}

void UtilityResetStationPort::DoDataExchange(DataExchange& dx) {
  DDX_Text(dx, IDC_STATION, m_station);
  DDX_Text(dx, IDC_EXTENSION, m_extension);
}

bool UtilityResetStationPort::OnKillfocusStation() {
  if (!UpdateData(true)) {
    ++m_corrections;
    return false;
  }
  if (validStation(m_station))
    m_extension = QString::fromStdString(stationExtensionText(m_station));
  UpdateData(false);
  return true;
}

bool UtilityResetStationPort::OnKillfocusExtension() {
  if (!UpdateData(true)) {
    ++m_corrections;
    return false;
  }
  if (const std::optional<int> station = stationOfExtension(m_extension.toStdString())) {
    m_station = *station;
  } else {
    ++m_corrections;
    AfxMessageBox(QString::fromLatin1(kInvalidExtension));
    if (validStation(m_station))
      m_extension = QString::fromStdString(stationExtensionText(m_station));
  }
  UpdateData(false);
  return true;
}

void UtilityResetStationPort::OnOK() {
  // Enter does not move the focus: the check of the field being left runs first. When it had
  // to correct the field, the dialog stays open so the installer sees what will be reset.
  const int corrections = m_corrections;
  if (!runFocusedFieldCheck(this) || m_corrections != corrections) return;
  if (!UpdateData(true)) return;
  if (!validStation(m_station) || m_extension.toStdString() != stationExtensionText(m_station)) {
    AfxMessageBox(QString::fromLatin1(kInvalidPort));
    return;
  }
  EndDialog(IDOK);
}

}  // namespace qx::gui
