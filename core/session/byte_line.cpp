/*
 * Hands out the line a modem command talks over: one from the installed factory if it yields any,
 * otherwise a serial port on the device the port map names. The factory sits in a single slot that
 * openModemLine reads and setModemLineFactory swaps.
 */
#include "core/session/byte_line.h"

#include "core/link/port_map.h"
#include "core/link/serial_port.h"

namespace qx::session {

using link::LinkClock;
using link::PORT_NOT_FOUND;
using link::PortMap;
using link::SerialPort;
namespace {

// Built on first use and empty at first, which openModemLine takes as no factory installed.
ByteLineFactory& factorySlot() {
  static ByteLineFactory factory;
  return factory;
}

// A COM port opened for one modem command, on the device the port map gives it.
class SerialByteLine final : public ByteLine {
 public:
  explicit SerialByteLine(const LinkClock& clock) : m_port(clock) {}
  core::Status Open(int port_index) override {
    // The port map is asked for anew at each Open rather than kept from construction.
    const std::string path = PortMap::fromSettings().devicePath(port_index);
    if (path.empty()) return core::Status::failure(PORT_NOT_FOUND, "No such port.");
    return m_port.Open(path);
  }
  void Close() override { m_port.Close(); }
  bool SetUp(long rate, char parity, int data_bits, int stop_bits) override {
    return m_port.SetUp(rate, parity, data_bits, stop_bits);
  }
  void WriteChar(int c) override { m_port.WriteChar(c); }
  int PutBuffer(const void* data, int count) override { return m_port.PutBuffer(data, count); }
  int GetBuffer(void* buffer, int count, int timeout_ms) override {
    return m_port.GetBuffer(buffer, count, timeout_ms);
  }
  void RXFlush() override { m_port.RXFlush(); }

 private:
  SerialPort m_port;
};

}  // namespace

std::unique_ptr<ByteLine> openModemLine() {
  if (const ByteLineFactory& factory = factorySlot()) {
    // A factory that returns null falls through to the serial port.
    if (auto line = factory()) return line;
  }
  return makeSerialByteLine();
}

std::unique_ptr<ByteLine> makeSerialByteLine(const LinkClock& clock) {
  return std::make_unique<SerialByteLine>(clock);
}

ByteLineFactory setModemLineFactory(ByteLineFactory factory) {
  // The moved-from slot has an unspecified value until the next line assigns it. Handing the
  // returned factory back later restores the earlier state.
  ByteLineFactory previous = std::move(factorySlot());
  factorySlot() = std::move(factory);
  return previous;
}

}  // namespace qx::session
