#pragma once
// The answer table pages "Table 1" to "Table 8" (dialogs 910-917, program 8007): the options
// (default and override mailbox, schedule override, next table) and ten entries of answer table
// N, column vmAnswerColumn(N, 0) of g_vm_answer_schedule.
//
// A mailbox is typed as the number of a station, a voice-mail port, a group pilot or a routing
// mailbox and kept as its destination code; a stored code that names nothing shows as "UND" and
// stays stored until that field is edited. The fields an entry's type does not use hold marks
// in the table (65535 for days, 255 for times and the date) and show their list's first item.
// Editable only with the built-in voice mail, and online once program 8007 has come.
#include <QString>
#include <array>

#include "gui/pages/common/page_catalog.h"
#include "gui/pages/voice_mail/answer_entries.h"

namespace qx::gui {

class AnswerTablePage : public AnswerEntriesPage {
  Q_OBJECT
 public:
  AnswerTablePage(int table, int dialogId);

  static constexpr int IDC_DEFAULT_MAILBOX = 1065;
  static constexpr int IDC_OVERRIDE_MAILBOX = 1063;
  static constexpr int IDC_SCHEDULE_OVERRIDE = 1035;
  static constexpr int IDC_NEXT_TABLE = 1204;
  static constexpr int kMailboxes = 12;  // Default, Override, entries 1 to 10
  // The edit of mailbox m (0 Default, 1 Override, 2 + e entry e + 1).
  static int mailboxId(int m);

  // The label that names mailbox m in its messages.
  static QString mailboxLabel(int m);

 protected:
  void CreateControls(QWidget* window) override;
  bool checkPage() override;
  void storeExtra() override;
  void onUserEdit(int id) override;

 private:
  std::size_t column() const;

  int m_table;
  std::array<bool, kAnswerEntries> m_entryEdited{};  // at the store under way
};

template <int N>
class AnswerTablePageOf : public AnswerTablePage {
 public:
  AnswerTablePageOf() : AnswerTablePage(N, 909 + N) {}
};

class VoiceMailAnsSched1PPage : public AnswerTablePageOf<1> {};
class VoiceMailAnsSched2PPage : public AnswerTablePageOf<2> {};
class VoiceMailAnsSched3PPage : public AnswerTablePageOf<3> {};
class VoiceMailAnsSched4PPage : public AnswerTablePageOf<4> {};
class VoiceMailAnsSched5PPage : public AnswerTablePageOf<5> {};
class VoiceMailAnsSched6PPage : public AnswerTablePageOf<6> {};
class VoiceMailAnsSched7PPage : public AnswerTablePageOf<7> {};
class VoiceMailAnsSched8PPage : public AnswerTablePageOf<8> {};

// Table 1 to Table 8.
std::vector<PagePlacement> answerTablePlacements();

}  // namespace qx::gui
