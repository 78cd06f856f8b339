#include "gui/pages/dss_console/dss_key_page.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <mutex>
#include <utility>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/rules/common/extension_numbers.h"
#include "gui/framework/focus_check.h"
#include "gui/framework/page_look.h"
#include "gui/framework/text_fit.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/table_text.h"
#include "gui/pages/dss_console/dss_console_picture.h"

namespace qx::gui {
namespace {

using namespace qx::core;

// Page key (row - 1) * 10 + column.
constexpr int kButtons[DssKeyPage::kPageKeys] = {
    1027, 1025, 1023, 1021, 1019, 1043, 1041, 1039, 1064, 1065,  //
    1028, 1026, 1024, 1022, 1020, 1044, 1042, 1040, 1066, 1067,  //
    1037, 1035, 1033, 1031, 1029, 1049, 1047, 1045, 1068, 1069,  //
    1038, 1036, 1034, 1032, 1030, 1050, 1048, 1046, 1070, 1071,  //
    1097, 1098, 1099, 1100, 1101, 1102, 1103, 1104, 1107, 1108,  //
    1109, 1110, 1111, 1112, 1113, 1114, 1115, 1116, 1119, 1120,
};

constexpr int kPages = 8;
const DssPageTraits kTraits[kPages] = {
    {1, 0, 60, 667, "Keys 1-60", true, nullptr, nullptr, PAGE_MODIFIED_DSS1_KEYS_1_60},
    {1, 60, 50, 668, "Keys 61-110", false, nullptr, nullptr, PAGE_MODIFIED_DSS1_KEYS_61_110},
    {2, 0, 60, 797, "Keys 1-60", false, nullptr, nullptr, PAGE_MODIFIED_DSS2_KEYS_1_60},
    {2, 60, 50, 799, "Keys 61-110", false, nullptr, nullptr, PAGE_MODIFIED_DSS2_KEYS_61_110},
    {3, 0, 60, 798, "Keys 1-60", false, nullptr, nullptr, PAGE_MODIFIED_DSS3_KEYS_1_60, 4},
    {3, 60, 50, 800, "Keys 61-110", false, nullptr, nullptr, PAGE_MODIFIED_DSS3_KEYS_61_110, 5},
    {4, 0, 60, 796, "Keys 1-60", true, nullptr, nullptr, PAGE_MODIFIED_DSS4_KEYS_1_60},
    {4, 60, 50, 801, "Keys 61-110", false, "CCK DLY ", "Pickup Grp (1-8)",
     PAGE_MODIFIED_DSS4_KEYS_61_110},
};

// The hidden edits of page key i + 1: its function code and its label, as the template numbers
// them (keys 1 to 3 out of step).
int functionEditId(int i) {
  const int key = i + 1;
  if (key <= 22) return key + 1074;
  if (key == 23) return 1106;
  return key <= 32 ? key + 1097 : key + 1129;
}
int labelEditId(int i) {
  const int key = i + 1;
  if (key == 1) return 1138;
  if (key <= 9) return key + 1128;
  return key <= 32 ? key + 1129 : key + 1161;
}

// The page's rows: the function code and the label of each of its keys, in its console's slots.
std::vector<FieldRow> keyRows(const DssPageTraits& t) {
  const auto ofThePage = [&t](FieldRow f) {
    return f.repeat(t.keyCount, 1, t.firstSlot)
        .withParam(t.console - 1)
        .raisesPageModified(t.pageModifiedEntry);
  };
  return {
      ofThePage(
          numberField(functionEditId(0), QX_INT_CELL(db.g_dss_console[c.param].function[c.element]))
              .ids(functionEditId)),
      ofThePage(editField(labelEditId(0), QX_TEXT_CELL(db.g_dss_console[c.param].label[c.element]))
                    .ids(labelEditId)),
  };
}

const FlagCell k1704Received = QX_FLAG_CELL(f.g_program_received[qx::core::RECEIVED_1704]);

QString say(const std::string& text) { return tableTextToScreen(text); }

std::size_t at(int key) { return static_cast<std::size_t>(key - 1); }

void writeSlot(DssConsoleRecord& rec, std::size_t s, const DssSlot& slot) {
  rec.function[s] = slot.function;
  rec.data[s] = slot.data;
  rec.label[s] = slot.label;
}

// What a key's rows hold: what the console takes for it at the next store.
std::pair<int, std::string> rowsOf(const DssWorkingKey& k) {
  if (keepsStoredSlot(k) || keepsStoredFace(k)) return {k.stored.function, k.stored.label};
  return {k.code, k.label};
}

}  // namespace

const DssPageTraits& dssPageTraits(int page) { return kTraits[std::clamp(page, 1, kPages) - 1]; }

int DssKeyPage::keyButtonId(int key) {
  return key >= 1 && key <= kPageKeys ? kButtons[key - 1] : 0;
}

DssKeyPage::DssKeyPage(const DssPageTraits& traits)
    : KeyAssignPage(IDC_VALUE, IDC_FUNCTION, traits.dialogId, QString::fromLatin1(traits.caption),
                    keyRows(traits), PageItem::None, k1704Received),
      m_traits(traits) {}

const DssWorkingKey& DssKeyPage::key(int key) const {
  return m_keys[static_cast<std::size_t>(std::clamp(key, 1, kPageKeys) - 1)];
}

const DssConsolePicture* DssKeyPage::picture() const {
  return static_cast<const DssConsolePicture*>(keyPicture());
}

std::size_t DssKeyPage::slotOf(int key) const {
  return static_cast<std::size_t>(m_traits.firstSlot + key - 1);
}

int DssKeyPage::model() const {
  std::lock_guard lock(databaseMutex());
  return g_system_model;
}

DssCodec DssKeyPage::codec(const NumberSpace& numbers) const {
  int digits = 0;
  int m = MODEL_QX2000;
  {
    std::lock_guard lock(databaseMutex());
    digits = g_system_options_1.speed_dial_digits;
    m = g_system_model;
  }
  return DssCodec(numbers, m, digits);
}

// ---- Controls ----------------------------------------------------------------------------

void DssKeyPage::CreateControls(QWidget* window) {
  const KeyPageFrame frame =
      makeKeyPageFrame(window, QStringLiteral("DSS Key Assignments (1704)"), false);
  QGroupBox* box = frame.box;
  frame.entry->addWidget(new QLabel(QStringLiteral("Function"), box));
  auto* combo = makeControl<QComboBox>(box, IDC_FUNCTION);
  for (const char* text : dssFunctionItems()) combo->addItem(QString::fromLatin1(text));
  frame.entry->addWidget(combo);
  auto* caption = makeControl<QLineEdit>(box, IDC_VALUE_CAPTION);
  caption->setReadOnly(true);
  caption->setFrame(false);
  caption->setFocusPolicy(Qt::NoFocus);
  fitEditToText(caption, QStringLiteral("Speed Dial (2000-2999)"));
  frame.entry->addWidget(caption);
  auto* value = makeEntryNumberEdit(box, IDC_VALUE, 6);
  nameByCaption(value, caption, QStringLiteral("Value"));
  frame.entry->addWidget(value);
  frame.entry->addStretch();

  const int rows =
      (m_traits.keyCount + DssConsolePicture::kColumns - 1) / DssConsolePicture::kColumns;
  auto* console = new DssConsolePicture(rows, m_traits.firstSlot + 1, box, m_traits.secondLabelRow);
  console->addKeyButtons<DssKeyButton>(keyButtonId, [this](int key) { OnKey(key); });
  showKeysOn(frame, console);

  std::vector<QWidget*> buttons;
  for (int key = 1; key <= m_traits.keyCount; ++key) buttons.push_back(console->keyButton(key));
  std::vector<QWidget*> order;
  if (m_traits.functionFirst) {
    order = {combo, value};
    order.insert(order.end(), buttons.begin(), buttons.end());
  } else {
    order = buttons;
    order.push_back(value);
    order.push_back(combo);
  }
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  connect(combo, &QComboBox::activated, this, [this] { OnSelchangeKeyFunction(); });
  makeKeyRowEdits(window);
}

bool DssKeyPage::OnInitDialog() {
  KeyAssignPage::OnInitDialog();
  installFocusCheck(GetDlgItem(IDC_VALUE), [this] {
    OnKillfocusKeyValue();
    return true;
  });
  return true;
}

void DssKeyPage::showEntry() {
  if (!hasWindow()) return;
  if (auto* combo = control<QComboBox>(IDC_FUNCTION))
    combo->setCurrentIndex(m_function >= 0 && m_function < combo->count() ? m_function : -1);
  if (auto* caption = control<QLineEdit>(IDC_VALUE_CAPTION)) caption->setText(m_value_caption);
  KeyAssignPage::showEntry();
  // Online before the consoles arrive the value waits with the keys it would be given to.
  if (QWidget* value = GetDlgItem(IDC_VALUE))
    value->setEnabled(m_valueEnabled && itemDataArrived(0));
}

void DssKeyPage::readEntry() {
  if (!hasWindow()) return;
  if (auto* combo = control<QComboBox>(IDC_FUNCTION)) m_function = combo->currentIndex();
  KeyAssignPage::readEntry();
}

void DssKeyPage::enableControls(bool enabled) {
  for (int key = 1; key <= m_traits.keyCount; ++key)
    if (QWidget* b = GetDlgItem(keyButtonId(key))) b->setEnabled(enabled);
  if (QWidget* combo = GetDlgItem(IDC_FUNCTION)) combo->setEnabled(enabled);
  if (QWidget* value = GetDlgItem(IDC_VALUE); value != nullptr && !enabled)
    value->setEnabled(false);
}

// `selection`: the installer's choice in the combo (a page of its own may word it otherwise).
void DssKeyPage::setEntryDefaults(int function, bool selection) {
  int digits = 0;
  {
    std::lock_guard lock(databaseMutex());
    digits = g_system_options_1.speed_dial_digits;
  }
  const DssFunctionTable table(model(), digits);
  const DssFunctionRow* row = table.row(function);
  if (row == nullptr) return;
  if (function == KEY_SYSTEM_SPEED_DIAL && row->caption.empty()) {
    m_valueEnabled = true;  // an unknown numbering keeps the value and its caption
    return;
  }
  m_entry = row->firstValue;
  m_value_caption = say(row->caption);
  if (selection && m_traits.selectionPickupCaption != nullptr &&
      function >= KEY_GROUP_PICKUP_IMMEDIATE && function <= KEY_GROUP_PICKUP_DELAY)
    m_value_caption = QString::fromLatin1(m_traits.selectionPickupCaption);
  m_valueEnabled = row->valueEnabled;
}

void DssKeyPage::OnSelchangeKeyFunction() {
  if (auto* combo = control<QComboBox>(IDC_FUNCTION)) m_function = combo->currentIndex();
  setEntryDefaults(m_function, true);
  showEntry();
}

void DssKeyPage::OnKillfocusKeyValue() {
  readEntry();
  int digits = 0;
  {
    std::lock_guard lock(databaseMutex());
    digits = g_system_options_1.speed_dial_digits;
  }
  if (const auto c = checkDssValue(DssFunctionTable(model(), digits), m_function, m_entry)) {
    AfxMessageBox(say(c->message));
    m_entry = c->replacement;
  }
  showEntry();
}

// ---- Keys --------------------------------------------------------------------------------

KeyTake DssKeyPage::assignKey(int key) {
  if (!m_keysLoaded || !itemDataArrived(0)) return {};
  readEntry();
  if (m_function < 0 || m_function >= kDssFunctionCount) return {};
  const NumberSpace numbers = currentNumberSpace(model());
  const DssCodec c = codec(numbers);
  DssWorkingKey& k = m_keys[at(key)];
  const char* own =
      m_function == KEY_CALL_COVERAGE_DELAY ? m_traits.clickCoverageDelayLabel : nullptr;
  const DssClick click = c.encodeClick(k, m_function, m_entry, own);
  if (!click.message.empty()) AfxMessageBox(say(click.message));
  if (!click.refusal.empty()) AfxMessageBox(say(click.refusal));
  m_entry = click.nextValue;
  // A label the check refused leaves the key as it was; the click counts all the same.
  if (!click.refusal.empty()) return {true, {}, {}};
  const auto [code, label] = rowsOf(k);
  return {true, QString::number(code), say(label)};
}

QString DssKeyPage::pictureLabel(int key) const { return say(m_keys[at(key)].label); }

// The rows of every key as its working key has them now; true when one of them changed.
bool DssKeyPage::showKeysAsHeld() {
  bool moved = false;
  for (int key = 1; key <= m_traits.keyCount; ++key) {
    const auto [code, label] = rowsOf(m_keys[at(key)]);
    const QString codeText = QString::number(code);
    const QString labelText = say(label);
    moved = moved || fieldText(numberId(key)) != codeText || fieldText(labelId(key)) != labelText;
    setFieldText(numberId(key), codeText);
    setFieldText(labelId(key), labelText);
  }
  return moved;
}

// ---- Load --------------------------------------------------------------------------------

bool DssKeyPage::OnSetActive() {
  const bool arrived = itemDataArrived(0);
  if (data().online()) enableControls(arrived);
  // Online, nothing is loaded (or stored) before the consoles have arrived: no stale key is sent.
  if (!arrived) m_keysLoaded = false;
  return KeyAssignPage::OnSetActive();
}

// A key names the extension it reaches, whatever its length; one whose data no label takes (a
// trunk past the model's) shows the label the console holds: the range messages are for what
// the installer enters.
void DssKeyPage::loadExtra(bool keepEdits) {
  const DssConsoleRecord* rec =
      checkedAt(g_dss_console, static_cast<std::size_t>(m_traits.console - 1));
  if (rec == nullptr) return;
  const NumberSpace numbers = currentNumberSpace(g_system_model);
  const DssCodec c = codec(numbers);
  for (int key = 1; key <= m_traits.keyCount; ++key) {
    if (keepEdits && m_keys[at(key)].clicked) continue;
    const std::size_t s = slotOf(key);
    m_keys[at(key)] = c.decodeLoad(DssSlot{rec->function[s], rec->data[s], rec->label[s]}, nullptr);
  }
  showKeysAsHeld();
  m_keysLoaded = true;
}

void DssKeyPage::afterLoad() {
  m_function = g_dss_selected_function;
  setEntryDefaults(m_function, false);
  showEntry();
  KeyAssignPage::afterLoad();
}

// ---- Store -------------------------------------------------------------------------------

bool DssKeyPage::StoreToDatabase() {
  if (!m_keysLoaded || !itemDataArrived(0)) return true;
  m_voiceMailRefusals.clear();
  m_keysMoved = false;
  if (holdsEdits()) {
    if (hasWindow())
      if (auto* combo = control<QComboBox>(IDC_FUNCTION)) m_function = combo->currentIndex();
    KeyAssignPage::StoreToDatabase();
  } else {
    std::lock_guard lock(databaseMutex());
    if (DssConsoleRecord* rec =
            checkedAt(g_dss_console, static_cast<std::size_t>(m_traits.console - 1)))
      passVoiceMail(*rec);
  }
  sayRefusals(m_voiceMailRefusals, m_keysMoved);
  return true;
}

// Each key's value as the data code its function keeps, checked first: a key whose extension
// names nothing keeps its whole stored slot, said in key order.
std::vector<QString> DssKeyPage::refuseKeys() {
  std::vector<QString> refusals;
  const NumberSpace numbers = currentNumberSpace(model());
  const DssCodec c = codec(numbers);
  std::lock_guard lock(databaseMutex());
  for (int key = 1; key <= m_traits.keyCount; ++key) {
    m_store[at(key)] = c.encodeStore(m_keys[at(key)]);
    if (m_store[at(key)].refusal.empty()) continue;
    restoreKey(key);
    refusals.push_back(say(m_store[at(key)].refusal));
  }
  return refusals;
}

// Under the database lock, after the rows: the keys' data, then the voice-mail record pass.
void DssKeyPage::storeExtra() {
  DssConsoleRecord* rec = checkedAt(g_dss_console, static_cast<std::size_t>(m_traits.console - 1));
  if (rec == nullptr) return;
  g_dss_selected_function = m_function;
  for (int key = 1; key <= m_traits.keyCount; ++key) {
    const DssStore& s = m_store[at(key)];
    if (s.refusal.empty())
      rec->data[slotOf(key)] = s.slot.data;
    else
      writeSlot(*rec, slotOf(key), s.slot);
    // A voice-mail record key stays as it was until its pass has found its destination.
    DssWorkingKey& k = m_keys[at(key)];
    if (k.function == KEY_VOICE_MAIL_RECORD) continue;
    k.stored = s.slot;
    k.clicked = false;
  }
  passVoiceMail(*rec);
}

// The voice-mail record keys follow the numbers as they are now, at every store.
void DssKeyPage::passVoiceMail(DssConsoleRecord& rec) {
  const NumberSpace numbers = currentNumberSpace(g_system_model);
  const DssCodec c = codec(numbers);
  bool changed = false;
  for (int key = 1; key <= m_traits.keyCount; ++key) {
    DssWorkingKey& k = m_keys[at(key)];
    if (k.function != KEY_VOICE_MAIL_RECORD) continue;
    const std::size_t slot = slotOf(key);
    const DssSlot current{rec.function[slot], rec.data[slot], rec.label[slot]};
    const DssStore s = c.storeVoiceMail(k, current);
    if (!s.refusal.empty()) m_voiceMailRefusals.push_back(say(s.refusal));
    if (s.slot != current) {
      writeSlot(rec, slot, s.slot);
      changed = true;
    }
    k.stored = s.slot;
    k.clicked = false;
  }
  if (changed) g_page_modified.set(m_traits.pageModifiedEntry, 1);
  // Keys set back show their stored slot again; the next store writes what they show.
  m_keysMoved = showKeysAsHeld() || m_keysMoved;
}

// Leaving stores a page the installer changed, and only such a page: one only looked at says
// nothing and writes nothing, also when a number under a voice-mail record key has changed
// meanwhile (the store of Save and Send follows it). The page's own corrections never keep the
// installer on it.
bool DssKeyPage::OnKillActive() {
  if (holdsEdits()) StoreToDatabase();
  return true;
}

// ---- The eight pages ---------------------------------------------------------------------

DSSFKeyProgrammingPPage1::DSSFKeyProgrammingPPage1() : DssKeyPage(kTraits[0]) {}
DSSFKeyProgrammingPPage2::DSSFKeyProgrammingPPage2() : DssKeyPage(kTraits[1]) {}
DSSFKeyProgrammingPPage3::DSSFKeyProgrammingPPage3() : DssKeyPage(kTraits[2]) {}
DSSFKeyProgrammingPPage4::DSSFKeyProgrammingPPage4() : DssKeyPage(kTraits[3]) {}
DSSFKeyProgrammingPPage5::DSSFKeyProgrammingPPage5() : DssKeyPage(kTraits[4]) {}
DSSFKeyProgrammingPPage6a::DSSFKeyProgrammingPPage6a() : DssKeyPage(kTraits[5]) {}
DSSFKeyProgrammingPPage7::DSSFKeyProgrammingPPage7() : DssKeyPage(kTraits[6]) {}
DSSFKeyProgrammingPPage8::DSSFKeyProgrammingPPage8() : DssKeyPage(kTraits[7]) {}

}  // namespace qx::gui
