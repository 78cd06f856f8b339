#pragma once
// A pseudo-terminal whose slave the program's port opens and whose master the test drives.
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace qx::test {

class PtyPair {
 public:
  PtyPair() {
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master >= 0 && ::grantpt(m_master) == 0 && ::unlockpt(m_master) == 0) {
      m_slave_path = ::ptsname(m_master);
      termios tio{};
      ::tcgetattr(m_master, &tio);
      ::cfmakeraw(&tio);
      ::tcsetattr(m_master, TCSANOW, &tio);
    }
  }
  ~PtyPair() { closeMaster(); }
  PtyPair(const PtyPair&) = delete;
  PtyPair& operator=(const PtyPair&) = delete;

  bool ok() const { return m_master >= 0 && !m_slave_path.empty(); }
  int master() const { return m_master; }
  const std::string& slavePath() const { return m_slave_path; }

  void closeMaster() {
    if (m_master >= 0) ::close(m_master);
    m_master = -1;
  }

  void write(const std::vector<uint8_t>& bytes) const {
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(m_master, bytes.data() + done, bytes.size() - done);
      if (n <= 0) return;
      done += static_cast<size_t>(n);
    }
  }

  // Reads until count bytes came or the line stayed silent for quiet_ms.
  std::vector<uint8_t> read(size_t count, int quiet_ms = 2000) const {
    std::vector<uint8_t> out;
    while (out.size() < count) {
      pollfd fd{m_master, POLLIN, 0};
      if (::poll(&fd, 1, quiet_ms) <= 0 || !(fd.revents & POLLIN)) break;
      uint8_t buf[512];
      const size_t want = std::min(sizeof buf, count - out.size());
      const ssize_t n = ::read(m_master, buf, want);
      if (n <= 0) break;
      out.insert(out.end(), buf, buf + n);
    }
    return out;
  }

 private:
  int m_master = -1;
  std::string m_slave_path;
};

}  // namespace qx::test
