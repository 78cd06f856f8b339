#pragma once
// Our dialog base: a template of controls built once, data exchange, and the OK/Cancel actions
// that Enter, Esc and the close box reach. Modal runs go through the dialog seam. A dialog takes
// the size its controls and title need (window_fit.h).
#include <QDialog>

#include "gui/framework/control_id.h"
#include "gui/framework/data_exchange.h"
#include "gui/framework/ui_seam.h"
#include "gui/framework/window_fit.h"

namespace qx::gui {

class Dialog : public QDialog {
  Q_OBJECT
 public:
  explicit Dialog(int templateId, QWidget* parent = nullptr);

  int templateId() const { return m_templateId; }

  // How the dialog follows its contents' size; set before Create.
  void setWindowFit(WindowFit fit) { m_fit = fit; }

  // Builds the controls and runs OnInitDialog once; DoModal does it itself.
  void Create();
  bool isCreated() const { return m_created; }
  int DoModal();
  void EndDialog(int result);
  // True once EndDialog has run since the last DoModal.
  bool hasEnded() const { return m_ended; }

  bool UpdateData(bool saveAndValidate = true);
  QWidget* GetDlgItem(int id) const { return findControl(this, id); }
  template <class T>
  T* control(int id) const {
    return findControl<T>(this, id);
  }

  virtual bool OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();

  void accept() override { OnOK(); }
  void reject() override { OnCancel(); }

 protected:
  // The dialog's template: creates the controls with their resource numbers.
  virtual void CreateControls() = 0;
  virtual void DoDataExchange(DataExchange& dx);

 private:
  int m_templateId;
  WindowFit m_fit = WindowFit::Exact;
  bool m_created = false;
  bool m_ended = false;
};

}  // namespace qx::gui
