#pragma once
// The short conversation with the modem that the Initialize Modem and Default Modem dialogs and
// the Remote Connect page's buttons hold: open the modem's port, set the line format, send one or
// two AT command lines, read what the modem answers, release the port. An answer of ERROR is a
// failure; silence is not (a modem set to quiet mode answers nothing).
#include <atomic>
#include <string>

#include "core/database/status.h"
#include "core/session/byte_line.h"

namespace qx::session {

// 1 while a modem button of the Remote Connect page runs.
inline std::atomic<int> g_modem_busy{0};

inline constexpr const char* kDefaultModemInitString = "RSA9T9F5K6";
inline constexpr const char* kModemFactoryProfileCommand = "AT&F0";
inline constexpr int kModemInitStringLength = 20;  // what is sent of the init string, NUL-padded
inline constexpr int kModemAnswerWaitMs = 2000;
inline constexpr int kModemAnswerMaxBytes = 64;

struct ModemLineFormat {
  long rate = 19200;
  char parity = 'N';
  int data_bits = 8;
  int stop_bits = 1;
  bool operator==(const ModemLineFormat&) const = default;
};

// The modem line: the modem's rate position (300 ... 19200) with the data-bit, parity and
// stop-bit positions of the Local Connect page. Positions outside their lists give 19200 baud,
// no parity, 8 data bits and 1 stop bit.
ModemLineFormat modemLineFormat(int modem_baud_index, int parity_index, int data_bits_index,
                                int stop_bits_index);
// The same from the settings globals.
ModemLineFormat currentModemLineFormat();

enum class ModemCommandKind {
  InitializeDialog,  // the init string, NUL-padded to 20 characters
  DefaultDialog,     // AT&F0
  PageInitialize,    // ATE0, then the init string
  PageDefault,       // AT&F0
};

struct ModemCommand {
  ModemCommandKind kind = ModemCommandKind::DefaultDialog;
  int port_index = 0;
  std::string init_string;
  ModemLineFormat format;
};

enum class ModemAnswer { Ok, Error, Silent, Other };

// Reads the modem's answer to one command line: up to its final result ("OK" or "ERROR", or
// their numeric forms 0 and 4), at most kModemAnswerMaxBytes, each byte waited for at most
// wait_ms.
ModemAnswer readModemAnswer(ByteLine& line, int wait_ms = kModemAnswerWaitMs);

enum ModemFailure : int {
  MODEM_OK = 0,
  MODEM_PORT_IN_USE = 1,
  MODEM_PORT_NOT_OPENED = 2,
  MODEM_ANSWERED_ERROR = 3,
};

inline constexpr const char* kModemPortInUseMessage =
    "Another program is using the selected communications port. \nTry again after the other "
    "program terminates.";
inline constexpr const char* kModemErrorMessage =
    "The modem answered ERROR: it did not accept the command.\nPlease check the modem and the "
    "init string, and try again.";

// Runs one command over a line of the factory: opens, sets up, sends, reads, closes. The
// failure's message is what the installer is told.
core::Status RunModemCommand(ByteLine& line, const ModemCommand& command);

}  // namespace qx::session
