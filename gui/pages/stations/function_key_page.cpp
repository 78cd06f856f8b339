/*
 * Keeps a station's 24 programmable keys of program 1701 as field rows for function, label and
 * data, and assigns them from a function list and a data entry. The entry lives in m_function,
 * m_data, m_data_prompt and m_dataEnabled; readEntry fills the first two from the controls and
 * showEntry writes all four back. OnKey turns the entry into a key's three fields, and checkPage
 * tests the edited keys before the row forms write them to the tables. The tables hold data in
 * another form than the user enters, so DestinationLookup is used in both directions. Values are
 * copied out under databaseMutex and messages are shown after it is released.
 */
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

#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/rules/common/destination_lookup.h"
#include "core/rules/stations/function_keys.h"
#include "gui/framework/focus_check.h"
#include "gui/framework/page_look.h"
#include "gui/framework/text_fit.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/table_text.h"
#include "gui/pages/stations/key_field_picture.h"

namespace qx::gui {
namespace {

using namespace qx::core;

QString say(const std::string& text) { return tableTextToScreen(text); }

using Self = ExtensionFunctionKeyMappingPPage;

// Keys count from 1 here, while control ids start at their base and record arrays at 0: key 5 has
// the base id plus 4 and array element 4.
int functionId(int key) { return Self::IDC_KEY_FUNCTION + key - 1; }
int labelId(int key) { return Self::IDC_KEY_LABEL + key - 1; }
int dataId(int key) { return Self::IDC_KEY_DATA + key - 1; }
std::size_t at(int key) { return static_cast<std::size_t>(key - 1); }

int numberOf(const QString& text) {
  // Zero stands for a text from which nothing is parsed.
  int value = 0;
  parseInteger(text, value);
  return value;
}

// A key's data in the form the user enters (a trunk, an extension) for what the tables hold.
QString dataShown(const FieldForm&, const FormView& view) {
  // The function decides how the data is to be read, so both must come from the same key of the
  // same record.
  const StationKeyRecord& rec =
      view.db.g_station_function_key[static_cast<std::size_t>(view.cell.group)];
  const auto key = static_cast<std::size_t>(view.cell.element);
  return QString::number(
      loadedKey(rec.function[key], rec.data[key], destinationLookup(view)).workingData);
}

// A key written takes its data in the tables' form with its function; the page's check has
// refused the keys whose data names nothing.
void writeData(SystemDatabase& db, const FormView& view) {
  // The cell's element counts from 0, the field ids from key 1: element 4 is key 5.
  const int key = view.cell.element + 1;
  // Function and data come from the page's fields, not from the record, so the result does not
  // depend on which of the key's rows is written first.
  const int function = numberOf(view.page.fieldText(functionId(key)));
  const int working = numberOf(view.page.fieldText(dataId(key)));
  const auto stored = storedKeyData(function, working, destinationLookup(view));
  // Without a stored form the record keeps the data it had.
  if (stored)
    db.g_station_function_key[static_cast<std::size_t>(view.cell.group)].data[at(key)] = *stored;
}
void functionWritten(const FieldForm&, SystemDatabase& db, const FormView& view,
                     const FormEntry& entry) {
  db.g_station_function_key[static_cast<std::size_t>(view.cell.group)]
      .function[static_cast<std::size_t>(view.cell.element)] = entry.value;
  // The same number means something else under another function, so a new function always brings
  // its data along.
  writeData(db, view);
}
void labelWritten(const FieldForm&, SystemDatabase& db, const FormView& view,
                  const FormEntry& entry) {
  db.g_station_function_key[static_cast<std::size_t>(view.cell.group)]
      .label[static_cast<std::size_t>(view.cell.element)] = entry.text;
  // OnKey marks only the function and label fields as edited. The data reaches the tables through
  // those two writers, so this call must stay.
  writeData(db, view);
}
// The entry's own value is not used: it is in the user's form and has to be converted first.
void dataWritten(const FieldForm&, SystemDatabase& db, const FormView& view, const FormEntry&) {
  writeData(db, view);
}

// Function and label are shown straight from their cells and differ only in how they are written;
// data is converted both ways.
constexpr FieldForm kFunctionForm = FieldForm{}.writtenBy(functionWritten);
constexpr FieldForm kLabelForm = FieldForm{}.writtenBy(labelWritten);
constexpr FieldForm kDataForm = FieldForm{}.shownBy(dataShown).writtenBy(dataWritten);

// All three rows share this flag, so a change to any part of a key marks program 1701 of that
// station as modified.
#define QX_1701 raises(QX_FLAG_CELL(f.g_station_modified[STATION_ROW_1701][c.group]))

// The data row has no control, so its value lives only as field text; CreateControls makes hidden
// edits for the other two rows.
const FieldRow kKeyFields[] = {
    numberField(Self::IDC_KEY_FUNCTION,
                QX_INT_CELL(db.g_station_function_key[c.group].function[c.element]))
        .repeat(Self::kKeys)
        .shownAs(kFunctionForm)
        .QX_1701,
    editField(Self::IDC_KEY_LABEL,
              QX_TEXT_CELL(db.g_station_function_key[c.group].label[c.element]))
        .repeat(Self::kKeys)
        .shownAs(kLabelForm)
        .QX_1701,
    editField(Self::IDC_KEY_DATA, QX_INT_CELL(db.g_station_function_key[c.group].data[c.element]))
        .repeat(Self::kKeys)
        .shownAs(kDataForm)
        .withoutControl()
        .QX_1701,
};

#undef QX_1701

// Takes the lock itself, so the callers here call it outside their own locked blocks.
int speedDialPlan() {
  std::lock_guard lock(databaseMutex());
  return g_system_options_1.speed_dial_digits;
}

}  // namespace

int ExtensionFunctionKeyMappingPPage::keyButtonId(int key) { return stationKeyButtonId(key); }

ExtensionFunctionKeyMappingPPage::ExtensionFunctionKeyMappingPPage()
    : StationPage(IDD, QStringLiteral("Function Keys"), kKeyFields) {}

int ExtensionFunctionKeyMappingPPage::keyFunction(int key) const {
  return numberOf(fieldText(functionId(key)));
}
QString ExtensionFunctionKeyMappingPPage::keyLabel(int key) const {
  return fieldText(labelId(key));
}
// A key outside 1 to 24 gives KEY_DATA_NONE instead of the text of some neighbouring field.
int ExtensionFunctionKeyMappingPPage::keyData(int key) const {
  return key >= 1 && key <= kKeys ? numberOf(fieldText(dataId(key))) : KEY_DATA_NONE;
}

// ---- Controls ----------------------------------------------------------------------------

void ExtensionFunctionKeyMappingPPage::CreateControls(QWidget* window) {
  const KeyPageFrame frame =
      makeKeyPageFrame(window, QStringLiteral("Programmable Function Key Assignments (1701)"));
  auto* box = frame.box;
  auto* entry = frame.entry;
  entry->addWidget(new QLabel(QStringLiteral("Function"), box));
  auto* combo = makeControl<QComboBox>(box, IDC_FUNCTION);
  // The list's index is used as the function number everywhere on this page, so the items must
  // stand in function order.
  for (const char* text : keyFunctionTexts()) combo->addItem(QString::fromLatin1(text));
  entry->addWidget(combo);
  auto* prompt = makeControl<QLineEdit>(box, IDC_DATA_PROMPT);
  // The prompt is an edit that acts as a caption: its text changes with the function, but it takes
  // neither typing nor focus.
  prompt->setReadOnly(true);
  prompt->setFrame(false);
  prompt->setFocusPolicy(Qt::NoFocus);
  prompt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // The width is set once, from this text, and does not follow later prompts.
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
  // The activated signal comes only from a choice by the user. When showEntry sets the index, the
  // data is therefore not reset to the function's default.
  connect(combo, &QComboBox::activated, this, [this] { OnSelchangeFunction(); });
}

bool ExtensionFunctionKeyMappingPPage::OnInitDialog() {
  StationPage::OnInitDialog();
  // The data control must exist by now, hence after the base call. The handler returns true even
  // for a refused number, since OnKillfocusData has already replaced it.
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
  // Writing to the screen also rewrites the entry from the members, so typed text that was not
  // read into them is lost.
  showEntry();
}

void ExtensionFunctionKeyMappingPPage::showEntry() {
  if (!hasWindow()) return;
  // A function for which the list has no item, such as 29, leaves the list blank.
  if (auto* combo = control<QComboBox>(IDC_FUNCTION))
    combo->setCurrentIndex(m_function >= 0 && m_function < combo->count() ? m_function : -1);
  if (auto* prompt = control<QLineEdit>(IDC_DATA_PROMPT)) prompt->setText(m_data_prompt);
  if (auto* data = control<QLineEdit>(IDC_DATA)) {
    data->setText(QString::number(m_data));
    // While data is awaited the enabled state is left alone, so this cannot open the field too
    // early.
    if (!awaitingData()) data->setEnabled(m_dataEnabled);
  }
}

// A text that is no integer is reported and m_data keeps its last value. A blank list gives -1,
// which OnKey turns away.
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

// Takes over the entry as readEntry does, but without a message for a text that is no integer.
void ExtensionFunctionKeyMappingPPage::captureExtra() {
  if (auto* combo = control<QComboBox>(IDC_FUNCTION)) m_function = combo->currentIndex();
  if (auto* data = control<QLineEdit>(IDC_DATA)) parseInteger(data->text(), m_data);
}

void ExtensionFunctionKeyMappingPPage::setEntryDefaults(int function, bool voiceMailNone) {
  // The model is copied out and the lock released before speedDialPlan takes the same lock.
  int model = MODEL_QX2000;
  {
    std::lock_guard lock(databaseMutex());
    model = g_system_model;
  }
  const auto entry = keyEntryDefault(function, model, speedDialPlan());
  // A function without a default leaves data, prompt and enabled state as they were.
  if (!entry) return;
  // After a load, a voice mail record key starts with data 0; chosen from the list, the same
  // function gets its normal default.
  m_data = voiceMailNone && function == KEY_VOICE_MAIL_RECORD ? 0 : entry->data;
  m_data_prompt = say(entry->prompt);
  m_dataEnabled = entry->dataEnabled;
}

void ExtensionFunctionKeyMappingPPage::OnSelchangeFunction() {
  if (auto* combo = control<QComboBox>(IDC_FUNCTION)) m_function = combo->currentIndex();
  // The members are set first and shown afterwards, so data, prompt and enabled state change
  // together.
  setEntryDefaults(m_function, false);
  showEntry();
}

void ExtensionFunctionKeyMappingPPage::OnKillfocusData() {
  // The number is read first because the check works on the members, not on the control.
  readEntry();
  int model = MODEL_QX2000;
  {
    std::lock_guard lock(databaseMutex());
    model = g_system_model;
  }
  // This check knows only function, number, model and plan. Whether the number names something in
  // the database is looked up at the click and again at the store.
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
  // A fixed operator key is turned away before the entry is read, so the entry does not move on.
  if (fixed && fixed->key == key) {
    AfxMessageBox(say(fixedKeyMessage(fixed->operatorNumber)));
    return;
  }
  readEntry();
  // A blank list has index -1 and assigns nothing.
  if (m_function < 0 || m_function >= kKeyFunctionCount) return;
  // Fetched before the locked block below, because speedDialPlan locks for itself.
  const int plan = speedDialPlan();
  KeyAssignment a;
  if (m_function == KEY_UNDEFINED) {
    // An undefined key needs no lookup, and its next data equals the present data: with 205 in the
    // entry, clicking three keys leaves 205 there.
    a = KeyAssignment{true, m_data, m_data, m_data, {}};
  } else {
    std::lock_guard lock(databaseMutex());
    a = assignKey(m_function, m_data, model, plan, DestinationLookup(g_database, model));
  }
  if (!a.assigned) return;
  // A refusal text does not end the click: it is shown, and the key goes on with the data the
  // assignment returned.
  if (!a.refusal.empty()) AfxMessageBox(say(a.refusal));
  const KeyLabel label = buildKeyLabel(m_function, a.labelData, model, plan);
  // The entry moves on before the label is tested, so it does so even when the label is refused
  // and the key stays as it was.
  m_data = a.nextData;
  if (label.text) {
    // The key takes function, data and label together, or nothing.
    setFieldText(functionId(key), QString::number(label.function));
    setFieldText(labelId(key), say(*label.text));
    setFieldText(dataId(key), QString::number(a.workingData));
    markEdited(functionId(key));
    markEdited(labelId(key));
  } else {
    AfxMessageBox(say(label.refusal));
  }
  // Shows the entry with its next data. The picture takes its labels from the fields by a separate
  // call, so it is refreshed after them.
  UpdateData(false);
  refreshPicture();
}

void ExtensionFunctionKeyMappingPPage::refreshPicture() {
  if (m_picture == nullptr || !hasWindow()) return;
  // The type is copied into the rule, so a change of station shows only after this method has run
  // again.
  const int type = m_stationType;
  m_picture->setRule([type](int key) { return stationKeyFill(type, key); });
  for (int key = 1; key <= kKeys; ++key) m_picture->setLabel(key, keyLabel(key));
}

// ---- Load --------------------------------------------------------------------------------

void ExtensionFunctionKeyMappingPPage::loadExtra(bool keepEdits) {
  // Items count from 0 and stations from 1: item 0 is station 1, whose tables stand at index 0.
  const int station = currentItem() + 1;
  const auto port = static_cast<std::size_t>(station - 1);
  const StationKeyRecord* rec = checkedAt(g_station_function_key, port);
  // The type is set before the record is tested, so the picture gets a type even for a port
  // without a key record.
  m_stationType = port < g_station_type.size() ? g_station_type[port] : 0;
  if (rec == nullptr) return;
  const int model = g_system_model;
  const int plan = g_system_options_1.speed_dial_digits;
  const DestinationLookup lookup(g_database, model);
  for (int key = 1; key <= kKeys; ++key) {
    const int f = rec->function[at(key)];
    const LoadedKey loaded = loadedKey(f, rec->data[at(key)], lookup);
    // The function field alone decides whether a key counts as edited; OnKey marks it with each
    // assignment, so label and data are kept with it.
    if (keepEdits && fieldEdited(functionId(key))) continue;
    // A function past the list's end is a Switched Loop key; 29, the list's own end, stays as
    // it is (the list shows no item for it).
    if (f < 0 || f > kKeyFunctionCount) {
      // Only the function text is replaced; the label stays the stored one.
      setFieldText(functionId(key), QString::number(KEY_SWITCHED_LOOP));
      continue;
    }
    if (f == kKeyFunctionCount) continue;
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
      // The function is taken from the label's result, as that may name another function than the
      // stored one.
      setFieldText(functionId(key), QString::number(label.function));
    }
  }
  // This comes after the loop so that the operator's fixed key ends with its queue label, whatever
  // label the loop gave it.
  if (const auto fixed = operatorFixedKey(g_database, station))
    setFieldText(labelId(fixed->key), QString::fromLatin1(kIcmQueueLabel));
}

void ExtensionFunctionKeyMappingPPage::afterLoad() {
  // The entry shows key 24's function with that function's default.
  m_function = keyFunction(kKeys);
  // The order matters: the defaults follow from the function just taken over, and showEntry needs
  // both.
  setEntryDefaults(m_function, true);
  showEntry();
  refreshPicture();
  // The focus waits for the data, so the list does not take it during an awaited load.
  if (QWidget* combo = GetDlgItem(IDC_FUNCTION); combo != nullptr && !awaitingData())
    combo->setFocus(Qt::OtherFocusReason);
}

// ---- Store -------------------------------------------------------------------------------

bool ExtensionFunctionKeyMappingPPage::checkPage() {
  // Two lists keep the voice mail refusals for last: with key 3 refused as voice mail and key 7
  // for another function, key 7 is reported first.
  std::vector<QString> refusals;
  std::vector<QString> voiceMailRefusals;
  {
    std::lock_guard lock(databaseMutex());
    const DestinationLookup lookup(g_database, g_system_model);
    for (int key = 1; key <= kKeys; ++key) {
      // A key the user did not assign keeps its stored data.
      if (!fieldEdited(functionId(key)) && !fieldEdited(labelId(key)) && !fieldEdited(dataId(key)))
        continue;
      const int f = keyFunction(key);
      // This is the same conversion writeData makes, so a key that passes here has a stored form
      // to be written.
      if (storedKeyData(f, keyData(key), lookup)) continue;
      // Refused: the key keeps its whole stored record, and shows it again.
      for (const int id : {functionId(key), labelId(key), dataId(key)}) revertField(id);
      (f == KEY_VOICE_MAIL_RECORD ? voiceMailRefusals : refusals)
          .push_back(say(refusedKeyMessage(f, key)));
    }
  }
  // Shown only after the block above has released the lock, since each box waits for the user.
  for (const QString& text : refusals) AfxMessageBox(text);
  for (const QString& text : voiceMailRefusals) AfxMessageBox(text);
  if (!refusals.empty() || !voiceMailRefusals.empty()) {
    // The reverted fields go back on the screen, and the picture follows because its labels are
    // read from them.
    if (hasWindow()) UpdateData(false);
    refreshPicture();
  }
  // Refusals do not hold up the store: the refused keys are back at their stored values, and the
  // other edits can be written.
  return true;
}

bool ExtensionFunctionKeyMappingPPage::differsFromTables() {
  // Every click counts, also one that gave a key what it held.
  return holdsEdits();
}

void ExtensionFunctionKeyMappingPPage::reloadAfterCommand(StationCommand command,
                                                          const qx::core::StationProgramSet& ticked,
                                                          int station) {
  // The base reloads first, so nothing it does to the modified state can undo the mark set below.
  StationPage::reloadAfterCommand(command, ticked, station);
  // Default's factory keys count as a change of the station: moving on asks to keep it.
  if (command == StationCommand::Default && ticked[STATION_PROGRAM_1701]) SetModified(true);
}

}  // namespace qx::gui
