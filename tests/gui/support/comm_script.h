#pragma once
// Message boxes of the connection dialogs answered from a script and recorded, for widget tests.
#include <QString>
#include <QStringList>
#include <deque>

#include "gui/dialogs/comm/comm_message.h"

namespace qx::test {

class ScriptedMessages {
 public:
  ScriptedMessages() {
    m_previous = gui::setCommMessageHandler([this](QWidget*, const QString& text, const QString&,
                                                   gui::MessageButtons buttons) {
      m_texts << text;
      if (!m_answers.empty()) {
        const gui::MessageAnswer a = m_answers.front();
        m_answers.pop_front();
        return a;
      }
      return buttons == gui::MessageButtons::YesNo || buttons == gui::MessageButtons::YesNoCancel
                 ? gui::MessageAnswer::Yes
                 : gui::MessageAnswer::Ok;
    });
  }
  ~ScriptedMessages() { gui::setCommMessageHandler(m_previous); }
  ScriptedMessages(const ScriptedMessages&) = delete;
  ScriptedMessages& operator=(const ScriptedMessages&) = delete;

  // Answers for the next boxes, in order; boxes beyond them get OK or Yes.
  void answer(std::initializer_list<gui::MessageAnswer> answers) {
    m_answers.insert(m_answers.end(), answers);
  }
  const QStringList& texts() const { return m_texts; }
  void clear() {
    m_texts.clear();
    m_answers.clear();
  }

 private:
  gui::MessageHandler m_previous;
  std::deque<gui::MessageAnswer> m_answers;
  QStringList m_texts;
};

}  // namespace qx::test
