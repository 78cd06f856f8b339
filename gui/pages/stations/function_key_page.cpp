#include "gui/pages/stations/function_key_page.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <mutex>
#include <optional>

#include "core/app/database.h"
#include "core/app/destination_lookup.h"
#include "core/app/function_keys.h"
#include "core/app/session_state.h"
#include "gui/framework/focus_check.h"
#include "gui/framework/page_look.h"
#include "gui/framework/page_registry.h"
#include "gui/framework/text_fit.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/table_text.h"
#include "gui/pages/stations/key_field_picture.h"

namespace qx::gui {
namespace {

using namespace qx::core;

#define QX_1701 raises(QX_FLAG_CELL(f.g_station_modified[STATION_ROW_1701][c.group]))

const PageField kKeyFields[] = {
    numberField(ExtensionFunctionKeyMappingPPage::IDC_KEY_FUNCTION,
                QX_INT_CELL(db.g_station_function_key[c.group].function[c.element]))
        .repeat(ExtensionFunctionKeyMappingPPage::kKeys)
        .QX_1701,
    editField(ExtensionFunctionKeyMappingPPage::IDC_KEY_LABEL,
              QX_TEXT_CELL(db.g_station_function_key[c.group].label[c.element]))
        .repeat(ExtensionFunctionKeyMappingPPage::kKeys)
        .QX_1701,
};

#undef QX_1701

QString say(const std::string& text) { return tableTextToScreen(text); }

int speedDialPlan() {
  std::lock_guard lock(databaseMutex());
  return g_system_options_1.speed_dial_digits;
}

int functionId(int key) { return ExtensionFunctionKeyMappingPPage::IDC_KEY_FUNCTION + key - 1; }
int labelId(int key) { return ExtensionFunctionKeyMappingPPage::IDC_KEY_LABEL + key - 1; }
std::size_t at(int key) { return static_cast<std::size_t>(key - 1); }

}  // namespace

int ExtensionFunctionKeyMappingPPage::keyButtonId(int key) { return stationKeyButtonId(key); }

ExtensionFunctionKeyMappingPPage::ExtensionFunctionKeyMappingPPage()
    : StationPage(IDD, QStringLiteral("Function Keys"), kKeyFields) {
  m_keyData.fill(KEY_DATA_NONE);
  m_loadedKeyData.fill(KEY_DATA_NONE);
}

int ExtensionFunctionKeyMappingPPage::keyFunction(int key) const {
  int value = 0;
  parseInteger(fieldText(functionId(key)), value);
  return value;
}
QString ExtensionFunctionKeyMappingPPage::keyLabel(int key) const {
  return fieldText(labelId(key));
}
int ExtensionFunctionKeyMappingPPage::keyData(int key) const {
  return key >= 1 && key <= kKeys ? m_keyData[at(key)] : KEY_DATA_NONE;
}

// ---- Controls ----------------------------------------------------------------------------

void ExtensionFunctionKeyMappingPPage::CreateControls(QWidget* window) {
  const KeyPageFrame frame =
      makeKeyPageFrame(window, QStringLiteral("Programmable Function Key Assignments (1701)"));
  auto* box = frame.box;
  auto* entry = frame.entry;
  entry->addWidget(new QLabel(QStringLiteral("Function"), box));
  auto* combo = makeControl<QComboBox>(box, IDC_FUNCTION);
  for (const char* text : keyFunctionTexts()) combo->addItem(QString::fromLatin1(text));
  entry->addWidget(combo);
  auto* prompt = makeControl<QLineEdit>(box, IDC_DATA_PROMPT);
  prompt->setReadOnly(true);
  prompt->setFrame(false);
  prompt->setFocusPolicy(Qt::NoFocus);
  prompt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  fitEditToText(prompt, QStringLiteral("Speed Dial (2000-2999)"));
  entry->addWidget(prompt);
  auto* data = makeEntryNumberEdit(box, IDC_DATA, 5);
  nameByCaption(data, prompt, QStringLiteral("Data"));
  entry->addWidget(data);
  entry->addStretch();

  m_picture = new KeyFieldPicture(box);
  m_picture->addStationKeyButtons([this](int key) { OnKey(key); });
  frame.body->addWidget(m_picture, 0, Qt::AlignHCenter);

  // The rows' controls: the keys' functions and labels as the tables hold them, never shown.
  for (int key = 1; key <= kKeys; ++key) {
    makeControl<QLineEdit>(window, functionId(key))->hide();
    makeControl<QLineEdit>(window, labelId(key))->hide();
  }
  connect(combo, &QComboBox::activated, this, [this] { OnSelchangeFunction(); });
}

bool ExtensionFunctionKeyMappingPPage::OnInitDialog() {
  StationPage::OnInitDialog();
  installFocusCheck(GetDlgItem(IDC_DATA), [this] {
    OnKillfocusData();
    return true;
  });
  return true;
}

std::vector<int> ExtensionFunctionKeyMappingPPage::dataControls() const {
  std::vector<int> ids{IDC_DATA, IDC_FUNCTION};
  for (int key = 1; key <= kKeys; ++key) ids.push_back(keyButtonId(key));
  return ids;
}

// ---- Exchange ----------------------------------------------------------------------------

void ExtensionFunctionKeyMappingPPage::DoDataExchange(DataExchange& dx) {
  StationPage::DoDataExchange(dx);
  if (dx.m_bSaveAndValidate) {
    // The entry is no table's: it is read where it is used (a click, the data check).
    return;
  }
  showEntry();
}

void ExtensionFunctionKeyMappingPPage::showEntry() {
  if (!hasWindow()) return;
  if (auto* combo = control<QComboBox>(IDC_FUNCTION))
    combo->setCurrentIndex(m_function >= 0 && m_function < combo->count() ? m_function : -1);
  if (auto* prompt = control<QLineEdit>(IDC_DATA_PROMPT)) prompt->setText(m_data_prompt);
  if (auto* data = control<QLineEdit>(IDC_DATA)) {
    data->setText(QString::number(m_data));
    if (!awaitingData()) data->setEnabled(m_dataEnabled);
  }
}

void ExtensionFunctionKeyMappingPPage::readEntry() {
  if (!hasWindow()) return;
  if (auto* combo = control<QComboBox>(IDC_FUNCTION)) m_function = combo->currentIndex();
  if (auto* data = control<QLineEdit>(IDC_DATA)) {
    int value = 0;
    if (parseInteger(data->text(), value))
      m_data = value;
    else
      AfxMessageBox(textPleaseEnterInteger(), MB_ICONEXCLAMATION);
  }
}

void ExtensionFunctionKeyMappingPPage::captureExtra() {
  if (auto* combo = control<QComboBox>(IDC_FUNCTION)) m_function = combo->currentIndex();
  if (auto* data = control<QLineEdit>(IDC_DATA)) parseInteger(data->text(), m_data);
}

void ExtensionFunctionKeyMappingPPage::setEntryDefaults(int function, bool voiceMailNone) {
  int model = MODEL_QX2000;
  {
    std::lock_guard lock(databaseMutex());
    model = g_system_model;
  }
  const auto entry = keyEntryDefault(function, model, speedDialPlan());
  if (!entry) return;
  m_data = voiceMailNone && function == KEY_VOICE_MAIL_RECORD ? 0 : entry->data;
  m_data_prompt = say(entry->prompt);
  m_dataEnabled = entry->dataEnabled;
}

void ExtensionFunctionKeyMappingPPage::OnSelchangeFunction() {
  if (auto* combo = control<QComboBox>(IDC_FUNCTION)) m_function = combo->currentIndex();
  setEntryDefaults(m_function, false);
  showEntry();
}

void ExtensionFunctionKeyMappingPPage::OnKillfocusData() {
  readEntry();
  int model = MODEL_QX2000;
  {
    std::lock_guard lock(databaseMutex());
    model = g_system_model;
  }
  if (const auto c = checkKeyData(m_function, m_data, model, speedDialPlan())) {
    AfxMessageBox(say(c->message));
    m_data = c->replacement;
  }
  showEntry();
}

// ---- Keys --------------------------------------------------------------------------------

void ExtensionFunctionKeyMappingPPage::OnKey(int key) {
  if (key < 1 || key > kKeys || awaitingData()) return;
  std::optional<FixedKey> fixed;
  int model = MODEL_QX2000;
  {
    std::lock_guard lock(databaseMutex());
    fixed = operatorFixedKey(g_database, shownItem());
    model = g_system_model;
  }
  if (fixed && fixed->key == key) {
    AfxMessageBox(say(fixedKeyMessage(fixed->operatorNumber)));
    return;
  }
  readEntry();
  if (m_function < 0 || m_function >= kKeyFunctionCount) return;
  const int plan = speedDialPlan();
  KeyAssignment a;
  if (m_function == KEY_UNDEFINED) {
    a = KeyAssignment{true, m_data, m_data, m_data, {}};
  } else {
    std::lock_guard lock(databaseMutex());
    a = assignKey(m_function, m_data, model, plan, DestinationLookup(g_database, model));
  }
  if (!a.assigned) return;
  if (!a.refusal.empty()) AfxMessageBox(say(a.refusal));
  const KeyLabel label = buildKeyLabel(m_function, a.labelData, model, plan);
  m_data = a.nextData;
  if (label.text) {
    // The key takes function, data and label together, or nothing.
    setFieldText(functionId(key), QString::number(label.function));
    setFieldText(labelId(key), say(*label.text));
    m_keyData[at(key)] = a.workingData;
    markEdited(functionId(key));
    markEdited(labelId(key));
  } else {
    AfxMessageBox(say(label.refusal));
  }
  UpdateData(false);
  refreshPicture();
}

void ExtensionFunctionKeyMappingPPage::refreshPicture() {
  if (m_picture == nullptr || !hasWindow()) return;
  const int type = m_stationType;
  m_picture->setRule([type](int key) { return stationKeyFill(type, key); });
  for (int key = 1; key <= kKeys; ++key) m_picture->setLabel(key, keyLabel(key));
}

// ---- Load --------------------------------------------------------------------------------

void ExtensionFunctionKeyMappingPPage::loadExtra(bool keepEdits) {
  const int station = currentItem() + 1;
  const auto port = static_cast<std::size_t>(station - 1);
  const StationKeyRecord* rec = checkedAt(g_station_function_key, port);
  m_stationType = port < g_station_type.size() ? g_station_type[port] : 0;
  if (rec == nullptr) return;
  const int model = g_system_model;
  const int plan = g_system_options_1.speed_dial_digits;
  const DestinationLookup lookup(g_database, model);
  for (int key = 1; key <= kKeys; ++key) {
    const int f = rec->function[at(key)];
    const LoadedKey loaded = loadedKey(f, rec->data[at(key)], lookup);
    m_loadedKeyData[at(key)] = loaded.workingData;
    if (keepEdits && fieldEdited(functionId(key))) continue;
    m_keyData[at(key)] = loaded.workingData;
    if (f < 0 || f >= kKeyFunctionCount) {
      setFieldText(functionId(key), QString::number(KEY_SWITCHED_LOOP));
      continue;
    }
    // The reserved function shows and becomes an undefined key, whatever its data.
    if (f == KEY_DATA) {
      const KeyLabel label = buildKeyLabel(f, 0, model, plan);
      setFieldText(labelId(key), say(*label.text));
      setFieldText(functionId(key), QString::number(label.function));
      continue;
    }
    // Each label from its own key's data. A key naming nothing, or data no label takes (a
    // trunk past the model's, a four-digit extension), shows its stored label: the range
    // messages are for what the installer enters.
    if (!loaded.labelData) continue;
    const KeyLabel label = buildKeyLabel(f, *loaded.labelData, model, plan);
    if (label.text) {
      setFieldText(labelId(key), say(*label.text));
      setFieldText(functionId(key), QString::number(label.function));
    }
  }
  if (const auto fixed = operatorFixedKey(g_database, station))
    setFieldText(labelId(fixed->key), QString::fromLatin1(kIcmQueueLabel));
}

void ExtensionFunctionKeyMappingPPage::afterLoad() {
  // The entry shows key 24's function with that function's default.
  m_function = keyFunction(kKeys);
  setEntryDefaults(m_function, true);
  showEntry();
  refreshPicture();
  if (QWidget* combo = GetDlgItem(IDC_FUNCTION); combo != nullptr && !awaitingData())
    combo->setFocus(Qt::OtherFocusReason);
}

// ---- Store -------------------------------------------------------------------------------

bool ExtensionFunctionKeyMappingPPage::checkPage() {
  std::vector<QString> refusals;
  std::vector<QString> voiceMailRefusals;
  {
    std::lock_guard lock(databaseMutex());
    const DestinationLookup lookup(g_database, g_system_model);
    for (int key = 1; key <= kKeys; ++key) {
      m_storeKey[at(key)] = false;
      // A key the user did not assign keeps its stored data.
      if (!fieldEdited(functionId(key)) && !fieldEdited(labelId(key)) &&
          m_keyData[at(key)] == m_loadedKeyData[at(key)])
        continue;
      const int f = keyFunction(key);
      if (const auto stored = storedKeyData(f, m_keyData[at(key)], lookup)) {
        m_storeKey[at(key)] = true;
        m_storeData[at(key)] = *stored;
        continue;
      }
      // Refused: the key keeps its whole stored record, and shows it again.
      revertField(functionId(key));
      revertField(labelId(key));
      m_keyData[at(key)] = m_loadedKeyData[at(key)];
      (f == KEY_VOICE_MAIL_RECORD ? voiceMailRefusals : refusals)
          .push_back(say(refusedKeyMessage(f, key)));
    }
  }
  for (const QString& text : refusals) AfxMessageBox(text);
  for (const QString& text : voiceMailRefusals) AfxMessageBox(text);
  if (!refusals.empty() || !voiceMailRefusals.empty()) {
    if (hasWindow()) UpdateData(false);
    refreshPicture();
  }
  return true;
}

void ExtensionFunctionKeyMappingPPage::storeExtra() {
  StationKeyRecord* rec =
      checkedAt(g_station_function_key, static_cast<std::size_t>(shownItem() - 1));
  if (rec == nullptr) return;
  for (int key = 1; key <= kKeys; ++key) {
    if (!m_storeKey[at(key)]) continue;
    rec->data[at(key)] = m_storeData[at(key)];
    m_loadedKeyData[at(key)] = m_keyData[at(key)];
    m_storeKey[at(key)] = false;
  }
}

bool ExtensionFunctionKeyMappingPPage::differsFromTables() {
  // Every click counts, also one that gave a key what it held.
  return holdsEdits();
}

void ExtensionFunctionKeyMappingPPage::reloadAfterCommand(StationCommand command,
                                                          const qx::core::StationProgramSet& ticked,
                                                          int station) {
  StationPage::reloadAfterCommand(command, ticked, station);
  // Default's factory keys count as a change of the station: moving on asks to keep it.
  if (command == StationCommand::Default && ticked[STATION_PROGRAM_1701]) SetModified(true);
}

QX_REGISTER_PAGE(ExtensionFunctionKeyMappingPPage);

}  // namespace qx::gui
