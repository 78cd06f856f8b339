#include "gui/dialogs/comm/com_port_probe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace qx::gui {

PortPresence presenceFromOpenError(int error_number) {
  switch (error_number) {
    case 0:
      return PortPresence::Present;
    case EBUSY:
      return PortPresence::InUse;
    case EACCES:
    case EPERM:
      return PortPresence::NoPermission;
    default:
      return PortPresence::Absent;  // ENOENT, ENXIO, ENODEV, EIO (a tty node without a UART) ...
  }
}

int tryOpenDevice(const std::string& path) {
  if (path.empty()) return ENOENT;
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}

std::string comDevicePath(int port_index) {
  if (port_index < 0 || port_index >= COM_PORT_PROBE_COUNT) return {};
  const std::string name = "QX_COM" + std::to_string(port_index + 1);
  if (const char* value = std::getenv(name.c_str()); value != nullptr && *value != '\0')
    return value;
  return "/dev/ttyS" + std::to_string(port_index);
}

PortPresence probeComPort(int port_index, const DevicePathOf& path_of, const DeviceOpener& opener) {
  const std::string path = path_of ? path_of(port_index) : comDevicePath(port_index);
  if (path.empty()) return PortPresence::Absent;
  return presenceFromOpenError(opener ? opener(path) : tryOpenDevice(path));
}

std::vector<int> presentComPorts(const DevicePathOf& path_of, const DeviceOpener& opener) {
  std::vector<int> present;
  for (int i = 0; i < COM_PORT_PROBE_COUNT; ++i)
    if (probeComPort(i, path_of, opener) != PortPresence::Absent) present.push_back(i);
  return present;
}

namespace {

PortProbe& probeSlot() {
  static PortProbe probe;
  return probe;
}

}  // namespace

const PortProbe& portProbe() { return probeSlot(); }

PortProbe setPortProbe(PortProbe probe) {
  PortProbe previous = std::move(probeSlot());
  probeSlot() = std::move(probe);
  return previous;
}

}  // namespace qx::gui
