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
  std::thread worker([&] {
    work();
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  loop.exec();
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
