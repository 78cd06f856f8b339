#pragma once
// What the slot pages use of the connection: the shell fills it, since the pages know neither
// the link nor the communication thread. Empty in a program without a connection: the slot
// commands then work offline.
#include <functional>

#include "core/programs/program_def.h"

namespace qx::gui {

struct SlotServices {
  // Runs work with the session over the connection's link (on the calling thread).
  std::function<void(const std::function<void(qx::programs::ProgramSession&)>& work)> withSession;
};
SlotServices& slotServices();

}  // namespace qx::gui
