#pragma once
// What the window does while a connection is being made: the installer's input to the greyed
// main window is dropped (typed keys and clicks must not act once the session is up), and after
// a moment a progress window offers Cancel, which breaks the connection's waits off at once.
// The prompts of the connection (password, notes, dial) are windows of their own and take input
// as usual.
#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>

class QProgressDialog;
class QTimer;
class QWidget;

namespace qx::gui {

class ConnectWait final : public QObject {
 public:
  // onCancel runs on the window's thread when the installer presses Cancel.
  ConnectWait(QWidget& window, std::function<void()> onCancel, int showAfterMs = 500);
  ~ConnectWait() override;

  // Ends the wait: input still on its way is taken now (dropped if meant for the window, a Cancel
  // on the progress window counts) and the progress window goes. No Cancel can come after it, so
  // cancelled() then holds for good. The destructor ends the wait if the caller did not.
  void finish();
  bool cancelled() const { return m_cancelled.load(); }

  // The progress window's object name, for tests.
  static constexpr const char* kObjectName = "ConnectProgress";

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void showProgress();
  bool inWindow(QObject* object) const;

  QWidget& m_window;
  std::function<void()> m_onCancel;
  QPointer<QProgressDialog> m_progress;
  QTimer* m_timer = nullptr;
  bool m_finished = false;
  std::atomic<bool> m_cancelled{false};
};

}  // namespace qx::gui
