/*
 * Shows a message box and turns its result into a MessageAnswer. commMessageBox settles the
 * caption first, then passes the request to the handler in the slot, or to a real Qt box when the
 * slot is empty. Both paths block the caller until an answer exists.
 */
#include "gui/dialogs/comm/comm_message.h"

#include <QApplication>
#include <QMessageBox>

namespace qx::gui {
namespace {

MessageHandler& handlerSlot() {
  static MessageHandler handler;
  return handler;
}

MessageAnswer realBox(QWidget* parent, const QString& text, const QString& caption,
                      MessageButtons buttons) {
  QMessageBox::StandardButtons standard = QMessageBox::Ok;
  switch (buttons) {
    case MessageButtons::Ok:
      standard = QMessageBox::Ok;
      break;
    case MessageButtons::OkCancel:
      standard = QMessageBox::Ok | QMessageBox::Cancel;
      break;
    case MessageButtons::YesNo:
      standard = QMessageBox::Yes | QMessageBox::No;
      break;
    case MessageButtons::YesNoCancel:
      standard = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      break;
  }
  // A plain notice gets the warning icon; a box that offers a choice gets the question icon.
  QMessageBox box(buttons == MessageButtons::Ok ? QMessageBox::Warning : QMessageBox::Question,
                  caption, text, standard, parent);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    case QMessageBox::Cancel:
      return MessageAnswer::Cancel;
    default:
      // Ok arrives here too. In a Yes/No box, a result that is neither button counts as No, so
      // nothing is agreed to by accident.
      return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
  }
}

}  // namespace

MessageAnswer commMessageBox(QWidget* parent, const QString& text, MessageButtons buttons,
                             const QString& caption) {
  // Resolved before the handler is asked, so a handler sees the final caption, not an empty one.
  const QString title = caption.isEmpty() ? QApplication::applicationName() : caption;
  if (const MessageHandler& handler = handlerSlot()) return handler(parent, text, title, buttons);
  return realBox(parent, text, title, buttons);
}

MessageHandler setCommMessageHandler(MessageHandler handler) {
  MessageHandler previous = std::move(handlerSlot());
  handlerSlot() = std::move(handler);
  return previous;
}

}  // namespace qx::gui
