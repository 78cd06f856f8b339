#pragma once
// The serial line as the modem exchange uses it: a few byte operations on one COM port. The
// program binds it to the link's serial port; tests give a scripted fake, or a pseudo-terminal
// whose other end is the simulated telephone system.
#include <functional>
#include <memory>

#include "core/database/status.h"
#include "core/link/link_clock.h"

namespace qx::session {

using link::LinkClock;
using link::systemClock;

class ByteLine {
 public:
  virtual ~ByteLine() = default;
  // port_index: 0 for COM1.
  virtual core::Status Open(int port_index) = 0;
  virtual void Close() = 0;
  // parity 'N', 'E' or 'O'; data bits 7 or 8; stop bits 1 or 2.
  virtual bool SetUp(long rate, char parity, int data_bits, int stop_bits) = 0;
  virtual void WriteChar(int c) = 0;
  virtual int PutBuffer(const void* data, int count) = 0;
  // Up to count bytes; returns how many came before a silence of timeout_ms.
  virtual int GetBuffer(void* buffer, int count, int timeout_ms) = 0;
  virtual void RXFlush() = 0;
};

using ByteLineFactory = std::function<std::unique_ptr<ByteLine>()>;

// Where the modem commands get their line from: a serial port of its own on the COM port's
// device, unless another factory is installed.
std::unique_ptr<ByteLine> openModemLine();
ByteLineFactory setModemLineFactory(ByteLineFactory factory);  // returns the previous one

// A line on the COM port's device through the link's serial port, its waits on `clock`.
std::unique_ptr<ByteLine> makeSerialByteLine(const LinkClock& clock = systemClock());

}  // namespace qx::session
