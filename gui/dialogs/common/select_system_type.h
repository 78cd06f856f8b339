#pragma once
// "System Selection": which model a new database is for. Both model buttons end it with OK.
#include "gui/framework/dialog.h"

namespace qx::gui {

class SelectSystemType : public Dialog {
  Q_OBJECT
 public:
  explicit SelectSystemType(QWidget* parent = nullptr);

  int m_system_type = -1;  // 0 QX1000, 1 QX2000
  int m_market = 0;        // 0 "U.S.", 1 "LASC"; read by nobody

  bool OnInitDialog() override;
  void OnOK() override;
  virtual void OnSelectQX2000();
  void OnRadioQX1000();
  void OnRadioQX2000();

 protected:
  void CreateControls() override;
  void DoDataExchange(DataExchange& dx) override;

 private:
  void choose(int model);
};

}  // namespace qx::gui
