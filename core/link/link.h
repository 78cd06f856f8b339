#pragma once
// The binary link to the telephone system over one serial port: the control pairs and their
// waits, the console text wait, the read exchange and the write exchange. Every operation blocks
// its caller until the exchange is over; every wait is bounded, every retry loop is bounded and
// checks the abort, and one line lock keeps two exchanges from overlapping (the communication
// thread and the dialog's commands share the line).
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/database/status.h"
#include "core/link/comm_log.h"
#include "core/link/frame_coder.h"
#include "core/link/link_clock.h"
#include "core/link/link_codes.h"
#include "core/link/serial_port.h"

namespace qx::link {

enum class WriteShape {
  SingleFrame,  // the whole item stream in one frame
  TwoBlocks,    // 250 data bytes closed by DLE ETB, then the rest closed by DLE ETX
  Chunks,       // a first chunk of 250 with the header, then chunks of up to 255 without
};

struct WriteRequest {
  std::vector<uint8_t> header;  // writeHeader(g_access_level, program, index)
  CodedData data;               // CompressRepeats(items) or uncodedData(items)
  WriteShape shape = WriteShape::SingleFrame;
  int reply_length = 11;  // raw reply bytes the closing reads (fixed per program)
  int log_code = 0;       // the program number in decimal, for the communication list
};

// The NAK resends left to one sender call: one for the whole call, however many frames it
// writes, so that a frame refused once the resend is spent ends its exchange at once. A frame in
// blocks or chunks has a fresh one again once its first block is through.
struct NakAllowance {
  int resends = 1;
};

struct WriteResult {
  int wait_result = WAIT_TIMEOUT;    // the last frame's answer
  int logged = 0;                    // the first entry appended to the list; 0 when accepted
  bool aborted = false;              // the session was broken off: nothing logged
  bool first_block_refused = false;  // the first of several blocks was refused: none followed
  std::vector<uint8_t> reply;        // the raw reply bytes that arrived
  bool accepted() const { return !aborted && logged == 0; }
};

class Link {
 public:
  explicit Link(const LinkClock& clock = systemClock(), CommLogList& log = g_comm_log);
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;

  SerialPort& port() { return m_port; }
  CommLogList& commLog() { return m_log; }

  core::Status open(const std::string& device_path) { return m_port.Open(device_path); }
  bool isOpen() const { return m_port.isOpen(); }
  // Closes the port. Only once the communication thread has stopped and been joined.
  void ReleaseSerialObjects() { m_port.Close(); }

  // Abort: the exchanges stop at their next step, and the wait in hand ends at once. The flag
  // given here (the thread's g_comm_abort) is also checked; abortWaits() is what wakes a wait.
  // A port whose silence limit was exceeded counts as aborted too.
  void setAbortFlag(const std::atomic<int>* flag) { m_abort_flag = flag; }
  void abortWaits();
  void clearAbort();
  bool aborted() const;
  // Aborted by a break (abortWaits or the flag), not by the system's silence.
  bool brokenOff() const;

  // Held for a whole exchange. Exchanges take it themselves; a caller that strings several
  // primitives into one exchange of its own (an online utility) takes it around them.
  std::unique_lock<std::recursive_mutex> lockLine() {
    return std::unique_lock<std::recursive_mutex>(m_line_mutex);
  }
  // Between exchanges: whether the line has dropped, looked at without waiting. An exchange in
  // hand on another thread is not disturbed (it sees a hang-up itself).
  bool lineDroppedNow();

  // ---- Primitives ----
  // Clears the input, then sends the pair (the answer to it can only come after).
  int SendDleAck();
  int SendDleEot();
  int SendDleEnqWaitAck();
  void sendDlePair(uint8_t control);
  // Clears the input and sends the bytes as they are.
  void sendBytes(std::span<const uint8_t> bytes);

  // 1 DLE ACK, 2 any other pair, 0 silence (also a DLE followed by silence).
  int WaitDleAck(int timeout_ms);
  // 1 DLE ACK, -1 any other pair, 0 silence.
  int WaitDleAckStrict(int timeout_ms);
  // 1 when DLE character arrived; other pairs are passed over; 0 after a silence.
  int WaitDleChar(uint8_t character, int timeout_ms);
  int WaitDleEnq(int timeout_ms) { return WaitDleChar(ENQ, timeout_ms); }
  int WaitDleEot(int timeout_ms) { return WaitDleChar(EOT, timeout_ms); }
  // One wait for either answer: 1 DLE ACK, 2 DLE NAK, 0 silence.
  int WaitDleAckOrNak(int timeout_ms);
  // 1 when text was read from the console within count characters, each within timeout_ms.
  int WaitForConsoleText(std::string_view text, int timeout_ms, int count);

  // ---- Read exchange ----
  // Reads one program (or one index of it) into destination, whose size bounds the reply: a
  // reply that would not fit fails the read. Returns a ReadResult; on READ_OK the reply's length
  // goes to *reply_length (0 otherwise). Failures append (log_code, 21/22/24) to the
  // communication list, a system that fell silent too (READ_ABORTED), unless log_code is
  // NO_LOG_ENTRY; a break logs nothing.
  static constexpr int NO_LOG_ENTRY = -1;
  int RequestProgram(uint8_t program_high, uint8_t program_low, uint8_t index_high,
                     uint8_t index_low, std::span<uint8_t> destination, int log_code,
                     int* reply_length = nullptr);
  // The length of the last reply read on this link. Another thread's read may replace it at
  // once: a caller that shares the link takes the length from RequestProgram instead.
  int replyLength() const { return m_reply_length; }
  bool lastBlockReceived() const { return m_last_block_received; }

  // One reply block into block (from after DLE STX up to its terminator): 1 when it closed
  // within REPLY_BLOCK_MAX bytes and its CRC is right, 0 otherwise.
  int ReadReplyBlock(std::vector<uint8_t>& block, int timeout_ms);

  // ---- Write exchange ----
  // The whole write: line request, the frame, blocks or chunks with their repeats, then the
  // closing (LogProgramResult). The sender keeps its change flags unless accepted().
  WriteResult WriteProgram(const WriteRequest& request);
  // One frame of a sender call that writes several: the frames share the call's allowance.
  WriteResult WriteProgram(const WriteRequest& request, NakAllowance& allowance);

  // The steps WriteProgram is made of: the blocks of a two-block write (a single frame is its
  // first block alone) and the chunks of a chunked write.
  // First block of a two-block write: header and data[0, n); n = NextChunkLength(.., 0, true).
  int SendFrameBlock(std::span<const uint8_t> header, const CodedData& data, size_t n);
  // Last block: data[from, to), closed by DLE ETX.
  int SendFrameLastBlock(size_t from, size_t to, const CodedData& data);
  // First chunk: the header and as much data as NextChunkLength gives; the number of data bytes
  // sent when DLE ACK came, 0 after a silence, -1 on any other answer.
  int SendWriteFrame(std::span<const uint8_t> header, const CodedData& data);
  // A further chunk from position on, as SendWriteFrame.
  int SendNextChunk(const CodedData& data, size_t position);
  // The closing: after a refusal or a silence logs 1 and ends; otherwise DLE EOT, the system's
  // DLE ENQ, DLE ACK, the raw reply, its tests and the DLE EOT. Returns the first result logged
  // (0 when accepted); the raw bytes that arrived go to reply.
  int LogProgramResult(int last_wait_result, int reply_length, int program_code,
                       std::vector<uint8_t>* reply = nullptr);

 private:
  int sendAndWait(const std::vector<uint8_t>& frame, bool strict);
  // following: bytes that are sure to come after the pair (a block after DLE STX). What it reads
  // is no answer of the system's until the caller takes the pair for one.
  int readControlPair(int timeout_ms, int& control, int following = 0);
  int waitDleChar(uint8_t character, int timeout_ms, int following);
  int fail(int log_code, int comm_result, int read_result);

  SerialPort m_port;
  CommLogList& m_log;
  std::recursive_mutex m_line_mutex;
  std::atomic<bool> m_abort{false};
  const std::atomic<int>* m_abort_flag = nullptr;
  std::atomic<int> m_reply_length{0};
  std::atomic<bool> m_last_block_received{false};
};

// The program's one link: the serial line of the session.
inline Link g_link;

}  // namespace qx::link
