/*
 * Checks and corrects what is typed into the option fields and builds the texts that report a
 * correction. Destinations pass a form check and then a lookup, phone numbers are filtered, and
 * PBX codes are only judged. Of these functions only deriveVoiceMail reads the database record
 * itself, and it returns its result instead of storing it.
 */
#include "core/rules/system/system_option_pages.h"

#include <algorithm>
#include <iterator>

#include "core/rules/common/extension_numbers.h"

namespace qx::core {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string operatorFormMessage(int operatorNumber) {
  return "The Data entered for Operator Station " + std::to_string(operatorNumber) +
         " is invalid and will be set to UND";
}

std::string operatorRestoreMessage(int operatorNumber) {
  return "The extension entered for Operator " + std::to_string(operatorNumber) +
         " is invalid.  This items original value will be restored.";
}

std::string pbxCodeMessage(int code) {
  return "The Data entered for Access Code " + std::to_string(code) +
         " is invalid and will be cleared";
}

// The form test precedes the lookup, so Malformed means the text was never searched for, and
// NoMatch means it was well formed but not found in `scope`. `code` stays 0 unless the kind is
// Found.
EnteredDestination enteredDestination(const DestinationLookup& lookup, std::string_view entered,
                                      unsigned scope) {
  if (entered == kDestinationUnd) return {EnteredDestination::Undefined};
  if (!isValidExtensionNumber(entered)) return {EnteredDestination::Malformed};
  if (const auto code = lookup.find(entered, scope)) return {EnteredDestination::Found, *code};
  return {EnteredDestination::NoMatch};
}

// Letters count as capitals only: "f12" is filtered down to "12".
bool isSystemPhoneCharacter(char c) {
  return isDigit(c) || c == 'F' || c == 'W' || c == 'P' || c == '#' || c == '*';
}

std::string keepSystemPhoneCharacters(std::string_view phone) {
  std::string kept;
  std::copy_if(phone.begin(), phone.end(), std::back_inserter(kept), isSystemPhoneCharacter);
  return kept;
}

Text ringSourceDisplay(const DestinationLookup& lookup, std::string_view stored) {
  // 65535 lies outside every port: the display of a code that names nothing is "UND".
  return lookup.display(stored, DEST_SCOPE_PORTS);
}

VoiceMailFields deriveVoiceMail(const SystemDatabase& db) {
  const auto& cards = db.g_slot_station_card_type;
  const bool card = std::any_of(cards.begin(), cards.end(), [](int type) {
    return type == STATION_CARD_VANDRELUX_4_PORT || type == STATION_CARD_VANDRELUX_8_PORT;
  });
  int type = db.g_system_options.voice_mail_type;
  if (card)
    type = VOICE_MAIL_CARD;
  else if (type == VOICE_MAIL_CARD)
    type = VOICE_MAIL_NONE;
  // Tests the corrected type, not the stored one, so a stored VOICE_MAIL_CARD with no card in any
  // slot gives "UND" as well.
  return {type, type == VOICE_MAIL_NONE ? Text(kDestinationUnd) : db.g_acd_master_ext[0]};
}

bool isPbxAccessCode(std::string_view code) {
  switch (code.size()) {
    case 0:
      return true;
    case 1:
      return isDigit(code[0]);
    case 2:
      if (code == "**") return true;
      if ((isDigit(code[0]) && code[1] == '*') || (code[0] == '*' && isDigit(code[1]))) return true;
      // Two digits must not begin with 0: "10" passes, "05" and "00" do not, while a lone "0" was
      // accepted above.
      return isDigit(code[0]) && isDigit(code[1]) && code[0] != '0';
    default:
      return false;
  }
}

}  // namespace qx::core
