#pragma once
// Session values the logon sets and later frames carry, beside the session flags of
// core/database/session_state.h: the access level granted at logon (it goes into every request,
// write and utility frame), whether station navigation continues to the voice-mail ports, and
// the phone-programming override of a repeated logon.
#include <atomic>

namespace qx::link {

struct LinkState {
  std::atomic<int> g_access_level{0};
  std::atomic<int> g_vm_ports_in_navigation{0};
  std::atomic<int> g_override_phone_programming{0};
};

}  // namespace qx::link

inline qx::link::LinkState g_link_state;
inline auto& g_access_level = g_link_state.g_access_level;
inline auto& g_vm_ports_in_navigation = g_link_state.g_vm_ports_in_navigation;
inline auto& g_override_phone_programming = g_link_state.g_override_phone_programming;
