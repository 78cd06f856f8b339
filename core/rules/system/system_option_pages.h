#pragma once
// The rules of the System Options sheet's Setup, Options, Ring Over Page and PBX Codes pages
// that need no window: what their checks accept, the texts of their corrections, how an entered
// destination becomes the code the tables keep, and the voice-mail type and master that the
// Options page derives from the slot cards.
#include <string>
#include <string_view>

#include "core/rules/common/destination_lookup.h"

namespace qx::core {

// g_system_options.relay1_type and relay2_type.
enum RelayType : int {
  RELAY_NOT_ASSIGNED = 0,
  RELAY_DOOR_BOX = 1,
  RELAY_PAGE_CONTROL = 2,
};

// g_ring_over_page.ring_source_type.
enum RingSourceType : int {
  RING_SOURCE_NONE = 0,
  RING_SOURCE_EXTENSION = 1,
  RING_SOURCE_TRUNK = 2,
};

inline constexpr int OPERATOR_COUNT = 4;

// The ring source as the table keeps "none".
inline constexpr std::string_view kRingSourceNone = "65535";

// ---- Messages ----------------------------------------------------------------------------

std::string operatorFormMessage(int operatorNumber);     // 1..4
std::string operatorRestoreMessage(int operatorNumber);  // 1..4
std::string pbxCodeMessage(int code);                    // 0..9
inline constexpr std::string_view kPhoneCharactersMessage =
    "There were invalid characters entered for System Phone Number.  Valid characters are 0-9, "
    "F, W, P, #, and *.  All other characters have been removed.";
inline constexpr std::string_view kHuntMasterFormMessage =
    "The Data entered for the Hunt Destination Master is invalid and will be set to UND";
inline constexpr std::string_view kOverflowRestoreMessage =
    "The extension entered for the overflow destination is invalid.  This items original value "
    "will be restored.";
inline constexpr std::string_view kRingSourceFormMessage =
    "The Data entered for the Ring Source is invalid and will be set to UND";
inline constexpr std::string_view kRingSourceRestoreMessage =
    "The extension entered for the ring source is invalid.  This items original value will be "
    "restored.";

// ---- Entered destinations ------------------------------------------------------------------

// What an entered extension of a destination field becomes. The form is an extension number's:
// digits without a leading zero, or "UND"; a sign, a blank or a letter is malformed and is not
// looked up.
struct EnteredDestination {
  enum Kind { Undefined, Malformed, Found, NoMatch } kind;
  int code = 0;  // Found: the DestinationCode
};
EnteredDestination enteredDestination(const DestinationLookup& lookup, std::string_view entered,
                                      unsigned scope);

// ---- Setup page ----------------------------------------------------------------------------

// A character of the system phone number: 0-9, F, W, P, # and *.
bool isSystemPhoneCharacter(char c);
// The phone number with only those characters, in their order.
std::string keepSystemPhoneCharacters(std::string_view phone);

// ---- Ring Over Page --------------------------------------------------------------------------

// What the Extension edit shows for a stored ring source: the entry of the station table it
// names, whatever the model; "UND" for 65535 and for anything beyond the table; an empty text
// reads as port 0.
Text ringSourceDisplay(const DestinationLookup& lookup, std::string_view stored);

// ---- Options page ----------------------------------------------------------------------------

// The voice-mail type and master text of program 0201 as the slot cards and ACD/UCD group 1 make
// them: a voice-mail card in any slot gives VOICE_MAIL_CARD; without one the stored type stays,
// except that VOICE_MAIL_CARD becomes VOICE_MAIL_NONE. The master is group 1's master extension
// unless the type is VOICE_MAIL_NONE ("UND").
struct VoiceMailFields {
  int type;
  Text master;  // an extension, or "UND"
};
VoiceMailFields deriveVoiceMail(const SystemDatabase& db);

// ---- PBX Codes page --------------------------------------------------------------------------

// Empty, "**", a digit and a star, a star and a digit, or a number 0..99 in its plain form.
bool isPbxAccessCode(std::string_view code);

}  // namespace qx::core
