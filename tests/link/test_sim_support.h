#pragma once
// The PC's end of the simulated line for the simulator's tests: plain POSIX I/O on the pty
// slave and hand-written bytes. Every wait is bounded.
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "sim/simulator.h"

namespace qx::sim::testing {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;

inline Bytes hex(const std::string& text) {
  std::istringstream in(text);
  Bytes out;
  unsigned value = 0;
  while (in >> std::hex >> value) out.push_back(static_cast<std::uint8_t>(value));
  return out;
}

inline Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

inline Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Textbook CRC-16/XMODEM, written apart from the simulator's.
inline std::uint16_t xmodem(const Bytes& bytes) {
  std::uint16_t crc = 0;
  for (std::uint8_t b : bytes) {
    crc ^= static_cast<std::uint16_t>(b << 8);
    for (int i = 0; i < 8; ++i)
      crc = (crc & 0x8000) ? static_cast<std::uint16_t>((crc << 1) ^ 0x1021)
                           : static_cast<std::uint16_t>(crc << 1);
  }
  return crc;
}

// The frame CRC: XMODEM over the bytes before DLE doubling, a DLE right before ESC left out.
inline std::uint16_t frameCrcOf(const Bytes& undoubled) {
  Bytes counted;
  for (std::size_t i = 0; i < undoubled.size(); ++i) {
    if (undoubled[i] == 0x10 && i + 1 < undoubled.size() && undoubled[i + 1] == 0x1B) continue;
    counted.push_back(undoubled[i]);
  }
  return xmodem(counted);
}

// DLE STX, the body as given (already doubled or coded), DLE and the terminator, and the frame
// CRC over `undoubled` (the body before DLE doubling) followed by the terminator.
inline Bytes wireFrame(const Bytes& wireBody, const Bytes& undoubled,
                       std::uint8_t terminator = 0x03) {
  Bytes crcBytes = undoubled;
  crcBytes.push_back(terminator);
  const std::uint16_t crc = frameCrcOf(crcBytes);
  return cat({{0x10, 0x02},
              wireBody,
              {0x10, terminator},
              {static_cast<std::uint8_t>(crc >> 8), static_cast<std::uint8_t>(crc & 0xFF)}});
}

// A body with no DLE in it: sent as it is, the CRC over it.
inline Bytes plainFrame(const Bytes& body, std::uint8_t terminator = 0x03) {
  return wireFrame(body, body, terminator);
}

inline speed_t speedFor(int baud) {
  switch (baud) {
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
    default:
      return B38400;
  }
}

class PcLine {
 public:
  PcLine(const std::string& path, int baud) {
    m_fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_fd < 0) return;
    termios t{};
    tcgetattr(m_fd, &t);
    cfmakeraw(&t);
    tcsetattr(m_fd, TCSANOW, &t);
    setBaud(baud);
  }
  ~PcLine() {
    if (m_fd >= 0) close(m_fd);
  }
  PcLine(const PcLine&) = delete;
  PcLine& operator=(const PcLine&) = delete;

  bool ok() const { return m_fd >= 0; }

  void setBaud(int baud) {
    termios t{};
    tcgetattr(m_fd, &t);
    cfsetspeed(&t, speedFor(baud));
    tcsetattr(m_fd, TCSANOW, &t);
  }

  void write(const Bytes& bytes) {
    m_sent += bytes.size();
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(m_fd, bytes.data() + done, bytes.size() - done);
      if (n > 0) {
        done += static_cast<std::size_t>(n);
      } else {
        pollfd p{m_fd, POLLOUT, 0};
        poll(&p, 1, 10);
      }
    }
  }
  void write(const std::string& s) { write(text(s)); }

  // Up to count bytes, waiting at most timeout for them.
  Bytes read(std::size_t count, std::chrono::milliseconds timeout = 2000ms) {
    Bytes out;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (out.size() < count) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      pollfd p{m_fd, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
      if (p.revents & (POLLHUP | POLLERR)) {
        m_hungUp = true;
        if (!(p.revents & POLLIN)) break;
      }
      std::uint8_t buffer[512];
      const ssize_t n = ::read(m_fd, buffer, std::min(sizeof buffer, count - out.size()));
      if (n <= 0) {
        m_hungUp = n == 0 || m_hungUp;
        break;
      }
      out.insert(out.end(), buffer, buffer + n);
    }
    return out;
  }

  // Reads until the bytes read end with `tail`; everything read is returned.
  Bytes readUntil(const Bytes& tail, std::chrono::milliseconds timeout = 2000ms) {
    Bytes out;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (out.size() < tail.size() ||
           !std::equal(tail.begin(), tail.end(), out.end() - static_cast<long>(tail.size()))) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) break;
      const Bytes one = read(1, left);
      if (one.empty()) break;
      out.push_back(one[0]);
    }
    return out;
  }
  Bytes readUntil(const std::string& tail, std::chrono::milliseconds timeout = 2000ms) {
    return readUntil(text(tail), timeout);
  }

  // What arrives until the line has been quiet for the window. Bytes the simulator wrote take
  // a moment inside the kernel before the slave can read them, so silence is judged after one.
  Bytes quiet(std::chrono::milliseconds window = 20ms) {
    Bytes out;
    for (;;) {
      const Bytes more = read(1 << 16, window);
      if (more.empty()) return out;
      out.insert(out.end(), more.begin(), more.end());
    }
  }

  bool hungUp() const { return m_hungUp; }
  std::size_t sent() const { return m_sent; }

 private:
  int m_fd = -1;
  std::size_t m_sent = 0;
  bool m_hungUp = false;
};

// Waits until the simulator has read `count` bytes in all and answered what it answers at
// once; true when it got there in time.
inline bool waitReceived(const Simulator& sim, std::size_t count,
                         std::chrono::milliseconds timeout = 2000ms) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (sim.bytesReceived() < count) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// Waits until the simulator has read all the line sent and written what it answers at once.
inline bool settled(const Simulator& sim, const PcLine& line) {
  return waitReceived(sim, line.sent());
}

inline bool waitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds timeout = 2000ms) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// One reply block read off the line and decoded the way the PC must: DLE DLE is one DLE,
// DLE ESC n b is n times b. crcInput is the block as it stood before DLE doubling.
struct DecodedBlock {
  Bytes data;
  std::uint8_t terminator = 0;
  bool complete = false;
  bool crcOk = false;
};

inline DecodedBlock readBlock(PcLine& line, std::chrono::milliseconds timeout = 2000ms) {
  DecodedBlock block;
  Bytes crcInput;
  auto next = [&](std::uint8_t& b) {
    const Bytes one = line.read(1, timeout);
    if (one.empty()) return false;
    b = one[0];
    return true;
  };
  std::uint8_t b = 0;
  if (!next(b) || b != 0x10 || !next(b) || b != 0x02) return block;
  for (;;) {
    if (!next(b)) return block;
    if (b != 0x10) {
      block.data.push_back(b);
      crcInput.push_back(b);
      continue;
    }
    if (!next(b)) return block;
    if (b == 0x10) {
      block.data.push_back(0x10);
      crcInput.push_back(0x10);
    } else if (b == 0x1B) {
      std::uint8_t n = 0, value = 0;
      if (!next(n) || !next(value)) return block;
      block.data.insert(block.data.end(), n, value);
      crcInput.insert(crcInput.end(), {0x10, 0x1B, n, value});
    } else if (b == 0x03 || b == 0x17) {
      block.terminator = b;
      crcInput.push_back(b);
      std::uint8_t high = 0, low = 0;
      if (!next(high) || !next(low)) return block;
      block.complete = true;
      block.crcOk = frameCrcOf(crcInput) == ((high << 8) | low);
      return block;
    } else {
      return block;
    }
  }
}

// The PC's half of one exchange up to the system's answer: DLE ENQ (DLE ACK back), the frame
// (DLE ACK back), DLE EOT (the system's DLE ENQ back), DLE ACK; then the answer's bytes.
inline Bytes exchange(PcLine& line, const Bytes& frame, std::size_t answerBytes) {
  line.write(hex("10 05"));
  EXPECT_EQ(line.read(2), hex("10 06")) << "line request";
  line.write(frame);
  EXPECT_EQ(line.read(2), hex("10 06")) << "frame";
  line.write(hex("10 04"));
  EXPECT_EQ(line.read(2), hex("10 05")) << "system's enquiry";
  line.write(hex("10 06"));
  return line.read(answerBytes);
}

// The logon body: 'P' FF, the mode (00 00, or FF FF to override a handset programmer) and the
// password field of 8 bytes, zero-padded.
inline Bytes logonFrame(const std::string& password, bool override = false) {
  Bytes body = hex(override ? "50 FF FF FF" : "50 FF 00 00");
  Bytes field(8, 0x00);
  std::copy_n(password.begin(), std::min<std::size_t>(password.size(), 8), field.begin());
  body.insert(body.end(), field.begin(), field.end());
  return plainFrame(body);
}

// Logs on and takes the reply and closing DLE EOT off the line; true when logged on.
inline bool logOn(PcLine& line, const std::string& password = "518846") {
  const Bytes reply = exchange(line, logonFrame(password), 50);
  line.write(hex("10 06"));
  EXPECT_EQ(line.read(2), hex("10 04")) << "closing EOT";
  return reply.size() == 50 && reply[3] < 16;
}

// A simulator on a pty with the PC's line open at the given rate.
struct SimFixture {
  explicit SimFixture(SimConfig config = {}, int pcBaud = 9600) : sim(std::move(config)) {
    status = sim.start();
    if (status) line = std::make_unique<PcLine>(sim.devicePath(), pcBaud);
  }
  Simulator sim;
  qx::core::Status status;
  std::unique_ptr<PcLine> line;
};

}  // namespace qx::sim::testing
