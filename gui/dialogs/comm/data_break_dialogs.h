#pragma once
// The warnings File Close and Connection Break show when the installer ends the session while
// the communication thread is receiving ("Download Termination Warning") or sending ("Upload
// Termination Warning"). "Terminate Now" holds the focus, so Enter chooses it.
#include "gui/framework/dialog.h"

namespace qx::gui {

class DataBreakWarningDialog : public Dialog {
  Q_OBJECT
 public:
  // "Terminate Now" (IDOK), "Cancel" (IDCANCEL; also Esc and the close box).
  void OnOK() override { OnTerminateNow(); }
  void OnCancel() override { OnClickedCancel(); }

 protected:
  DataBreakWarningDialog(int templateId, const QString& caption, const QString& text,
                         bool with_wait, QWidget* parent);
  void CreateControls() override;
  bool OnInitDialog() override;

  virtual void OnTerminateNow() { EndDialog(IDOK); }
  virtual void OnClickedCancel() { EndDialog(IDCANCEL); }
  virtual void OnWaitUntilDone() {}

 private:
  QString m_text;
  bool m_with_wait;
};

// IDOK for "Terminate Now", IDCANCEL for "Cancel".
class DownloadDataBreakDlg : public DataBreakWarningDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 964;
  explicit DownloadDataBreakDlg(QWidget* parent = nullptr);
};

enum UploadBreakChoice : int {
  UPLOAD_BREAK_TERMINATE_NOW = 0,
  UPLOAD_BREAK_CANCEL = 1,
  UPLOAD_BREAK_WAIT_UNTIL_DONE = 2,
};

// The upload warning's last choice; only the Close that shows the warning reads it.
inline int g_upload_break_choice = UPLOAD_BREAK_TERMINATE_NOW;

// The choice goes into g_upload_break_choice: 0 Terminate Now, 1 Cancel, 2 Wait Until Done.
class UploadDataBreakDlg : public DataBreakWarningDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 962;
  static constexpr int IDC_WAIT_UNTIL_DONE = 4;
  explicit UploadDataBreakDlg(QWidget* parent = nullptr);

 protected:
  void OnTerminateNow() override;
  void OnClickedCancel() override;
  void OnWaitUntilDone() override;
};

}  // namespace qx::gui
