/*
 * Ties the hidden number and label fields of 24 keys to one station's row of program 1703, and
 * lets a click move the entry's extension into a key. On load each label is rebuilt from its key's
 * number, so the number decides and the label follows it. A click passes through assignKey, which
 * gives the base page a number and a label together and moves the entry on. At the store,
 * refuseKeys puts back edited keys whose number no port has.
 */
#include "gui/pages/stations/dss_key_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <mutex>

#include "core/database/database.h"
#include "core/datafile/file_session.h"
#include "core/rules/stations/station_dss_keys.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/table_text.h"
#include "gui/pages/stations/key_field_picture.h"
#include "gui/pages/stations/station_lists.h"

namespace qx::gui {
namespace {

using namespace qx::core;
using Page = ExtensionDSSKeyMappingPPage;

// Both rows raise the same flag, so a stored number and a stored label each mark program 1703 of
// station c.group as modified.
#define QX_1703 raises(QX_FLAG_CELL(f.g_station_modified[STATION_ROW_1703][c.group]))

// c.group picks the station and c.element the key counted from 0: key 3 is element 2, with its
// number in field 1067 and its label in field 1131.
const FieldRow kKeyFields[] = {
    numberField(Page::IDC_KEY_VALUE, QX_INT_CELL(db.g_station_dss_key[c.group].function[c.element]))
        .repeat(Page::kKeys)
        .QX_1703,
    editField(Page::IDC_KEY_LABEL, QX_TEXT_CELL(db.g_station_dss_key[c.group].label[c.element]))
        .repeat(Page::kKeys)
        .QX_1703,
};

#undef QX_1703

}  // namespace

ExtensionDSSKeyMappingPPage::ExtensionDSSKeyMappingPPage()
    : KeyAssignPage(IDC_ENTRY, IDC_ENTRY, IDD, QStringLiteral("DSS Keys"), kKeyFields) {
  // First asks nothing of station 1; its keys wait greyed all the same.
  firstWhileAwaited(FirstWhileAwaited::Waits);
}

int ExtensionDSSKeyMappingPPage::keyValue(int key) const {
  // The value starts as undefined, so a text from which nothing is parsed does not read as
  // extension 0.
  int value = kDssKeyUndefined;
  parseInteger(fieldText(numberId(key)), value);
  return value;
}

// The cast holds because CreateControls gives the base page a KeyFieldPicture; a null picture
// stays null through it.
const KeyFieldPicture* ExtensionDSSKeyMappingPPage::picture() const {
  return static_cast<const KeyFieldPicture*>(keyPicture());
}

// ---- Controls ----------------------------------------------------------------------------

void ExtensionDSSKeyMappingPPage::CreateControls(QWidget* window) {
  const KeyPageFrame frame = makeKeyPageFrame(window, QStringLiteral("DSS Key Assignments (1703)"));
  frame.entry->addWidget(new QLabel(QStringLiteral("Extension"), frame.box));
  frame.entry->addWidget(makeEntryNumberEdit(frame.box, IDC_ENTRY, 5));
  frame.entry->addStretch();
  auto* keys = new KeyFieldPicture(frame.box);
  keys->addStationKeyButtons([this](int key) { OnKey(key); });
  showKeysOn(frame, keys);
  // Typing into the entry changes nothing until a key is clicked.
  makeKeyRowEdits(window);
}

std::vector<int> ExtensionDSSKeyMappingPPage::dataControls() const {
  std::vector<int> ids{IDC_ENTRY};
  for (int key = 1; key <= kKeys; ++key) ids.push_back(stationKeyButtonId(key));
  return ids;
}

// ---- Keys --------------------------------------------------------------------------------

KeyTake ExtensionDSSKeyMappingPPage::assignKey(int) {
  // The empty result comes before the entry is read or moved on. The key's number is not needed:
  // the outcome depends on the entry alone.
  if (awaitingData() || !hasWindow()) return {};
  readEntry();
  DssKeyClick click{};
  {
    // The lock covers the lookup only and is gone before the message box, which waits for the
    // user.
    std::lock_guard lock(databaseMutex());
    click = dssKeyClick(g_database, m_entry);
  }
  if (click.replaced) AfxMessageBox(latin1Text(kDssEntryInvalid));
  // The entry moves on even when the click replaced what was typed, so the next key continues from
  // the value used here.
  m_entry = click.nextEntry;
  return {true, QString::number(click.value), tableTextToScreen(click.label)};
}

// ---- Load --------------------------------------------------------------------------------

void ExtensionDSSKeyMappingPPage::loadExtra(bool keepEdits) {
  const auto port = static_cast<std::size_t>(currentItem());
  // A port past the end of the type table counts as type 0.
  const int type = port < g_station_type.size() ? g_station_type[port] : 0;
  g_current_station_type = type;
  if (auto* shown = static_cast<KeyFieldPicture*>(keyPicture()))
    shown->setRule([type](int key) { return dssKeyFill(type, key); });
  // Every label from its key's number, also one no station has today and one of four digits
  // (a key that holds a number is no undefined key).
  for (int key = 1; key <= kKeys; ++key) {
    // A reload that keeps edits leaves the label a click gave, since it belongs to the edited
    // number.
    if (keepEdits && fieldEdited(numberId(key))) continue;
    setFieldText(labelId(key), tableTextToScreen(dssKeyLabel(keyValue(key))));
  }
}

// ---- Store -------------------------------------------------------------------------------

bool ExtensionDSSKeyMappingPPage::differsFromTables() {
  if (!holdsEdits()) return false;
  for (int key = 1; key <= kKeys; ++key)
    if (fieldEdited(numberId(key))) return true;
  // Label edits alone do not count; a click that matters has edited the number.
  return false;
}

std::vector<QString> ExtensionDSSKeyMappingPPage::refuseKeys() {
  std::vector<QString> refusals;
  std::lock_guard lock(databaseMutex());
  for (int key = 1; key <= kKeys; ++key) {
    const int value = keyValue(key);
    // Three kinds of key pass: one not edited, one set to undefined, and one whose number a port
    // has.
    if (!fieldEdited(numberId(key)) || value == kDssKeyUndefined || dssKeyPort(g_database, value))
      continue;
    // The key keeps its stored value, and shows it again.
    revertField(numberId(key));
    // This must follow the revert: keyValue now reads the stored number, and the label is built
    // from that.
    setFieldText(labelId(key), tableTextToScreen(dssKeyLabel(keyValue(key))));
    refusals.push_back(latin1Text(dssKeyInvalidMessage(key)));
  }
  // The texts are returned rather than shown here, where the database lock is still held.
  return refusals;
}

}  // namespace qx::gui
