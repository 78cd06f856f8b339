#include "gui/dialogs/comm/com_port_probe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "core/link/port_map.h"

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
  return link::PortMap::fromSettings().devicePath(port_index);
}

namespace {

PortPresence probe(const std::string& path, const DeviceOpener& opener) {
  if (path.empty()) return PortPresence::Absent;
  return presenceFromOpenError(opener ? opener(path) : tryOpenDevice(path));
}

}  // namespace

PortPresence probeComPort(int port_index, const DevicePathOf& path_of, const DeviceOpener& opener) {
  return probe(path_of ? path_of(port_index) : comDevicePath(port_index), opener);
}

std::vector<int> presentComPorts(const DevicePathOf& path_of, const DeviceOpener& opener) {
  const link::PortMap map = link::PortMap::fromSettings();
  std::vector<int> present;
  for (int i = 0; i < COM_PORT_PROBE_COUNT; ++i) {
    const std::string path = path_of ? path_of(i) : map.devicePath(i);
    if (probe(path, opener) != PortPresence::Absent) present.push_back(i);
  }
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
