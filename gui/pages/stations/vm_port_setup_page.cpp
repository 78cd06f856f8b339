#include "gui/pages/stations/vm_port_setup_page.h"

#include <QCheckBox>

#include "core/database/database.h"
#include "core/rules/common/station_options.h"
#include "core/rules/stations/station_setup.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/stations/station_lists.h"

namespace qx::gui {

using namespace qx::core;

namespace {

constexpr int IDC_HUNT_DESTINATION = 5601;

constexpr const char* kTollLevels[] = {"0", "1", "2", "3", "4", "5", "6", "7"};
constexpr const char* kClasses[] = {"1", "2",  "3",  "4",  "5",  "6",  "7", "8",
                                    "9", "10", "11", "12", "13", "14", "15"};
// "Group 90" to "Group 98".
constexpr int kGroupChecks[] = {5527, 5528, 5529, 5533, 5534, 5535, 5530, 5531, 5532};
int groupCheckId(int i) { return kGroupChecks[i]; }

// The hunting destination: an extension of a port, an ACD/UCD or a ring group, kept as its code.
constexpr FieldForm kHuntForm =
    destinationForm(DEST_SCOPE_ALL, EntryShape::Decimal, BadForm::Refused)
        .saying(QX_FORM_TEXT(kHuntBadForm), QX_FORM_TEXT(kOverflowDestinationInvalid));

#define QX_ROW(n) raises(QX_FLAG_CELL(f.g_station_modified[STATION_ROW_##n][c.group]))

const FieldRow kFields[] = {
    editField(1918, QX_TEXT_CELL(db.g_station_name[c.group]))
        .maxLength(15)
        .label("Name")
        .QX_ROW(1801),
    comboField(2160, QX_INT_CELL(db.g_station_toll_level_day[c.group]))
        .items(kTollLevels)
        .label("Day")
        .QX_ROW(1801),
    comboField(1941, QX_INT_CELL(db.g_station_toll_level_night[c.group]))
        .items(kTollLevels)
        .label("Night")
        .QX_ROW(1801),
    comboField(2162, QX_INT_CELL(db.g_station_cos[c.group]))
        .items(kClasses)
        .label("Class of Service")
        .QX_ROW(1801),
    comboField(5596, QX_INT_CELL(db.g_station_dial9_group[c.group]))
        .items(kDial9Groups)
        .label("Dial 9 Group")
        .QX_ROW(1802),
    // The operator as the table holds it: a port index, or "UND".
    editField(5597, QX_TEXT_CELL(db.g_station_operator[c.group]))
        .maxLength(3)
        .label("Operator")
        .QX_ROW(1802),
    checkField(5420, QX_INT_CELL(db.g_station_retain_trunk_volume[c.group]))
        .label("Retain Trunk Volume")
        .QX_ROW(1802),
    checkField(5424, QX_INT_CELL(db.g_station_answering_machine[c.group]))
        .label("Voice Mail Port")
        .QX_ROW(1802),
    checkField(0, QX_INT_CELL(db.g_station_trunk_group_access[c.element][c.group]))
        .repeat(static_cast<int>(TRUNK_GROUP_COUNT))
        .ids(groupCheckId)
        .QX_ROW(1804),
    comboField(1101, QX_INT_CELL(db.g_station_hunt_type[c.group]))
        .items(kHuntTypes)
        .label("Type")
        .QX_ROW(1807),
    editField(IDC_HUNT_DESTINATION, QX_TEXT_CELL(db.g_station_hunt_destination[c.group]))
        .maxLength(3)
        .label("Destination")
        .shownAs(kHuntForm)
        .QX_ROW(1807),
};

#undef QX_ROW

}  // namespace

ExtensionVoiceMailPortSetup::ExtensionVoiceMailPortSetup()
    : StationPage(IDD, QStringLiteral("Setup"), kFields,
                  qx::core::StationLanguage::TravelsWith1807) {}

void ExtensionVoiceMailPortSetup::CreateControls(QWidget* window) {
  FieldPage::CreateControls(window);
  for (int i = 0; i < static_cast<int>(TRUNK_GROUP_COUNT); ++i)
    if (auto* check = control<QCheckBox>(groupCheckId(i)))
      check->setText(QStringLiteral("Group %1").arg(TRUNK_GROUP_FIRST + i));
}

bool ExtensionVoiceMailPortSetup::storeBeforeMove(StationCommand command,
                                                  const StationProgramSet& ticked, int station) {
  readPageControls();
  const std::string text = enteredText(fieldText(IDC_HUNT_DESTINATION));
  if (text == kDestinationUnd || isDecimalForm(text))
    return StationPage::storeBeforeMove(command, ticked, station);
  setFieldText(IDC_HUNT_DESTINATION, undText());
  showField(IDC_HUNT_DESTINATION);
  AfxMessageBox(latin1Text(kHuntBadForm));
  return false;
}

}  // namespace qx::gui
