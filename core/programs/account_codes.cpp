// Program 1201, the verified account codes: one item of 1000 codes (500 on the QX1000), each
// ten dial digits packed two to a byte.
#include "core/programs/call_programs.h"
#include "core/programs/element_codecs.h"

namespace qx::programs {
namespace {

// One code is one element of 5 bytes, ten digits at two to a byte. Repeating it with a step of 5
// puts code i at byte 5 * i, and c.element picks its place in the store. The count must fit 16
// bits.
constexpr Field accountCodes(std::size_t count) {
  return customTextField(0, 0, 5, kPackedDigits,
                         QX_TEXT_CELL(db.g_verified_account_code[c.element]))
      .repeat(static_cast<std::uint16_t>(count), 5);
}

constexpr Field kFields1201[] = {accountCodes(ACCOUNT_CODE_COUNT)};
constexpr Field kFields1201Qx1000[] = {accountCodes(ACCOUNT_CODE_COUNT_QX1000)};

constexpr ProgramDef kDef1201{
    .program = {1201},
    .layout = {kFields1201},
    .receivedFlag = qx::core::RECEIVED_1201,
    .runLength = true,
    .form = FrameForm::ChunkedIfLong,
    .answerLength = 11,
    .pageModified = {qx::core::PAGE_MODIFIED_1201, qx::core::PAGE_MODIFIED_1201},
    .programChanged = {qx::core::CHANGED_1201, qx::core::CHANGED_1201}};
// Copies the larger model's declaration and changes only the layout, so a flag or frame setting
// altered in kDef1201 applies to both models.
constexpr ProgramDef kDef1201Qx1000 = [] {
  ProgramDef def = kDef1201;
  def.layout = {kFields1201Qx1000};
  return def;
}();

const ProgramDef& def1201(int model) { return model == MODEL_QX1000 ? kDef1201Qx1000 : kDef1201; }

}  // namespace

// nullptr for another program lets callProgramDef go on to the next family.
const ProgramDef* accountCodeDef(int program, int model) {
  return program == 1201 ? &def1201(model) : nullptr;
}

// Receiving and sending choose the declaration by the session's model, so both work with the same
// number of codes.
ReceiveOutcome ReceiveProgram1201(ProgramSession& s) {
  return receiveProgram(s, def1201(s.model()));
}
SendOutcome SendProgram1201(ProgramSession& s) { return sendProgram(s, def1201(s.model())); }

}  // namespace qx::programs
