#include "gui/framework/responsive_run.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QWidget>
#include <atomic>
#include <thread>

namespace qx::gui {
namespace {

std::atomic<int> g_active_runs{0};

}  // namespace

bool responsiveRunActive() { return g_active_runs.load() > 0; }

void runWhileResponsive(QWidget* busy, const std::function<void()>& work) {
  QPointer<QWidget> guard(busy);
  const bool was_enabled = busy != nullptr && busy->isEnabled();
  if (busy != nullptr) busy->setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ++g_active_runs;

  QEventLoop loop;
  std::atomic<bool> done{false};
  std::thread worker([&] {
    work();
    done = true;
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec();
  // The program's end ends every event loop at once, this one too, and leaves no loop to run:
  // the work still in hand may still ask the window for something, and is served here until it
  // is done, or the join would wait for it for ever.
  while (!done.load()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  worker.join();

  --g_active_runs;
  QApplication::restoreOverrideCursor();
  if (guard && was_enabled) guard->setEnabled(true);
}

void runOnUiThread(const std::function<void()>& fn) {
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr || QThread::currentThread() == app->thread()) {
    fn();
    return;
  }
  QMetaObject::invokeMethod(
      app,
      [&fn] {
        const bool lifted = QApplication::overrideCursor() != nullptr;
        if (lifted) QApplication::restoreOverrideCursor();
        fn();
        if (lifted) QApplication::setOverrideCursor(Qt::WaitCursor);
      },
      Qt::BlockingQueuedConnection);
}

}  // namespace qx::gui
