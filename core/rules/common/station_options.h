#pragma once
// The rules of a station's options (programs 1802 and 1807) that need no window: what the
// checks of the Options page accept and put in place of a bad entry, and what its stores write.
// The field checks and every store share them, so an entry one of them lets through is never
// refused or changed by another.
#include <optional>
#include <string>
#include <string_view>

#include "core/rules/common/destination_lookup.h"

namespace qx::core {

// Ring Down Type (g_station_ring_down_type).
enum RingDownType : int {
  RING_DOWN_NONE = 0,
  RING_DOWN_EXTENSION = 1,
  RING_DOWN_PERSONAL_SPEED_DIAL = 2,
  RING_DOWN_SYSTEM_SPEED_DIAL = 3,
};

// Hunting Type (g_station_hunt_type): 0 None, 1..4 the trunk and busy kinds, 5 UCD, 6 ACD.
inline constexpr int HUNT_TYPE_NONE = 0;
inline constexpr int HUNT_TYPE_UCD = 5;
inline constexpr int HUNT_TYPE_ACD = 6;

// Caller ID Log Type (g_station_cid_log_type).
enum CidLogType : int { CID_LOG_NONE = 0, CID_LOG_PERSONAL = 1, CID_LOG_GROUP = 2 };

// Prime Line Type as the page lists it ("Key ", "Line", "None", "Group"); Group is stored as
// Line with the group's key code 240..248.
enum PrimeLineChoice : int {
  PRIME_LINE_KEY = 0,
  PRIME_LINE_LINE = 1,
  PRIME_LINE_NONE = 2,
  PRIME_LINE_GROUP = 3,
};
inline constexpr int PRIME_LINE_ICM_KEY_CODE = 17;

// A bad entry's replacement and the text that says so.
struct Correction {
  Text value;
  std::string_view message;
};

// ---- Destinations -------------------------------------------------------------------------

// The scope a hunting destination's check searches: the ACD/UCD pilots for the UCD and ACD
// types, every destination otherwise.
unsigned huntCheckScope(int huntType);

// How an entered destination (Operator, ring-down Destination of type Extension, hunting
// Destination) goes into its table. An entry the user did not edit keeps the stored value, also
// one that names nothing the page can show.
struct DestinationEntry {
  enum Kind { Keep, Store, BadForm, NoMatch } kind;
  Text stored;  // Store: the text to write
};
DestinationEntry enterDestination(const DestinationLookup& lookup, std::string_view entered,
                                  bool edited, unsigned scope);

// ---- Ring down ----------------------------------------------------------------------------

// The bins a speed-dial ring-down destination may name: 701..720 personal, and by the system
// speed-dial digits 20..29, 200..299 or 2000..2999; nullopt for a digits setting outside 0..2.
struct BinRange {
  int first;
  int last;
};
std::optional<BinRange> ringDownBins(int ringDownType, int speedDialDigits);

// A speed-dial ring-down destination names a bin of its range in plain decimal form.
bool isRingDownBin(int ringDownType, std::string_view text, int speedDialDigits);

// What a store writes for a speed-dial ring-down destination: the entry when it is a bin of
// the range, else the range's first bin; nullopt leaves the table (digits setting unknown).
std::optional<Text> storedRingDownBin(int ringDownType, std::string_view text, int speedDialDigits);

// The text a change of the Ring Down Type puts into the Destination.
Text ringDownDestinationForType(int ringDownType, int speedDialDigits, const Text& firstExtension,
                                const Text& current);

// The ring-down Destination's check: the first correction of the entry, if any (the lookup of
// an Extension entry restores `restored`, what the table holds, shown).
std::optional<Correction> checkRingDownDestination(const DestinationLookup& lookup, int type,
                                                   std::string_view text, int speedDialDigits,
                                                   const Text& restored);
// The hunting Destination's check.
std::optional<Correction> checkHuntDestination(const DestinationLookup& lookup, int huntType,
                                               std::string_view text, const Text& restored);

// ---- Caller ID log, speed dial block, prime line, ANI, PIN ---------------------------------

// Records a type may hold: Personal 1..99, Group 1..8 (stored as 100..107 on the wire, so any
// other count would read back as another type); None holds 0.
bool cidRecordsValid(int type, int records);
// The records a store writes: valid ones as they are, else 1 (None: 0).
int cidRecordsStored(int type, int records);
// The records a load shows: every count the check and the store accept as it is held (also a
// Personal 99), else Personal 1, Group 0 (None: 0).
int cidRecordsShown(int type, int records);
// The records a change of the type leaves: Personal keeps 10..98, else 10; Group keeps 1..8,
// else 1.
int cidRecordsForType(int type, int records);
// The Records field's check.
std::optional<Correction> checkCidRecords(int type, int records);

bool speedDialBlockValid(int block);  // 0..62
// The factory block of a station (1-based): station + 5 for stations 1..57, else 0.
int speedDialBlockFactory(int station);

// What the Prime Line fields show for the stored type and key code, and what they store.
struct PrimeLineFields {
  int choice = PRIME_LINE_KEY;  // PrimeLineChoice; another stored type is shown as it is
  int keyIndex = 0;             // "ICM Key", "Fkey 1".."Fkey 24"; -1 for a key code of no key
  int number = 0;               // Line/Group
};
PrimeLineFields primeLineShown(int storedType, int keyCode);
// The type and key code the fields store; the key code stays `keyCode` where the fields name
// none (a Key choice without a key, a Group number outside 90..98).
struct PrimeLineStored {
  int type;
  int keyCode;
};
PrimeLineStored primeLineStored(const PrimeLineFields& fields, int keyCode);
// The Line/Group number a change of the type leaves.
int primeLineNumberForChoice(int choice, int number);
// The Line/Group field's check: Line 1..6 (QX1000) or 1..64, Group 90..98.
std::optional<Correction> checkPrimeLineNumber(int choice, int number, int model);

// The characters a dialled code keeps: 0-9, * and #, in their order.
Text dialCharacters(std::string_view text);
std::optional<Correction> checkAniId(std::string_view text);
std::optional<Correction> checkPinCode(std::string_view text);

// ---- Texts --------------------------------------------------------------------------------

inline constexpr std::string_view kOperatorBadForm =
    "The Data entered for the operator extension is invalid and will be set to UND";
inline constexpr std::string_view kOperatorNoMatch =
    "The extension entered for the operator extension is invalid.  This items original value "
    "will be restored.";
inline constexpr std::string_view kRingDownBadForm =
    "The Data entered for the Ring Down Destination is invalid and will be set to UND";
inline constexpr std::string_view kRingDownNoMatch =
    "The extension entered for the ring down destination is invalid.  This items original value "
    "will be restored.";
inline constexpr std::string_view kHuntBadForm =
    "The Data entered for the Hunt Destination Master is invalid and will be set to UND";
inline constexpr std::string_view kHuntNoMatch =
    "The extension entered for the Hunt Destination is invalid.  This items original value will "
    "be restored.";
inline constexpr std::string_view kSpeedDialBlockInvalid = "The Speed Dial Block is invalid.";

}  // namespace qx::core
