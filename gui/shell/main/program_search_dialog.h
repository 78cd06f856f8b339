#pragma once
// "Program Search": tells where a program number is edited.
#include "gui/framework/dialog.h"

namespace qx::gui {

// The message for a program number, or the empty text when the number is not in the table.
QString programLocationMessage(int program);

class ProgramSearchDialog : public Dialog {
  Q_OBJECT
 public:
  explicit ProgramSearchDialog(QWidget* parent = nullptr);

  int m_nProgramNumber = 0;

  void OnSearch();
  void OnOK() override { OnSearch(); }
  void OnCancel() override;

 protected:
  void CreateControls() override;
  void DoDataExchange(DataExchange& dx) override;
};

}  // namespace qx::gui
