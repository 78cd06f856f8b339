/*
 * Decides, for a station's options, whether an entry is acceptable, what replaces a bad one and
 * which value goes into the tables. The functions keep no state of their own: each takes the
 * stored or entered values, with a destination lookup where needed, and returns a result for the
 * caller to show or write. Each field's check, store and type change are separate functions that
 * draw on shared range helpers. The prime line is converted in both directions, from stored type
 * and key code to page fields and back.
 */
#include "core/rules/common/station_options.h"

namespace qx::core {
namespace {

constexpr int kPersonalBinFirst = 701;
constexpr int kPersonalBinLast = 720;
constexpr int kKeyCodeFirstFkey = 25;  // Fkey 1; Fkey 24 is 48
constexpr int kFkeys = 24;
constexpr int kGroupKeyFirst = 240;  // trunk group 90
constexpr int kGroupFirst = 90;
constexpr int kGroupLast = 98;

Text und() { return Text(kDestinationUnd); }

bool isSpeedDialType(int type) {
  return type == RING_DOWN_PERSONAL_SPEED_DIAL || type == RING_DOWN_SYSTEM_SPEED_DIAL;
}

}  // namespace

unsigned huntCheckScope(int huntType) {
  return huntType == HUNT_TYPE_UCD || huntType == HUNT_TYPE_ACD ? DEST_SCOPE_ACD : DEST_SCOPE_ALL;
}

// The order of the tests matters. An unedited entry returns first, so a stored value that would
// fail the later tests is still kept, and UND is accepted before the decimal test and the lookup
// can reject it.
DestinationEntry enterDestination(const DestinationLookup& lookup, std::string_view entered,
                                  bool edited, unsigned scope) {
  if (!edited) return {DestinationEntry::Keep, {}};
  if (entered == kDestinationUnd) return {DestinationEntry::Store, und()};
  if (!isDecimalForm(entered)) return {DestinationEntry::BadForm, {}};
  // What gets stored is the text made from the code found, not the characters typed.
  if (const auto code = lookup.find(entered, scope))
    return {DestinationEntry::Store, DestinationLookup::codeText(*code)};
  return {DestinationEntry::NoMatch, {}};
}

// ---- Ring down ----------------------------------------------------------------------------

std::optional<BinRange> ringDownBins(int ringDownType, int speedDialDigits) {
  if (ringDownType == RING_DOWN_PERSONAL_SPEED_DIAL)
    return BinRange{kPersonalBinFirst, kPersonalBinLast};
  // The digits setting matters only from here on; the personal range is the same under every
  // setting.
  if (ringDownType != RING_DOWN_SYSTEM_SPEED_DIAL) return std::nullopt;
  switch (speedDialDigits) {
    case 0:
      return BinRange{20, 29};
    case 1:
      return BinRange{200, 299};
    case 2:
      return BinRange{2000, 2999};
    default:
      return std::nullopt;
  }
}

bool isRingDownBin(int ringDownType, std::string_view text, int speedDialDigits) {
  const auto bins = ringDownBins(ringDownType, speedDialDigits);
  // The form is tested before the number is read, so only plain decimal text reaches
  // leadingNumber. With digits setting 1, "250" is a bin and "300" is not.
  if (!bins || !isDecimalForm(text)) return false;
  const int bin = leadingNumber(text);
  return bin >= bins->first && bin <= bins->last;
}

// For a system speed dial with digits setting 1, "250" is stored as entered and "345" becomes
// "200". The nullopt case also covers types that are not speed dials.
std::optional<Text> storedRingDownBin(int ringDownType, std::string_view text,
                                      int speedDialDigits) {
  const auto bins = ringDownBins(ringDownType, speedDialDigits);
  if (!bins) return std::nullopt;
  if (isRingDownBin(ringDownType, text, speedDialDigits)) return Text(text);
  return std::to_string(bins->first);
}

Text ringDownDestinationForType(int ringDownType, int speedDialDigits, const Text& firstExtension,
                                const Text& current) {
  switch (ringDownType) {
    case RING_DOWN_NONE:
      return und();
    case RING_DOWN_EXTENSION:
      return firstExtension;
    default:
      if (const auto bins = ringDownBins(ringDownType, speedDialDigits))
        return std::to_string(bins->first);
      // Reached by an unknown type, and by a system speed dial whose digits setting gives no
      // range; the destination then stays as it is.
      return current;
  }
}

std::optional<Correction> checkRingDownDestination(const DestinationLookup& lookup, int type,
                                                   std::string_view text, int speedDialDigits,
                                                   const Text& restored) {
  // An extension can fail in two ways with different replacements: text that is not decimal
  // becomes UND, while a decimal number the lookup does not find goes back to `restored`.
  if (type == RING_DOWN_EXTENSION) {
    if (text == kDestinationUnd) return std::nullopt;
    if (!isDecimalForm(text))
      return Correction{und(),
                        "The extension entered for the ring down destination is invalid.  This "
                        "value will be set to UND."};
    if (!lookup.find(text)) return Correction{restored, kRingDownNoMatch};
    return std::nullopt;
  }
  if (!isSpeedDialType(type)) return std::nullopt;
  const auto bins = ringDownBins(type, speedDialDigits);
  // Without a known range there is nothing to measure the entry against, so it passes;
  // storedRingDownBin returns nullopt in the same case.
  if (!bins || isRingDownBin(type, text, speedDialDigits)) return std::nullopt;
  return Correction{std::to_string(bins->first),
                    type == RING_DOWN_PERSONAL_SPEED_DIAL
                        ? "The personal speed dial bin entered for the ring down destination is "
                          "invalid.  This items default value will be restored."
                        : "The system speed dial bin entered for the ring down destination is "
                          "invalid.  This items default value will be restored."};
}

std::optional<Correction> checkHuntDestination(const DestinationLookup& lookup, int huntType,
                                               std::string_view text, const Text& restored) {
  if (text == kDestinationUnd) return std::nullopt;
  if (!isDecimalForm(text))
    return Correction{und(),
                      "The Data entered for the Hunt Destination 1 is invalid and will be set to "
                      "UND"};
  // The scope follows the hunting type, so the same number can pass for one type and be put back
  // to `restored` under UCD or ACD.
  if (!lookup.find(text, huntCheckScope(huntType))) return Correction{restored, kHuntNoMatch};
  return std::nullopt;
}

// ---- Caller ID log ------------------------------------------------------------------------

bool cidRecordsValid(int type, int records) {
  switch (type) {
    case CID_LOG_NONE:
      return records == 0;
    case CID_LOG_PERSONAL:
      return records >= 1 && records <= 99;
    case CID_LOG_GROUP:
      return records >= 1 && records <= 8;
    // An unknown type accepts any count, so cidRecordsStored and cidRecordsShown pass its count
    // through unchanged.
    default:
      return true;
  }
}

int cidRecordsStored(int type, int records) {
  if (cidRecordsValid(type, records)) return records;
  // Only Personal and Group get the 1, since an unknown type has already returned above.
  return type == CID_LOG_NONE ? 0 : 1;
}

// Differs from cidRecordsStored only for a Group count out of range: 12 is shown as 0 but would be
// stored as 1.
int cidRecordsShown(int type, int records) {
  if (cidRecordsValid(type, records)) return records;
  return type == CID_LOG_PERSONAL ? 1 : 0;
}

// Narrower for Personal than cidRecordsValid, because the count left over belongs to the previous
// type. Going from Group with 8 records to Personal gives 10, and going back to Group turns that
// 10 into 1.
int cidRecordsForType(int type, int records) {
  switch (type) {
    case CID_LOG_NONE:
      return 0;
    case CID_LOG_PERSONAL:
      return records >= 10 && records <= 98 ? records : 10;
    case CID_LOG_GROUP:
      return records >= 1 && records <= 8 ? records : 1;
    default:
      return records;
  }
}

std::optional<Correction> checkCidRecords(int type, int records) {
  if (type == CID_LOG_GROUP && !cidRecordsValid(type, records))
    return Correction{
        "1", "The Number of Group Caller ID Records is out of range and will be set to 1."};
  if (type == CID_LOG_PERSONAL && !cidRecordsValid(type, records))
    return Correction{
        "10", "The Number of Personal Caller ID Records is out of range and will be set to 10."};
  return std::nullopt;
}

// ---- Speed dial block ---------------------------------------------------------------------

bool speedDialBlockValid(int block) { return block >= 0 && block <= 62; }

// Station 1 gets block 6 and station 57 gets block 62, the highest that speedDialBlockValid
// accepts; from station 58 on the result is 0.
int speedDialBlockFactory(int station) { return station >= 1 && station <= 57 ? station + 5 : 0; }

// ---- Prime line ---------------------------------------------------------------------------

PrimeLineFields primeLineShown(int storedType, int keyCode) {
  PrimeLineFields f;
  f.choice = storedType;
  // Group has no stored type of its own, so the key code tells it from a Line: 240 and above means
  // a group.
  if (storedType == PRIME_LINE_LINE && keyCode >= kGroupKeyFirst) f.choice = PRIME_LINE_GROUP;
  switch (f.choice) {
    // Key code 30 gives index 30 - 25 + 1 = 6. The index -1 makes primeLineStored fall back to the
    // key code passed to it, so a code that matches no listed key is not replaced.
    case PRIME_LINE_KEY:
      if (keyCode == PRIME_LINE_ICM_KEY_CODE)
        f.keyIndex = 0;
      else if (keyCode >= kKeyCodeFirstFkey && keyCode < kKeyCodeFirstFkey + kFkeys)
        f.keyIndex = keyCode - kKeyCodeFirstFkey + 1;
      else
        f.keyIndex = -1;
      break;
    case PRIME_LINE_LINE:
      f.number = keyCode;
      break;
    case PRIME_LINE_GROUP:
      // Key code 243 shows as group 243 - 240 + 90 = 93. A code above 248 would give more than 98
      // and shows as 90.
      f.number = keyCode - kGroupKeyFirst + kGroupFirst;
      if (f.number > kGroupLast) f.number = kGroupFirst;
      break;
    case PRIME_LINE_NONE:
      // The key code stays in the number, so that a store writes it back as it was.
      f.number = keyCode == PRIME_LINE_ICM_KEY_CODE ? 0 : keyCode;
      break;
    default:
      break;
  }
  return f;
}

// The reverse of primeLineShown. `keyCode` is the fallback where the fields give no usable key or
// group, and for an unknown type, which is written back with it.
PrimeLineStored primeLineStored(const PrimeLineFields& fields, int keyCode) {
  switch (fields.choice) {
    case PRIME_LINE_KEY:
      if (fields.keyIndex == 0) return {PRIME_LINE_KEY, PRIME_LINE_ICM_KEY_CODE};
      if (fields.keyIndex >= 1 && fields.keyIndex <= kFkeys)
        return {PRIME_LINE_KEY, kKeyCodeFirstFkey + fields.keyIndex - 1};
      return {PRIME_LINE_KEY, keyCode};
    case PRIME_LINE_LINE:
      return {PRIME_LINE_LINE, fields.number};
    case PRIME_LINE_GROUP:
      // Group 93 is stored as type Line with key code 240 + 93 - 90 = 243, the form primeLineShown
      // recognises as a group.
      if (fields.number >= kGroupFirst && fields.number <= kGroupLast)
        return {PRIME_LINE_LINE, kGroupKeyFirst + fields.number - kGroupFirst};
      return {PRIME_LINE_LINE, keyCode};
    case PRIME_LINE_NONE:
      // Mirrors the None case of primeLineShown: key code 17 is shown as 0, and 0 is written back
      // as 17.
      return {PRIME_LINE_NONE, fields.number == 0 ? PRIME_LINE_ICM_KEY_CODE : fields.number};
    default:
      return {fields.choice, keyCode};
  }
}

int primeLineNumberForChoice(int choice, int number) {
  switch (choice) {
    case PRIME_LINE_LINE:
      return number < 64 ? 1 : 0;
    case PRIME_LINE_GROUP:
      return number >= kGroupFirst && number < 99 ? number : kGroupFirst;
    // A Key choice is stored from its key index, not from this number. For None, the 0 makes
    // primeLineStored write the ICM key code.
    case PRIME_LINE_KEY:
    case PRIME_LINE_NONE:
      return 0;
    default:
      return number;
  }
}

std::optional<Correction> checkPrimeLineNumber(int choice, int number, int model) {
  // Correction holds its message as a view, so the text must outlive the call; a string literal
  // does.
  static constexpr std::string_view kText =
      "The value is out of range, and will be reset to the default value.";
  if (choice == PRIME_LINE_LINE) {
    // Every model other than the QX1000 gets the range up to 64. Key and None choices are not
    // checked at all.
    const int last = model == MODEL_QX1000 ? 6 : 64;
    if (number < 1 || number > last) return Correction{"1", kText};
  } else if (choice == PRIME_LINE_GROUP) {
    if (number < kGroupFirst || number > kGroupLast) return Correction{"90", kText};
  }
  return std::nullopt;
}

// ---- ANI and PIN --------------------------------------------------------------------------

Text dialCharacters(std::string_view text) {
  Text kept;
  for (char c : text)
    if ((c >= '0' && c <= '9') || c == '*' || c == '#') kept.push_back(c);
  return kept;
}

std::optional<Correction> checkAniId(std::string_view text) {
  Text kept = dialCharacters(text);
  // dialCharacters only drops characters, so equal lengths mean that nothing was removed. An empty
  // ANI ID passes for the same reason.
  if (kept.size() == text.size()) return std::nullopt;
  return Correction{std::move(kept),
                    "There were invalid characters entered for the ANI ID.  Valid characters are "
                    "0-9 and *.  All other characters have been removed."};
}

std::optional<Correction> checkPinCode(std::string_view text) {
  // An empty PIN is accepted, and it is also what a bad one is replaced with, so the replacement
  // passes this check itself.
  if (text.empty()) return std::nullopt;
  // Both tests are needed: the first fixes the length, the second makes sure that none of the four
  // characters was dropped. "12a4" keeps only three and is refused.
  if (text.size() == 4 && dialCharacters(text).size() == 4) return std::nullopt;
  return Correction{Text(),
                    "There were invalid characters entered for the Pin Code, or the Pin Code is "
                    "not 4 characters long.  Valid characters are 0-9 and *.  This will be set to "
                    "an empty value."};
}

}  // namespace qx::core
