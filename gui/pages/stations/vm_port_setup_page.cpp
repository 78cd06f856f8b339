#include "gui/pages/stations/vm_port_setup_page.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <mutex>

#include "core/app/database.h"
#include "core/app/station_options.h"
#include "gui/framework/page_registry.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/table_text.h"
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

#define QX_ROW(n) raises(QX_FLAG_CELL(f.g_station_modified[STATION_ROW_##n][c.group]))

const PageField kFields[] = {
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
};

#undef QX_ROW

}  // namespace

ExtensionVoiceMailPortSetup::ExtensionVoiceMailPortSetup()
    : StationPage(IDD, QStringLiteral("Setup"), kFields) {}

void ExtensionVoiceMailPortSetup::CreateControls(QWidget* window) {
  FieldPage::CreateControls(window);
  auto* hunting = new QFormLayout;
  auto* destination = makeControl<QLineEdit>(window, IDC_HUNT_DESTINATION);
  destination->setMaxLength(3);
  hunting->addRow(QStringLiteral("Destination"), destination);
  if (auto* outer = qobject_cast<QVBoxLayout*>(window->layout())) outer->insertLayout(1, hunting);
  for (int i = 0; i < static_cast<int>(TRUNK_GROUP_COUNT); ++i)
    if (auto* check = control<QCheckBox>(groupCheckId(i)))
      check->setText(QStringLiteral("Group %1").arg(TRUNK_GROUP_FIRST + i));
}

bool ExtensionVoiceMailPortSetup::OnInitDialog() {
  FieldPage::OnInitDialog();
  connect(control<QLineEdit>(IDC_HUNT_DESTINATION), &QLineEdit::textEdited, this, [this] {
    SetModified(true);
    g_station_modified.set(STATION_ROW_1807, loadedItem(), 1);
  });
  return true;
}

std::vector<int> ExtensionVoiceMailPortSetup::dataControls() const {
  std::vector<int> ids = StationPage::dataControls();
  ids.push_back(IDC_HUNT_DESTINATION);
  return ids;
}

void ExtensionVoiceMailPortSetup::DoDataExchange(DataExchange& dx) {
  FieldPage::DoDataExchange(dx);
  DDX_Text(dx, IDC_HUNT_DESTINATION, m_hunt_destination);
}

void ExtensionVoiceMailPortSetup::readPageControls() {
  FieldPage::readPageControls();
  if (hasWindow() && isModified()) captureExtra();
}

void ExtensionVoiceMailPortSetup::captureExtra() {
  if (auto* e = control<QLineEdit>(IDC_HUNT_DESTINATION)) m_hunt_destination = e->text();
}

void ExtensionVoiceMailPortSetup::loadExtra(bool keepEdits) {
  const auto port = static_cast<std::size_t>(currentItem());
  if (port >= STATION_PORT_COUNT) return;
  const QString table =
      tableTextToScreen(DestinationLookup::current().display(g_station_hunt_destination[port]));
  if (!keepEdits || m_hunt_destination == m_loaded_hunt_destination) m_hunt_destination = table;
  m_loaded_hunt_destination = table;
}

bool ExtensionVoiceMailPortSetup::differsFromTables() {
  return StationPage::differsFromTables() ||
         (holdsEdits() && m_hunt_destination != m_loaded_hunt_destination);
}

bool ExtensionVoiceMailPortSetup::checkBeforeMove(StationCommand, const StationProgramSet&, int) {
  readPageControls();
  const std::string text = m_hunt_destination.toStdString();
  if (text == kDestinationUnd || isDecimalForm(text)) return true;
  m_hunt_destination = QStringLiteral("UND");
  UpdateData(false);
  AfxMessageBox(latin1Text(kHuntBadForm));
  return false;
}

bool ExtensionVoiceMailPortSetup::checkPage() {
  m_store_hunt = false;
  const auto port = static_cast<std::size_t>(loadedItem());
  DestinationEntry entry{};
  QString stored;
  {
    std::lock_guard lock(databaseMutex());
    const DestinationLookup lookup = DestinationLookup::current();
    entry = enterDestination(lookup, m_hunt_destination.toStdString(),
                             m_hunt_destination != m_loaded_hunt_destination, DEST_SCOPE_ALL);
    stored = tableTextToScreen(lookup.display(g_station_hunt_destination[port]));
  }
  switch (entry.kind) {
    case DestinationEntry::BadForm:
      m_hunt_destination = QStringLiteral("UND");
      if (auto* e = control<QLineEdit>(IDC_HUNT_DESTINATION)) e->setText(m_hunt_destination);
      return refuse(IDC_HUNT_DESTINATION, latin1Text(kHuntBadForm));
    case DestinationEntry::NoMatch:
      AfxMessageBox(
          QStringLiteral("The extension entered for the overflow destination is "
                         "invalid.  This items original value will be restored."));
      m_hunt_destination = stored;
      if (auto* e = control<QLineEdit>(IDC_HUNT_DESTINATION)) e->setText(stored);
      break;
    case DestinationEntry::Store:
      m_store_hunt = true;
      m_hunt_code = entry.stored;
      break;
    case DestinationEntry::Keep:
      break;
  }
  return true;
}

void ExtensionVoiceMailPortSetup::storeExtra() {
  const auto port = static_cast<std::size_t>(loadedItem());
  if (m_store_hunt && port < STATION_PORT_COUNT) {
    g_station_hunt_destination[port] = m_hunt_code;
    g_station_modified.set(STATION_ROW_1807, static_cast<long long>(port), 1);
  }
  m_store_hunt = false;
  m_loaded_hunt_destination = m_hunt_destination;
}

QX_REGISTER_PAGE(ExtensionVoiceMailPortSetup);

}  // namespace qx::gui
