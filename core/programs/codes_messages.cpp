// Programs 0610 (the ten PBX access codes, two dial digits packed in a byte each) and 0801
// (the sixteen selectable display messages).
#include "core/programs/system_programs.h"

namespace qx::programs {
namespace {

// The table keeps message 1 at entry 0, messages 9-16 at 1-8 and messages 2-8 at 9-15; the
// wire carries them in number order.
constexpr int kEntryOfMessage[16] = {0, 9, 10, 11, 12, 13, 14, 15, 1, 2, 3, 4, 5, 6, 7, 8};

constexpr Field kFields0610[] = {
    digitPairField(0, 0, QX_TEXT_CELL(db.g_pbx_access_code[c.element])).repeat(10, 1)};

constexpr Field kFields0801[] = {
    textField(0, 0, 20, QX_TEXT_CELL(db.g_display_message[kEntryOfMessage[c.element]]))
        .repeat(16, 20)};

constexpr ProgramSpec kSpec0610{.program = {610},
                                .layout = {kFields0610},
                                .receivedFlag = 26,
                                .runLength = true,
                                .answerLength = 32,
                                .pageModified = {36, 36},
                                .programChanged = {42, 42}};
constexpr ProgramSpec kSpec0801{.program = {801},
                                .layout = {kFields0801},
                                .receivedFlag = 27,
                                .runLength = true,
                                .form = FrameForm::ChunkedIfLong,
                                .answerLength = 12,
                                .pageModified = {37, 37},
                                .programChanged = {43, 43}};

}  // namespace

const ProgramSpec* codesMessagesSpec(int program, int) {
  if (program == 610) return &kSpec0610;
  if (program == 801) return &kSpec0801;
  return nullptr;
}

ReceiveOutcome ReceiveProgram0610(ProgramSession& s) { return receiveProgram(s, kSpec0610); }
ReceiveOutcome ReceiveProgram0801(ProgramSession& s) { return receiveProgram(s, kSpec0801); }
SendOutcome SendProgram0610(ProgramSession& s) { return sendProgram(s, kSpec0610); }
SendOutcome SendProgram0801(ProgramSession& s) { return sendProgram(s, kSpec0801); }

}  // namespace qx::programs
