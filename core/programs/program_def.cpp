#include "core/programs/program_def.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <numeric>

#include "core/database/comm_state.h"
#include "core/programs/reply_reader.h"

namespace qx::programs {
namespace {

template <std::size_t N>
void setRange(qx::core::FlagArray<N>& flags, FlagRange r, int value) {
  if (r.first < 0) return;
  for (int i = r.first; i <= r.last; ++i) flags.set(i, value);
}

template <std::size_t N>
bool anySet(const qx::core::FlagArray<N>& flags, FlagRange r) {
  if (r.first < 0) return false;
  for (int i = r.first; i <= r.last; ++i)
    if (flags.get(i) == 1) return true;
  return false;
}

}  // namespace

void LogReadFailure(ProgramLink& link, int logCode) {
  auto last = link.lastLoggedProgram();
  if (last && *last == logCode) return;
  link.appendLog(logCode, COMM_RESULT_READ_PROGRAM_FAILED);
}

bool decodeReply(const ProgramDef& def, SystemDatabase& db, ByteView reply, int group,
                 std::uint8_t headerLength) {
  std::size_t header = headerLength ? headerLength : def.replyHeader;
  if (reply.size() < header) return false;
  ByteView stream = reply.subspan(header);
  auto decode = [&](const ItemView& item) {
    decodeItem(def.layout, db, item.group, item.number, item.data);
  };
  if (def.groups > 0 && group < 0) {
    walkGroupedItems(stream, def.firstGroup, def.firstGroup + def.groups - 1, decode);
  } else {
    walkFlatItems(stream, group, decode);
  }
  if (def.receiveHooks.afterDecode) def.receiveHooks.afterDecode(db, group);
  return true;
}

ReceiveOutcome receiveProgram(ProgramSession& s, const ProgramDef& def, std::uint16_t index) {
  if (s.comm.g_receive_error.load()) return ReceiveOutcome::Skipped;
  const int number = def.program.number;
  ReadReply read = s.link.requestProgram(def.program, index);
  if (read.result != READ_OK) {
    s.link.noteRead(number, index, false);
    if (def.receiveHooks.onLinkFailed) def.receiveHooks.onLinkFailed(s, read.result);
    return ReceiveOutcome::LinkFailed;
  }
  const Bytes& reply = read.reply;
  if (!reply.empty() && reply[0] == REPLY_FAILED) {
    s.link.noteRead(number, index, false);
    if (def.receiveHooks.onRefused) {
      def.receiveHooks.onRefused(s, reply);
    } else {
      LogReadFailure(s.link, number);
    }
    return ReceiveOutcome::Refused;
  }
  bool single = index != PROGRAM_INDEX_WHOLE;
  int group = single ? index : -1;
  std::uint8_t header = single ? def.singleReplyHeader : def.replyHeader;
  {
    std::lock_guard lock(qx::core::databaseMutex());
    if (!decodeReply(def, s.db, reply, group, header)) {
      s.link.noteRead(number, index, false);
      LogReadFailure(s.link, number);
      return ReceiveOutcome::Malformed;
    }
    if (def.receivedFlag >= 0) s.changes.g_program_received.set(def.receivedFlag, 1);
  }
  s.link.noteRead(number, index, true);
  return ReceiveOutcome::Received;
}

WriteCall buildWriteCall(const ProgramDef& def, SystemDatabase& db,
                         std::span<const int> frameIndexes) {
  WriteCall call;
  call.program = def.program;
  call.headLength = def.headLength;
  call.runLength = def.runLength;
  call.form = def.form;
  call.answerLength = def.answerLength;
  call.logCode = def.program.number;
  if (frameIndexes.empty()) {
    WriteFrame frame;
    encodeItems(def.layout, db, -1, frame.items);
    call.frames.push_back(std::move(frame));
    return call;
  }
  for (int index : frameIndexes) {
    WriteFrame frame;
    frame.index = static_cast<std::uint16_t>(index);
    encodeItems(def.layout, db, index, frame.items);
    call.frames.push_back(std::move(frame));
  }
  return call;
}

SendOutcome sendProgram(ProgramSession& s, const ProgramDef& def, std::span<const int> frameIndexes,
                        int argument) {
  WriteCall call;
  {
    std::lock_guard lock(qx::core::databaseMutex());
    call = buildWriteCall(def, s.db, frameIndexes);
  }
  WriteResult result = s.link.writeFrames(call);
  if (def.sendHooks.afterWrite) def.sendHooks.afterWrite(s, result, argument);
  if (!result.allAccepted()) return SendOutcome::Failed;
  clearChangeFlags(s, def, argument);
  return SendOutcome::Sent;
}

void clearChangeFlags(ProgramSession& s, const ProgramDef& def, int argument) {
  std::lock_guard lock(qx::core::databaseMutex());
  setRange(s.changes.g_page_modified, def.pageModified, 0);
  setRange(s.changes.g_program_changed, def.programChanged, 0);
  if (def.sendHooks.clearFlags) def.sendHooks.clearFlags(s, argument);
}

bool changeFlagsSet(const ProgramDef& def, const ChangeFlags& changes) {
  return anySet(changes.g_page_modified, def.pageModified) ||
         anySet(changes.g_program_changed, def.programChanged);
}

bool ProgramSession::stopped(Transfer transfer) const {
  if (control) return control->transferStopped(transfer);
  return transfer == Transfer::Reception && comm.g_comm_abort.load() != 0;
}

ProgramSession globalProgramSession(ProgramLink& link, const TransferControl* control) {
  return ProgramSession{g_database, g_change_flags, g_comm_state, g_session_flags,
                        link,       false,          control};
}

std::span<const int> allGroups(int n) {
  static const auto kGroups = [] {
    std::array<int, 64> g{};
    std::iota(g.begin(), g.end(), 0);
    return g;
  }();
  return std::span<const int>(kGroups).first(static_cast<std::size_t>(std::clamp(n, 0, 64)));
}

FrameParts splitFrame(const WriteCall& call, const WriteFrame& frame, std::uint8_t accessLevel) {
  const std::array<std::uint8_t, 6> head = {0x57,
                                            accessLevel,
                                            call.program.high(),
                                            call.program.low(),
                                            static_cast<std::uint8_t>(frame.index >> 8),
                                            static_cast<std::uint8_t>(frame.index & 0xFF)};
  std::size_t split = std::min<std::size_t>(call.headLength, head.size());
  FrameParts parts;
  parts.head.assign(head.begin(), head.begin() + static_cast<std::ptrdiff_t>(split));
  parts.tail.assign(head.begin() + static_cast<std::ptrdiff_t>(split), head.end());
  parts.tail.insert(parts.tail.end(), frame.items.begin(), frame.items.end());
  return parts;
}

}  // namespace qx::programs
