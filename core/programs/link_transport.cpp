#include "core/programs/link_transport.h"

#include <algorithm>
#include <vector>

namespace qx::programs {
namespace {

// The largest reply record a receiver takes; a longer reply fails the read.
constexpr std::size_t kReplyCapacity = 100000;

}  // namespace

LinkProgramTransport::LinkProgramTransport(qx::link::Link& link,
                                           const std::atomic<int>& accessLevel)
    : m_link(link), m_accessLevel(accessLevel) {}

ReadReply LinkProgramTransport::requestProgram(ProgramCode program, std::uint16_t index) {
  // Filled and zeroed once per thread, not per request: the request's turn on the line waits
  // for whatever happens here. Only the bytes the reply wrote are handed on.
  thread_local std::vector<std::uint8_t> buffer(kReplyCapacity, 0);
  ReadReply read;
  int length = 0;  // from the call itself: the dialog's thread may read on the link next
  read.result = m_link.RequestProgram(
      program.high(), program.low(), static_cast<std::uint8_t>(index >> 8),
      static_cast<std::uint8_t>(index & 0xFF), buffer, program.number, &length);
  if (read.result == READ_OK)
    read.reply.assign(buffer.begin(),
                      buffer.begin() + std::clamp<std::ptrdiff_t>(length, 0, kReplyCapacity));
  return read;
}

qx::link::WriteRequest writeRequestFor(const WriteCall& call, const WriteFrame& frame,
                                       std::uint8_t accessLevel) {
  FrameParts parts = splitFrame(call, frame, accessLevel);
  qx::link::WriteRequest request;
  request.header = std::move(parts.head);
  request.data =
      call.runLength ? qx::link::CompressRepeats(parts.tail) : qx::link::uncodedData(parts.tail);
  switch (call.form) {
    case FrameForm::Single:
      request.shape = qx::link::WriteShape::SingleFrame;
      break;
    case FrameForm::ChunkedIfLong:
      request.shape = request.data.size() < static_cast<std::size_t>(qx::link::WRITE_CHUNK_MAX)
                          ? qx::link::WriteShape::SingleFrame
                          : qx::link::WriteShape::Chunks;
      break;
    case FrameForm::TwoBlock:
      request.shape = qx::link::WriteShape::TwoBlocks;
      break;
    case FrameForm::Chunked:
      request.shape = qx::link::WriteShape::Chunks;
      break;
  }
  request.reply_length = call.answerLength;
  request.log_code = call.logCode;
  return request;
}

WriteResult LinkProgramTransport::writeFrames(const WriteCall& call) {
  WriteResult result;
  // One NAK resend for the whole call: a later frame refused after it is spent is not sent again.
  qx::link::NakAllowance allowance;
  for (const WriteFrame& frame : call.frames) {
    auto level = static_cast<std::uint8_t>(m_accessLevel.load() & 0xFF);
    qx::link::WriteResult written =
        m_link.WriteProgram(writeRequestFor(call, frame, level), allowance);
    result.verdicts.push_back(written.accepted()            ? FrameVerdict::Accepted
                              : written.first_block_refused ? FrameVerdict::Abandoned
                                                            : FrameVerdict::Failed);
    // A broken-off session sends nothing more of the call, nor does a first block the system
    // refused: the frames after it wait, marked, for the next send.
    if (written.aborted || result.verdicts.back() == FrameVerdict::Abandoned) break;
  }
  // Frames not sent count as failed, so the program keeps its change flags.
  result.verdicts.resize(call.frames.size(), FrameVerdict::Failed);
  return result;
}

LinkProgramTransport& globalLinkTransport() {
  static LinkProgramTransport transport(qx::link::g_link, g_access_level);
  return transport;
}

std::optional<int> LinkProgramTransport::lastLoggedProgram() const {
  return m_link.commLog().lastProgram();
}

void LinkProgramTransport::appendLog(int programCode, int resultCode) {
  m_link.commLog().append(programCode, resultCode);
}

void LinkProgramTransport::noteRead(int program, std::uint16_t index, bool received) {
  m_link.commLog().noteRead(program, index, received);
}

}  // namespace qx::programs
