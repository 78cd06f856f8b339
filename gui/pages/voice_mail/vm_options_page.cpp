#include "gui/pages/voice_mail/vm_options_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <mutex>

#include "core/database/enums.h"
#include "core/database/session_state.h"
#include "core/rules/common/destination_lookup.h"
#include "core/rules/voice_mail/vm_options.h"
#include "core/session/session_control.h"
#include "gui/framework/focus_check.h"
#include "gui/framework/text_fit.h"
#include "gui/framework/ui_seam.h"
#include "gui/pages/common/table_text.h"
#include "gui/pages/voice_mail/voice_mail_page.h"

namespace qx::gui {
namespace {

using qx::core::DestinationLookup;
using qx::core::VmOptionRange;

constexpr unsigned kFaxScope = qx::core::DEST_SCOPE_WITH_MAILBOXES;
constexpr int IDC_RETRY = 1035;
constexpr int IDC_PAGER = 1064;

// Online, nothing is editable before program 8004 itself has come (the page stores nothing
// before, so another voice-mail program alone opens no field); then only the built-in type.
bool editable(const qx::core::SystemDatabase& db) {
  if (qx::session::g_session_control.online() &&
      g_program_received.get(qx::core::RECEIVED_8001 + 3) == 0)
    return false;
  return db.g_vm_type == VM_TYPE_BUILT_IN;
}

// The fax transfer extension: typed as an extension, kept as its destination code. A malformed
// entry is UND (the page's check says so on a store), one that names nothing the stored value.
constexpr FieldForm kFaxForm =
    destinationForm(kFaxScope, EntryShape::Decimal, BadForm::StoredAsUnd)
        .shownBy(VoiceMailPage::codeShown)
        .saying(QX_FORM_TEXT(qx::core::kFaxBadFormAtField), QX_FORM_TEXT(qx::core::kFaxNoMatch))
        .checkedWhenLeft();

#define QX_VM_ROW \
  .raises(QX_FLAG_CELL(f.g_vm_options_modified)).enabledWhen(QX_ENABLE_RULE(editable(db)))

const FieldRow kFields[] = {
    checkField(IDC_RETRY, QX_INT_CELL(db.g_vm_options.pager_retry_until_ack))
        .label("Retry Pager Notify Until Acknowledged") QX_VM_ROW,
    numberField(1068, QX_INT_CELL(db.g_vm_options.busy_notify_interval)) QX_VM_ROW,
    numberField(1067, QX_INT_CELL(db.g_vm_options.notify_interval)) QX_VM_ROW,
    numberField(1069, QX_INT_CELL(db.g_vm_options.rna_notify_interval)) QX_VM_ROW,
    numberField(1070, QX_INT_CELL(db.g_vm_options.rna_notify_rings)) QX_VM_ROW,
    numberField(1071, QX_INT_CELL(db.g_vm_options.notify_attempts)) QX_VM_ROW,
    numberField(1060, QX_INT_CELL(db.g_vm_options.subscriber_message_length)) QX_VM_ROW,
    numberField(1061, QX_INT_CELL(db.g_vm_options.non_subscriber_message_length)) QX_VM_ROW,
    numberField(1062, QX_INT_CELL(db.g_vm_options.backup_advance_time)) QX_VM_ROW,
    editField(IDC_PAGER, QX_TEXT_CELL(db.g_vm_options.pager_callback_number))
        .maxLength(qx::core::kPagerCallbackMaxChars) QX_VM_ROW,
    numberField(1065, QX_INT_CELL(db.g_vm_options.pager_callback_dial_delay)) QX_VM_ROW,
    numberField(1066, QX_INT_CELL(db.g_vm_options.pager_notify_interval)) QX_VM_ROW,
    editField(VoiceMailConfigPPage::IDC_FAX, QX_TEXT_CELL(db.g_vm_options.fax_transfer_extension))
        .shownAs(kFaxForm) QX_VM_ROW,
};

#undef QX_VM_ROW

struct Entry {
  const char* label;
  int id;
  const char* unit;
};

QString latin1(const char* text) { return QString::fromLatin1(text); }

}  // namespace

VoiceMailConfigPPage::VoiceMailConfigPPage()
    : FieldPage(IDD, QStringLiteral("Options"), kFields, PageItem::None,
                QX_FLAG_CELL(f.g_program_received[qx::core::RECEIVED_8001 + 3])) {}

void VoiceMailConfigPPage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(4, 4, 4, 4);
  auto box = [&](const char* title, std::initializer_list<Entry> left,
                 std::initializer_list<Entry> right) {
    auto* group = new QGroupBox(latin1(title), window);
    auto* grid = new QGridLayout(group);
    grid->setVerticalSpacing(2);
    auto place = [&](const Entry& e, int row, int column) {
      if (e.id == IDC_RETRY) {
        grid->addWidget(makeControl<QCheckBox>(group, e.id, latin1(e.label)), row, column, 1, 3);
        return;
      }
      auto* edit = makeControl<QLineEdit>(group, e.id);
      grid->addWidget(new QLabel(latin1(e.label), group), row, column);
      grid->addWidget(edit, row, column + 1);
      if (e.id == IDC_FAX) {
        edit->setAlignment(Qt::AlignCenter);
      } else if (e.id != IDC_PAGER) {
        edit->setAlignment(Qt::AlignRight);
        grid->addWidget(new QLabel(latin1(e.unit), group), row, column + 2);
      }
      const int wide = e.id == IDC_PAGER ? 14 : 7;
      fitEditToText(edit, digitSample(wide));
    };
    int row = 0;
    for (const Entry& e : left) place(e, row++, 0);
    row = 0;
    for (const Entry& e : right) place(e, row++, 4);
    // A gap between the two columns; the spare room beyond the second.
    grid->setColumnMinimumWidth(3, 16);
    grid->setColumnStretch(7, 1);
    outer->addWidget(group);
  };
  box("Pellatone Options (8004)",
      {{"Subscriber Message Length", 1060, "Sec. (1-4095)"},
       {"Non-Subscriber Message Length", 1061, "Sec. (1-4095)"}},
      {{"Message Backup/Advance Time", 1062, "Sec. (1-60)"},
       {"Fax Transfer Extension", IDC_FAX, ""}});
  box("Notification Options",
      {{"Notification Attempts", 1071, "Attempts (1-99)"},
       {"Rings for RNA Notification", 1070, "Rings (1-99)"}},
      {{"Notification Interval", 1067, "Min. (1-255)"},
       {"Busy Notification Call Interval", 1068, "Min. (1-255)"},
       {"RNA Notification Call Interval", 1069, "Min. (1-255)"}});
  box("Pager Notification Options",
      {{"Pager Callback Number", IDC_PAGER, ""},
       {"Retry Pager Notify Until Acknowledged", IDC_RETRY, ""}},
      {{"Pager Notification Interval", 1066, "Min. (1-255)"},
       {"Pager Callback Dial Delay", 1065, "Sec. (0-99)"}});
  outer->addStretch();
}

bool VoiceMailConfigPPage::OnInitDialog() {
  FieldPage::OnInitDialog();
  if (auto* pager = control<QLineEdit>(IDC_PAGER))
    installFocusCheck(pager, [this] { return checkPager(); });
  for (const VmOptionRange& r : qx::core::vmOptionRanges())
    if (auto* edit = control<QLineEdit>(r.control))
      installFocusCheck(edit, [this, id = r.control] { return checkNumber(id); });
  return true;
}

bool VoiceMailConfigPPage::checkPager() {
  auto* edit = control<QLineEdit>(IDC_PAGER);
  // A stored number nobody typed into is kept as it is.
  if (edit == nullptr || edit->text().isEmpty() || !typedInto(IDC_PAGER)) return true;
  const std::string typed = edit->text().toLatin1().toStdString();
  const std::string kept = qx::core::filterPagerCallbackNumber(typed);
  if (kept.size() == static_cast<std::size_t>(edit->text().size())) return true;
  AfxMessageBox(latin1(qx::core::kPagerCallbackInvalid));
  edit->setText(QString::fromLatin1(kept));
  setFieldText(IDC_PAGER, edit->text());
  return false;
}

bool VoiceMailConfigPPage::checkNumber(int id) {
  auto* edit = control<QLineEdit>(id);
  const VmOptionRange* range = qx::core::vmOptionRange(id);
  if (edit == nullptr || range == nullptr || !typedInto(id)) return true;
  int value = 0;
  if (!parseInteger(edit->text(), value)) {
    AfxMessageBox(textPleaseEnterInteger(), MB_ICONEXCLAMATION);
    return false;
  }
  if (value >= range->min && value <= range->max) return true;
  AfxMessageBox(latin1(range->message));
  edit->setText(QString::number(range->replacement));
  setFieldText(id, edit->text());
  return true;
}

// What the focus checks correct, for a value the store meets before its field was left; a
// malformed fax entry becomes UND, keeps the page in front when it is left, and is stored as UND
// by a commit.
bool VoiceMailConfigPPage::checkPage() {
  for (const VmOptionRange& r : qx::core::vmOptionRanges()) {
    int value = 0;
    if (!typedInto(r.control)) continue;
    if (!parseInteger(fieldText(r.control), value) || (value >= r.min && value <= r.max)) continue;
    AfxMessageBox(latin1(r.message));
    setFieldText(r.control, QString::number(r.replacement));
    if (auto* edit = control<QLineEdit>(r.control)) edit->setText(QString::number(r.replacement));
  }
  const std::string fax = enteredText(fieldText(IDC_FAX));
  if (!fieldEdited(IDC_FAX) || fax == qx::core::kDestinationUnd || qx::core::isDecimalForm(fax))
    return true;
  setFieldText(IDC_FAX, undText());
  showField(IDC_FAX);
  AfxMessageBox(latin1(qx::core::kFaxBadFormAtStore));
  if (!leaving()) return true;
  focusField(IDC_FAX);
  return false;
}

}  // namespace qx::gui
