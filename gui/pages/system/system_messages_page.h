#pragma once
// The sixteen selectable display messages of program 0801 ("Messages", the third tab of the
// System group's Options sheet), shown by message number; every text of up to 20 characters is
// stored as typed.
#include "gui/pages/common/field_page.h"

namespace qx::gui {

// The entry of g_page_modified of program 0801.
inline constexpr int SYS_PM_DISPLAY_MESSAGES = 37;

class SystemMessagesPPage : public FieldPage {
  Q_OBJECT
 public:
  SystemMessagesPPage();

  // The edit of message `message` (1 to 16).
  static int messageEditId(int message);

  bool OnSetActive() override;

 protected:
  void CreateControls(QWidget* window) override;
};

}  // namespace qx::gui
