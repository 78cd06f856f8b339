// Program 1704: the 110 keys of each of the four DSS consoles, a key code and a data word
// each. Read whole (one group per console), written one frame per console.
#include <algorithm>

#include "core/database/held_code.h"
#include "core/database/key_code_translation.h"
#include "core/programs/send_table.h"
#include "core/programs/station_codecs.h"
#include "core/programs/station_programs.h"

namespace qx::programs {
namespace {

constexpr int kConsoles = static_cast<int>(DSS_CONSOLE_COUNT);
constexpr int kFirstPageFlag = qx::core::PAGE_MODIFIED_1704;  // 57 + 2c, 58 + 2c
constexpr int kFirstChangedFlag = qx::core::CHANGED_1704;     // 73 + 2c, 74 + 2c

constexpr std::size_t consoleOf(const Cell& c) {
  return static_cast<std::size_t>(std::clamp(c.group, 0, kConsoles - 1));
}

void decodeConsoleKey(const Field&, SystemDatabase& db, const Cell& cell, ByteView bytes) {
  const std::size_t console = consoleOf(cell);
  const int code = bytes[0];
  const int data = (bytes[1] << 8) | bytes[2];
  DssConsoleRecord& rec = db.g_dss_console[console];
  rec.function[static_cast<std::size_t>(cell.element)] = code;
  rec.data[static_cast<std::size_t>(cell.element)] = data;
  DecodeDssKey(db, code, data, cell.element, static_cast<int>(console));
}

// The code is worked out from the key's function without touching the table; a function
// without a console code (a code a reply brought) goes as it is held.
void encodeConsoleKey(const Field&, SystemDatabase& db, const Cell& cell,
                      std::span<std::uint8_t> bytes) {
  const DssConsoleRecord& rec = db.g_dss_console[consoleOf(cell)];
  const auto k = static_cast<std::size_t>(cell.element);
  bytes[0] = static_cast<std::uint8_t>(
      qx::core::heldWireCode(dssKeyCode(rec.function[k], rec.data[k]), rec.function[k], 0xFF));
  bytes[1] = static_cast<std::uint8_t>((rec.data[k] >> 8) & 0xFF);
  bytes[2] = static_cast<std::uint8_t>(rec.data[k] & 0xFF);
}

const ElementCodec kConsoleKey = {decodeConsoleKey, encodeConsoleKey};

constexpr Field kFields1704[] = {
    customIntField(0, 0, 3, kConsoleKey,
                   QX_INT_CELL(db.g_dss_console[consoleOf(c)].function[c.element]))
        .repeat(static_cast<std::uint16_t>(DSS_CONSOLE_KEY_COUNT), 3),
};

// argument: the one console sent, or -1 for all four.
void clearConsoleFlags(ProgramSession& s, int console) {
  for (int c = 0; c < kConsoles; ++c) {
    if (console >= 0 && c != console) continue;
    for (int i = 0; i < 2; ++i) {
      s.changes.g_page_modified.set(kFirstPageFlag + 2 * c + i, 0);
      s.changes.g_program_changed.set(kFirstChangedFlag + 2 * c + i, 0);
    }
  }
}

constexpr ProgramDef kDef1704{.program = {1704},
                              .layout = {kFields1704},
                              .replyHeader = 4,
                              .groups = kConsoles,
                              .receivedFlag = qx::core::RECEIVED_1704,
                              .receiveHooks = {.onLinkFailed = noticeReadFailure},
                              .runLength = true,
                              .form = FrameForm::ChunkedIfLong,
                              .answerLength = 12,
                              .sendHooks = {.clearFlags = clearConsoleFlags}};

bool consolePagesEdited(const ChangeFlags& changes, int console) {
  return changes.g_page_modified.get(kFirstPageFlag + 2 * console) != 0 ||
         changes.g_page_modified.get(kFirstPageFlag + 2 * console + 1) != 0;
}

}  // namespace

const ProgramDef* dssConsoleDef(int program, int) { return program == 1704 ? &kDef1704 : nullptr; }

std::vector<int> consolesToSend1704(const ChangeFlags& changes) {
  int edited = -1;
  int count = 0;
  for (int c = 0; c < kConsoles; ++c) {
    if (!consolePagesEdited(changes, c)) continue;
    edited = c;
    ++count;
  }
  if (count == 1) return {edited};
  return {0, 1, 2, 3};
}

ReceiveOutcome ReceiveProgram1704(ProgramSession& s) { return receiveProgram(s, kDef1704); }

SendOutcome SendProgram1704(ProgramSession& s) {
  const std::vector<int> consoles = consolesToSend1704(s.changes);
  return sendProgram(s, kDef1704, consoles, consoles.size() == 1 ? consoles.front() : -1);
}

bool due1704(const ProgramSession& s) {
  for (int i = 0; i < 2 * kConsoles; ++i)
    if (s.changes.g_page_modified.get(kFirstPageFlag + i) == 1 ||
        s.changes.g_program_changed.get(kFirstChangedFlag + i) == 1)
      return true;
  return false;
}

void run1704(ProgramSession& s, const SendProgress& progress) {
  SendProgram1704(s);
  if (progress.sent) progress.sent();
}

}  // namespace qx::programs
