#pragma once
// The program codecs over the real serial link: read requests through the link's read
// exchange, each frame of a sender call through its write exchange (which clears the input
// before every frame it writes, judges each answer on the bytes that arrived and logs every
// failure), the communication log the link keeps.
#include <atomic>

#include "core/link/link.h"
#include "core/link/link_state.h"
#include "core/programs/program_link.h"

namespace qx::programs {

class LinkProgramTransport final : public ProgramLink {
 public:
  // accessLevel: the level granted at logon (g_access_level), read for every frame.
  LinkProgramTransport(qx::link::Link& link, const std::atomic<int>& accessLevel);

  ReadReply requestProgram(ProgramCode program, std::uint16_t index) override;
  WriteResult writeFrames(const WriteCall& call) override;
  std::optional<int> lastLoggedProgram() const override;
  void appendLog(int programCode, int resultCode) override;
  void noteRead(int program, std::uint16_t index, bool received) override;

 private:
  qx::link::Link& m_link;
  const std::atomic<int>& m_accessLevel;
};

// The transport over the program's one link (g_link) at the level granted at logon; the
// communication thread's session is globalProgramSession(globalLinkTransport()).
LinkProgramTransport& globalLinkTransport();

// The link request of one frame: head, coded tail, shape (a chunked program whose coded tail
// is short goes as one frame), answer length and log code.
qx::link::WriteRequest writeRequestFor(const WriteCall& call, const WriteFrame& frame,
                                       std::uint8_t accessLevel);

}  // namespace qx::programs
