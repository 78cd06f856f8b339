#pragma once
// A serial line for modem tests: records what is written and how the line was set up, and
// answers each command line (ended by CR) with the next scripted answer.
#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/session/byte_line.h"

namespace qx::test {

struct FakeLineState {
  // Script.
  std::deque<std::string> answers;  // one per CR written; "" answers nothing
  std::string open_failure;         // non-empty: Open fails with this message
  // Record.
  std::vector<int> opened_ports;
  std::vector<std::string> setups;  // "19200 N 8 1"
  std::string written;
  std::vector<std::string> events;  // "open", "setup", "flush", "close"
  std::string input;
  int opens = 0;
  int closes = 0;
};

class FakeByteLine final : public session::ByteLine {
 public:
  explicit FakeByteLine(std::shared_ptr<FakeLineState> state) : m_state(std::move(state)) {}
  core::Status Open(int port_index) override {
    m_state->events.push_back("open");
    m_state->opened_ports.push_back(port_index);
    ++m_state->opens;
    if (!m_state->open_failure.empty()) return core::Status::failure(1, m_state->open_failure);
    return core::Status::success();
  }
  void Close() override {
    m_state->events.push_back("close");
    ++m_state->closes;
  }
  bool SetUp(long rate, char parity, int data_bits, int stop_bits) override {
    m_state->events.push_back("setup");
    m_state->setups.push_back(std::to_string(rate) + " " + parity + " " +
                              std::to_string(data_bits) + " " + std::to_string(stop_bits));
    return true;
  }
  void WriteChar(int c) override { write(static_cast<char>(c)); }
  int PutBuffer(const void* data, int count) override {
    const char* p = static_cast<const char*>(data);
    for (int i = 0; i < count; ++i) write(p[i]);
    return count;
  }
  int GetBuffer(void* buffer, int count, int) override {
    const int n = std::min<int>(count, static_cast<int>(m_state->input.size()));
    std::copy_n(m_state->input.begin(), n, static_cast<char*>(buffer));
    m_state->input.erase(0, static_cast<std::size_t>(n));
    return n;
  }
  void RXFlush() override {
    m_state->events.push_back("flush");
    m_state->input.clear();
  }

 private:
  void write(char c) {
    m_state->written.push_back(c);
    if (c == '\r' && !m_state->answers.empty()) {
      m_state->input += m_state->answers.front();
      m_state->answers.pop_front();
    }
  }
  std::shared_ptr<FakeLineState> m_state;
};

// Installs a factory of fake lines sharing one state for the life of the object.
class FakeModemLines {
 public:
  FakeModemLines() : m_state(std::make_shared<FakeLineState>()) {
    m_previous = session::setModemLineFactory(
        [state = m_state] { return std::make_unique<FakeByteLine>(state); });
  }
  ~FakeModemLines() { session::setModemLineFactory(m_previous); }
  FakeModemLines(const FakeModemLines&) = delete;
  FakeModemLines& operator=(const FakeModemLines&) = delete;
  FakeLineState& state() { return *m_state; }

 private:
  std::shared_ptr<FakeLineState> m_state;
  session::ByteLineFactory m_previous;
};

}  // namespace qx::test
