#include "gui/dialogs/comm/data_break_dialogs.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "gui/dialogs/comm/comm_controls.h"

namespace qx::gui {

DataBreakWarningDialog::DataBreakWarningDialog(int templateId, const QString& caption,
                                               const QString& text, bool with_wait, QWidget* parent)
    : Dialog(templateId, parent), m_text(text), m_with_wait(with_wait) {
  setWindowTitle(caption);
}

void DataBreakWarningDialog::CreateControls() {
  auto* label = new QLabel(m_text, this);
  label->setWordWrap(true);
  auto* terminate = makeButton(this, IDOK, QStringLiteral("Terminate Now"));
  terminate->setDefault(true);
  auto* cancel = makeButton(this, IDCANCEL, QStringLiteral("Cancel"));
  connect(terminate, &QPushButton::clicked, this, [this] { OnTerminateNow(); });
  connect(cancel, &QPushButton::clicked, this, [this] { OnClickedCancel(); });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(terminate);
  buttons->addWidget(cancel);
  if (m_with_wait) {
    auto* wait = makeButton(this, UploadDataBreakDlg::IDC_WAIT_UNTIL_DONE,
                            QStringLiteral("Wait Until Done"));
    connect(wait, &QPushButton::clicked, this, [this] { OnWaitUntilDone(); });
    buttons->addWidget(wait);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  layout->addLayout(buttons);
  setTabOrder(terminate, cancel);
}

bool DataBreakWarningDialog::OnInitDialog() {
  control<QPushButton>(IDOK)->setFocus();
  return true;
}

DownloadDataBreakDlg::DownloadDataBreakDlg(QWidget* parent)
    : DataBreakWarningDialog(
          IDD, QStringLiteral("Download Termination Warning"),
          QStringLiteral("You are about to terminate the connection with the system, while it is "
                         "receiving data.  Would you like to wait until the program is done "
                         "receiving data, or terminate immediately?"),
          false, parent) {}

UploadDataBreakDlg::UploadDataBreakDlg(QWidget* parent)
    : DataBreakWarningDialog(
          IDD, QStringLiteral("Upload Termination Warning"),
          QStringLiteral("You are about to terminate the connection with the system, while it is "
                         "sending data.  Would you like to wait until the program is done sending "
                         "data, or terminate immediately?"),
          true, parent) {}

void UploadDataBreakDlg::OnTerminateNow() {
  g_upload_break_choice = UPLOAD_BREAK_TERMINATE_NOW;
  EndDialog(IDOK);
}

void UploadDataBreakDlg::OnClickedCancel() {
  g_upload_break_choice = UPLOAD_BREAK_CANCEL;
  EndDialog(IDCANCEL);
}

void UploadDataBreakDlg::OnWaitUntilDone() {
  g_upload_break_choice = UPLOAD_BREAK_WAIT_UNTIL_DONE;
  EndDialog(IDOK);
}

}  // namespace qx::gui
