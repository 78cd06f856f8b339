// Programs 0610 (the ten PBX access codes, two dial digits packed in a byte each) and 0801
// (the sixteen selectable display messages).
#include "core/programs/system_programs.h"

namespace qx::programs {
namespace {

// The wire carries the messages in number order; the table keeps its own order.
constexpr Field kFields0610[] = {
    digitPairField(0, 0, QX_TEXT_CELL(db.g_pbx_access_code[c.element])).repeat(10, 1)};

constexpr Field kFields0801[] = {
    textField(0, 0, 20,
              QX_TEXT_CELL(db.g_display_message[qx::core::displayMessageIndex(c.element + 1)]))
        .repeat(16, 20)};

constexpr ProgramDef kDef0610{
    .program = {610},
    .layout = {kFields0610},
    .receivedFlag = qx::core::RECEIVED_0610,
    .runLength = true,
    .answerLength = 32,
    .pageModified = {qx::core::PAGE_MODIFIED_0610, qx::core::PAGE_MODIFIED_0610},
    .programChanged = {qx::core::CHANGED_0610, qx::core::CHANGED_0610}};
constexpr ProgramDef kDef0801{
    .program = {801},
    .layout = {kFields0801},
    .receivedFlag = qx::core::RECEIVED_0801,
    .runLength = true,
    .form = FrameForm::ChunkedIfLong,
    .answerLength = 12,
    .pageModified = {qx::core::PAGE_MODIFIED_0801, qx::core::PAGE_MODIFIED_0801},
    .programChanged = {qx::core::CHANGED_0801, qx::core::CHANGED_0801}};

}  // namespace

const ProgramDef* codesMessagesDef(int program, int) {
  if (program == 610) return &kDef0610;
  if (program == 801) return &kDef0801;
  return nullptr;
}

ReceiveOutcome ReceiveProgram0610(ProgramSession& s) { return receiveProgram(s, kDef0610); }
ReceiveOutcome ReceiveProgram0801(ProgramSession& s) { return receiveProgram(s, kDef0801); }
SendOutcome SendProgram0610(ProgramSession& s) { return sendProgram(s, kDef0610); }
SendOutcome SendProgram0801(ProgramSession& s) { return sendProgram(s, kDef0801); }

}  // namespace qx::programs
