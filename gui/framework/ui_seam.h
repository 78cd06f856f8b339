#pragma once
// Every modal box and sub-dialog of the program goes through this seam. The real answerer shows
// them; widget tests install a scripted one that answers at once and records what was shown.
#include <QString>

class QDialog;
class QMessageBox;
class QWidget;

namespace qx::gui {

// Button sets and icons of a message box, by their customary values.
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_RETRYCANCEL = 0x5;
inline constexpr unsigned MB_TYPEMASK = 0xF;
inline constexpr unsigned MB_ICONSTOP = 0x10;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_ICONMASK = 0xF0;

// Results of boxes and dialogs.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

struct MessageRequest {
  QString text;
  QString caption;
  unsigned type = MB_OK;

  unsigned buttons() const { return type & MB_TYPEMASK; }
  unsigned icon() const { return type & MB_ICONMASK; }
};

class UiAnswerer {
 public:
  virtual ~UiAnswerer() = default;
  // Shows a message box and returns the button pressed (IDOK, IDYES, ...).
  virtual int message(const MessageRequest& request) = 0;
  // Runs an already initialised dialog modally and returns its result.
  virtual int dialog(QDialog& dialog) = 0;
};

// Sets `box` up as the real answerer shows `request`: caption, text (as plain text), icon and
// buttons. The real answerer then runs it.
void prepareMessageBox(QMessageBox& box, const MessageRequest& request);

// Null puts the real boxes back.
void installUiAnswerer(UiAnswerer* answerer);
UiAnswerer* installedUiAnswerer();

// The caption boxes get when the caller names none.
QString applicationCaption();

int AfxMessageBox(const QString& text, unsigned type = MB_OK);
int MessageBox(const QString& text, const QString& caption, unsigned type = MB_OK);
// Runs `dialog` modally through the seam; the caller has initialised it.
int runModalDialog(QDialog& dialog);

// True while a box or sub-dialog of the seam is up; kill-focus checks stay quiet meanwhile.
bool modalBoxUp();
// True while a box is up, or a sub-dialog other than the one `control` belongs to: the control is
// not the one being used.
bool modalBoxUpOver(const QWidget* control);

}  // namespace qx::gui
