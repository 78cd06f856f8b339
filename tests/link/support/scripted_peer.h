#pragma once
// The far end of a pseudo-terminal, played by a script in its own thread: it reads what the
// program sends and answers byte for byte as the test says. Its own reader and CRC check are
// written from the framing rules, not taken from the coder under test. Its reads give up after
// a few seconds, so a broken program fails the test instead of hanging it.
#include <poll.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/link/crc16.h"
#include "tests/link/support/pty_pair.h"

namespace qx::test {

using Bytes = std::vector<uint8_t>;

struct PeerFrame {
  Bytes data;          // DLE doubling and runs undone
  uint8_t terminator;  // ETX or ETB
  bool crc_ok;
};

class PeerIo {
 public:
  explicit PeerIo(int fd) : m_fd(fd) {}

  // One byte, or -1 after quiet_ms of silence.
  int readByte(int quiet_ms = 5000) {
    pollfd p{m_fd, POLLIN, 0};
    if (::poll(&p, 1, quiet_ms) <= 0 || !(p.revents & POLLIN)) return -1;
    uint8_t b = 0;
    if (::read(m_fd, &b, 1) != 1) return -1;
    std::lock_guard lock(m_mutex);
    m_received.push_back(b);
    return b;
  }

  // Reads up to and including DLE control; false after a silence.
  bool expectPair(uint8_t control, int quiet_ms = 5000) {
    for (;;) {
      int c = readByte(quiet_ms);
      if (c < 0) return false;
      if (c != 0x10) continue;
      c = readByte(quiet_ms);
      if (c < 0) return false;
      if (c == control) return true;
    }
  }

  // Reads the next frame from its DLE STX.
  std::optional<PeerFrame> readFrame(int quiet_ms = 5000) {
    if (!expectPair(0x02, quiet_ms)) return std::nullopt;
    PeerFrame frame{{}, 0, false};
    Bytes covered;  // the frame before DLE doubling, as its CRC covers it
    for (;;) {
      int c = readByte(quiet_ms);
      if (c < 0) return std::nullopt;
      if (c != 0x10) {
        frame.data.push_back(static_cast<uint8_t>(c));
        covered.push_back(static_cast<uint8_t>(c));
        continue;
      }
      c = readByte(quiet_ms);
      if (c < 0) return std::nullopt;
      if (c == 0x03 || c == 0x17) {
        frame.terminator = static_cast<uint8_t>(c);
        covered.push_back(static_cast<uint8_t>(c));
        break;
      }
      if (c == 0x1B) {
        const int n = readByte(quiet_ms);
        const int b = readByte(quiet_ms);
        if (n < 0 || b < 0) return std::nullopt;
        frame.data.insert(frame.data.end(), static_cast<size_t>(n), static_cast<uint8_t>(b));
        covered.insert(covered.end(),
                       {0x10, 0x1B, static_cast<uint8_t>(n), static_cast<uint8_t>(b)});
        continue;
      }
      frame.data.push_back(static_cast<uint8_t>(c));  // DLE DLE, or a stray control byte
      covered.push_back(static_cast<uint8_t>(c));
    }
    const int high = readByte(quiet_ms);
    const int low = readByte(quiet_ms);
    if (high < 0 || low < 0) return std::nullopt;
    frame.crc_ok = qx::link::Crc16Xmodem(covered) == ((high << 8) | low);
    return frame;
  }

  // Reads until text has come; false after a silence.
  bool expectText(const std::string& text, int quiet_ms = 5000) {
    std::string seen;
    while (seen.size() < text.size() ||
           seen.compare(seen.size() - text.size(), text.size(), text) != 0) {
      const int c = readByte(quiet_ms);
      if (c < 0) return false;
      seen.push_back(static_cast<char>(c));
    }
    return true;
  }

  // Everything until the line has been quiet for quiet_ms.
  Bytes drain(int quiet_ms = 100) {
    Bytes out;
    for (int c; (c = readByte(quiet_ms)) >= 0;) out.push_back(static_cast<uint8_t>(c));
    return out;
  }

  void send(const Bytes& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(m_fd, bytes.data() + done, bytes.size() - done);
      if (n <= 0) return;
      done += static_cast<size_t>(n);
    }
  }
  void send(const std::string& text) { send(Bytes(text.begin(), text.end())); }
  void sendPair(uint8_t control) { send(Bytes{0x10, control}); }

  // A block of plain data (DLEs doubled) closed by terminator, with its CRC (or a wrong one).
  void sendBlock(const Bytes& data, uint8_t terminator, bool bad_crc = false) {
    Bytes wire{0x10, 0x02};
    Bytes covered = data;
    covered.push_back(terminator);
    for (uint8_t b : data) {
      if (b == 0x10) wire.push_back(0x10);
      wire.push_back(b);
    }
    uint16_t crc = qx::link::Crc16Xmodem(covered);
    if (bad_crc) crc ^= 0x0101;
    wire.insert(wire.end(), {0x10, terminator, static_cast<uint8_t>(crc >> 8),
                             static_cast<uint8_t>(crc & 0xFF)});
    send(wire);
  }

  Bytes received() const {
    std::lock_guard lock(m_mutex);
    return m_received;
  }

 private:
  int m_fd;
  mutable std::mutex m_mutex;
  Bytes m_received;
};

class ScriptedPeer {
 public:
  ScriptedPeer(const PtyPair& pty, std::function<void(PeerIo&)> script)
      : m_io(pty.master()), m_thread([this, s = std::move(script)] { s(m_io); }) {}
  ~ScriptedPeer() { join(); }
  void join() {
    if (m_thread.joinable()) m_thread.join();
  }
  PeerIo& io() { return m_io; }

 private:
  PeerIo m_io;
  std::thread m_thread;
};

}  // namespace qx::test
