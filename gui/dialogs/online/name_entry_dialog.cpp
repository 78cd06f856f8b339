#include "gui/dialogs/online/name_entry_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/dialogs/common/dialog_buttons.h"

namespace qx::gui {

NameEntryDialog::NameEntryDialog(const NameEntryTemplate& form, QWidget* parent)
    : Dialog(form.dialogId, parent), m_form(form) {
  setWindowTitle(QString::fromLatin1(m_form.caption));
}

void NameEntryDialog::CreateControls() {
  const OkCancelRow buttons = makeOkCancelRow(*this, QString::fromLatin1(m_form.okText));
  auto* edit = makeControl<QLineEdit>(this, m_form.editId);
  auto* layout = new QVBoxLayout(this);
  QWidget* frame = this;
  if (m_form.framed) {
    frame = new QGroupBox(this);
    layout->addWidget(frame);
  }
  auto* row = m_form.framed ? new QHBoxLayout(frame) : new QHBoxLayout;
  row->addWidget(new QLabel(QString::fromLatin1(m_form.label), frame));
  row->addWidget(edit);
  if (!m_form.framed) layout->addLayout(row);
  layout->addLayout(buttons.row);

  // The name is what the dialog asks for: its edit holds the focus, so a name typed at once is
  // taken, and Enter (OK is the default button) confirms it.
  setTabOrder(buttons.ok, buttons.cancel);
  setTabOrder(buttons.cancel, edit);
  edit->setFocus();
}

void NameEntryDialog::DoDataExchange(DataExchange& dx) {
  Dialog::DoDataExchange(dx);
  DDX_Text(dx, m_form.editId, m_text);
  DDV_MaxChars(dx, m_text, m_form.maxChars);
}

}  // namespace qx::gui
