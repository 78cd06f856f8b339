#pragma once
// "Reset Station Port": which station port the telephone system is to reset, given by its
// station number (1 to 128) or by its extension number; each field fills in the other.
#include <optional>
#include <string>

#include "gui/framework/dialog.h"

namespace qx::gui {

inline constexpr int kResetStationMax = 128;

// The extension text of station 1..128; empty for any other number.
std::string stationExtensionText(int station);
// The lowest station 1..128 whose extension text is exactly this one.
std::optional<int> stationOfExtension(const std::string& extension);

class UtilityResetStationPort : public Dialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 963;
  explicit UtilityResetStationPort(QWidget* parent = nullptr);

  int m_station = 1;            // 1058
  QString m_extension = "300";  // 1059

  bool OnKillfocusStation();
  bool OnKillfocusExtension();
  void OnOK() override;  // OnClickedOk

 protected:
  void CreateControls() override;
  void DoDataExchange(DataExchange& dx) override;

 private:
  int m_corrections = 0;  // messages the leave checks have shown
};

}  // namespace qx::gui
