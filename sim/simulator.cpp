#include "sim/simulator.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace qx::sim {

namespace {

constexpr int kIdlePollMs = 5;
constexpr std::size_t kMaxQueued = 1 << 20;  // a PC that never reads cannot grow us without end

int speedToBaud(speed_t speed) {
  switch (speed) {
    case B300:
      return 300;
    case B1200:
      return 1200;
    case B2400:
      return 2400;
    case B4800:
      return 4800;
    case B9600:
      return 9600;
    case B19200:
      return 19200;
    case B38400:
      return 38400;
    case B57600:
      return 57600;
    case B115200:
      return 115200;
    default:
      return 0;
  }
}

// The time one byte takes on a line of this rate: a start bit, eight data bits and a stop bit.
SimDuration byteTimeAt(int baud) {
  return baud > 0 ? SimDuration(std::chrono::nanoseconds(10'000'000'000LL / baud)) : SimDuration{};
}

std::string errorText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool isModemStep(Step step) { return step == Step::ModemReply || step == Step::ModemConnect; }

}  // namespace

Simulator::Simulator(SimConfig config)
    : m_config(std::move(config)),
      m_clock(m_config.clock ? m_config.clock : std::make_shared<SteadyClock>()) {
  Line& line = *this;
  m_system = std::make_unique<TelephoneSystem>(m_config, line, m_store, m_faults, m_log);
  if (m_config.modem) {
    m_modem = std::make_unique<Modem>(m_config, line, m_log, [this] { m_system->reset(); });
  }
  publish();
}

Simulator::~Simulator() { stop(); }

qx::core::Status Simulator::start() {
  if (m_thread.joinable() || m_master >= 0) {
    return qx::core::Status::failure(1, "The simulator is already running.");
  }
  m_master = posix_openpt(O_RDWR | O_NOCTTY);
  if (m_master < 0) return qx::core::Status::failure(2, errorText("Cannot open a pseudo-terminal"));
  char name[128] = {};
  if (grantpt(m_master) != 0 || unlockpt(m_master) != 0 ||
      ptsname_r(m_master, name, sizeof name) != 0) {
    const auto status =
        qx::core::Status::failure(2, errorText("Cannot set up the pseudo-terminal"));
    closeLine();
    return status;
  }
  m_slave = open(name, O_RDWR | O_NOCTTY);
  termios raw{};
  if (m_slave < 0 || tcgetattr(m_slave, &raw) != 0) {
    const auto status = qx::core::Status::failure(2, errorText("Cannot open the pseudo-terminal"));
    closeLine();
    return status;
  }
  cfmakeraw(&raw);
  tcsetattr(m_slave, TCSANOW, &raw);
  fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
  m_path = name;
  m_stopRequested = false;
  m_dropped = false;
  m_hangUpRequested = false;
  m_lastInput = now();
  m_thread = std::thread([this] { run(); });
  return qx::core::Status::success();
}

void Simulator::stop() {
  m_stopRequested = true;
  if (m_thread.joinable()) m_thread.join();
  closeLine();
}

void Simulator::closeLine() {
  if (m_master >= 0) close(m_master);
  if (m_slave >= 0) close(m_slave);
  m_master = m_slave = -1;
}

void Simulator::dropLine() {
  closeLine();
  m_out.clear();
  m_outBytes = 0;
  m_dropped = true;
}

void Simulator::publish() {
  m_loggedOn = m_system->loggedOn();
  m_accessLevel = m_system->accessLevel();
  m_consoleBaud = m_system->consoleBaud();
  m_modemOnline = m_modem && m_modem->online();
}

int Simulator::lineBaud() const {
  termios settings{};
  if (tcgetattr(m_slave, &settings) != 0) return 0;
  return speedToBaud(cfgetospeed(&settings));
}

bool Simulator::send(Step step, std::uint8_t kind, Bytes bytes, bool isFrame, SimDuration after) {
  if (m_dropped) return false;
  if (m_modem && !isModemStep(step) && !m_modem->online()) return false;
  const FaultDecision decision = m_faults.decide(step, kind, isFrame);
  if (decision.dropLine) {
    dropLine();
    return false;
  }
  if (decision.silent) return false;
  // The system never heard the PC whole: it does not answer, and the noise arrives instead.
  const bool heard = !decision.noise;
  if (decision.noise) bytes = *decision.noise;
  if (decision.badCrc && !bytes.empty()) bytes.back() ^= 0xFF;
  if (decision.keepBytes && *decision.keepBytes < bytes.size()) bytes.resize(*decision.keepBytes);
  if (m_outBytes + bytes.size() > kMaxQueued) return heard;
  if (m_out.empty() && m_paceNext < now()) m_paceNext = now();  // pacing starts afresh
  m_outBytes += bytes.size();
  const int rate = !m_modem && m_config.emulateBaud ? m_system->consoleBaud() : 0;
  m_out.push_back(Pending{std::move(bytes), 0, now() + after + decision.delay, rate});
  return heard;
}

int Simulator::pacingBaud() const {
  if (m_config.pacingBaud > 0) return m_config.pacingBaud;
  return m_config.paceAtLineRate ? m_system->consoleBaud() : 0;
}

void Simulator::takeInput(const std::uint8_t* data, std::size_t length) {
  const SimDuration byteTime = byteTimeAt(pacingBaud());
  if (byteTime.count() == 0) {
    if (m_out.empty()) m_systemTurnSince = now();
    processInput(data, length);
    return;
  }
  // The pty hands over the PC's bytes at once; on a line each arrives once its ten bits did.
  SimTime at = std::max(m_inNext, now());
  for (std::size_t i = 0; i < length; ++i) {
    at += byteTime;
    m_in.push_back(PacedByte{data[i], at});
  }
  m_inNext = at;
}

// The last byte the PC has sent so far is handed over one byte time after it arrived: an answer
// it brings (timed from its arrival) then leaves in the same wake-up, not in one of its own.
SimTime Simulator::inputDue() const {
  const SimTime at = m_in.front().at;
  return m_in.size() == 1 ? at + byteTimeAt(pacingBaud()) : at;
}

void Simulator::deliverInput() {
  const SimTime current = now();
  std::uint8_t arrived[256];
  while (!m_in.empty() && inputDue() <= current && !m_dropped) {
    std::size_t n = 0;
    SimTime last{};
    while (n < sizeof arrived && !m_in.empty() && inputDue() <= current) {
      last = m_in.front().at;
      arrived[n++] = m_in.front().byte;
      m_in.pop_front();
    }
    if (m_in.empty() && m_out.empty()) m_systemTurnSince = last;
    m_heardAt = last;
    processInput(arrived, n);
    m_heardAt.reset();
  }
}

Simulator::LineTurns Simulator::lineTurns() const {
  return LineTurns{m_pcTurnNs.load(), m_pcTurns.load(), m_systemTurnNs.load(),
                   m_systemTurns.load()};
}

void Simulator::notePcSpoke() {
  if (m_pcTurnSince) {
    m_pcTurnNs.fetch_add(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now() - *m_pcTurnSince).count());
    m_pcTurns.fetch_add(1);
  }
  m_pcTurnSince.reset();
  m_systemTurnSince.reset();  // the PC went on without waiting for an answer
}

void Simulator::processInput(const std::uint8_t* data, std::size_t length) {
  m_received += length;  // counted when the system has them, paced or not
  const bool checkRate = !m_modem && m_config.emulateBaud;
  const int rate = checkRate ? lineBaud() : 0;
  const auto toSystem = [this](std::uint8_t byte) { m_system->feed(byte); };
  // A frame that stalled is forgotten before what follows the silence is read.
  if (m_system->insideFrame() && now() - m_lastInput > m_config.frameTimeout) {
    m_system->forgetStalledFrame();
  }
  m_lastInput = now();
  for (std::size_t i = 0; i < length && !m_dropped; ++i) {
    if (m_modem) {
      m_modem->feed(data[i], !m_system->insideFrame(), toSystem);
    } else if (!checkRate || rate == m_system->consoleBaud()) {
      m_system->feed(data[i]);
    }
  }
}

void Simulator::flushOutput() {
  const SimTime current = now();
  const SimDuration byteTime = byteTimeAt(pacingBaud());
  while (!m_out.empty() && !m_dropped) {
    Pending& front = m_out.front();
    if (front.notBefore > current) return;
    // What the system sent at one rate reaches a PC whose line now runs at another as noise
    // at best: nothing of it arrives (an answer that comes late after the PC moved on, to the
    // next rate of its probe, is not taken for an answer at that rate).
    if (front.rate != 0 && front.rate != lineBaud()) {
      m_outBytes -= front.bytes.size();
      m_out.pop_front();
      continue;
    }
    std::size_t allowed = front.bytes.size() - front.sent;
    if (byteTime.count() > 0) {
      // A byte is released once its ten bits would have left: m_paceNext is its slot's start.
      m_paceNext = std::max(m_paceNext, front.notBefore);
      if (m_paceNext + byteTime > current) return;
      allowed = std::min<std::size_t>(allowed, (current - m_paceNext) / byteTime);
    }
    const ssize_t written = write(m_master, front.bytes.data() + front.sent, allowed);
    if (written <= 0) return;  // the PC's input is full; try again later
    if (m_systemTurnSince) {
      // The first byte began to leave one byte time before it was written.
      const SimDuration turn = std::max(SimDuration{}, current - byteTime - *m_systemTurnSince);
      m_systemTurnNs.fetch_add(std::chrono::duration_cast<std::chrono::nanoseconds>(turn).count());
      m_systemTurns.fetch_add(1);
      m_systemTurnSince.reset();
    }
    front.sent += static_cast<std::size_t>(written);
    m_bytesSent.fetch_add(static_cast<std::size_t>(written));
    if (byteTime.count() > 0) m_paceNext += byteTime * written;
    if (front.sent == front.bytes.size()) {
      m_outBytes -= front.bytes.size();
      m_out.pop_front();
      if (m_out.empty() && m_in.empty()) m_pcTurnSince = current;
    }
    if (static_cast<std::size_t>(written) < allowed) return;
  }
}

SimDuration Simulator::pollTimeout() const {
  constexpr SimDuration kIdle = std::chrono::milliseconds(kIdlePollMs);
  const SimTime current = now();
  SimDuration wait = kIdle;
  if (!m_in.empty()) wait = std::min(wait, inputDue() - current);
  if (!m_out.empty()) {
    SimTime due = m_out.front().notBefore;
    if (const int baud = pacingBaud(); baud > 0) due = std::max(due, m_paceNext) + byteTimeAt(baud);
    wait = std::min(wait, due - current);
  }
  return std::max(wait, SimDuration{});
}

void Simulator::run() {
  while (!m_stopRequested && !m_dropped) {
    if (m_hangUpRequested.exchange(false)) {
      dropLine();
      break;
    }
    const SimDuration wait = pollTimeout();
    // Output that is due now but was refused waits for room (POLLOUT); paced bytes wait for
    // their time with a sub-millisecond timeout.
    const bool due = !m_out.empty() && wait == SimDuration{};
    pollfd fd{m_master, static_cast<short>(POLLIN | (due ? POLLOUT : 0)), 0};
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
        due ? SimDuration(std::chrono::milliseconds(kIdlePollMs)) : wait);
    const timespec timeout{static_cast<time_t>(ns.count() / 1'000'000'000),
                           static_cast<long>(ns.count() % 1'000'000'000)};
    const int ready = ppoll(&fd, 1, &timeout, nullptr);
    if (ready > 0 && (fd.revents & POLLIN)) {
      std::uint8_t buffer[4096];
      const ssize_t got = read(m_master, buffer, sizeof buffer);
      if (got > 0) {
        notePcSpoke();
        takeInput(buffer, static_cast<std::size_t>(got));
      }
    }
    deliverInput();
    if (m_dropped) break;
    if (m_system->insideFrame() && now() - m_lastInput > m_config.frameTimeout) {
      m_system->forgetStalledFrame();
    }
    // State first, so that whoever sees an answer also sees the state that gave it; the count
    // of bytes read last, once the answers due now are on the line.
    publish();
    flushOutput();
    m_bytesReceived = m_received;
  }
  publish();
}

}  // namespace qx::sim
