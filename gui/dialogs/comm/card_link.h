#pragma once
// What the PC card dialog needs of the serial link: the read exchange, the utility frame and the
// control-pair waits. The online utilities bind it to the link over the session's port; tests
// give a scripted fake. Each call may block for its time-out; the dialog calls it off the
// window's thread, one call at a time.
#include <cstdint>
#include <span>
#include <vector>

namespace qx::gui {

class CardLink {
 public:
  virtual ~CardLink() = default;
  // The access level granted at logon; every frame carries it.
  virtual std::uint8_t accessLevel() const = 0;
  // The read exchange of a whole program (index FF FF); adds nothing to the communication log.
  // Returns 0 and the decoded reply, or the exchange's error code (1 to 5).
  virtual int ReadProgram(int program, std::vector<std::uint8_t>& reply) = 0;
  // Discards the input, sends DLE ENQ and reads its 2-byte answer, sends DLE STX, the body,
  // DLE ETX and the CRC, reads the 2-byte answer, sends DLE EOT. True when the frame's answer
  // was DLE ACK.
  virtual bool SendUtilityFrame(std::span<const std::uint8_t> body) = 0;
  virtual bool WaitDleEnq(int timeout_ms) = 0;
  virtual bool WaitDleEot(int timeout_ms) = 0;
  virtual void SendDleAck() = 0;
  virtual void RXFlush() = 0;
  // Up to count bytes; returns how many came within timeout_ms.
  virtual int GetBuffer(std::uint8_t* buffer, int count, int timeout_ms) = 0;
};

}  // namespace qx::gui
