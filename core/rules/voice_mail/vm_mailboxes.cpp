#include "core/rules/voice_mail/vm_mailboxes.h"

#include "core/database/enums.h"

namespace qx::core {
namespace {

constexpr int kRoutingMailboxes = 16;

// The number a text begins with, read as a formatted scan reads a signed decimal; 0 without
// digits. Large values only need to stay large: they name no mailbox either way.
long long leadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    if (value < 1'000'000'000'000LL) value = value * 10 + (text[i] - '0');
  return negative ? -value : value;
}

}  // namespace

std::optional<std::string> RoutingMailboxCodeToNumber(std::string_view stored) {
  if (stored == "UND") return std::string("UND");
  const long long code = leadingNumber(stored);
  if (code < DEST_ROUTING_MAILBOX_FIRST || code >= DEST_ROUTING_MAILBOX_FIRST + kRoutingMailboxes)
    return std::nullopt;
  return std::to_string(code - DEST_ROUTING_MAILBOX_FIRST);
}

std::optional<std::string> RoutingMailboxNumberToCode(std::string_view shown) {
  for (int m = 0; m < kRoutingMailboxes; ++m)
    if (shown == std::to_string(m)) return std::to_string(DEST_ROUTING_MAILBOX_FIRST + m);
  return std::nullopt;
}

}  // namespace qx::core
