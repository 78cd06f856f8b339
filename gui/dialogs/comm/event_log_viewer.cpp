#include "gui/dialogs/comm/event_log_viewer.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "core/database/paths.h"
#include "core/link/comm_log.h"
#include "gui/dialogs/common/dialog_buttons.h"
#include "gui/framework/ui_seam.h"

namespace qx::gui {

EventLogViewer::EventLogViewer(int templateId, const QString& caption, const QString& group,
                               const QString& left_heading, QWidget* parent)
    : Dialog(templateId, parent), m_group(group), m_left_heading(left_heading) {
  setWindowTitle(caption);
}

QListWidget* EventLogViewer::programList() const { return control<QListWidget>(1413); }
QListWidget* EventLogViewer::eventList() const { return control<QListWidget>(1414); }

void EventLogViewer::CreateControls() {
  auto* box = new QGroupBox(m_group, this);
  auto* grid = new QGridLayout(box);
  auto* left = makeControl<QListWidget>(box, 1413);
  auto* right = makeControl<QListWidget>(box, 1414);
  for (QListWidget* list : {left, right}) {
    list->setSortingEnabled(false);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }
  grid->addWidget(new QLabel(m_left_heading, box), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Event"), box), 0, 1);
  grid->addWidget(left, 1, 0);
  grid->addWidget(right, 1, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 3);

  const OkCancelRow buttons = makeOkCancelRow(*this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(box);
  layout->addLayout(buttons.row);
}

CommunicationEventViewer::CommunicationEventViewer(QWidget* parent)
    : EventLogViewer(IDD, QStringLiteral("Communication Events Log"),
                     QStringLiteral("List of Events"), QStringLiteral("Program"), parent) {}

bool CommunicationEventViewer::OnInitDialog() {
  Dialog::OnInitDialog();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The thread writes comm.log at the end of its passes that are to write it; what it logged
  // since (a read refused in a later pass) is written now, so that the list holds every failure
  // the status bar counts. The log writes one list at a time, whichever thread asks. A write
  // that fails is said below, in place of the thread's own notice of it.
  (void)link::FlushCommLog();
  (void)g_comm_log.takeFailureToTell();
  const link::CommLogView view =
      link::readCommLogViewFile(core::commLogFilePath(), COMM_EVENT_VIEW_LIMIT);
  // A log that could not be read, or could not be written with the latest failures, never
  // shows "NONE": that would say nothing failed.
  std::string problem = view.problem;
  if (const core::Status unwritten = g_comm_log.writeFailure(); problem.empty() && !unwritten.ok())
    problem = unwritten.message + "\nThe list shows the file as it was last written.";
  if (view.lines.empty() && problem.empty()) {
    programList()->addItem(QStringLiteral("NONE"));
    eventList()->addItem(QStringLiteral("NONE"));
  } else {
    QStringList programs, events;
    programs.reserve(static_cast<qsizetype>(view.lines.size()));
    events.reserve(static_cast<qsizetype>(view.lines.size()));
    for (const auto& line : view.lines) {
      programs << QString::fromStdString(line.program);
      const std::string_view text = link::commResultText(line.result);
      events << QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }
    programList()->addItems(programs);
    eventList()->addItems(events);
    // The newest entry is the one looked for: show the end of the lists.
    programList()->scrollToBottom();
    eventList()->scrollToBottom();
  }
  QApplication::restoreOverrideCursor();
  if (!problem.empty()) AfxMessageBox(QString::fromStdString(problem), MB_ICONEXCLAMATION);
  return true;
}

T1E1EventViewer::T1E1EventViewer(QWidget* parent)
    : EventLogViewer(IDD, QStringLiteral("T1/E1 Event Log"), QStringLiteral("T1 Events List"),
                     QStringLiteral("Occurrence"), parent) {}

}  // namespace qx::gui
