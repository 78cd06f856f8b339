#pragma once
// The Utilities page's requests over the session's link: the utility exchange the system speaks,
// run off the user-interface thread so that the window keeps answering during the card's waits.
#include "core/link/link.h"
#include "core/session/system_file_requests.h"

namespace qx::gui {

class LinkSystemFileChannel final : public SystemFileChannel {
 public:
  explicit LinkSystemFileChannel(qx::link::Link& link = qx::link::g_link) : m_link(link) {}

  // Busy while the communication thread receives or sends.
  LineState lineState() override;
  int accessLevel() override;
  UtilityAnswer request(const Bytes& body, UtilityReply reply) override;
  std::optional<SystemFileDirectory> readDirectory() override;

 private:
  UtilityAnswer exchange(const Bytes& body, UtilityReply reply);

  qx::link::Link& m_link;
};

}  // namespace qx::gui
