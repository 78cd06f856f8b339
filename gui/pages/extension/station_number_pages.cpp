/*
 * Implements one page design for station numbers and names, which each concrete class fills in
 * with an ExtStationPageDef. The definition is turned into field rows that bind names and numbers
 * to the database, and later into the layout that CreateControls builds. Both sides find their
 * controls through the same row-to-id table, so a field and its edit meet without further wiring.
 * Ports count from 1 in the definitions, while database elements and row indexes count from 0.
 */
#include "gui/pages/extension/station_number_pages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/database/session_state.h"
#include "core/link/link_state.h"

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
// The runs cover rows 1 to 48 without a gap or overlap. Within a run the number ids and the name
// ids both rise by one per row, so a run must end wherever either sequence breaks: at row 25 the
// names go on to 3255 but the number jumps to 1123.
constexpr IdRun kIdRuns[] = {
    {1, 24, 3189, 3231},  {25, 25, 1123, 3255}, {26, 26, 2887, 3256}, {27, 31, 3213, 3257},
    {32, 32, 3218, 3263}, {33, 37, 3219, 3264}, {38, 40, 3224, 1137}, {41, 41, 1156, 3269},
    {42, 44, 3227, 3270}, {45, 45, 3230, 1144}, {46, 48, 1161, 1145},
};

// Null for a row outside 1 to 48; both id functions turn that into -1.
const IdRun* runOf(int row) {
  for (const auto& run : kIdRuns)
    if (row >= run.firstRow && row <= run.lastRow) return &run;
  return nullptr;
}

constexpr const char* kStationGroupTitle = "Station Extension Number Assignments (0502)";
constexpr const char* kVoiceMailGroupTitle = "Voice Mail Extension Number Assignments (0502)";

ExtensionNumberRows rowsOf(const ExtStationPageDef& def) {
  return ExtensionNumberRows{NumberKind::Station,   def.firstPort,       def.rows,
                             def.pageModifiedEntry, def.duplicatesEntry, def.wording};
}

// Field rows and the layout count rows from 0, the id table from 1.
int numberIdOf(int index) { return extStationNumberEditId(index + 1); }
int nameIdOf(int index) { return extStationNameEditId(index + 1); }

// The model is read inside the rule rather than when the field row is built. Elements count from
// 0, so c.element < 24 means stations 1 to 24. Always yields a null rule.
EnableRule numberEnabling(ExtStationNumberEnabling enabling) {
  switch (enabling) {
    case ExtStationNumberEnabling::Qx2000Only:
      return QX_ENABLE_RULE(g_system_model.load() == MODEL_QX2000);
    case ExtStationNumberEnabling::Qx2000AllQx1000First24:
      return QX_ENABLE_RULE(g_system_model.load() == MODEL_QX2000 || c.element < 24);
    case ExtStationNumberEnabling::Always:
      break;
  }
  return nullptr;
}

// Names, then numbers: the order in which a store checks them. Names the page only shows are
// never written back: another page may have changed them.
std::vector<FieldRow> stationFields(const ExtStationPageDef& def) {
  // The offset firstPort - 1 turns the 1-based port into the element of the first row: the voice
  // mail pages start at port 201, so their eight rows show elements 200 to 207.
  FieldRow names = editField(0, QX_TEXT_CELL(db.g_station_name[c.element]))
                       .repeat(def.rows, 1, def.firstPort - 1)
                       .ids(nameIdOf);
  // The length limit and the page-modified entry go with editable names alone; in the other cases
  // the row is made show-only.
  if (def.names == ExtStationNameField::Editable)
    names = names.maxLength(kExtStationNameMaxChars).raisesPageModified(def.pageModifiedEntry);
  else
    names = names.showOnly();
  // Comes on top of showOnly above: the names stay unwritten even while this rule enables them.
  if (def.names == ExtStationNameField::ReadOnlyEnabledWithVmPorts)
    names = names.enabledWhen(QX_ENABLE_RULE(g_vm_ports_in_navigation.load() == 1));
  // Uses the same rowsOf(def) as the constructor hands to the base class, so both agree on ports
  // and entries.
  return {names, ExtensionNumberPage::numbersField(rowsOf(def), numberIdOf)
                     .enabledWhen(numberEnabling(def.enabling))};
}

}  // namespace

// Row 40 lies in the run that starts at row 38, so its number id is 3224 + 40 - 38 = 3226, and its
// name id, found the same way, is 1137 + 2 = 1139. Row 49 gives -1.
int extStationNumberEditId(int row) {
  const IdRun* run = runOf(row);
  return run != nullptr ? run->numberId + row - run->firstRow : -1;
}

int extStationNameEditId(int row) {
  const IdRun* run = runOf(row);
  return run != nullptr ? run->nameId + row - run->firstRow : -1;
}

// The base class is built before m_def, so its arguments must come from the parameter def. m_def
// then keeps a copy for CreateControls, because the concrete classes pass a temporary. The copy
// holds the text pointers, not the texts, so these must outlive the page, as string literals do.
ExtensionPortAssignmentsPage::ExtensionPortAssignmentsPage(const ExtStationPageDef& def)
    : ExtensionNumberPage(def.templateId, QString::fromUtf8(def.caption), rowsOf(def),
                          stationFields(def)),
      m_def(def) {}

void ExtensionPortAssignmentsPage::CreateControls(QWidget* window) {
  using Names = NumberNameLayout::Names;
  // ReadOnlyEnabledWithVmPorts falls to the last case, ReadOnlyFocusable. This sets how the name
  // edits are built; whether they are enabled is decided by the rule in stationFields.
  const Names names = m_def.names == ExtStationNameField::Editable   ? Names::Editable
                      : m_def.names == ExtStationNameField::ReadOnly ? Names::ReadOnly
                                                                     : Names::ReadOnlyFocusable;
  createNumberNameRows(window, {m_def.groupTitle, "Station", m_def.numberHeading, m_def.firstPort,
                                m_def.rows, m_def.rowsPerColumn, numberIdOf, nameIdOf, names});
}

// Ports 1 to 48 in three columns of 16. The enabling choice leaves rows 25 to 48 off on a QX1000.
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

// 34 rows at 16 to a column make two full columns and a third with two rows.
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

// Differs from the QX1000 voice mail page in its template and its two entries. The page-modified
// entry is the one the QX1000 station page also uses, while the duplicates entry is its own.
ExtensionPortAssignmentsPPage4a::ExtensionPortAssignmentsPPage4a()
    : ExtensionPortAssignmentsPage({804, "Voice Mail", kVoiceMailGroupTitle, "Ext.", 201, 8, 16,
                                    EXT_PM_SHARED_STATIONS_QX1000, EXT_DUP_VOICE_MAIL_QX2000,
                                    kInPortsWording, ExtStationNumberEnabling::Always,
                                    ExtStationNameField::ReadOnlyEnabledWithVmPorts}) {}

// Ports 17 to 24, in two columns of four. They lie within the 1 to 34 of the QX1000 station page,
// where their names can be edited; here the names are shown and never stored.
ExtensionPortAssignmentsQX1000AnalogPPage::ExtensionPortAssignmentsQX1000AnalogPPage()
    : ExtensionPortAssignmentsPage({759, "Analog", kStationGroupTitle, "Extension", 17, 8, 4,
                                    EXT_PM_ANALOG_QX1000, EXT_DUP_ANALOG_QX1000,
                                    kStationPortsWording, ExtStationNumberEnabling::Always,
                                    ExtStationNameField::ReadOnly}) {}

// Covers the same ports 201 to 208 as the two voice mail pages, but with editable names, which are
// therefore stored from here.
ExstensionVoiceMailStationPortAssignments::ExstensionVoiceMailStationPortAssignments()
    : ExtensionPortAssignmentsPage(
          {784, "Voice Mail", "Extension to Voice Mail Station Port Assignment (0502)", "Extension",
           201, 8, 8, EXT_PM_SHARED_STATIONS_QX1000, EXT_DUP_VOICE_MAIL_STATION_PORTS,
           kStationPortsWording, ExtStationNumberEnabling::Always, ExtStationNameField::Editable}) {
}

// The main dialog builds one of each; the voice-mail station port page stays unbuilt.

}  // namespace qx::gui
