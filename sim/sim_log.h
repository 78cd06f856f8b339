#pragma once
// What the simulated system received, for tests to assert on. Safe to use from any thread.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "sim/wire.h"

namespace qx::sim {

class SimLog {
 public:
  void addFrame(ReceivedFrame frame);
  void addConsoleCommand(std::string line);
  void addModemCommand(std::string line);
  // The second byte of every DLE pair read (ENQ, ACK, NAK, EOT ...), in order.
  void addControl(std::uint8_t control);

  std::vector<ReceivedFrame> frames() const;
  std::vector<std::string> consoleCommands() const;
  std::vector<std::string> modemCommands() const;
  std::vector<std::uint8_t> controls() const;
  // The DLE pairs read since the frame-th frame (0-based) came, in order: how far the PC has gone
  // in the exchange that frame belongs to. Empty for a frame not read yet.
  std::vector<std::uint8_t> controlsSince(std::size_t frame) const;
  void clear();

  // Bounded waits in real time, for the test thread.
  bool waitForFrames(std::size_t count, std::chrono::milliseconds timeout) const;
  bool waitForConsoleCommands(std::size_t count, std::chrono::milliseconds timeout) const;

 private:
  mutable std::mutex m_mutex;
  mutable std::condition_variable m_changed;
  std::vector<ReceivedFrame> m_frames;
  std::vector<std::string> m_console;
  std::vector<std::string> m_modem;
  std::vector<std::uint8_t> m_controls;
  std::vector<std::size_t> m_controlsAtFrame;  // by frame: how many DLE pairs came before it
};

}  // namespace qx::sim
