/*
 * Plays the text console one byte at a time. feed gathers printable characters in m_typed and
 * echoes them; a carriage return passes the line to execute, which acts on it and ends with a new
 * prompt. Answers leave through m_line, marked with their Step, and m_baud follows the baud
 * commands until reset.
 */
#include "sim/console.h"

#include <algorithm>

namespace qx::sim {

namespace {
constexpr std::size_t kMaxLine = 80;
const std::string kPrompt = "\r\n>";
}  // namespace

Console::Console(const SimConfig& config, Line& line, SimLog& log)
    : m_config(config), m_line(line), m_log(log), m_baud(config.baud) {}

void Console::reset() {
  m_baud = m_config.baud;
  m_typed.clear();
}

int Console::rateForDigit(char digit) {
  switch (digit) {
    case '1':
      return 2400;
    case '2':
      return 4800;
    case '3':
      return 9600;
    case '4':
      return 19200;
    case '5':
      return 38400;
    default:
      return 0;
  }
}

Bytes Console::identityRecord(const SimConfig& config) {
  Bytes record(kIdentityLength, ' ');
  auto place = [&](std::size_t offset, const std::string& text, std::size_t width) {
    std::copy_n(text.begin(), std::min(text.size(), width), record.begin() + offset);
  };
  place(0, "\r\nSYSTEM INFORMATION", kModelOffset);
  place(kModelOffset, config.model, 6);
  place(kVersionOffset, config.version, 19);
  // Must come after the version: that field may fill offsets 50 to 68, so a text of ten or more
  // characters would otherwise overwrite the region at 59.
  record[kRegionOffset] = static_cast<std::uint8_t>(config.region);
  record[kIdentityLength - 2] = '\r';
  record[kIdentityLength - 1] = '\n';
  return record;
}

void Console::send(Step step, const std::string& text) {
  m_line.send(step, 0, Bytes(text.begin(), text.end()));
}

void Console::prompt() { send(Step::Prompt, kPrompt); }

void Console::feed(std::uint8_t byte) {
  if (byte == ctl::ESC) {
    m_typed.clear();
    prompt();
    return;
  }
  if (byte == '\r') {
    send(Step::Echo, "\r\n");
    std::string command;
    command.swap(m_typed);
    m_log.addConsoleCommand(command);
    execute(command);
    return;
  }
  if (byte < 0x20 || byte > 0x7E) return;  // line feeds and noise
  // Characters past the 80th are dropped without an echo, while ESC and carriage return still
  // work.
  if (m_typed.size() >= kMaxLine) return;
  m_typed.push_back(static_cast<char>(byte));
  send(Step::Echo, std::string(1, static_cast<char>(byte)));
}

void Console::execute(const std::string& command) {
  if (command == "baud") {
    m_baud = m_config.baud;
  } else if (command.size() == 6 && command.starts_with("baud ") && rateForDigit(command[5])) {
    const int rate = rateForDigit(command[5]);
    if (m_config.bootBanner) {
      // The banner and the 22 bytes the PC reads past it, still at the rate the PC has.
      std::string banner = " loader " + std::to_string(rate) + " baud";
      // Padding keeps the length the same at every rate: " loader 9600 baud" has 17 characters and
      // grows to 20, so "Boot", banner and line end make 26 bytes.
      banner.resize(20, ' ');
      send(Step::BaudChange, "Boot" + banner + "\r\n");
    }
    m_baud = rate;
  } else if (command == "inform") {
    const std::string header = "inform";
    Bytes answer(header.begin(), header.end());
    const Bytes record = identityRecord(m_config);
    answer.insert(answer.end(), record.begin(), record.end());
    m_line.send(Step::Inform, 0, std::move(answer));
  }
  // An empty or unknown line, such as "baud 7", gets only this prompt and leaves the rate alone.
  prompt();
}

}  // namespace qx::sim
