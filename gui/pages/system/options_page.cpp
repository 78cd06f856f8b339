/*
 * Runs the system options page: a table of plain fields over g_system_options, plus two things the
 * table cannot express. The relay controls change place and enabling with the system model and the
 * chosen relay type, through afterLoad() and enableZones(). The voice mail type and master have no
 * control here: loadExtra() derives them, checkPage() resolves the master to the text to be
 * stored, and storeExtra() writes them. m_masterStore and m_masterMalformed carry the outcome of
 * the check on to the store and to OnKillActive().
 */
#include "gui/pages/system/options_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QVBoxLayout>
#include <mutex>

#include "core/database/database.h"
#include "core/database/session_state.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/table_text.h"
#include "gui/pages/system/option_parts.h"

namespace qx::gui {

using namespace qx::core;
using namespace option_parts;

namespace {

using Self = SystemTenantOptionsPPage;

constexpr const char* kNameFormats[] = {"First-Last", "Last-First"};
// The order is tied to the code: enableZones() compares the list's current index with
// RELAY_PAGE_CONTROL, so "Page Control" must stay at that position.
constexpr const char* kRelayTypes[] = {"Not Assigned", "Door Box", "Page Control"};
constexpr const char* kPageZones[] = {"None",
                                      "External",
                                      "Internal Zone 2",
                                      "Internal Zone 3",
                                      "Internal Zone 4",
                                      "Internal Zone 5",
                                      "Internal Zone 6",
                                      "Internal Zone 7"};
constexpr const char* kTollLevels[] = {"All Calls", "Level 1", "Level 2", "Level 3",
                                       "Level 4",   "Level 5", "Level 6", "Level 7"};

using Rows = ProgramRows<PAGE_MODIFIED_0201>;

// Each row ties a control id to one member of g_system_options, and an edit of it raises
// PAGE_MODIFIED_0201. An id must match the one given to the widget in CreateControls(). No enable
// rules appear here because the zones depend on what the type lists show at the moment, stored or
// not.
constexpr FieldRow kOptionFields[] = {
    Rows::check(Self::IDC_CALL_WAITING_TONE, QX_INT_CELL(db.g_system_options.call_waiting_tone)),
    Rows::check(1116, QX_INT_CELL(db.g_system_options.voice_announce_icm)),
    Rows::check(1519, QX_INT_CELL(db.g_system_options.handsfree_reply_icm)),
    Rows::check(1117, QX_INT_CELL(db.g_system_options.auto_handsfree)),
    Rows::list(1449, QX_INT_CELL(db.g_system_options.name_format), kNameFormats),
    Rows::check(1097, QX_INT_CELL(db.g_system_options.background_music)),
    Rows::check(1520, QX_INT_CELL(db.g_system_options.music_on_hold)),
    Rows::check(1096, QX_INT_CELL(db.g_system_options.music_on_hold_on_transfer)),
    Rows::list(Self::IDC_RELAY1_TYPE, QX_INT_CELL(db.g_system_options.relay1_type), kRelayTypes),
    Rows::list(Self::IDC_RELAY1_ZONE, QX_INT_CELL(db.g_system_options.relay1_page_zone),
               kPageZones),
    Rows::list(Self::IDC_RELAY2_TYPE, QX_INT_CELL(db.g_system_options.relay2_type), kRelayTypes),
    Rows::list(Self::IDC_RELAY2_ZONE, QX_INT_CELL(db.g_system_options.relay2_page_zone),
               kPageZones),
    Rows::list(3962, QX_INT_CELL(db.g_system_options.account_code_toll_level), kTollLevels),
    Rows::check(3963, QX_INT_CELL(db.g_system_options.view_account_codes)),
    Rows::check(1119, QX_INT_CELL(db.g_system_options.account_code_in_speed_dial)),
    Rows::check(1102, QX_INT_CELL(db.g_system_options.pound_key_account_code)),
};

QCheckBox* checkBox(QWidget* parent, int id, const char* text) {
  return makeControl<QCheckBox>(parent, id, QString::fromLatin1(text));
}

// A relay's Type and Page Zone, with the labels `typeLabel` and `zoneLabel` (0: none).
QWidget* relayControls(QWidget* parent, int typeId, int zoneId, int typeLabel, int zoneLabel) {
  // Both lists and their labels sit in one widget of their own, so that afterLoad() can move a
  // whole relay from one group box to another in a single step.
  auto* relay = new QWidget(parent);
  auto* grid = new QGridLayout(relay);
  grid->setContentsMargins(0, 0, 0, 0);
  // An id of 0 makes a plain label that cannot be looked up by id; relay 1 uses it for both
  // labels, relay 2 for neither.
  const auto label = [relay](int id, const char* text) {
    return id != 0 ? makeControl<QLabel>(relay, id, QString::fromLatin1(text))
                   : new QLabel(QString::fromLatin1(text), relay);
  };
  grid->addWidget(label(typeLabel, "Type"), 0, 0);
  grid->addWidget(makeControl<QComboBox>(relay, typeId), 0, 1);
  grid->addWidget(label(zoneLabel, "Page Zone"), 1, 0);
  grid->addWidget(makeControl<QComboBox>(relay, zoneId), 1, 1);
  return relay;
}

}  // namespace

SystemTenantOptionsPPage::SystemTenantOptionsPPage()
    : FieldPage(437, QStringLiteral("Options"), kOptionFields) {}

void SystemTenantOptionsPPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  QGroupBox* options = nullptr;
  auto* grid = boxGrid(window, "System Options (0201)", &options);
  outer->addWidget(options);
  outer->addStretch();

  auto* calls = new QVBoxLayout;
  grid->addLayout(calls, 0, 0);
  calls->addWidget(checkBox(options, IDC_CALL_WAITING_TONE, "Call Waiting (Camp On) Tone"));
  calls->addWidget(checkBox(options, 1116, "Voice Announce ICM Calls"));
  calls->addWidget(checkBox(options, 1519, "Hands Free Reply on ICM Calls"));
  calls->addWidget(checkBox(options, 1117, "Auto Handsfree"));
  auto* nameFormat = new QGridLayout;
  // Attached before it is filled: labelled() takes the label's parent from grid->parentWidget(),
  // which finds the options box only once the layout hangs below it.
  calls->addLayout(nameFormat);
  labelled(nameFormat, 0, 0, "Name Format", makeControl<QComboBox>(options, 1449));
  calls->addStretch();

  // Reused: it points to the Music box until the boxGrid() call for the account codes replaces it.
  QGroupBox* box = nullptr;
  auto* music = boxGrid(options, "Music", &box);
  grid->addWidget(box, 0, 1);
  music->addWidget(checkBox(box, 1097, "Enable Background Music"), 0, 0);
  music->addWidget(checkBox(box, 1520, "Enable Music On Hold"), 1, 0);
  music->addWidget(checkBox(box, 1096, "Music On Hold On Transfer"), 2, 0);

  // Relay 1 sits in "Door 1 Relay" on the QX1000 and in "CPU Relay" on the QX2000.
  auto* relays = new QVBoxLayout;
  grid->addLayout(relays, 1, 0);
  for (const auto& [id, title] :
       {std::pair{IDC_DOOR1_BOX, "Door 1 Relay"}, std::pair{IDC_CPU_RELAY_BOX, "CPU Relay"}}) {
    auto* relayBox = makeControl<QGroupBox>(options, id, QString::fromLatin1(title));
    // The layout stays empty here but has to exist, because afterLoad() calls
    // holder->layout()->addWidget() without a null check. The group box owns it.
    new QVBoxLayout(relayBox);
    relays->addWidget(relayBox);
  }
  // Created under the options box but put into no layout yet; the first afterLoad() with a window
  // places it in the box that fits the model.
  m_relay1 = relayControls(options, IDC_RELAY1_TYPE, IDC_RELAY1_ZONE, 0, 0);
  auto* door2 = makeControl<QGroupBox>(options, IDC_DOOR2_BOX, QStringLiteral("Door 2 Relay"));
  (new QVBoxLayout(door2))
      ->addWidget(relayControls(door2, IDC_RELAY2_TYPE, IDC_RELAY2_ZONE, 1380, 1381));
  relays->addWidget(door2);
  relays->addStretch();

  auto* accounts = boxGrid(options, "Account Codes", &box);
  grid->addWidget(box, 1, 1);
  labelled(accounts, 0, 0, "Toll Level", makeControl<QComboBox>(box, 3962));
  accounts->addWidget(checkBox(box, 3963, "View Account Codes"), 1, 0, 1, 2);
  accounts->addWidget(checkBox(box, 1119, "Allow In Speed Dial Number"), 2, 0, 1, 2);
  accounts->addWidget(checkBox(box, 1102, "# Key to Enter Account Codes"), 3, 0, 1, 2);
  // The empty row below the last check box takes the spare height and keeps the rows together at
  // the top.
  accounts->setRowStretch(4, 1);
}

bool SystemTenantOptionsPPage::OnSetActive() {
  FieldPage::OnSetActive();
  focusField(IDC_CALL_WAITING_TONE);
  return true;
}

bool SystemTenantOptionsPPage::OnKillActive() {
  // A master that had to be set to "UND" keeps the page shown once, with everything stored.
  m_masterMalformed = false;
  // The flag is cleared before this call because checkPage() may set it on the way. The page then
  // stays although the base reported success. checkPage() has also replaced the malformed master
  // in m_voiceMail, so the next attempt to leave does not meet the same text again.
  const bool stored = FieldPage::OnKillActive();
  return stored && !m_masterMalformed;
}

// Fills m_voiceMail, which checkPage() and storeExtra() rely on. The argument is not used: the
// derivation is the same for either value.
void SystemTenantOptionsPPage::loadExtra(bool) { m_voiceMail = deriveVoiceMail(g_database); }

void SystemTenantOptionsPPage::afterLoad() {
  // Everything below works on widgets, so a load without a window has nothing to do here.
  if (!hasWindow()) return;
  const bool qx1000 = g_system_model.load() == MODEL_QX1000;
  auto* door1 = control<QGroupBox>(IDC_DOOR1_BOX);
  auto* cpu = control<QGroupBox>(IDC_CPU_RELAY_BOX);
  QGroupBox* holder = qx1000 ? door1 : cpu;
  // Moves relay 1 only when it is not already in the right box, so repeated loads on the same
  // model leave it alone. addWidget() gives it the new box as parent, which also takes it out of
  // the old one.
  if (m_relay1 != nullptr && m_relay1->parentWidget() != holder)
    holder->layout()->addWidget(m_relay1);
  door1->setVisible(qx1000);
  cpu->setVisible(!qx1000);
  GetDlgItem(IDC_DOOR2_BOX)->setVisible(qx1000);
  // Comes last because it reads the type lists, which must already show the loaded values.
  enableZones();
}

// Works from what the lists show and not from the database, so an unsaved choice counts at once.
// On a QX2000 with relay 1 set to "Page Control", zone 1 is enabled, while relay 2's type and zone
// are both disabled whatever relay 2 holds.
void SystemTenantOptionsPPage::enableZones() {
  const bool qx1000 = g_system_model.load() == MODEL_QX1000;
  const auto pageControl = [this](int typeId) {
    auto* type = control<QComboBox>(typeId);
    // A list that is not there counts as not being page control, which leaves its zone disabled.
    return type != nullptr && type->currentIndex() == RELAY_PAGE_CONTROL;
  };
  GetDlgItem(IDC_RELAY1_ZONE)->setEnabled(pageControl(IDC_RELAY1_TYPE));
  GetDlgItem(IDC_RELAY2_TYPE)->setEnabled(qx1000);
  GetDlgItem(IDC_RELAY2_ZONE)->setEnabled(qx1000 && pageControl(IDC_RELAY2_TYPE));
}

void SystemTenantOptionsPPage::onUserEdit(int id) {
  // The zone keeps its value either way.
  if (id == IDC_RELAY1_TYPE || id == IDC_RELAY2_TYPE) enableZones();
}

// Returns true in every case, so the master does not stop the store of the other options. A
// malformed one holds the page afterwards, through m_masterMalformed.
bool SystemTenantOptionsPPage::checkPage() {
  // Drops the result of an earlier check. Left empty, it tells storeExtra() to keep the stored
  // master, which is what happens in the NoMatch case.
  m_masterStore.reset();
  EnteredDestination e{};
  {
    // The inner block releases the lock before any message box opens, so the database is not held
    // while the user reads it. That is why e is declared outside.
    std::lock_guard lock(databaseMutex());
    e = enteredDestination(DestinationLookup::current(), m_voiceMail.master, DEST_SCOPE_ALL);
  }
  switch (e.kind) {
    case EnteredDestination::Malformed:
      // Derived, not typed: the user cannot correct it, so the rest of the page is stored.
      m_masterMalformed = true;
      // Updates the page's own copy as well as m_masterStore, so that a further check starts from
      // the replaced text.
      m_voiceMail.master = Text(kDestinationUnd);
      AfxMessageBox(messageText(kHuntMasterFormMessage));
      m_masterStore = Text(kDestinationUnd);
      break;
    case EnteredDestination::Undefined:
      // Stores the same text as the malformed case, but without a message and without holding the
      // page.
      m_masterStore = Text(kDestinationUnd);
      break;
    case EnteredDestination::Found:
      // Stores the text made from the code that was found, not the derived text as it stood.
      m_masterStore = DestinationLookup::codeText(e.code);
      break;
    case EnteredDestination::NoMatch:
      AfxMessageBox(messageText(kOverflowRestoreMessage));
      break;
  }
  return true;
}

void SystemTenantOptionsPPage::storeExtra() {
  SystemOptionsRecord& options = g_database.g_system_options;
  // Compared before the assignments below, which would make both sides equal. The master counts
  // only if checkPage() left one to store.
  const bool changed = options.voice_mail_type != m_voiceMail.type ||
                       (m_masterStore && options.voice_mail_master != *m_masterStore);
  options.voice_mail_type = m_voiceMail.type;
  if (m_masterStore) options.voice_mail_master = *m_masterStore;
  // Raised only on a real difference, so leaving an untouched page does not by itself mark 0201. A
  // flag already raised by a field edit is not cleared here.
  if (changed) g_page_modified.set(PAGE_MODIFIED_0201, 1);
}

}  // namespace qx::gui
