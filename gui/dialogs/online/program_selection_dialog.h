#pragma once
// "Programs (Upload/Download)": which system programs File Import and Receive-all take.
#include <array>

#include "core/database/program_selection.h"
#include "gui/framework/dialog.h"

class QCheckBox;

namespace qx::gui {

class OnOpenFileOnlineDialog : public Dialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 642;

  explicit OnOpenFileOnlineDialog(QWidget* parent = nullptr);

  // The flags as the dialog holds them; after OK they are also the confirmed choice.
  const qx::core::ProgramSelection& selection() const { return m_state; }
  const qx::core::ProgramSelectFlags& selectedFlags() const { return m_state.m_selected; }

  QCheckBox* programBox(int index) const { return m_boxes[static_cast<size_t>(index)]; }

  // The model of the open database decides which boxes are enabled.
  bool OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;

 protected:
  void CreateControls() override;

 private:
  void OnCheck(int index);
  void OnAll();
  void OnNone();
  void updateControls();

  qx::core::ProgramSelection m_state;
  std::array<QCheckBox*, qx::core::PROGRAM_SELECT_COUNT> m_boxes{};
  QCheckBox* m_all_box = nullptr;
  QCheckBox* m_none_box = nullptr;
};

}  // namespace qx::gui
