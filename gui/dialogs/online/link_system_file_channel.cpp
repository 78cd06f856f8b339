#include "gui/dialogs/online/link_system_file_channel.h"

#include "core/link/link_state.h"
#include "core/session/flash_card.h"
#include "core/session/session_control.h"
#include "gui/framework/responsive_run.h"

namespace qx::gui {

using namespace qx::link;
using namespace qx::session;

LineState LinkSystemFileChannel::lineState() {
  if (!m_link.isOpen()) return LineState::NoSession;
  const auto& session = qx::session::g_session_control;
  if (session.receiving() || session.sendPassActive() || session.sending()) {
    return LineState::Busy;
  }
  return LineState::Idle;
}

int LinkSystemFileChannel::accessLevel() { return m_card.accessLevel(); }

UtilityAnswer LinkSystemFileChannel::request(const Bytes& body, UtilityReply reply) {
  const LineState state = lineState();
  if (state != LineState::Idle) return {state};
  UtilityAnswer answer;
  runWhileResponsive(nullptr, [&] { answer = RunSystemFileRequest(m_card, body, reply); });
  return answer;
}

std::optional<SystemFileDirectory> LinkSystemFileChannel::readDirectory() {
  if (lineState() != LineState::Idle) return std::nullopt;
  std::optional<SystemFileDirectory> directory;
  runWhileResponsive(nullptr, [&] { directory = ReadSystemFileDirectory(m_card); });
  return directory;
}

}  // namespace qx::gui
