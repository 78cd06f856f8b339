#pragma once
// Checks and messages of the voice-mail pages that need no widget.
//
// An extension typed into a voice-mail field is first tested for its form (isPlainNumber), then
// looked up among the destinations the field accepts (core/rules/common/destination_lookup.h).
// "UND" is the field's own word for none and is never tested as a number.
#include <span>
#include <string>
#include <string_view>

namespace qx::core {

struct VmFieldChecks {
  // Digits without a leading zero ("0" itself is fine) up to 2147483647; "UND", a sign, a blank
  // or a letter fail.
  static bool isPlainNumber(std::string_view text);
  // "UND" or a plain number: a form the lookup may be asked about.
  static bool isUndOrPlainNumber(std::string_view text);
};

// The Setup page (programs 8001 and 8002).
inline constexpr const char* kVmMasterBadForm =
    "The Data entered for the Hunt Destination Master is invalid and will be set to UND";
inline constexpr const char* kVmMasterNoMatch =
    "The extension entered for the Master Extension is invalid.  This items original value will "
    "be restored.";
inline constexpr const char* kVmOperatorBadForm =
    "The Data entered for the operator extension is invalid and will be set to UND";
inline constexpr const char* kVmOperatorNoMatch =
    "The extension entered for the operator extension is invalid.  This items original value "
    "will be restored.";
inline constexpr const char* kVmCardTypeWithoutCard =
    "You cannot assign an Vandrelux Type here without having an Vandrelux card installed in "
    "program 9902.";

// A mailbox field of an answer table, named by its label ("Default Mailbox", "Entry 4 Mailbox"):
// the text that is no number, and the number that names no mailbox, which either takes the
// field back to its stored value or (an entry left) sets it to UND.
std::string vmMailboxBadForm(std::string_view label);
std::string vmMailboxNoMatch(std::string_view label, bool restored);

// The names of the eight voice-mail ports from the shared name: its last "#" becomes the port
// digit, unless that "#" is the name's first character (then every port gets the name as it is).
std::string vmPortName(std::string_view name, int port);  // port 0..7 for 201..208

// ---- The mailbox pages (programs 8005 and 8006) -------------------------------------------

// A number field of a mailbox page, checked as it is left: outside min..max it takes the
// replacement with the message. The Call Routing, Announcement and Subscriber fields show an
// accepted number again as the number ("007" becomes "7"); the Directory ones keep the text.
struct VmMailboxRange {
  int control;
  int min;
  int max;
  int replacement;
  const char* message;
  bool showsAccepted;
};

// The six number fields; both families give them the same control numbers.
std::span<const VmMailboxRange> vmMailboxRanges();
// The range of the field with `control`, null for any other control.
const VmMailboxRange* vmMailboxRange(int control);

// A next call routing mailbox as it is left: exactly "UND" or "0" to "15" (no blank, no leading
// zero, no other case).
bool isNextMailboxText(std::string_view text);
// The number test of the write-back: the text is a whole number written as the decimal text of
// its value ("-1" and "16" pass; "05", "+5", " 5", "5a" and "" fail).
bool isDecimalIntegerText(std::string_view text);

// What a next call routing mailbox entry stores when its page is written back.
struct NextMailboxEntry {
  enum Outcome { Stored, BadForm, NoMailbox } outcome;
  std::string code;  // Stored: "UND" or "344".."359"
};
// `numberTest` false: the Directory entry, which has no form test.
NextMailboxEntry nextMailboxEntry(std::string_view shown, bool numberTest);

inline constexpr const char* kVmNextMailboxInvalid =
    "This value is invalid and will be set to UND.";
inline constexpr const char* kVmSubNextMailboxBadForm =
    "The Data entered for Next Call Route Mailbox Number is invalid and will be set to UND";
inline constexpr const char* kVmSubNextMailboxNoMailbox =
    "The extension entered for Next Call Route Mailbox is invalid.  This items original value "
    "will be restored.";
inline constexpr const char* kVmAnnNextMailboxBadForm =
    "The Data entered for Next Announce Call Route Mailbox Number is invalid and will be set to "
    "UND";
inline constexpr const char* kVmAnnNextMailboxNoMailbox =
    "The extension entered for Next Announce Call Route Mailbox is invalid.  This items original "
    "value will be restored.";
inline constexpr const char* kVmDirNextMailboxNoMailbox =
    "The extension entered for Next Directory Call Route Mailbox is invalid.  This items "
    "original value will be restored.";

}  // namespace qx::core
