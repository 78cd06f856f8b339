#pragma once
// What the program codecs need of the serial link: the read exchange, the write exchanges
// and the communication log. The codecs themselves do no I/O; a ProgramLink carries their
// requests and frames over the line (or, in tests, answers them from a script).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/link/comm_log.h"
#include "core/programs/wire_values.h"

namespace qx::programs {

// Result codes of the communication log are the link's.
using qx::link::COMM_RESULT_READ_ACK_ERROR;
using qx::link::COMM_RESULT_READ_PROGRAM_FAILED;
using qx::link::COMM_RESULT_SEND_ACK_NEVER_RECEIVED;

// Results of the read exchange are the link's (qx::link::ReadResult, READ_OK on success).
using qx::link::READ_OK;

struct ReadReply {
  int result = READ_OK;  // nonzero: the exchange failed and has logged it
  Bytes reply;           // the decoded reply record
};

// How the frames of one sender call travel.
enum class FrameForm : std::uint8_t {
  Single,         // one frame each
  ChunkedIfLong,  // one frame while the coded tail is short, otherwise first block + chunks
  TwoBlock,       // a first block of 250 data bytes and a last block
  Chunked,        // first block + chunks, however short the coded tail
};

// One write frame: 'W', level, program (2), index (2) and the items. The first headLength
// of those six head bytes travel as they are; the rest (with the items) form the tail,
// which is run-length coded when the call says so.
struct WriteFrame {
  std::uint16_t index = PROGRAM_INDEX_WHOLE;
  Bytes items;
};

struct WriteCall {
  ProgramCode program;
  std::uint8_t headLength = 6;
  bool runLength = false;
  FrameForm form = FrameForm::Single;
  std::uint16_t answerLength = 0;
  int logCode = 0;
  std::vector<WriteFrame> frames;  // sent in order; one NAK resend for the whole call
};

enum class FrameVerdict : std::uint8_t {
  Accepted,   // acknowledged and answered 'A' without error: nothing logged
  Failed,     // logged by the exchange
  Abandoned,  // the first of several blocks was refused; logged, nothing more sent for it
};

struct WriteResult {
  std::vector<FrameVerdict> verdicts;  // one per frame of the call
  bool allAccepted() const {
    for (FrameVerdict v : verdicts)
      if (v != FrameVerdict::Accepted) return false;
    return true;
  }
};

class ProgramLink {
 public:
  virtual ~ProgramLink() = default;
  // One read exchange: program in BCD, index high byte first.
  virtual ReadReply requestProgram(ProgramCode program, std::uint16_t index) = 0;
  // The frames of one sender call, each judged and logged under call.logCode.
  virtual WriteResult writeFrames(const WriteCall& call) = 0;
  // The communication log.
  virtual std::optional<int> lastLoggedProgram() const = 0;
  virtual void appendLog(int programCode, int resultCode) = 0;
  // How a read of the program at the index ended: brought its data or failed (refused, cut
  // off, malformed). A read that fails and goes through later is no longer missing.
  virtual void noteRead(int program, std::uint16_t index, bool received) {
    (void)program;
    (void)index;
    (void)received;
  }
  // A message for the user. The communication thread never shows a box: the link's owner
  // posts the text to the dialog.
  virtual void postNotice(const std::string& text) { (void)text; }
};

// The six head bytes of a frame and its tail (the index bytes past the head, then the items).
struct FrameParts {
  Bytes head;
  Bytes tail;
};
FrameParts splitFrame(const WriteCall& call, const WriteFrame& frame, std::uint8_t accessLevel);

}  // namespace qx::programs
