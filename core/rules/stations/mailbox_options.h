#pragma once
// The rules of a station's mailbox options (program 1808) that need no window: the Next Call
// Routing Mailbox, shown as its number "0" to "15" and kept as its destination code "344" to
// "359" ("UND" both ways), and the field checks of the Mailbox page.
#include <optional>
#include <string_view>

#include "core/rules/common/station_options.h"

namespace qx::core {

// The stored code of a shown mailbox; nullopt for a text that is none of "UND", "0".."15"
// (compared exactly: "07" or "und" name nothing).
std::optional<Text> routingMailboxStored(std::string_view shown);
// The shown number of a stored code, read as the number it holds (leadingNumber); nullopt for a
// code that names no routing mailbox.
std::optional<Text> routingMailboxShown(std::string_view stored);

std::optional<Correction> checkRoutingMailbox(std::string_view shown);
std::optional<Correction> checkRetentionDays(int days);    // 0 (indefinite) or 1..90
std::optional<Correction> checkMaxMessages(int messages);  // 0..99

}  // namespace qx::core
