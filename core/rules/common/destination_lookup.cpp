/*
 * Converts between the extension numbers that users type and the destination codes that the tables
 * store. Typed text goes through find, which searches the tables in scope and returns a code.
 * Stored text goes through storedCode, which parses and range-checks it, and then through
 * extensionOf, which reads the matching entry. The scope bits limit both paths, but only names,
 * and find through it, depends on the model.
 */
#include "core/rules/common/destination_lookup.h"

#include "core/database/session_state.h"

namespace qx::core {
namespace {

constexpr int kGroups = static_cast<int>(GROUP_COUNT);
constexpr int kVoiceMailFirst = static_cast<int>(VOICE_MAIL_PORT_FIRST);
constexpr int kPorts = static_cast<int>(STATION_PORT_COUNT);
constexpr int kMailboxes = 16;

// Unset entries are rejected before the comparison, so an unused table slot can never be taken for
// a destination.
bool matches(const Text& entry, std::string_view extension) {
  return entry != kDestinationUnd && !entry.empty() && entry == extension;
}

}  // namespace

DestinationLookup DestinationLookup::current() {
  return DestinationLookup(g_database, g_system_model.load());
}

// Only ports depend on the model. The port bit is removed before the call to shows, which would
// otherwise accept every station table index.
bool DestinationLookup::names(int code, unsigned scope) const {
  if ((scope & DEST_SCOPE_PORTS) != 0u) {
    const int stations = m_model == MODEL_QX2000 ? static_cast<int>(STATION_COUNT_QX2000)
                                                 : static_cast<int>(STATION_COUNT_QX1000);
    if ((code >= 0 && code < stations) || (code >= kVoiceMailFirst && code < kPorts)) return true;
  }
  return shows(code, scope & ~static_cast<unsigned>(DEST_SCOPE_PORTS));
}

bool DestinationLookup::shows(int code, unsigned scope) {
  if ((scope & DEST_SCOPE_PORTS) != 0u && code >= 0 && code < kPorts) return true;
  if ((scope & DEST_SCOPE_ACD) != 0u && code >= DEST_UCD_PILOT_FIRST &&
      code < DEST_UCD_PILOT_FIRST + kGroups)
    return true;
  if ((scope & DEST_SCOPE_RING_GROUPS) != 0u && code >= DEST_RG_PILOT_FIRST &&
      code < DEST_RG_PILOT_FIRST + kGroups)
    return true;
  return (scope & DEST_SCOPE_MAILBOXES) != 0u && code >= DEST_ROUTING_MAILBOX_FIRST &&
         code < DEST_ROUTING_MAILBOX_FIRST + kMailboxes;
}

std::optional<Text> DestinationLookup::extensionOf(int code, unsigned scope) const {
  // This check bounds every index below: it rejects negative codes, gaps between the ranges and
  // kinds outside the scope.
  if (!shows(code, scope)) return std::nullopt;
  // The ranges are tested from the highest start downward, so one comparison each is enough. Code
  // 330 is below the mailboxes and not below 328, so it reads ring group entry 330 - 328 = 2.
  if (code >= DEST_ROUTING_MAILBOX_FIRST) return std::to_string(code - DEST_ROUTING_MAILBOX_FIRST);
  if (code >= DEST_RG_PILOT_FIRST)
    return m_db.g_ring_group_master_ext[static_cast<std::size_t>(code - DEST_RG_PILOT_FIRST)];
  if (code >= DEST_UCD_PILOT_FIRST)
    return m_db.g_acd_master_ext[static_cast<std::size_t>(code - DEST_UCD_PILOT_FIRST)];
  return m_db.g_station_ext_number[static_cast<std::size_t>(code)];
}

std::optional<int> DestinationLookup::find(std::string_view extension, unsigned scope) const {
  if (extension.empty() || extension == kDestinationUnd) return std::nullopt;
  if ((scope & DEST_SCOPE_PORTS) != 0u)
    for (int p = 0; p < kPorts; ++p)
      if (names(p, DEST_SCOPE_PORTS) &&
          matches(m_db.g_station_ext_number[static_cast<std::size_t>(p)], extension))
        return p;
  if ((scope & DEST_SCOPE_ACD) != 0u)
    for (int k = 0; k < kGroups; ++k)
      if (matches(m_db.g_acd_master_ext[static_cast<std::size_t>(k)], extension))
        return DEST_UCD_PILOT_FIRST + k;
  if ((scope & DEST_SCOPE_RING_GROUPS) != 0u)
    for (int k = 0; k < kGroups; ++k)
      if (matches(m_db.g_ring_group_master_ext[static_cast<std::size_t>(k)], extension))
        return DEST_RG_PILOT_FIRST + k;
  // Mailboxes have no table; the typed text must equal the plain decimal number, so "7" gives 344
  // + 7 = 351 and "07" gives nothing.
  if ((scope & DEST_SCOPE_MAILBOXES) != 0u)
    for (int m = 0; m < kMailboxes; ++m)
      if (extension == std::to_string(m)) return DEST_ROUTING_MAILBOX_FIRST + m;
  return std::nullopt;
}

std::optional<int> DestinationLookup::storedCode(std::string_view stored, unsigned scope) const {
  // "UND" holds no number, so it is sorted out before parsing.
  if (stored == kDestinationUnd) return std::nullopt;
  const int code = leadingNumber(stored);
  if (!shows(code, scope)) return std::nullopt;
  return code;
}

bool DestinationLookup::isForeign(std::string_view stored, unsigned scope) const {
  return stored != kDestinationUnd && !storedCode(stored, scope);
}

Text DestinationLookup::display(std::string_view stored, unsigned scope) const {
  const auto code = storedCode(stored, scope);
  if (!code) return Text(kDestinationUnd);
  // The optional holds a value here, because storedCode has already passed the same code and scope
  // through shows.
  return *extensionOf(*code, scope);
}

}  // namespace qx::core
