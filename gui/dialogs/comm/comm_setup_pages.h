#pragma once
// "Local Connect" and "Remote Connect" pages of the Application Options: the COM port and line
// format of the direct connection and of the modem. Both list only the COM ports present on this
// machine, probed again each time the page is shown; a table beside the list gives each item's
// port.
#include <array>

#include "gui/dialogs/comm/com_port_probe.h"
#include "gui/dialogs/comm/modem_exchange.h"
#include "gui/dialogs/comm/options_sheet.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qx::gui {

// The port list and line-format lists both pages share (1097 to 1101).
class ComPortSettingsPage : public OptionsPage {
  Q_OBJECT
 public:
  QComboBox* portList() const { return m_port; }
  // The port (COM number less one) of list item i; 0 for positions without an item.
  int portTableEntry(int item) const;

 protected:
  ComPortSettingsPage(bool with_38400, QWidget* parent);
  QGroupBox* portGroup() const { return m_group; }
  // Empties the list and the table, probes COM1 to COM20 and lists the ports present.
  void fillPortList();
  // Selects the item of this port; none when it was not found.
  void selectPort(int port_index);
  // The port of the selected item, or fallback when no item is selected.
  int selectedPort(int fallback) const;

  QComboBox* m_port = nullptr;       // 1097
  QComboBox* m_baud = nullptr;       // 1098
  QComboBox* m_data_bits = nullptr;  // 1099
  QComboBox* m_stop_bits = nullptr;  // 1100
  QComboBox* m_parity = nullptr;     // 1101

 private:
  QGroupBox* m_group = nullptr;
  std::array<int, COM_PORT_PROBE_COUNT> m_port_table{};
};

class CCommSetupPPage : public ComPortSettingsPage {
  Q_OBJECT
 public:
  static constexpr int IDD = 946;
  explicit CCommSetupPPage(QWidget* parent = nullptr);
  void OnSetActive() override;
  bool OnKillActive() override;
};

class ModemSetupPPage : public ComPortSettingsPage {
  Q_OBJECT
 public:
  static constexpr int IDD = 947;
  explicit ModemSetupPPage(QWidget* parent = nullptr);
  void OnSetActive() override;
  bool OnKillActive() override;

  void OnSelchangeTimeout(int position);
  void OnInitializeModem();
  void OnDefaultModem();
  int dialMethod() const { return m_dial_method; }

 private:
  // Runs one modem command under g_modem_busy, off the window's thread; reports a failure.
  void runModemButton(ModemCommandKind kind, int port_index);

  QLineEdit* m_init_string = nullptr;   // 1977
  QRadioButton* m_tone = nullptr;       // 1084
  QRadioButton* m_pulse = nullptr;      // 5572
  QComboBox* m_timeout = nullptr;       // 1096
  QPushButton* m_initialize = nullptr;  // 1411
  QPushButton* m_default = nullptr;     // 1412
  int m_dial_method = -1;
};

}  // namespace qx::gui
