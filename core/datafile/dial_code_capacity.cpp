#include "core/datafile/dial_code_capacity.h"

#include <algorithm>

namespace qx::datafile {
namespace {

template <class Codes>
int filled(const Codes& codes) {
  return static_cast<int>(
      std::count_if(codes.begin(), codes.end(), [](const std::string& c) { return !c.empty(); }));
}

constexpr int familyWeight(std::size_t family) {
  return family == TOLL_FAMILY_SIX_DIGIT_ANALYSIS || family == TOLL_FAMILY_NON1_PLUS_SIX_DIGIT ? 2
                                                                                               : 1;
}

constexpr std::size_t kHnpaCount = 35, kHnpaExceptionCount = 36, kFnpaExceptionCount = 37;

}  // namespace

int dialCodeUnits(const core::SystemDatabase& db) {
  int units = 0;
  for (std::size_t f = 0; f < TOLL_FAMILY_COUNT; ++f) {
    for (std::size_t l = 0; l < TOLL_LEVEL_COUNT; ++l) {
      units += familyWeight(f) * filled(db.g_toll_code_table[f][l].code);
    }
  }
  return units + filled(db.g_cid_hnpa_code.code) + 2 * filled(db.g_cid_hnpa_exception.code) +
         2 * filled(db.g_cid_fnpa_exception.code);
}

void recountTollCodes(core::SystemDatabase& db) {
  for (std::size_t f = 0; f < TOLL_FAMILY_COUNT; ++f) {
    for (std::size_t l = 0; l < TOLL_LEVEL_COUNT; ++l) {
      db.g_dial_code_count[TOLL_LEVEL_COUNT * f + l] = filled(db.g_toll_code_table[f][l].code);
    }
  }
}

void recountCallerIdCodes(core::SystemDatabase& db) {
  db.g_dial_code_count[kHnpaCount] = filled(db.g_cid_hnpa_code.code);
  db.g_dial_code_count[kHnpaExceptionCount] = filled(db.g_cid_hnpa_exception.code);
  db.g_dial_code_count[kFnpaExceptionCount] = filled(db.g_cid_fnpa_exception.code);
}

void restoreDialCodeTables(core::SystemDatabase& db, const core::SystemDatabase& from) {
  db.g_toll_code_table = from.g_toll_code_table;
  db.g_cid_hnpa_code = from.g_cid_hnpa_code;
  db.g_cid_hnpa_exception = from.g_cid_hnpa_exception;
  db.g_cid_fnpa_exception = from.g_cid_fnpa_exception;
  recountTollCodes(db);
  recountCallerIdCodes(db);
}

}  // namespace qx::datafile
