#pragma once
// The one way the connection dialogs show a message box: text, caption and buttons in, the
// answer out. Widget tests install a handler that scripts and records the answers, so no test
// ever waits on a real modal box.
#include <QString>
#include <functional>

class QWidget;

namespace qx::gui {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

using MessageHandler = std::function<MessageAnswer(QWidget* parent, const QString& text,
                                                   const QString& caption, MessageButtons)>;

// Shows the box (or asks the installed handler); an empty caption is the application's name.
MessageAnswer commMessageBox(QWidget* parent, const QString& text,
                             MessageButtons buttons = MessageButtons::Ok,
                             const QString& caption = QString());

// Replaces the real boxes; an empty handler puts them back. Returns the previous handler.
MessageHandler setCommMessageHandler(MessageHandler handler);

}  // namespace qx::gui
