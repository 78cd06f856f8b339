#include "gui/pages/stations/dss_key_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <mutex>

#include "core/app/database.h"
#include "core/app/station_dss_keys.h"
#include "core/datafile/file_session.h"
#include "gui/framework/page_registry.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/table_text.h"
#include "gui/pages/stations/key_field_picture.h"
#include "gui/pages/stations/station_lists.h"

namespace qx::gui {
namespace {

using namespace qx::core;
using Page = ExtensionDSSKeyMappingPPage;

#define QX_1703 raises(QX_FLAG_CELL(f.g_station_modified[STATION_ROW_1703][c.group]))

const PageField kKeyFields[] = {
    numberField(Page::IDC_KEY_VALUE, QX_INT_CELL(db.g_station_dss_key[c.group].function[c.element]))
        .repeat(Page::kKeys)
        .QX_1703,
    editField(Page::IDC_KEY_LABEL, QX_TEXT_CELL(db.g_station_dss_key[c.group].label[c.element]))
        .repeat(Page::kKeys)
        .QX_1703,
};

#undef QX_1703

int valueId(int key) { return Page::IDC_KEY_VALUE + key - 1; }
int labelId(int key) { return Page::IDC_KEY_LABEL + key - 1; }

}  // namespace

ExtensionDSSKeyMappingPPage::ExtensionDSSKeyMappingPPage()
    : StationPage(IDD, QStringLiteral("DSS Keys"), kKeyFields) {}

int ExtensionDSSKeyMappingPPage::keyValue(int key) const {
  int value = kDssKeyUndefined;
  parseInteger(fieldText(valueId(key)), value);
  return value;
}

QString ExtensionDSSKeyMappingPPage::keyLabel(int key) const { return fieldText(labelId(key)); }

// ---- Controls ----------------------------------------------------------------------------

void ExtensionDSSKeyMappingPPage::CreateControls(QWidget* window) {
  const KeyPageFrame frame = makeKeyPageFrame(window, QStringLiteral("DSS Key Assignments (1703)"));
  frame.entry->addWidget(new QLabel(QStringLiteral("Extension"), frame.box));
  frame.entry->addWidget(makeEntryNumberEdit(frame.box, IDC_ENTRY, 5));
  frame.entry->addStretch();
  m_picture = new KeyFieldPicture(frame.box);
  m_picture->addStationKeyButtons([this](int key) { OnKey(key); });
  frame.body->addWidget(m_picture, 0, Qt::AlignHCenter);

  // The rows' controls: the keys as the tables hold them, never shown.
  for (int key = 1; key <= kKeys; ++key) {
    makeControl<QLineEdit>(window, valueId(key))->hide();
    makeControl<QLineEdit>(window, labelId(key))->hide();
  }
}

bool ExtensionDSSKeyMappingPPage::OnInitDialog() {
  StationPage::OnInitDialog();
  // Typing into the entry changes nothing until a key is clicked.
  return true;
}

std::vector<int> ExtensionDSSKeyMappingPPage::dataControls() const {
  std::vector<int> ids{IDC_ENTRY};
  for (int key = 1; key <= kKeys; ++key) ids.push_back(stationKeyButtonId(key));
  return ids;
}

void ExtensionDSSKeyMappingPPage::DoDataExchange(DataExchange& dx) {
  StationPage::DoDataExchange(dx);
  // The entry is no table's: a click reads it.
  if (!dx.m_bSaveAndValidate)
    if (auto* entry = control<QLineEdit>(IDC_ENTRY))
      entry->setText(QString::number(m_extension_entry));
}

void ExtensionDSSKeyMappingPPage::captureExtra() {
  if (auto* entry = control<QLineEdit>(IDC_ENTRY)) parseInteger(entry->text(), m_extension_entry);
}

// ---- Keys --------------------------------------------------------------------------------

void ExtensionDSSKeyMappingPPage::OnKey(int key) {
  if (key < 1 || key > kKeys || awaitingData() || !hasWindow()) return;
  if (auto* entry = control<QLineEdit>(IDC_ENTRY)) {
    int value = 0;
    // Not a number: said, and the click goes on with the entry as it was.
    if (parseInteger(entry->text(), value))
      m_extension_entry = value;
    else
      AfxMessageBox(textPleaseEnterInteger(), MB_ICONEXCLAMATION);
  }
  DssKeyClick click{};
  {
    std::lock_guard lock(databaseMutex());
    click = dssKeyClick(g_database, m_extension_entry);
  }
  if (click.replaced) AfxMessageBox(latin1Text(kDssEntryInvalid));
  // Marked first, so that the show below keeps every key the user set.
  markEdited(valueId(key));
  readPageControls();
  setFieldText(valueId(key), QString::number(click.value));
  setFieldText(labelId(key), tableTextToScreen(click.label));
  m_extension_entry = click.nextEntry;
  UpdateData(false);
  refreshPicture();
}

void ExtensionDSSKeyMappingPPage::refreshPicture() {
  if (m_picture == nullptr || !hasWindow()) return;
  const int type = m_stationType;
  m_picture->setRule([type](int key) { return dssKeyFill(type, key); });
  for (int key = 1; key <= kKeys; ++key) m_picture->setLabel(key, keyLabel(key));
}

// ---- Load --------------------------------------------------------------------------------

void ExtensionDSSKeyMappingPPage::loadExtra(bool keepEdits) {
  const auto port = static_cast<std::size_t>(currentItem());
  m_stationType = port < g_station_type.size() ? g_station_type[port] : 0;
  g_current_station_type = m_stationType;
  // Every label from its key's number, also one no station has today.
  for (int key = 1; key <= kKeys; ++key) {
    if (keepEdits && fieldEdited(valueId(key))) continue;
    setFieldText(labelId(key), tableTextToScreen(dssKeyLabel(keyValue(key))));
  }
}

void ExtensionDSSKeyMappingPPage::afterLoad() {
  refreshPicture();
  if (QWidget* entry = GetDlgItem(IDC_ENTRY); entry != nullptr && !awaitingData())
    entry->setFocus(Qt::OtherFocusReason);
}

// ---- Store -------------------------------------------------------------------------------

bool ExtensionDSSKeyMappingPPage::differsFromTables() {
  if (!holdsEdits()) return false;
  for (int key = 1; key <= kKeys; ++key)
    if (fieldEdited(valueId(key))) return true;
  return false;
}

bool ExtensionDSSKeyMappingPPage::checkPage() {
  std::vector<int> refused;
  {
    std::lock_guard lock(databaseMutex());
    for (int key = 1; key <= kKeys; ++key) {
      const int value = keyValue(key);
      if (!fieldEdited(valueId(key)) || value == kDssKeyUndefined || dssKeyPort(g_database, value))
        continue;
      // The key keeps its stored value, and shows it again.
      revertField(valueId(key));
      setFieldText(labelId(key), tableTextToScreen(dssKeyLabel(keyValue(key))));
      refused.push_back(key);
    }
  }
  for (int key : refused) AfxMessageBox(latin1Text(dssKeyInvalidMessage(key)));
  if (!refused.empty() && hasWindow()) {
    UpdateData(false);
    refreshPicture();
  }
  return true;
}

QX_REGISTER_PAGE(ExtensionDSSKeyMappingPPage);

}  // namespace qx::gui
