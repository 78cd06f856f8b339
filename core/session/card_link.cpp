#include "core/session/card_link.h"

#include "core/link/frame_coder.h"
#include "core/link/link.h"
#include "core/link/link_state.h"
#include "core/session/online_utilities.h"

namespace qx::session {

using link::BlockDecode;
using link::buildFrame;
using link::DecodeReplyBlock;
using link::ENQ;
using link::Link;
using link::LINK_SHORT_READ_MS;
using link::READ_OK;
using link::WAIT_ACK;

namespace {
constexpr int kReplyMax = 4096;

std::uint8_t bcd(int two_digits) {
  return static_cast<std::uint8_t>(((two_digits / 10) << 4) | (two_digits % 10));
}
}  // namespace

LinkCardLink::LinkCardLink(Link& link) : m_link(link) {}

std::unique_lock<std::recursive_mutex> LinkCardLink::holdLine() { return m_link.lockLine(); }

int LinkCardLink::accessLevel() const { return g_access_level.load(); }

// The card's directory is the card dialog's own read: its failure is told there, not logged.
int LinkCardLink::ReadProgram(int program, std::vector<std::uint8_t>& reply) {
  reply.assign(kReplyMax, 0);
  int length = 0;
  const int result = m_link.RequestProgram(bcd(program / 100 % 100), bcd(program % 100), 0xFF, 0xFF,
                                           reply, Link::NO_LOG_ENTRY, &length);
  reply.resize(result == READ_OK ? static_cast<std::size_t>(length) : 0);
  return result;
}

bool LinkCardLink::SendUtilityFrame(std::span<const std::uint8_t> body) {
  m_link.port().RXFlush();
  m_link.sendDlePair(ENQ);
  // The answer to the line request is taken but not judged: the frame's own answer is.
  m_link.WaitDleAck(LINK_SHORT_READ_MS);
  bool sending = false;
  {
    std::lock_guard lock(m_breakMutex);
    sending = !m_broken && !m_link.aborted();
    m_frameSent = sending;
  }
  // Broken off, or the system found silent past its limit: no work goes out after all, and the
  // line request is closed.
  if (!sending) {
    m_link.SendDleEot();
    return false;
  }
  m_link.sendBytes(buildFrame(body));
  const bool acknowledged = m_link.WaitDleAck(UTILITY_REPLY_READ_MS) == WAIT_ACK;
  m_link.SendDleEot();
  return acknowledged;
}

bool LinkCardLink::WaitDleEnq(int timeout_ms) { return m_link.WaitDleEnq(timeout_ms) == 1; }
bool LinkCardLink::WaitDleEot(int timeout_ms) { return m_link.WaitDleEot(timeout_ms) == 1; }
void LinkCardLink::SendDleAck() { m_link.SendDleAck(); }

// The session's link is the communication thread's too, but the thread holds off the line for as
// long as the card dialog is open: the break ends none of its exchanges, and no Close or Exit
// can break the line meanwhile, so that the break cleared is the card's own.
bool LinkCardLink::breakOff() {
  std::lock_guard lock(m_breakMutex);
  if (m_frameSent) return false;
  if (!m_broken) m_link.abortWaits();
  m_broken = true;
  return true;
}

bool LinkCardLink::brokenOff() const {
  std::lock_guard lock(m_breakMutex);
  return m_broken;
}

void LinkCardLink::conversationEnded() {
  std::lock_guard lock(m_breakMutex);
  if (m_broken) m_link.clearAbort();
  m_broken = false;
  m_frameSent = false;
}

bool LinkCardLink::ReadReplyBlock(std::vector<std::uint8_t>& block, int timeout_ms) {
  std::vector<std::uint8_t> wire;
  if (m_link.ReadReplyBlock(wire, timeout_ms) != 1) {
    block.clear();
    return false;
  }
  block.assign(wire.size(), 0);
  const BlockDecode decoded = DecodeReplyBlock(wire, block);
  block.resize(decoded.length);
  return !decoded.overflow;
}

}  // namespace qx::session
