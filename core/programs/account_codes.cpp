// Program 1201, the verified account codes: one item of 1000 codes (500 on the QX1000), each
// ten dial digits packed two to a byte.
#include "core/programs/call_programs.h"
#include "core/programs/element_codecs.h"

namespace qx::programs {
namespace {

constexpr Field accountCodes(std::size_t count) {
  return customTextField(0, 0, 5, kPackedDigits,
                         QX_TEXT_CELL(db.g_verified_account_code[c.element]))
      .repeat(static_cast<std::uint16_t>(count), 5);
}

constexpr Field kFields1201[] = {accountCodes(ACCOUNT_CODE_COUNT)};
constexpr Field kFields1201Qx1000[] = {accountCodes(ACCOUNT_CODE_COUNT_QX1000)};

constexpr ProgramSpec kSpec1201{.program = {1201},
                                .layout = {kFields1201},
                                .receivedFlag = qx::core::RECEIVED_1201,
                                .runLength = true,
                                .form = FrameForm::ChunkedIfLong,
                                .answerLength = 11,
                                .pageModified = {40, 40},
                                .programChanged = {qx::core::CHANGED_1201, qx::core::CHANGED_1201}};
constexpr ProgramSpec kSpec1201Qx1000 = [] {
  ProgramSpec spec = kSpec1201;
  spec.layout = {kFields1201Qx1000};
  return spec;
}();

const ProgramSpec& spec1201(int model) {
  return model == MODEL_QX1000 ? kSpec1201Qx1000 : kSpec1201;
}

}  // namespace

const ProgramSpec* accountCodeSpec(int program, int model) {
  return program == 1201 ? &spec1201(model) : nullptr;
}

ReceiveOutcome ReceiveProgram1201(ProgramSession& s) {
  return receiveProgram(s, spec1201(s.model()));
}
SendOutcome SendProgram1201(ProgramSession& s) { return sendProgram(s, spec1201(s.model())); }

}  // namespace qx::programs
