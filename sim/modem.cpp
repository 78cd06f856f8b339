/*
 * Stands between the PC's bytes and the system, deciding for each byte whether it is modem input
 * or traffic. While online, feed() hands bytes to the caller's sink; otherwise it gathers them
 * into a line and gives that to command() at the carriage return. Being online and having a call
 * are separate states: after "+++" the call is held while the modem takes commands. Answers leave
 * through the Line, and the onCall callback reports changes of the call.
 */
#include "sim/modem.h"

#include <cctype>

namespace qx::sim {

namespace {
constexpr std::size_t kMaxCommand = 80;
}

Modem::Modem(const SimConfig& config, Line& line, SimLog& log, std::function<void()> onCall)
    : m_config(config), m_line(line), m_log(log), m_onCall(std::move(onCall)) {}

void Modem::reply(const std::string& text) {
  m_line.send(Step::ModemReply, 0, Bytes(text.begin(), text.end()));
}

void Modem::feed(std::uint8_t byte, bool betweenFrames, const ByteSink& toSystem) {
  if (m_online) {
    // Only the first '+' has to fall between frames; once one is held back, the next two count
    // wherever they come.
    if (byte == '+' && (m_plus > 0 || betweenFrames)) {
      if (++m_plus == 3) {
        m_plus = 0;
        m_online = false;
        m_log.addModemCommand("+++");
        reply("\r\nOK\r\n");
      }
      return;
    }
    // The held '+' bytes turned out to be data, so they go ahead of the byte that broke the run:
    // "++A" arrives as '+', '+', 'A'.
    for (; m_plus > 0; --m_plus) toSystem('+');
    toSystem(byte);
    return;
  }
  // Dropping the line feed lets a PC end its lines with CR LF without leaving a stray character in
  // the next command.
  if (byte == 0 || byte == '\n') return;
  // The echo goes out before the command runs, so "ATE0" is itself still echoed, its carriage
  // return included.
  if (m_echo) m_line.send(Step::ModemReply, 0, Bytes{byte});
  if (byte == '\r') {
    std::string line;
    line.swap(m_typed);
    command(line);
    return;
  }
  if (m_typed.size() < kMaxCommand) m_typed.push_back(static_cast<char>(byte));
}

void Modem::command(const std::string& line) {
  std::string upper;
  for (char c : line)
    upper.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  // Anything typed before "AT" is skipped, so line noise in front of a command does no harm.
  const auto at = upper.find("AT");
  if (at == std::string::npos) return;  // not a command: the modem stays quiet
  m_log.addModemCommand(line.substr(at));
  const std::string commands = upper.substr(at + 2);
  std::size_t i = 0;
  // Reads the number at i and moves past it. A missing number counts as 0, so "ATE" turns the echo
  // off like "ATE0".
  auto digit = [&]() -> int {
    int value = 0;
    bool any = false;
    while (i < commands.size() && std::isdigit(static_cast<unsigned char>(commands[i]))) {
      value = value * 10 + (commands[i++] - '0');
      any = true;
    }
    return any ? value : 0;
  };
  while (i < commands.size()) {
    const char c = commands[i++];
    switch (c) {
      case 'E':
        m_echo = digit() != 0;
        break;
      case 'D': {
        // The rest of the line is the dial string: T or P, then the number.
        const bool wasUp = m_call;
        if (m_config.modemNoCarrier) {
          m_line.send(
              Step::ModemConnect, 0,
              Bytes{'\r', '\n', 'N', 'O', ' ', 'C', 'A', 'R', 'R', 'I', 'E', 'R', '\r', '\n'},
              false, m_config.modemConnectDelay);
          m_call = m_online = false;
        } else {
          const std::string text = "\r\nCONNECT " + std::to_string(m_config.baud) + "\r\n";
          m_call = m_online = true;
          m_line.send(Step::ModemConnect, 0, Bytes(text.begin(), text.end()), false,
                      m_config.modemConnectDelay);
        }
        // A failed dial also reports a change if it dropped a call that was held; with no call
        // before, nothing changed. The return skips the dial string and the final "OK", as the
        // dial has had its answer.
        if (m_call || wasUp) m_onCall();
        return;
      }
      case 'H':
        digit();
        if (m_call) {
          m_call = m_online = false;
          m_onCall();
        }
        break;
      case '&':
        // The letter after '&' is consumed here whatever it is; otherwise the D of "&D2" would be
        // taken as a dial command.
        if (i < commands.size() && commands[i++] == 'F') m_echo = true;
        digit();
        break;
      default:
        digit();  // settings the simulation does not model
        break;
    }
  }
  reply("\r\nOK\r\n");
}

}  // namespace qx::sim
