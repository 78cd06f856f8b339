#include "gui/pages/ports/qx1000_port_pages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/enums.h"
#include "core/rules/ports/slot_duplicates.h"
#include "gui/framework/page_look.h"
#include "gui/framework/ui_seam.h"

namespace qx::gui {

using namespace qx::core;

namespace {

constexpr PortDef kDigitalPorts[] = {
    {1, 1058, 1074},  {2, 1059, 1075},  {3, 1060, 1076},  {4, 1061, 1077},
    {5, 1062, 1082},  {6, 1063, 1083},  {7, 1064, 1084},  {8, 1065, 1210},
    {9, 1066, 1078},  {10, 1068, 1079}, {11, 1067, 1080}, {12, 1069, 1081},
    {13, 1070, 1085}, {14, 1071, 1086}, {15, 1072, 1087}, {16, 1073, 1088},
};
constexpr PortDef kAnalogPorts[] = {
    {17, 1058, 0}, {18, 1059, 0}, {19, 1060, 0}, {20, 1061, 0},
    {21, 1066, 0}, {22, 1068, 0}, {23, 1067, 0}, {24, 1069, 0},
};
constexpr PortDef kTrunkPorts[] = {
    {1, 1058, 0}, {2, 1059, 0}, {3, 1060, 0}, {4, 1066, 0}, {5, 1068, 0}, {6, 1067, 0},
};
constexpr PortDef kDoorBoxes[] = {{25, 1058, 0}, {26, 1066, 0}};

template <const auto& Ports>
int primaryId(int i) {
  return Ports[static_cast<std::size_t>(i)].primaryId;
}
template <const auto& Ports>
int secondaryId(int i) {
  return Ports[static_cast<std::size_t>(i)].secondaryId;
}
// A port's own number, "UND" for a second number (rows 16 on).
template <const auto& Ports>
std::string portDefault(const Cell& c) {
  const auto k = static_cast<std::size_t>(c.element);
  return k < std::size(Ports) ? std::to_string(Ports[k].number) : std::string("UND");
}

// The numbers the page's other fields show and what the other station columns hold.
std::vector<int> portsAndOtherColumns(const FieldForm& form, const FormView& view) {
  std::vector<int> used = otherPortFields(form, view);
  for (std::size_t c = 0; c < SLOT_COUNT; ++c) {
    if (static_cast<int>(c) == view.cell.param) continue;
    for (std::size_t r = 0; r < STATION_SLOT_ROWS; ++r)
      used.push_back(view.db.g_slot_station_port[r][c]);
  }
  return used;
}

template <const auto& Ports>
constexpr FieldForm kStationForm = portNumberForm(kQx1000StationPort, portDefault<Ports>,
                                                  portsAndOtherColumns);
constexpr FieldForm kTrunkForm = portNumberForm(kQx1000TrunkPort, portDefault<kTrunkPorts>);

// c.param is the page's slot column.
#define QX_ROW std::size_t(c.element)
#define QX_COLUMN std::size_t(c.param)

template <const auto& Ports>
constexpr FieldRow stationPorts(ControlIdOf ids, int column) {
  return editField(0, QX_INT_CELL(db.g_slot_station_port[QX_ROW][QX_COLUMN]))
      .ids(ids)
      .repeat(static_cast<int>(std::size(Ports)))
      .withParam(column)
      .maxLength(kSlotPortMaxChars)
      .shownAs(kStationForm<Ports>)
      .raises(QX_FLAG_CELL(f.g_slot_station_modified[QX_COLUMN]));
}

const FieldRow kDigitalFields[] = {
    stationPorts<kDigitalPorts>(primaryId<kDigitalPorts>, QX1000_SLOT_DIGITAL),
    stationPorts<kDigitalPorts>(secondaryId<kDigitalPorts>, QX1000_SLOT_DIGITAL)
        .repeat(static_cast<int>(std::size(kDigitalPorts)), 1, 16),
};
const FieldRow kAnalogFields[] = {
    stationPorts<kAnalogPorts>(primaryId<kAnalogPorts>, QX1000_SLOT_ANALOG)};
const FieldRow kDoorFields[] = {
    stationPorts<kDoorBoxes>(primaryId<kDoorBoxes>, QX1000_SLOT_DOOR_BOX)};
const FieldRow kTrunkFields[] = {
    editField(0, QX_INT_CELL(db.g_slot_trunk_port[QX_ROW][QX_COLUMN]))
        .ids(primaryId<kTrunkPorts>)
        .repeat(static_cast<int>(std::size(kTrunkPorts)))
        .withParam(QX1000_SLOT_TRUNK)
        .maxLength(kSlotPortMaxChars)
        .shownAs(kTrunkForm)
        .raises(QX_FLAG_CELL(f.g_slot_trunk_modified[QX_COLUMN])),
};

#undef QX_ROW
#undef QX_COLUMN

const PortPageDef kDigital{
    754,    "Digital Ports", false,  QX1000_SLOT_DIGITAL, kDigitalPorts,       8, 2,
    "9902", "Primary",       "Sec.", kDigitalFields,      LeaveScan::FirstPair};
const PortPageDef kAnalog{
    755,    "Analog Ports", false,   QX1000_SLOT_ANALOG, kAnalogPorts,        4, 1,
    "9902", "Station",      nullptr, kAnalogFields,      LeaveScan::FirstPair};
const PortPageDef kTrunk{
    756, "Trunk Ports", true,    QX1000_SLOT_TRUNK, kTrunkPorts,  3,
    1,   "9903",        "Trunk", nullptr,           kTrunkFields, LeaveScan::EveryPair};
const PortPageDef kDoor{757,    "Door Boxes", false,   QX1000_SLOT_DOOR_BOX, kDoorBoxes,     1, 1,
                        "9902", "Station",    nullptr, kDoorFields,          LeaveScan::None};

QString latin1(const char* text) { return QString::fromLatin1(text); }

// The one text of a duplicate pair: the station table's cells are named by slot and entry, the
// trunk ports by trunk.
QString duplicateText(bool trunks, const SlotPair& pair) {
  return QString::fromStdString(trunks ? trunkDuplicateMessage(1, pair)
                                       : stationDuplicateMessage(pair));
}

// The pairs a store's check reported as it committed a page (pairs between other pages' cells),
// with the numbers it stored: the report of the Save that follows does not show them twice.
struct CommitReport {
  bool trunks = false;
  std::vector<int> cells;
  std::vector<SlotPair> pairs;
};
CommitReport& commitReport() {
  static CommitReport report;
  return report;
}

bool reportedAtCommit(bool trunks, const std::vector<int>& cells, const SlotPair& pair) {
  const CommitReport& r = commitReport();
  return r.trunks == trunks && r.cells == cells &&
         std::any_of(r.pairs.begin(), r.pairs.end(), [&pair](const SlotPair& p) {
           return p.first == pair.first && p.second == pair.second;
         });
}

// The numbers in two cells of what the tables hold (the station table, or the trunk ports),
// each pair in its own message, or the first alone; g_duplicates_found then tells whether there
// was one. `afterCommit`: a pair the commit just reported is not shown again. Writes nothing.
void reportStoredPairs(bool trunks, bool firstOnly, bool afterCommit) {
  std::vector<int> cells;
  {
    std::lock_guard lock(databaseMutex());
    cells = trunks ? qx1000TrunkPortCells(g_database) : stationSlotCells(g_database);
  }
  const std::vector<SlotPair> pairs = slotDuplicatePairs(cells);
  for (const SlotPair& p : pairs) {
    if (afterCommit && reportedAtCommit(trunks, cells, p)) continue;
    AfxMessageBox(duplicateText(trunks, p));
    if (firstOnly) break;
  }
  g_duplicates_found = pairs.empty() ? 0 : 1;
}

}  // namespace

void reportQx1000PortDuplicates() {
  reportStoredPairs(false, false, true);
  reportStoredPairs(true, false, true);
  commitReport() = {};
}

const PortPageDef& qx1000DigitalPortsPage() { return kDigital; }
const PortPageDef& qx1000AnalogPortsPage() { return kAnalog; }
const PortPageDef& qx1000TrunkPortsPage() { return kTrunk; }
const PortPageDef& qx1000DoorBoxesPage() { return kDoor; }

Qx1000PortPage::Qx1000PortPage(const PortPageDef& def)
    : FieldPage(def.dialog, latin1(def.caption), def.fields), m_def(def) {}

void Qx1000PortPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(4, 4, 4, 4);
  const int n = static_cast<int>(m_def.ports.size());
  const int edits = m_def.secondHead != nullptr ? 2 : 1;
  // Every box's port labels take the widest label's room, so that the Expansion columns stand
  // under the Main ones.
  int labelWidth = 0;
  for (const PortDef& port : m_def.ports)
    labelWidth = std::max(labelWidth, window->fontMetrics().horizontalAdvance(
                                          QStringLiteral("Port %1").arg(port.number)));
  for (int part = 0; part < 2; ++part) {
    const int from = part == 0 ? 0 : m_def.mainPorts;
    const int to = part == 0 ? m_def.mainPorts : n;
    if (from >= to) continue;
    auto* box = new QGroupBox(
        QStringLiteral("%1 (%2)").arg(latin1(part == 0 ? "Main" : "Expansion"), latin1(m_def.box)),
        window);
    auto* grid = new QGridLayout(box);
    grid->setHorizontalSpacing(6);
    const int columns = (to - from + m_def.rowsPerColumn - 1) / m_def.rowsPerColumn;
    for (int c = 0; c < columns; ++c) {
      const int x = c * (edits + 2);
      grid->addWidget(new QLabel(latin1(m_def.head), box), 0, x + 1, Qt::AlignHCenter);
      if (edits == 2)
        grid->addWidget(new QLabel(latin1(m_def.secondHead), box), 0, x + 2, Qt::AlignHCenter);
      grid->setColumnMinimumWidth(x, labelWidth);
      grid->setColumnMinimumWidth(x + edits + 1, 16);
    }
    for (int i = from; i < to; ++i) {
      const int local = i - from;
      const int x = (local / m_def.rowsPerColumn) * (edits + 2);
      const int y = 1 + local % m_def.rowsPerColumn;
      const PortDef& port = m_def.ports[static_cast<std::size_t>(i)];
      auto* label = new QLabel(QStringLiteral("Port %1").arg(port.number), box);
      grid->addWidget(label, y, x);
      for (int e = 0; e < edits; ++e) {
        const int id = e == 0 ? port.primaryId : port.secondaryId;
        auto* edit = makeControl<QLineEdit>(box, id);
        edit->setAlignment(Qt::AlignCenter);
        edit->setFixedWidth(
            std::max(edit->minimumSizeHint().width(),
                     edit->fontMetrics().horizontalAdvance(QStringLiteral("UNDW")) + 12));
        nameGridCell(edit,
                     gridCellName(label->text(), latin1(e == 0 ? m_def.head : m_def.secondHead)),
                     e == 0 ? label : nullptr);
        grid->addWidget(edit, y, x + 1 + e);
      }
    }
    grid->setColumnStretch(columns * (edits + 2), 1);
    outer->addWidget(box);
  }
  outer->addStretch();
}

// A page shown again: what a commit reported before is no longer news to the next Save.
bool Qx1000PortPage::OnSetActive() {
  commitReport() = {};
  return FieldPage::OnSetActive();
}

// Without an edit the store writes nothing; a page left so still reports what the tables hold.
bool Qx1000PortPage::StoreToDatabase() {
  const bool unedited = !holdsEdits();
  if (!FieldPage::StoreToDatabase()) return false;
  if (unedited && leaving() && m_def.leaveScan != LeaveScan::None)
    reportStoredPairs(m_def.trunks, m_def.leaveScan == LeaveScan::FirstPair, false);
  return true;
}

// ---- Checks ------------------------------------------------------------------------------

// A number in two cells: a pair with one of the page's own cells refuses; a pair elsewhere is
// only reported. A field nobody typed into counts with what its cell holds.
bool Qx1000PortPage::checkPage() {
  const PortRules& rules = m_def.trunks ? kQx1000TrunkPort : kQx1000StationPort;
  std::vector<int> cells;
  std::vector<int> ownField;  // the field of each position in table order, -1 for another page's
  std::vector<int> ids;
  {
    std::lock_guard lock(databaseMutex());
    if (m_def.trunks)
      cells.assign(m_def.ports.size(), SLOT_PORT_UND);
    else
      cells = stationSlotCells(g_database);
    ownField.assign(cells.size(), -1);
    for (const FieldRow& f : fields())
      for (int i = 0; i < f.count; ++i) {
        const int id = f.controlId(i);
        const int element = f.first + i;
        const auto position = static_cast<std::size_t>(
            m_def.trunks ? element : stationSlotPosition(m_def.column, element));
        const auto n = portNumberOf(enteredText(fieldText(id)), rules);
        cells[position] = n ? *n : f.intCell(g_database, fieldCell(id));
        ownField[position] = static_cast<int>(ids.size());
        ids.push_back(id);
      }
  }
  const auto pairs = slotDuplicatePairs(cells);
  g_duplicates_found = pairs.empty() ? 0 : 1;
  for (const SlotPair& p : pairs) {
    const int own = std::max(ownField[static_cast<std::size_t>(p.first - 1)],
                             ownField[static_cast<std::size_t>(p.second - 1)]);
    if (own >= 0) return refuse(ids[static_cast<std::size_t>(own)], duplicateText(m_def.trunks, p));
  }
  if (!pairs.empty()) {
    AfxMessageBox(duplicateText(m_def.trunks, pairs.front()));
    // Committed for a command: the report of a Save that follows does not repeat it.
    if (!leaving()) commitReport() = {m_def.trunks, cells, {pairs.front()}};
  }
  return true;
}

}  // namespace qx::gui
