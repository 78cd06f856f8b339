#include "gui/pages/stations/options_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <mutex>
#include <optional>
#include <span>
#include <utility>

#include "core/app/database.h"
#include "core/app/session_state.h"
#include "core/app/station_options.h"
#include "gui/framework/focus_check.h"
#include "gui/framework/page_look.h"
#include "gui/framework/page_registry.h"
#include "gui/framework/text_fit.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/table_text.h"
#include "gui/pages/stations/station_lists.h"

namespace qx::gui {

using namespace qx::core;

namespace {

// Controls of the page's own members.
constexpr int IDC_OPERATOR = 5597;
constexpr int IDC_RING_DOWN_DESTINATION = 5598;
constexpr int IDC_HUNT_DESTINATION = 5601;
constexpr int IDC_PRIME_LINE_TYPE = 1099;
constexpr int IDC_PRIME_LINE_KEY = 1335;
constexpr int IDC_PRIME_LINE_NUMBER = 5604;
// Rows the page's rules look at.
constexpr int IDC_SPEED_DIAL_BLOCK = 5599;
constexpr int IDC_RING_DOWN_TYPE = 1209;
constexpr int IDC_ANI_ID = 5607;
constexpr int IDC_HUNT_TYPE = 1101;
constexpr int IDC_CID_LOG_TYPE = 1042;
constexpr int IDC_CID_RECORDS = 1041;
constexpr int IDC_PIN_CODE = 1040;
constexpr int IDC_DND = 5594;
constexpr int IDC_LABEL_RECORDS = 1405;
constexpr int IDC_LABEL_GROUP = 5088;

constexpr const char* kPageZones[] = {"0", "1", "2", "3", "4", "5", "6", "7"};
constexpr const char* kRingDownTypes[] = {"None", "Extension", "(P)Spd Dial", "(S)Spd Dial"};
constexpr const char* kGroups[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
constexpr const char* kPrivacyGroups[] = {"0", "1",  "2",  "3",  "4",  "5",  "6",  "7", "8",
                                          "9", "10", "11", "12", "13", "14", "15", "16"};
constexpr const char* kIcmSignals[] = {"None", "Camp On", "Voice Over"};
constexpr const char* kCoSignals[] = {"None", "Camp On", "Off Hook Ring"};
constexpr const char* kLanguages[] = {"English", "Spanish"};
constexpr const char* kCidLogTypes[] = {"None", "Personal", "Group"};
constexpr const char* kPrimeLineTypes[] = {"Key ", "Line", "None", "Group"};

#define QX_1802 raises(QX_FLAG_CELL(f.g_station_modified[STATION_ROW_1802][c.group]))
#define QX_1807 raises(QX_FLAG_CELL(f.g_station_modified[STATION_ROW_1807][c.group]))

// Program 1802 first, then 1807: the order the store checks them in.
const PageField kPart1Fields[] = {
    checkField(5594, QX_INT_CELL(db.g_station_dnd[c.group])).QX_1802,
    checkField(5423, QX_INT_CELL(db.g_station_background_music[c.group])).QX_1802,
    checkField(5418, QX_INT_CELL(db.g_station_busy_lamp_field[c.group])).QX_1802,
    checkField(1517, QX_INT_CELL(db.g_station_auto_handsfree[c.group])).QX_1802,
    checkField(5416, QX_INT_CELL(db.g_station_handsfree_reply_icm[c.group])).QX_1802,
    checkField(5421, QX_INT_CELL(db.g_station_key_access_outbound[c.group])).QX_1802,
    checkField(5419, QX_INT_CELL(db.g_station_line_dial_up[c.group])).QX_1802,
    checkField(5420, QX_INT_CELL(db.g_station_retain_trunk_volume[c.group])).QX_1802,
    checkField(5424, QX_INT_CELL(db.g_station_answering_machine[c.group])).QX_1802,
    numberField(IDC_SPEED_DIAL_BLOCK, QX_INT_CELL(db.g_station_speed_dial_block[c.group])).QX_1802,
    comboField(5606, QX_INT_CELL(db.g_station_page_zone[c.group])).items(kPageZones).QX_1802,
    comboField(IDC_RING_DOWN_TYPE, QX_INT_CELL(db.g_station_ring_down_type[c.group]))
        .items(kRingDownTypes)
        .QX_1802,
    comboField(5596, QX_INT_CELL(db.g_station_dial9_group[c.group])).items(kDial9Groups).QX_1802,
    comboField(5595, QX_INT_CELL(db.g_station_ring_group[c.group])).items(kGroups).QX_1802,
    comboField(5600, QX_INT_CELL(db.g_station_pickup_group[c.group])).items(kGroups).QX_1802,
    comboField(1058, QX_INT_CELL(db.g_station_privacy_release_group[c.group]))
        .items(kPrivacyGroups)
        .QX_1802,
    comboField(1096, QX_INT_CELL(db.g_station_offhook_signal_icm[c.group]))
        .items(kIcmSignals)
        .QX_1802,
    comboField(1098, QX_INT_CELL(db.g_station_offhook_signal_hotline[c.group]))
        .items(kIcmSignals)
        .QX_1802,
    comboField(1097, QX_INT_CELL(db.g_station_offhook_signal_co[c.group]))
        .items(kCoSignals)
        .QX_1802,
    editField(IDC_ANI_ID, QX_TEXT_CELL(db.g_station_ani_id[c.group])).maxLength(4).QX_1802,
};
const PageField kPart2Fields[] = {
    checkField(5425, QX_INT_CELL(db.g_station_voice_announce_icm[c.group])).QX_1807,
    checkField(5427, QX_INT_CELL(db.g_station_page_via_speaker[c.group])).QX_1807,
    checkField(5429, QX_INT_CELL(db.g_station_headset[c.group])).QX_1807,
    checkField(5428, QX_INT_CELL(db.g_station_ringing_line_preference[c.group])).QX_1807,
    checkField(5426, QX_INT_CELL(db.g_station_headset_voice_announce_icm[c.group])).QX_1807,
    comboField(IDC_HUNT_TYPE, QX_INT_CELL(db.g_station_hunt_type[c.group]))
        .items(kHuntTypes)
        .QX_1807,
    comboField(1104, QX_INT_CELL(db.g_station_language[c.group])).items(kLanguages).QX_1807,
    editField(IDC_PIN_CODE, QX_TEXT_CELL(db.g_station_pin_code[c.group])).maxLength(4).QX_1807,
    comboField(IDC_CID_LOG_TYPE, QX_INT_CELL(db.g_station_cid_log_type[c.group]))
        .items(kCidLogTypes)
        .QX_1807,
    numberField(IDC_CID_RECORDS, QX_INT_CELL(db.g_station_cid_log_records[c.group])).QX_1807,
};

#undef QX_1802
#undef QX_1807

std::vector<PageField> optionFields() {
  std::vector<PageField> fields(std::begin(kPart1Fields), std::end(kPart1Fields));
  fields.insert(fields.end(), std::begin(kPart2Fields), std::end(kPart2Fields));
  return fields;
}

QString und() { return QStringLiteral("UND"); }
QString fromTable(const std::string& text) { return tableTextToScreen(text); }
std::string toTable(const QString& text) { return text.toLatin1().toStdString(); }

int numberOf(const QString& text) {
  int value = 0;
  return parseInteger(text, value) ? value : 0;
}

int speedDialDigits() {
  std::lock_guard lock(databaseMutex());
  return g_system_options_1.speed_dial_digits;
}

}  // namespace

ExtensionOptionsPPage::ExtensionOptionsPPage()
    : StationPage(IDD, QStringLiteral("Options"), optionFields()) {
  m_operator = QStringLiteral("300");
}

// ---- Controls ----------------------------------------------------------------------------

void ExtensionOptionsPPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->setSpacing(4);
  const auto edit = [](QWidget* parent, int id, int maxChars = 0) {
    auto* e = makeControl<QLineEdit>(parent, id);
    e->setAlignment(Qt::AlignHCenter);
    if (maxChars > 0) e->setMaxLength(maxChars);
    fitEditToText(e, digitSample(maxChars > 0 ? maxChars : 5));
    return e;
  };
  const auto row = [](QGridLayout* grid, int r, int column, const char* label, QWidget* control) {
    auto* text = new QLabel(QString::fromLatin1(label), control->parentWidget());
    labelField(text, control);
    grid->addWidget(text, r, column);
    grid->addWidget(control, r, column + 1);
  };
  const auto box = [](QWidget* parent, const char* title) {
    auto* b = new QGroupBox(QString::fromLatin1(title), parent);
    auto* grid = new QGridLayout(b);
    grid->setContentsMargins(6, 2, 6, 4);
    grid->setVerticalSpacing(2);
    return std::pair{b, grid};
  };
  const auto checks = [](QWidget* parent, std::initializer_list<std::pair<int, const char*>> list) {
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    for (const auto& [id, text] : list)
      column->addWidget(makeControl<QCheckBox>(parent, id, QString::fromLatin1(text)));
    column->addStretch();
    return column;
  };

  // Program 1802: the fields in two columns, the off-hook signals under the second, the
  // switches beside them.
  auto [part1, p1] = box(window, "Station Options Part 1 (1802)");
  outer->addWidget(part1);
  row(p1, 0, 0, "Operator", edit(part1, IDC_OPERATOR, 3));
  row(p1, 1, 0, "Speed Dial Block", edit(part1, IDC_SPEED_DIAL_BLOCK));
  row(p1, 2, 0, "Page Zone", makeControl<QComboBox>(part1, 5606));
  row(p1, 3, 0, "ANI ID", edit(part1, IDC_ANI_ID, 4));
  row(p1, 4, 0, "Ring Down Type", makeControl<QComboBox>(part1, IDC_RING_DOWN_TYPE));
  row(p1, 5, 0, "Destination", edit(part1, IDC_RING_DOWN_DESTINATION));
  row(p1, 0, 2, "Dial 9 Group", makeControl<QComboBox>(part1, 5596));
  row(p1, 1, 2, "Ring Group", makeControl<QComboBox>(part1, 5595));
  row(p1, 2, 2, "Pickup Group", makeControl<QComboBox>(part1, 5600));
  row(p1, 3, 2, "Privacy Release Group", makeControl<QComboBox>(part1, 1058));
  auto [offHook, signalGrid] = box(part1, "Off Hook Signaling");
  row(signalGrid, 0, 0, "Intercom", makeControl<QComboBox>(offHook, 1096));
  row(signalGrid, 1, 0, "Hotline", makeControl<QComboBox>(offHook, 1098));
  row(signalGrid, 2, 0, "Central Office", makeControl<QComboBox>(offHook, 1097));
  p1->addWidget(offHook, 4, 2, 3, 2);
  p1->addLayout(checks(part1, {{5594, "Do Not Disturb"},
                               {5423, "Background Music"},
                               {5418, "Busy Lamp Field"},
                               {1517, "Auto Handsfree"},
                               {5416, "Handsfree Reply on ICM Calls"},
                               {5421, "Key Access to Outbound Lines"},
                               {5419, "Line Dial Up"},
                               {5420, "Retain Trunk Volume"},
                               {5424, "Answering Machine"}}),
                0, 4, 7, 1);

  // Program 1807: its sub-groups side by side, the switches last.
  auto [part2, p2] = box(window, "Station Options Part 2 (1807)");
  outer->addWidget(part2);
  outer->addStretch();
  auto [prime, primeGrid] = box(part2, "Prime Line");
  row(primeGrid, 0, 0, "Type", makeControl<QComboBox>(prime, IDC_PRIME_LINE_TYPE));
  row(primeGrid, 1, 0, "Key", makeControl<QComboBox>(prime, IDC_PRIME_LINE_KEY));
  row(primeGrid, 2, 0, "Line/Group", edit(prime, IDC_PRIME_LINE_NUMBER));
  p2->addWidget(prime, 0, 0, 2, 1);
  auto [cid, cidGrid] = box(part2, "Caller ID Log");
  row(cidGrid, 0, 0, "Type", makeControl<QComboBox>(cid, IDC_CID_LOG_TYPE));
  auto* records = makeControl<QLabel>(cid, IDC_LABEL_RECORDS, QStringLiteral("Records"));
  auto* group = makeControl<QLabel>(cid, IDC_LABEL_GROUP, QStringLiteral("Group"));
  records->hide();
  group->hide();
  auto* labels = new QHBoxLayout;
  labels->addWidget(records);
  labels->addWidget(group);
  cidGrid->addLayout(labels, 1, 0);
  auto* recordsEdit = edit(cid, IDC_CID_RECORDS);
  nameByShownLabel(recordsEdit, {records, group});
  cidGrid->addWidget(recordsEdit, 1, 1);
  p2->addWidget(cid, 0, 1);
  auto [hunting, huntGrid] = box(part2, "Hunting");
  row(huntGrid, 0, 0, "Type", makeControl<QComboBox>(hunting, IDC_HUNT_TYPE));
  row(huntGrid, 1, 0, "Destination", edit(hunting, IDC_HUNT_DESTINATION, 3));
  p2->addWidget(hunting, 0, 2);
  auto [display, displayGrid] = box(part2, "Display");
  row(displayGrid, 0, 0, "Language", makeControl<QComboBox>(display, 1104));
  p2->addWidget(display, 1, 1);
  auto [pin, pinGrid] = box(part2, "PIN Code");
  auto* pinEdit = edit(pin, IDC_PIN_CODE, 4);
  pinEdit->setAccessibleName(QStringLiteral("PIN"));
  pinGrid->addWidget(pinEdit, 0, 0);
  p2->addWidget(pin, 1, 2);
  p2->addLayout(checks(part2, {{5428, "Ringing Line Preference"},
                               {5427, "Page via Speaker"},
                               {5429, "Headset"},
                               {5426, "Headset Voice Announce ICM Call"},
                               {5425, "Station Voice Announce ICM Call"}}),
                0, 3, 2, 1);

  auto* primeType = control<QComboBox>(IDC_PRIME_LINE_TYPE);
  for (const char* text : kPrimeLineTypes) primeType->addItem(QString::fromLatin1(text));
  auto* primeKey = control<QComboBox>(IDC_PRIME_LINE_KEY);
  primeKey->addItem(QStringLiteral("ICM Key"));
  for (int k = 1; k <= 24; ++k) primeKey->addItem(QStringLiteral("Fkey %1").arg(k));
}

bool ExtensionOptionsPPage::OnInitDialog() {
  FieldPage::OnInitDialog();
  // The page's own members mark their program on the user's edits only.
  for (const auto& [id, row] : {std::pair{IDC_OPERATOR, STATION_ROW_1802},
                                std::pair{IDC_RING_DOWN_DESTINATION, STATION_ROW_1802},
                                std::pair{IDC_HUNT_DESTINATION, STATION_ROW_1807},
                                std::pair{IDC_PRIME_LINE_NUMBER, STATION_ROW_1807}})
    connect(control<QLineEdit>(id), &QLineEdit::textEdited, this, [this, r = row] { markOwn(r); });
  connect(control<QComboBox>(IDC_PRIME_LINE_KEY), &QComboBox::activated, this,
          [this] { markOwn(STATION_ROW_1807); });
  connect(control<QComboBox>(IDC_PRIME_LINE_TYPE), &QComboBox::activated, this, [this] {
    primeLineTypeChosen();
    markOwn(STATION_ROW_1807);
  });

  installFocusCheck(GetDlgItem(IDC_CID_RECORDS), [this] { return checkCidRecords(); });
  installFocusCheck(GetDlgItem(IDC_SPEED_DIAL_BLOCK), [this] { return checkSpeedDialBlock(); });
  installFocusCheck(GetDlgItem(IDC_PRIME_LINE_NUMBER), [this] { return checkLineGroup(); });
  installFocusCheck(GetDlgItem(IDC_HUNT_DESTINATION), [this] { return checkHuntDestination(); });
  installFocusCheck(GetDlgItem(IDC_RING_DOWN_DESTINATION),
                    [this] { return checkRingDownDestination(); });
  installFocusCheck(GetDlgItem(IDC_ANI_ID), [this] { return checkAniId(); });
  installFocusCheck(GetDlgItem(IDC_PIN_CODE), [this] { return checkPinCode(); });
  return true;
}

std::vector<int> ExtensionOptionsPPage::dataControls() const {
  std::vector<int> ids = StationPage::dataControls();
  ids.insert(ids.end(), {IDC_OPERATOR, IDC_RING_DOWN_DESTINATION, IDC_HUNT_DESTINATION,
                         IDC_PRIME_LINE_TYPE, IDC_PRIME_LINE_KEY, IDC_PRIME_LINE_NUMBER});
  return ids;
}

void ExtensionOptionsPPage::markOwn(int row) {
  SetModified(true);
  g_station_modified.set(row, loadedItem(), 1);
}

void ExtensionOptionsPPage::showOwn(int id, const QString& text) {
  if (auto* e = control<QLineEdit>(id)) e->setText(text);
}

// ---- Exchange ----------------------------------------------------------------------------

void ExtensionOptionsPPage::exchangeOwn(DataExchange& dx) {
  DDX_Text(dx, IDC_OPERATOR, m_operator);
  DDX_Text(dx, IDC_RING_DOWN_DESTINATION, m_ring_down_destination);
  DDX_Text(dx, IDC_HUNT_DESTINATION, m_hunt_destination);
  // No selection (a stored value outside the list) leaves the member as it is.
  for (auto [id, member] : {std::pair{IDC_PRIME_LINE_TYPE, &m_prime_line_type},
                            std::pair{IDC_PRIME_LINE_KEY, &m_prime_line_key}}) {
    int index = *member;
    DDX_CBIndex(dx, id, index);
    if (!dx.m_bSaveAndValidate || index >= 0) *member = index;
  }
  DDX_Text(dx, IDC_PRIME_LINE_NUMBER, m_prime_line_number);
}

void ExtensionOptionsPPage::DoDataExchange(DataExchange& dx) {
  FieldPage::DoDataExchange(dx);
  exchangeOwn(dx);
}

void ExtensionOptionsPPage::captureExtra() {
  DataExchange dx(window(), true);
  exchangeOwn(dx);
}

void ExtensionOptionsPPage::readPageControls() {
  FieldPage::readPageControls();
  if (!hasWindow() || !isModified()) return;
  DataExchange dx(window(), true);
  exchangeOwn(dx);
}

// ---- Load --------------------------------------------------------------------------------

void ExtensionOptionsPPage::loadExtra(bool keepEdits) {
  const auto port = static_cast<std::size_t>(currentItem());
  if (port >= STATION_PORT_COUNT) return;
  const DestinationLookup lookup = DestinationLookup::current();
  const auto take = [keepEdits](auto& member, auto& loaded, const auto& table) {
    if (!keepEdits || member == loaded) member = table;
    loaded = table;
  };
  take(m_operator, m_loaded.operator_,
       fromTable(lookup.display(g_station_operator[port], DEST_SCOPE_PORTS)));

  const int ringDownType = fieldValue(IDC_RING_DOWN_TYPE);
  const std::string& ringDown = g_station_ring_down_destination[port];
  QString shownRingDown = fromTable(ringDown);
  if (ringDownType == RING_DOWN_NONE) shownRingDown = und();
  if (ringDownType == RING_DOWN_EXTENSION) shownRingDown = fromTable(lookup.display(ringDown));
  take(m_ring_down_destination, m_loaded.ringDownDestination, shownRingDown);

  const QString shownHunt = fieldValue(IDC_HUNT_TYPE) == HUNT_TYPE_NONE
                                ? und()
                                : fromTable(lookup.display(g_station_hunt_destination[port]));
  take(m_hunt_destination, m_loaded.huntDestination, shownHunt);

  const PrimeLineFields prime =
      primeLineShown(g_station_prime_line_type[port], g_station_prime_line_key[port]);
  take(m_prime_line_type, m_loaded.primeLineType, prime.choice);
  take(m_prime_line_key, m_loaded.primeLineKey, prime.keyIndex);
  take(m_prime_line_number, m_loaded.primeLineNumber, QString::number(prime.number));
}

void ExtensionOptionsPPage::afterLoad() {
  // The records as the type holds them (a count the type cannot hold shows its replacement).
  const int cidType = fieldValue(IDC_CID_LOG_TYPE);
  const int records = numberOf(fieldText(IDC_CID_RECORDS));
  const int shown = cidRecordsStored(cidType, records);
  if (shown != records || fieldText(IDC_CID_RECORDS).isEmpty()) {
    setFieldText(IDC_CID_RECORDS, QString::number(shown));
    showOwn(IDC_CID_RECORDS, QString::number(shown));
  }
  applyEnabling();
  if (QWidget* dnd = GetDlgItem(IDC_DND)) dnd->setFocus(Qt::OtherFocusReason);
}

void ExtensionOptionsPPage::applyEnabling() {
  if (!hasWindow()) return;
  const auto enable = [this](int id, bool on) {
    if (QWidget* w = GetDlgItem(id)) w->setEnabled(on);
  };
  enable(IDC_HUNT_DESTINATION, fieldValue(IDC_HUNT_TYPE) != HUNT_TYPE_NONE);
  enable(IDC_RING_DOWN_DESTINATION, fieldValue(IDC_RING_DOWN_TYPE) != RING_DOWN_NONE);
  enable(IDC_PRIME_LINE_KEY, m_prime_line_type == PRIME_LINE_KEY);
  enable(IDC_PRIME_LINE_NUMBER,
         m_prime_line_type == PRIME_LINE_LINE || m_prime_line_type == PRIME_LINE_GROUP);
  const int cidType = fieldValue(IDC_CID_LOG_TYPE);
  enable(IDC_CID_RECORDS, cidType != CID_LOG_NONE);
  if (cidType == CID_LOG_PERSONAL || cidType == CID_LOG_GROUP) {
    GetDlgItem(IDC_LABEL_RECORDS)->setVisible(cidType == CID_LOG_PERSONAL);
    GetDlgItem(IDC_LABEL_GROUP)->setVisible(cidType == CID_LOG_GROUP);
  }
}

// ---- Handlers ----------------------------------------------------------------------------

void ExtensionOptionsPPage::onUserEdit(int id) {
  auto* combo = control<QComboBox>(id);
  if (combo == nullptr) return;
  const int choice = combo->currentIndex();
  switch (id) {
    case IDC_RING_DOWN_TYPE: {
      setFieldValue(id, choice);
      Text first;
      {
        std::lock_guard lock(databaseMutex());
        first = g_station_ext_number[0];
      }
      m_ring_down_destination = fromTable(ringDownDestinationForType(
          choice, speedDialDigits(), first,
          toTable(control<QLineEdit>(IDC_RING_DOWN_DESTINATION)->text())));
      showOwn(IDC_RING_DOWN_DESTINATION, m_ring_down_destination);
      break;
    }
    case IDC_HUNT_TYPE:
      setFieldValue(id, choice);
      if (choice == HUNT_TYPE_NONE)
        m_hunt_destination = und();
      else
        m_hunt_destination = choice == HUNT_TYPE_UCD || choice == HUNT_TYPE_ACD
                                 ? QStringLiteral("700")
                                 : QStringLiteral("300");
      showOwn(IDC_HUNT_DESTINATION, m_hunt_destination);
      break;
    case IDC_CID_LOG_TYPE: {
      setFieldValue(id, choice);
      const int records =
          cidRecordsForType(choice, numberOf(control<QLineEdit>(IDC_CID_RECORDS)->text()));
      setFieldText(IDC_CID_RECORDS, QString::number(records));
      showOwn(IDC_CID_RECORDS, QString::number(records));
      break;
    }
    default:
      return;
  }
  applyEnabling();
}

void ExtensionOptionsPPage::primeLineTypeChosen() {
  m_prime_line_type = control<QComboBox>(IDC_PRIME_LINE_TYPE)->currentIndex();
  const int number = primeLineNumberForChoice(
      m_prime_line_type, numberOf(control<QLineEdit>(IDC_PRIME_LINE_NUMBER)->text()));
  m_prime_line_number = QString::number(number);
  if (m_prime_line_type != PRIME_LINE_KEY) m_prime_line_key = 0;
  control<QComboBox>(IDC_PRIME_LINE_KEY)->setCurrentIndex(m_prime_line_key);
  showOwn(IDC_PRIME_LINE_NUMBER, m_prime_line_number);
  applyEnabling();
}

// ---- Field checks ------------------------------------------------------------------------

namespace {

// Puts the correction into the edit and its member, then says why.
void correct(QLineEdit* edit, QString& member, const Correction& c) {
  member = tableTextToScreen(c.value);
  edit->setText(member);
  AfxMessageBox(latin1Text(c.message));
}

}  // namespace

void ExtensionOptionsPPage::correctField(int id, const std::optional<Correction>& c, bool refocus) {
  if (!c) return;
  auto* e = control<QLineEdit>(id);
  QString member;
  correct(e, member, *c);
  setFieldText(id, member);
  if (refocus) e->setFocus(Qt::OtherFocusReason);
}

bool ExtensionOptionsPPage::checkCidRecords() {
  int records = 0;
  // A text that is no number: the store's own check says so.
  if (!parseInteger(control<QLineEdit>(IDC_CID_RECORDS)->text(), records)) return true;
  correctField(IDC_CID_RECORDS, qx::core::checkCidRecords(
                                    control<QComboBox>(IDC_CID_LOG_TYPE)->currentIndex(), records));
  return true;
}

bool ExtensionOptionsPPage::checkSpeedDialBlock() {
  int block = 0;
  if (!parseInteger(control<QLineEdit>(IDC_SPEED_DIAL_BLOCK)->text(), block) ||
      speedDialBlockValid(block))
    return true;
  correctField(
      IDC_SPEED_DIAL_BLOCK,
      Correction{std::to_string(speedDialBlockFactory(loadedItem() + 1)), kSpeedDialBlockInvalid});
  return true;
}

bool ExtensionOptionsPPage::checkLineGroup() {
  auto* e = control<QLineEdit>(IDC_PRIME_LINE_NUMBER);
  int number = 0;
  if (!parseInteger(e->text(), number)) return true;
  const int type = control<QComboBox>(IDC_PRIME_LINE_TYPE)->currentIndex();
  if (const auto c = checkPrimeLineNumber(type, number, g_system_model))
    correct(e, m_prime_line_number, *c);
  return true;
}

bool ExtensionOptionsPPage::checkHuntDestination() {
  auto* e = control<QLineEdit>(IDC_HUNT_DESTINATION);
  std::optional<Correction> c;
  {
    std::lock_guard lock(databaseMutex());
    const DestinationLookup lookup = DestinationLookup::current();
    const auto port = static_cast<std::size_t>(loadedItem());
    c = qx::core::checkHuntDestination(lookup, control<QComboBox>(IDC_HUNT_TYPE)->currentIndex(),
                                       toTable(e->text()),
                                       lookup.display(g_station_hunt_destination[port]));
  }
  if (c) correct(e, m_hunt_destination, *c);
  return true;
}

bool ExtensionOptionsPPage::checkRingDownDestination() {
  auto* e = control<QLineEdit>(IDC_RING_DOWN_DESTINATION);
  std::optional<Correction> c;
  {
    std::lock_guard lock(databaseMutex());
    const DestinationLookup lookup = DestinationLookup::current();
    const auto port = static_cast<std::size_t>(loadedItem());
    c = qx::core::checkRingDownDestination(lookup,
                                           control<QComboBox>(IDC_RING_DOWN_TYPE)->currentIndex(),
                                           toTable(e->text()), g_system_options_1.speed_dial_digits,
                                           lookup.display(g_station_ring_down_destination[port]));
  }
  if (c) correct(e, m_ring_down_destination, *c);
  return true;
}

bool ExtensionOptionsPPage::checkAniId() {
  correctField(IDC_ANI_ID, qx::core::checkAniId(toTable(control<QLineEdit>(IDC_ANI_ID)->text())),
               true);
  return true;
}

bool ExtensionOptionsPPage::checkPinCode() {
  correctField(IDC_PIN_CODE,
               qx::core::checkPinCode(toTable(control<QLineEdit>(IDC_PIN_CODE)->text())), true);
  return true;
}

// ---- Store -------------------------------------------------------------------------------

bool ExtensionOptionsPPage::ringDownEdited() const {
  return fieldEdited(IDC_RING_DOWN_TYPE) || m_ring_down_destination != m_loaded.ringDownDestination;
}

bool ExtensionOptionsPPage::primeLineEdited() const {
  return m_prime_line_type != m_loaded.primeLineType || m_prime_line_key != m_loaded.primeLineKey ||
         m_prime_line_number != m_loaded.primeLineNumber;
}

bool ExtensionOptionsPPage::differsFromTables() {
  if (!holdsEdits()) return false;
  return StationPage::differsFromTables() || m_operator != m_loaded.operator_ || ringDownEdited() ||
         m_hunt_destination != m_loaded.huntDestination || primeLineEdited();
}

bool ExtensionOptionsPPage::checkPage() {
  m_pending = {};
  const auto port = static_cast<std::size_t>(loadedItem());
  const int ringDownType = fieldValue(IDC_RING_DOWN_TYPE);
  const bool ringDownExtension = ringDownType == RING_DOWN_EXTENSION;
  DestinationEntry op{}, ringDown{}, hunt{};
  QString opStored, ringDownStored, huntStored;
  {
    std::lock_guard lock(databaseMutex());
    const DestinationLookup lookup = DestinationLookup::current();
    op = enterDestination(lookup, toTable(m_operator), m_operator != m_loaded.operator_,
                          DEST_SCOPE_PORTS);
    ringDown = enterDestination(lookup, toTable(m_ring_down_destination),
                                ringDownExtension && ringDownEdited(), DEST_SCOPE_ALL);
    hunt = enterDestination(lookup, toTable(m_hunt_destination),
                            m_hunt_destination != m_loaded.huntDestination, DEST_SCOPE_ALL);
    opStored = fromTable(lookup.display(g_station_operator[port], DEST_SCOPE_PORTS));
    ringDownStored = fromTable(lookup.display(g_station_ring_down_destination[port]));
    huntStored = fromTable(lookup.display(g_station_hunt_destination[port]));
  }
  // An entry that is no number is refused before anything is written.
  if (op.kind == DestinationEntry::BadForm) {
    m_operator = und();
    showOwn(IDC_OPERATOR, m_operator);
    return refuse(IDC_OPERATOR, latin1Text(kOperatorBadForm));
  }
  if (ringDownExtension && ringDown.kind == DestinationEntry::BadForm) {
    m_ring_down_destination = und();
    showOwn(IDC_RING_DOWN_DESTINATION, m_ring_down_destination);
    return refuse(IDC_RING_DOWN_DESTINATION, latin1Text(kRingDownBadForm));
  }
  if (hunt.kind == DestinationEntry::BadForm) {
    m_hunt_destination = und();
    showOwn(IDC_HUNT_DESTINATION, m_hunt_destination);
    return refuse(IDC_HUNT_DESTINATION, latin1Text(kHuntBadForm));
  }
  if (fieldEdited(IDC_SPEED_DIAL_BLOCK)) {
    const QString text = fieldText(IDC_SPEED_DIAL_BLOCK);
    int block = 0;
    if (parseInteger(text, block) && !speedDialBlockValid(block)) {
      const QString factory = QString::number(speedDialBlockFactory(loadedItem() + 1));
      setFieldText(IDC_SPEED_DIAL_BLOCK, factory);
      showOwn(IDC_SPEED_DIAL_BLOCK, factory);
      return refuse(IDC_SPEED_DIAL_BLOCK, latin1Text(kSpeedDialBlockInvalid));
    }
  }
  if (primeLineEdited() && !parseInteger(m_prime_line_number, m_pending.primeLineNumber))
    return refuse(IDC_PRIME_LINE_NUMBER, textPleaseEnterInteger());

  // An extension that names nothing: said, shown as stored, and the table keeps its value.
  const auto restore = [this](const DestinationEntry& e, int id, QString& member,
                              const QString& stored, std::string_view text) {
    if (e.kind != DestinationEntry::NoMatch) return;
    AfxMessageBox(latin1Text(text));
    member = stored;
    showOwn(id, member);
  };
  restore(op, IDC_OPERATOR, m_operator, opStored, kOperatorNoMatch);
  if (ringDownExtension)
    restore(ringDown, IDC_RING_DOWN_DESTINATION, m_ring_down_destination, ringDownStored,
            kRingDownNoMatch);
  restore(hunt, IDC_HUNT_DESTINATION, m_hunt_destination, huntStored, kHuntNoMatch);

  m_pending.operatorStore = op.kind == DestinationEntry::Store;
  m_pending.operator_ = op.stored;
  m_pending.huntStore = hunt.kind == DestinationEntry::Store;
  m_pending.huntDestination = hunt.stored;
  if (ringDownEdited()) {
    if (ringDownType == RING_DOWN_NONE) {
      m_pending.ringDownStore = true;
      m_pending.ringDownDestination = "UND";
    } else if (ringDownExtension) {
      m_pending.ringDownStore = ringDown.kind == DestinationEntry::Store;
      m_pending.ringDownDestination = ringDown.stored;
    } else if (const auto bin = storedRingDownBin(ringDownType, toTable(m_ring_down_destination),
                                                  speedDialDigits())) {
      m_pending.ringDownStore = true;
      m_pending.ringDownDestination = *bin;
    }
  }
  m_pending.primeLine = primeLineEdited();

  // The records the type can hold.
  const int cidType = fieldValue(IDC_CID_LOG_TYPE);
  const int records = numberOf(fieldText(IDC_CID_RECORDS));
  if (cidRecordsStored(cidType, records) != records)
    setFieldText(IDC_CID_RECORDS, QString::number(cidRecordsStored(cidType, records)));
  return true;
}

void ExtensionOptionsPPage::storeExtra() {
  const auto port = static_cast<std::size_t>(loadedItem());
  if (port >= STATION_PORT_COUNT) return;
  bool part1 = false;
  bool part2 = false;
  if (m_pending.operatorStore) {
    g_station_operator[port] = m_pending.operator_;
    part1 = true;
  }
  if (m_pending.ringDownStore) {
    g_station_ring_down_destination[port] = m_pending.ringDownDestination;
    part1 = true;
  }
  if (m_pending.huntStore) {
    g_station_hunt_destination[port] = m_pending.huntDestination;
    part2 = true;
  }
  if (m_pending.primeLine) {
    const PrimeLineStored stored =
        primeLineStored({m_prime_line_type, m_prime_line_key, m_pending.primeLineNumber},
                        g_station_prime_line_key[port]);
    g_station_prime_line_type[port] = stored.type;
    g_station_prime_line_key[port] = stored.keyCode;
    part2 = true;
  }
  // What was stored is to be sent, whoever cleared the flag since the first keystroke.
  if (part1) g_station_modified.set(STATION_ROW_1802, static_cast<long long>(port), 1);
  if (part2) g_station_modified.set(STATION_ROW_1807, static_cast<long long>(port), 1);
  m_loaded = {m_operator,        m_ring_down_destination, m_hunt_destination,
              m_prime_line_type, m_prime_line_key,        m_prime_line_number};
  m_pending = {};
}

// ---- Copy and Swap -----------------------------------------------------------------------

void ExtensionOptionsPPage::revertProgram(int program) {
  const std::span<const PageField> rows =
      program == STATION_PROGRAM_1802 ? std::span<const PageField>(kPart1Fields) : kPart2Fields;
  for (const PageField& f : rows) revertField(f.id);
  if (program == STATION_PROGRAM_1802) {
    m_operator = m_loaded.operator_;
    m_ring_down_destination = m_loaded.ringDownDestination;
  } else {
    m_hunt_destination = m_loaded.huntDestination;
    m_prime_line_type = m_loaded.primeLineType;
    m_prime_line_key = m_loaded.primeLineKey;
    m_prime_line_number = m_loaded.primeLineNumber;
  }
}

bool ExtensionOptionsPPage::checkBeforeMove(StationCommand command, const StationProgramSet& ticked,
                                            int) {
  // A Copy carries only the ticked programs: edits of the others are not stored by it.
  if (command == StationCommand::Copy) {
    for (int program : {STATION_PROGRAM_1802, STATION_PROGRAM_1807})
      if (!ticked[static_cast<std::size_t>(program)]) revertProgram(program);
    UpdateData(false);
  }
  // Stored before any station is marked: a refused entry ends the command with nothing moved.
  return StoreToDatabase();
}

QX_REGISTER_PAGE(ExtensionOptionsPPage);

}  // namespace qx::gui
