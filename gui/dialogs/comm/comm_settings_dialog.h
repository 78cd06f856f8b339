#pragma once
// "Communications Setup": the direct connection's port and line format as radio-button groups,
// and "Local Connect", an older connect dialog. Only a command without a menu item opens the
// first; nothing opens the older two.
#include <QButtonGroup>
#include <vector>

#include "gui/framework/dialog.h"

namespace qx::gui {

// The five groups of radio buttons.
class CommunicationSetupGroups : public Dialog {
  Q_OBJECT
 public:
  enum Group { kPort, kBaud, kDataBits, kStopBits, kParity, kGroupCount };
  QButtonGroup* group(Group g) const { return m_groups.at(static_cast<std::size_t>(g)); }

 protected:
  CommunicationSetupGroups(int templateId, QWidget* parent);
  void CreateControls() override;

 private:
  std::vector<QButtonGroup*> m_groups;
};

// Loads the groups from the connection settings and stores them on OK.
class CommunicationSettingsDialogNew : public CommunicationSetupGroups {
  Q_OBJECT
 public:
  static constexpr int IDD = 920;
  explicit CommunicationSettingsDialogNew(QWidget* parent = nullptr);
  bool OnInitDialog() override;
  void OnOK() override;
};

// The same groups with nothing behind them.
class CommunicationSettingsDialog : public CommunicationSetupGroups {
  Q_OBJECT
 public:
  static constexpr int IDD = 196;
  explicit CommunicationSettingsDialog(QWidget* parent = nullptr);
};

// "Local Connect": Connect asks for a password and, when it is one of the three system
// passwords, marks the direct connection online; Settings opens "Communications Setup".
class LocalConnectDialog : public Dialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 193;
  explicit LocalConnectDialog(QWidget* parent = nullptr);
  QString m_status;  // "Communications Status"

  void OnOK() override;  // "&Connect"
  void OnSettings();

 protected:
  void CreateControls() override;
  void DoDataExchange(DataExchange& dx) override;
};

}  // namespace qx::gui
