#include "core/session/flags_in_flight.h"

#include <mutex>

#include "core/database/database.h"
#include "core/session/change_flag_ops.h"

namespace qx::session {

using qx::core::ChangeFlags;

FlagsInFlight::FlagsInFlight(ChangeFlags& live, int program, int model)
    : m_live(live), m_program(program), m_model(model), m_copy(std::make_unique<ChangeFlags>()) {
  std::lock_guard lock(qx::core::databaseMutex());
  m_copy->copyFrom(live);
  m_before = live.values();
  ClearSentProgramFlags(live, program, model);
  const std::vector<int> after = live.values();
  m_taken.resize(after.size());
  for (std::size_t i = 0; i < after.size(); ++i) m_taken[i] = m_before[i] != 0 && after[i] == 0;
}

FlagsInFlight::~FlagsInFlight() { finish(false); }

void FlagsInFlight::finish(bool wentThrough) {
  if (m_finished) return;
  m_finished = true;
  std::lock_guard lock(qx::core::databaseMutex());
  if (wentThrough) ClearSentProgramFlags(*m_copy, m_program, m_model);
  const std::vector<int> sent = m_copy->values();
  const std::vector<qx::core::Flag*> live = m_live.cells();
  for (std::size_t i = 0; i < live.size(); ++i) {
    if (m_taken[i]) {
      // Not sent: marked again, unless a store has marked it meanwhile.
      if (sent[i] != 0 && live[i]->load() == 0) live[i]->store(sent[i]);
    } else if (sent[i] != m_before[i]) {
      // A flag the row's own clear does not cover, changed by a sender.
      live[i]->store(sent[i]);
    }
  }
}

}  // namespace qx::session
