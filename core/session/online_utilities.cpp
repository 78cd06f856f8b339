#include "core/session/online_utilities.h"

#include <algorithm>
#include <charconv>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/database/session_state.h"
#include "core/link/link_state.h"
#include "core/programs/call_programs.h"
#include "core/programs/system_programs.h"
#include "core/session/end_rule.h"
#include "core/session/session_control.h"

namespace qx::session {

using link::ACK;
using link::BlockScanner;
using link::buildUtilityFrame;
using link::COMM_RESULT_INCORRECT_ACCESS_LEVEL;
using link::COMM_RESULT_INIT_FAILED;
using link::COMM_RESULT_INVALID_PASSWORD;
using link::COMM_RESULT_INVALID_PORT_NUMBER;
using link::COMM_RESULT_OTHER_SEND_ERROR;
using link::COMM_RESULT_SEND_ACK_NEVER_RECEIVED;
using link::COMM_RESULT_SEND_ENQ_NEVER_RECEIVED;
using link::commResultText;
using link::DLE;
using link::ENQ;
using link::EOT;
using link::Link;
using link::LINK_SHORT_READ_MS;
using link::receivedBlockCrc;
using link::SERIAL_READ_TIMEOUT;
using link::SerialPort;
using link::STX;

using namespace qx::core;

namespace {

struct Deferral {
  PendingOp pending;
  const char* receiving;
  const char* sending;
  const char* pendingText;
};

constexpr Deferral kInitSystem = {
    PENDING_INIT_SYSTEM,
    "Data reception must be interrupted in order to initialize the system.\nClick OK to proceed, "
    "or CANCEL to abort.",
    "Data is currently being sent to the system.\nInitialization will interrupt this operation "
    "and data changes will be lost.\nClick OK to proceed, or CANCEL to abort.",
    "Init System Pending"};
constexpr Deferral kResetSystem = {
    PENDING_RESET_SYSTEM,
    "Data reception must be interrupted in order to reset the system.\nClick OK to proceed, or "
    "CANCEL to abort.",
    "Data is currently being sent to the system.\nSystem reset will interrupt this operation and "
    "the data changes will be lost. \nClick OK to proceed, or CANCEL to abort.",
    "Reset System Pending"};
constexpr Deferral kInitToll = {
    PENDING_INIT_TOLL,
    "Data reception must be interrupted in order to initialize toll restrictions.\nClick OK to "
    "proceed, or CANCEL to abort.",
    "Sending of data to the system must be interrupted in order to initialize Toll "
    "Restrictions.\nClick OK to proceed, or CANCEL to abort.",
    "Init Toll Rest. Pending"};
constexpr Deferral kInitCidLog = {
    PENDING_INIT_CID_LOG,
    "Data reception must be interrupted in order to initialize Caller ID logs.\nClick OK to "
    "proceed, or CANCEL to abort.",
    "Sending of data to the system must be interrupted in order to initialize Caller ID "
    "logs.\nClick OK to proceed, or CANCEL to abort.",
    "Init CID Table Break Pending"};
constexpr Deferral kResetStationPort = {
    PENDING_RESET_STATION_PORT,
    "Data reception must be interrupted in order to perform a station reset.\nClick OK to "
    "proceed, or CANCEL to abort.",
    "Sending of data to the system must be interrupted in order to perform a station "
    "reset.\nClick OK to proceed, or CANCEL to abort.",
    "Reset Station Pending"};

constexpr const char* kValueOutOfRange = "The value is out of range.";

// Codes 0 to 95 of each code table are emptied: as many as the system keeps.
constexpr std::size_t kEmptiedCodes = 96;

// A session whose system has gone can reach nothing: the command says why and does nothing.
bool systemGoneTold(UtilityHooks& hooks) {
  const char* why = SystemOutOfReach();
  if (why != nullptr) hooks.showMessage(why);
  return why != nullptr;
}

// While the thread receives or sends, asks whether to interrupt it: OK defers the command
// (the thread stops the transfer in hand and holds the line until the dispatch runs it again),
// Cancel drops it. Run when the thread is neither receiving nor sending.
UtilityRun deferIfBusy(UtilityHooks& hooks, const Deferral& d) {
  const bool receiving = g_session_control.receiving();
  const bool sending = !receiving && g_session_control.sendPassActive();
  if (!receiving && !sending) {
    g_session_control.deferredCommandRan(d.pending);  // a pending run of this command is used up
    return UtilityRun::Done;
  }
  // Run again by the dispatch while the thread is still busy: it stays pending, unasked.
  if (g_session_control.deferred(d.pending)) return UtilityRun::Deferred;
  if (!hooks.askOkCancel(receiving ? d.receiving : d.sending)) return UtilityRun::Dropped;

  g_session_control.deferUtility(d.pending, receiving, sending);
  hooks.setStatusPane(3, d.pendingText);
  hooks.controlsToMembers();
  hooks.repaint();
  hooks.wait(500);
  return UtilityRun::Deferred;
}

void report(Link& link, UtilityHooks& hooks, UtilityOp op, int code) {
  link.commLog().append(op, code);
  hooks.showMessage(std::string(commResultText(code)));
}

// The result code an unsuccessful exchange is logged with (0: none).
int failureCode(const UtilityExchangeResult& r) {
  switch (r.outcome) {
    case UtilityExchangeResult::Outcome::NoAck:
      return COMM_RESULT_SEND_ACK_NEVER_RECEIVED;
    case UtilityExchangeResult::Outcome::NoEnq:
      return COMM_RESULT_SEND_ENQ_NEVER_RECEIVED;
    case UtilityExchangeResult::Outcome::BadReply:
      return COMM_RESULT_INIT_FAILED;
    case UtilityExchangeResult::Outcome::Reply:
      break;
  }
  switch (r.result) {
    case UTILITY_RESULT_OK:
      return 0;
    case UTILITY_RESULT_INVALID_PASSWORD:
      return COMM_RESULT_INVALID_PASSWORD;
    case UTILITY_RESULT_INVALID_PORT:
      return COMM_RESULT_INVALID_PORT_NUMBER;
    case UTILITY_RESULT_ACCESS_LEVEL:
      return COMM_RESULT_INCORRECT_ACCESS_LEVEL;
    default:
      return COMM_RESULT_INIT_FAILED;
  }
}

uint8_t level() { return static_cast<uint8_t>(g_access_level.load()); }

constexpr std::size_t kReplyLength = 10;
constexpr std::size_t kResultByte = 6;
constexpr std::size_t kReplyMax = 64;
constexpr int kTrailingWaitMs = 100;

// The reply: 10 bytes, the result at byte 6, after DLE STX, the frame's letter ('O' echoed, or
// the 'A' or 'F' of an answer), the level, 00 and the operation echoed. A reply that goes on to
// DLE ETX and a CRC is a whole frame: its CRC is checked when it comes.
bool readUtilityReply(SerialPort& port, UtilityOp op, uint8_t& result) {
  std::vector<uint8_t> reply(kReplyLength);
  const int got =
      port.GetBuffer(reply.data(), static_cast<int>(kReplyLength), UTILITY_REPLY_READ_MS);
  if (got <= static_cast<int>(kResultByte)) return false;
  reply.resize(static_cast<std::size_t>(got));
  const uint8_t letter = reply[2];
  if (reply[0] != DLE || reply[1] != STX || reply[5] != op ||
      (letter != 'O' && letter != 'A' && letter != 'F'))
    return false;

  BlockScanner scanner;
  std::size_t end = 0;  // just past DLE ETX
  for (std::size_t i = 2; i < reply.size() && end == 0; ++i)
    if (scanner.feed(reply[i])) end = i + 1;
  while (end == 0 && reply.size() < kReplyMax) {
    const int c = port.ReadChar(kTrailingWaitMs);
    if (c == SERIAL_READ_TIMEOUT) break;
    reply.push_back(static_cast<uint8_t>(c));
    if (scanner.feed(static_cast<uint8_t>(c))) end = reply.size();
  }
  if (end != 0) {
    while (reply.size() < end + 2) {
      const int c = port.ReadChar(kTrailingWaitMs);
      if (c == SERIAL_READ_TIMEOUT) break;
      reply.push_back(static_cast<uint8_t>(c));
    }
    if (reply.size() >= end + 2) {
      const uint16_t crc = static_cast<uint16_t>(reply[end] << 8 | reply[end + 1]);
      const std::span<const uint8_t> block(reply.data() + 2, end - 2);
      if (receivedBlockCrc(block) != crc) return false;
    }
  }
  result = reply[kResultByte];
  return true;
}

// The exchange of one command, run as the window wants it (off its thread, the window painting).
UtilityExchangeResult exchangeOnce(Link& link, UtilityHooks& hooks, UtilityOp op,
                                   const std::vector<uint8_t>& operands, int enq_wait_ms) {
  UtilityExchangeResult r;
  hooks.runExchange([&] { r = RunUtilityExchange(link, level(), op, operands, enq_wait_ms); });
  return r;
}

void systemCommand(Link& link, UtilityHooks& hooks, bool initialize) {
  if (g_session_control.exitRequested()) {
    g_session_control.withdrawExit();
    return;
  }
  if (systemGoneTold(hooks)) return;
  if (deferIfBusy(hooks, initialize ? kInitSystem : kResetSystem) != UtilityRun::Done) return;
  g_session_control.withdrawExit();
  if (!hooks.askYesNo(TEXT_ARE_YOU_SURE)) {
    g_session_control.releaseLine(/*sendAgain=*/true, /*portsAgain=*/true);
    hooks.controlsToMembers();
    hooks.setStatusPane(3, "");
    hooks.wait(500);
    return;
  }

  // The line may have gone while the question was up.
  if (systemGoneTold(hooks)) return;
  // The thread holds the line and leaves the transfer in hand while the system is asked.
  g_session_control.holdLine(LineHold::Interrupting);
  std::vector<uint8_t> operands{initialize ? SYSTEM_INITIALIZE : SYSTEM_RESET};
  const auto field = utilityPasswordField(g_remembered_password);
  operands.insert(operands.end(), field.begin(), field.end());
  const UtilityExchangeResult r =
      exchangeOnce(link, hooks, UTILITY_OP_SYSTEM, operands, UTILITY_REPLY_READ_MS);

  // The system restarts once it has done the command: it says so, or it has taken the frame and
  // restarts at once, before it could send its enquiry. Either way the thread ends and so does
  // the session.
  const bool restarted =
      r.outcome == UtilityExchangeResult::Outcome::NoEnq ||
      (r.outcome == UtilityExchangeResult::Outcome::Reply && r.result == UTILITY_RESULT_OK);
  if (restarted) {
    g_session_control.requestExit();
    g_session_control.systemGone(SystemGone::Restarted);
    hooks.showMessage(initialize ? TEXT_SYSTEM_INITIALIZED : TEXT_SYSTEM_RESET);
    hooks.systemRestarted();
    return;
  }
  // Not done (the frame never acknowledged, a refusal or a bad reply): the session goes on as
  // before.
  report(link, hooks, UTILITY_OP_SYSTEM, failureCode(r));
  g_session_control.releaseLine();
}

int decimalValue(const std::string& text) {
  long long value = 0;
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > 0xFFFFF) break;
  }
  return static_cast<int>(value);
}

}  // namespace

std::vector<uint8_t> utilityPasswordField(const std::string& password) {
  std::vector<uint8_t> field(UTILITY_PASSWORD_FIELD, 0x00);
  std::copy_n(password.begin(), std::min<std::size_t>(password.size(), UTILITY_PASSWORD_FIELD),
              field.begin());
  return field;
}

UtilityExchangeResult RunUtilityExchange(Link& link, uint8_t lvl, UtilityOp op,
                                         const std::vector<uint8_t>& operands, int enq_wait_ms) {
  auto line = link.lockLine();
  SerialPort& port = link.port();
  UtilityExchangeResult r;
  uint8_t answer[2] = {};

  port.RXFlush(0);
  const uint8_t enq[] = {DLE, ENQ};
  port.PutBuffer(enq, 2);
  port.GetBuffer(answer, 2, LINK_SHORT_READ_MS);  // the line grant, not examined

  const std::vector<uint8_t> frame = buildUtilityFrame(lvl, op, operands);
  port.PutBuffer(frame.data(), static_cast<int>(frame.size()));
  answer[1] = 0;
  if (port.GetBuffer(answer, 2, UTILITY_REPLY_READ_MS) < 2 || answer[1] != ACK) return r;
  const uint8_t eot[] = {DLE, EOT};
  port.PutBuffer(eot, 2);

  answer[1] = 0;
  if (port.GetBuffer(answer, 2, enq_wait_ms) < 2 || answer[1] != ENQ) {
    r.outcome = UtilityExchangeResult::Outcome::NoEnq;
    return r;
  }
  const uint8_t ack[] = {DLE, ACK};
  port.PutBuffer(ack, 2);

  const bool good = readUtilityReply(port, op, r.result);
  port.PutBuffer(ack, 2);
  r.outcome =
      good ? UtilityExchangeResult::Outcome::Reply : UtilityExchangeResult::Outcome::BadReply;
  return r;
}

void OnInitializeSystem(Link& link, UtilityHooks& hooks) { systemCommand(link, hooks, true); }
void OnResetSystem(Link& link, UtilityHooks& hooks) { systemCommand(link, hooks, false); }

void EmptyTollRestrictionTables() {
  {
    std::lock_guard lock(databaseMutex());
    SystemDatabase& db = g_database;
    for (std::size_t r = 0; r < TollLevelOptionRecord::kRows; ++r)
      db.g_toll_level_option.row(r)->fill(1);
    for (auto& family : db.g_toll_code_table)
      for (TollCodeTable& table : family) {
        std::fill_n(table.code.begin(), kEmptiedCodes, std::string());
        table.table_type = 0;
      }
    for (auto& level_codes : db.g_toll_code_working_copy)
      for (std::size_t f = 0; f < TOLL_FAMILY_COUNT; ++f)
        std::fill_n(level_codes.begin() + static_cast<long>(f * TOLL_CODE_SLOT_COUNT),
                    kEmptiedCodes, std::string());
    for (auto& pair : db.g_toll_zero_plus_n_dialing)
      for (auto& row : pair) row.fill(0);
    db.g_toll_emergency_number.fill(std::string());
    db.g_dial_code_count.fill(0);
    for (auto* codes :
         {&db.g_cid_hnpa_code.code, &db.g_cid_hnpa_exception.code, &db.g_cid_fnpa_exception.code})
      std::fill_n(codes->begin(), kEmptiedCodes, std::string());
    db.g_cid_hnpa_exception.table_type = 1;
    db.g_dial_code_units = DIAL_CODE_CAPACITY_UNITS;
  }
  // So that the next Send sends the emptied tables.
  g_toll_level_modified.fill(1);
  g_toll_table_modified.fill(1);
  for (int program : {1303, 1304, 1305})
    if (const auto* def = qx::programs::systemProgramDef(program, g_system_model.load()))
      for (int i = def->pageModified.first; i >= 0 && i <= def->pageModified.last; ++i)
        g_page_modified.set(i, 1);
}

namespace {

// The Toll Restriction group shows the emptied tables of the chosen region.
void showEmptiedTollTables(UtilityHooks& hooks) {
  int region = -1;
  {
    std::lock_guard lock(databaseMutex());
    const int selected = g_database.g_toll_region_selected;
    if (selected == REGION_US || selected == REGION_LATIN_AMERICA) {
      g_database.g_toll_region = selected;
      region = selected;
    }
  }
  if (region >= 0) hooks.showTollRestrictionGroup(region);
  hooks.undo();
}

}  // namespace

UtilityRun OnInitializeTollRestriction(Link& link, UtilityHooks& hooks) {
  // Offline the tables of the database are emptied; online they are the system's.
  if (g_session_control.online() && systemGoneTold(hooks)) return UtilityRun::Dropped;
  int current = 0;
  {
    std::lock_guard lock(databaseMutex());
    current = g_database.g_toll_region;
  }
  const std::optional<int> region = hooks.selectTollRegion(current);
  if (!region) return UtilityRun::Dropped;
  if (!hooks.askYesNo(TEXT_TOLL_ARE_YOU_SURE)) {
    g_toll_init_declined = 1;
    return UtilityRun::Dropped;
  }
  {
    std::lock_guard lock(databaseMutex());
    g_database.g_toll_region_selected = *region;
    g_database.g_toll_region = *region;
  }
  g_toll_init_declined = 0;

  // The line may have gone while the questions were up: the system's tables are out of reach.
  if (g_session_control.online() && systemGoneTold(hooks)) return UtilityRun::Dropped;
  if (g_session_control.online())
    return InitializeTollRestrictionOnline(link, hooks, /*emptyTables=*/true);
  g_current_toll_level = 1;
  EmptyTollRestrictionTables();
  showEmptiedTollTables(hooks);
  return UtilityRun::Done;
}

UtilityRun InitializeTollRestrictionOnline(Link& link, UtilityHooks& hooks, bool emptyTables) {
  if (systemGoneTold(hooks)) return UtilityRun::Dropped;
  // While the thread sends or receives, the tables are left alone: the deferred command empties
  // them when it runs, with the line held.
  if (const UtilityRun d = deferIfBusy(hooks, kInitToll); d != UtilityRun::Done) return d;
  g_session_control.interruptTransfer();
  {
    std::lock_guard lock(databaseMutex());
    g_database.g_toll_region_locked = 1;
  }

  const UtilityExchangeResult r =
      exchangeOnce(link, hooks, UTILITY_OP_INIT_TOLL_RESTRICTION, {}, UTILITY_REPLY_READ_MS);
  if (const int code = failureCode(r)) {
    // An access-level refusal and any other result are logged as the system's answer; a
    // missing acknowledgement or enquiry as itself.
    report(link, hooks, UTILITY_OP_INIT_TOLL_RESTRICTION,
           r.outcome == UtilityExchangeResult::Outcome::Reply &&
                   r.result != UTILITY_RESULT_ACCESS_LEVEL
               ? COMM_RESULT_INIT_FAILED
               : code);
  } else {
    hooks.showMessage(TEXT_TOLL_INITIALIZED);
  }
  if (r.outcome == UtilityExchangeResult::Outcome::Reply) {
    // The system's tables are empty now: receive them again.
    g_toll_level_modified.fill(0);
    g_toll_level_received.fill(0);
    for (int program : {1303, 1304, 1305})
      if (const auto* def = qx::programs::systemProgramDef(program, g_system_model.load()))
        for (int i = def->pageModified.first; i >= 0 && i <= def->pageModified.last; ++i)
          g_page_modified.set(i, 0);
    for (int k = 0; k < 6; ++k) g_program_received.set(RECEIVED_0601 + k, 0);
    for (int k = 2; k < 5; ++k) g_program_received.set(RECEIVED_1301 + k, 0);
    if (g_session_control.sendInterruptedByUtility()) g_program_changed[CHANGED_0101] = 0;
    g_session_control.receiveStagesAgain({RECEIVE_STAGE_TOLL, RECEIVE_STAGE_CALLER_ID});
  }
  if (emptyTables) {
    g_current_toll_level = 1;
    EmptyTollRestrictionTables();
  }
  g_session_control.releaseLine(g_session_control.sendInterruptedByUtility(),
                                /*portsAgain=*/false);
  if (emptyTables) showEmptiedTollTables(hooks);
  return UtilityRun::Done;
}

UtilityRun OnInitializeCidLog(Link& link, UtilityHooks& hooks) {
  if (systemGoneTold(hooks)) return UtilityRun::Dropped;
  if (const UtilityRun d = deferIfBusy(hooks, kInitCidLog); d != UtilityRun::Done) return d;
  if (!hooks.askYesNo(TEXT_ARE_YOU_SURE)) {
    g_session_control.releaseLine(/*sendAgain=*/true, /*portsAgain=*/true);
    hooks.setStatusPane(3, "");
    hooks.controlsToMembers();
    hooks.wait(500);
    return UtilityRun::Dropped;
  }
  if (systemGoneTold(hooks)) return UtilityRun::Dropped;
  g_session_control.holdLine();
  const UtilityExchangeResult r =
      exchangeOnce(link, hooks, UTILITY_OP_INIT_CALLER_ID_LOG, {}, UTILITY_CID_ENQ_READ_MS);
  if (const int code = failureCode(r)) {
    report(link, hooks, UTILITY_OP_INIT_CALLER_ID_LOG,
           r.outcome == UtilityExchangeResult::Outcome::Reply &&
                   r.result != UTILITY_RESULT_ACCESS_LEVEL
               ? COMM_RESULT_INIT_FAILED
               : code);
  } else {
    hooks.showMessage(TEXT_CID_INITIALIZED);
  }
  // Also after a missing answer: a held thread is let go.
  g_session_control.releaseLine();
  hooks.controlsToMembers();
  return UtilityRun::Done;
}

UtilityRun OnResetStationPort(Link& link, UtilityHooks& hooks) {
  if (systemGoneTold(hooks)) return UtilityRun::Dropped;
  if (const UtilityRun d = deferIfBusy(hooks, kResetStationPort); d != UtilityRun::Done) return d;
  const std::optional<int> station = hooks.chooseStationPort();
  std::string extension;
  if (station && *station >= 1 && *station <= static_cast<int>(STATION_PORT_COUNT)) {
    std::lock_guard lock(databaseMutex());
    extension = g_database.g_station_ext_number[static_cast<std::size_t>(*station - 1)];
  }
  const int number = decimalValue(extension);
  if (!station || number > 0xFFFF) {
    if (station) hooks.showMessage(kValueOutOfRange);
    g_session_control.releaseLine();
    hooks.controlsToMembers();
    hooks.wait(500);
    return UtilityRun::Dropped;
  }
  if (systemGoneTold(hooks)) return UtilityRun::Dropped;
  g_session_control.holdLine();
  const std::vector<uint8_t> operands{static_cast<uint8_t>(number >> 8),
                                      static_cast<uint8_t>(number & 0xFF)};
  const UtilityExchangeResult r =
      exchangeOnce(link, hooks, UTILITY_OP_RESET_STATION_PORT, operands, UTILITY_REPLY_READ_MS);
  if (const int code = failureCode(r)) {
    // The system's access-level refusal is logged as a send error here, as it always was.
    report(link, hooks, UTILITY_OP_RESET_STATION_PORT,
           r.outcome == UtilityExchangeResult::Outcome::Reply &&
                   r.result == UTILITY_RESULT_ACCESS_LEVEL
               ? COMM_RESULT_OTHER_SEND_ERROR
               : code);
  } else {
    hooks.showMessage(TEXT_PORT_RESET);
  }
  g_session_control.releaseLine();
  hooks.controlsToMembers();
  return UtilityRun::Done;
}

}  // namespace qx::session
