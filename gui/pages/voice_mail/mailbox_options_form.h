#pragma once
// The mailbox options of the built-in voice mail, shared by the master mailbox pages (program
// 8005) and the routing mailbox pages (program 8006).
//
// MailboxOptionsForm lays the controls out: the head ("Mailbox", "Type", "Enabled"), then the
// "Call Routing Mailbox", "Announcement Mailbox", optionally "Subscriber Mailbox", and "Directory
// Mailbox" boxes. Both families use the same control numbers.
//
// MailboxOptionsPage is a page over one column of a mailbox table:
//   - the rows of its field table show the numbers, lists and check boxes of that column;
//   - the "Mailbox" number is shown only, never edited;
//   - each "Next Call Routing Mailbox" shows the routing mailbox number and keeps its code
//     ("0" shown, "344" kept). A stored text that names no routing mailbox shows "UND" and stays
//     as it is until the user edits that field;
//   - the mailbox type enables the options of its own box; a type the list does not have leaves
//     the boxes as they were. With another voice mail than the built-in one nothing is editable;
//   - as a field is left it is checked (the ranges and the next mailbox texts); as the page is
//     left or committed, an edited next mailbox is checked once more before anything is written:
//     a malformed entry becomes "UND" with its message and keeps the page when it is left (a
//     commit stores "UND" with the rest), an entry naming no mailbox gets back what was shown.
#include <QString>
#include <array>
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

// Items of the lists both families share.
inline constexpr const char* kMailboxDialTables[] = {"  1", "  2", "  3", "  4", "  5", "  6",
                                                     "  7", "  8", "  9", "10",  "11",  "12",
                                                     "13",  "14",  "15",  "16"};
inline constexpr int kMailboxDialTableValues[] = {1, 2,  3,  4,  5,  6,  7,  8,
                                                  9, 10, 11, 12, 13, 14, 15, 16};
inline constexpr const char* kMailboxRepeats[] = {"  0", "  1", "  2", "  3", "  4", "  5",
                                                  "  6", "  7", "  8", "  9", "10"};
inline constexpr const char* kMailboxDirectoryLists[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
inline constexpr const char* kMailboxMinimumLetters[] = {"1", "2", "3"};
inline constexpr const char* kMailboxNameMatch[] = {"First", "Last"};
inline constexpr const char* kMailboxTransferOptions[] = {"UTRF", "STRF"};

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

// A "Next Call Routing Mailbox" of a family: its edit, its table row and the write-back's texts
// (badForm null: no form test).
struct NextMailboxDef {
  int control;
  int row;
  const char* badForm;
  const char* noMailbox;
};

// What tells the two families apart.
struct MailboxFamily {
  const char* title;
  bool subscriberBox;
  int typeCount;  // types 0 .. typeCount - 1 are in the list
  std::span<const MailboxTypeControl> typeControls;
  std::span<const NextMailboxDef> nextMailboxes;
  // The text cell of `row` in `column`, and the column's page flag.
  std::string& (*text)(qx::core::SystemDatabase& db, int row, int column);
  qx::core::Flag& (*flag)(qx::core::ChangeFlags& f, int column);
};

class MailboxOptionsPage : public VoiceMailPage {
  Q_OBJECT
 public:
  MailboxOptionsPage(int templateId, QString caption, std::span<const PageField> fields,
                     VmPrograms programs, const MailboxFamily& family, int column);

  bool OnInitDialog() override;
  void readPageControls() override;

  int column() const { return m_column; }
  // The members of the own fields: the next mailboxes (as shown) and the mailbox number.
  QString nextMailbox(int control) const;
  QString mailboxNumber() const { return m_mailbox; }

 protected:
  int currentItem() const override { return m_column; }
  void CreateControls(QWidget* window) override;
  void DoDataExchange(DataExchange& dx) override;
  bool checkPage() override;
  void loadExtra(bool keepEdits) override;
  void storeExtra() override;
  void captureExtra() override;
  void afterLoad() override;
  void afterGate() override;
  void onUserEdit(int id) override;
  std::vector<int> gateControls() const override;

  // Under the database lock, while the page loads its members: the mailbox number it shows.
  virtual QString loadMailboxNumber() = 0;

  // The type enabling: a type in the list enables its own controls and disables the others;
  // any other value leaves them as they are.
  void EnableTypeControls(int type);

 private:
  struct NextMailbox {
    QString text;
    QString loaded;
    std::string code;  // what storeExtra writes; empty: nothing
  };

  NextMailbox* nextOf(int control);
  const NextMailbox* nextOf(int control) const;
  bool checkRangeField(int control);
  bool checkNextMailboxField(int control);
  void showOwn();

  const MailboxFamily& m_family;
  int m_column;
  QString m_mailbox;
  std::array<NextMailbox, 3> m_next{};
  std::vector<bool> m_typeStates;  // the type controls' states before the gate
};

}  // namespace qx::gui
