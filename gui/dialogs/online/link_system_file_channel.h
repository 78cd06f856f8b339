#pragma once
// The Utilities page's requests over the session's link: the PC card conversation of the core,
// run off the user-interface thread so that the window keeps answering during the card's waits.
#include "core/link/link.h"
#include "core/session/card_link.h"
#include "core/session/system_file_requests.h"

namespace qx::gui {

class LinkSystemFileChannel final : public session::SystemFileChannel {
 public:
  explicit LinkSystemFileChannel(link::Link& link = link::g_link) : m_link(link), m_card(link) {}

  // Busy while the communication thread receives or sends.
  session::LineState lineState() override;
  int accessLevel() override;
  session::UtilityAnswer request(const session::Bytes& body, session::UtilityReply reply) override;
  std::optional<session::SystemFileDirectory> readDirectory() override;

 private:
  link::Link& m_link;
  session::LinkCardLink m_card;
};

}  // namespace qx::gui
