#pragma once
// The warnings File Close and Connection Break show when the installer ends the session while
// the communication thread is receiving ("Download Termination Warning") or sending ("Upload
// Termination Warning"). "Terminate Now" holds the focus, so Enter chooses it.
#include <QDialog>

namespace qx::gui {

class DataBreakWarningDialog : public QDialog {
  Q_OBJECT
 protected:
  DataBreakWarningDialog(const QString& caption, const QString& text, bool with_wait,
                         QWidget* parent);
  void showEvent(QShowEvent* event) override;

  virtual void OnTerminateNow() { accept(); }
  virtual void OnClickedCancel() { QDialog::reject(); }
  virtual void OnWaitUntilDone() {}

 public slots:
  void reject() override { OnClickedCancel(); }  // Esc and the close box are Cancel
};

// IDOK for "Terminate Now", IDCANCEL for "Cancel".
class DownloadDataBreakDlg : public DataBreakWarningDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 964;
  explicit DownloadDataBreakDlg(QWidget* parent = nullptr);
};

// The choice goes into g_upload_break_choice: 0 Terminate Now, 1 Cancel, 2 Wait Until Done.
class UploadDataBreakDlg : public DataBreakWarningDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 962;
  explicit UploadDataBreakDlg(QWidget* parent = nullptr);

 protected:
  void OnTerminateNow() override;
  void OnClickedCancel() override;
  void OnWaitUntilDone() override;
};

enum UploadBreakChoice : int {
  UPLOAD_BREAK_TERMINATE_NOW = 0,
  UPLOAD_BREAK_CANCEL = 1,
  UPLOAD_BREAK_WAIT_UNTIL_DONE = 2,
};

}  // namespace qx::gui
