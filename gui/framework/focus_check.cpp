#include "gui/framework/focus_check.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "gui/framework/ui_seam.h"

namespace qx::gui {
namespace {

bool g_check_running = false;

class FocusCheckFilter : public QObject {
 public:
  FocusCheckFilter(QWidget* control, FocusCheck check)
      : QObject(control), m_control(control), m_check(std::move(check)) {
    control->installEventFilter(this);
  }

  bool run() {
    if (g_check_running || modalBoxUpOver(m_control)) return true;
    g_check_running = true;
    const bool ok = m_check();
    g_check_running = false;
    return ok;
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == m_control && event->type() == QEvent::FocusOut) {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      // Another window taking over, or a pop-up, is not the user leaving the field: it keeps
      // the focus in its own window and is checked when really left.
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !run()) {
        QPointer<QWidget> control = m_control;
        QTimer::singleShot(0, control, [control] {
          if (control) control->setFocus(Qt::OtherFocusReason);
        });
      }
    }
    return false;
  }

 private:
  QWidget* m_control;
  FocusCheck m_check;
};

FocusCheckFilter* filterOf(QWidget* widget) {
  for (QObject* child : widget->children()) {
    if (auto* filter = dynamic_cast<FocusCheckFilter*>(child)) return filter;
  }
  return nullptr;
}

}  // namespace

void installFocusCheck(QWidget* control, FocusCheck check) {
  delete filterOf(control);
  new FocusCheckFilter(control, std::move(check));
}

bool runFocusedFieldCheck(QWidget* scope) {
  if (scope == nullptr) return true;
  // A combo box's inner edit holds the focus for its combo: look up to the checked control.
  for (QWidget* w = scope->window()->focusWidget(); w != nullptr; w = w->parentWidget()) {
    if (w != scope && !scope->isAncestorOf(w)) return true;
    if (FocusCheckFilter* filter = filterOf(w)) return filter->run();
    if (w == scope) break;
  }
  return true;
}

FocusChecksSuspended::FocusChecksSuspended() : m_wasRunning(g_check_running) {
  g_check_running = true;
}

FocusChecksSuspended::~FocusChecksSuspended() { g_check_running = m_wasRunning; }

}  // namespace qx::gui
