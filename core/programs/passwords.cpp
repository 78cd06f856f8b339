// Program 9905, the three programming passwords, one group or frame per access level.
// Passwords are never logged.
#include <mutex>

#include "core/database/comm_state.h"
#include "core/programs/system_programs.h"
#include "core/rules/system/level_passwords.h"

namespace qx::programs {
namespace {

constexpr Field kFields9905[] = {
    dialDigitsField(0, 0, 8,
                    QX_TEXT_CELL(c.group == 0   ? db.g_level1_password
                                 : c.group == 1 ? db.g_level2_password
                                                : db.g_level3_password))};

// An abort reason stops the rest of the download and leaves the passwords. Any other reason
// (access denied at a lower level) puts the placeholders in their place, which tell the
// Passwords page that the system would not give them. The user's own abort stays either way.
void refused9905(ProgramSession& s, ByteView reply) {
  if (reply.size() > REPLY_REFUSAL_REASON_BYTE &&
      reply[REPLY_REFUSAL_REASON_BYTE] == READ_REPLY_ABORT) {
    s.comm.g_receive_error = 1;
    return;
  }
  std::lock_guard lock(qx::core::databaseMutex());
  s.db.g_level1_password = qx::core::kLevelPasswordPlaceholders[0];
  s.db.g_level2_password = qx::core::kLevelPasswordPlaceholders[1];
  s.db.g_level3_password = qx::core::kLevelPasswordPlaceholders[2];
}

void clearPasswordsFlag(ProgramSession& s, int) { s.changes.g_passwords_modified = 0; }

constexpr ProgramDef kDef9905{.program = {9905},
                              .layout = {kFields9905},
                              .replyHeader = 4,
                              .groups = 3,
                              .receivedFlag = qx::core::RECEIVED_9905,
                              .receiveHooks = {.onRefused = refused9905},
                              .runLength = true,
                              .answerLength = 11,
                              .programChanged = {qx::core::CHANGED_9905, qx::core::CHANGED_9905},
                              .sendHooks = {.clearFlags = clearPasswordsFlag}};

}  // namespace

const ProgramDef* passwordsDef(int program, int) { return program == 9905 ? &kDef9905 : nullptr; }

ReceiveOutcome ReceiveProgram9905(ProgramSession& s) { return receiveProgram(s, kDef9905); }
SendOutcome SendProgram9905(ProgramSession& s) { return sendProgram(s, kDef9905, allGroups(3)); }

}  // namespace qx::programs
