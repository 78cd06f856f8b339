#pragma once
// "Communications Setup": the direct connection's port and line format as radio-button groups.
// Only a command without a menu item opens it.
#include <QDialog>
#include <vector>

class QButtonGroup;

namespace qx::gui {

class CommunicationSettingsDialogNew : public QDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 920;
  explicit CommunicationSettingsDialogNew(QWidget* parent = nullptr);

  enum Group { kPort, kBaud, kDataBits, kStopBits, kParity, kGroupCount };
  QButtonGroup* group(Group g) const { return m_groups[static_cast<std::size_t>(g)]; }

 public slots:
  void accept() override;  // OnOK

 private:
  std::vector<QButtonGroup*> m_groups;
};

}  // namespace qx::gui
