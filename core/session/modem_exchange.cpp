/*
 * Turns the settings' list positions into a line format and holds one command conversation with a
 * modem over a ByteLine. RunModemCommand opens the port, applies the format, sends the lines its
 * command kind calls for and closes the port again. After each line readModemAnswer sorts what
 * came back, and only an Error answer fails the command; Silent and Other pass.
 */
#include "core/session/modem_exchange.h"

#include <array>
#include <string_view>

#include "core/database/session_state.h"

namespace qx::session {
namespace {

constexpr std::array<long, 6> kModemRates = {300, 1200, 2400, 4800, 9600, 19200};
constexpr int CR = 13;

bool isFinalOk(std::string_view l) { return l == "OK" || l == "0"; }
bool isFinalError(std::string_view l) { return l == "ERROR" || l == "4"; }

void sendCharacters(ByteLine& line, std::string_view text) {
  for (char c : text) line.WriteChar(static_cast<unsigned char>(c));
}

// Sends 21 characters whatever the length of init: a 10-character string goes out with 10 NULs and
// a CR, and anything past 20 characters is cut.
void sendInitString(ByteLine& line, const std::string& init) {
  std::string padded = init.substr(0, kModemInitStringLength);
  padded.resize(kModemInitStringLength, '\0');
  sendCharacters(line, padded);
  line.WriteChar(CR);
}

}  // namespace

ModemLineFormat modemLineFormat(int modem_baud_index, int parity_index, int data_bits_index,
                                int stop_bits_index) {
  ModemLineFormat f;
  if (modem_baud_index >= 0 && modem_baud_index < static_cast<int>(kModemRates.size()))
    f.rate = kModemRates[static_cast<std::size_t>(modem_baud_index)];
  static constexpr char kParity[] = {'N', 'E', 'O'};
  if (parity_index >= 0 && parity_index < 3) f.parity = kParity[parity_index];
  f.data_bits = data_bits_index == 0 ? 7 : 8;
  f.stop_bits = stop_bits_index == 1 ? 2 : 1;
  return f;
}

ModemLineFormat currentModemLineFormat() {
  return modemLineFormat(g_modem_baud_index, g_parity_index, g_data_bits_index, g_stop_bits_index);
}

// Collects bytes into a word and tests it at each CR or LF, so an echoed command line is dropped
// as no final word. For CR LF OK CR LF it returns at the CR after OK, leaving the last LF unread.
// NULs are skipped and never become part of a word.
ModemAnswer readModemAnswer(ByteLine& line, int wait_ms) {
  std::string current;
  bool any = false;
  for (int n = 0; n < kModemAnswerMaxBytes; ++n) {
    unsigned char byte = 0;
    if (line.GetBuffer(&byte, 1, wait_ms) != 1) break;
    any = true;
    if (byte == '\r' || byte == '\n') {
      if (isFinalOk(current)) return ModemAnswer::Ok;
      if (isFinalError(current)) return ModemAnswer::Error;
      current.clear();
    } else if (byte != 0) {
      current.push_back(static_cast<char>(byte));
    }
  }
  // A final word the modem sent without its line end.
  if (isFinalError(current)) return ModemAnswer::Error;
  if (isFinalOk(current)) return ModemAnswer::Ok;
  return any ? ModemAnswer::Other : ModemAnswer::Silent;
}

core::Status RunModemCommand(ByteLine& line, const ModemCommand& command) {
  if (core::Status opened = line.Open(command.port_index); !opened.ok()) {
    return core::Status::failure(MODEM_PORT_NOT_OPENED, "The communications port COM" +
                                                            std::to_string(command.port_index + 1) +
                                                            " could not be opened.\n" +
                                                            opened.message);
  }
  const ModemLineFormat& f = command.format;
  line.SetUp(f.rate, f.parity, f.data_bits, f.stop_bits);

  // Stale input is discarded before a command goes out, not after it: the answer is read now,
  // and a flush between the command and the read could drop it.
  bool error = false;
  // An error sticks: if ATE0 is refused, the init string is still sent, but the command fails even
  // when that second line is answered OK.
  auto await = [&] {
    if (readModemAnswer(line) == ModemAnswer::Error) error = true;
  };
  switch (command.kind) {
    case ModemCommandKind::InitializeDialog:
      line.RXFlush();
      sendInitString(line, command.init_string);
      await();
      break;
    case ModemCommandKind::DefaultDialog:
    case ModemCommandKind::PageDefault:
      line.RXFlush();
      sendCharacters(line, kModemFactoryProfileCommand);
      line.WriteChar(CR);
      await();
      break;
    case ModemCommandKind::PageInitialize:
      line.RXFlush();
      line.PutBuffer("ATE0", 4);
      line.WriteChar(CR);
      await();
      // Discards what the first answer left behind, such as the LF after its final CR.
      line.RXFlush();
      sendInitString(line, command.init_string);
      await();
      break;
  }
  // Comes before the error check so that a refused command releases the port too.
  line.Close();
  if (error) return core::Status::failure(MODEM_ANSWERED_ERROR, kModemErrorMessage);
  return core::Status::success();
}

}  // namespace qx::session
