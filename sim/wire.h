#pragma once
// The telephone system's side of the framing: its reader, the exact inverse of what the PC
// must send (DLE DLE is one DLE, DLE ESC n b is n times b), and its coder for replies.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qx::sim {

using Bytes = std::vector<std::uint8_t>;

namespace ctl {
inline constexpr std::uint8_t DLE = 0x10;
inline constexpr std::uint8_t STX = 0x02;
inline constexpr std::uint8_t ETX = 0x03;
inline constexpr std::uint8_t EOT = 0x04;
inline constexpr std::uint8_t ENQ = 0x05;
inline constexpr std::uint8_t ACK = 0x06;
inline constexpr std::uint8_t NAK = 0x15;
inline constexpr std::uint8_t ETB = 0x17;
inline constexpr std::uint8_t ESC = 0x1B;
}  // namespace ctl

// One frame or block as the system read it.
struct ReceivedFrame {
  Bytes data;                   // decoded: doubled DLEs and runs undone
  std::uint8_t terminator = 0;  // ETX or ETB
  bool crcOk = false;
  bool wellFormed = true;     // false: a DLE before a byte the reader does not know, or too long
  bool continuation = false;  // a later block of a multi-block write (no header)
  std::uint8_t kind() const { return continuation || data.empty() ? 0 : data[0]; }
};

// CRC-16/XMODEM over the frame as it stood before DLE doubling (runs still coded) and its
// terminator; a DLE directly followed by ESC is left out.
std::uint16_t frameCrc(std::span<const std::uint8_t> bytes);

Bytes controlPair(std::uint8_t control);

// DLE STX, the data (runs of 4 to 255 equal bytes coded when runLength, DLEs doubled),
// DLE and the terminator, then the CRC high byte first.
Bytes encodeFrame(std::span<const std::uint8_t> data, std::uint8_t terminator, bool runLength);

// A reply record cut into blocks of at most blockBytes wire bytes of data each; every block but
// the last ends with DLE ETB. A run or a doubled DLE is never split.
std::vector<Bytes> encodeReply(std::span<const std::uint8_t> record, std::size_t blockBytes,
                               bool runLength);

class FrameReader {
 public:
  static constexpr std::size_t kMaxFrameBytes = 65536;

  struct Event {
    enum class Type { Plain, Control, Frame };
    Type type = Type::Plain;
    std::uint8_t byte = 0;  // Plain: the byte; Control: the character after DLE
    ReceivedFrame frame;
  };

  std::optional<Event> feed(std::uint8_t byte);
  bool insideFrame() const { return m_state != State::Outside && m_state != State::OutsideDle; }
  void reset();

 private:
  enum class State { Outside, OutsideDle, Data, DataDle, RunCount, RunValue, CrcHigh, CrcLow };
  void startFrame();
  void append(std::uint8_t byte, std::size_t count);

  State m_state = State::Outside;
  ReceivedFrame m_frame;
  Bytes m_crcBytes;
  std::uint8_t m_runCount = 0;
  std::uint8_t m_crcHigh = 0;
};

}  // namespace qx::sim
