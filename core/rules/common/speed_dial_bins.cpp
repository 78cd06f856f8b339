/*
 * Shows a page of speed-dial rows from a run of bins, stores the edited rows back, and moves bins
 * between the database's blocks and the copies that the pages edit. A bin's status is the length
 * of its number, or a marker for a bin without an entry of its own; a number too long for one bin
 * also takes the next one, which carries the marker. The show and store steps reach the bins
 * through SpeedDialBinRun, so the same rules serve system bins, the personal view and the blocks.
 * A store needs the rows as they were loaded, to tell what the user changed.
 */
#include "core/rules/common/speed_dial_bins.h"

#include <algorithm>

namespace qx::core {
namespace {

constexpr int kGroupLast = TRUNK_GROUP_FIRST + static_cast<int>(TRUNK_GROUP_COUNT) - 1;
constexpr int kGroupCodeFirst = 0xF0;  // trunk group 90 as the system sends it

// The marker is no length, so it is ruled out whatever its value.
bool isLongStatus(int status) {
  return status > kSpeedDialBinChars && status != SPEED_DIAL_EMPTY_BIN;
}

int length(const Text& number) { return static_cast<int>(number.size()); }

// The number a row shows for bin k with `status`, before the field's limit.
Text joinedNumber(const SpeedDialBinRun& run, int k, int status) {
  Text number = run.get(k).number;
  // Covers both layouts: a number split over two bins is put together, and one held whole in its
  // first bin gains nothing from the emptied bin after it. The last bin of a run has no next bin
  // to read.
  if (isLongStatus(status) && k + 1 < run.size()) number += run.get(k + 1).number;
  return number;
}

// A continuation bin: no entry of its own.
SpeedDialBin continuationBin() { return {"", "", SPEED_DIAL_LINE, 0, SPEED_DIAL_EMPTY_BIN}; }

// One row's step of the store; without `out` it only checks. False: a long number in the last
// bin.
bool storeRow(SpeedDialRowArray& rows, const SpeedDialRowArray& loaded, const SpeedDialBinRun& run,
              SpeedDialBinRun* out, int first, int r, const SpeedDialRowRule& rule,
              SpeedDialStoreResult& result) {
  // Even a check changes `rows`, because each row decides how the row below is treated. A caller
  // that only checks has to pass a copy.
  const bool write = out != nullptr;
  SpeedDialRow& row = rows[static_cast<std::size_t>(r)];
  const SpeedDialRow& shown = loaded[static_cast<std::size_t>(r)];
  const int k = first + r;
  const bool lastRow = r + 1 == kSpeedDialRows;
  // Rows that reach past the run have no bin; they are skipped and do not count as refused.
  if (k < 0 || k >= run.size()) return true;
  if (row.blank()) {
    // Just the status changes; the number, name, type and line in the bin stay as they were.
    if (write) out->putStatus(k, SPEED_DIAL_EMPTY_BIN);
    // A station's blank first row continues the bin before the rows, which the other page
    // stores: the row below is a bin of its own, whatever its mark.
    if (rule.personal && r == 0 && first > 0 && !lastRow) rows[1].status = 0;
    return true;
  }
  // A number the field could not show whole is kept whole while the user leaves it alone.
  if (row.number == shown.number && length(shown.number) == kSpeedDialNumberChars) {
    Text whole = joinedNumber(run, k, shown.status);
    // The longer text is taken only if the bin still begins with what the row shows. Otherwise the
    // row's own text is stored.
    if (whole.starts_with(row.number)) row.number = std::move(whole);
  }
  const int len = length(row.number);
  const bool hasNext = k + 1 < run.size();
  if (len > kSpeedDialBinChars) {
    // The one case that refuses a store: there is no bin left for the continuation.
    if (!hasNext) return false;
    if (write) {
      // The whole number goes into the first bin and the next bin is emptied, so a later
      // joinedNumber does not add old digits to it.
      out->put(k, {row.number, row.name, row.type, row.line, len});
      out->put(k + 1, continuationBin());
      // The continuation lies below the rows on screen, so the caller is told that a bin outside
      // its page has changed.
      if (lastRow) result.nextBinWritten = true;
    }
    row.status = len;
    // The row below gives up its bin to this number, and anything entered there is dropped before
    // its own turn comes.
    if (!lastRow) rows[static_cast<std::size_t>(r + 1)] = continuationBin();
    return true;
  }
  // A short number ends any earlier continuation, so the row below is treated as a bin of its own
  // when its turn comes.
  if (!lastRow) rows[static_cast<std::size_t>(r + 1)].status = 0;
  row.status = len;
  if (write) {
    out->put(k, {row.number, row.name, row.type, row.line, len});
    // The bin after the rows continued this one: it becomes an empty bin of its own.
    if (lastRow && isLongStatus(shown.status) && hasNext &&
        run.get(k + 1).status == SPEED_DIAL_EMPTY_BIN) {
      out->put(k + 1, {"", "", SPEED_DIAL_ICM, 0, 0});
      result.nextBinWritten = true;
    }
  }
  return true;
}

}  // namespace

// `digits` is a selector from 0 to 2, not a number of digits: 0 goes with
// g_speed_dial_bin_number_2 and 2 with g_speed_dial_bin_number_4. For any other value there is no
// plan; the paging functions then answer 0 and the block copy does nothing.
std::optional<SpeedDialPlan> speedDialPlan(int digits) {
  switch (digits) {
    case 0:
      return SpeedDialPlan{20, 10, 1};
    case 1:
      return SpeedDialPlan{200, 100, 5};
    case 2:
      return SpeedDialPlan{2000, 1000, 50};
    default:
      return std::nullopt;
  }
}

std::optional<int> speedDialBinLabel(const SystemDatabase& db, int digits, int bin) {
  // Generic, so that the bound comes from the size of whichever table is passed in.
  auto from = [bin](const auto& table) -> std::optional<int> {
    if (bin < 0 || bin >= static_cast<int>(table.size())) return std::nullopt;
    return table[static_cast<std::size_t>(bin)];
  };
  switch (digits) {
    case 0:
      return from(db.g_speed_dial_bin_number_2);
    case 1:
      return from(db.g_speed_dial_bin_number_3);
    case 2:
      return from(db.g_speed_dial_bin_number_4);
    default:
      return std::nullopt;
  }
}

// The selectors treat a large entry differently: 95 becomes 90 for selector 1, while 995 becomes 0
// for selector 2. Negative entries come back unchanged.
int limitSpeedDialBinEntry(int digits, int entry) {
  switch (digits) {
    case 0:
      return entry > 0 ? 0 : entry;
    case 1:
      return entry > 90 ? 90 : entry;
    case 2:
      return entry > 990 ? 0 : entry;
    default:
      return entry;
  }
}

int speedDialNextFirst(int digits, int first) {
  const auto plan = speedDialPlan(digits);
  if (!plan || digits == 0) return 0;
  // Paging stops at the last page and does not wrap round. Selector 0 has a single page and
  // returned 0 above.
  return std::clamp(first + kSpeedDialRows, 0, plan->lastPage());
}

int speedDialPrevFirst(int digits, int first) {
  const auto plan = speedDialPlan(digits);
  if (!plan || digits == 0) return 0;
  return std::clamp(first - kSpeedDialRows, 0, plan->lastPage());
}

int speedDialGotoFirst(int digits, int entered) {
  const auto plan = speedDialPlan(digits);
  if (!plan || digits == 0) return 0;
  // Rounds the entered bin number down to the start of its page, then takes off the plan's base to
  // get an index. The wider type keeps the subtraction from overflowing for extreme entries; the
  // clamp then brings numbers outside the plan to the first or last page.
  const long long page = static_cast<long long>(entered) - entered % kSpeedDialRows - plan->base;
  return static_cast<int>(std::clamp<long long>(page, 0, plan->lastPage()));
}

int speedDialLastTrunk(int model) {
  return model == MODEL_QX1000 ? static_cast<int>(TRUNK_COUNT_QX1000)
                               : static_cast<int>(TRUNK_COUNT);
}

// Returns the replacement value together with its message, or nothing if the line may stay. Types
// other than group and line are not checked.
std::optional<LineCorrection> checkSpeedDialLine(int type, int line, int model) {
  if (type == SPEED_DIAL_GROUP && (line < TRUNK_GROUP_FIRST || line > kGroupLast))
    return LineCorrection{TRUNK_GROUP_FIRST, kSpeedDialGroupInvalid};
  if (type == SPEED_DIAL_LINE && (line < 1 || line > speedDialLastTrunk(model)))
    return LineCorrection{1, kSpeedDialLineInvalid};
  return std::nullopt;
}

// Corrects without a message: the caller takes the returned line as it is. An ICM entry has no
// line and gets 0.
int correctNextSpeedDialLine(int type, int line, int model) {
  switch (type) {
    case SPEED_DIAL_LINE:
      return line < 1 || line > speedDialLastTrunk(model) ? 1 : line;
    case SPEED_DIAL_GROUP:
      return line < TRUNK_GROUP_FIRST || line > kGroupLast + 1 ? TRUNK_GROUP_FIRST : line;
    case SPEED_DIAL_ICM:
      return 0;
    default:
      return line;
  }
}

std::string filterSpeedDialNumber(std::string_view number) {
  std::string kept;
  // Drops other characters and keeps the order: "1-800 F5" becomes "1800F5". Lower-case letters
  // are dropped too.
  for (char c : number) {
    const bool digit = c >= '0' && c <= '9';
    if (digit || c == 'F' || c == 'W' || c == 'P' || c == '#' || c == '*') kept.push_back(c);
  }
  return kept;
}

SpeedDialRowArray showSpeedDialRows(const SpeedDialBinRun& run, int first,
                                    const SpeedDialRowRule& rule) {
  SpeedDialRowArray rows{};
  for (int r = 0; r < kSpeedDialRows; ++r) {
    const int k = first + r;
    auto& row = rows[static_cast<std::size_t>(r)];
    // A row without a bin gets the marker.
    row.status = k >= 0 && k < run.size() ? run.get(k).status : SPEED_DIAL_EMPTY_BIN;
  }
  // A station's first row marked after a bin that is not long continues nothing: it is free,
  // and shows nothing of what its bin holds (the sender carries none of its digits).
  bool freeFirst = false;
  if (rule.personal) {
    freeFirst = rows[0].blank() && first > 0 && first - 1 < run.size() &&
                run.get(first - 1).status <= kSpeedDialBinChars;
    if (freeFirst) rows[0].status = 0;
  } else {
    // For system bins the continuation follows from the long number above, whatever status is
    // stored. Going downwards matters: if rows 0 and 1 both have a long status, row 1 becomes a
    // continuation and so no longer claims row 2.
    for (int r = 0; r + 1 < kSpeedDialRows; ++r) {
      if (isLongStatus(rows[static_cast<std::size_t>(r)].status))
        rows[static_cast<std::size_t>(r + 1)].status = SPEED_DIAL_EMPTY_BIN;
    }
  }
  for (int r = 0; r < kSpeedDialRows; ++r) {
    auto& row = rows[static_cast<std::size_t>(r)];
    if (row.blank() || (r == 0 && freeFirst)) {
      row.type = SPEED_DIAL_ICM;
      continue;
    }
    const int k = first + r;
    const SpeedDialBin bin = run.get(k);
    // Cut to what the field can hold. storeRow spots an untouched cut number by comparing it with
    // the loaded rows and reads the full one back from the run.
    row.number = joinedNumber(run, k, row.status).substr(0, kSpeedDialNumberChars);
    row.name = bin.name;
    row.type = bin.type;
    row.line = bin.line;
    if (row.type == SPEED_DIAL_ICM) row.line = 0;
    // A group may be held as an index from 0; index 3 becomes group 93.
    if (row.type == SPEED_DIAL_GROUP && row.line >= 0 && row.line < TRUNK_GROUP_FIRST)
      row.line += TRUNK_GROUP_FIRST;
    // The system's own codes are brought to the same numbering: 0xF2 is 242, and 242 - (240 - 90)
    // = 92.
    if (row.line >= kGroupCodeFirst && row.line <= kGroupCodeFirst + kGroupLast - TRUNK_GROUP_FIRST)
      row.line -= kGroupCodeFirst - TRUNK_GROUP_FIRST;
  }
  return rows;
}

std::optional<int> speedDialStoreRefusal(const SpeedDialRowArray& rows,
                                         const SpeedDialRowArray& loaded,
                                         const SpeedDialBinRun& run, int first,
                                         const SpeedDialRowRule& rule) {
  SpeedDialStoreResult unused;
  // Works on a copy, since storeRow changes rows even when it writes no bins.
  SpeedDialRowArray trial = rows;
  for (int r = 0; r < kSpeedDialRows; ++r)
    if (!storeRow(trial, loaded, run, nullptr, first, r, rule, unused)) return r;
  return std::nullopt;
}

SpeedDialStoreResult storeSpeedDialRows(SpeedDialRowArray& rows, const SpeedDialRowArray& loaded,
                                        SpeedDialBinRun& run, int first,
                                        const SpeedDialRowRule& rule) {
  SpeedDialStoreResult result;
  // Checking all rows first makes the store all or nothing: after a refusal neither the run nor
  // the caller's rows have changed.
  result.refusedRow = speedDialStoreRefusal(rows, loaded, run, first, rule);
  if (result.refusedRow) return result;
  // The rows must go from top to bottom, because each one sets the status or content of the row
  // below. Afterwards `rows` holds the new statuses.
  for (int r = 0; r < kSpeedDialRows; ++r)
    storeRow(rows, loaded, run, &run, first, r, rule, result);
  return result;
}

// ---- The system bins ------------------------------------------------------------------------

SpeedDialBin SystemSpeedDialRun::get(int k) const {
  // One bin is spread over two places: number and name are in the database's copy arrays, while
  // type, line and status are in m_edits. The index is not checked, so k has to lie within the
  // run.
  const auto i = static_cast<std::size_t>(k);
  return {m_db.g_system_speed_dial_number_copy[i], m_db.g_system_speed_dial_name_copy[i],
          m_edits.type[i], m_edits.line[i], m_edits.status[i]};
}

void SystemSpeedDialRun::put(int k, const SpeedDialBin& bin) {
  const auto i = static_cast<std::size_t>(k);
  m_db.g_system_speed_dial_number_copy[i] = bin.number;
  m_db.g_system_speed_dial_name_copy[i] = bin.name;
  m_edits.type[i] = bin.type;
  m_edits.line[i] = bin.line;
  m_edits.status[i] = bin.status;
}

void SystemSpeedDialRun::putStatus(int k, int status) {
  m_edits.status[static_cast<std::size_t>(k)] = status;
}

void loadSystemSpeedDialEdits(SystemDatabase& db, SystemSpeedDialEdits& edits, int digits) {
  const auto plan = speedDialPlan(digits);
  // Bins below this limit are loaded from the plan's blocks and the rest from the flat arrays.
  // Without a plan the limit is 0 and everything comes from the flat arrays.
  const std::size_t fromBlocks =
      plan ? static_cast<std::size_t>(plan->blocks) * SPEED_DIAL_BINS : 0;
  for (std::size_t k = 0; k < SYSTEM_SPEED_DIAL_BINS; ++k) {
    int type = 0;
    int line = 0;
    if (k < fromBlocks) {
      const SpeedDialBlock& block = db.g_speed_dial_block[k / SPEED_DIAL_BINS];
      // Bin k is entry k % SPEED_DIAL_BINS of block k / SPEED_DIAL_BINS.
      const std::size_t i = k % SPEED_DIAL_BINS;
      db.g_system_speed_dial_name_copy[k] = block.name[i];
      db.g_system_speed_dial_number_copy[k] = block.number[i];
      edits.status[k] = db.g_speed_dial_block_status[k / SPEED_DIAL_BINS][i];
      type = block.type[i];
      line = block.line[i];
    } else {
      db.g_system_speed_dial_name_copy[k] = db.g_system_speed_dial_name[k];
      db.g_system_speed_dial_number_copy[k] = db.g_system_speed_dial_number[k];
      edits.status[k] = db.g_system_speed_dial_status[k];
      type = db.g_system_speed_dial_type[k];
      line = db.g_system_speed_dial_line[k];
    }
    // The edits hold groups by number, so an index from 0 is raised to start at TRUNK_GROUP_FIRST.
    // A type other than the three below leaves the line in the edits as it was.
    edits.type[k] = type;
    if (type == SPEED_DIAL_GROUP)
      edits.line[k] = line < TRUNK_GROUP_FIRST ? line + TRUNK_GROUP_FIRST : line;
    if (type == SPEED_DIAL_LINE) edits.line[k] = line;
    if (type == SPEED_DIAL_ICM) edits.line[k] = 0;
  }
}

void copySystemSpeedDialEditsToBlocks(SystemDatabase& db, const SystemSpeedDialEdits& edits,
                                      int digits) {
  const auto plan = speedDialPlan(digits);
  if (!plan) return;
  // Only the bins of the plan's blocks are copied; those beyond keep what the flat arrays held.
  for (int b = 0; b < plan->blocks; ++b) {
    const auto bb = static_cast<std::size_t>(b);
    SpeedDialBlock& block = db.g_speed_dial_block[bb];
    for (std::size_t i = 0; i < SPEED_DIAL_BINS; ++i) {
      const std::size_t k = bb * SPEED_DIAL_BINS + i;
      // The flat arrays are filled first because the block fields below are read from them, which
      // leaves both with the same contents. The status goes to both straight from the edits.
      db.g_system_speed_dial_name[k] = db.g_system_speed_dial_name_copy[k];
      db.g_system_speed_dial_number[k] = db.g_system_speed_dial_number_copy[k];
      db.g_system_speed_dial_type[k] = edits.type[k];
      db.g_system_speed_dial_line[k] = edits.line[k];
      db.g_system_speed_dial_status[k] = edits.status[k];
      db.g_speed_dial_block_status[bb][i] = edits.status[k];
      block.number[i] = db.g_system_speed_dial_number[k];
      block.name[i] = db.g_system_speed_dial_name[k];
      block.line[i] = db.g_system_speed_dial_line[k];
      block.type[i] = db.g_system_speed_dial_type[k];
    }
  }
}

// ---- The personal bins ----------------------------------------------------------------------

int personalSpeedDialColumn(int stationBlock) {
  // Station blocks count from 1 and columns from 0. SPEED_DIAL_BLOCK_NONE stands for no column, so
  // it has to be tested for before a run is built, as the runs index with the column unchecked.
  if (stationBlock < 1 || stationBlock > static_cast<int>(SPEED_DIAL_BLOCKS))
    return SPEED_DIAL_BLOCK_NONE;
  return stationBlock - 1;
}

SpeedDialBin PersonalSpeedDialRun::get(int k) const {
  const auto i = static_cast<std::size_t>(k);
  const auto c = static_cast<std::size_t>(m_column);
  // The personal arrays are indexed by bin and then by column, the reverse of the blocks that
  // SpeedDialBlockRun reads.
  return {m_db.g_personal_speed_dial_number[i][c], m_db.g_personal_speed_dial_name[i][c],
          m_db.g_personal_speed_dial_type[i][c], m_db.g_personal_speed_dial_line[i][c],
          m_db.g_personal_speed_dial_status[i][c]};
}

void PersonalSpeedDialRun::put(int k, const SpeedDialBin& bin) {
  const auto i = static_cast<std::size_t>(k);
  const auto c = static_cast<std::size_t>(m_column);
  m_db.g_personal_speed_dial_number[i][c] = bin.number;
  m_db.g_personal_speed_dial_name[i][c] = bin.name;
  m_db.g_personal_speed_dial_type[i][c] = bin.type;
  m_db.g_personal_speed_dial_line[i][c] = bin.line;
  m_db.g_personal_speed_dial_status[i][c] = bin.status;
}

void PersonalSpeedDialRun::putStatus(int k, int status) {
  m_db.g_personal_speed_dial_status[static_cast<std::size_t>(k)]
                                   [static_cast<std::size_t>(m_column)] = status;
}

SpeedDialBin SpeedDialBlockRun::get(int k) const {
  const auto i = static_cast<std::size_t>(k);
  const auto c = static_cast<std::size_t>(m_column);
  // The column selects a block here, and the status comes from a separate array with the same
  // block and bin indices.
  const SpeedDialBlock& block = m_db.g_speed_dial_block[c];
  return {block.number[i], block.name[i], block.type[i], block.line[i],
          m_db.g_speed_dial_block_status[c][i]};
}

void SpeedDialBlockRun::put(int k, const SpeedDialBin& bin) {
  const auto i = static_cast<std::size_t>(k);
  const auto c = static_cast<std::size_t>(m_column);
  SpeedDialBlock& block = m_db.g_speed_dial_block[c];
  block.number[i] = bin.number;
  block.name[i] = bin.name;
  block.type[i] = bin.type;
  block.line[i] = bin.line;
  m_db.g_speed_dial_block_status[c][i] = bin.status;
}

void SpeedDialBlockRun::putStatus(int k, int status) {
  m_db.g_speed_dial_block_status[static_cast<std::size_t>(m_column)][static_cast<std::size_t>(k)] =
      status;
}

void refreshPersonalSpeedDialView(SystemDatabase& db, int column, int first, int last) {
  const SpeedDialBlockRun block(db, column);
  PersonalSpeedDialRun view(db, column);
  // `last` is included, and nothing is copied if it is below `first`. Edits in this part of the
  // view that have not been copied to the block are overwritten.
  for (int k = first; k <= last; ++k) view.put(k, block.get(k));
}

void copyPersonalSpeedDialViewToBlock(SystemDatabase& db, int column, int first, int last) {
  const PersonalSpeedDialRun view(db, column);
  SpeedDialBlockRun block(db, column);
  // The opposite direction to refreshPersonalSpeedDialView: bins stored in the view reach the
  // block through this copy, status included.
  for (int k = first; k <= last; ++k) block.put(k, view.get(k));
}

}  // namespace qx::core
