#include "core/rules/system/caller_id_options.h"

namespace qx::core {

int cidGroupSizeDefault(int group) { return group == 0 ? kCidGroupSizeMax : 0; }

bool cidGroupSizeValid(int size) { return size >= 0 && size <= kCidGroupSizeMax; }

int cidRouteOfNumber(int number, int storedRoute) {
  if (number == 0) return CID_CALLBACK_NONE;
  if (number >= 1 && number < kCidTrunkGroupFirst) return CID_CALLBACK_LINE;
  if (number >= kCidTrunkGroupFirst && number <= kCidTrunkGroupLast) return CID_CALLBACK_GROUP;
  return storedRoute;
}

int cidNumberForRoute(int route) {
  switch (route) {
    case CID_CALLBACK_LINE:
      return 1;
    case CID_CALLBACK_GROUP:
      return kCidTrunkGroupFirst;
    default:
      return 0;
  }
}

std::optional<CidCorrection> cidLineGroupOnLeave(int number, int route, int model) {
  switch (route) {
    case CID_CALLBACK_LINE: {
      const int last = model == MODEL_QX1000 ? 6 : 64;
      if (number >= 1 && number <= last) return std::nullopt;
      return CidCorrection{1, kCidLineGroupOutOfRange};
    }
    case CID_CALLBACK_GROUP:
      if (number >= kCidTrunkGroupFirst && number <= kCidTrunkGroupLast) return std::nullopt;
      return CidCorrection{kCidTrunkGroupFirst, kCidLineGroupOutOfRange};
    default:
      if (number == 0) return std::nullopt;
      return CidCorrection{0, {}};
  }
}

std::optional<CidCorrection> cidLineGroupOnStore(int number, int route) {
  switch (route) {
    case CID_CALLBACK_LINE:
      if (number > 64) return CidCorrection{1, kCidLineResetToOne};
      return std::nullopt;
    case CID_CALLBACK_GROUP:
      if (number < kCidTrunkGroupFirst)
        return CidCorrection{kCidTrunkGroupFirst, kCidGroupResetToNinety};
      return std::nullopt;
    default:
      if (number == 0) return std::nullopt;
      return CidCorrection{0, {}};
  }
}

}  // namespace qx::core
