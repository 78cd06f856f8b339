/*
 * Judges the texts and numbers typed into voice-mail fields and builds the messages for refused
 * ones. Number fields are looked up by control in one constant table of ranges. Next-mailbox
 * entries pass from UND through an optional number test to the mailbox code conversion, and the
 * outcome says which step stopped them.
 */
#include "core/rules/voice_mail/vm_field_checks.h"

#include <string>

#include "core/rules/common/extension_numbers.h"
#include "core/rules/voice_mail/vm_mailboxes.h"

namespace qx::core {

bool VmFieldChecks::isPlainNumber(std::string_view text) {
  // The shared form check accepts UND, so it has to be ruled out here.
  return text != kExtensionUnd && isValidExtensionNumber(text);
}

bool VmFieldChecks::isUndOrPlainNumber(std::string_view text) {
  return isValidExtensionNumber(text);
}

std::string vmMailboxBadForm(std::string_view label) {
  return "The Data entered for " + std::string(label) + " Number is invalid and will be set to UND";
}

std::string vmMailboxNoMatch(std::string_view label, bool restored) {
  return "The extension entered for " + std::string(label) + " is invalid.  " +
         (restored ? "This items original value will be restored."
                   : "This value will be set to UND.");
}

std::string vmPortName(std::string_view name, int port) {
  std::string out(name);
  const std::size_t at = out.rfind('#');
  if (at == std::string::npos || at == 0) return out;
  // Ports 0 to 7 give the digits 1 to 8; a port above 8 would no longer give a digit.
  out[at] = static_cast<char>('1' + port);
  return out;
}

namespace {

// The last two messages spell out their default, so a changed replacement needs a changed message
// as well.
constexpr VmMailboxRange kMailboxRanges[] = {
    {1061, 0, 255, 15,
     "The Screened Transfer Timeout is out of range and will be set to a default value.", true},
    {1062, 0, 99, 5, "The Dial Timeout is out of range and will be set to a default value.", true},
    {1068, 0, 90, 0,
     "The Message Retention Time is out of range and will be set to a default value.", true},
    {1067, 0, 99, 20, "The Number of Messages is out of range and will be set to a default value.",
     true},
    {1070, 0, 255, 15,
     "The value entered is out of range and will be set to the default value of 15.", false},
    {1075, 0, 99, 5, "The value entered is out of range and will be set to the default value of 5.",
     false},
};

}  // namespace

std::span<const VmMailboxRange> vmMailboxRanges() { return kMailboxRanges; }

// The pointer leads into the constant table and stays valid for the whole run.
const VmMailboxRange* vmMailboxRange(int control) {
  for (const VmMailboxRange& r : kMailboxRanges)
    if (r.control == control) return &r;
  return nullptr;
}

bool isNextMailboxText(std::string_view text) {
  return text == "UND" || RoutingMailboxNumberToCode(text).has_value();
}

bool isDecimalIntegerText(std::string_view text) {
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
  // Ten digits are enough for 2147483648 and keep std::stoll from overflowing and throwing.
  if (digits.empty() || digits.size() > 10) return false;
  for (char ch : digits)
    if (ch < '0' || ch > '9') return false;
  if (digits.size() > 1 && digits.front() == '0') return false;
  if (digits == "0" && digits.size() != text.size()) return false;  // "-0" reads back as "0"
  const long long value = std::stoll(std::string(digits));
  // The negative side reaches one further: "-2147483648" passes, "2147483648" fails.
  return text.front() == '-' ? value <= 2147483648LL : value <= 2147483647LL;
}

// "7" is stored as "351" and "16" names no mailbox. "05" is a bad form with the number test, but
// merely no mailbox without it.
NextMailboxEntry nextMailboxEntry(std::string_view shown, bool numberTest) {
  if (shown == "UND") return {NextMailboxEntry::Stored, "UND"};
  if (numberTest && !isDecimalIntegerText(shown)) return {NextMailboxEntry::BadForm, {}};
  if (auto code = RoutingMailboxNumberToCode(shown)) return {NextMailboxEntry::Stored, *code};
  return {NextMailboxEntry::NoMailbox, {}};
}

}  // namespace qx::core
