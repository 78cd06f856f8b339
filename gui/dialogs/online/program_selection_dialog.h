#pragma once
// "Programs (Upload/Download)": which system programs File Import and Receive-all take.
#include <QDialog>
#include <array>

#include "core/app/program_selection.h"

class QCheckBox;

namespace qx::gui {

class OnOpenFileOnlineDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 642;

  // systemModel decides which boxes are enabled (the QX1000 lacks seven of the programs).
  explicit OnOpenFileOnlineDialog(int systemModel, QWidget* parent = nullptr);

  // The flags as the dialog holds them; after OK they are also the confirmed choice.
  const qx::core::ProgramSelection& selection() const { return m_state; }
  const qx::core::ProgramSelectFlags& selectedFlags() const { return m_state.m_selected; }

  QCheckBox* programBox(int index) const { return m_boxes[static_cast<size_t>(index)]; }

 public slots:
  void accept() override;  // OnOK

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OnInitDialog();
  void OnCheck(int index);
  void OnAll();
  void OnNone();
  void updateControls();

  int m_system_model;
  bool m_initialised = false;
  qx::core::ProgramSelection m_state;
  std::array<QCheckBox*, qx::core::PROGRAM_SELECT_COUNT> m_boxes{};
  QCheckBox* m_all_box = nullptr;
  QCheckBox* m_none_box = nullptr;
};

}  // namespace qx::gui
