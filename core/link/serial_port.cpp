#include "core/link/serial_port.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "core/database/isolated_name.h"

namespace qx::link {

namespace {

using SteadyClock = std::chrono::steady_clock;

// A sleep off the device shorter than this leaves the device out altogether: a hang-up then shows
// at the read that follows, no later than this. A longer sleep is woken by a hang-up.
constexpr std::chrono::milliseconds kUnwatchedSleep{20};

speed_t speedFor(long rate) {
  switch (rate) {
    case 300:
      return B300;
    case 1200:
      return B1200;
    case 2400:
      return B2400;
    case 4800:
      return B4800;
    case 9600:
      return B9600;
    case 19200:
      return B19200;
    case 38400:
      return B38400;
    case 57600:
      return B57600;
    case 115200:
      return B115200;
    default:
      return B0;
  }
}

long long nowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             SteadyClock::now().time_since_epoch())
      .count();
}

// Rounded up: a wait of what is left never ends before the deadline, so a loop around it
// never spins through its last millisecond.
int remainingMs(SteadyClock::time_point deadline) {
  const auto left =
      std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// "COM1 (/dev/ttyS0)", or the path alone where no port name is known.
std::string named(const std::string& port_name, const std::string& path) {
  const std::string shown = core::isolatedName(path);
  return port_name.empty() ? "(" + shown + ")" : port_name + " (" + shown + ")";
}

std::string messageFor(PortError error, const std::string& path, const std::string& port_name,
                       const std::string& what = {}) {
  const std::string port = "selected communications port " + named(port_name, path);
  const std::string because = what.empty() ? "." : ": " + what + ".";
  switch (error) {
    case PORT_IN_USE:
      return "Another program is using the selected communications port. \nTry again after the "
             "other program terminates.";
    case PORT_PERMISSION_DENIED:
      return "You are not permitted to use the " + port +
             ".\nAsk the administrator of this computer for access to serial ports.";
    case PORT_NOT_FOUND:
      return "The " + port + " does not exist on this computer.";
    case PORT_NOT_A_TERMINAL:
      return "The " + port + " is not a serial port" + because;
    default:
      return "The " + port + " could not be opened" + because;
  }
}

// What a path that is no serial device is instead.
std::string kindOf(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return "it is a regular file";
  if (S_ISFIFO(st.st_mode)) return "it is a named pipe (FIFO)";
  if (S_ISDIR(st.st_mode)) return "it is a folder";
  if (S_ISSOCK(st.st_mode)) return "it is a socket";
  if (S_ISBLK(st.st_mode)) return "it is a disk device";
  return "it is a device that is not a terminal";
}

// Opens the device as the link uses it and takes its lock; -1 with the refusal in status.
int openDevice(const std::string& path, const std::string& port_name, core::Status& status) {
  auto failure = [&](PortError error, const std::string& what = {}) {
    status = core::Status::failure(error, messageFor(error, path, port_name, what));
    return -1;
  };
  // The path comes from the port map or the environment: only a character device (a serial
  // port, an adapter or a pseudo-terminal) is opened, never a file, FIFO or folder.
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return failure(portErrorFromErrno(errno));
  if (!S_ISCHR(st.st_mode)) return failure(PORT_NOT_A_TERMINAL, kindOf(st));
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    return failure(portErrorFromErrno(error), std::strerror(error));
  }
  auto refuse = [&](PortError error, const std::string& what = {}) {
    ::close(fd);
    return failure(error, what);
  };
  if (!::isatty(fd)) return refuse(PORT_NOT_A_TERMINAL, kindOf(st));
  // The lock tells a second program (and a second open in this one) that the port is taken.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    return refuse(portErrorFromErrno(error), std::strerror(error));
  }
  status = core::Status::success();
  return fd;
}

}  // namespace

PortError portErrorFromErrno(int error_number) {
  switch (error_number) {
    case 0:
      return PORT_OK;
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case ENOTDIR:
      return PORT_NOT_FOUND;
    case EBUSY:
    case EWOULDBLOCK:
      return PORT_IN_USE;
    case EACCES:
    case EPERM:
    case EROFS:
      return PORT_PERMISSION_DENIED;
    case ENOTTY:
      return PORT_NOT_A_TERMINAL;
    default:
      return PORT_FAILED;
  }
}

SerialPort::SerialPort(const LinkClock& clock) : m_clock(clock) {
  m_wake_fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

SerialPort::~SerialPort() {
  Close();
  if (m_wake_fd >= 0) ::close(m_wake_fd);
}

core::Status SerialPort::Probe(const std::string& device_path, const std::string& port_name) {
  core::Status status = core::Status::success();
  const int fd = openDevice(device_path, port_name, status);
  if (fd >= 0) ::close(fd);
  return status;
}

core::Status SerialPort::Open(const std::string& device_path, const std::string& port_name) {
  Close();
  core::Status status = core::Status::success();
  const int fd = openDevice(device_path, port_name, status);
  if (fd < 0) return status;
  auto fail = [&](PortError error) {
    ::close(fd);
    return core::Status::failure(error, messageFor(error, device_path, port_name));
  };
  // TIOCEXCL also keeps out programs that do not lock.
  ::ioctl(fd, TIOCEXCL);

  termios tio{};
  if (::tcgetattr(fd, &tio) != 0) return fail(PORT_NOT_A_TERMINAL);
  ::cfmakeraw(&tio);
  tio.c_cflag |= CLOCAL | CREAD;
  tio.c_cflag &= ~(CRTSCTS | CSTOPB | PARENB | PARODD | CSIZE);
  tio.c_cflag |= CS8;
  tio.c_iflag &= ~(IXON | IXOFF | IXANY);
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  ::cfsetispeed(&tio, B9600);
  ::cfsetospeed(&tio, B9600);
  if (::tcsetattr(fd, TCSANOW, &tio) != 0) return fail(PORT_FAILED);
  ::tcflush(fd, TCIOFLUSH);

  m_fd = fd;
  m_path = device_path;
  m_rate = 9600;
  m_head = m_tail = 0;
  m_ready_count = 1;
  m_streaming = false;
  m_turn_open = false;
  m_hang_up_seen = false;
  m_dropped = false;
  m_unanswered = false;
  m_silent_waited_ms = 0;
  m_wait_since_ms = 0;
  m_silence_exceeded = false;
  return core::Status::success();
}

void SerialPort::Close() {
  if (m_fd < 0) return;
  // On a pseudo-terminal the exclusive flag outlives our close and would refuse the next open.
  ::ioctl(m_fd, TIOCNXCL);
  ::close(m_fd);
  m_fd = -1;
  m_path.clear();
  m_rate = 0;
  m_head = m_tail = 0;
  // The silence allowed belongs to the session that set it.
  m_silence_limit_ms = 0;
}

bool SerialPort::SetUp(long rate, char parity, int data_bits, int stop_bits) {
  if (m_fd < 0) return false;
  termios tio{};
  if (::tcgetattr(m_fd, &tio) != 0) return false;
  tio.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB);
  tio.c_cflag |= data_bits == 7 ? CS7 : CS8;
  if (parity == 'E') tio.c_cflag |= PARENB;
  if (parity == 'O') tio.c_cflag |= PARENB | PARODD;
  if (stop_bits == 2) tio.c_cflag |= CSTOPB;
  const speed_t speed = speedFor(rate);
  if (speed != B0) {
    ::cfsetispeed(&tio, speed);
    ::cfsetospeed(&tio, speed);
  }
  if (::tcsetattr(m_fd, TCSANOW, &tio) != 0) return false;
  if (speed != B0) m_rate = rate;
  return speed != B0;
}

bool SerialPort::BaudRate(long rate) {
  if (m_fd < 0) return false;
  const speed_t speed = speedFor(rate);
  if (speed == B0) return false;
  termios tio{};
  if (::tcgetattr(m_fd, &tio) != 0) return false;
  ::cfsetispeed(&tio, speed);
  ::cfsetospeed(&tio, speed);
  if (::tcsetattr(m_fd, TCSANOW, &tio) != 0) return false;
  m_rate = rate;
  return true;
}

int SerialPort::Status() {
  int lines = 0;
  if (m_fd < 0 || ::ioctl(m_fd, TIOCMGET, &lines) != 0) return 0;
  return lines;
}

int SerialPort::PutBuffer(const void* data, int count) {
  if (m_fd < 0 || count <= 0 || m_dropped) return 0;
  const auto* bytes = static_cast<const uint8_t*>(data);
  // Time for the bytes to leave at the line rate, twice over, and never under two seconds.
  const long rate = m_rate > 0 ? m_rate : 9600;
  const int budget = std::max(2000, static_cast<int>(count * 20000L / rate));
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(m_clock.waitMs(budget));
  int written = 0;
  // The turn ends as the first byte is handed to the device.
  const auto handed = m_turn_open ? SteadyClock::now() : SteadyClock::time_point{};
  while (written < count) {
    const ssize_t n = ::write(m_fd, bytes + written, static_cast<size_t>(count - written));
    if (n > 0) {
      if (m_turn_open) {
        m_turn_open = false;
        m_turn_ns.fetch_add(
            std::chrono::duration_cast<std::chrono::nanoseconds>(handed - m_input_at).count());
        m_turns.fetch_add(1);
      }
      written += static_cast<int>(n);
      m_unanswered = true;
      m_streaming = false;
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) {
      m_dropped = true;  // EIO: the other end has gone
      break;
    }
    pollfd fds[2] = {{m_fd, POLLOUT, 0}, {m_wake_fd, POLLIN, 0}};
    const int left = remainingMs(deadline);
    if (left == 0) break;
    if (::poll(fds, 2, left) < 0 && errno != EINTR) break;
    if (fds[1].revents & POLLIN) break;
    if (fds[0].revents & (POLLHUP | POLLERR)) {
      m_dropped = true;
      break;
    }
  }
  return written;
}

void SerialPort::WriteChar(int c) {
  const uint8_t byte = static_cast<uint8_t>(c);
  PutBuffer(&byte, 1);
}

SerialPort::Wait SerialPort::waitReadable(int wait_ms, int count) {
  if (m_fd < 0 || m_aborted || m_dropped || m_silence_exceeded) return Wait::Stopped;
  setReadyCount(count);
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(wait_ms);
  // The time this wait lasts is what the other end has been given to answer.
  m_wait_since_ms = nowMs();
  struct WaitOver {
    SerialPort& port;
    ~WaitOver() {
      const long long since = port.m_wait_since_ms.exchange(0);
      if (port.m_unanswered.load() && since != 0)
        port.m_silent_waited_ms.fetch_add(std::max(0LL, nowMs() - since));
      // A reader that judges what came goes on waiting after bytes that are no answer: the wait
      // it tells of ends with its answer or with its judging.
      if (!port.m_answers_judged) port.tellLongWait(false);
    }
  } over{*this};
  for (;;) {
    // A wait never outlasts what is left of the silence the other end is allowed.
    int wait = remainingMs(deadline);
    const bool unanswered = m_unanswered.load();
    const int limit = m_silence_limit_ms.load();
    if (limit > 0 && unanswered) {
      const int left = std::max(0, limit - silentMs());
      if (left == 0) {
        m_silence_exceeded = true;
        return Wait::Stopped;
      }
      wait = std::min(wait, left);
    }
    if (m_long_wait_notice && unanswered && !m_long_wait_told) {
      const int left = std::max(0, m_notice_after_ms - silentMs());
      if (left == 0) {
        tellLongWait(true);
      } else {
        wait = std::min(wait, left);
      }
    }
    pollfd fds[2] = {{m_fd, POLLIN, 0}, {m_wake_fd, POLLIN, 0}};
    const int rc = ::poll(fds, 2, wait);
    if (rc < 0) {
      if (errno == EINTR) continue;
      return Wait::Stopped;
    }
    if (fds[1].revents & POLLIN) return Wait::Stopped;
    if (rc == 0) {
      // A silence that is over when the wait is over is the silence: the system has had all it
      // is allowed, and a time-out would only ask it again.
      if (limit > 0 && m_unanswered.load() && silentMs() >= limit) {
        m_silence_exceeded = true;
        return Wait::Stopped;
      }
      if (remainingMs(deadline) == 0) return Wait::TimedOut;
      continue;  // a bound of the silence came first: looked at again above
    }
    // After a hang-up the bytes still unread (fewer than the count) go first: the read tells.
    const bool hung_up = fds[0].revents & (POLLHUP | POLLERR | POLLNVAL);
    if ((fds[0].revents & POLLIN) || hung_up) {
      m_hang_up_seen = hung_up;
      return Wait::Ready;
    }
  }
}

void SerialPort::setReadyCount(int count) {
  count = std::clamp(count, 1, 255);
  if (count == m_ready_count) return;
  termios tio{};
  if (::tcgetattr(m_fd, &tio) != 0) return;
  // poll() reports input only once VMIN bytes are in (with VTIME 0); VMIN 0 stands for one.
  tio.c_cc[VMIN] = static_cast<cc_t>(count == 1 ? 0 : count);
  tio.c_cc[VTIME] = 0;
  if (::tcsetattr(m_fd, TCSANOW, &tio) == 0) m_ready_count = count;
}

int SerialPort::pauseMs(int count) const {
  const long rate = m_rate > 0 ? m_rate : 9600;
  // Ten bits a byte, twice over, and 20 ms for the other end to start.
  return static_cast<int>(count * 20000L / rate) + 20;
}

bool SerialPort::checkHangUp() {
  if (m_fd < 0 || m_dropped) return m_dropped.load();
  pollfd fd{m_fd, POLLIN, 0};
  if (::poll(&fd, 1, 0) > 0 && (fd.revents & (POLLHUP | POLLERR | POLLNVAL))) m_dropped = true;
  return m_dropped.load();
}

void SerialPort::noteAnswered() {
  m_unanswered = false;
  m_silent_waited_ms = 0;
  tellLongWait(false);
}

void SerialPort::setAnswersJudged(bool judged) {
  m_answers_judged = judged;
  if (!judged) tellLongWait(false);
}

void SerialPort::tellLongWait(bool waiting) {
  if (waiting == m_long_wait_told) return;
  m_long_wait_told = waiting;
  if (m_long_wait_notice) m_long_wait_notice(waiting);
}

int SerialPort::readAvailable() {
  if (m_fd < 0) return -1;
  for (;;) {
    m_looked_at = SteadyClock::now();
    const ssize_t n =
        ::read(m_fd, m_buffer + m_tail, sizeof(m_buffer) - static_cast<size_t>(m_tail));
    if (n > 0) {
      m_tail += static_cast<int>(n);
      m_input_at = SteadyClock::now();
      m_turn_open = true;
      m_streaming = true;
      if (!m_answers_judged) noteAnswered();
      return static_cast<int>(n);
    }
    if (n < 0 && errno == EINTR) continue;
    // A hung-up terminal reads as end of file (or EIO); a plain empty read is a race with a flush.
    if (m_hang_up_seen || (n < 0 && errno != EAGAIN)) {
      m_dropped = true;
      return -1;
    }
    return 0;
  }
}

bool SerialPort::sleepOffLine(std::chrono::nanoseconds span) {
  if (m_aborted) return false;
  if (span.count() <= 0) return true;
  const timespec timeout{static_cast<time_t>(span.count() / 1'000'000'000),
                         static_cast<long>(span.count() % 1'000'000'000)};
  // No events asked of the device: arriving bytes do not wake the sleep. A short sleep (the usual
  // one, within a block) leaves the device out, as looking at the terminal's input costs the
  // sleeper a wait for the terminal's own work; a longer one is woken by a hang-up.
  pollfd fds[2] = {{m_wake_fd, POLLIN, 0}, {m_fd, 0, 0}};
  const nfds_t watched = span < kUnwatchedSleep ? 1 : 2;
  while (::ppoll(fds, watched, &timeout, nullptr) < 0 && errno == EINTR) {
  }
  if (fds[1].revents & (POLLHUP | POLLERR | POLLNVAL)) m_hang_up_seen = true;
  return !m_aborted && !(fds[0].revents & POLLIN);
}

std::chrono::nanoseconds SerialPort::byteTime() const {
  const long rate = m_rate > 0 ? m_rate : 9600;
  return std::chrono::nanoseconds(10'000'000'000LL / rate);
}

SerialPort::Fill SerialPort::fillBuffer(int wait_ms, int want, bool whole, Reach reach) {
  m_head = m_tail = 0;
  want = std::clamp(want, 1, static_cast<int>(sizeof(m_buffer)));
  const auto restart = [wait_ms] {
    return SteadyClock::now() + std::chrono::milliseconds(wait_ms);
  };
  const auto partial = [this] { return m_tail > 0 ? Fill::Partial : Fill::Nothing; };
  auto deadline = restart();
  // An answer not yet begun may have come already: it is taken at once. While the other end is
  // sending, what came since the last look is taken after the sleep below. Each byte that comes
  // restarts the time-out.
  int got = 0;
  if (!m_streaming && (got = readAvailable()) < 0) return partial();
  // Paced: a wait lasts as long as the missing bytes take on the line, then looks. Quiet:
  // nothing came in such a time, so the next byte is waited for however long it takes.
  bool quiet = false;
  for (bool first = true; m_tail < want; first = false) {
    // A single read hands out what came once it has waited: its caller knows what it needs.
    if (!whole && !first && m_tail > 0) return Fill::Partial;
    if (remainingMs(deadline) == 0) return partial();
    // While the other end is sending, the last of the missing bytes cannot come before the
    // ones ahead of it have taken their time on the line since the last look (one of them may
    // have been under way then): until then the wait sleeps off the device, which would wake it
    // for every byte. Where the answer seldom ends so soon, the sleep lasts as long as they all
    // take, so that one look finds them in.
    const int ahead = want - m_tail - (reach == Reach::AtLeast ? 0 : 1);
    if (m_streaming && !quiet && ahead > 0) {
      const auto until = std::min(m_looked_at + byteTime() * ahead, deadline);
      if (!sleepOffLine(until - SteadyClock::now())) return partial();
      got = readAvailable();
      if (got < 0) return partial();
      if (got > 0) {
        deadline = restart();
        continue;
      }
    }
    const int left = remainingMs(deadline);
    if (left == 0) return partial();
    const int missing = want - m_tail;
    // An answer that has not begun wakes the wait with its first pair (a lone byte is taken
    // once the line has paused); one under way with its last missing byte, or for a single
    // read with the next one.
    const int count = !m_streaming ? std::min(missing, 2) : whole ? missing : 1;
    const Wait wait =
        quiet ? waitReadable(left, 1) : waitReadable(std::min(left, pauseMs(missing)), count);
    if (wait == Wait::Stopped) return partial();
    got = readAvailable();
    if (got < 0) return partial();
    if (got > 0) {
      deadline = restart();
      quiet = false;
    }
    // Nothing in the time the line needed: the next byte is waited for however long it takes.
    if (wait == Wait::TimedOut && !quiet && got == 0) quiet = true;
  }
  return Fill::Complete;
}

int SerialPort::GetBuffer(void* buffer, int count, int timeout_ms) {
  auto* out = static_cast<uint8_t*>(buffer);
  int got = 0;
  const int wait = m_clock.waitMs(timeout_ms);
  while (got < count) {
    Fill fill = Fill::Complete;
    if (m_head == m_tail) fill = fillBuffer(wait, count - got, /*whole=*/true);
    const int take = std::min(count - got, m_tail - m_head);
    std::memcpy(out + got, m_buffer + m_head, static_cast<size_t>(take));
    m_head += take;
    got += take;
    if (fill != Fill::Complete) break;  // a silence (or a break) ended the read
  }
  return got;
}

int SerialPort::ReadChar(int timeout_ms, int coming, Reach reach) {
  if (m_head == m_tail &&
      fillBuffer(m_clock.waitMs(timeout_ms), coming, /*whole=*/false, reach) == Fill::Nothing)
    return SERIAL_READ_TIMEOUT;
  return m_buffer[m_head++];
}

void SerialPort::RXFlush(int) {
  // Bytes thrown away still came from the other end: it is answering.
  int pending = 0;
  if (m_head != m_tail || (m_fd >= 0 && ::ioctl(m_fd, FIONREAD, &pending) == 0 && pending > 0))
    noteAnswered();
  m_head = m_tail = 0;
  m_streaming = false;
  if (m_fd >= 0) ::tcflush(m_fd, TCIFLUSH);
}

void SerialPort::TXFlush() {
  // Waits (bounded) for what was written to leave, and never throws it away: discarding would
  // drop the modem escape written just before.
  if (m_fd < 0) return;
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(m_clock.waitMs(1000));
  int pending = 0;
  while (::ioctl(m_fd, TIOCOUTQ, &pending) == 0 && pending > 0 && remainingMs(deadline) > 0 &&
         !m_aborted)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

int SerialPort::silentMs() const {
  if (!m_unanswered.load()) return 0;
  long long silent = m_silent_waited_ms.load();
  if (const long long since = m_wait_since_ms.load(); since != 0)
    silent += std::max(0LL, nowMs() - since);
  return static_cast<int>(std::min<long long>(silent, 1 << 30));
}

void SerialPort::setSilenceLimit(int limit_ms) {
  m_silence_limit_ms = limit_ms > 0 ? std::max(1, m_clock.waitMs(limit_ms)) : 0;
  m_silence_exceeded = false;
}

void SerialPort::setLongWaitNotice(int after_ms, std::function<void(bool)> notice) {
  m_notice_after_ms = std::max(1, m_clock.waitMs(after_ms));
  m_long_wait_notice = std::move(notice);
  m_long_wait_told = false;
}

void SerialPort::abortWaits() {
  m_aborted = true;
  const uint64_t one = 1;
  if (m_wake_fd >= 0) {
    const ssize_t n = ::write(m_wake_fd, &one, sizeof one);
    (void)n;  // the counter only overflows after 2^64 aborts
  }
}

void SerialPort::clearAbort() {
  uint64_t value = 0;
  if (m_wake_fd >= 0) {
    const ssize_t n = ::read(m_wake_fd, &value, sizeof value);
    (void)n;  // nothing to read when no abort was raised
  }
  m_aborted = false;
}

}  // namespace qx::link
