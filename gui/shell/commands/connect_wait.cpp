#include "gui/shell/commands/connect_wait.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include "gui/framework/ui_seam.h"

namespace qx::gui {
namespace {

bool userInput(QEvent::Type type) {
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

}  // namespace

ConnectWait::ConnectWait(QWidget& window, std::function<void()> onCancel, int showAfterMs)
    : m_window(window), m_onCancel(std::move(onCancel)) {
  qApp->installEventFilter(this);
  m_timer = new QTimer(this);
  m_timer->setInterval(100);
  QObject::connect(m_timer, &QTimer::timeout, this, [this] {
    // Not over a prompt of the connection: it has the installer's attention.
    if (!modalBoxUp()) showProgress();
  });
  QTimer::singleShot(showAfterMs, this, [this] {
    if (!m_finished) m_timer->start();
  });
}

ConnectWait::~ConnectWait() { finish(); }

void ConnectWait::finish() {
  if (m_finished) return;
  m_finished = true;
  // A progress window not up by now has no Cancel to press: it does not come up in the drain.
  m_timer->stop();
  // Input still on its way arrives now: to the window it is dropped, and a Cancel pressed while
  // the progress window was up reaches it before the caller reads the outcome.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  qApp->removeEventFilter(this);
  if (m_progress) delete m_progress.data();
}

void ConnectWait::showProgress() {
  m_timer->stop();
  if (m_progress || m_cancelled || m_finished) return;
  m_progress = new QProgressDialog(QStringLiteral("Connecting to the system..."),
                                   QStringLiteral("Cancel"), 0, 0, &m_window);
  m_progress->setObjectName(QString::fromLatin1(kObjectName));
  m_progress->setWindowTitle(applicationCaption());
  m_progress->setAutoReset(false);
  m_progress->setAutoClose(false);
  m_progress->setMinimumDuration(0);
  m_progress->setEnabled(true);
  QObject::connect(m_progress, &QProgressDialog::canceled, this, [this] {
    if (m_cancelled.exchange(true)) return;
    if (m_progress) m_progress->setLabelText(QStringLiteral("Cancelling..."));
    if (m_onCancel) m_onCancel();
  });
  m_progress->show();
}

bool ConnectWait::inWindow(QObject* object) const {
  for (QObject* o = object; o != nullptr; o = o->parent()) {
    if (o == m_progress) return false;
    if (o == &m_window) return true;
    // A widget of another window (a prompt of the connection) takes its input.
    if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && w->isWindow()) return false;
  }
  return false;
}

bool ConnectWait::eventFilter(QObject* watched, QEvent* event) {
  if (userInput(event->type()) && inWindow(watched)) return true;
  return QObject::eventFilter(watched, event);
}

}  // namespace qx::gui
