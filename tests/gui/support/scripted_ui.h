#pragma once
// Answers every message box and sub-dialog from a script and records what was shown, so widget
// tests never block. Anything shown that the script did not expect fails the running test.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "gui/framework/ui_seam.h"

class QDialog;
class QWidget;

namespace qx::test {

class ScriptedUi : public qx::gui::UiAnswerer {
 public:
  struct Box {
    QString text;
    QString caption;
    unsigned type;
    int answer;
  };

  // Installs itself; the destructor restores the previous answerer and fails the test when
  // scripted answers were left unused.
  ScriptedUi();
  ~ScriptedUi() override;
  ScriptedUi(const ScriptedUi&) = delete;
  ScriptedUi& operator=(const ScriptedUi&) = delete;

  // The next message box is answered with `id`.
  ScriptedUi& answer(int id);
  // The next sub-dialog is handed to `act`, which must end it (click a button, EndDialog...).
  ScriptedUi& onDialog(std::function<void(QDialog&)> act);
  // Boxes with the OK button alone are answered without a script entry (still recorded).
  ScriptedUi& answerOkBoxes(bool on = true);
  // `look` runs as each message box comes up, before it is answered: what the window shows
  // while the box is up.
  ScriptedUi& onMessage(std::function<void()> look);

  const QList<Box>& boxes() const { return m_boxes; }
  QStringList texts() const;
  // Titles of the sub-dialogs run, in order.
  const QStringList& dialogs() const { return m_dialogs; }
  bool allUsed() const { return m_answers.isEmpty() && m_acts.isEmpty(); }
  void clear();

  int message(const qx::gui::MessageRequest& request) override;
  int dialog(QDialog& dialog) override;

 private:
  qx::gui::UiAnswerer* m_previous;
  QList<int> m_answers;
  QList<std::function<void(QDialog&)>> m_acts;
  std::function<void()> m_look;
  QList<Box> m_boxes;
  QStringList m_dialogs;
  bool m_okBoxes = false;
};

// Clicks the push button with resource number `id` inside `root`; false when there is none.
bool clickControl(QWidget* root, int id);

}  // namespace qx::test
