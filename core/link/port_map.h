#pragma once
// Which device a COM port number stands for. The installer thinks in COM1..COM20 (the settings
// keep a port index, 0 for COM1); Linux names devices. COM n defaults to /dev/ttyS<n-1>; a line
// "COMn=/dev/ttyUSB0" in the ports file of the configuration folder, or the environment variable
// QX_COMn, points it elsewhere (a pseudo-terminal of the simulator works too).
#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace qx::link {

inline constexpr int COM_PORT_COUNT = 20;

class PortMap {
 public:
  PortMap();  // the defaults only

  // The defaults, then the ports file (when it exists), then the environment.
  static PortMap fromSettings();
  static std::filesystem::path portsFilePath();

  // Port index 0..19 (COM1..COM20); an index outside that range has no device (empty text).
  std::string devicePath(int port_index) const;
  // "COM1" for index 0; empty outside the range.
  static std::string portName(int port_index);
  void setDevicePath(int port_index, std::string path);

  // Reads "COMn=path" lines; blank lines and lines starting with '#' are skipped, others ignored.
  void loadFile(const std::filesystem::path& file);
  void loadEnvironment();

  // The port indexes whose device exists on this machine.
  std::vector<int> presentPorts() const;

 private:
  std::array<std::string, COM_PORT_COUNT> m_paths;
};

}  // namespace qx::link
