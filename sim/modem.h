#pragma once
// A Hayes modem in front of the console. In command mode it echoes (until "ATE0"), answers
// "AT" lines with "OK", and dials with "ATDT"/"ATDP": "CONNECT <rate>" or "NO CARRIER". Online,
// bytes pass to the system; "+++" between frames returns to command mode with the call held,
// and "ATH" hangs up.
#include <functional>
#include <string>

#include "sim/line.h"
#include "sim/sim_config.h"
#include "sim/sim_log.h"

namespace qx::sim {

class Modem {
 public:
  using ByteSink = std::function<void(std::uint8_t)>;
  // onCall runs when a call starts or ends: the system behind starts afresh.
  Modem(const SimConfig& config, Line& line, SimLog& log, std::function<void()> onCall);

  // betweenFrames: the system is not inside a frame, so "+++" cannot be frame data.
  void feed(std::uint8_t byte, bool betweenFrames, const ByteSink& toSystem);
  bool online() const { return m_online; }

 private:
  void command(const std::string& line);
  void reply(const std::string& text);

  const SimConfig& m_config;
  Line& m_line;
  SimLog& m_log;
  std::function<void()> m_onCall;
  bool m_echo = true;
  bool m_call = false;
  bool m_online = false;
  int m_plus = 0;
  std::string m_typed;
};

}  // namespace qx::sim
