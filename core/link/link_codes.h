#pragma once
// The bytes, frame kinds, limits and time-outs of the binary link to the telephone system.
#include <cstdint>

namespace qx::link {

// Control characters. DLE opens every control pair, the frame delimiters and the run marker.
inline constexpr uint8_t DLE = 0x10;
inline constexpr uint8_t STX = 0x02;
inline constexpr uint8_t ETX = 0x03;
inline constexpr uint8_t EOT = 0x04;
inline constexpr uint8_t ENQ = 0x05;
inline constexpr uint8_t ACK = 0x06;
inline constexpr uint8_t NAK = 0x15;
inline constexpr uint8_t ETB = 0x17;
inline constexpr uint8_t ESC = 0x1B;
inline constexpr uint8_t CR = 0x0D;
inline constexpr uint8_t LF = 0x0A;

// First byte of a frame body.
enum FrameKind : uint8_t {
  FRAME_LOGON = 0x50,         // 'P'
  FRAME_READ_REQUEST = 0x52,  // 'R'
  FRAME_WRITE = 0x57,         // 'W'
  FRAME_UTILITY = 0x4F,       // 'O'
  FRAME_END_SESSION = 0x54,   // 'T'
};

inline constexpr uint8_t REPLY_FAILED = 0x46;    // 'F': first reply byte of a refused read
inline constexpr uint8_t REPLY_ACCEPTED = 0x41;  // 'A': byte 2 of an accepted write's reply
inline constexpr uint8_t WRITE_REPLY_NO_ERROR = 0xFF;
inline constexpr uint8_t WRITE_REPLY_COMMAND_ERROR = 0x0F;
inline constexpr int REPLY_HEADER_LENGTH = 6;
inline constexpr uint16_t PROGRAM_INDEX_WHOLE = 0xFFFF;
inline constexpr int ITEM_NUMBER_LONG_FLAG = 0x80;

// Time-outs in milliseconds, as the protocol gives them (the port's clock may shrink them).
inline constexpr int LINK_ACK_TIMEOUT_MS = 20000;
inline constexpr int LINK_REQUEST_WAIT_MS = 10000;
inline constexpr int WRITE_REPLY_READ_MS = 700;
inline constexpr int LINK_SHORT_READ_MS = 2000;

// Sizes.
inline constexpr int REPLY_BLOCK_MAX = 512;
inline constexpr int WRITE_BLOCK_DATA_LENGTH = 250;
inline constexpr int WRITE_CHUNK_MAX = 255;
inline constexpr int RLE_MIN_RUN = 4;
inline constexpr int RLE_MAX_RUN = 255;
inline constexpr int RLE_WORK_BUFFER = 20000;

// Retry limits. Each try is one bounded wait; the whole exchange also stops at an abort.
// Far below a hundred tries per step: a silent system is given up in a minute, not in hours.
inline constexpr int READ_ATTEMPT_LIMIT = 3;          // whole read exchanges before giving up
inline constexpr int READ_STEP_TRY_LIMIT = 5;         // line requests, and requests, per attempt
inline constexpr int READ_BLOCK_FAILURE_LIMIT = 10;   // failed reply blocks per reply
inline constexpr int WRITE_LINE_REQUEST_LIMIT = 5;    // silent line requests of a write
inline constexpr int WRITE_SILENCE_RESEND_LIMIT = 3;  // resends of one frame after a silence

// Results of the read exchange (RequestProgram).
enum ReadResult : int {
  READ_OK = 0,
  READ_ENQUIRY_NOT_ACKNOWLEDGED = 1,
  READ_COMMAND_NOT_ACKNOWLEDGED = 2,
  READ_NO_ENQUIRY_FROM_SYSTEM = 3,
  READ_INCORRECT_RESPONSE = 5,
  READ_ABORTED = 6,  // the user broke the session; nothing is logged or shown
};

// Results of the control-pair waits.
inline constexpr int WAIT_TIMEOUT = 0;
inline constexpr int WAIT_ACK = 1;
inline constexpr int WAIT_OTHER = 2;          // WaitDleAck: a pair other than DLE ACK
inline constexpr int WAIT_OTHER_STRICT = -1;  // WaitDleAckStrict: a pair other than DLE ACK
inline constexpr int WAIT_NAK = 2;            // WaitDleAckOrNak: DLE NAK

}  // namespace qx::link
