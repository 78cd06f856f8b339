#include "core/datafile/dial_code_capacity.h"

namespace qx::datafile {
namespace {

void recountTable(core::SystemDatabase& db, core::DialCodeTableId t, bool compact = true) {
  const auto codes = core::DialCodeStore(db).codes(t);
  // Codes after an empty slot move up: the senders and the pages take a table from slot 0 on.
  if (compact) core::compactDialCodes(codes);
  db.g_dial_code_count[t.count] = core::filledDialCodes(codes);
}

}  // namespace

void recountTollCodes(core::SystemDatabase& db) {
  for (std::size_t k = 0; k < TOLL_FAMILY_COUNT * TOLL_LEVEL_COUNT; ++k)
    recountTable(db, core::DialCodeTableId{k});
}

void recountCallerIdCodes(core::SystemDatabase& db) {
  for (std::size_t k :
       {core::DIAL_CODE_HNPA, core::DIAL_CODE_HNPA_EXCEPTION, core::DIAL_CODE_FNPA_EXCEPTION})
    recountTable(db, core::DialCodeTableId{k});
}

void restoreDialCodeTables(core::SystemDatabase& db, const core::SystemDatabase& from) {
  db.g_toll_code_table = from.g_toll_code_table;
  db.g_cid_hnpa_code = from.g_cid_hnpa_code;
  db.g_cid_hnpa_exception = from.g_cid_hnpa_exception;
  db.g_cid_fnpa_exception = from.g_cid_fnpa_exception;
  // The tables as they were, gaps included.
  for (std::size_t k = 0; k < DIAL_CODE_COUNT_ENTRIES; ++k)
    recountTable(db, core::DialCodeTableId{k}, false);
}

}  // namespace qx::datafile
