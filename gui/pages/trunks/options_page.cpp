#include "gui/pages/trunks/options_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <mutex>
#include <string_view>
#include <utility>

#include "core/app/change_flags.h"
#include "core/app/database.h"
#include "core/app/trunk_options.h"
#include "gui/framework/page_look.h"
#include "gui/framework/page_registry.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/page_boxes.h"
#include "gui/pages/common/table_text.h"

namespace qx::gui {

using namespace qx::core;

namespace {

constexpr int kCallerIdGroupIds[] = {5692, 5693, 5694, 5695, 5700, 5701, 5702, 5703};

constexpr const char* kDial9Groups[] = {"90", "91", "92", "93", "94", "95", "96", "97", "98"};
constexpr const char* kPickupGroups[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
constexpr const char* kAnswerTables[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
constexpr const char* kRingTypes[] = {"Type A", "Type B", "Type C"};
constexpr const char* kMohSources[] = {"None", "External", "Tone1 (low pitch)",
                                       "Tone2 (high pitch)", "Recorded Message"};
constexpr const char* kKinds[] = {"Extension", "Key Ring"};

#define QX_1003 raises(QX_FLAG_CELL(f.g_trunk_modified[TRUNK_ROW_1003][c.group]))

const PageField kFields[] = {
    checkField(5425, QX_INT_CELL(db.g_trunk_tandem[c.group])).QX_1003,
    comboField(5596, QX_INT_CELL(db.g_trunk_dial9_group[c.group])).items(kDial9Groups).QX_1003,
    comboField(5415, QX_INT_CELL(db.g_trunk_pickup_group[c.group])).items(kPickupGroups).QX_1003,
    comboField(5598, QX_INT_CELL(db.g_trunk_vm_answer_table[c.group])).items(kAnswerTables).QX_1003,
    comboField(1096, QX_INT_CELL(db.g_trunk_ring_type_day[c.group])).items(kRingTypes).QX_1003,
    comboField(1097, QX_INT_CELL(db.g_trunk_ring_type_night[c.group])).items(kRingTypes).QX_1003,
    comboField(1098, QX_INT_CELL(db.g_trunk_ring_type_delay[c.group])).items(kRingTypes).QX_1003,
    checkField(5421, QX_INT_CELL(db.g_trunk_day_overflow_active[c.group])).QX_1003,
    checkField(5422, QX_INT_CELL(db.g_trunk_night_overflow_active[c.group])).QX_1003,
    checkField(0, QX_INT_CELL(db.g_trunk_caller_id_group[c.element][c.group]))
        .repeat(static_cast<int>(GROUP_COUNT))
        .ids(TrunkAdditionalOptionsPPage::callerIdGroupId)
        .raises(QX_FLAG_CELL(f.g_trunk_modified[TRUNK_ROW_1005][c.group])),
};

#undef QX_1003

// The tables of destination d (TrunkDestination).
Text& destinationTable(SystemDatabase& db, int d, std::size_t t) {
  switch (d) {
    case TRUNK_DEST_DAY_DIRECT:
      return db.g_trunk_day_direct_extension[t];
    case TRUNK_DEST_NIGHT_DIRECT:
      return db.g_trunk_night_direct_extension[t];
    case TRUNK_DEST_DAY_OVERFLOW:
      return db.g_trunk_day_overflow_extension[t];
    default:
      return db.g_trunk_night_overflow_extension[t];
  }
}
Int& kindTable(SystemDatabase& db, int d, std::size_t t) {
  switch (d) {
    case TRUNK_DEST_DAY_DIRECT:
      return db.g_trunk_day_direct_type[t];
    case TRUNK_DEST_NIGHT_DIRECT:
      return db.g_trunk_night_direct_type[t];
    case TRUNK_DEST_DAY_OVERFLOW:
      return db.g_trunk_day_overflow_type[t];
    default:
      return db.g_trunk_night_overflow_type[t];
  }
}

QString fromTable(const std::string& text) { return tableTextToScreen(text); }
std::string toTable(const QString& text) { return text.toLatin1().toStdString(); }
QString textOf(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
QString und() { return textOf(kDestinationUnd); }

}  // namespace

int TrunkAdditionalOptionsPPage::callerIdGroupId(int group) {
  return group >= 0 && group < static_cast<int>(std::size(kCallerIdGroupIds))
             ? kCallerIdGroupIds[static_cast<std::size_t>(group)]
             : 0;
}

TrunkAdditionalOptionsPPage::TrunkAdditionalOptionsPPage()
    : TrunkPage(IDD, QStringLiteral("Options"), kFields) {
  // What the page holds before its first load.
  m_own.operatorText = QStringLiteral("300");
  m_own.aiu = QStringLiteral("0");
  m_loaded = m_own;
}

// ---- Controls ----------------------------------------------------------------------------

void TrunkAdditionalOptionsPPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(4, 4, 4, 4);
  outer->setSpacing(4);
  const auto box = makeGroupBox;
  const auto row = addLabelled;
  const auto edit = makeShortEdit;

  auto [options, o] = box(window, "Trunk Options (1003)");
  outer->addWidget(options);
  // The options in a grid of their own beside the two boxes, so that their rows stay together.
  auto* left = new QGridLayout;
  o->addLayout(left, 0, 0);
  left->addWidget(makeControl<QCheckBox>(options, 5425, QStringLiteral("Tandem Trunk")), 0, 0, 1,
                  2);
  row(left, 1, 0, "Operator", edit(options, IDC_OPERATOR, 3));
  row(left, 2, 0, "Dial 9 Group", makeControl<QComboBox>(options, 5596));
  row(left, 3, 0, "Pickup Group", makeControl<QComboBox>(options, 5415));
  row(left, 4, 0, "Voice Mail Answering Table", makeControl<QComboBox>(options, 5598));

  auto* right = new QVBoxLayout;
  o->addLayout(right, 0, 1);
  auto [ring, ringGrid] = box(options, "Ring Type");
  row(ringGrid, 0, 0, "Day", makeControl<QComboBox>(ring, 1096));
  row(ringGrid, 1, 0, "Night", makeControl<QComboBox>(ring, 1097));
  row(ringGrid, 2, 0, "Delay", makeControl<QComboBox>(ring, 1098));
  right->addWidget(ring);
  auto [moh, mohGrid] = box(options, "Music On Hold");
  row(mohGrid, 0, 0, "Source", makeControl<QComboBox>(moh, IDC_MOH_SOURCE));
  row(mohGrid, 1, 0, "AIU Extension", edit(moh, IDC_AIU_EXTENSION, 0));
  right->addWidget(moh);

  const auto destinations = [&](const char* title, int direct, int overflow, int activate,
                                const char* activateText, int column) {
    auto [b, grid] = box(options, title);
    for (const auto& [r, d, label] : {std::tuple{0, direct, "Direct Termination"},
                                      std::tuple{1, overflow, "Overflow Destination"}}) {
      row(grid, r, 0, label, makeControl<QComboBox>(b, kKindIds[static_cast<std::size_t>(d)]));
      auto* extension = edit(b, kExtensionIds[static_cast<std::size_t>(d)], 0);
      row(grid, r, 2, "Extension", extension);
      // Four fields say "Extension": each is named by its box and row as well.
      extension->setAccessibleName(gridCellName(
          QString::fromLatin1(title) + QStringLiteral(", ") + QString::fromLatin1(label),
          QStringLiteral("Extension")));
    }
    grid->addWidget(makeControl<QCheckBox>(b, activate, QString::fromLatin1(activateText)), 2, 0, 1,
                    4);
    o->addWidget(b, 1, column);
  };
  destinations("Ring Destination (Day)", TRUNK_DEST_DAY_DIRECT, TRUNK_DEST_DAY_OVERFLOW, 5421,
               "Activate Overflow Day", 0);
  destinations("Ring Destination (Night)", TRUNK_DEST_NIGHT_DIRECT, TRUNK_DEST_NIGHT_OVERFLOW, 5422,
               "Activate Overflow Night", 1);

  auto [groups, groupGrid] = box(window, "Trunk Caller ID Groups (1005)");
  outer->addWidget(groups);
  for (int g = 0; g < static_cast<int>(GROUP_COUNT); ++g)
    groupGrid->addWidget(
        makeControl<QCheckBox>(groups, callerIdGroupId(g), QStringLiteral("Group %1").arg(g + 1)),
        0, g);
  outer->addStretch();

  for (const char* text : kMohSources)
    control<QComboBox>(IDC_MOH_SOURCE)->addItem(QString::fromLatin1(text));
  for (int id : kKindIds)
    for (const char* text : kKinds) control<QComboBox>(id)->addItem(QString::fromLatin1(text));
}

bool TrunkAdditionalOptionsPPage::OnInitDialog() {
  FieldPage::OnInitDialog();
  // The page's own members mark program 1003 on the user's edits only.
  for (int id : {IDC_OPERATOR, IDC_AIU_EXTENSION, kExtensionIds[0], kExtensionIds[1],
                 kExtensionIds[2], kExtensionIds[3]})
    connect(control<QLineEdit>(id), &QLineEdit::textEdited, this, [this] { markOwn(); });
  for (int d = 0; d < TRUNK_DESTINATION_COUNT; ++d)
    connect(control<QComboBox>(kKindIds[static_cast<std::size_t>(d)]), &QComboBox::activated, this,
            [this, d] { kindChosen(d); });
  connect(control<QComboBox>(IDC_MOH_SOURCE), &QComboBox::activated, this, [this] { mohChosen(); });
  return true;
}

std::vector<int> TrunkAdditionalOptionsPPage::dataControls() const {
  std::vector<int> ids = TrunkPage::dataControls();
  ids.insert(ids.end(), {IDC_OPERATOR, IDC_MOH_SOURCE, IDC_AIU_EXTENSION});
  ids.insert(ids.end(), kKindIds.begin(), kKindIds.end());
  ids.insert(ids.end(), kExtensionIds.begin(), kExtensionIds.end());
  return ids;
}

void TrunkAdditionalOptionsPPage::markOwn() {
  SetModified(true);
  g_trunk_modified.set(TRUNK_ROW_1003, loadedItem(), 1);
}

void TrunkAdditionalOptionsPPage::showOwn() {
  if (!hasWindow()) return;
  DataExchange dx(window(), false);
  exchangeExtra(dx);
  applyEnabling();
}

void TrunkAdditionalOptionsPPage::applyEnabling() {
  if (!hasWindow() || awaitingData()) return;
  if (QWidget* aiu = GetDlgItem(IDC_AIU_EXTENSION))
    aiu->setEnabled(m_own.moh == kMohRecordedMessage);
  for (std::size_t d = 0; d < kExtensionIds.size(); ++d)
    if (QWidget* w = GetDlgItem(kExtensionIds[d]))
      w->setEnabled(m_own.kind[d] != TRUNK_DEST_KEY_RING);
}

// ---- Exchange ----------------------------------------------------------------------------

void TrunkAdditionalOptionsPPage::exchangeExtra(DataExchange& dx) {
  DDX_Text(dx, IDC_OPERATOR, m_own.operatorText);
  // No selection (a stored value outside the list) leaves the member as it is.
  const auto choice = [&dx](int id, int& member) {
    int index = member;
    DDX_CBIndex(dx, id, index);
    if (!dx.m_bSaveAndValidate || index >= 0) member = index;
  };
  choice(IDC_MOH_SOURCE, m_own.moh);
  DDX_Text(dx, IDC_AIU_EXTENSION, m_own.aiu);
  for (std::size_t d = 0; d < kKindIds.size(); ++d) {
    choice(kKindIds[d], m_own.kind[d]);
    DDX_Text(dx, kExtensionIds[d], m_own.destination[d]);
  }
}

// ---- Load --------------------------------------------------------------------------------

void TrunkAdditionalOptionsPPage::loadExtra(bool keepEdits) {
  const auto t = static_cast<std::size_t>(currentItem());
  if (t >= TRUNK_COUNT) return;
  const DestinationLookup lookup = DestinationLookup::current();
  Own table = m_own;
  table.operatorText = fromTable(lookup.display(g_trunk_operator_extension[t], DEST_SCOPE_PORTS));
  const int code = g_trunk_moh_source[t];
  table.moh = mohSourceItem(code);
  // Another source leaves the AIU Extension as it was.
  if (table.moh == kMohRecordedMessage) table.aiu = QString::number(code);
  for (int d = 0; d < TRUNK_DESTINATION_COUNT; ++d) {
    const auto k = static_cast<std::size_t>(d);
    const Text& stored = destinationTable(g_database, d, t);
    // The kind follows the destination, in the tables too.
    kindTable(g_database, d, t) = destinationKindOf(stored);
    table.kind[k] = destinationKindOf(stored);
    table.destination[k] = fromTable(lookup.display(stored));
  }
  const auto take = [keepEdits](auto& member, auto& loaded, const auto& value) {
    if (!keepEdits || member == loaded) member = value;
    loaded = value;
  };
  take(m_own.operatorText, m_loaded.operatorText, table.operatorText);
  if (!keepEdits || !mohEdited()) {
    m_own.moh = table.moh;
    m_own.aiu = table.aiu;
  }
  m_loaded.moh = table.moh;
  m_loaded.aiu = table.aiu;
  for (std::size_t k = 0; k < kKindIds.size(); ++k) {
    take(m_own.kind[k], m_loaded.kind[k], table.kind[k]);
    take(m_own.destination[k], m_loaded.destination[k], table.destination[k]);
  }
}

void TrunkAdditionalOptionsPPage::afterLoad() { showOwn(); }

// ---- Handlers ----------------------------------------------------------------------------

void TrunkAdditionalOptionsPPage::kindChosen(int destination) {
  const auto d = static_cast<std::size_t>(destination);
  readPageControls();
  m_own.kind[d] = control<QComboBox>(kKindIds[d])->currentIndex();
  m_own.destination[d] =
      m_own.kind[d] == TRUNK_DEST_KEY_RING ? und() : textOf(kNewDestinationExtension);
  markOwn();
  showOwn();
}

void TrunkAdditionalOptionsPPage::mohChosen() {
  readPageControls();
  m_own.moh = control<QComboBox>(IDC_MOH_SOURCE)->currentIndex();
  m_own.aiu = QString::number(m_own.moh == kMohRecordedMessage ? kMohRecordedMessage : 0);
  markOwn();
  showOwn();
}

// ---- Store -------------------------------------------------------------------------------

bool TrunkAdditionalOptionsPPage::mohEdited() const {
  return m_own.moh != m_loaded.moh ||
         (m_own.moh == kMohRecordedMessage && m_own.aiu != m_loaded.aiu);
}

bool TrunkAdditionalOptionsPPage::differsFromTables() {
  if (!holdsEdits()) return false;
  // No lookups here: an entry that names nothing is reported once, by the store.
  return TrunkPage::differsFromTables() || m_own.operatorText != m_loaded.operatorText ||
         mohEdited() || m_own.kind != m_loaded.kind || m_own.destination != m_loaded.destination;
}

bool TrunkAdditionalOptionsPPage::checkPage() {
  m_pending = {};
  if (mohEdited()) {
    int code = m_own.moh;
    if (m_own.moh == kMohRecordedMessage && !parseInteger(m_own.aiu, code))
      return refuse(IDC_AIU_EXTENSION, textPleaseEnterInteger());
    m_pending.mohStore = m_own.moh >= 0;
    m_pending.mohCode = code;
  }

  const auto t = static_cast<std::size_t>(loadedItem());
  DestinationEntry op{};
  std::array<DestinationEntry, 4> entries{};
  QString opStored;
  std::array<QString, 4> stored;
  {
    std::lock_guard lock(databaseMutex());
    const DestinationLookup lookup = DestinationLookup::current();
    op =
        enterTrunkDestination(lookup, toTable(m_own.operatorText),
                              m_own.operatorText != m_loaded.operatorText, DEST_SCOPE_PORTS, false);
    opStored = fromTable(lookup.display(g_trunk_operator_extension[t], DEST_SCOPE_PORTS));
    for (int d = 0; d < TRUNK_DESTINATION_COUNT; ++d) {
      const auto k = static_cast<std::size_t>(d);
      entries[k] = enterTrunkDestination(lookup, toTable(m_own.destination[k]),
                                         m_own.destination[k] != m_loaded.destination[k],
                                         DEST_SCOPE_ALL, !m_lookupOnly);
      stored[k] = fromTable(lookup.display(destinationTable(g_database, d, t)));
    }
  }

  // An entry that names nothing is said and shows the stored one again; the table keeps it.
  if (op.kind == DestinationEntry::NoMatch) {
    AfxMessageBox(textOf(kTrunkOperatorNoMatch));
    m_own.operatorText = opStored;
    m_loaded.operatorText = opStored;
  }
  m_pending.operatorStore = op.kind == DestinationEntry::Store;
  m_pending.operatorCode = op.stored;
  for (int d = 0; d < TRUNK_DESTINATION_COUNT; ++d) {
    const auto k = static_cast<std::size_t>(d);
    DestinationEntry& e = entries[k];
    if (e.kind == DestinationEntry::BadForm) {
      // No clean number: it becomes UND, and the other entries are stored all the same.
      m_own.destination[k] = und();
      showOwn();
      AfxMessageBox(textOf(destinationBadForm(d)));
      e = {DestinationEntry::Store, Text(kDestinationUnd)};
    } else if (e.kind == DestinationEntry::NoMatch) {
      AfxMessageBox(textOf(destinationNoMatch(d)));
      m_own.destination[k] = stored[k];
      m_loaded.destination[k] = stored[k];
    }
    m_pending.destinationStore[k] = e.kind == DestinationEntry::Store;
    m_pending.destinationCode[k] = e.stored;
  }
  showOwn();
  return true;
}

void TrunkAdditionalOptionsPPage::storeExtra() {
  const auto t = static_cast<std::size_t>(loadedItem());
  if (t >= TRUNK_COUNT) return;
  bool written = false;
  if (m_pending.operatorStore) {
    g_trunk_operator_extension[t] = m_pending.operatorCode;
    written = true;
  }
  if (m_pending.mohStore) {
    g_trunk_moh_source[t] = m_pending.mohCode;
    written = true;
  }
  for (int d = 0; d < TRUNK_DESTINATION_COUNT; ++d) {
    const auto k = static_cast<std::size_t>(d);
    if (m_pending.destinationStore[k]) {
      destinationTable(g_database, d, t) = m_pending.destinationCode[k];
      written = true;
    }
    if (m_own.kind[k] >= 0 && m_own.kind[k] != m_loaded.kind[k]) {
      kindTable(g_database, d, t) = m_own.kind[k];
      written = true;
    }
  }
  // What was stored is to be sent, whoever cleared the flag since the first keystroke.
  if (written) g_trunk_modified.set(TRUNK_ROW_1003, static_cast<long long>(t), 1);
  m_loaded = m_own;
  m_pending = {};
}

bool TrunkAdditionalOptionsPPage::storeOnLeave(NavMove move) {
  const auto night = static_cast<std::size_t>(TRUNK_DEST_NIGHT_OVERFLOW);
  const std::string text = toTable(m_own.destination[night]);
  if (move == NavMove::Next && m_own.destination[night] != m_loaded.destination[night] &&
      text != kDestinationUnd && !isDecimalForm(text)) {
    // Next stays on the trunk: the entry becomes UND, to be kept or dropped on the next move.
    m_own.destination[night] = und();
    showOwn();
    AfxMessageBox(textOf(destinationBadForm(TRUNK_DEST_NIGHT_OVERFLOW)));
    return false;
  }
  m_lookupOnly = true;
  const bool stored = StoreToDatabase();
  m_lookupOnly = false;
  return stored;
}

QX_REGISTER_PAGE(TrunkAdditionalOptionsPPage);

}  // namespace qx::gui
