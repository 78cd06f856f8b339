#pragma once
// "Communications Setup": the direct connection's port and line format as radio-button groups.
// Only a command without a menu item opens it.
#include <QButtonGroup>
#include <vector>

#include "gui/framework/dialog.h"

namespace qx::gui {

class CommunicationSettingsDialogNew : public Dialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 920;
  explicit CommunicationSettingsDialogNew(QWidget* parent = nullptr);

  enum Group { kPort, kBaud, kDataBits, kStopBits, kParity, kGroupCount };
  QButtonGroup* group(Group g) const { return m_groups.at(static_cast<std::size_t>(g)); }

  bool OnInitDialog() override;
  void OnOK() override;

 protected:
  void CreateControls() override;

 private:
  std::vector<QButtonGroup*> m_groups;
};

}  // namespace qx::gui
