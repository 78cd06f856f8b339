#pragma once
// "Slot Conflict!": slot by slot, the card the system reports and the card the program holds,
// and which side is to be used. The answer is g_slot_conflict_choice: 0 "&System" (IDOK),
// 1 "&Program" (also Escape and the close box), 2 "&Cancel".
#include <QString>
#include <array>

#include "gui/framework/dialog.h"

namespace qx::gui {

class SlotConflictDialog : public Dialog {
  Q_OBJECT
 public:
  explicit SlotConflictDialog(QWidget* parent = nullptr);
  static constexpr int IDD = 951;
  static constexpr int IDC_SLOT_CANCEL = 3;

  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void OnClickedCancel();

  std::array<QString, 8> m_SystemCardText;
  std::array<QString, 8> m_ProgramCardText;

  static constexpr int systemCellId(int slot) { return 1058 + slot; }  // slot from 0
  static constexpr int programCellId(int slot) {
    return slot == 0 ? 1066 : slot == 1 ? 1068 : slot == 2 ? 1067 : 1066 + slot;
  }

 protected:
  void CreateControls() override;
  void DoDataExchange(DataExchange& dx) override;
};

// Shows the dialog and answers g_slot_conflict_choice.
int runSlotConflictDialog(QWidget* owner = nullptr);

}  // namespace qx::gui
