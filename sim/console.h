#pragma once
// The system's text console, active while no binary session runs: ESC wakes it with the
// "\r\n>" prompt, typed characters are echoed, and a carriage return runs the line:
// "baud d" switches the console rate (d = 1..5: 2400 to 38400), "baud" returns to the
// configured rate, "inform" prints the 80-byte identity record.
#include <string>

#include "sim/line.h"
#include "sim/sim_config.h"
#include "sim/sim_log.h"

namespace qx::sim {

class Console {
 public:
  static constexpr std::size_t kIdentityLength = 80;
  static constexpr std::size_t kModelOffset = 40;
  static constexpr std::size_t kVersionOffset = 50;
  static constexpr std::size_t kRegionOffset = 59;

  Console(const SimConfig& config, Line& line, SimLog& log);

  void feed(std::uint8_t byte);
  // Back to the configured rate with nothing typed, as after the line dropped.
  void reset();
  int baud() const { return m_baud; }

  static Bytes identityRecord(const SimConfig& config);
  // Console rate for the digit of "baud d"; 0 for another character.
  static int rateForDigit(char digit);

 private:
  void execute(const std::string& command);
  void send(Step step, const std::string& text);
  void prompt();

  const SimConfig& m_config;
  Line& m_line;
  SimLog& m_log;
  int m_baud;
  std::string m_typed;
};

}  // namespace qx::sim
