/*
 * Builds the table from port index to device path in layers: defaults first, then the ports file,
 * then environment variables, each overriding the one before. Both later layers store through
 * setDevicePath, which drops bad indexes and empty paths, so an entry can be replaced but not
 * blanked.
 */
#include "core/link/port_map.h"

#include <cstdlib>
#include <sstream>
#include <system_error>

#include "core/database/file_read.h"
#include "core/database/paths.h"

namespace qx::link {

namespace {

// Twenty short lines at most; anything far larger is not the port map.
constexpr std::size_t kMaxPortsFileBytes = 1u << 20;

// "COM7" -> index 6; anything else -> -1.
int parsePortName(std::string_view name) {
  // Leaves one or two digits after the prefix, so n stays at 99 or less and cannot overflow.
  if (name.size() < 4 || name.size() > 5) return -1;
  if ((name[0] != 'C' && name[0] != 'c') || (name[1] != 'O' && name[1] != 'o') ||
      (name[2] != 'M' && name[2] != 'm'))
    return -1;
  int n = 0;
  for (char c : name.substr(3)) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  // "COM07" also gives 6; "COM0" and "COM21" give -1.
  return n >= 1 && n <= COM_PORT_COUNT ? n - 1 : -1;
}

std::string trim(const std::string& s) {
  const char* blanks = " \t\r\n";
  const auto first = s.find_first_not_of(blanks);
  // An all-blank string must return here, since substr throws when it starts at npos.
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(blanks);
  return s.substr(first, last - first + 1);
}

}  // namespace

PortMap::PortMap() {
  for (int i = 0; i < COM_PORT_COUNT; ++i) m_paths[i] = "/dev/ttyS" + std::to_string(i);
}

PortMap PortMap::fromSettings() {
  PortMap map;
  map.loadFile(portsFilePath());
  // Must come after loadFile, as the last value stored wins.
  map.loadEnvironment();
  return map;
}

std::filesystem::path PortMap::portsFilePath() { return core::configDir() / "ports.conf"; }

std::string PortMap::devicePath(int port_index) const {
  if (port_index < 0 || port_index >= COM_PORT_COUNT) return {};
  return m_paths[port_index];
}

std::string PortMap::portName(int port_index) {
  if (port_index < 0 || port_index >= COM_PORT_COUNT) return {};
  return "COM" + std::to_string(port_index + 1);
}

void PortMap::setDevicePath(int port_index, std::string path) {
  if (port_index < 0 || port_index >= COM_PORT_COUNT || path.empty()) return;
  m_paths[port_index] = std::move(path);
}

void PortMap::loadFile(const std::filesystem::path& file) {
  std::string text;
  const core::FileReadResult read = core::readRegularFile(file, text, kMaxPortsFileBytes);
  if (const std::string refusal = core::refusalText(file, read); !refusal.empty())
    core::noteRefusedFile(refusal + " The COM ports keep their default devices.");
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    line = trim(line);
    // Tested after trimming, so an indented '#' line is skipped too.
    if (line.empty() || line[0] == '#') continue;
    // Splits at the first '=', so a device path may itself contain one.
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const int index = parsePortName(trim(line.substr(0, eq)));
    if (index >= 0) setDevicePath(index, trim(line.substr(eq + 1)));
  }
}

void PortMap::loadEnvironment() {
  for (int i = 0; i < COM_PORT_COUNT; ++i) {
    const std::string name = "QX_COM" + std::to_string(i + 1);
    // Unlike the file's values, this one is stored untrimmed; an empty variable leaves the earlier
    // path.
    if (const char* value = std::getenv(name.c_str()); value && *value) setDevicePath(i, value);
  }
}

std::vector<int> PortMap::presentPorts() const {
  std::vector<int> present;
  for (int i = 0; i < COM_PORT_COUNT; ++i) {
    std::error_code ec;
    // With ec, a failed lookup counts as absent instead of throwing. Only existence is tested, not
    // whether the path is a serial device.
    if (std::filesystem::exists(m_paths[i], ec)) present.push_back(i);
  }
  return present;
}

}  // namespace qx::link
