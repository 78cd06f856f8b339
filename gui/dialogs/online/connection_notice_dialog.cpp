/*
 * Shows a note about the expected download time before an online or remote connection, unless the
 * user has turned that note off. Both notes share one dialog class and differ only in their texts
 * and in the global flag they are given. The show functions test the flag before they build the
 * dialog, and OK stores the check box in it.
 */
#include "gui/dialogs/online/connection_notice_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/database/settings_state.h"

namespace qx::gui {

namespace {
const ConnectionNoticeTexts kOnlineNote{
    OnlineDisclaimerDialog::IDD,
    "Completing the online connection will require downloading data from the system.",
    "This will take approximately 1 minute for the QX1000 and 1-3 minutes for the QX2000."};
const ConnectionNoticeTexts kRemoteNote{
    RemoteDisclaimerDialog::IDD,
    "Completing the remote connection will require establishing the remote connection and "
    "downloading data from the system.",
    "This will take approximately 1-2 minutes for the QX1000 and 2-4 minutes for the QX2000."};
}  // namespace

// The flag comes in by reference because OK has to change the caller's global; it must outlive the
// dialog, which the globals passed below do.
ConnectionNoticeDialog::ConnectionNoticeDialog(const ConnectionNoticeTexts& texts, int& hideFlag,
                                               QWidget* parent)
    : Dialog(texts.dialogId, parent), m_texts(texts), m_hide_flag(hideFlag) {
  setWindowTitle(QStringLiteral("QX-Zadizi PC Programming Note"));
}

void ConnectionNoticeDialog::CreateControls() {
  auto* ok = makeControl<QPushButton>(this, IDOK, QStringLiteral("OK"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });

  auto* layout = new QVBoxLayout(this);
  // The first two lines depend on the kind of connection; the last two are the same in both notes.
  for (const char* text : {m_texts.firstText, m_texts.secondText,
                           "See the lower left corner of the window for a progress indication.",
                           "CLICK OK TO CONTINUE WITH THE ONLINE CONNECTION."}) {
    auto* label = new QLabel(QString::fromLatin1(text), this);
    label->setWordWrap(true);
    layout->addWidget(label);
  }
  auto* box = makeControl<QCheckBox>(this, IDC_DO_NOT_SHOW,
                                     QStringLiteral("Do not show this dialog again."));
  layout->addWidget(box, 0, Qt::AlignHCenter);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addStretch();
  layout->addLayout(buttons);

  // OK is the first tab stop, so it has the focus when the note opens.
  setTabOrder(ok, box);
  ok->setFocus();
}

// Moves the check box to and from m_do_not_show, not the global flag, so ticking the box has no
// effect until OnOK copies it.
void ConnectionNoticeDialog::DoDataExchange(DataExchange& dx) {
  Dialog::DoDataExchange(dx);
  DDX_Check(dx, IDC_DO_NOT_SHOW, m_do_not_show);
}

// Esc and the close box are the base's Cancel: nothing is stored and the note comes back.
void ConnectionNoticeDialog::OnOK() {
  // Must come first: it brings the box's present state into m_do_not_show, which would otherwise
  // still hold its earlier value when it is copied to the flag.
  UpdateData(true);
  m_hide_flag = m_do_not_show;
  Dialog::OnOK();
}

// The texts and the flag must belong to the same kind of connection, as the matching show function
// tests that flag. The two flags are separate, so hiding this note leaves the remote one showing.
OnlineDisclaimerDialog::OnlineDisclaimerDialog(QWidget* parent)
    : ConnectionNoticeDialog(kOnlineNote, g_hide_online_note, parent) {}

RemoteDisclaimerDialog::RemoteDisclaimerDialog(QWidget* parent)
    : ConnectionNoticeDialog(kRemoteNote, g_hide_remote_note, parent) {}

// Any value but 0 hides the note. With the flag at 0 the note opens; if OK is pressed with the box
// ticked, the next call returns at the test. The call blocks until the note is closed, and how it
// was closed is not passed on.
void showOnlineNoteUnlessHidden() {
  if (g_hide_online_note != 0) return;
  OnlineDisclaimerDialog note;
  note.DoModal();
}

void showRemoteNoteUnlessHidden() {
  if (g_hide_remote_note != 0) return;
  RemoteDisclaimerDialog note;
  note.DoModal();
}

}  // namespace qx::gui
