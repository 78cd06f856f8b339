/*
 * Shows and edits one station's entries of programs 1801, 1804 and 1806. The field table ties each
 * control number to a database cell and to the change flag that an edit raises; the constructor
 * hands that table to the base page, and CreateControls builds the controls under the same
 * numbers. After a load, and after an edit of the station type or DSS type, the lists on screen
 * decide which dependent controls can be used. The ring set buttons fill twelve fields at once
 * from a system-wide set. The current station type and the sort filter are shared session values,
 * written as soon as the user acts.
 */
#include "gui/pages/stations/port_setup_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <mutex>

#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/datafile/file_session.h"
#include "core/rules/common/ring_tone_texts.h"
#include "core/rules/stations/station_setup.h"
#include "gui/framework/page_look.h"
#include "gui/framework/text_fit.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/page_boxes.h"
#include "gui/pages/stations/extension_sorting_dialog.h"
#include "gui/pages/stations/station_lists.h"

namespace qx::gui {

using namespace qx::core;

namespace {

using Page = ExtensionPortSetupPPage;

constexpr int IDC_CLASS_OF_SERVICE = 2162;
constexpr int IDC_ACCESS_LEVEL = 2168;
constexpr int IDC_TOLL_DAY = 2160;
constexpr int IDC_TOLL_NIGHT = 1941;
constexpr int IDC_DID = 2172;
// The six tone lists must keep consecutive numbers in call-type order, because the field table,
// the layout and OnRingSet all add the call's index to this base. The cadence lists follow the
// same rule: "B" is call 4, so its tone is 1063 and its cadence 1072.
constexpr int IDC_TONE_FIRST = 1059;                // ICM, Group, Recall, A, B, C: 1059..1064
constexpr int IDC_CADENCE_FIRST = 1068;             // 1068..1073
constexpr int kRingTypeIds[] = {1100, 1102, 1103};  // Day, Night, Delay
// "Group 90" to "Group 98".
constexpr int kGroupChecks[] = {5527, 5528, 5529, 5533, 5534, 5535, 5530, 5531, 5532};

// The check box numbers do not follow the group order, so they are looked up rather than counted:
// index 3, Group 93, is 5533, while index 6, Group 96, is 5530. The index must stay within the
// nine entries.
int groupCheckId(int i) { return kGroupChecks[i]; }
// A lookup too, because the numbers skip 1101: Day is 1100, but Night is 1102.
int ringTypeId(int i) { return kRingTypeIds[i]; }

// The position in this list is the station type. applyRules compares the selected index with
// STATION_TYPE_DOOR_BOX, so "Door Box" must stay at position 5 and a new type must not be put in
// between.
constexpr const char* kStationTypes[] = {
    "None",           "22 Btn Non-Display",   "22 Btn Display",
    "34 Btn Display", "34 Btn Super Display", "Door Box",
    "Analog SLT",     "Dual OPX (1st Port)",  "Dual OPX (2nd Port)",
    "Uniden Cordless"};
// Position and text differ by one here: position 0 reads "1". In the access and toll level lists
// below they are equal.
constexpr const char* kClasses[] = {"1", "2",  "3",  "4",  "5",  "6",  "7", "8",
                                    "9", "10", "11", "12", "13", "14", "15"};
constexpr const char* kAccessLevels[] = {"0", "1", "2", "3", "4", "5"};
constexpr const char* kTollLevels[] = {"0", "1", "2", "3", "4", "5", "6", "7"};
// "Uninstalled" must stay first, since applyRules takes index 0 to mean that there is no DSS and
// greys the Block Number.
constexpr const char* kDssTypes[] = {"Uninstalled", "24 Button", "110 Button"};
constexpr const char* kDidIntercepts[] = {"None", "Busy/DND", "RNA", "Busy/DND & RNA"};
constexpr const char* kChimes[] = {"Ring", "Low Tone", "Mid Tone", "High Tone"};
// This list and the CPRU list stand for the same table cell. Position 0 is "None" in both;
// position 1 is "Door 1" or "CPRU", depending on the model.
constexpr const char* kRelayOwnersDoor[] = {"None", "Door 1", "Door 2"};
constexpr const char* kRelayOwnersCpru[] = {"None", "CPRU"};
constexpr const char* kTones[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr const char* kRingTypes[] = {"Type A", "Type B", "Type C", "Line"};

// The overflow destination: the extension of the station port the table names.
constexpr FieldForm kOverflowForm =
    stationPortForm().saying(nullptr, QX_FORM_TEXT(kOverflowDestinationInvalid)).checkedWhenLeft();

// A Block Number outside 1 to 4 is put right as it is left.
constexpr FieldForm kBlockNumberForm = FieldForm{}.checkedWhenLeftBy([](const FieldForm&,
                                                                        const FormView&,
                                                                        const QString& typed)
                                                                         -> std::optional<FormFix> {
  // A number is accepted when dssBlockNumberKept gives it back unchanged. A typed 3 needs no fix,
  // while a typed 7 comes back different and goes on to the fix below.
  int block = 0;
  // A text that is no number: the store's own check says so.
  if (!parseInteger(typed, block) || dssBlockNumberKept(block) == block) return std::nullopt;
  // The fix carries both the replacement text for the field and the message that explains it.
  return FormFix{QString::number(dssBlockNumberKept(block)), std::string(kBlockNumberOutOfRange)};
});

// Pastes the program number into the row name: QX_ROW(1804) raises the STATION_ROW_1804 flag of
// the station's port. A row with the wrong number would mark another program as changed.
#define QX_ROW(n) raises(QX_FLAG_CELL(f.g_station_modified[STATION_ROW_##n][c.group]))
#define QX_PORT(table) QX_INT_CELL(db.table[c.group])

// One row can serve several controls through repeat, with c.element as the index within them. The
// ring set table interleaves its first twelve entries: call n has its tone at 2n and its cadence
// at 2n + 1, so "Recall", call 2, uses 4 and 5. Entries 12, 13 and 14 are the Day, Night and Delay
// ring types.
const FieldRow kFields[] = {
    editField(Page::IDC_NAME, QX_TEXT_CELL(db.g_station_name[c.group])).maxLength(15).QX_ROW(1801),
    comboField(Page::IDC_TYPE, QX_PORT(g_station_type)).items(kStationTypes).QX_ROW(1801),
    comboField(IDC_CLASS_OF_SERVICE, QX_PORT(g_station_cos)).items(kClasses).QX_ROW(1801),
    comboField(IDC_ACCESS_LEVEL, QX_PORT(g_station_access_level)).items(kAccessLevels).QX_ROW(1801),
    comboField(IDC_TOLL_DAY, QX_PORT(g_station_toll_level_day)).items(kTollLevels).QX_ROW(1801),
    comboField(IDC_TOLL_NIGHT, QX_PORT(g_station_toll_level_night)).items(kTollLevels).QX_ROW(1801),
    comboField(Page::IDC_DSS_TYPE, QX_PORT(g_station_dss_type)).items(kDssTypes).QX_ROW(1801),
    numberField(Page::IDC_BLOCK_NUMBER, QX_PORT(g_station_dss_block_number))
        .shownAs(kBlockNumberForm)
        .QX_ROW(1801),
    comboField(IDC_DID, QX_PORT(g_station_did_intercept)).items(kDidIntercepts).QX_ROW(1801),
    editField(Page::IDC_DESTINATION, QX_TEXT_CELL(db.g_station_overflow_destination[c.group]))
        .shownAs(kOverflowForm)
        .storedWhenLeft()
        .QX_ROW(1801),
    comboField(Page::IDC_CHIME, QX_PORT(g_station_door_box_chime)).items(kChimes).QX_ROW(1801),
    // Both lists show the one table; only the model's list is shown, so only it is edited.
    comboField(Page::IDC_RELAY_OWNER_DOOR, QX_PORT(g_station_relay_owner))
        .items(kRelayOwnersDoor)
        .QX_ROW(1801),
    comboField(Page::IDC_RELAY_OWNER_CPRU, QX_PORT(g_station_relay_owner))
        .items(kRelayOwnersCpru)
        .QX_ROW(1801),
    checkField(0, QX_INT_CELL(db.g_station_trunk_group_access[c.element][c.group]))
        .repeat(static_cast<int>(TRUNK_GROUP_COUNT))
        .ids(groupCheckId)
        .QX_ROW(1804),
    comboField(IDC_TONE_FIRST, QX_INT_CELL(db.g_station_ring_set[2 * c.element][c.group]))
        .repeat(static_cast<int>(RING_TYPE_COUNT))
        .items(kTones)
        .QX_ROW(1806),
    comboField(IDC_CADENCE_FIRST, QX_INT_CELL(db.g_station_ring_set[2 * c.element + 1][c.group]))
        .repeat(static_cast<int>(RING_TYPE_COUNT))
        .items(kRingCadenceNames)
        .QX_ROW(1806),
    comboField(0, QX_INT_CELL(db.g_station_ring_set[12 + c.element][c.group]))
        .repeat(3)
        .ids(ringTypeId)
        .items(kRingTypes)
        .QX_ROW(1806),
};

#undef QX_ROW
#undef QX_PORT

}  // namespace

ExtensionPortSetupPPage::ExtensionPortSetupPPage()
    : StationPage(IDD, QStringLiteral("Setup"), kFields, qx::core::StationLanguage::Stays,
                  StationGoto::StationsAndVoiceMailPorts) {
  refusedStoreEndsCommand();
  // First asks nothing of station 1; the page waits greyed over its stored values all the same.
  firstWhileAwaited(FirstWhileAwaited::Waits);
}

// ---- Controls ----------------------------------------------------------------------------

void ExtensionPortSetupPPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->setSpacing(4);
  const auto box = makeGroupBox;
  const auto label = [](QWidget* parent, const char* text) {
    return new QLabel(QString::fromLatin1(text), parent);
  };
  // A maxChars of 0 sets no length limit. The width is measured for at least four digits, so the
  // Block Number (0) and the Destination (3) come out equally wide.
  const auto number = [](QWidget* parent, int id, int maxChars) {
    auto* e = makeControl<QLineEdit>(parent, id);
    e->setAlignment(Qt::AlignHCenter);
    if (maxChars > 0) e->setMaxLength(maxChars);
    fitEditToText(e, digitSample(std::max(maxChars, 4)));
    return e;
  };

  auto [setup, s] = box(window, "Station Setup (1801)");
  outer->addWidget(setup);
  // Each label beside its field, each pair apart from the next.
  auto* top = new QHBoxLayout;
  top->setSpacing(4);
  auto* name = makeControl<QLineEdit>(setup, IDC_NAME);
  name->setMaxLength(15);
  // The casts give every pair the same type, which the braced list needs. The controls are made
  // from left to right, and Qt's default tab order follows creation, so the order here is also the
  // keyboard order.
  for (auto [text, w] :
       {std::pair{"Name", static_cast<QWidget*>(name)},
        std::pair{"Type", static_cast<QWidget*>(makeControl<QComboBox>(setup, IDC_TYPE))},
        std::pair{"Class of Service",
                  static_cast<QWidget*>(makeControl<QComboBox>(setup, IDC_CLASS_OF_SERVICE))},
        std::pair{"Access Level",
                  static_cast<QWidget*>(makeControl<QComboBox>(setup, IDC_ACCESS_LEVEL))}}) {
    top->addWidget(label(setup, text));
    top->addWidget(w);
    top->addSpacing(16);
  }
  top->addStretch();
  s->addLayout(top, 0, 0, 1, 2);

  // A group box of two labelled fields, at row `row`, column `column` of the 1801 box.
  const auto pair = [&](const char* title, int row, int column, const char* first,
                        const auto& makeFirst, const char* second, const auto& makeSecond) {
    // Labels go to columns 0 and 2, fields to 1 and 3, and the empty column 4 takes the spare
    // width. The second maker gets the grid as well, so that it can put more than one control into
    // its cell.
    auto [group, g] = box(setup, title);
    g->addWidget(label(group, first), 0, 0);
    g->addWidget(makeFirst(group), 0, 1);
    g->addWidget(label(group, second), 0, 2);
    makeSecond(group, g);
    g->setColumnStretch(4, 1);
    s->addWidget(group, row, column);
  };
  const auto combo = [](int id) {
    return [id](QWidget* parent) { return makeControl<QComboBox>(parent, id); };
  };
  // Turns a maker that only returns a control into one that places it in column 3. The maker is
  // captured by value because the returned lambda outlives this call.
  const auto at3 = [](auto make) {
    return [make](QWidget* parent, QGridLayout* g) { g->addWidget(make(parent), 0, 3); };
  };
  pair("Toll Restriction Level", 1, 0, "Day", combo(IDC_TOLL_DAY), "Night",
       at3(combo(IDC_TOLL_NIGHT)));
  pair("DSS", 1, 1, "Type", combo(IDC_DSS_TYPE), "Block Number",
       at3([&](QWidget* parent) { return number(parent, IDC_BLOCK_NUMBER, 0); }));
  pair("Intercept Options", 2, 0, "DID", combo(IDC_DID), "Destination",
       at3([&](QWidget* parent) { return number(parent, IDC_DESTINATION, 3); }));
  // The two relay owner lists lie at one place; the model decides which is shown.
  pair("Door Box", 2, 1, "Chime", combo(IDC_CHIME), "Relay Owner",
       [](QWidget* parent, QGridLayout* g) {
         // Both lists are created whatever the model is; applyRules later hides one of them, so
         // they never show on top of each other.
         for (int id : {IDC_RELAY_OWNER_DOOR, IDC_RELAY_OWNER_CPRU}) {
           auto* owner = makeControl<QComboBox>(parent, id);
           nameGridCell(owner, QStringLiteral("Relay Owner"));
           g->addWidget(owner, 0, 3);
         }
       });

  auto [access, a] = box(window, "Trunk Group Access (1804)");
  outer->addWidget(access);
  for (int g = 0; g < static_cast<int>(TRUNK_GROUP_COUNT); ++g)
    a->addWidget(makeControl<QCheckBox>(access, groupCheckId(g),
                                        QStringLiteral("Group %1").arg(TRUNK_GROUP_FIRST + g)),
                 0, g);

  auto [rings, r] = box(window, "Ring Sets (1806)");
  outer->addWidget(rings);
  outer->addStretch();
  constexpr const char* kCallTypes[] = {"ICM", "Group", "Recall", "\"A\"", "\"B\"", "\"C\""};
  // The left half holds ICM, Group and Recall in columns 0 to 2, the right half "A", "B" and "C"
  // in columns 3 to 5. For half 1 and row 2 the call is 5, "C": tone 1064 goes to grid row 3,
  // column 4, and cadence 1073 to column 5.
  for (int half = 0; half < 2; ++half) {
    const int column = half * 3;
    r->addWidget(label(rings, "Tone"), 0, column + 1);
    r->addWidget(label(rings, "Cadence"), 0, column + 2);
    for (int row = 0; row < 3; ++row) {
      const int call = half * 3 + row;
      auto* callLabel = label(rings, kCallTypes[call]);
      r->addWidget(callLabel, row + 1, column);
      auto* tone = makeControl<QComboBox>(rings, IDC_TONE_FIRST + call);
      nameGridCell(tone, gridCellName(callLabel->text(), QStringLiteral("Tone")), callLabel);
      r->addWidget(tone, row + 1, column + 1);
      auto* cadence = makeControl<QComboBox>(rings, IDC_CADENCE_FIRST + call);
      nameGridCell(cadence, gridCellName(callLabel->text(), QStringLiteral("Cadence")));
      r->addWidget(cadence, row + 1, column + 2);
    }
  }
  r->addWidget(label(rings, "Ring Type"), 0, 7);
  constexpr const char* kRingTimes[] = {"Day", "Night", "Delay"};
  for (int k = 0; k < 3; ++k) {
    r->addWidget(label(rings, kRingTimes[k]), k + 1, 6);
    r->addWidget(makeControl<QComboBox>(rings, kRingTypeIds[k]), k + 1, 7);
  }
  auto [sets, buttons] = box(rings, "Ring Sets");
  for (int set = 0; set < 3; ++set) {
    auto* button =
        makeControl<QPushButton>(sets, IDC_RING_SET_1 + set, QStringLiteral("Set %1").arg(set + 1));
    buttons->addWidget(button, 0, set);
    // The set index is captured by value, as the loop variable is gone by the time of a click.
    // OnRingSet receives it counted from 0, so "Set 1" passes 0.
    connect(button, &QPushButton::clicked, this, [this, set] { OnRingSet(set); });
  }
  r->addWidget(sets, 1, 8, 3, 1);
  r->setColumnStretch(9, 1);
}

// ---- Load --------------------------------------------------------------------------------

void ExtensionPortSetupPPage::afterLoad() {
  // Runs after the values are loaded, because the enabling is worked out from what the lists now
  // show.
  applyRules();
  if (QWidget* type = GetDlgItem(IDC_TYPE)) type->setFocus(Qt::OtherFocusReason);
}

// Reads the lists on screen and not the tables, so an edit that is not yet stored already counts.
// The model's choice of relay owner list comes before the check for awaited data, so the right
// list shows even while the page is greyed.
void ExtensionPortSetupPPage::applyRules() {
  if (!hasWindow()) return;
  const bool qx2000 = g_system_model == MODEL_QX2000;
  auto* door = control<QComboBox>(IDC_RELAY_OWNER_DOOR);
  auto* cpru = control<QComboBox>(IDC_RELAY_OWNER_CPRU);
  door->setVisible(!qx2000);
  cpru->setVisible(qx2000);
  // While the station's data is awaited every data control stays greyed.
  if (awaitingData()) return;
  const bool doorBox = control<QComboBox>(IDC_TYPE)->currentIndex() == STATION_TYPE_DOOR_BOX;
  (qx2000 ? cpru : door)->setEnabled(doorBox);
  // Chime and relay owner apply to a door box only; for another station type they keep their value
  // but cannot be edited.
  GetDlgItem(IDC_CHIME)->setEnabled(doorBox);
  GetDlgItem(IDC_BLOCK_NUMBER)->setEnabled(control<QComboBox>(IDC_DSS_TYPE)->currentIndex() != 0);
}

// ---- Handlers ----------------------------------------------------------------------------

void ExtensionPortSetupPPage::onUserEdit(int id) {
  // The shared type follows the list at the edit itself, without waiting for the page to be
  // stored.
  if (id == IDC_TYPE) g_current_station_type = control<QComboBox>(IDC_TYPE)->currentIndex();
  if (id == IDC_TYPE || id == IDC_DSS_TYPE) applyRules();
}

// Copies the tone and cadence of all six call types from system ring set `set`, counted from 0.
// The Day, Night and Delay ring types stay as they are.
void ExtensionPortSetupPPage::OnRingSet(int set) {
  std::optional<StationRingPairs> pairs;
  {
    // The lock covers only the read of the set into a local copy and is released before any
    // control is touched.
    std::lock_guard lock(databaseMutex());
    pairs = systemRingSet(g_database, set);
  }
  if (!pairs || !hasWindow()) return;
  // Marked first, so that the read keeps what was typed into the other fields.
  markEdited(IDC_TONE_FIRST);
  // Brings the controls' present contents into the field values. UpdateData(false) below writes
  // all field values back to the screen, so without this read it would overwrite other unsaved
  // input with older values.
  readPageControls();
  for (int t = 0; t < static_cast<int>(RING_TYPE_COUNT); ++t) {
    setFieldValue(IDC_TONE_FIRST + t, pairs->tone[t]);
    setFieldValue(IDC_CADENCE_FIRST + t, pairs->cadence[t]);
  }
  UpdateData(false);
}

void ExtensionPortSetupPPage::OnSortGroups() {
  ExtensionSortingDialog dialog;
  // The dialog works on its own copy of the filter, so leaving it by anything but OK keeps the
  // shared filter unchanged.
  dialog.m_values = g_extension_sort_filter;
  if (dialog.DoModal() == IDOK) g_extension_sort_filter = dialog.m_values;
}

}  // namespace qx::gui
