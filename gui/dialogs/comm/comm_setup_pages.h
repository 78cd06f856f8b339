#pragma once
// "Local Connect" and "Remote Connect" pages of the Application Options: the COM port and line
// format of the direct connection and of the modem. Both list only the COM ports present on this
// machine, probed again each time the page is shown; a table beside the list gives each item's
// port.
#include <array>

#include "core/session/modem_exchange.h"
#include "gui/dialogs/comm/com_port_probe.h"
#include "gui/framework/property_page.h"

class QComboBox;

namespace qx::gui {

// The port list and line-format lists both pages share (1097 to 1101).
class ComPortSettingsPage : public PropertyPage {
  Q_OBJECT
 public:
  QComboBox* portList() const;
  // The port (COM number less one) of list item i; 0 for positions without an item.
  int portTableEntry(int item) const;

  int m_port_item = -1;
  int m_baud = -1;
  int m_data_bits = -1;
  int m_stop_bits = -1;
  int m_parity = -1;

 protected:
  ComPortSettingsPage(int templateId, const QString& caption, bool with_38400);
  // The "COM Port Settings" group box, under `parent`.
  QWidget* createPortGroup(QWidget* parent);
  void DoDataExchange(DataExchange& dx) override;
  // Empties the list and the table, probes COM1 to COM20 and lists the ports present.
  void fillPortList();
  // The item of this port; -1 when it was not found.
  int itemOfPort(int port_index) const;
  // The port of the selected item, or fallback when no item is selected.
  int selectedPort(int fallback) const;

 private:
  bool m_with_38400;
  std::array<int, COM_PORT_PROBE_COUNT> m_port_table{};
};

class CCommSetupPPage : public ComPortSettingsPage {
  Q_OBJECT
 public:
  static constexpr int IDD = 946;
  CCommSetupPPage();
  bool OnSetActive() override;
  bool OnKillActive() override;

 protected:
  void CreateControls(QWidget* window) override;
};

class ModemSetupPPage : public ComPortSettingsPage {
  Q_OBJECT
 public:
  static constexpr int IDD = 947;
  ModemSetupPPage();
  bool OnSetActive() override;
  bool OnKillActive() override;

  void OnSelchangeTimeout();
  void OnInitializeModem();
  void OnDefaultModem();

  QString m_init_string;   // 1977
  int m_dial_method = -1;  // 1084 Tone, 5572 Pulse
  int m_timeout = -1;      // 1096

 protected:
  void CreateControls(QWidget* window) override;
  void DoDataExchange(DataExchange& dx) override;

 private:
  // Runs one modem command under g_modem_busy, off the window's thread; reports a failure.
  void runModemButton(session::ModemCommandKind kind, int port_index);
};

}  // namespace qx::gui
