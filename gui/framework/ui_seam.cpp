#include "gui/framework/ui_seam.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <vector>

#include "gui/framework/window_fit.h"

namespace qx::gui {
namespace {

UiAnswerer* g_answerer = nullptr;
int g_modal_depth = 0;
int g_box_depth = 0;
std::vector<QPointer<QDialog>> g_dialogs;  // the sub-dialogs running, innermost last

struct ModalScope {
  ModalScope() { ++g_modal_depth; }
  ~ModalScope() { --g_modal_depth; }
  ModalScope(const ModalScope&) = delete;
  ModalScope& operator=(const ModalScope&) = delete;
};

struct BoxScope : ModalScope {
  BoxScope() { ++g_box_depth; }
  ~BoxScope() { --g_box_depth; }
};

struct DialogScope : ModalScope {
  explicit DialogScope(QDialog& dialog) { g_dialogs.emplace_back(&dialog); }
  ~DialogScope() { g_dialogs.pop_back(); }
};

// Without a display nobody could answer a real box: say so instead of hanging.
void refuseHeadless(const QString& what) {
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
    qFatal("modal %s shown without a scripted answer", qPrintable(what));
  }
}

struct Choice {
  QMessageBox::StandardButton button;
  int id;
};

// The buttons of a button set, in their order; the first is the default.
QList<Choice> choicesFor(unsigned buttons) {
  switch (buttons) {
    case MB_OKCANCEL:
      return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
      return {{QMessageBox::Abort, IDABORT},
              {QMessageBox::Retry, IDRETRY},
              {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
      return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
      return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL:
      return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default:
      return {{QMessageBox::Ok, IDOK}};
  }
}

QMessageBox::Icon iconFor(unsigned icon) {
  switch (icon) {
    case MB_ICONSTOP:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

int showRealMessage(const MessageRequest& request) {
  refuseHeadless(QStringLiteral("message box \"%1\"").arg(request.text));
  QMessageBox box;
  prepareMessageBox(box, request);
  box.exec();
  const QList<Choice> choices = choicesFor(request.buttons());
  const auto pressed = box.standardButton(box.clickedButton());
  for (const Choice& c : choices) {
    if (c.button == pressed) return c.id;
  }
  // Closed without a button: Cancel where there is one, else the only button.
  for (const Choice& c : choices) {
    if (c.id == IDCANCEL) return IDCANCEL;
  }
  return choices.size() == 1 ? choices.front().id : IDCANCEL;
}

}  // namespace

void prepareMessageBox(QMessageBox& box, const MessageRequest& request) {
  box.setWindowTitle(request.caption);
  // The texts name files and quote what files and the system hold: a name that looks like
  // markup ("<b>B<b>x.qxx") is shown as it stands, never taken for rich text.
  box.setTextFormat(Qt::PlainText);
  box.setText(request.text);
  box.setIcon(iconFor(request.icon()));
  const QList<Choice> choices = choicesFor(request.buttons());
  for (const Choice& c : choices) box.addButton(c.button);
  box.setDefaultButton(choices.front().button);  // the first button is the default
  makeRoomForTitle(box);
}

void installUiAnswerer(UiAnswerer* answerer) { g_answerer = answerer; }
UiAnswerer* installedUiAnswerer() { return g_answerer; }

QString applicationCaption() { return QStringLiteral("QX-Zadizi System Administrator"); }

int MessageBox(const QString& text, const QString& caption, unsigned type) {
  const MessageRequest request{text, caption.isEmpty() ? applicationCaption() : caption, type};
  BoxScope scope;
  if (g_answerer != nullptr) return g_answerer->message(request);
  return showRealMessage(request);
}

int AfxMessageBox(const QString& text, unsigned type) { return MessageBox(text, QString(), type); }

int runModalDialog(QDialog& dialog) {
  DialogScope scope(dialog);
  if (g_answerer != nullptr) return g_answerer->dialog(dialog);
  refuseHeadless(QStringLiteral("dialog \"%1\"").arg(dialog.windowTitle()));
  return dialog.exec();
}

bool modalBoxUp() { return g_modal_depth > 0; }

bool modalBoxUpOver(const QWidget* control) {
  if (g_box_depth > 0) return true;
  if (g_dialogs.empty()) return false;
  // The innermost sub-dialog is the one being used: its own fields are checked as usual.
  const QDialog* top = g_dialogs.back();
  return control == nullptr || top == nullptr || control->window() != top;
}

}  // namespace qx::gui
