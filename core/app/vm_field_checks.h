#pragma once
// Checks and messages of the voice-mail pages that need no widget.
//
// An extension typed into a voice-mail field is first tested for its form (isPlainNumber), then
// looked up among the destinations the field accepts (core/app/destination_lookup.h). "UND" is
// the field's own word for none and is never tested as a number.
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

// The names of the eight voice-mail ports from the shared name: its last "#" becomes the port
// digit, unless that "#" is the name's first character (then every port gets the name as it is).
std::string vmPortName(std::string_view name, int port);  // port 0..7 for 201..208

}  // namespace qx::core
