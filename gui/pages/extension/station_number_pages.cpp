#include "gui/pages/extension/station_number_pages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/app/session_state.h"
#include "core/link/link_state.h"
#include "gui/framework/page_registry.h"

namespace qx::gui {

using namespace qx::core;

namespace {

// The template's number and name edits by row, 1 to 48, in runs of consecutive numbers.
struct IdRun {
  int firstRow;
  int lastRow;
  int numberId;
  int nameId;
};
constexpr IdRun kIdRuns[] = {
    {1, 24, 3189, 3231},  {25, 25, 1123, 3255}, {26, 26, 2887, 3256}, {27, 31, 3213, 3257},
    {32, 32, 3218, 3263}, {33, 37, 3219, 3264}, {38, 40, 3224, 1137}, {41, 41, 1156, 3269},
    {42, 44, 3227, 3270}, {45, 45, 3230, 1144}, {46, 48, 1161, 1145},
};

const IdRun* runOf(int row) {
  for (const auto& run : kIdRuns)
    if (row >= run.firstRow && row <= run.lastRow) return &run;
  return nullptr;
}

constexpr const char* kStationGroupTitle = "Station Extension Number Assignments (0502)";
constexpr const char* kVoiceMailGroupTitle = "Voice Mail Extension Number Assignments (0502)";

ExtensionNumberRows rowsOf(const ExtStationPageSpec& spec) {
  return ExtensionNumberRows{NumberKind::Station,    spec.firstPort,       spec.rows,
                             spec.pageModifiedEntry, spec.duplicatesEntry, spec.wording};
}

StationTexts::size_type entryOf(const ExtStationPageSpec& spec, int row) {
  return static_cast<StationTexts::size_type>(spec.firstPort - 1 + row);
}

}  // namespace

int extStationNumberEditId(int row) {
  const IdRun* run = runOf(row);
  return run != nullptr ? run->numberId + row - run->firstRow : -1;
}

int extStationNameEditId(int row) {
  const IdRun* run = runOf(row);
  return run != nullptr ? run->nameId + row - run->firstRow : -1;
}

ExtensionPortAssignmentsPage::ExtensionPortAssignmentsPage(const ExtStationPageSpec& spec)
    : ExtensionNumberPage(spec.templateId, QString::fromUtf8(spec.caption), rowsOf(spec)),
      m_name(static_cast<std::size_t>(spec.rows)),
      m_spec(spec),
      m_loaded_name(static_cast<std::size_t>(spec.rows)) {}

void ExtensionPortAssignmentsPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  auto* box = new QGroupBox(QString::fromUtf8(m_spec.groupTitle), window);
  outer->addWidget(box);
  outer->addStretch();
  auto* grid = new QGridLayout(box);
  grid->setHorizontalSpacing(6);

  const int columns = (m_spec.rows + m_spec.rowsPerColumn - 1) / m_spec.rowsPerColumn;
  for (int c = 0; c < columns; ++c) {
    const int base = 4 * c;
    grid->addWidget(new QLabel(QStringLiteral("Station"), box), 0, base, Qt::AlignRight);
    grid->addWidget(new QLabel(QString::fromUtf8(m_spec.numberHeading), box), 0, base + 1,
                    Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("Name"), box), 0, base + 2);
    if (c + 1 < columns) grid->setColumnMinimumWidth(base + 3, 16);
  }

  // Created in the order the focus moves: every number edit by row, then every name edit.
  std::vector<QLineEdit*> names;
  for (int r = 0; r < m_spec.rows; ++r) {
    const int gridRow = 1 + r % m_spec.rowsPerColumn;
    const int base = 4 * (r / m_spec.rowsPerColumn);
    auto* label = new QLabel(QString::number(m_spec.firstPort + r), box);
    grid->addWidget(label, gridRow, base, Qt::AlignRight);
    auto* number = makeControl<QLineEdit>(box, extStationNumberEditId(r + 1));
    number->setAlignment(Qt::AlignHCenter);
    number->setFixedWidth(number->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    grid->addWidget(number, gridRow, base + 1);
    watchEdits(number);
  }
  for (int r = 0; r < m_spec.rows; ++r) {
    auto* name = makeControl<QLineEdit>(box, extStationNameEditId(r + 1));
    name->setMinimumWidth(name->fontMetrics().horizontalAdvance(QString(16, QLatin1Char('M'))));
    if (m_spec.names == ExtStationNameField::Editable) {
      watchEdits(name);
    } else {
      name->setReadOnly(true);
      if (m_spec.names == ExtStationNameField::ReadOnly) name->setFocusPolicy(Qt::NoFocus);
    }
    grid->addWidget(name, 1 + r % m_spec.rowsPerColumn, 4 * (r / m_spec.rowsPerColumn) + 2);
  }
}

void ExtensionPortAssignmentsPage::DoDataExchange(DataExchange& dx) {
  for (int r = 0; r < m_spec.rows; ++r) {
    auto& name = m_name[static_cast<std::size_t>(r)];
    DDX_Text(dx, extStationNameEditId(r + 1), name);
    if (m_spec.names == ExtStationNameField::Editable)
      DDV_MaxChars(dx, name, kExtStationNameMaxChars);
  }
  for (int r = 0; r < m_spec.rows; ++r)
    DDX_Text(dx, extStationNumberEditId(r + 1), m_ext_number[static_cast<std::size_t>(r)]);
}

void ExtensionPortAssignmentsPage::loadOtherMembers() {
  for (int r = 0; r < m_spec.rows; ++r) {
    const auto i = static_cast<std::size_t>(r);
    m_loaded_name[i] = QString::fromStdString(g_station_name[entryOf(m_spec, r)]);
    m_name[i] = m_loaded_name[i];
  }
}

void ExtensionPortAssignmentsPage::storeOtherMembers() {
  // Names the page only shows are never written back: another page may have changed them.
  if (m_spec.names != ExtStationNameField::Editable) return;
  for (int r = 0; r < m_spec.rows; ++r) {
    const auto i = static_cast<std::size_t>(r);
    if (m_name[i] == m_loaded_name[i]) continue;
    g_station_name[entryOf(m_spec, r)] = m_name[i].toStdString();
    m_loaded_name[i] = m_name[i];
  }
}

void ExtensionPortAssignmentsPage::applyEnabling() {
  const bool qx2000 = g_system_model.load() == MODEL_QX2000;
  for (int r = 0; r < m_spec.rows; ++r) {
    bool enabled = true;
    if (m_spec.enabling == ExtStationNumberEnabling::Qx2000Only) enabled = qx2000;
    if (m_spec.enabling == ExtStationNumberEnabling::Qx2000AllQx1000First24)
      enabled = qx2000 || r < 24;
    if (auto* number = control<QLineEdit>(extStationNumberEditId(r + 1)))
      number->setEnabled(enabled);
    if (m_spec.names != ExtStationNameField::ReadOnlyEnabledWithVmPorts) continue;
    if (auto* name = control<QLineEdit>(extStationNameEditId(r + 1)))
      name->setEnabled(g_vm_ports_in_navigation.load() == 1);
  }
}

ExtensionPortAssignmentsPPage1::ExtensionPortAssignmentsPPage1()
    : ExtensionPortAssignmentsPage(
          {635, "Stations (1-48)", kStationGroupTitle, "Ext.", 1, 48, 16, EXT_PM_STATIONS_1_48,
           EXT_DUP_STATIONS_1_48, kStationPortsWording,
           ExtStationNumberEnabling::Qx2000AllQx1000First24, ExtStationNameField::Editable}) {}

ExtensionPortAssignmentsPPage2::ExtensionPortAssignmentsPPage2()
    : ExtensionPortAssignmentsPage({656, "Stations (49-96)", kStationGroupTitle, "Ext.", 49, 48, 16,
                                    EXT_PM_STATIONS_49_96, EXT_DUP_STATIONS_49_96, kInPortsWording,
                                    ExtStationNumberEnabling::Qx2000Only,
                                    ExtStationNameField::Editable}) {}

ExtensionPortAssignmentsPPage3::ExtensionPortAssignmentsPPage3()
    : ExtensionPortAssignmentsPage({694, "Stations (97-128)", kStationGroupTitle, "Ext.", 97, 32,
                                    16, EXT_PM_STATIONS_97_128, EXT_DUP_STATIONS_97_128,
                                    kInPortsWording, ExtStationNumberEnabling::Always,
                                    ExtStationNameField::Editable}) {}

ExtensionPortAssignmentsQX1000DigitalPPage::ExtensionPortAssignmentsQX1000DigitalPPage()
    : ExtensionPortAssignmentsPage({758, "Stations", kStationGroupTitle, "Ext.", 1, 34, 16,
                                    EXT_PM_SHARED_STATIONS_QX1000, EXT_DUP_STATIONS_QX1000,
                                    kStationPortsWording, ExtStationNumberEnabling::Always,
                                    ExtStationNameField::Editable}) {}

ExtensionPortAssignmentsPPage4::ExtensionPortAssignmentsPPage4()
    : ExtensionPortAssignmentsPage({783, "Voice Mail", kVoiceMailGroupTitle, "Ext.", 201, 8, 16,
                                    EXT_PM_VOICE_MAIL_QX1000, EXT_DUP_VOICE_MAIL_QX1000,
                                    kInPortsWording, ExtStationNumberEnabling::Always,
                                    ExtStationNameField::ReadOnlyEnabledWithVmPorts}) {}

ExtensionPortAssignmentsPPage4a::ExtensionPortAssignmentsPPage4a()
    : ExtensionPortAssignmentsPage({804, "Voice Mail", kVoiceMailGroupTitle, "Ext.", 201, 8, 16,
                                    EXT_PM_SHARED_STATIONS_QX1000, EXT_DUP_VOICE_MAIL_QX2000,
                                    kInPortsWording, ExtStationNumberEnabling::Always,
                                    ExtStationNameField::ReadOnlyEnabledWithVmPorts}) {}

ExtensionPortAssignmentsQX1000AnalogPPage::ExtensionPortAssignmentsQX1000AnalogPPage()
    : ExtensionPortAssignmentsPage({759, "Analog", kStationGroupTitle, "Extension", 17, 8, 4,
                                    EXT_PM_ANALOG_QX1000, EXT_DUP_ANALOG_QX1000,
                                    kStationPortsWording, ExtStationNumberEnabling::Always,
                                    ExtStationNameField::ReadOnly}) {}

ExstensionVoiceMailStationPortAssignments::ExstensionVoiceMailStationPortAssignments()
    : ExtensionPortAssignmentsPage(
          {784, "Voice Mail", "Extension to Voice Mail Station Port Assignment (0502)", "Extension",
           201, 8, 8, EXT_PM_SHARED_STATIONS_QX1000, EXT_DUP_VOICE_MAIL_STATION_PORTS,
           kStationPortsWording, ExtStationNumberEnabling::Always, ExtStationNameField::Editable}) {
}

// The main dialog builds one of each; the voice-mail station port page stays unbuilt.
QX_REGISTER_PAGE(ExtensionPortAssignmentsPPage1);
QX_REGISTER_PAGE(ExtensionPortAssignmentsPPage2);
QX_REGISTER_PAGE(ExtensionPortAssignmentsPPage3);
QX_REGISTER_PAGE(ExtensionPortAssignmentsQX1000DigitalPPage);
QX_REGISTER_PAGE(ExtensionPortAssignmentsPPage4);
QX_REGISTER_PAGE(ExtensionPortAssignmentsPPage4a);
QX_REGISTER_PAGE(ExtensionPortAssignmentsQX1000AnalogPPage);

}  // namespace qx::gui
