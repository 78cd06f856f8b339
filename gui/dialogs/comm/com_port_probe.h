#pragma once
// Which COM ports exist on this machine. COM n stands for the device path the link's port map
// gives it (by default /dev/ttyS<n-1>; the ports file or QX_COMn points it at a USB or ACM
// adapter or the simulator's pseudo-terminal). A port counts as present when its path is a
// character device, whether or not this user may use it. The list is made from the device
// nodes alone; only a port about to be used is opened to see whether another program holds it.
#include <functional>
#include <string>
#include <vector>

#include "core/link/port_map.h"

namespace qx::gui {

inline constexpr int COM_PORT_PROBE_COUNT = link::COM_PORT_COUNT;

enum class PortPresence { Absent, Present, InUse, NoPermission };

// The presence an open's errno (0 for success) stands for.
PortPresence presenceFromOpenError(int error_number);
// Opens the device as the probe does (read and write, non-blocking, no controlling terminal)
// and closes it again; returns 0 or the errno of the failed open.
int tryOpenDevice(const std::string& path);
// The same answer from the device node alone, without opening it: 0 for a character device this
// user may read and write, EACCES for one they may not, ENODEV for anything else.
int statDevice(const std::string& path);

using DevicePathOf = std::function<std::string(int port_index)>;
using DeviceOpener = std::function<int(const std::string& path)>;

// The device of COM port_index + 1 as the connection would open it.
std::string comDevicePath(int port_index);

// An empty path_of is the port map of the settings, an empty opener tryOpenDevice.
PortPresence probeComPort(int port_index, const DevicePathOf& path_of = {},
                          const DeviceOpener& opener = {});
// The port indexes (0 for COM1) of the present ports, ascending.
std::vector<int> presentComPorts(const DevicePathOf& path_of = {}, const DeviceOpener& opener = {});

// What the connection pages and the modem dialogs probe with; tests point it at a fake device
// folder. An empty function restores the default.
struct PortProbe {
  DevicePathOf path_of;
  DeviceOpener opener;
};
const PortProbe& portProbe();
PortProbe setPortProbe(PortProbe probe);  // returns the previous one

}  // namespace qx::gui
