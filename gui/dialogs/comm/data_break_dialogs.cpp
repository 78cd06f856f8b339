#include "gui/dialogs/comm/data_break_dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/app/comm_state.h"
#include "gui/dialogs/comm/comm_controls.h"

namespace qx::gui {

DataBreakWarningDialog::DataBreakWarningDialog(const QString& caption, const QString& text,
                                               bool with_wait, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(caption);
  auto* label = new QLabel(text, this);
  label->setWordWrap(true);
  auto* terminate = makeButton(this, 1, "Terminate Now");
  terminate->setDefault(true);
  auto* cancel = makeButton(this, 2, "Cancel");
  connect(terminate, &QPushButton::clicked, this, [this] { OnTerminateNow(); });
  connect(cancel, &QPushButton::clicked, this, [this] { OnClickedCancel(); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(terminate);
  buttons->addWidget(cancel);
  if (with_wait) {
    auto* wait = makeButton(this, 4, "Wait Until Done");
    connect(wait, &QPushButton::clicked, this, [this] { OnWaitUntilDone(); });
    buttons->addWidget(wait);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addLayout(buttons);
  setTabOrder(terminate, cancel);
}

void DataBreakWarningDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  control<QPushButton>(this, 1)->setFocus();
}

DownloadDataBreakDlg::DownloadDataBreakDlg(QWidget* parent)
    : DataBreakWarningDialog(
          "Download Termination Warning",
          "You are about to terminate the connection with the system, while it is receiving "
          "data.  Would you like to wait until the program is done receiving data, or terminate "
          "immediately?",
          false, parent) {}

UploadDataBreakDlg::UploadDataBreakDlg(QWidget* parent)
    : DataBreakWarningDialog(
          "Upload Termination Warning",
          "You are about to terminate the connection with the system, while it is sending data.  "
          "Would you like to wait until the program is done sending data, or terminate "
          "immediately?",
          true, parent) {}

void UploadDataBreakDlg::OnTerminateNow() {
  g_upload_break_choice = UPLOAD_BREAK_TERMINATE_NOW;
  accept();
}

void UploadDataBreakDlg::OnClickedCancel() {
  g_upload_break_choice = UPLOAD_BREAK_CANCEL;
  QDialog::reject();
}

void UploadDataBreakDlg::OnWaitUntilDone() {
  g_upload_break_choice = UPLOAD_BREAK_WAIT_UNTIL_DONE;
  accept();
}

}  // namespace qx::gui
