/*
 * Converts next call routing mailboxes between the stored destination code and the number shown,
 * leaving UND to pass only from stored to shown.
 */
#include "core/rules/voice_mail/vm_mailboxes.h"

#include "core/database/enums.h"
#include "core/database/number_text.h"

namespace qx::core {
namespace {

constexpr int kRoutingMailboxes = 16;

}  // namespace

std::optional<std::string> RoutingMailboxCodeToNumber(std::string_view stored) {
  if (stored == "UND") return std::string("UND");
  const int code = leadingNumber(stored);
  if (code < DEST_ROUTING_MAILBOX_FIRST || code >= DEST_ROUTING_MAILBOX_FIRST + kRoutingMailboxes)
    return std::nullopt;
  return std::to_string(code - DEST_ROUTING_MAILBOX_FIRST);
}

std::optional<std::string> RoutingMailboxNumberToCode(std::string_view shown) {
  // Comparing whole texts, not values, is what refuses "05" or " 5"; "15" becomes "359".
  for (int m = 0; m < kRoutingMailboxes; ++m)
    if (shown == std::to_string(m)) return std::to_string(DEST_ROUTING_MAILBOX_FIRST + m);
  return std::nullopt;
}

}  // namespace qx::core
