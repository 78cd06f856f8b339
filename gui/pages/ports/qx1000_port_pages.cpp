#include "gui/pages/ports/qx1000_port_pages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <mutex>

#include "core/app/change_flags.h"
#include "core/app/database.h"
#include "core/app/enums.h"
#include "gui/framework/focus_check.h"
#include "gui/framework/page_look.h"
#include "gui/framework/page_registry.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/table_text.h"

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

const PortPageDef kDigital{754,    "Digital Ports", false, QX1000_SLOT_DIGITAL, kDigitalPorts, 8, 2,
                           "9902", "Primary",       "Sec."};
const PortPageDef kAnalog{755,    "Analog Ports", false,  QX1000_SLOT_ANALOG, kAnalogPorts, 4, 1,
                          "9902", "Station",      nullptr};
const PortPageDef kTrunk{756,    "Trunk Ports", true,   QX1000_SLOT_TRUNK, kTrunkPorts, 3, 1,
                         "9903", "Trunk",       nullptr};
const PortPageDef kDoor{757,    "Door Boxes", false,  QX1000_SLOT_DOOR_BOX, kDoorBoxes, 1, 1,
                        "9902", "Station",    nullptr};

QString latin1(const char* text) { return QString::fromLatin1(text); }
std::string toText(const QString& text) { return screenToTableText(text).value_or(std::string()); }

}  // namespace

const PortPageDef& qx1000DigitalPortsPage() { return kDigital; }
const PortPageDef& qx1000AnalogPortsPage() { return kAnalog; }
const PortPageDef& qx1000TrunkPortsPage() { return kTrunk; }
const PortPageDef& qx1000DoorBoxesPage() { return kDoor; }

Qx1000PortPage::Qx1000PortPage(const PortPageDef& def)
    : ProgrammingPage(def.dialog, latin1(def.caption)), m_def(def) {
  const int n = static_cast<int>(def.ports.size());
  for (int i = 0; i < n; ++i)
    m_fields.push_back({def.ports[i].primaryId, i, std::to_string(def.ports[i].number), {}});
  for (int i = 0; i < n; ++i)
    if (def.ports[i].secondaryId != 0)
      m_fields.push_back({def.ports[i].secondaryId, 16 + i, "UND", {}});
}

const PortRules& Qx1000PortPage::rules() const {
  return m_def.trunks ? kQx1000TrunkPort : kQx1000StationPort;
}

Flag& Qx1000PortPage::modifiedFlag() const {
  const auto column = static_cast<std::size_t>(m_def.column);
  return m_def.trunks ? g_change_flags.g_slot_trunk_modified[column]
                      : g_change_flags.g_slot_station_modified[column];
}

int& Qx1000PortPage::cell(int row) const {
  const auto r = static_cast<std::size_t>(row);
  const auto c = static_cast<std::size_t>(m_def.column);
  return m_def.trunks ? g_database.g_slot_trunk_port[r][c] : g_database.g_slot_station_port[r][c];
}

QString Qx1000PortPage::fieldText(int id) const {
  for (const PortField& f : m_fields)
    if (f.id == id) return f.text;
  return {};
}

// ---- Load and show -----------------------------------------------------------------------

// Every activation shows the table, unless the page holds edits no store has read yet.
void Qx1000PortPage::load() {
  if (isModified()) return;
  std::lock_guard lock(databaseMutex());
  for (PortField& f : m_fields) f.text = QString::fromLatin1(portNumberText(cell(f.row)).c_str());
}

bool Qx1000PortPage::OnInitDialog() {
  load();
  UpdateData(false);
  return true;
}

bool Qx1000PortPage::OnSetActive() {
  load();
  UpdateData(false);
  return true;
}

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
        edit->setMaxLength(kSlotPortMaxChars);
        edit->setFixedWidth(
            std::max(edit->minimumSizeHint().width(),
                     edit->fontMetrics().horizontalAdvance(QStringLiteral("UNDW")) + 12));
        nameGridCell(edit,
                     gridCellName(label->text(), latin1(e == 0 ? m_def.head : m_def.secondHead)),
                     e == 0 ? label : nullptr);
        grid->addWidget(edit, y, x + 1 + e);
        connect(edit, &QLineEdit::textEdited, this, [this] { edited(); });
        const auto k =
            static_cast<std::size_t>(std::find_if(m_fields.begin(), m_fields.end(),
                                                  [id](const PortField& f) { return f.id == id; }) -
                                     m_fields.begin());
        installFocusCheck(edit, [this, k] { return checkField(k); });
      }
    }
    grid->setColumnStretch(columns * (edits + 2), 1);
    outer->addWidget(box);
  }
  outer->addStretch();
}

void Qx1000PortPage::DoDataExchange(DataExchange& dx) {
  for (PortField& f : m_fields) DDX_Text(dx, f.id, f.text);
}

// The window goes: what the user typed stays in the members for the next store or showing.
void Qx1000PortPage::OnDestroyWindow() {
  if (isModified()) UpdateData(true);
}

void Qx1000PortPage::edited() {
  SetModified(true);
  modifiedFlag().store(1);
}

void Qx1000PortPage::showField(std::size_t k) {
  if (auto* edit = control<QLineEdit>(m_fields[k].id)) edit->setText(m_fields[k].text);
}

void Qx1000PortPage::focusField(std::size_t k) {
  if (auto* edit = control<QLineEdit>(m_fields[k].id)) {
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
  }
}

// ---- Checks ------------------------------------------------------------------------------

// The numbers the other fields of the page show and, for stations, what the other station
// columns hold.
std::vector<int> Qx1000PortPage::usedBesides(std::size_t k) const {
  std::vector<int> used;
  for (std::size_t j = 0; j < m_fields.size(); ++j) {
    if (j == k) continue;
    if (const auto n = portNumberOf(toText(m_fields[j].text), rules())) used.push_back(*n);
  }
  if (m_def.trunks) return used;
  std::lock_guard lock(databaseMutex());
  for (std::size_t c = 0; c < SLOT_COUNT; ++c) {
    if (static_cast<int>(c) == m_def.column) continue;
    for (std::size_t r = 0; r < STATION_SLOT_ROWS; ++r)
      used.push_back(g_database.g_slot_station_port[r][c]);
  }
  return used;
}

// The field's check as it is left: one correction and one message at most; the focus goes on.
// The check judges what was typed into the field: a stored number only passed through (one
// another port holds too, one outside the range) stands as it is.
bool Qx1000PortPage::checkField(std::size_t k) {
  auto* edit = control<QLineEdit>(m_fields[k].id);
  if (edit != nullptr && !edit->isModified()) return true;
  if (edit != nullptr) m_fields[k].text = edit->text();
  const auto used = usedBesides(k);
  const auto fix = checkPortEntry(toText(m_fields[k].text), m_fields[k].defaultText, rules(), used,
                                  g_system_options.voice_mail_type == VOICE_MAIL_BUILT_IN);
  if (!fix) return true;
  m_fields[k].text = QString::fromLatin1(fix->text.c_str());
  showField(k);
  edited();
  AfxMessageBox(latin1(fix->message));
  return true;
}

// Pairs with one of the page's own cells refuse; a pair elsewhere is only reported.
bool Qx1000PortPage::scanDuplicates() {
  std::vector<int> cells;
  std::vector<int> ownField;  // the field of each position, -1 for another page's cell
  if (m_def.trunks) {
    cells.assign(m_def.ports.size(), SLOT_PORT_UND);
    ownField.assign(m_def.ports.size(), -1);
  } else {
    std::lock_guard lock(databaseMutex());
    cells = stationSlotCells(g_database);
    ownField.assign(cells.size(), -1);
  }
  for (std::size_t k = 0; k < m_fields.size(); ++k) {
    const int position =
        m_def.trunks ? m_fields[k].row : stationSlotPosition(m_def.column, m_fields[k].row);
    cells[static_cast<std::size_t>(position)] = *portNumberOf(toText(m_fields[k].text), rules());
    ownField[static_cast<std::size_t>(position)] = static_cast<int>(k);
  }
  const auto pairs = slotDuplicatePairs(cells);
  g_duplicates_found = pairs.empty() ? 0 : 1;
  const auto message = [this](const SlotPair& p) {
    return QString::fromStdString(m_def.trunks ? trunkDuplicateMessage(1, p)
                                               : stationDuplicateMessage(p));
  };
  for (const SlotPair& p : pairs) {
    const int own = std::max(ownField[static_cast<std::size_t>(p.first - 1)],
                             ownField[static_cast<std::size_t>(p.second - 1)]);
    if (own < 0) continue;
    AfxMessageBox(message(p));
    focusField(static_cast<std::size_t>(own));
    return false;
  }
  if (!pairs.empty()) AfxMessageBox(message(pairs.front()));
  return true;
}

// ---- Store -------------------------------------------------------------------------------

bool Qx1000PortPage::StoreToDatabase() {
  if (!isModified()) return true;
  UpdateData(true);
  const bool builtIn = g_system_options.voice_mail_type == VOICE_MAIL_BUILT_IN;
  for (std::size_t k = 0; k < m_fields.size(); ++k) {
    const auto fix =
        checkPortEntry(toText(m_fields[k].text), m_fields[k].defaultText, rules(), {}, builtIn);
    if (!fix) continue;
    m_fields[k].text = QString::fromLatin1(fix->text.c_str());
    showField(k);
    AfxMessageBox(latin1(fix->message));
    focusField(k);
    return false;
  }
  if (!scanDuplicates()) return false;
  bool written = false;
  {
    std::lock_guard lock(databaseMutex());
    for (const PortField& f : m_fields) {
      const int n = *portNumberOf(toText(f.text), rules());
      if (cell(f.row) == n) continue;
      cell(f.row) = n;
      written = true;
    }
  }
  // What was stored is to be sent, whoever cleared the flag since the first keystroke.
  if (written) modifiedFlag().store(1);
  markClean();
  return true;
}

}  // namespace qx::gui

using namespace qx::gui;
QX_REGISTER_PAGE(SystemHardwareConfigQX1000Slot1PPage);
QX_REGISTER_PAGE(SystemHardwareConfigQX1000Slot2PPage);
QX_REGISTER_PAGE(SystemHardwareConfigQX1000Slot3PPage);
QX_REGISTER_PAGE(SystemHardwareConfigQX1000Slot4PPage);
