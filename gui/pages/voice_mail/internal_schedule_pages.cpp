#include "gui/pages/voice_mail/internal_schedule_pages.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "core/database/database.h"

namespace qx::gui {

InternalSchedulePage::InternalSchedulePage(int schedule, int dialogId)
    : AnswerEntriesPage(
          dialogId, QStringLiteral("Sch%1a").arg(schedule),
          answerEntryRows(static_cast<std::size_t>(qx::core::vmAnswerColumn(schedule, 1)),
                          EntryForm::Schedule),
          {{}, qx::core::RECEIVE_STAGE_8007}, VmGate::AnyType) {}

void InternalSchedulePage::CreateControls(QWidget* window) {
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(4, 4, 4, 4);
  auto* frame =
      new QGroupBox(QStringLiteral("Internal Voice Mail Answering Schedule (8004)"), window);
  auto* inner = new QVBoxLayout(frame);
  inner->addWidget(makeEntryGrid(frame, 11, true));
  outer->addWidget(frame);
  outer->addStretch();
}

void addInternalSchedulePages(PageCatalog& catalog) {
  catalog.addPage<VoiceMailAnsSched1aPPage>();
  catalog.addPage<VoiceMailAnsSched2aPPage>();
  catalog.addPage<VoiceMailAnsSched3aPPage>();
  catalog.addPage<VoiceMailAnsSched4aPPage>();
  catalog.addPage<VoiceMailAnsSched5aPPage>();
  catalog.addPage<VoiceMailAnsSched6bPPage>();
  catalog.addPage<VoiceMailAnsSched7aPPage>();
  catalog.addPage<VoiceMailAnsSched8aPPage>();
}

}  // namespace qx::gui
