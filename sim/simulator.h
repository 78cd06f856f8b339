#pragma once
// Simulated QX telephone system on a pseudo-terminal: the test peer for everything that
// crosses the serial line, and a demo (qxsim).
//
//   qx::sim::SimConfig config;            // identity, console rate, passwords, modem, pacing...
//   qx::sim::Simulator sim(config);
//   sim.store().put(101, 0xFFFF, items);  // program 0101, whole program: its item stream
//   qx::core::Status s = sim.start();     // opens the pty pair and starts the system's thread
//   open(sim.devicePath(), ...);          // the PC side: the slave device ("COM1")
//   sim.faults().nak(1);                  // scripted misbehaviour, see faults.h
//   sim.log().waitForFrames(1, 1s);       // every frame it read, decoded (receivedFrames())
//   sim.stop();                           // joins the thread; the destructor does it too
//
// The system runs its console (ESC and the "\r\n>" prompt, "baud d", the optional "Boot"
// banner, "inform", "baud"), the logon with levels and refusals, reads answered from the
// store, writes stored into it (a station's or trunk's name into both programs that carry it,
// stored_records.h), the utility frames, the PC card (program 9906 and its save,
// load and reformat), the end of session, and optionally a Hayes modem in front. Without a
// modem it answers only while the PC's line speed (the slave's termios) equals its console
// rate, and an answer reaches the PC only while its line still runs at the rate the answer was
// sent at (after "baud d" the prompt comes at the new rate). A whole-program read (index FF FF) of
// a program written per index answers the stored indexes as one grouped stream: group number,
// items, FF FF (a whole-program fixture fills the groups not written). What each answer holds at
// which offset: reply_layout.h. State the system's thread publishes (loggedOn(), consoleBaud(),
// bytesReceived() ...) is safe to read from the test thread.
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/database/status.h"
#include "sim/faults.h"
#include "sim/line.h"
#include "sim/modem.h"
#include "sim/program_store.h"
#include "sim/sim_config.h"
#include "sim/sim_log.h"
#include "sim/telephone_system.h"

namespace qx::sim {

class Simulator final : private Line {
 public:
  explicit Simulator(SimConfig config = {});
  ~Simulator() override;
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

  qx::core::Status start();
  void stop();
  // The slave side of the pty, for the program to open; empty before start().
  const std::string& devicePath() const { return m_path; }

  ProgramStore& store() { return m_store; }
  Faults& faults() { return m_faults; }
  // Hangs up now, between exchanges as well (a cable pulled while the line is quiet); the
  // system's thread closes the line at its next turn.
  void hangUp() { m_hangUpRequested = true; }
  SimLog& log() { return m_log; }
  std::vector<ReceivedFrame> receivedFrames() const { return m_log.frames(); }
  const SimConfig& config() const { return m_config; }

  // State of the system as last published by its thread.
  bool loggedOn() const { return m_loggedOn.load(); }
  int accessLevel() const { return m_accessLevel.load(); }
  int consoleBaud() const { return m_consoleBaud.load(); }
  bool modemOnline() const { return m_modemOnline.load(); }
  bool lineDropped() const { return m_dropped.load(); }
  // Bytes read from the line so far, published once the answers due at once are written: a
  // test that sees its bytes counted and nothing to read knows the system stayed silent.
  std::size_t bytesReceived() const { return m_bytesReceived.load(); }
  // Bytes written to the line so far (benchmarks set them against the line rate).
  std::size_t bytesSent() const { return m_bytesSent.load(); }

  // Where the line's time goes between the two ends (benchmarks). The PC's turn runs from the
  // system's last queued byte written to the PC's next bytes read; the system's from the PC's
  // last byte arriving to the system's first answering byte starting to leave.
  struct LineTurns {
    std::int64_t pcNs = 0;
    std::int64_t pcTurns = 0;
    std::int64_t systemNs = 0;
    std::int64_t systemTurns = 0;
  };
  LineTurns lineTurns() const;

 private:
  struct Pending {
    Bytes bytes;
    std::size_t sent = 0;
    SimTime notBefore;
    int rate = 0;  // the console's rate when the system sent it; 0: heard at any rate
  };

  bool send(Step step, std::uint8_t kind, Bytes bytes, bool isFrame, SimDuration after) override;
  // While paced input is handed to the system: the moment its last byte arrived, so that the
  // answer is timed from when the system heard the PC, not from when its thread woke.
  SimTime now() const override { return m_heardAt ? *m_heardAt : m_clock->now(); }

  void run();
  void processInput(const std::uint8_t* data, std::size_t length);
  void flushOutput();
  SimDuration pollTimeout() const;
  void takeInput(const std::uint8_t* data, std::size_t length);
  void deliverInput();
  SimTime inputDue() const;
  void notePcSpoke();
  int lineBaud() const;
  int pacingBaud() const;  // 0: no pacing
  void dropLine();
  void closeLine();
  void publish();

  SimConfig m_config;
  std::shared_ptr<Clock> m_clock;
  ProgramStore m_store;
  Faults m_faults;
  SimLog m_log;
  std::unique_ptr<TelephoneSystem> m_system;
  std::unique_ptr<Modem> m_modem;

  int m_master = -1;
  int m_slave = -1;  // held so the pty outlives the program's close and reopen
  std::string m_path;
  std::thread m_thread;
  std::atomic<bool> m_stopRequested{false};
  std::atomic<bool> m_dropped{false};
  std::atomic<bool> m_hangUpRequested{false};
  std::atomic<bool> m_loggedOn{false};
  std::atomic<int> m_accessLevel{-1};
  std::atomic<int> m_consoleBaud{0};
  std::atomic<bool> m_modemOnline{false};
  std::atomic<std::size_t> m_bytesReceived{0};
  std::atomic<std::size_t> m_bytesSent{0};
  std::atomic<std::int64_t> m_pcTurnNs{0};
  std::atomic<std::int64_t> m_pcTurns{0};
  std::atomic<std::int64_t> m_systemTurnNs{0};
  std::atomic<std::int64_t> m_systemTurns{0};

  // Sim thread only.
  std::deque<Pending> m_out;
  std::size_t m_outBytes = 0;
  SimTime m_paceNext{};
  // With pacing, the PC's bytes as they arrive at the end of their ten-bit time.
  struct PacedByte {
    std::uint8_t byte;
    SimTime at;
  };
  std::deque<PacedByte> m_in;
  SimTime m_inNext{};
  std::optional<SimTime> m_heardAt;
  SimTime m_lastInput{};
  std::size_t m_received = 0;
  std::optional<SimTime> m_pcTurnSince;      // the system said all it had to say
  std::optional<SimTime> m_systemTurnSince;  // the PC's last byte arrived
};

}  // namespace qx::sim
