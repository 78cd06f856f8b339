/*
 * Asks whether the edits of an item are to be kept and turns the answer into a yes or no for the
 * caller. keepChangesOnNavigation records the modified state and opens the dialog only when there
 * are edits and the prompt is on. It takes the answer from the globals, not from the result of
 * DoModal, so each handler sets g_save_on_navigation before it ends the dialog.
 */
#include "gui/dialogs/copyswap/keep_changes_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/database/change_flags.h"
#include "core/database/settings_state.h"

namespace qx::gui {

KeepChagesMadeDialog::KeepChagesMadeDialog(QWidget* parent) : Dialog(IDD, parent) {
  setWindowTitle(QStringLiteral("QX-Zadizi PC Programming Note"));
}

void KeepChagesMadeDialog::CreateControls() {
  auto* layout = new QVBoxLayout(this);
  auto* text =
      new QLabel(QStringLiteral("Do you want to keep the changes made to this data?"), this);
  text->setAlignment(Qt::AlignCenter);
  layout->addWidget(text);
  auto* yes = makeControl<QPushButton>(this, IDOK, QStringLiteral("&Yes"));
  auto* no = makeControl<QPushButton>(this, IDCANCEL, QStringLiteral("&No"));
  yes->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(yes);
  buttons->addWidget(no);
  buttons->addStretch();
  layout->addLayout(buttons);
  auto* doNotShow = makeControl<QCheckBox>(
      this, IDC_DO_NOT_SHOW,
      QStringLiteral("Do not show this dialog again. (This will automatically select YES)"));
  layout->addWidget(doNotShow, 0, Qt::AlignHCenter);
  connect(yes, &QPushButton::clicked, this, [this] { OnYes(); });
  connect(no, &QPushButton::clicked, this, [this] { OnNo(); });
  connect(doNotShow, &QCheckBox::clicked, this, [this] { OnDoNotShow(); });
}

void KeepChagesMadeDialog::DoDataExchange(DataExchange& dx) {
  DDX_Check(dx, IDC_DO_NOT_SHOW, m_doNotShow);
}

// The exchange has to come first: it brings the state of the box into m_doNotShow, which then
// becomes g_disable_save_dialog.
void KeepChagesMadeDialog::OnYes() {
  UpdateData(true);
  g_save_on_navigation = 1;
  g_disable_save_dialog = m_doNotShow;
  EndDialog(IDOK);
}

void KeepChagesMadeDialog::OnNo() {
  UpdateData(true);
  g_save_on_navigation = 0;
  EndDialog(IDCANCEL);
}

// A click on the box is an answer in itself: the dialog closes as Yes at once, and the next call
// finds the prompt off.
void KeepChagesMadeDialog::OnDoNotShow() {
  UpdateData(true);
  g_save_on_navigation = 1;
  g_disable_save_dialog = 1;
  EndDialog(IDOK);
}

bool keepChangesOnNavigation(bool itemModified) {
  // Set before the early return, so that an unmodified item also clears a 1 left by an earlier
  // one.
  g_current_item_modified = itemModified ? 1 : 0;
  if (!itemModified) return false;
  if (g_disable_save_dialog == 0) {
    KeepChagesMadeDialog dialog;
    dialog.DoModal();
  }
  // "Do not show again" means Yes: with the prompt off the edits are stored, whatever the
  // settings file says about saving.
  return g_save_on_navigation == 1 || g_disable_save_dialog == 1;
}

}  // namespace qx::gui
