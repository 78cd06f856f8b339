#pragma once
// The About boxes of Help > About and of the window menu; both show the same.
#include "gui/framework/dialog.h"

namespace qx::gui {

class AboutDialogGlobal : public Dialog {
  Q_OBJECT
 public:
  explicit AboutDialogGlobal(QWidget* parent = nullptr, int templateId = 717);

 protected:
  void CreateControls() override;
};

class CAboutDlg : public AboutDialogGlobal {
  Q_OBJECT
 public:
  explicit CAboutDlg(QWidget* parent = nullptr) : AboutDialogGlobal(parent, 100) {}
};

}  // namespace qx::gui
