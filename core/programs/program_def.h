#pragma once
// A program's complete declaration (layout, reply shape, flags, frame facts) and the two
// engines that run it: the common receiver frame and the common sender.
#include <cstdint>
#include <initializer_list>
#include <span>

#include "core/programs/layout.h"
#include "core/programs/program_link.h"
#include "core/programs/transfer_control.h"

namespace qx::programs {

using qx::core::ChangeFlags;
using qx::core::CommState;
using qx::core::SessionFlags;

// Everything a receiver or sender works with: the tables, the change and received flags, the
// thread's bookkeeping (receive error), the session (model, online), the link, and who says
// whether the transfer in hand goes on. The communication thread binds the globals
// (globalProgramSession); tests use fresh instances.
struct ProgramSession {
  SystemDatabase& db;
  ChangeFlags& changes;
  CommState& comm;
  SessionFlags& session;
  ProgramLink& link;
  // A local or remote session is on the line: some programs go only then.
  bool online = false;
  // The communication thread, or the session object for the window's own exchanges; nullptr:
  // the thread's bookkeeping alone answers (a session of its own, as tests have one).
  const TransferControl* control = nullptr;

  int model() const { return session.g_system_model.load(); }
  // The transfer of this kind in hand is to stop.
  bool stopped(Transfer transfer) const;
};

// The program's tables and flags; control answers whether the transfer in hand goes on (the
// window's own exchanges give the session object).
ProgramSession globalProgramSession(ProgramLink& link, const TransferControl* control = nullptr);

enum class ReceiveOutcome : std::uint8_t {
  Skipped,     // not requested (receive error set, or not on this model)
  LinkFailed,  // the read exchange failed and has logged it
  Refused,     // the system answered 'F'
  Malformed,   // the reply was shorter than its header
  Received,    // decoded; the received flag is set
};

enum class SendOutcome : std::uint8_t {
  Skipped,  // nothing sent (no frame on this model)
  Sent,     // every frame accepted; change flags cleared
  Failed,   // at least one frame failed; flags kept for the next send
};

using qx::link::REPLY_FAILED;
inline constexpr std::uint8_t READ_REPLY_ABORT = 0xFF;
inline constexpr std::uint8_t READ_REPLY_ACCESS_DENIED = 0x20;
inline constexpr int REPLY_REFUSAL_REASON_BYTE = 4;

// A run of flag entries [first, last]; first < 0 means none.
struct FlagRange {
  int first = -1;
  int last = -1;
};

struct ReceiveHooks {
  // Replaces the default handling of a refused reply (LogReadFailure).
  void (*onRefused)(ProgramSession&, ByteView reply) = nullptr;
  // Runs after the items of a decoded reply (under the lock), before the received flag.
  void (*afterDecode)(SystemDatabase&, int index) = nullptr;
  // Runs when the read exchange failed (it has logged), with its result code.
  void (*onLinkFailed)(ProgramSession&, int result) = nullptr;
};

struct SendHooks {
  // Clears change flags beyond the def's page/program ranges (slot, ring, password flags).
  void (*clearFlags)(ProgramSession&, int argument) = nullptr;
  // Sees the verdicts of the frames before the flags are judged (outside the lock).
  void (*afterWrite)(ProgramSession&, const WriteResult&, int argument) = nullptr;
};

struct ProgramDef {
  ProgramCode program;
  Layout layout;
  // Receive side.
  std::uint8_t replyHeader = 6;
  std::int16_t groups = 0;             // 0: flat stream; n: grouped stream of n groups
  std::int16_t firstGroup = 0;         // number of the first group of a grouped stream
  std::uint8_t singleReplyHeader = 6;  // header of a reply to a single-index request
  int receivedFlag = -1;               // entry of g_program_received, -1 none
  ReceiveHooks receiveHooks = {};
  // Send side.
  std::uint8_t headLength = 6;
  bool runLength = false;
  FrameForm form = FrameForm::Single;
  std::uint16_t answerLength = 0;
  FlagRange pageModified = {};    // g_page_modified entries the send clears (and the trigger)
  FlagRange programChanged = {};  // g_program_changed entries the send clears (and the trigger)
  SendHooks sendHooks = {};
};

// Appends (logCode, COMM_RESULT_READ_PROGRAM_FAILED) unless the log's last entry is already
// for this program.
void LogReadFailure(ProgramLink& link, int logCode);

// The common receiver frame: guard, request, status, decode under the database lock, flag.
// index: PROGRAM_INDEX_WHOLE, or the index a single-index request asks for (then the reply
// is a flat stream whose items belong to that index, with a 6-byte header).
ReceiveOutcome receiveProgram(ProgramSession& s, const ProgramDef& def,
                              std::uint16_t index = PROGRAM_INDEX_WHOLE);

// Decodes a reply record into the tables as the receiver frame does after its exchange.
// Pure: no I/O, no flags. Returns false for a reply shorter than its header.
bool decodeReply(const ProgramDef& def, SystemDatabase& db, ByteView reply, int group = -1,
                 std::uint8_t headerLength = 0);

// The frames of one sender call. frameIndexes: the indexes to send (grouped programs send
// one frame per group); empty: one frame for the whole program.
WriteCall buildWriteCall(const ProgramDef& def, SystemDatabase& db,
                         std::span<const int> frameIndexes = {});

// The common sender: builds the frames under the lock, writes them, then clears the change
// flags unless a frame failed (the program stays marked for the next send).
SendOutcome sendProgram(ProgramSession& s, const ProgramDef& def,
                        std::span<const int> frameIndexes = {}, int argument = -1);

// Clears the change flags a completed send clears (under the database lock).
void clearChangeFlags(ProgramSession& s, const ProgramDef& def, int argument = -1);

// True when any of the def's page or program change flags is set.
bool changeFlagsSet(const ProgramDef& def, const ChangeFlags& changes);

// The groups 0..n-1 of a grouped program.
std::span<const int> allGroups(int n);

}  // namespace qx::programs
