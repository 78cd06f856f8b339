#pragma once
// The rules of a trunk's setup and options (programs 1001 and 1003) that need no window: the
// gain texts of the Setup page, the Caller ID Type a QX1000 accepts, and how an entered ring
// destination or operator goes into its table. The pages' stores and their navigation share
// them.
#include <string>
#include <string_view>

#include "core/rules/common/destination_lookup.h"
#include "core/rules/common/station_options.h"

namespace qx::core {

// ---- Setup (1001) -------------------------------------------------------------------------

inline constexpr int kTrunkGainSteps = 61;  // index 0 = +15.0 dB ... 30 = 0.0 dB ... 60 = -15.0 dB
// The list text of gain index i (0..60), blanks and all.
std::string trunkGainText(int index);

// Caller ID Type (g_trunk_caller_id_type).
enum TrunkCallerIdType : int {
  TRUNK_CID_NONE = 0,
  TRUNK_CID_DSP = 1,
  TRUNK_CID_ATRU_DBU = 2,
  TRUNK_CID_T1E1_ANI = 3,
  TRUNK_CID_CALL_WAITING = 4,
};
// The ANI/DNIS lists apply only to this type.
inline bool aniListsApply(int callerIdType) { return callerIdType == TRUNK_CID_T1E1_ANI; }
// A QX1000 knows None and DSP only.
inline bool callerIdTypeAllowed(int callerIdType, int model) {
  return model != MODEL_QX1000 || callerIdType == TRUNK_CID_NONE || callerIdType == TRUNK_CID_DSP;
}
inline constexpr std::string_view kCallerIdTypeQx1000 =
    "None and DSP are the only valid entries for a QX1000.  The Caller ID Type shall be set to "
    "DSP. ";

// ---- Options (1003) -----------------------------------------------------------------------

// Music On Hold Source list: items 0..3 are their codes, item 4 a recorded message whose code
// (4..127) is the AIU Extension.
inline constexpr int kMohRecordedMessage = 4;
inline constexpr int kMohRecordedLast = 127;
// The list item of a stored code (-1: none the list has).
int mohSourceItem(int code);

// Ring Destination kinds (g_trunk_*_type): "UND" is a key ring.
enum TrunkDestinationKind : int { TRUNK_DEST_EXTENSION = 0, TRUNK_DEST_KEY_RING = 1 };
inline int destinationKindOf(std::string_view stored) {
  return stored == kDestinationUnd ? TRUNK_DEST_KEY_RING : TRUNK_DEST_EXTENSION;
}
// What a new Extension kind shows.
inline constexpr std::string_view kNewDestinationExtension = "300";

// An edited destination or operator: the format check (a clean decimal number or "UND") only
// where the store asks for it, then the lookup in `scope`.
DestinationEntry enterTrunkDestination(const DestinationLookup& lookup, std::string_view entered,
                                       bool edited, unsigned scope, bool formatCheck);

// The four ring destinations of the Options page, in the order they are stored.
enum TrunkDestination : int {
  TRUNK_DEST_DAY_DIRECT = 0,
  TRUNK_DEST_NIGHT_DIRECT,
  TRUNK_DEST_DAY_OVERFLOW,
  TRUNK_DEST_NIGHT_OVERFLOW,
  TRUNK_DESTINATION_COUNT,
};
// The message of a destination that is no clean number (it becomes "UND").
std::string_view destinationBadForm(int destination);
// The message of a destination that names nothing (it shows the stored one again).
std::string_view destinationNoMatch(int destination);

inline constexpr std::string_view kTrunkOperatorNoMatch =
    "The extension entered for the operator is invalid.";

}  // namespace qx::core
