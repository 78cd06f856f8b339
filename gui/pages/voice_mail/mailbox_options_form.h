#pragma once
// The mailbox options of the built-in voice mail, shared by the master mailbox pages (program
// 8005) and the routing mailbox pages (program 8006).
//
// MailboxOptionsForm lays the controls out: the head ("Mailbox", "Type", "Enabled"), then the
// "Call Routing Mailbox", "Announcement Mailbox", optionally "Subscriber Mailbox", and "Directory
// Mailbox" boxes. Both families use the same control numbers.
//
// One table describes every option of the form (kind, control, box, list) with the row each
// family keeps it in; a family (MailboxFamily) takes the options it has as the rows of its field
// table, over its own table and change flags, and adds its title, types and texts.
//
// MailboxOptionsPage is a page over one column of a mailbox table:
//   - the rows of its field table show the numbers, lists and check boxes of that column;
//   - the "Mailbox" number is shown only, never edited;
//   - each "Next Call Routing Mailbox" is a row of kNextMailboxForm: it shows the routing mailbox
//     number and keeps its code ("0" shown, "344" kept). A stored text that names no routing
//     mailbox shows "UND" and stays as it is until the user edits that field;
//   - the mailbox type enables the options of its own box; a type the list does not have leaves
//     the boxes as they were. With another voice mail than the built-in one nothing is editable;
//   - as a field is left it is checked (the ranges and the next mailbox texts); as the page is
//     left or committed, an edited next mailbox is checked once more before anything is written:
//     a malformed entry becomes "UND" with its message and keeps the page when it is left (a
//     commit stores "UND" with the rest), an entry naming no mailbox gets back what was shown.
#include <QString>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "gui/pages/voice_mail/voice_mail_page.h"

class QWidget;

namespace qx::gui {

namespace mailbox_ids {
inline constexpr int IDC_MAILBOX = 1058;
inline constexpr int IDC_TYPE = 1096;
inline constexpr int IDC_ENABLED = 1044;
inline constexpr int IDC_CR_FAX = 1035;
inline constexpr int IDC_DIAL_ACTION = 1060;
inline constexpr int IDC_CR_STRF = 1061;
inline constexpr int IDC_CR_DIALING = 1062;
inline constexpr int IDC_ANN_NEXT = 1064;
inline constexpr int IDC_REPEAT = 1065;
inline constexpr int IDC_HANG_UP = 1036;
inline constexpr int IDC_SUB_NEXT = 1069;
inline constexpr int IDC_MAX_MESSAGES = 1067;
inline constexpr int IDC_RETENTION = 1068;
inline constexpr int IDC_PLAYBACK = 1097;
inline constexpr int IDC_SAVE_ERASE = 1098;
inline constexpr int IDC_INCLUDE_IN_DIRECTORY = 1377;
inline constexpr int IDC_DIR_LIST = 1072;
inline constexpr int IDC_DIR_FAX = 1045;
inline constexpr int IDC_DIR_STRF = 1070;
inline constexpr int IDC_DIR_DIALING = 1075;
inline constexpr int IDC_MINIMUM_LETTERS = 1071;
inline constexpr int IDC_NAME_MATCH = 1073;
inline constexpr int IDC_TRANSFER_OPTION = 1074;
inline constexpr int IDC_DIR_NEXT = 1076;
}  // namespace mailbox_ids

class MailboxOptionsForm {
 public:
  // Builds the controls into `window` under the group box `title`.
  static void build(QWidget* window, const QString& title, bool subscriberBox);
};

// A control the mailbox type enables: only while the type is `type`.
struct MailboxTypeControl {
  int control;
  int type;
};

// A "Next Call Routing Mailbox" of a family: its edit and the store's texts (badForm null: no
// form test).
struct NextMailboxDef {
  int control;
  const char* badForm;
  const char* noMailbox;
};

// The form of a next mailbox's row: the routing mailbox number shown for the code kept; a text
// that is neither "UND" nor a mailbox number becomes "UND" as the field is left.
QString nextMailboxShown(const FieldForm& form, const FormView& view);
std::optional<FormFix> nextMailboxLeft(const FieldForm& form, const FormView& view,
                                       const QString& typed);
FormEntry nextMailboxEntered(const FieldForm& form, const FormView& view, const QString& typed);
inline constexpr FieldForm kNextMailboxForm = FieldForm{}
                                                  .shownBy(nextMailboxShown)
                                                  .enteredBy(nextMailboxEntered)
                                                  .checkedWhenLeftBy(nextMailboxLeft);

// A family's mailbox table: the value and the text of table row c.param for mailbox c.group,
// and the change flag of the mailbox.
struct MailboxTable {
  IntCell value;
  TextCell text;
  FlagCell modified;
};

// The boxes of the form; a mailbox type enables the options of one box.
enum class MailboxBox : std::uint8_t { Head, CallRouting, Announcement, Subscriber, Directory };
inline constexpr std::size_t kMailboxBoxes = 5;
inline constexpr int kNoMailboxRow = -1;
inline constexpr int kNoMailboxType = -1;

// An option of the form and the row of each family's table that keeps it (kNoMailboxRow: the
// family's pages do not show it).
struct MailboxOption {
  FieldKind kind;  // Edit: a next mailbox, a row of kNextMailboxForm
  int control;
  MailboxBox box;
  int masterRow;
  int routingRow;
  std::span<const char* const> items = {};  // none for the type: the family's own list
  std::span<const int> values = {};
};

// What tells the two families apart.
struct MailboxFamilyDef {
  const char* title;
  int MailboxOption::*row;  // the family's table row of each option
  MailboxTable table;
  std::span<const char* const> types;  // the type list; a type's position is its value
  // By MailboxBox: the type that enables the box's options; kNoMailboxType for the head and
  // for a box the family's form does not have.
  std::array<int, kMailboxBoxes> boxTypes;
  std::span<const NextMailboxDef> nextMailboxes;  // in the order the store checks them
};

// A family as its pages use it: the options it shows as rows of its table, in the order the store
// checks them, and the controls its types enable.
struct MailboxFamily {
  explicit MailboxFamily(const MailboxFamilyDef& family);

  bool hasBox(MailboxBox box) const {
    return def.boxTypes[static_cast<std::size_t>(box)] != kNoMailboxType;
  }
  int typeCount() const { return static_cast<int>(def.types.size()); }

  MailboxFamilyDef def;
  std::vector<FieldRow> rows;
  std::vector<MailboxTypeControl> typeControls;
};

// The master mailboxes (program 8005, with the "Subscriber Mailbox" box) and the routing
// mailboxes (program 8006).
const MailboxFamily& masterMailboxFamily();
const MailboxFamily& routingMailboxFamily();

class MailboxOptionsPage : public VoiceMailPage {
  Q_OBJECT
 public:
  MailboxOptionsPage(int templateId, QString caption, VmPrograms programs,
                     const MailboxFamily& family, int column);

  bool OnInitDialog() override;

  int column() const { return m_column; }
  // The mailbox number shown: what the page loaded without edits held.
  QString mailboxNumber() const { return m_mailboxNumber; }

 protected:
  int currentItem() const override { return m_column; }
  void CreateControls(QWidget* window) override;
  bool checkPage() override;
  void loadExtra(bool keepEdits) override;
  void afterLoad() override;
  void afterGate() override;
  void onUserEdit(int id) override;

  // Under the database lock, while the page loads its members: the mailbox number it shows.
  virtual QString loadMailboxNumber() = 0;

  // The type enabling: a type in the list enables its own controls and disables the others;
  // any other value leaves them as they are.
  void EnableTypeControls(int type);

 private:
  bool checkRangeField(int control);

  const MailboxFamily& m_family;
  int m_column;
  QString m_mailboxNumber;
  std::vector<bool> m_typeStates;  // the type controls' states before the gate
};

// Page `N` of a family (its column or mailbox), for the given class names.
template <class Family, int N>
class MailboxPageOf : public Family {
 public:
  MailboxPageOf() : Family(N) {}
};

}  // namespace qx::gui
