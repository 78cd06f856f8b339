#include "core/rules/stations/mailbox_options.h"

#include <string>

namespace qx::core {
namespace {

constexpr int kRoutingMailboxes = static_cast<int>(MAILBOX_COUNT);

}  // namespace

std::optional<Text> routingMailboxStored(std::string_view shown) {
  if (shown == kDestinationUnd) return Text(kDestinationUnd);
  for (int m = 0; m < kRoutingMailboxes; ++m)
    if (shown == std::to_string(m)) return std::to_string(DEST_ROUTING_MAILBOX_FIRST + m);
  return std::nullopt;
}

std::optional<Text> routingMailboxShown(std::string_view stored) {
  if (stored == kDestinationUnd) return Text(kDestinationUnd);
  // Read as the sender reads it: " 351" and "0351" go out as 351, so they show mailbox 7.
  const int m = leadingNumber(stored) - DEST_ROUTING_MAILBOX_FIRST;
  if (m < 0 || m >= kRoutingMailboxes) return std::nullopt;
  return std::to_string(m);
}

std::optional<Correction> checkRoutingMailbox(std::string_view shown) {
  if (routingMailboxStored(shown)) return std::nullopt;
  return Correction{Text(kDestinationUnd), "This value is invalid and will be set to UND."};
}

std::optional<Correction> checkRetentionDays(int days) {
  if (days >= 0 && days <= 90) return std::nullopt;
  return Correction{"0",
                    "The Message Retention Time is out of range and will be set to a default "
                    "value."};
}

std::optional<Correction> checkMaxMessages(int messages) {
  if (messages >= 0 && messages <= 99) return std::nullopt;
  return Correction{"20",
                    "The Number of Messages is out of range and will be set to a default value."};
}

}  // namespace qx::core
