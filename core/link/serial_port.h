#pragma once
// The serial port as the link uses it: a raw, exclusively opened terminal device with the few
// operations the exchanges rely on. Reads count and time out and report how much arrived; the
// single-character read returns SERIAL_READ_TIMEOUT when nothing came. A read that knows how many
// bytes are on their way does not wake for each: while the other end is sending it sleeps for
// the time the bytes ahead of the last one need at the line's rate, then waits in the kernel for
// the rest (the terminal's minimum count). Every wait also watches a wake-up descriptor, so
// another thread can end it at once (Close does, before it joins the communication thread).
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

#include "core/database/status.h"
#include "core/link/link_clock.h"

namespace qx::link {

inline constexpr int SERIAL_READ_TIMEOUT = -802;

// Why an open failed; the code of the Status that SerialPort::Open returns.
enum PortError : int {
  PORT_OK = 0,
  PORT_NOT_FOUND = 1,          // no such device
  PORT_IN_USE = 2,             // another program holds it
  PORT_PERMISSION_DENIED = 3,  // this user may not open it
  PORT_NOT_A_TERMINAL = 4,     // the path is not a serial device
  PORT_FAILED = 5,             // any other failure
};

// Maps the errno of a failed open or lock to the PortError the user is told about.
PortError portErrorFromErrno(int error_number);

class SerialPort {
 public:
  explicit SerialPort(const LinkClock& clock = systemClock());
  ~SerialPort();
  SerialPort(const SerialPort&) = delete;
  SerialPort& operator=(const SerialPort&) = delete;

  // Opens the device raw, 8 data bits, no parity, 1 stop bit, 9600 baud, no flow control,
  // exclusively (no second open of the same device succeeds until Close). A refusal's message
  // names the port (port_name, e.g. "COM1", where given) and the path, and what is wrong.
  core::Status Open(const std::string& device_path, const std::string& port_name = {});
  // Whether Open would succeed now, as a quick open and close: the same refusals.
  static core::Status Probe(const std::string& device_path, const std::string& port_name = {});
  void Close();
  bool isOpen() const { return m_fd >= 0; }
  const std::string& devicePath() const { return m_path; }

  // Line set-up. parity 'N', 'E' or 'O' (any other value: none); data bits 7 or 8; stop bits 1
  // or 2. False when the device refused the setting.
  bool SetUp(long rate, char parity, int data_bits, int stop_bits);
  bool BaudRate(long rate);
  long currentBaudRate() const { return m_rate; }
  // The modem-status lines (TIOCMGET bits); 0 where the device has none.
  int Status();

  // All bytes go out in order (a write that cannot proceed within its time-out is cut short);
  // returns the number written.
  int PutBuffer(const void* data, int count);
  void WriteChar(int c);
  // Reads up to count bytes; returns how many arrived. The time-out restarts with every byte, so
  // a slow line still delivers a whole answer, and a silence of timeout_ms ends the read.
  int GetBuffer(void* buffer, int count, int timeout_ms);
  // What a read's count of coming bytes says of where the answer ends.
  enum class Reach {
    Exact,    // it may end with the last of them: the wait wakes as that one comes
    AtLeast,  // it ends further on as a rule (a block's data before its closing pair)
  };
  // One byte 0..255, or SERIAL_READ_TIMEOUT after timeout_ms of silence. coming: how many bytes,
  // this one included, the caller knows are on their way (a frame's least remainder). With
  // nothing buffered the read then waits until they are all in, or hands out what came once the
  // line pauses for longer than they take. While the other end is sending, an AtLeast read
  // sleeps as long as they all take on the line and then looks once; an answer that does end
  // with them is seen up to one byte's time after its last byte.
  int ReadChar(int timeout_ms, int coming = 1, Reach reach = Reach::Exact);
  // Received bytes not yet read are discarded.
  void RXFlush(int = 0);
  // Bytes already written leave the line before the next write (a bounded wait).
  void TXFlush();
  void Delay(int ms) const { m_clock.pause(ms); }

  // From any thread: the current wait and every later one end at once, as if the line were
  // silent, until clearAbort.
  void abortWaits();
  void clearAbort();
  // The other end hung up (a pseudo-terminal's master closed, a device unplugged).
  bool lineDropped() const { return m_dropped.load(); }
  // Looks at the line without reading or waiting: a hang-up while nobody waits on it is seen
  // too. True when the line has dropped.
  bool checkHangUp();

  // A reader that knows what its answer looks like (a control pair) judges what arrives itself:
  // while set, bytes read leave what was written unanswered until the reader takes one of them
  // for the answer (noteAnswered). Noise on the line is so no answer.
  void setAnswersJudged(bool judged);
  bool answersJudged() const { return m_answers_judged; }
  // Bytes came from the other end: nothing written is unanswered any more.
  void noteAnswered();

  // How long (real milliseconds) the other end has left what was written unanswered: the time
  // spent waiting for it since the first write after the last byte that arrived; 0 while nothing
  // waits for an answer. Time nobody waited (an idle line after the closing acknowledgement of
  // an exchange, which wants no answer) is not the other end's silence.
  int silentMs() const;
  // A silence of limit_ms (link time; 0: none) stops every wait at once, the one in hand
  // included, until the port is opened again or the limit is set anew.
  void setSilenceLimit(int limit_ms);
  bool silenceExceeded() const { return m_silence_exceeded.load(); }

  // Once a wait has been unanswered for after_ms (link time), notice(true) is called on the
  // waiting thread, and notice(false) when that wait ends (for a reader that judges what comes:
  // when it takes an answer or stops judging). Set and cleared only while no other
  // thread waits on the port; an empty function removes it.
  void setLongWaitNotice(int after_ms, std::function<void(bool waiting)> notice);

  const LinkClock& clock() const { return m_clock; }

  // This end's share of the line's turns: from each read that brought the other end's last
  // bytes to the first write after it, summed (benchmarks). Safe to read from any thread.
  struct Turnaround {
    std::int64_t ns = 0;
    std::int64_t turns = 0;
  };
  Turnaround turnaround() const { return {m_turn_ns.load(), m_turns.load()}; }

 private:
  enum class Wait { Ready, TimedOut, Stopped };
  // Waits up to wait_ms until count bytes can be read (or the line hangs up); Stopped on an
  // abort, a dropped line or an exceeded silence.
  Wait waitReadable(int wait_ms, int count);
  enum class Fill { Complete, Partial, Nothing };
  // Refills the empty buffer with at least want bytes, or what came before a silence of wait_ms
  // (whole) or a pause of the line (!whole) ended the wait.
  Fill fillBuffer(int wait_ms, int want, bool whole, Reach reach = Reach::Exact);
  // Takes what the device holds without waiting: the number of bytes, -1 when the line dropped.
  int readAvailable();
  // The terminal's minimum count, so that a wait sleeps until that many bytes are in.
  void setReadyCount(int count);
  // How long count bytes take at the line's rate, with room for the other end's turnaround.
  int pauseMs(int count) const;
  std::chrono::nanoseconds byteTime() const;  // ten bits at the line's rate
  // Sleeps for span, woken early only by a break (false) or, when long, a hang-up (the next read
  // tells); a hang-up during a short sleep shows at the next read.
  bool sleepOffLine(std::chrono::nanoseconds span);
  // The long-wait notice, told once as a wait becomes long and once as it ends.
  void tellLongWait(bool waiting);
  const LinkClock& m_clock;
  int m_fd = -1;
  int m_wake_fd = -1;
  std::string m_path;
  long m_rate = 0;
  std::atomic<bool> m_aborted{false};
  std::atomic<bool> m_dropped{false};
  std::atomic<bool> m_unanswered{false};         // written to since the last byte arrived
  std::atomic<long long> m_silent_waited_ms{0};  // waits since then, the one in hand excluded
  std::atomic<long long> m_wait_since_ms{0};     // steady clock; 0: no wait in hand
  std::atomic<int> m_silence_limit_ms{0};        // real milliseconds; 0: none
  std::atomic<bool> m_silence_exceeded{false};
  int m_notice_after_ms = 0;  // real milliseconds
  std::function<void(bool)> m_long_wait_notice;
  bool m_hang_up_seen = false;
  bool m_answers_judged = false;  // set and read on the thread that holds the line
  bool m_long_wait_told = false;
  int m_ready_count = 1;     // the device's minimum count (VMIN); 1 stands for VMIN 0
  bool m_streaming = false;  // bytes came since the last write: the other end is sending
  // Before the latest look at the device: whatever came after it came at the line's rate.
  std::chrono::steady_clock::time_point m_looked_at{};
  std::chrono::steady_clock::time_point m_input_at{};  // the latest bytes read, if m_turn_open
  bool m_turn_open = false;                            // bytes read since the last write
  std::atomic<std::int64_t> m_turn_ns{0};
  std::atomic<std::int64_t> m_turns{0};
  std::mutex m_wake_mutex;  // guards m_wake_fd against Close racing abortWaits
  // Bytes read from the device and not yet handed out.
  uint8_t m_buffer[4096] = {};
  int m_head = 0;
  int m_tail = 0;
};

}  // namespace qx::link
