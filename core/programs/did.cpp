// The DID programs of the QX2000: 1401 (the number of DID digits), 1402 (the translation table
// of 100 entries: input, day and night output) and 1403 (the MFC category of each entry). The
// QX1000 has no DID: nothing is requested or sent there.
#include "core/database/comm_state.h"
#include "core/database/session_state.h"
#include "core/programs/call_programs.h"
#include "core/programs/element_codecs.h"
#include "core/programs/value_maps.h"

namespace qx::programs {
namespace {

constexpr auto kEntries = static_cast<std::uint16_t>(DID_ENTRY_COUNT);

constexpr Field kFields1401[] = {
    byteField(0, 0, QX_INT_CELL(db.g_did_digit_count_index)).mapped(kPlusOneOnWire),
};

constexpr Field kFields1402[] = {
    customTextField(0, 0, 4, kDidNumber, QX_TEXT_CELL(db.g_did_input[c.element]))
        .repeat(kEntries, 4),
    customTextField(1, 0, 4, kDidNumber, QX_TEXT_CELL(db.g_did_output_day[c.element]))
        .repeat(kEntries, 4),
    customTextField(2, 0, 4, kDidNumber, QX_TEXT_CELL(db.g_did_output_night[c.element]))
        .repeat(kEntries, 4),
};

constexpr Field kFields1403[] = {
    byteField(0, 0, QX_INT_CELL(db.g_did_mfc_category[c.element])).repeat(kEntries, 1),
};

// The translation and category receivers tell the user of a failed read. The texts are the
// load values (a copy of its own: the dialog may reset the session's while the thread runs).
void showReadFailure(ProgramSession& s, int result) {
  static const qx::core::SessionState kTexts{};
  const std::string& text = qx::core::readErrorMessage(kTexts, result);
  if (!text.empty()) s.link.postNotice(text);
}

constexpr ProgramDef kDef1401{
    .program = {1401},
    .layout = {kFields1401},
    .receivedFlag = qx::core::RECEIVED_1401,
    .answerLength = 11,
    .pageModified = {qx::core::PAGE_MODIFIED_1401, qx::core::PAGE_MODIFIED_1401},
    .programChanged = {qx::core::CHANGED_1401, qx::core::CHANGED_1401}};
// One page flag and one send flag per "DID Setup" page.
constexpr ProgramDef kDef1402{
    .program = {1402},
    .layout = {kFields1402},
    .receivedFlag = qx::core::RECEIVED_1401 + 1,
    .receiveHooks = {.onLinkFailed = showReadFailure},
    .runLength = true,
    .form = FrameForm::ChunkedIfLong,
    .answerLength = 51,
    .pageModified = {qx::core::PAGE_MODIFIED_1402, qx::core::PAGE_MODIFIED_1402 + 4},
    .programChanged = {qx::core::CHANGED_1402, qx::core::CHANGED_1402 + 4}};
constexpr ProgramDef kDef1403{
    .program = {1403},
    .layout = {kFields1403},
    .receivedFlag = qx::core::RECEIVED_1401 + 2,
    .receiveHooks = {.onLinkFailed = showReadFailure},
    .runLength = true,
    .answerLength = 11,
    .pageModified = {qx::core::PAGE_MODIFIED_1403, qx::core::PAGE_MODIFIED_1403 + 4},
    .programChanged = {qx::core::CHANGED_1403, qx::core::CHANGED_1403 + 4}};

bool hasDid(const ProgramSession& s) { return s.model() != MODEL_QX1000; }

ReceiveOutcome receiveDid(ProgramSession& s, const ProgramDef& def) {
  if (s.comm.g_receive_error.load() || !hasDid(s)) return ReceiveOutcome::Skipped;
  return receiveProgram(s, def);
}

SendOutcome sendDid(ProgramSession& s, const ProgramDef& def) {
  if (!hasDid(s)) return SendOutcome::Skipped;
  return sendProgram(s, def);
}

}  // namespace

const ProgramDef* didDef(int program, int) {
  switch (program) {
    case 1401:
      return &kDef1401;
    case 1402:
      return &kDef1402;
    case 1403:
      return &kDef1403;
    default:
      return nullptr;
  }
}

ReceiveOutcome ReceiveProgram1401(ProgramSession& s) { return receiveDid(s, kDef1401); }
ReceiveOutcome ReceiveProgram1402(ProgramSession& s) { return receiveDid(s, kDef1402); }
ReceiveOutcome ReceiveProgram1403(ProgramSession& s) { return receiveDid(s, kDef1403); }
SendOutcome SendProgram1401(ProgramSession& s) { return sendDid(s, kDef1401); }
SendOutcome SendProgram1402(ProgramSession& s) { return sendDid(s, kDef1402); }
SendOutcome SendProgram1403(ProgramSession& s) { return sendDid(s, kDef1403); }

}  // namespace qx::programs
