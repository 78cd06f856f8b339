#include "gui/dialogs/online/link_system_file_channel.h"

#include "core/app/comm_state.h"
#include "core/link/frame_coder.h"
#include "core/link/link_state.h"
#include "gui/dialogs/comm/responsive_run.h"

namespace qx::gui {

using namespace qx::link;

namespace {
constexpr int kDirectoryRecordMax = 4096;
constexpr std::size_t kResultByte = 4;  // 'A'/'F', level, 00, operation, result
}  // namespace

LineState LinkSystemFileChannel::lineState() {
  if (!m_link.isOpen()) return LineState::NoSession;
  if (g_receive_busy.load() != 0 || g_send_pass_active.load() != 0 || g_sending.load() != 0) {
    return LineState::Busy;
  }
  return LineState::Idle;
}

int LinkSystemFileChannel::accessLevel() { return g_access_level.load(); }

UtilityAnswer LinkSystemFileChannel::request(const Bytes& body, UtilityReply reply) {
  const LineState state = lineState();
  if (state != LineState::Idle) return {state};
  UtilityAnswer answer;
  runWhileResponsive(nullptr, [&] { answer = exchange(body, reply); });
  return answer;
}

// Each step that misses its answer ends the exchange: nothing further is sent, and the caller
// hears that the system did not answer.
UtilityAnswer LinkSystemFileChannel::exchange(const Bytes& body, UtilityReply reply) {
  auto line = m_link.lockLine();
  UtilityAnswer answer;
  m_link.sendDlePair(ENQ);
  if (m_link.WaitDleAck(LINK_SHORT_READ_MS) != WAIT_ACK) return answer;
  m_link.sendBytes(buildFrame(body));
  if (m_link.WaitDleAck(UTILITY_REPLY_READ_MS) != WAIT_ACK) return answer;
  m_link.SendDleEot();
  if (reply == UtilityReply::None) {
    answer.answered = true;  // the system loads and restarts
    return answer;
  }

  std::vector<uint8_t> block;
  if (m_link.WaitDleEnq(UTILITY_REPLY_READ_MS) != 1) return answer;
  m_link.SendDleAck();
  if (m_link.ReadReplyBlock(block, UTILITY_REPLY_READ_MS) != 1 || block.size() <= kResultByte) {
    return answer;
  }
  answer.result = block[kResultByte];
  m_link.SendDleAck();
  // A refused start is the answer: no card work follows that would be worth minutes of waiting
  // (a late completion is flushed by the next exchange, which the system begins afresh).
  if (answer.result != UTILITY_RESULT_OK && answer.result != UTILITY_CARD_STARTED_ALT) {
    answer.answered = true;
    return answer;
  }

  // The card works on and reports when it is done.
  m_link.WaitDleEot(LINK_ACK_TIMEOUT_MS);
  const int completionWait = reply == UtilityReply::CardSave ? CARD_SAVE_COMPLETION_TIMEOUT_MS
                                                             : CARD_REFORMAT_COMPLETION_TIMEOUT_MS;
  if (m_link.WaitDleEnq(completionWait) != 1) return answer;
  m_link.SendDleAck();
  if (m_link.ReadReplyBlock(block, UTILITY_REPLY_READ_MS) != 1 || block.empty()) return answer;
  answer.completion = block[0];
  m_link.SendDleAck();
  answer.answered = true;
  return answer;
}

std::optional<SystemFileDirectory> LinkSystemFileChannel::readDirectory() {
  if (lineState() != LineState::Idle) return std::nullopt;
  std::vector<uint8_t> record(kDirectoryRecordMax);
  int result = READ_INCORRECT_RESPONSE;
  runWhileResponsive(nullptr,
                     [&] { result = m_link.RequestProgram(0x99, 0x06, 0xFF, 0xFF, record, 9906); });
  if (result != READ_OK) return std::nullopt;
  record.resize(static_cast<std::size_t>(m_link.replyLength()));
  return decodeCardDirectory(record);
}

}  // namespace qx::gui
