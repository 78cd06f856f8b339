#include "gui/pages/dss_console/dss_key_page.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "core/app/change_flags.h"
#include "core/app/database.h"
#include "core/app/extension_numbers.h"
#include "core/app/session_state.h"
#include "gui/framework/focus_check.h"
#include "gui/framework/page_registry.h"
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
    {3, 0, 60, 798, "Keys 1-60", false, nullptr, nullptr, PAGE_MODIFIED_DSS3_KEYS_1_60},
    {3, 60, 50, 800, "Keys 61-110", false, nullptr, nullptr, PAGE_MODIFIED_DSS3_KEYS_61_110},
    {4, 0, 60, 796, "Keys 1-60", true, nullptr, nullptr, PAGE_MODIFIED_DSS4_KEYS_1_60},
    {4, 60, 50, 801, "Keys 61-110", false, "CCK DLY ", "Pickup Grp (1-8)",
     PAGE_MODIFIED_DSS4_KEYS_61_110},
};

QString say(const std::string& text) { return tableTextToScreen(text); }

}  // namespace

const DssPageTraits& dssPageTraits(int page) { return kTraits[std::clamp(page, 1, kPages) - 1]; }

int DssKeyPage::keyButtonId(int key) {
  return key >= 1 && key <= kPageKeys ? kButtons[key - 1] : 0;
}

DssKeyPage::DssKeyPage(const DssPageTraits& traits)
    : ProgrammingPage(traits.dialogId, QString::fromLatin1(traits.caption)), m_traits(traits) {}

const DssWorkingKey& DssKeyPage::key(int key) const {
  return m_keys[static_cast<std::size_t>(std::clamp(key, 1, kPageKeys) - 1)];
}

std::size_t DssKeyPage::slotOf(int key) const {
  return static_cast<std::size_t>(m_traits.firstSlot + key - 1);
}

bool DssKeyPage::online() const {
  return g_local_online.load() == 1 || g_remote_online.load() == 1;
}

bool DssKeyPage::dataArrived() const {
  return !online() || g_change_flags.g_program_received.get(RECEIVED_1704) != 0;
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
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(4, 4, 4, 4);
  auto* box = new QGroupBox(QStringLiteral("DSS Key Assignments (1704)"), window);
  outer->addWidget(box);
  outer->addStretch();
  auto* inner = new QVBoxLayout(box);
  auto* entry = new QHBoxLayout;
  inner->addLayout(entry);
  entry->addWidget(new QLabel(QStringLiteral("Function"), box));
  auto* combo = makeControl<QComboBox>(box, IDC_FUNCTION);
  for (const char* text : dssFunctionItems()) combo->addItem(QString::fromLatin1(text));
  entry->addWidget(combo);
  auto* caption = makeControl<QLineEdit>(box, IDC_VALUE_CAPTION);
  caption->setReadOnly(true);
  caption->setFrame(false);
  caption->setFocusPolicy(Qt::NoFocus);
  caption->setMinimumWidth(
      caption->fontMetrics().horizontalAdvance(QStringLiteral("Speed Dial (2000-2999)")) + 12);
  entry->addWidget(caption);
  auto* value = makeControl<QLineEdit>(box, IDC_VALUE);
  value->setAlignment(Qt::AlignHCenter);
  value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
  value->setMaximumWidth(value->minimumWidth() + 16);
  entry->addWidget(value);
  entry->addStretch();

  const int rows =
      (m_traits.keyCount + DssConsolePicture::kColumns - 1) / DssConsolePicture::kColumns;
  m_picture = new DssConsolePicture(rows, m_traits.firstSlot + 1, box);
  std::vector<QWidget*> buttons;
  for (int key = 1; key <= kPageKeys; ++key) {
    auto* button = makeControl<DssKeyButton>(m_picture, keyButtonId(key));
    button->setAccessibleName(QStringLiteral("Key %1").arg(m_traits.firstSlot + key));
    m_picture->setKeyButton(key, button);
    connect(button, &QPushButton::clicked, this, [this, key] { OnKey(key); });
    if (key <= m_traits.keyCount) buttons.push_back(button);
  }
  inner->addWidget(m_picture, 0, Qt::AlignHCenter);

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
}

bool DssKeyPage::OnInitDialog() {
  installFocusCheck(GetDlgItem(IDC_VALUE), [this] {
    OnKillfocusKeyValue();
    return true;
  });
  return true;
}

void DssKeyPage::DoDataExchange(DataExchange& dx) {
  // The entry and the keys are the page's members: only the entry has controls to fill.
  if (!dx.m_bSaveAndValidate) showEntry();
}

void DssKeyPage::showEntry() {
  if (!hasWindow()) return;
  if (auto* combo = control<QComboBox>(IDC_FUNCTION))
    combo->setCurrentIndex(m_function >= 0 && m_function < combo->count() ? m_function : -1);
  if (auto* caption = control<QLineEdit>(IDC_VALUE_CAPTION)) caption->setText(m_value_caption);
  if (auto* value = control<QLineEdit>(IDC_VALUE)) {
    value->setText(QString::number(m_value));
    value->setEnabled(m_valueEnabled && dataArrived());
  }
}

void DssKeyPage::readEntry() {
  if (!hasWindow()) return;
  if (auto* combo = control<QComboBox>(IDC_FUNCTION)) m_function = combo->currentIndex();
  if (auto* value = control<QLineEdit>(IDC_VALUE)) {
    int v = 0;
    if (parseInteger(value->text(), v))
      m_value = v;
    else
      AfxMessageBox(textPleaseEnterInteger(), MB_ICONEXCLAMATION);
  }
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
  m_value = row->firstValue;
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
  if (const auto c = checkDssValue(DssFunctionTable(model(), digits), m_function, m_value)) {
    AfxMessageBox(say(c->message));
    m_value = c->replacement;
  }
  showEntry();
}

// ---- Keys --------------------------------------------------------------------------------

void DssKeyPage::OnKey(int key) {
  if (key < 1 || key > m_traits.keyCount || !m_loaded || !dataArrived()) return;
  readEntry();
  if (m_function < 0 || m_function >= kDssFunctionCount) return;
  const NumberSpace numbers = currentNumberSpace(model());
  const DssCodec c = codec(numbers);
  DssWorkingKey& k = m_keys[static_cast<std::size_t>(key - 1)];
  const char* own =
      m_function == KEY_CALL_COVERAGE_DELAY ? m_traits.clickCoverageDelayLabel : nullptr;
  const DssClick click = c.encodeClick(k, m_function, m_value, own);
  if (!click.message.empty()) AfxMessageBox(say(click.message));
  if (!click.refusal.empty()) AfxMessageBox(say(click.refusal));
  m_value = click.nextValue;
  SetModified(true);
  g_page_modified.set(m_traits.pageModifiedEntry, 1);
  showEntry();
  refreshPicture();
}

void DssKeyPage::refreshPicture() {
  if (m_picture == nullptr || !hasWindow()) return;
  for (int key = 1; key <= m_traits.keyCount; ++key)
    m_picture->setLabel(key, say(m_keys[static_cast<std::size_t>(key - 1)].label));
}

// ---- Load --------------------------------------------------------------------------------

// A key whose data no label takes (a trunk past the model's, an extension of four digits)
// shows the label the console holds: the range messages are for what the installer enters.
void DssKeyPage::load() {
  const NumberSpace numbers = currentNumberSpace(model());
  const DssCodec c = codec(numbers);
  {
    std::lock_guard lock(databaseMutex());
    const DssConsoleRecord* rec =
        checkedAt(g_dss_console, static_cast<std::size_t>(m_traits.console - 1));
    if (rec == nullptr) return;
    for (int key = 1; key <= m_traits.keyCount; ++key) {
      const std::size_t s = slotOf(key);
      m_keys[static_cast<std::size_t>(key - 1)] =
          c.decodeLoad(DssSlot{rec->function[s], rec->data[s], rec->label[s]}, nullptr);
    }
  }
  m_loaded = true;
  markClean();
  refreshPicture();
}

bool DssKeyPage::OnSetActive() {
  const bool arrived = dataArrived();
  if (online()) enableControls(arrived);
  // Decision 3: online, nothing is loaded (or stored) before the consoles have arrived.
  if (arrived) {
    load();
  } else {
    m_loaded = false;
  }
  m_function = g_dss_selected_function;
  setEntryDefaults(m_function, false);
  showEntry();
  if (QWidget* combo = GetDlgItem(IDC_FUNCTION); combo != nullptr && combo->isEnabled())
    combo->setFocus(Qt::OtherFocusReason);
  return true;
}

// ---- Store -------------------------------------------------------------------------------

bool DssKeyPage::StoreToDatabase() {
  if (!m_loaded || !dataArrived()) return true;
  const bool edited = isModified();
  if (edited && hasWindow())
    if (auto* combo = control<QComboBox>(IDC_FUNCTION)) m_function = combo->currentIndex();
  std::vector<std::string> refusals;
  std::vector<std::string> voiceMailRefusals;
  bool passChanged = false;
  const NumberSpace numbers = currentNumberSpace(model());
  const DssCodec c = codec(numbers);
  {
    std::lock_guard lock(databaseMutex());
    DssConsoleRecord* rec =
        checkedAt(g_dss_console, static_cast<std::size_t>(m_traits.console - 1));
    if (rec == nullptr) return true;
    auto write = [rec](std::size_t s, const DssSlot& slot) {
      rec->function[s] = slot.function;
      rec->data[s] = slot.data;
      rec->label[s] = slot.label;
    };
    if (edited) {
      g_dss_selected_function = m_function;
      for (int key = 1; key <= m_traits.keyCount; ++key) {
        DssWorkingKey& k = m_keys[static_cast<std::size_t>(key - 1)];
        const DssStore s = c.encodeStore(k);
        if (!s.refusal.empty()) refusals.push_back(s.refusal);
        write(slotOf(key), s.slot);
        // A voice-mail record key stays as it was until its pass has found its destination.
        if (k.function == KEY_VOICE_MAIL_RECORD) continue;
        k.stored = s.slot;
        k.clicked = false;
      }
    }
    // The voice-mail record keys follow the numbers as they are now, at every store.
    for (int key = 1; key <= m_traits.keyCount; ++key) {
      DssWorkingKey& k = m_keys[static_cast<std::size_t>(key - 1)];
      if (k.function != KEY_VOICE_MAIL_RECORD) continue;
      const std::size_t slot = slotOf(key);
      const DssSlot current{rec->function[slot], rec->data[slot], rec->label[slot]};
      const DssStore s = c.storeVoiceMail(k, current);
      if (!s.refusal.empty()) voiceMailRefusals.push_back(s.refusal);
      if (s.slot != current) {
        write(slot, s.slot);
        passChanged = true;
      }
      k.stored = s.slot;
      k.clicked = false;
    }
  }
  if (passChanged) g_page_modified.set(m_traits.pageModifiedEntry, 1);
  for (const std::string& text : refusals) AfxMessageBox(say(text));
  for (const std::string& text : voiceMailRefusals) AfxMessageBox(say(text));
  if (!refusals.empty() || !voiceMailRefusals.empty()) refreshPicture();
  if (edited) markClean();
  return true;
}

// Leaving is the store; the page's own corrections never keep the installer on it.
bool DssKeyPage::OnKillActive() {
  StoreToDatabase();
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

QX_REGISTER_PAGE(DSSFKeyProgrammingPPage1);
QX_REGISTER_PAGE(DSSFKeyProgrammingPPage2);
QX_REGISTER_PAGE(DSSFKeyProgrammingPPage3);
QX_REGISTER_PAGE(DSSFKeyProgrammingPPage4);
QX_REGISTER_PAGE(DSSFKeyProgrammingPPage5);
QX_REGISTER_PAGE(DSSFKeyProgrammingPPage6a);
QX_REGISTER_PAGE(DSSFKeyProgrammingPPage7);
QX_REGISTER_PAGE(DSSFKeyProgrammingPPage8);

}  // namespace qx::gui
