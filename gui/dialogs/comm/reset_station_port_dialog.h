#pragma once
// "Reset Station Port": which station port the telephone system is to reset, given by its
// station number (1 to 128) or by its extension number; each field fills in the other.
#include <QDialog>
#include <cstdint>
#include <optional>
#include <string>

class QLineEdit;

namespace qx::gui {

inline constexpr int kResetStationMax = 128;

// The extension text of station 1..128; empty for any other number.
std::string stationExtensionText(int station);
// The lowest station 1..128 whose extension text is exactly this one.
std::optional<int> stationOfExtension(const std::string& extension);
// The number the reset frame carries for a station: its extension text read as a decimal
// number (a text without leading digits gives 0). Nothing when it does not fit the frame's
// 16 bits or the station is outside 1..128.
std::optional<std::uint16_t> resetStationPortNumber(int station);

class UtilityResetStationPort : public QDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 963;
  explicit UtilityResetStationPort(QWidget* parent = nullptr);

  int station() const { return m_station; }
  const std::string& extension() const { return m_extension; }

  void OnKillfocusStation();
  void OnKillfocusExtension();
  void OnClickedOk();

 public slots:
  void accept() override { OnClickedOk(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The controls into the members; false (after the message) when the station is no integer.
  bool takeValues();
  void showValues();
  void message(const char* text);

  int m_station = 1;
  std::string m_extension = "300";
  QLineEdit* m_station_edit = nullptr;    // 1058
  QLineEdit* m_extension_edit = nullptr;  // 1059
  bool m_checking = false;                // a check's message box is up: no second check
  int m_messages = 0;
};

// What the Reset Station Port command sends after the dialog; the online utilities fill it.
class ResetStationPortLink {
 public:
  virtual ~ResetStationPortLink() = default;
  virtual void SendResetStationPort(std::uint16_t extension_number) = 0;
};

// Runs the dialog; after OK hands the chosen station's number to the link. False when the
// installer cancelled (or the number cannot be sent, which is reported).
bool RunResetStationPortDialog(QWidget* parent, ResetStationPortLink& link);

}  // namespace qx::gui
