#pragma once
// Programs 1301 and 1302 as the caller-ID Options page takes them: the record count of each
// caller-ID group and the callback route with its trunk line or trunk group.
#include <optional>
#include <string>

#include "core/database/enums.h"

namespace qx::core {

// Entries of g_page_modified of programs 1301 and 1302.
inline constexpr int CID_PM_GROUP_SIZE = 41;
inline constexpr int CID_PM_CALLBACK = 42;

inline constexpr int kCidGroupSizeMax = 99;
inline constexpr int kCidTrunkGroupFirst = 90;
inline constexpr int kCidTrunkGroupLast = 98;

inline constexpr const char* kCidGroupSizeInvalid =
    "The number of records is invalid, and will be reset to the default value.";
inline constexpr const char* kCidLineGroupOutOfRange =
    "The value is out of range, and will be reset to the default value.";
inline constexpr const char* kCidLineResetToOne =
    "This is not a valid value for this Line/Group.  The value will be reset to 1.";
inline constexpr const char* kCidGroupResetToNinety =
    "This is not a valid value for this Line/Group.  The value will be reset to 90.";

// The size a group's entry is reset to: 99 records for group 1 (index 0), none for the others.
int cidGroupSizeDefault(int group);
bool cidGroupSizeValid(int size);

// The route the number stands for (1 to 89 a line, 90 to 98 a group, 0 none); any other
// number keeps the stored route.
int cidRouteOfNumber(int number, int storedRoute);

// The number a newly chosen route starts with.
int cidNumberForRoute(int route);

struct CidCorrection {
  int number;
  std::string message;  // empty: corrected without a word
};

// The check when the Line/Group field is left: a line of the model (1 to 6 or 1 to 64), a
// group 90 to 98, 0 for no route. Nothing when the number stands.
std::optional<CidCorrection> cidLineGroupOnLeave(int number, int route, int model);
// The correction when the page is stored: a line above 64 becomes 1, a group below 90 becomes
// 90, no route 0.
std::optional<CidCorrection> cidLineGroupOnStore(int number, int route);

}  // namespace qx::core
