/*
 * Describes the options of a voice mail mailbox in one table and builds from it the field rows,
 * the layout and the checks that two mailbox families share. Each family picks the options that
 * have a row in its own table, and the page shows one column of that table. Loading records which
 * type-dependent controls were enabled, and after the gate the mailbox type decides which box is
 * active. Edits are checked as a field is left. Edited next mailboxes are checked again in
 * checkPage, before nextMailboxEntered turns their text into the stored code.
 */
#include "gui/pages/voice_mail/mailbox_options_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <mutex>

#include "core/database/database.h"
#include "core/rules/voice_mail/vm_field_checks.h"
#include "core/rules/voice_mail/vm_mailboxes.h"
#include "gui/framework/focus_check.h"
#include "gui/framework/page_look.h"
#include "gui/framework/text_fit.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/table_text.h"

namespace qx::gui {

using namespace mailbox_ids;

// ---- The families --------------------------------------------------------------------------

namespace {

using namespace qx::core;

// Paired by position with kDialTableValues, so an entry added, removed or moved here needs the
// same change there.
constexpr const char* kDialTables[] = {"  1", "  2", "  3", "  4", "  5", "  6", "  7", "  8",
                                       "  9", "10",  "11",  "12",  "13",  "14",  "15",  "16"};
// The list starts at table 1, so position and number differ by one: position 0 stands for 1 and
// position 15 for 16.
constexpr int kDialTableValues[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
// Starts at 0, so each position already equals the number shown and no value array goes with it.
constexpr const char* kRepeats[] = {"  0", "  1", "  2", "  3", "  4", "  5",
                                    "  6", "  7", "  8", "  9", "10"};
constexpr const char* kPlayback[] = {"LIFO", "FIFO"};
constexpr const char* kSaveErase[] = {"Save", "Erase"};
// Ten entries: "None" at position 0, the lists 1 to 8 at their own numbers and "All" at position
// 9.
constexpr const char* kIncludeInDirectory[] = {"None", "1", "2", "3", "4",
                                               "5",    "6", "7", "8", "All"};
// Given to its option without a value array, unlike the dial tables, although "1" sits at position
// 0.
constexpr const char* kDirectoryLists[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
constexpr const char* kMinimumLetters[] = {"1", "2", "3"};
constexpr const char* kNameMatch[] = {"First", "Last"};
constexpr const char* kTransferOptions[] = {"UTRF", "STRF"};

using K = FieldKind;
using B = MailboxBox;
// Marks an option the routing family does not have; the MailboxFamily constructor skips such an
// option, so it gets neither a row nor a type control.
constexpr int kNone = kNoMailboxRow;

// Every option, in the order the store checks them (messages come in this order).
constexpr MailboxOption kOptions[] = {
    {K::Check, IDC_CR_FAX, B::CallRouting, MMB_CR_FAX_DETECTION, RMB_FAX_DETECTION},
    {K::Check, IDC_ENABLED, B::Head, MMB_ENABLED, RMB_ENABLED},
    {K::Check, IDC_HANG_UP, B::Announcement, MMB_HANG_UP_AFTER_ANNOUNCEMENT,
     RMB_HANG_UP_AFTER_ANNOUNCEMENT},
    {K::Check, 1037, B::Subscriber, MMB_RECORD_CONVERSATION_BEEP, kNone},
    {K::Check, 1038, B::Subscriber, MMB_UPDATE_MW_LAMP, kNone},
    {K::Check, 1039, B::Subscriber, MMB_AA_DND, kNone},
    {K::Check, 1040, B::Subscriber, MMB_FORCE_UNSCREENED_TRANSFER, kNone},
    {K::Check, 1041, B::Subscriber, MMB_AUTO_TIME_STAMP, kNone},
    {K::Check, 1042, B::Subscriber, MMB_SYS_ADMIN_MAILBOX, kNone},
    {K::Check, 1043, B::Subscriber, MMB_NEXT_CALL_RTE_DIAL_OPTION, kNone},
    {K::Combo, IDC_TYPE, B::Head, MMB_TYPE, RMB_TYPE},
    {K::Combo, IDC_PLAYBACK, B::Subscriber, MMB_PLAYBACK_ORDER, kNone, kPlayback},
    {K::Combo, IDC_SAVE_ERASE, B::Subscriber, MMB_AUTO_SAVE_ERASE, kNone, kSaveErase},
    {K::Number, IDC_RETENTION, B::Subscriber, MMB_RETENTION_DAYS, kNone},
    {K::Number, IDC_MAX_MESSAGES, B::Subscriber, MMB_MAX_MESSAGES, kNone},
    {K::Combo, IDC_DIAL_ACTION, B::CallRouting, MMB_DIAL_ACTION_TABLE, RMB_DIAL_ACTION_TABLE,
     kDialTables, kDialTableValues},
    {K::Number, IDC_CR_STRF, B::CallRouting, MMB_CR_STRF_TIMEOUT, RMB_STRF_TIMEOUT},
    {K::Number, IDC_CR_DIALING, B::CallRouting, MMB_CR_DIALING_TIMEOUT, RMB_DIALING_TIMEOUT},
    {K::Combo, IDC_REPEAT, B::Announcement, MMB_REPEAT_ANNOUNCEMENT, RMB_REPEAT_ANNOUNCEMENT,
     kRepeats},
    {K::Combo, IDC_INCLUDE_IN_DIRECTORY, B::Subscriber, MMB_INCLUDE_IN_DIRECTORY, kNone,
     kIncludeInDirectory},
    {K::Check, IDC_DIR_FAX, B::Directory, MMB_DIR_FAX_DETECTION, RMB_DIR_FAX_DETECTION},
    {K::Number, IDC_DIR_STRF, B::Directory, MMB_DIR_STRF_TIMEOUT, RMB_DIR_STRF_TIMEOUT},
    {K::Number, IDC_DIR_DIALING, B::Directory, MMB_DIR_DIALING_TIMEOUT, RMB_DIR_DIALING_TIMEOUT},
    {K::Combo, IDC_TRANSFER_OPTION, B::Directory, MMB_DIR_TRANSFER_OPTION, RMB_DIR_TRANSFER_OPTION,
     kTransferOptions},
    {K::Combo, IDC_NAME_MATCH, B::Directory, MMB_DIR_NAME_MATCH, RMB_DIR_NAME_MATCH, kNameMatch},
    {K::Combo, IDC_DIR_LIST, B::Directory, MMB_DIR_LIST, RMB_DIR_LIST, kDirectoryLists},
    {K::Combo, IDC_MINIMUM_LETTERS, B::Directory, MMB_DIR_MINIMUM_LETTERS, RMB_DIR_MINIMUM_LETTERS,
     kMinimumLetters},
    {K::Edit, IDC_SUB_NEXT, B::Subscriber, MMB_SUB_NEXT_CALL_RTE_MBOX, kNone},
    {K::Edit, IDC_ANN_NEXT, B::Announcement, MMB_ANN_NEXT_CALL_RTE_MBOX, RMB_ANNOUNCE_NEXT_MAILBOX},
    {K::Edit, IDC_DIR_NEXT, B::Directory, MMB_DIR_NEXT_CALL_RTE_MBOX, RMB_DIR_NEXT_MAILBOX},
};

// The option as a row over table row `row` of the family's table.
FieldRow optionRow(const MailboxOption& option, const MailboxFamilyDef& family, int row) {
  // The family's table supplies the cells, and `row` reaches them later as c.param, so one set of
  // cells serves every option of the family.
  const MailboxTable& table = family.table;
  // A next mailbox is kept as text and needs the code-to-number form, so it uses the text cell;
  // the other kinds use the integer cell.
  const FieldRow shown = option.kind == K::Edit
                             ? editField(option.control, table.text).shownAs(kNextMailboxForm)
                             : fieldOver(option.kind, option.control, table.value);
  // The type's entry in kOptions has no list because the two families number their types
  // differently; its items come from the family instead.
  return shown.withParam(row)
      .items(option.control == IDC_TYPE ? family.types : option.items)
      .values(option.values)
      .raises(table.modified);
}

// The cells of mailbox table `name` (row c.param, mailbox c.group) and its mailboxes' change
// flags, entry `flagRow` of g_mailbox_modified.mailbox.
#define QX_MAILBOX_TABLE(name, flagRow)                                         \
  MailboxTable {                                                                \
    QX_INT_CELL(db.name.value[static_cast<std::size_t>(c.param)][c.group]),     \
        QX_TEXT_CELL(db.name.text[static_cast<std::size_t>(c.param)][c.group]), \
        QX_FLAG_CELL(f.g_mailbox_modified.mailbox[flagRow][c.group])            \
  }

// The position is the type value, so the order must agree with the MAILBOX_TYPE constants that
// masterMailboxFamily puts in boxTypes.
constexpr const char* kMasterTypes[] = {"Undefined", "Call Routing", "Announcement", "Subscriber",
                                        "Directory"};
// The directory entry has no text for a malformed number, and that null also makes checkPage
// switch off the form test for it.
constexpr NextMailboxDef kMasterNextMailboxes[] = {
    {IDC_SUB_NEXT, kVmSubNextMailboxBadForm, kVmSubNextMailboxNoMailbox},
    {IDC_ANN_NEXT, kVmAnnNextMailboxBadForm, kVmAnnNextMailboxNoMailbox},
    {IDC_DIR_NEXT, nullptr, kVmDirNextMailboxNoMailbox},
};

// Without a Subscriber entry, "Directory" is at position 3 here but at 4 in the master list, so a
// type value means nothing without its family.
constexpr const char* kRoutingTypes[] = {"Undefined", "Call Routing", "Announcement", "Directory"};
// The routing pages name the Announcement entry with the Subscriber texts.
constexpr NextMailboxDef kRoutingNextMailboxes[] = {
    {IDC_ANN_NEXT, kVmSubNextMailboxBadForm, kVmSubNextMailboxNoMailbox},
    {IDC_DIR_NEXT, nullptr, kVmDirNextMailboxNoMailbox},
};

}  // namespace

// Walks kOptions once, so the rows come out in the order of that table. It reads the copy in
// `def`, which is declared before the vectors and is therefore already set.
MailboxFamily::MailboxFamily(const MailboxFamilyDef& family) : def(family) {
  for (const MailboxOption& option : kOptions) {
    // def.row is a pointer to member that selects masterRow or routingRow. For IDC_RETENTION the
    // master family gets MMB_RETENTION_DAYS, while the routing family gets kNone and skips the
    // option.
    const int row = option.*def.row;
    if (row == kNoMailboxRow) continue;
    rows.push_back(optionRow(option, def, row));
    // Head controls stay out of the type enabling: were the type list itself disabled by a type,
    // the user could not choose another. For other boxes the enum value indexes boxTypes, so both
    // must keep the same order.
    if (option.box != B::Head)
      typeControls.push_back({option.control, def.boxTypes[static_cast<std::size_t>(option.box)]});
  }
}

// Built on the first call and then kept for the life of the program, which the pages rely on since
// they hold only a reference to it.
const MailboxFamily& masterMailboxFamily() {
  // The hidden extension rows 17, 21 and 24 are no options: they keep what the table holds.
  static const MailboxFamily family({
      "Master Mailbox Options (8005)",
      &MailboxOption::masterRow,
      QX_MAILBOX_TABLE(g_vm_master_mailbox, MAILBOX_ROW_8005),
      kMasterTypes,
      {kNoMailboxType, MAILBOX_TYPE_CALL_ROUTING, MAILBOX_TYPE_ANNOUNCEMENT,
       MAILBOX_TYPE_SUBSCRIBER, MAILBOX_TYPE_DIRECTORY},
      kMasterNextMailboxes,
  });
  return family;
}

// The Subscriber place in boxTypes is kNoMailboxType, which makes hasBox false and leaves that box
// out of the form. This has to agree with the kNone rows of the Subscriber options in kOptions.
const MailboxFamily& routingMailboxFamily() {
  static const MailboxFamily family({
      "Routing Mailbox Options (8006)",
      &MailboxOption::routingRow,
      QX_MAILBOX_TABLE(g_vm_routing_mailbox, MAILBOX_ROW_8006),
      kRoutingTypes,
      {kNoMailboxType, ROUTING_MAILBOX_CALL_ROUTING, ROUTING_MAILBOX_ANNOUNCEMENT, kNoMailboxType,
       ROUTING_MAILBOX_DIRECTORY},
      kRoutingNextMailboxes,
  });
  return family;
}

#undef QX_MAILBOX_TABLE

namespace {

QString latin1(const char* text) { return QString::fromLatin1(text); }
// The text of a next mailbox that is not defined, put in place of a malformed entry both as the
// field is left and in checkPage.
QString und() { return QStringLiteral("UND"); }

// A box of label and control pairs, filled row by row.
class Box {
 public:
  Box(QWidget* parent, QVBoxLayout* into, const char* title)
      : m_box(new QGroupBox(latin1(title), parent)), m_grid(new QGridLayout(m_box)) {
    m_grid->setVerticalSpacing(2);
    into->addWidget(m_box);
  }
  QWidget* widget() const { return m_box; }
  QGridLayout* grid() const { return m_grid; }

  // `label`, the control, and an optional unit after it, at (row, column .. column + 2).
  QLabel* add(int row, int column, const char* label, QWidget* control,
              const char* unit = nullptr) {
    // Without a label the control still goes to column + 1, so it stays in line with the rows
    // above and below, and the result is null.
    QLabel* text = label != nullptr ? new QLabel(latin1(label), m_box) : nullptr;
    if (text != nullptr) m_grid->addWidget(text, row, column);
    m_grid->addWidget(control, row, column + 1);
    // The unit takes the third column, which is why callers place their fields at columns 0, 3, 6
    // and 9.
    if (unit != nullptr) m_grid->addWidget(new QLabel(latin1(unit), m_box), row, column + 2);
    return text;
  }
  // The same, for a label that other boxes of the form have too: the field is named for its
  // box, as a grid's cell is for its row ("Directory Mailbox, STRF Timeout").
  void addShared(int row, int column, const char* label, QWidget* control,
                 const char* unit = nullptr) {
    QLabel* text = add(row, column, label, control, unit);
    nameGridCell(control, gridCellName(m_box->title(), latin1(label)), text);
  }
  // Spans the three columns that a label, control and unit would take, so check boxes and labelled
  // fields can share a grid.
  QCheckBox* check(int row, int column, int id, const char* text) {
    auto* box = makeControl<QCheckBox>(m_box, id, latin1(text));
    m_grid->addWidget(box, row, column, 1, 3);
    return box;
  }
  void checkShared(int row, int column, int id, const char* text) {
    nameGridCell(check(row, column, id, text), gridCellName(m_box->title(), latin1(text)));
  }
  // `right` only chooses between right-aligned and centred text; the width is fitted to five
  // digits either way.
  QLineEdit* edit(int id, bool right) {
    auto* e = makeControl<QLineEdit>(m_box, id);
    e->setAlignment(right ? Qt::AlignRight : Qt::AlignHCenter);
    fitEditToText(e, digitSample(5));
    return e;
  }
  QComboBox* combo(int id) { return makeControl<QComboBox>(m_box, id); }

 private:
  // Must stay declared before m_grid: members are initialised in declaration order, and the grid
  // is constructed on this box.
  QGroupBox* m_box;
  QGridLayout* m_grid;
};

}  // namespace

// ---- Layout ------------------------------------------------------------------------------

void MailboxOptionsForm::build(QWidget* window, const QString& title, bool subscriberBox) {
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(4, 4, 4, 4);
  auto* frame = new QGroupBox(title, window);
  outer->addWidget(frame);
  // Takes up the spare height, so the frame stays at the top of a tall window instead of being
  // stretched.
  outer->addStretch();
  auto* inner = new QVBoxLayout(frame);

  auto* head = new QHBoxLayout;
  head->addWidget(new QLabel(QStringLiteral("Mailbox"), frame));
  // Left empty here; afterLoad fills in the number each time the page loads.
  auto* mailbox = makeControl<QLineEdit>(frame, IDC_MAILBOX);
  mailbox->setReadOnly(true);
  // Read-only alone would still let the field take focus by tab or click.
  mailbox->setFocusPolicy(Qt::NoFocus);
  mailbox->setAlignment(Qt::AlignHCenter);
  fitEditToText(mailbox, digitSample(5));
  head->addWidget(mailbox);
  head->addSpacing(12);
  head->addWidget(new QLabel(QStringLiteral("Type"), frame));
  head->addWidget(makeControl<QComboBox>(frame, IDC_TYPE));
  head->addWidget(makeControl<QCheckBox>(frame, IDC_ENABLED, QStringLiteral("Enabled")));
  head->addStretch();
  inner->addLayout(head);

  // The Box helpers are locals, but the widgets they create have Qt parents and live on after
  // build returns.
  Box routing(frame, inner, "Call Routing Mailbox");
  routing.add(0, 0, "Dial Action Table", routing.combo(IDC_DIAL_ACTION));
  routing.checkShared(0, 3, IDC_CR_FAX, "Fax Detection");
  routing.addShared(0, 6, "STRF Timeout", routing.edit(IDC_CR_STRF, true), "Sec. (0-255)");
  routing.addShared(0, 9, "Dialing Timeout", routing.edit(IDC_CR_DIALING, true), "Sec. (0-99)");
  // Four groups of three columns fill 0 to 11, so column 12 is the first free one and absorbs the
  // spare width.
  routing.grid()->setColumnStretch(12, 1);

  Box announcement(frame, inner, "Announcement Mailbox");
  announcement.addShared(0, 0, "Next Call Routing Mailbox", announcement.edit(IDC_ANN_NEXT, false));
  announcement.add(0, 3, "Repeat Announcement", announcement.combo(IDC_REPEAT));
  announcement.check(0, 6, IDC_HANG_UP, "Hang Up After Announcement");
  // Only three groups here, so the free column is 9.
  announcement.grid()->setColumnStretch(9, 1);

  // Without this box its controls do not exist, so code that looks them up, such as the length
  // limit at the end of build, must accept null.
  if (subscriberBox) {
    Box sub(frame, inner, "Subscriber Mailbox");
    sub.addShared(0, 0, "Next Call Routing Mailbox", sub.edit(IDC_SUB_NEXT, false));
    sub.add(0, 3, "Number of Messages", sub.edit(IDC_MAX_MESSAGES, false));
    sub.add(0, 6, "Message Retention Time", sub.edit(IDC_RETENTION, true), "Days (0-90)");
    sub.add(1, 0, "Message Playback", sub.combo(IDC_PLAYBACK));
    sub.add(1, 3, "Auto Save/Erase", sub.combo(IDC_SAVE_ERASE));
    sub.add(1, 6, "Include in Directory", sub.combo(IDC_INCLUDE_IN_DIRECTORY));
    // The plain numbers of these check boxes must match those in kOptions, which tie each one to
    // its table row.
    sub.check(2, 0, 1042, "System Administrator Mailbox");
    sub.check(3, 0, 1039, "Automated Attendant DND");
    sub.check(4, 0, 1041, "Auto Time Stamp");
    sub.check(2, 3, 1040, "Force Unscreened Transfer");
    sub.check(3, 3, 1043, "Next Call Routing Mailbox Dialing Option");
    sub.check(2, 6, 1037, "Record Conversation Beep");
    sub.check(3, 6, 1038, "Update Message Waiting Lamp");
    sub.grid()->setColumnStretch(9, 1);
  }

  Box directory(frame, inner, "Directory Mailbox");
  directory.add(0, 0, "Directory List", directory.combo(IDC_DIR_LIST));
  directory.checkShared(0, 3, IDC_DIR_FAX, "Fax Detection");
  directory.addShared(0, 6, "STRF Timeout", directory.edit(IDC_DIR_STRF, true), "Sec. (0-255)");
  directory.addShared(0, 9, "Dialing Timeout", directory.edit(IDC_DIR_DIALING, true),
                      "Sec. (0-99)");
  directory.add(1, 0, "Minimum Letters", directory.combo(IDC_MINIMUM_LETTERS));
  directory.add(1, 3, "Name Match", directory.combo(IDC_NAME_MATCH));
  directory.add(1, 6, "Transfer Option", directory.combo(IDC_TRANSFER_OPTION));
  directory.addShared(1, 9, "Next Call Routing Mailbox", directory.edit(IDC_DIR_NEXT, false));
  directory.grid()->setColumnStretch(12, 1);

  // Each next mailbox takes "UND" or a number up to 15.
  for (int id : {IDC_ANN_NEXT, IDC_SUB_NEXT, IDC_DIR_NEXT})
    if (auto* e = findControl<QLineEdit>(window, id)) e->setMaxLength(3);
}

// ---- The page ----------------------------------------------------------------------------

MailboxOptionsPage::MailboxOptionsPage(int templateId, QString caption, VmPrograms programs,
                                       const MailboxFamily& family, int column)
    : VoiceMailPage(templateId, std::move(caption), family.rows, programs, VmGate::BuiltIn),
      m_family(family),
      m_column(column) {}

// The title and the choice of boxes both come from the family, so one page class serves both
// programs.
void MailboxOptionsPage::CreateControls(QWidget* window) {
  MailboxOptionsForm::build(window, QString::fromLatin1(m_family.def.title),
                            m_family.hasBox(MailboxBox::Subscriber));
}

bool MailboxOptionsPage::OnInitDialog() {
  VoiceMailPage::OnInitDialog();
  // One range list serves both families; a range whose control this page does not have is passed
  // over. The check captures the control number by value, because `r` ends with the loop.
  for (const qx::core::VmMailboxRange& r : qx::core::vmMailboxRanges())
    if (auto* edit = control<QLineEdit>(r.control))
      installFocusCheck(edit, [this, id = r.control] { return checkRangeField(id); });
  return true;
}

// A reload that keeps the user's edits also keeps the number already on screen, so the number
// stays the one loaded along with the unedited page.
void MailboxOptionsPage::loadExtra(bool keepEdits) {
  if (!keepEdits) m_mailboxNumber = loadMailboxNumber();
}

// ---- Enabling ----------------------------------------------------------------------------

void MailboxOptionsPage::afterLoad() {
  // Shown only, and not a row: it follows no gate.
  if (auto* number = control<QLineEdit>(IDC_MAILBOX)) number->setText(m_mailboxNumber);
  // What the type controls showed before the gate: a type outside the list keeps it.
  m_typeStates.clear();
  // One state is recorded per type control, with false for a missing one, so that index k means
  // the same control in both vectors.
  for (const MailboxTypeControl& t : m_family.typeControls) {
    QWidget* w = GetDlgItem(t.control);
    m_typeStates.push_back(w != nullptr && w->isEnabled());
  }
  // Has to follow the loop above: the gate may change the enabled states, and afterGate needs the
  // earlier ones for a type outside the list.
  VoiceMailPage::afterLoad();
}

// Uses the held type value rather than the list's selection, since a stored value outside the list
// has no entry to select. In the master family, with five types, 4 enables the directory controls
// and 5 takes the fallback.
void MailboxOptionsPage::afterGate() {
  const int type = fieldValue(IDC_TYPE);
  if (type >= 0 && type < m_family.typeCount()) {
    EnableTypeControls(type);
    return;
  }
  // Stops at the shorter vector, so nothing is touched while no states have been recorded.
  for (std::size_t k = 0; k < m_family.typeControls.size() && k < m_typeStates.size(); ++k)
    if (QWidget* w = GetDlgItem(m_family.typeControls[k].control)) w->setEnabled(m_typeStates[k]);
}

// "Undefined" is in the list but enables no box, so choosing it disables every type control. A
// value outside the list changes nothing.
void MailboxOptionsPage::EnableTypeControls(int type) {
  if (type < 0 || type >= m_family.typeCount()) return;
  for (const MailboxTypeControl& t : m_family.typeControls)
    if (QWidget* w = GetDlgItem(t.control)) w->setEnabled(t.type == type);
}

// Only the type affects other controls, so edits of other fields need nothing more here.
void MailboxOptionsPage::onUserEdit(int id) {
  if (id != IDC_TYPE) return;
  if (auto* combo = control<QComboBox>(IDC_TYPE)) {
    // The new type is stored as the held value as well, so that a later afterGate enables the same
    // box as the call below.
    setFieldValue(IDC_TYPE, combo->currentIndex());
    EnableTypeControls(combo->currentIndex());
  }
}

// ---- Checks as a field is left -----------------------------------------------------------

// A held number only passed through stays as the tables hold it; text typed that is no number
// shows the field's number again.
bool MailboxOptionsPage::checkRangeField(int id) {
  // A field the user has not typed into passes even when its stored number is out of range, so
  // tabbing through the page changes nothing.
  const qx::core::VmMailboxRange* r = qx::core::vmMailboxRange(id);
  auto* edit = control<QLineEdit>(id);
  if (r == nullptr || edit == nullptr || !typedInto(id)) return true;
  int value = 0;
  // The only case that returns false. The held text is put back after the message, so the entry
  // that could not be read does not stay on screen.
  if (!parseInteger(edit->text(), value)) {
    AfxMessageBox(textPleaseEnterInteger(), MB_ICONEXCLAMATION);
    edit->setText(fieldText(id));
    return false;
  }
  // Both limits are inclusive: with a range of 0 to 90, 90 is accepted and 91 is replaced.
  const bool inRange = value >= r->min && value <= r->max;
  // Without showsAccepted an accepted entry keeps the text as typed; with it, the code below
  // rewrites the field from the parsed number.
  if (inRange && !r->showsAccepted) return true;
  if (!inRange) {
    AfxMessageBox(latin1(r->message));
    // The replacement goes through the same steps as an accepted number and the result is true, so
    // the user gets the message but is not held in the field.
    value = r->replacement;
  }
  const QString shown = QString::number(value);
  // The control and the page's held text are set together so that they cannot differ.
  edit->setText(shown);
  setFieldText(id, shown);
  return true;
}

// ---- Write-back --------------------------------------------------------------------------

// The edited next mailboxes, in the family's order, before anything is written. Leaving stops
// at a malformed one (its field shows "UND"); a commit goes on and stores "UND" for it.
bool MailboxOptionsPage::checkPage() {
  for (const NextMailboxDef& def : m_family.def.nextMailboxes) {
    // An untouched field may show "UND" for a stored text that names no mailbox; skipping it keeps
    // that text in the table.
    if (!fieldEdited(def.control)) continue;
    // Text that cannot be converted for the table is judged as an empty entry.
    const std::optional<std::string> typed = screenToTableText(fieldText(def.control));
    const auto entry =
        qx::core::nextMailboxEntry(typed.value_or(std::string()), def.badForm != nullptr);
    switch (entry.outcome) {
      case qx::core::NextMailboxEntry::Stored:
        break;
      case qx::core::NextMailboxEntry::BadForm:
        // Replaced and shown before the message appears, so a commit that goes on afterwards finds
        // "UND" as the field's text.
        setFieldText(def.control, und());
        showField(def.control);
        AfxMessageBox(latin1(def.badForm));
        // Returning here leaves the later next mailboxes unchecked until the page is left again.
        // In a commit the break ends only the switch, and the loop goes on to the next one.
        if (leaving()) {
          if (QWidget* w = GetDlgItem(def.control)) w->setFocus();
          return false;
        }
        break;
      // Well formed but naming no mailbox: the edit is dropped and the loop continues, so unlike a
      // malformed entry it does not keep the page open.
      case qx::core::NextMailboxEntry::NoMailbox:
        AfxMessageBox(latin1(def.noMailbox));
        revertField(def.control);
        showField(def.control);
        break;
    }
  }
  return true;
}

// ---- The next mailboxes' form ------------------------------------------------------------

QString nextMailboxShown(const FieldForm&, const FormView& view) {
  // The fallback changes only what is shown; the stored text is not written here.
  return tableTextToScreen(qx::core::RoutingMailboxCodeToNumber(view.storedText()).value_or("UND"));
}

std::optional<FormFix> nextMailboxLeft(const FieldForm&, const FormView&, const QString& typed) {
  // Tests the form of the text alone; whether the mailbox exists is left to checkPage. An empty
  // result means the text needs no fix.
  if (qx::core::isNextMailboxText(typed.toStdString())) return std::nullopt;
  FormFix fix;
  fix.shown = und();
  fix.message = qx::core::kVmNextMailboxInvalid;
  return fix;
}

// The page's check has made the entry "UND" or a mailbox number.
FormEntry nextMailboxEntered(const FieldForm&, const FormView&, const QString& typed) {
  // The form test is off because checkPage has already replaced a malformed entry.
  const auto entry = qx::core::nextMailboxEntry(enteredText(typed), false);
  // Anything that does not resolve to a code leaves the table's text as it was.
  if (entry.outcome != qx::core::NextMailboxEntry::Stored) return FormEntry::keep();
  // Stores the code, not the typed number: an entry of 0 is kept as "344".
  return FormEntry::storeText(entry.code);
}

}  // namespace qx::gui
