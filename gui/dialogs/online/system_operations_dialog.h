#pragma once
// "Reset Station Port" (dialog 180): five online utility operations run from one small dialog
// over the open session's link (reset a station port by its extension, reset the toll
// restriction data, cold and warm reset, initialise the caller-ID logs), each behind "Are You
// Sure?". Only the extension and OK are shown, and OK resets the station port; the other four
// buttons stay hidden. Nothing in the program opens the dialog.
#include <QString>
#include <cstdint>

#include "core/session/online_utilities.h"
#include "gui/framework/dialog.h"

namespace qx::link {
class Link;
}

namespace qx::gui {

class SystemOperationsDialog : public Dialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 180;
  static constexpr int kExtensionEdit = 1058;
  static constexpr int kResetStationPort = 1141;
  static constexpr int kResetTollRestrictData = 1142;
  static constexpr int kColdReset = 1143;
  static constexpr int kWarmReset = 1144;
  static constexpr int kInitCallerIdLogs = 1083;

  explicit SystemOperationsDialog(qx::link::Link& link, QWidget* parent = nullptr);

  int m_extension = 300;

  void OnOK() override;
  void OnResetTollRestrictData();
  void OnColdReset();
  void OnWarmReset();
  void OnInitCallerIdLogs();

 protected:
  void CreateControls() override;
  void DoDataExchange(DataExchange& dx) override;

 private:
  enum class Operation {
    ResetStationPort,
    ResetTollRestrictData,
    ColdReset,
    WarmReset,
    InitCallerIdLogs
  };
  // Asks, sends and reports; false when the handshake failed or nothing could be sent.
  bool run(Operation operation);

  qx::link::Link& m_link;
};

// The message for an operation's result byte; empty when the operation reports nothing for it.
QString systemOperationResultText(int operation, std::uint8_t result);

}  // namespace qx::gui
