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

namespace qx::link {

namespace {

using SteadyClock = std::chrono::steady_clock;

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

int remainingMs(SteadyClock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// "COM1 (/dev/ttyS0)", or the path alone where no port name is known.
std::string named(const std::string& port_name, const std::string& path) {
  return port_name.empty() ? "(" + path + ")" : port_name + " (" + path + ")";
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
  while (written < count) {
    const ssize_t n = ::write(m_fd, bytes + written, static_cast<size_t>(count - written));
    if (n > 0) {
      written += static_cast<int>(n);
      m_unanswered = true;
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

bool SerialPort::waitReadable(int wait_ms) {
  if (m_fd < 0 || m_aborted || m_dropped || m_silence_exceeded) return false;
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(wait_ms);
  // The time this wait lasts is what the other end has been given to answer.
  m_wait_since_ms = nowMs();
  bool noticed = false;
  struct WaitOver {
    SerialPort& port;
    bool& noticed;
    ~WaitOver() {
      const long long since = port.m_wait_since_ms.exchange(0);
      if (port.m_unanswered.load() && since != 0)
        port.m_silent_waited_ms.fetch_add(std::max(0LL, nowMs() - since));
      if (noticed && port.m_long_wait_notice) port.m_long_wait_notice(false);
    }
  } over{*this, noticed};
  for (;;) {
    // A wait never outlasts what is left of the silence the other end is allowed.
    int wait = remainingMs(deadline);
    const bool unanswered = m_unanswered.load();
    const int limit = m_silence_limit_ms.load();
    if (limit > 0 && unanswered) {
      const int left = std::max(0, limit - silentMs());
      if (left == 0) {
        m_silence_exceeded = true;
        return false;
      }
      wait = std::min(wait, left);
    }
    if (m_long_wait_notice && unanswered && !noticed) {
      const int left = std::max(0, m_notice_after_ms - silentMs());
      if (left == 0) {
        noticed = true;
        m_long_wait_notice(true);
      } else {
        wait = std::min(wait, left);
      }
    }
    pollfd fds[2] = {{m_fd, POLLIN, 0}, {m_wake_fd, POLLIN, 0}};
    const int rc = ::poll(fds, 2, wait);
    if (rc < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (fds[1].revents & POLLIN) return false;
    if (rc == 0) {
      if (remainingMs(deadline) == 0) return false;
      continue;  // a bound of the silence came first: looked at again above
    }
    const bool hung_up = fds[0].revents & (POLLHUP | POLLERR | POLLNVAL);
    if (fds[0].revents & POLLIN) {
      m_hang_up_seen = hung_up;
      return true;
    }
    if (hung_up) {
      m_dropped = true;
      return false;
    }
  }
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
}

bool SerialPort::fillBuffer(int wait_ms) {
  if (m_head == m_tail) m_head = m_tail = 0;
  const auto deadline = SteadyClock::now() + std::chrono::milliseconds(wait_ms);
  for (;;) {
    if (!waitReadable(remainingMs(deadline))) return false;
    const ssize_t n =
        ::read(m_fd, m_buffer + m_tail, sizeof(m_buffer) - static_cast<size_t>(m_tail));
    if (n > 0) {
      m_tail += static_cast<int>(n);
      noteAnswered();
      return true;
    }
    // A hung-up terminal reads as end of file (or EIO); a plain empty read is a race with a flush.
    if ((n == 0 && m_hang_up_seen) || (n < 0 && errno != EAGAIN && errno != EINTR)) {
      m_dropped = true;
      return false;
    }
    if (remainingMs(deadline) == 0) return false;
  }
}

int SerialPort::GetBuffer(void* buffer, int count, int timeout_ms) {
  auto* out = static_cast<uint8_t*>(buffer);
  int got = 0;
  const int wait = m_clock.waitMs(timeout_ms);
  while (got < count) {
    if (m_head == m_tail && !fillBuffer(wait)) break;
    const int take = std::min(count - got, m_tail - m_head);
    std::memcpy(out + got, m_buffer + m_head, static_cast<size_t>(take));
    m_head += take;
    got += take;
  }
  return got;
}

int SerialPort::ReadChar(int timeout_ms) {
  if (m_head == m_tail && !fillBuffer(m_clock.waitMs(timeout_ms))) return SERIAL_READ_TIMEOUT;
  return m_buffer[m_head++];
}

void SerialPort::RXFlush(int) {
  // Bytes thrown away still came from the other end: it is answering.
  int pending = 0;
  if (m_head != m_tail || (m_fd >= 0 && ::ioctl(m_fd, FIONREAD, &pending) == 0 && pending > 0))
    noteAnswered();
  m_head = m_tail = 0;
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
