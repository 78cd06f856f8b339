#pragma once
// Opening an online session: Connection > Online (a COM port cabled to the system) and
// Connection > Remote (a modem on a COM port dials it). Both wake the console, read the
// system's identity, log on and, when the system lets them in, hand over to the session start.
// A refused logon that the installer answers with Yes (try again, override phone programming)
// ends that attempt on the wire and starts the command again, in a loop.
#include <string>
#include <string_view>

#include "core/link/link.h"
#include "core/link/port_map.h"
#include "core/session/session_hooks.h"

namespace qx::session {

using link::Link;
using link::PortMap;

enum class ConnectOutcome {
  Connected,
  NotStarted,    // a session is already open
  Cancelled,     // the password prompt or the dial dialog was cancelled
  PortUnusable,  // in use, not permitted or missing
  NoConsole,     // no console answer at any rate
  ModemFailed,   // no CONNECT from the modem
  Unsupported,   // a system this program does not support
  Refused,       // the logon was refused and not tried again
  LineFailed,    // the system stopped answering (a cable pulled, a line dropped)
};

inline constexpr std::string_view CONSOLE_PROMPT = "\r\n>";
inline constexpr int INFORM_REPLY_LENGTH = 80;
inline constexpr int INFORM_MODEL_OFFSET = 40;
inline constexpr int INFORM_VERSION_OFFSET = 50;
inline constexpr int INFORM_VERSION_LENGTH = 19;
inline constexpr int INFORM_REGION_OFFSET = 59;
inline constexpr int LOGON_PASSWORD_LENGTH = 8;
inline constexpr int LOGON_REPLY_LENGTH = 50;
inline constexpr int LOGON_LEVEL_LIMIT = 16;
inline constexpr uint8_t LOGON_REFUSED_PASSWORD = 0xFF;
inline constexpr uint8_t LOGON_REFUSED_PHONE_PROGRAMMING = 0x02;

// The texts the commands show.
inline constexpr std::string_view TEXT_PORT_IN_USE =
    "Another program is using the selected communications port. \nTry again after the other "
    "program terminates.";
inline constexpr std::string_view TEXT_COMMUNICATION_ERROR =
    "A communication error has occurred while connecting to the system.\nPlease check your "
    "connection and try again.";
inline constexpr std::string_view TEXT_NOT_SUPPORTED =
    "The system to which you are attempting connection, is not supported by this System "
    "Administrator version.";
inline constexpr std::string_view TEXT_INCORRECT_PASSWORD =
    "Incorrect password. \nWould you like to try again?";
inline constexpr std::string_view TEXT_REMOTE_INCORRECT_PASSWORD =
    "Unable to Logon to the system. Do you wish to reattempt connection with the correct "
    "password.";
inline constexpr std::string_view TEXT_PHONE_PROGRAMMING =
    "System Administrator cannot connect while phone programming is active.\nWould you like to "
    "override the phone programmer and connect anyway?";
inline constexpr std::string_view TEXT_UNABLE_TO_CONNECT =
    "Unable to connect to the system.\nPlease check your connection and try again.";
inline constexpr std::string_view TEXT_MODEM_FAILED =
    "Modem failed to connect.\nPlease check your connection and try again.";
inline constexpr std::string_view TITLE_OFFLINE = "QX-Zadizi System Administrator";
inline constexpr std::string_view TITLE_ONLINE = "QX-Zadizi System Administrator - Online";
inline constexpr std::string_view TITLE_REMOTE =
    "QX-Zadizi System Administrator - Remote Connection";

ConnectOutcome OnConnectionOnline(Link& link, const PortMap& ports, SessionHooks& hooks);
ConnectOutcome OnConnectionRemote(Link& link, const PortMap& ports, SessionHooks& hooks);

// The 12-byte logon body: 'P' FF, the mode (FF FF when overriding phone programming), and the
// first 8 characters of the password padded with zero bytes.
std::vector<uint8_t> logonBody(const std::string& password, bool override_phone_programming);

// The dial text as the modem gets it: at most 40 characters, control characters left out (a
// carriage return would end the dial command and start another).
std::string dialText(const std::string& number);

}  // namespace qx::session
