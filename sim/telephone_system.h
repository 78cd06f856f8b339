#pragma once
// The simulated system behind its programming port: the reader splits what arrives into control
// pairs and frames for the binary link, and plain bytes for the console, which listens only
// while no binary session runs. ESC between frames always wakes the console.
#include "sim/console.h"
#include "sim/system_link.h"
#include "sim/wire.h"

namespace qx::sim {

class TelephoneSystem {
 public:
  TelephoneSystem(const SimConfig& config, Line& line, ProgramStore& store, Faults& faults,
                  SimLog& log);

  void feed(std::uint8_t byte);
  // The line fell silent inside a frame for too long.
  void forgetStalledFrame() { m_reader.reset(); }
  // The line dropped or the call ended: no session, the console at its configured rate.
  void reset();

  bool insideFrame() const { return m_reader.insideFrame(); }
  int consoleBaud() const { return m_console.baud(); }
  bool loggedOn() const { return m_link.sessionActive(); }
  int accessLevel() const { return m_link.accessLevel(); }

 private:
  FrameReader m_reader;
  Console m_console;
  SystemLink m_link;
};

}  // namespace qx::sim
