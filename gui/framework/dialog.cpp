#include "gui/framework/dialog.h"

namespace qx::gui {

Dialog::Dialog(int templateId, QWidget* parent) : QDialog(parent), m_templateId(templateId) {
  setObjectName(QString::number(templateId));
}

void Dialog::Create() {
  if (m_created) return;
  m_created = true;
  CreateControls();
  OnInitDialog();
  fitWindowToContents(this, m_fit);
}

int Dialog::DoModal() {
  Create();
  m_ended = false;
  setResult(0);
  return runModalDialog(*this);
}

void Dialog::EndDialog(int result) {
  m_ended = true;
  done(result);
}

bool Dialog::UpdateData(bool saveAndValidate) {
  DataExchange dx(this, saveAndValidate);
  DoDataExchange(dx);
  return !dx.failed();
}

bool Dialog::OnInitDialog() {
  UpdateData(false);
  return true;
}

void Dialog::OnOK() {
  if (!UpdateData(true)) return;
  EndDialog(IDOK);
}

void Dialog::OnCancel() { EndDialog(IDCANCEL); }

void Dialog::DoDataExchange(DataExchange&) {}

}  // namespace qx::gui
