#pragma once
// Tools > Online Utilities: initialise or reset the telephone system, initialise its toll
// restriction tables (offline too: the tables of the database are emptied), initialise its
// caller-ID log and reset one station port. Each sends one utility frame and reads the answer;
// started while the communication thread receives or sends, a command is deferred (the thread
// holds the line and the pending-command dispatch runs it again) or dropped, as the installer
// chooses. Every command runs on the dialog's thread; the window's part comes through
// UtilityHooks.
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/link/link.h"

namespace qx::session {

using link::Link;

// The installer answered No to the toll restriction initialisation (the last time it was asked).
inline std::atomic<int> g_toll_init_declined{0};

enum UtilityOp : uint8_t {
  UTILITY_OP_SYSTEM = 0,
  UTILITY_OP_CARD_SAVE = 1,
  UTILITY_OP_CARD_LOAD = 2,
  UTILITY_OP_CARD_REFORMAT = 3,
  UTILITY_OP_INIT_TOLL_RESTRICTION = 4,
  UTILITY_OP_RESET_STATION_PORT = 5,
  UTILITY_OP_INIT_CALLER_ID_LOG = 7,
};
inline constexpr uint8_t SYSTEM_INITIALIZE = 0xFF;
inline constexpr uint8_t SYSTEM_RESET = 0x00;

enum UtilityResult : uint8_t {
  UTILITY_RESULT_OK = 0xFF,
  UTILITY_RESULT_INVALID_PASSWORD = 0x0E,
  UTILITY_RESULT_INVALID_PORT = 0x0F,
  UTILITY_RESULT_ACCESS_LEVEL = 0x20,
};

inline constexpr int UTILITY_REPLY_READ_MS = 1000;
inline constexpr int UTILITY_CID_ENQ_READ_MS = 2000;
inline constexpr int UTILITY_PASSWORD_FIELD = 8;

// The first 8 characters of the logon password, zero bytes after its end.
std::vector<uint8_t> utilityPasswordField(const std::string& password);

struct UtilityExchangeResult {
  enum class Outcome { NoAck, NoEnq, BadReply, Reply };
  Outcome outcome = Outcome::NoAck;
  uint8_t result = 0;  // the system's result byte (Outcome::Reply)
};

// The exchange every utility frame goes through: line request, the frame, its acknowledgement,
// the system's DLE ENQ (waited for enq_wait_ms), the reply (its CRC checked) and the closing
// DLE ACK. Holds the line for the whole exchange. Logs nothing.
UtilityExchangeResult RunUtilityExchange(Link& link, uint8_t level, UtilityOp op,
                                         const std::vector<uint8_t>& operands,
                                         int enq_wait_ms = UTILITY_REPLY_READ_MS);

// The window's part of the utilities.
class UtilityHooks {
 public:
  virtual ~UtilityHooks() = default;
  virtual bool askOkCancel(const std::string& text) = 0;  // true for OK
  virtual bool askYesNo(const std::string& text) = 0;     // true for Yes
  virtual void showMessage(const std::string& text) = 0;
  virtual void setStatusPane(int /*pane*/, const std::string& /*text*/) {}
  virtual void controlsToMembers() {}
  virtual void repaint() {}
  // A pause during which the window keeps painting.
  virtual void wait(int /*ms*/) {}
  // The system restarted after Initialize or Reset System: the session ends as with a system that
  // has gone (the changes offered for a file only).
  virtual void systemRestarted() {}
  // "Select a region", starting on the region given: the one chosen with OK, or nothing.
  virtual std::optional<int> selectTollRegion(int current) = 0;
  // The Toll Restriction group shown again with the six pages of the region.
  virtual void showTollRestrictionGroup(int /*region*/) {}
  virtual void undo() {}
  // "Reset Station Port": the station (1-based) chosen with OK, or nothing.
  virtual std::optional<int> chooseStationPort() = 0;
  // Runs the exchange with the system: the window keeps painting meanwhile and takes no input
  // (the default runs it where it is called).
  virtual void runExchange(const std::function<void()>& exchange) { exchange(); }
};

// What a command did (tests read it; the window has already been told).
enum class UtilityRun {
  Done,      // the command ran (whatever the system answered)
  Deferred,  // the thread is busy: the command waits as a pending command
  Dropped,   // cancelled, declined, or nothing to do
};

void OnInitializeSystem(Link& link, UtilityHooks& hooks);
void OnResetSystem(Link& link, UtilityHooks& hooks);
UtilityRun OnInitializeTollRestriction(Link& link, UtilityHooks& hooks);
// The online part alone (also run by the pending-command dispatch, which then empties the
// tables the deferred command left alone).
UtilityRun InitializeTollRestrictionOnline(Link& link, UtilityHooks& hooks, bool emptyTables);
UtilityRun OnInitializeCidLog(Link& link, UtilityHooks& hooks);
UtilityRun OnResetStationPort(Link& link, UtilityHooks& hooks);

// The toll restriction and caller-ID code tables of the database emptied (under the database
// lock) and marked to be sent.
void EmptyTollRestrictionTables();

// The texts of the utilities.
inline constexpr const char* TEXT_ARE_YOU_SURE = "Are You Sure?";
inline constexpr const char* TEXT_TOLL_ARE_YOU_SURE =
    "Are You Sure?  The Toll Restriction Tables will now be initialized.";
inline constexpr const char* TEXT_SYSTEM_INITIALIZED =
    "Reset Successful.  Please re-establish connection with the system";
inline constexpr const char* TEXT_SYSTEM_RESET =
    "System has been reset.  The System Administrator will now close the connection.";
inline constexpr const char* TEXT_TOLL_INITIALIZED =
    "Toll Restriction Tables have been Initialized.";
inline constexpr const char* TEXT_CID_INITIALIZED = "Caller ID Logs have been Initialized.";
inline constexpr const char* TEXT_PORT_RESET = "Port Reset Completed Successfully";

}  // namespace qx::session
