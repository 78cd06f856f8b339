#include "gui/dialogs/comm/event_log_viewer.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "core/app/paths.h"
#include "core/link/comm_log.h"
#include "gui/dialogs/comm/comm_controls.h"

namespace qx::gui {

EventLogViewer::EventLogViewer(const QString& caption, const QString& group,
                               const QString& left_heading, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(caption);
  auto* box = new QGroupBox(group, this);
  auto* grid = new QGridLayout(box);
  m_left = new QListWidget(box);
  m_left->setObjectName(resourceName(1413));
  m_right = new QListWidget(box);
  m_right->setObjectName(resourceName(1414));
  for (QListWidget* list : {m_left, m_right}) {
    list->setSortingEnabled(false);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }
  grid->addWidget(new QLabel(left_heading, box), 0, 0);
  grid->addWidget(new QLabel("Event", box), 0, 1);
  grid->addWidget(m_left, 1, 0);
  grid->addWidget(m_right, 1, 1);
  grid->setColumnStretch(1, 3);
  grid->setColumnStretch(0, 1);

  auto* ok = makeButton(this, 1, "OK");
  ok->setDefault(true);
  auto* cancel = makeButton(this, 2, "Cancel");
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(box);
  layout->addLayout(buttons);
  resize(460, 360);
}

void EventLogViewer::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (m_initialised) return;
  m_initialised = true;
  OnInitDialog();
}

CommunicationEventViewer::CommunicationEventViewer(QWidget* parent)
    : EventLogViewer("Communication Events Log", "List of Events", "Program", parent) {}

void CommunicationEventViewer::OnInitDialog() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const link::CommLogView view =
      link::readCommLogViewFile(core::commLogFilePath(), COMM_EVENT_VIEW_LIMIT);
  if (view.lines.empty()) {
    programList()->addItem("NONE");
    eventList()->addItem("NONE");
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
}

T1E1EventViewer::T1E1EventViewer(QWidget* parent)
    : EventLogViewer("T1/E1 Event Log", "T1 Events List", "Occurrence", parent) {}

}  // namespace qx::gui
