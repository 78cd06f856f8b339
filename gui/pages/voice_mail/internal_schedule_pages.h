#pragma once
// The internal answering schedule pages "Sch1a" to "Sch8a": entries 11 to 20 of schedule N, the
// schedule half (column vmAnswerColumn(N, 1)) of g_vm_answer_schedule. The times and the date
// are numbers as typed and the mailbox is text as typed; only the entry's type enables its
// fields. No sheet shows these pages: their cells change through the factory defaults and the
// data file, which keeps them.
#include "gui/pages/common/page_catalog.h"
#include "gui/pages/voice_mail/answer_entries.h"

namespace qx::gui {

class InternalSchedulePage : public AnswerEntriesPage {
  Q_OBJECT
 public:
  InternalSchedulePage(int schedule, int dialogId);

 protected:
  void CreateControls(QWidget* window) override;
};

template <int N, int Dialog>
class InternalSchedulePageOf : public InternalSchedulePage {
 public:
  InternalSchedulePageOf() : InternalSchedulePage(N, Dialog) {}
};

class VoiceMailAnsSched1aPPage : public InternalSchedulePageOf<1, 860> {};
class VoiceMailAnsSched2aPPage : public InternalSchedulePageOf<2, 862> {};
class VoiceMailAnsSched3aPPage : public InternalSchedulePageOf<3, 863> {};
class VoiceMailAnsSched4aPPage : public InternalSchedulePageOf<4, 865> {};
class VoiceMailAnsSched5aPPage : public InternalSchedulePageOf<5, 871> {};
class VoiceMailAnsSched6bPPage : public InternalSchedulePageOf<6, 872> {};
class VoiceMailAnsSched7aPPage : public InternalSchedulePageOf<7, 873> {};
class VoiceMailAnsSched8aPPage : public InternalSchedulePageOf<8, 874> {};

// The schedules' own pages, on no sheet.
void addInternalSchedulePages(PageCatalog& catalog);

}  // namespace qx::gui
