/*
 * Looks up the accepted range of a voice mail number field by its control id, and strips typed
 * text down to the characters a pager callback may hold. The ranges sit in one constant table
 * behind both lookups, so the span and the pointers handed out stay valid for the whole run.
 * Nothing here compares a value with its range or puts the replacement in; the caller does that.
 */
#include "core/rules/voice_mail/vm_options.h"

#include <array>

namespace qx::core {
namespace {

// The size is fixed at ten: an eleventh row would not compile, and a missing one would leave a
// zeroed row with a null message.
constexpr std::array<VmOptionRange, 10> kRanges = {{
    {1068, 1, 255, 5,
     "The Busy Notification Call Interval is out of range and will be set to a default value."},
    {1067, 1, 255, 30,
     "The Non-Pager Call Interval is out of range and will be set to a default value."},
    {1069, 1, 255, 60,
     "The RNA Notification Call Interval is out of range and will be set to a default value."},
    {1070, 1, 99, 5,
     "The RNA Number of Rings Notification is out of range and will be set to a default "
     "value."},
    {1071, 1, 99, 10,
     "The Number of Notification Attempts is out of range and will be set to a default value."},
    {1060, 1, 4095, 120,
     "The Subscriber Message Length is out of range and will be set to a default value."},
    {1061, 1, 4095, 120,
     "The Non-Subscriber Message Length is out of range and will be set to a default value."},
    // Accepted up to 255 although the unit label says 60: the system takes the byte.
    {1062, 1, 255, 5,
     "The Message Backup Adv. Time is out of range and will be set to a default value."},
    {1065, 0, 99, 5, "The Pager Dial Delay is out of range and will be set to a default value."},
    {1066, 1, 255, 30,
     "The Pager Notify Interval is out of range and will be set to a default value."},
}};

}  // namespace

std::span<const VmOptionRange> vmOptionRanges() { return kRanges; }

const VmOptionRange* vmOptionRange(int control) {
  for (const VmOptionRange& r : kRanges)
    if (r.control == control) return &r;
  return nullptr;
}

bool isPagerCallbackCharacter(char c) {
  return (c >= '0' && c <= '9') || c == '*' || c == '#' || c == 'M' || c == 'X';
}

// Lower-case letters are dropped too: "1-800 x5M" gives "18005M". The result may be empty and is
// not cut to kPagerCallbackMaxChars.
std::string filterPagerCallbackNumber(std::string_view text) {
  std::string kept;
  for (char c : text)
    if (isPagerCallbackCharacter(c)) kept.push_back(c);
  return kept;
}

}  // namespace qx::core
