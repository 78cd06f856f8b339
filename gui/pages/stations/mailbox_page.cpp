/*
 * Shows and edits one station's mailbox options of program 1808. The kFields table ties control
 * ids to database cells and names the flag a change raises, so the base page can load and store
 * without code here. FieldForm values stand between cell and control where the two differ or where
 * a number is checked as the field is left. CreateControls must make its controls under the ids of
 * the rows, and afterLoad then switches them by the voice mail type in use.
 */
#include "gui/pages/stations/mailbox_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <mutex>

#include "core/database/database.h"
#include "core/database/enums.h"
#include "core/rules/stations/mailbox_options.h"
#include "gui/framework/page_look.h"
#include "gui/framework/text_fit.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/table_text.h"
#include "gui/pages/stations/station_lists.h"

namespace qx::gui {

using namespace qx::core;

namespace {

constexpr int IDC_NEXT_CALL_MAILBOX = 1376;
constexpr int IDC_MAILBOX_NUMBER = 1369;
constexpr int IDC_SUBSCRIBER_TYPE = 1370;
constexpr int IDC_RETENTION = 1375;
constexpr int IDC_MAX_MESSAGES = 1372;
constexpr int IDC_MAILBOX_TYPE = 1096;
constexpr int IDC_EXTENSION = 1371;

constexpr const char* kMailboxTypes[] = {"None", "Personal", "Group"};
constexpr const char* kPlayback[] = {"LIFO", "FIFO"};
constexpr const char* kSaveErase[] = {"Save", "Erase"};
constexpr const char* kDirectory[] = {"None", "1", "2", "3", "4", "5", "6", "7", "8", "All"};
constexpr const char* kSubscriber[] = {"Subscriber"};

// The Next Call Routing Mailbox: its number "0" to "15" on the page, its code in the table. A
// stored code of no routing mailbox shows empty; a text of none leaves the stored one.
constexpr FieldForm kNextCallForm =
    FieldForm{}
        .shownBy([](const FieldForm&, const FormView& v) {
          const auto shown = routingMailboxShown(v.storedText());
          return shown ? tableTextToScreen(*shown) : QString();
        })
        .enteredBy([](const FieldForm&, const FormView&, const QString& typed) {
          const auto code = routingMailboxStored(enteredText(typed));
          // keep() writes nothing, so a blank field shown for a foreign code does not wipe that
          // code on the next store; only a text that routingMailboxStored can turn into a code
          // replaces it.
          return code ? FormEntry::storeText(*code) : FormEntry::keep();
        })
        .checkedWhenLeftBy([](const FieldForm&, const FormView&, const QString& typed) {
          return fixOf(checkRoutingMailbox(enteredText(typed)));
        });

constexpr FieldForm kMailboxNumberForm = stationPortForm();

// Message counts and retention days are put right as they are left.
template <std::optional<Correction> (*Check)(int)>
constexpr FieldForm kCountForm = FieldForm{}.checkedWhenLeftBy(
    [](const FieldForm&, const FormView&, const QString& typed) -> std::optional<FormFix> {
      // Check is a template argument, so the lambda needs no capture and one form serves both
      // counts: checkRetentionDays and checkMaxMessages each make their own kCountForm.
      int value = 0;
      if (!parseInteger(typed, value)) return std::nullopt;  // the store's own check says so
      return fixOf(Check(value));
    });

// Written after a dot, it expands to a raises(...) call on the row. c.group picks the station's
// entry in the 1808 flag row, the same index the data cells use, so a change flags only its own
// station.
#define QX_1808 raises(QX_FLAG_CELL(f.g_station_modified[STATION_ROW_1808][c.group]))

// The id in a row must be the id CreateControls gives the control. A row that stores ends in
// QX_1808; the one row without it, IDC_MAILBOX_NUMBER, is showOnly and so has no change to flag.
const FieldRow kFields[] = {
    checkField(1368, QX_INT_CELL(db.g_mailbox_next_call_rte_dial_option[c.group])).QX_1808,
    checkField(1364, QX_INT_CELL(db.g_mailbox_aa_dnd[c.group])).QX_1808,
    comboField(1374, QX_INT_CELL(db.g_mailbox_auto_save_erase[c.group])).items(kSaveErase).QX_1808,
    checkField(1366, QX_INT_CELL(db.g_mailbox_auto_time_stamp[c.group])).QX_1808,
    comboField(IDC_MAILBOX_TYPE, QX_INT_CELL(db.g_mailbox_type[c.group]))
        .items(kMailboxTypes)
        .QX_1808,
    editField(IDC_EXTENSION, QX_TEXT_CELL(db.g_mailbox_extension_text[c.group]))
        .maxLength(3)
        .QX_1808,
    editField(IDC_NEXT_CALL_MAILBOX, QX_TEXT_CELL(db.g_mailbox_next_call_rte_mbox[c.group]))
        .shownAs(kNextCallForm)
        .QX_1808,
    // Hidden: shown only, never stored.
    editField(IDC_MAILBOX_NUMBER, QX_TEXT_CELL(db.g_mailbox_next_call_rte_mbox_bulk[c.group]))
        .shownAs(kMailboxNumberForm)
        .showOnly(),
    checkField(1365, QX_INT_CELL(db.g_mailbox_force_unscreened_transfer[c.group])).QX_1808,
    comboField(IDC_SUBSCRIBER_TYPE, QX_INT_CELL(db.g_mailbox_subscriber_type[c.group]))
        .items(kSubscriber)
        .QX_1808,
    numberField(IDC_RETENTION, QX_INT_CELL(db.g_mailbox_retention_days[c.group]))
        .shownAs(kCountForm<checkRetentionDays>)
        .QX_1808,
    numberField(IDC_MAX_MESSAGES, QX_INT_CELL(db.g_mailbox_max_messages[c.group]))
        .shownAs(kCountForm<checkMaxMessages>)
        .QX_1808,
    checkField(1362, QX_INT_CELL(db.g_mailbox_record_beep[c.group])).QX_1808,
    comboField(1373, QX_INT_CELL(db.g_mailbox_playback_order[c.group])).items(kPlayback).QX_1808,
    checkField(1367, QX_INT_CELL(db.g_mailbox_sys_admin[c.group])).QX_1808,
    checkField(1363, QX_INT_CELL(db.g_mailbox_update_mw_lamp[c.group])).QX_1808,
    comboField(1377, QX_INT_CELL(db.g_mailbox_directory[c.group])).items(kDirectory).QX_1808,
};

#undef QX_1808

}  // namespace

// The base class gets the dialog id, the title and the rows; this class adds only the controls and
// the enabling.
ExtensionMailboxOptionsPPage::ExtensionMailboxOptionsPPage()
    : StationPage(IDD, QStringLiteral("Mailbox"), kFields) {}

void ExtensionMailboxOptionsPPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(4, 4, 4, 4);
  auto* box = new QGroupBox(QStringLiteral("Pellatone Mailbox Options (1808)"), window);
  outer->addWidget(box);
  outer->addStretch();
  auto* grid = new QGridLayout(box);
  // A label goes in the given column and its control in the next, so a labelled pair takes two
  // columns; labelField ties the two together.
  const auto row = [&](int r, int column, const char* label, QWidget* control) {
    auto* text = new QLabel(QString::fromLatin1(label), box);
    labelField(text, control);
    grid->addWidget(text, r, column);
    grid->addWidget(control, r, column + 1);
  };
  const auto edit = [&](int id) {
    auto* e = makeControl<QLineEdit>(box, id);
    e->setAlignment(Qt::AlignHCenter);
    // 32767 is QLineEdit's own default, so only the routing mailbox field is really limited, to 3
    // characters; the two counts are only sized by a sample of 5 and leave the range to their
    // checks.
    e->setMaxLength(id == IDC_NEXT_CALL_MAILBOX ? 3 : 32767);
    fitEditToText(e, digitSample(id == IDC_NEXT_CALL_MAILBOX ? 3 : 5));
    return e;
  };
  auto* type = makeControl<QComboBox>(box, IDC_MAILBOX_TYPE);
  type->setEditable(true);
  type->setInsertPolicy(QComboBox::NoInsert);
  row(0, 0, "Mailboox Type", type);
  row(1, 0, "Next Call Routing Mailbox", edit(IDC_NEXT_CALL_MAILBOX));
  row(2, 0, "Number of Messages", edit(IDC_MAX_MESSAGES));
  row(3, 0, "Message Retention Time", edit(IDC_RETENTION));
  grid->addWidget(new QLabel(QStringLiteral("Days (0=IND, 1-90)"), box), 3, 2);
  row(4, 0, "Message Playback", makeControl<QComboBox>(box, 1373));
  row(5, 0, "Auto Save/Erase", makeControl<QComboBox>(box, 1374));
  row(6, 0, "Include in Directory", makeControl<QComboBox>(box, 1377));
  const char* const checks[][2] = {{"1367", "System Administrator Mailbox"},
                                   {"1364", "Automated Attendant DND"},
                                   {"1366", "Auto Time Stamp"},
                                   {"1365", "Force Unscreened Transfer"},
                                   {"1368", "Next Call Routing Mailbox Dialing Option"},
                                   {"1362", "Record Conversation Beep"},
                                   {"1363", "Update Message Waiting Lamp"}};
  int r = 0;
  // The ids are held as text so that one array of strings carries both parts; toInt turns "1367"
  // into 1367. The boxes fill column 3 from row 0 down, beside the labelled fields.
  for (const auto& [id, text] : checks)
    grid->addWidget(
        makeControl<QCheckBox>(box, QString::fromLatin1(id).toInt(), QString::fromLatin1(text)),
        r++, 3);
  // Nothing shows these: their values stay as stored.
  for (QWidget* hidden : std::initializer_list<QWidget*>{
           makeControl<QLineEdit>(box, IDC_EXTENSION),
           makeControl<QLineEdit>(box, IDC_MAILBOX_NUMBER),
           makeControl<QComboBox>(box, IDC_SUBSCRIBER_TYPE), makeControl<QCheckBox>(box, 1361)})
    hidden->hide();
  // Hidden or not, the field takes no typing, in line with its showOnly row.
  control<QLineEdit>(IDC_MAILBOX_NUMBER)->setReadOnly(true);
  GetDlgItem(IDC_SUBSCRIBER_TYPE)->setEnabled(false);
}

void ExtensionMailboxOptionsPPage::afterLoad() {
  // Only the built-in voice mail has these mailboxes to edit, after a move to another station
  // as on activation.
  bool pellatone = false;
  {
    // The lock covers only the read of g_vm_type; the widgets are changed after it is released.
    std::lock_guard lock(databaseMutex());
    pellatone = g_vm_type == VM_TYPE_BUILT_IN;
  }
  // The subscriber type is passed over, or a built-in voice mail would switch on the combo that
  // CreateControls turned off. The loop sets both on and off, so controls greyed by an earlier
  // load come back when the voice mail type allows it.
  for (int id : dataControls())
    if (QWidget* w = GetDlgItem(id); w != nullptr && id != IDC_SUBSCRIBER_TYPE)
      w->setEnabled(pellatone);
}

}  // namespace qx::gui
