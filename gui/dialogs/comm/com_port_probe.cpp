#include "gui/dialogs/comm/com_port_probe.h"

#include <fcntl.h>
#include <sys/stat.h>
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
  // Only a character device is opened: a mapped path may name any file.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno;
  if (!S_ISCHR(st.st_mode)) return ENODEV;
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}

int statDevice(const std::string& path) {
  if (path.empty()) return ENOENT;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno;
  if (!S_ISCHR(st.st_mode)) return ENODEV;
  return ::access(path.c_str(), R_OK | W_OK) == 0 ? 0 : EACCES;
}

std::string comDevicePath(int port_index) {
  return link::PortMap::fromSettings().devicePath(port_index);
}

namespace {

PortPresence probe(const std::string& path, const DeviceOpener& opener) {
  if (path.empty()) return PortPresence::Absent;
  return presenceFromOpenError(opener ? opener(path) : tryOpenDevice(path));
}

// Listing looks at the device nodes only: opening a port can disturb whatever holds it (a modem
// hangs up on the close), and the list only needs to know which exist.
PortPresence listed(const std::string& path, const DeviceOpener& opener) {
  if (path.empty()) return PortPresence::Absent;
  if (opener) return presenceFromOpenError(opener(path));
  return presenceFromOpenError(statDevice(path));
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
    if (listed(path, opener) != PortPresence::Absent) present.push_back(i);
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
