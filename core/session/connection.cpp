#include "core/session/connection.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "core/database/enums.h"
#include "core/database/session_state.h"
#include "core/database/settings_state.h"
#include "core/link/link_state.h"
#include "core/session/end_exchanges.h"
#include "core/session/session_control.h"

namespace qx::session {

using link::buildFrame;
using link::CR;
using link::ENQ;
using link::ESC;
using link::FRAME_LOGON;
using link::Link;
using link::LINK_ACK_TIMEOUT_MS;
using link::PORT_IN_USE;
using link::PortMap;
using link::SerialPort;
using link::WAIT_ACK;

namespace {

constexpr std::string_view kInformCommand = "inform\r";
constexpr std::array<long, 7> kModemRates = {300, 1200, 2400, 4800, 9600, 19200, 38400};

void writeText(Link& link, std::string_view text) {
  link.port().PutBuffer(text.data(), static_cast<int>(text.size()));
}

// The connect's one question: the installer's Cancel (a Close of the connect in hand) ends it
// between two of its steps, whatever became of the waits it broke.
bool connectCancelled(const Link& link) {
  return g_session_control.stops(Work::Connect, {.waitsBroken = link.brokenOff()});
}

// Clears the line and wakes the console with ESC; true when its prompt came.
bool wakeConsole(Link& link, int per_character_ms, int count) {
  SerialPort& port = link.port();
  port.RXFlush(0);
  port.TXFlush();
  port.Status();
  port.WriteChar(ESC);
  return link.WaitForConsoleText(CONSOLE_PROMPT, per_character_ms, count) == 1;
}

// The identity as far as it arrived.
struct Identity {
  std::vector<uint8_t> bytes;
  std::string field(size_t offset, size_t length) const {
    std::string text;
    for (size_t i = offset; i < std::min(bytes.size(), offset + length) && bytes[i] != 0; ++i)
      text.push_back(static_cast<char>(bytes[i]));
    return text;
  }
  std::string model() const { return field(INFORM_MODEL_OFFSET, 6); }
  std::string version() const { return field(INFORM_VERSION_OFFSET, INFORM_VERSION_LENGTH); }
  bool latinAmerica() const {
    return bytes.size() > INFORM_REGION_OFFSET && bytes[INFORM_REGION_OFFSET] == 'L';
  }
};

Identity readIdentity(Link& link) {
  wakeConsole(link, 1000, 50);
  if (connectCancelled(link)) return {};
  writeText(link, kInformCommand);
  link.WaitForConsoleText("inform", 4000, 50);
  link.WaitForConsoleText("inform", 500, 50);
  Identity identity;
  identity.bytes.resize(INFORM_REPLY_LENGTH);
  const int got = link.port().GetBuffer(identity.bytes.data(), INFORM_REPLY_LENGTH, 500);
  identity.bytes.resize(static_cast<size_t>(got));
  return identity;
}

enum class Verdict { Accepted, Unsupported, Unknown };

// The model and version into the session; an unknown model text refuses the connection (the
// database of another model would be sent to it).
Verdict evaluateIdentity(const Identity& identity, bool set_region, SessionHooks& hooks) {
  const std::string model = identity.model();
  const std::string version = identity.version();
  hooks.setIdentity(model, version);
  if (model != "QX1000" && model != "QX2000") return Verdict::Unknown;
  if (set_region) g_region = identity.latinAmerica() ? REGION_LATIN_AMERICA : REGION_US;
  if (model == "QX1000") {
    g_system_model = MODEL_QX1000;
    return Verdict::Accepted;
  }
  g_system_model = MODEL_QX2000;
  return !version.empty() && version[0] == ' ' ? Verdict::Accepted : Verdict::Unsupported;
}

// Tells why the identity refuses the connection. A whole identity with a model this program
// does not know is a system it does not support; a cut or missing one is a line that failed.
ConnectOutcome refuseIdentity(const Identity& identity, Verdict verdict, SessionHooks& hooks) {
  const bool whole = identity.bytes.size() == INFORM_REPLY_LENGTH;
  if (verdict == Verdict::Unsupported || whole) {
    hooks.showMessage(std::string(TEXT_NOT_SUPPORTED));
    return ConnectOutcome::Unsupported;
  }
  hooks.showMessage(std::string(TEXT_COMMUNICATION_ERROR));
  return ConnectOutcome::LineFailed;
}

struct LogonReply {
  std::vector<uint8_t> bytes;
  // Judged only on bytes that arrived: no byte 3, no logon.
  bool answered() const { return bytes.size() > 3; }
  bool loggedOn() const { return answered() && bytes[3] < LOGON_LEVEL_LIMIT; }
  int reason() const { return bytes.size() > 6 ? bytes[6] : -1; }
};

LogonReply logOn(Link& link, const std::string& password, bool override_phone_programming) {
  auto line = link.lockLine();
  link.sendDlePair(ENQ);
  link.WaitDleAck(LINK_ACK_TIMEOUT_MS);
  // Input is cleared before each byte that provokes an answer, never after it.
  link.sendBytes(buildFrame(logonBody(password, override_phone_programming)));
  if (link.WaitDleAck(LINK_ACK_TIMEOUT_MS) == WAIT_ACK) link.SendDleEot();
  if (link.WaitDleEnq(LINK_ACK_TIMEOUT_MS) == 1) link.SendDleAck();
  LogonReply reply;
  reply.bytes.resize(LOGON_REPLY_LENGTH);
  const int got = link.port().GetBuffer(reply.bytes.data(), LOGON_REPLY_LENGTH, 1000);
  reply.bytes.resize(static_cast<size_t>(got));
  g_vm_ports_in_navigation = reply.bytes.size() > 7 && reply.bytes[7] > 2 ? 1 : 0;
  return reply;
}

// After the logon reply was read: the ACK and the 6 bytes that follow it.
void acknowledgeLogon(Link& link) {
  link.SendDleAck();
  uint8_t rest[6];
  link.port().GetBuffer(rest, 6, 2000);
}

bool askPassword(SessionHooks& hooks, std::string& password) {
  PasswordPrompt prompt;
  prompt.remember = g_remember_password;
  if (g_remember_password) prompt.password = g_remembered_password;
  if (!hooks.askPassword(prompt)) return false;
  g_remember_password = prompt.remember;
  g_remembered_password = prompt.password;
  g_logon_password = prompt.password;
  password = prompt.password;
  return true;
}

// Tells the user why the port cannot be used: another program holds it (the system's own
// text), or the port, its path and what is wrong with it.
bool portUsable(const core::Status& status, SessionHooks& hooks) {
  if (status.ok()) return true;
  hooks.showMessage(status.code == PORT_IN_USE ? std::string(TEXT_PORT_IN_USE) : status.message);
  hooks.applyMenuState(false);
  return false;
}

// Before anything is asked: a port that cannot be opened (a missing path, a file or a FIFO in
// the port map, a port held by another program) is told at once.
bool checkPort(const PortMap& ports, int port_index, SessionHooks& hooks) {
  return portUsable(SerialPort::Probe(ports.devicePath(port_index), PortMap::portName(port_index)),
                    hooks);
}

bool openPort(Link& link, const PortMap& ports, int port_index, SessionHooks& hooks) {
  return portUsable(link.port().Open(ports.devicePath(port_index), PortMap::portName(port_index)),
                    hooks);
}

struct Attempt {
  ConnectOutcome outcome;
  bool again = false;     // the installer chose to try again
  bool override = false;  // ... with the phone programmer overridden
};

// What the logon tails of Online and Remote do differently.
struct SessionKind {
  bool remote;
  SessionMode mode;  // Local or Remote
  std::string_view title;
  const char* connectedPane;
  std::string_view passwordRefused;
  void (*refusalExchange)(Link&);
};

const SessionKind kLocalSession{false,
                                SessionMode::Local,
                                TITLE_ONLINE,
                                "Local Connection",
                                TEXT_INCORRECT_PASSWORD,
                                logonRefusalExchange};
const SessionKind kRemoteSession{true,
                                 SessionMode::Remote,
                                 TITLE_REMOTE,
                                 "Remote Connection",
                                 TEXT_REMOTE_INCORRECT_PASSWORD,
                                 remoteLogonRefusalExchange};

// A refused logon ended on the wire (a modem call hung up) and the window back to no session.
void endRefusedLogon(Link& link, const SessionKind& kind, SessionHooks& hooks) {
  kind.refusalExchange(link);
  g_session_control.ended();
  hooks.setTitle(std::string(TITLE_OFFLINE));
  if (kind.remote) {
    hooks.setStatusPane(3, "No Data File");
    hooks.setStatusPane(0, "No Mode Selected");
  } else {
    hooks.applyMenuState(false);
  }
  link.ReleaseSerialObjects();
}

// The installer does not try again: a direct line is released as it is, a modem call is ended
// as a refusal (a call left open ties up the line).
Attempt declineLogon(Link& link, const SessionKind& kind, SessionHooks& hooks) {
  if (kind.remote) {
    endRefusedLogon(link, kind, hooks);
    hooks.applyMenuState(false);
  } else {
    hooks.applyMenuState(false);
    link.ReleaseSerialObjects();
    g_session_control.ended();
  }
  return {ConnectOutcome::Refused};
}

// After the logon reply: the session starts, or the refusal is told and, where the installer
// chooses so, the command goes round again.
Attempt finishLogon(Link& link, const LogonReply& reply, const SessionKind& kind,
                    SessionHooks& hooks) {
  if (reply.loggedOn()) {
    g_session_control.connected(kind.mode);
    hooks.setTitle(std::string(kind.title));
    g_access_level = reply.bytes[3];
    acknowledgeLogon(link);
    hooks.setStatusPane(0, kind.connectedPane);
    hooks.startSession();
    return {ConnectOutcome::Connected};
  }

  if (reply.answered()) link.SendDleAck();
  if (reply.reason() == LOGON_REFUSED_PASSWORD ||
      reply.reason() == LOGON_REFUSED_PHONE_PROGRAMMING) {
    const bool phone = reply.reason() == LOGON_REFUSED_PHONE_PROGRAMMING;
    if (!hooks.askYesNo(std::string(phone ? TEXT_PHONE_PROGRAMMING : kind.passwordRefused)))
      return declineLogon(link, kind, hooks);
    endRefusedLogon(link, kind, hooks);
    return {ConnectOutcome::Refused, true, phone};
  }
  hooks.showMessage(std::string(TEXT_UNABLE_TO_CONNECT));
  if (kind.remote) {
    declineLogon(link, kind, hooks);
  } else {
    endRefusedLogon(link, kind, hooks);
  }
  return {reply.answered() ? ConnectOutcome::Refused : ConnectOutcome::LineFailed};
}

Attempt onlineAttempt(Link& link, const PortMap& ports, SessionHooks& hooks) {
  hooks.applyMenuState(true);
  hooks.clearReceivedFlags();
  if (!checkPort(ports, g_com_port, hooks)) return {ConnectOutcome::PortUnusable};

  std::string password;
  if (!askPassword(hooks, password)) {
    hooks.applyMenuState(false);
    return {ConnectOutcome::Cancelled};
  }
  if (!g_hide_online_note) hooks.showOnlineNote();
  if (connectCancelled(link)) {
    hooks.applyMenuState(false);
    return {ConnectOutcome::Cancelled};
  }

  if (!openPort(link, ports, g_com_port, hooks)) return {ConnectOutcome::PortUnusable};
  g_session_control.lineOpened(SessionMode::Local);
  auto fail = [&](std::string_view text, ConnectOutcome outcome) {
    if (!text.empty()) hooks.showMessage(std::string(text));
    hooks.applyMenuState(false);
    link.ReleaseSerialObjects();
    g_session_control.lineClosed();
    return Attempt{outcome};
  };

  // The console's rate: ESC at each rate until the prompt answers.
  SerialPort& port = link.port();
  bool found = false;
  for (int rate : g_baud_table) {
    if (connectCancelled(link)) return fail({}, ConnectOutcome::Cancelled);
    port.BaudRate(rate);
    if (wakeConsole(link, 500, 50)) {
      found = true;
      break;
    }
  }
  if (connectCancelled(link)) return fail({}, ConnectOutcome::Cancelled);
  if (!found) return fail(TEXT_COMMUNICATION_ERROR, ConnectOutcome::NoConsole);

  // Switch the console, then the PC, to the configured rate (300 and 1200 keep the probed one).
  const int baud_index = g_baud_index;
  if (baud_index >= 2 && baud_index <= 6) {
    port.RXFlush(0);
    port.TXFlush();
    port.Status();
    const std::string command = "baud " + std::to_string(baud_index - 1);
    writeText(link, command + "\r");
    // The console echoes the command it took.
    if (link.WaitForConsoleText(command, 1000, 50) == 1) {
      if (link.WaitForConsoleText("Boot", 300, 1000) == 1) {
        uint8_t banner[22];
        port.GetBuffer(banner, 22, 500);
      } else {
        wakeConsole(link, 1000, 50);
      }
    }
    g_session_control.lineOpened(SessionMode::Local);
    port.BaudRate(kModemRates[static_cast<size_t>(baud_index)]);
  }

  if (connectCancelled(link)) return fail({}, ConnectOutcome::Cancelled);
  hooks.setStatusPane(0, "Connecting...");
  const Identity identity = readIdentity(link);
  if (connectCancelled(link)) return fail({}, ConnectOutcome::Cancelled);
  const Verdict verdict = evaluateIdentity(identity, /*set_region=*/true, hooks);
  if (verdict != Verdict::Accepted) return fail({}, refuseIdentity(identity, verdict, hooks));

  return finishLogon(link, logOn(link, password, g_override_phone_programming != 0), kLocalSession,
                     hooks);
}

Attempt remoteAttempt(Link& link, const PortMap& ports, SessionHooks& hooks) {
  if (!checkPort(ports, g_modem_com_port, hooks)) return {ConnectOutcome::PortUnusable};
  if (!g_hide_remote_note) hooks.showRemoteNote();
  hooks.applyMenuState(true);
  hooks.clearReceivedFlags();

  const std::optional<std::string> number = hooks.dialRemoteSystem();
  if (!number || connectCancelled(link)) {
    hooks.applyMenuState(false);
    return {ConnectOutcome::Cancelled};
  }
  g_dial_number = *number;

  if (!openPort(link, ports, g_modem_com_port, hooks)) return {ConnectOutcome::PortUnusable};
  SerialPort& port = link.port();
  const int rate_index = g_modem_baud_index;
  const long rate =
      rate_index >= 0 && rate_index <= 6 ? kModemRates[static_cast<size_t>(rate_index)] : 19200;
  const int parity_index = g_parity_index;
  const char parity = parity_index == 1 ? 'E' : parity_index == 2 ? 'O' : 'N';
  port.SetUp(rate, parity, g_data_bits_index == 0 ? 7 : 8, g_stop_bits_index == 1 ? 2 : 1);

  // The modem: echo off, then dial. Input is cleared before each command, so that a quick
  // answer is not thrown away.
  port.RXFlush(0);
  writeText(link, "ATE0");
  port.WriteChar(CR);
  uint8_t answer[10] = {};
  port.GetBuffer(answer, 10, 2000);
  port.RXFlush(0);
  writeText(link, (g_modem_dial_method == 1 ? "ATDP" : "ATDT") + dialText(*number));
  port.WriteChar(CR);
  uint8_t connect[8] = {};
  const int got = port.GetBuffer(connect, 8, g_modem_timeout_ms);
  if (!(got >= 5 && connect[2] == 'C' && connect[3] == 'O' && connect[4] == 'N')) {
    hooks.showMessage(std::string(TEXT_MODEM_FAILED));
    link.ReleaseSerialObjects();
    hooks.applyMenuState(false);
    return {ConnectOutcome::ModemFailed};
  }

  // Whatever ends the attempt from here on hangs the modem up: a call left open ties up the
  // line and the system's modem.
  auto hangUpAndRelease = [&] {
    modemHangUp(link);
    link.ReleaseSerialObjects();
  };
  std::string password;
  if (connectCancelled(link) || !askPassword(hooks, password) || connectCancelled(link)) {
    hangUpAndRelease();
    hooks.applyMenuState(false);
    return {ConnectOutcome::Cancelled};
  }
  g_session_control.lineOpened(SessionMode::Remote);
  hooks.setStatusPane(0, "Connecting...");

  const Identity identity = readIdentity(link);
  if (connectCancelled(link)) {
    hangUpAndRelease();
    g_session_control.lineClosed();
    hooks.applyMenuState(false);
    return {ConnectOutcome::Cancelled};
  }
  const Verdict verdict = evaluateIdentity(identity, /*set_region=*/false, hooks);
  if (verdict != Verdict::Accepted) {
    const ConnectOutcome outcome = refuseIdentity(identity, verdict, hooks);
    hangUpAndRelease();
    g_session_control.lineClosed();
    hooks.applyMenuState(false);
    return {outcome};
  }

  return finishLogon(link, logOn(link, password, g_override_phone_programming != 0), kRemoteSession,
                     hooks);
}

bool sessionOpen() { return g_session_control.online() || g_session_control.offline(); }

template <typename AttemptFn>
ConnectOutcome runCommand(Link& link, AttemptFn attempt) {
  if (sessionOpen()) return ConnectOutcome::NotStarted;
  // The command begins once, not at each try: a Cancel pressed while a refused logon was being
  // ended stays asked for, and no try follows it.
  g_session_control.connectStarting(link.commLog().appended());
  link.clearAbort();
  // Once the installer chose to override, every repeat of the logon carries the override; the
  // next command starts without it.
  bool override = false;
  Attempt result{ConnectOutcome::Refused};
  do {
    g_override_phone_programming = override ? 1 : 0;
    result = attempt();
    override = override || result.override;
    if (result.again && connectCancelled(link)) result = {ConnectOutcome::Cancelled};
  } while (result.again);
  g_override_phone_programming = 0;
  // A Cancel that came before the system took the logon leaves no session for its Close to end.
  if (g_session_control.stops(Work::Connect) && !g_session_control.active())
    g_session_control.sessionRequestsEnded();
  return result.outcome;
}

}  // namespace

std::vector<uint8_t> logonBody(const std::string& password, bool override_phone_programming) {
  const uint8_t mode = override_phone_programming ? 0xFF : 0x00;
  std::vector<uint8_t> body{FRAME_LOGON, 0xFF, mode, mode};
  for (size_t i = 0; i < LOGON_PASSWORD_LENGTH; ++i)
    body.push_back(i < password.size() ? static_cast<uint8_t>(password[i]) : 0x00);
  return body;
}

std::string dialText(const std::string& number) {
  std::string text;
  for (char c : number) {
    if (text.size() >= 40) break;
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u != 0x7F) text.push_back(c);
  }
  return text;
}

ConnectOutcome OnConnectionOnline(Link& link, const PortMap& ports, SessionHooks& hooks) {
  return runCommand(link, [&] { return onlineAttempt(link, ports, hooks); });
}

ConnectOutcome OnConnectionRemote(Link& link, const PortMap& ports, SessionHooks& hooks) {
  return runCommand(link, [&] { return remoteAttempt(link, ports, hooks); });
}

}  // namespace qx::session
