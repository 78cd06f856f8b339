/*
 * Stands in for the user during widget tests: while a ScriptedUi exists it is the installed
 * answerer, so requests for boxes and sub-dialogs arrive at message() and dialog(). Scripted box
 * answers and dialog actions wait in two separate queues, each used from the front, so the order
 * between a box and a dialog is not checked, only the order within each kind. A request with no
 * entry left marks the test failed and still gets a reply, because qFail records the failure and
 * returns. Instances nest as a stack: the last one made has to go first, since each puts back the
 * answerer it found.
 */
#include "tests/gui/support/scripted_ui.h"

#include <QAbstractButton>
#include <QDialog>
#include <QTest>

#include "gui/framework/control_id.h"

namespace qx::test {

using namespace qx::gui;

ScriptedUi::ScriptedUi() : m_previous(installedUiAnswerer()) { installUiAnswerer(this); }

// The previous answerer goes back before the check, so it is restored whether or not the script
// was used up.
ScriptedUi::~ScriptedUi() {
  installUiAnswerer(m_previous);
  if (!allUsed()) {
    QTest::qFail("scripted answers left unused", __FILE__, __LINE__);
  }
}

ScriptedUi& ScriptedUi::answer(int id) {
  m_answers.append(id);
  return *this;
}

ScriptedUi& ScriptedUi::onDialog(std::function<void(QDialog&)> act) {
  m_acts.append(std::move(act));
  return *this;
}

ScriptedUi& ScriptedUi::answerOkBoxes(bool on) {
  m_okBoxes = on;
  return *this;
}

QStringList ScriptedUi::texts() const {
  QStringList out;
  for (const Box& b : m_boxes) out << b.text;
  return out;
}

// Forgets only what was recorded. Answers and actions still queued stay, and so do the OK-box
// setting and the onMessage hook, so a test can clear between steps without scripting again.
void ScriptedUi::clear() {
  m_boxes.clear();
  m_dialogs.clear();
}

ScriptedUi& ScriptedUi::onMessage(std::function<void()> look) {
  m_look = std::move(look);
  return *this;
}

int ScriptedUi::message(const MessageRequest& request) {
  // Runs before the queue is read, so the hook may itself call answer() for the box that is up.
  // That box is not in boxes() yet, as it is recorded below together with its answer.
  if (m_look) m_look();
  int id = 0;
  // A queued answer wins over the OK-box setting: with IDYES queued and answerOkBoxes on, an OK
  // box that comes first takes the IDYES.
  if (!m_answers.isEmpty()) {
    id = m_answers.takeFirst();
  } else if (m_okBoxes && request.buttons() == MB_OK) {
    id = IDOK;
  } else {
    const QByteArray what = "unscripted message box: " + request.text.toUtf8();
    QTest::qFail(what.constData(), __FILE__, __LINE__);
    // The code under test goes on after the failure, so it gets the reply that agrees to least: OK
    // where there is nothing else, No for Yes/No, Cancel for every other set of buttons.
    id = request.buttons() == MB_OK ? IDOK : request.buttons() == MB_YESNO ? IDNO : IDCANCEL;
  }
  m_boxes.append(Box{request.text, request.caption, request.type, id});
  return id;
}

int ScriptedUi::dialog(QDialog& dialog) {
  // Recorded before the action runs, so the title is the one the dialog came up with, and a dialog
  // without a script entry is listed too.
  m_dialogs.append(dialog.windowTitle());
  if (m_acts.isEmpty()) {
    const QByteArray what = "unscripted dialog: " + dialog.windowTitle().toUtf8();
    QTest::qFail(what.constData(), __FILE__, __LINE__);
    return IDCANCEL;
  }
  // No event loop is run here: the action works on the dialog directly, and the finished signal,
  // which QDialog sends from done(), accept() and reject(), tells whether it really ended. The
  // result alone could not tell, since a dialog still open also has one.
  bool ended = false;
  const auto connection =
      QObject::connect(&dialog, &QDialog::finished, [&ended](int) { ended = true; });
  // Taken off the queue before it runs, so a sub-dialog opened from inside the action gets the
  // next entry and not this one again, and so the function outlives any change to the list.
  auto act = m_acts.takeFirst();
  act(dialog);
  // The lambda holds a reference to the local flag, and the dialog may outlive this call, so the
  // connection must not remain after it.
  QObject::disconnect(connection);
  if (!ended) {
    const QByteArray what =
        "dialog left open (a real run would wait): " + dialog.windowTitle().toUtf8();
    QTest::qFail(what.constData(), __FILE__, __LINE__);
    return IDCANCEL;
  }
  return dialog.result();
}

// True means the button was found. QAbstractButton::click() does nothing on a disabled button, and
// the result is true then as well.
bool clickControl(QWidget* root, int id) {
  auto* button = findControl<QAbstractButton>(root, id);
  if (button == nullptr) return false;
  button->click();
  return true;
}

}  // namespace qx::test
