/*
 * Checks, orders and counts the codes of the dial-code tables and writes an edited page back to
 * the database. A DialCodeTableId picks the stored table, its edit buffer and the weight of its
 * codes, so the same steps serve toll and caller-ID tables. A store sorts the page, copies it to
 * both places and then recounts, because the counts and the free units are worked out afresh from
 * the stored tables.
 */
#include "core/rules/common/dial_code_tables.h"

#include <algorithm>
#include <cstdio>

namespace qx::core {

bool validDialCode(const std::string& code, int length) {
  if (code.empty()) return true;
  if (static_cast<int>(code.size()) != length) return false;
  return std::all_of(code.begin(), code.end(),
                     [](char ch) { return (ch >= '0' && ch <= '9') || ch == '*'; });
}

void compactDialCodes(std::span<std::string> codes) {
  std::stable_partition(codes.begin(), codes.end(),
                        [](const std::string& c) { return !c.empty(); });
}

void sortDialCodes(std::span<std::string> codes) {
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (codes[i].empty()) continue;
    // Later copies are just cleared, as a span cannot shrink. They must move to the end before the
    // sort, since an empty string sorts before any code and would take slot 0.
    for (std::size_t j = i + 1; j < codes.size(); ++j)
      if (codes[j] == codes[i]) codes[j].clear();
  }
  compactDialCodes(codes);
  const auto filled =
      std::find_if(codes.begin(), codes.end(), [](const std::string& c) { return c.empty(); });
  // std::string compares bytes as unsigned characters: "*" before "0".
  std::sort(codes.begin(), filled);
}

int filledDialCodes(std::span<const std::string> codes) {
  return static_cast<int>(
      std::count_if(codes.begin(), codes.end(), [](const std::string& c) { return !c.empty(); }));
}

namespace {

template <class Db>
auto& storedCodes(Db& db, DialCodeTableId t) {
  // Count 16, for example, is family 2 and level index 2, as 16 = 2 * 7 + 2.
  if (t.isToll()) return db.g_toll_code_table[t.family()][t.levelIndex()].code;
  if (t.count == DIAL_CODE_HNPA) return db.g_cid_hnpa_code.code;
  if (t.count == DIAL_CODE_HNPA_EXCEPTION) return db.g_cid_hnpa_exception.code;
  return db.g_cid_fnpa_exception.code;
}

constexpr std::size_t kTables = DIAL_CODE_COUNT_ENTRIES;

}  // namespace

int dialCodeUnits(const SystemDatabase& db) {
  int units = 0;
  for (std::size_t k = 0; k < kTables; ++k) {
    const DialCodeTableId t{k};
    units += t.weight() * filledDialCodes(storedCodes(db, t));
  }
  return units;
}

std::span<std::string> DialCodeStore::codes(DialCodeTableId t) const {
  return storedCodes(m_db, t);
}

std::span<std::string> DialCodeStore::workingCopy(DialCodeTableId t) const {
  // The buffer is split by level first, with the families one after another inside it: family 2
  // starts at slot 200.
  if (t.isToll())
    return std::span<std::string>(m_db.g_toll_code_working_copy[t.levelIndex()])
        .subspan(t.family() * TOLL_CODE_SLOT_COUNT, TOLL_CODE_SLOT_COUNT);
  if (t.count == DIAL_CODE_HNPA) return m_db.g_cid_hnpa_code_copy;
  if (t.count == DIAL_CODE_HNPA_EXCEPTION) return m_db.g_cid_hnpa_exception_copy;
  return m_db.g_cid_fnpa_exception_copy;
}

void DialCodeStore::loadWorkingCopy(DialCodeTableId t) const {
  const auto stored = codes(t);
  std::copy(stored.begin(), stored.end(), workingCopy(t).begin());
}

int DialCodeStore::unitsInUseWith(DialCodeTableId t, std::span<const std::string> page) const {
  // With 590 units in use, a six-digit table going from 10 codes to 16 gives 590 + 2 * 6 = 602.
  // Repeated codes in the page count too until sortDialCodes has cleared them.
  return unitsInUse() + t.weight() * (filledDialCodes(page) - filledDialCodes(codes(t)));
}

void DialCodeStore::recount() const {
  for (std::size_t k = 0; k < kTables; ++k)
    m_db.g_dial_code_count[k] = filledDialCodes(storedCodes(m_db, DialCodeTableId{k}));
  m_db.g_dial_code_units = DIAL_CODE_CAPACITY_UNITS - unitsInUse();
}

void DialCodeStore::store(DialCodeTableId t, std::span<std::string> page) const {
  // This reorders the caller's own page as well. The capacity is not checked here, so a caller
  // compares unitsInUseWith with it beforehand.
  sortDialCodes(page);
  const auto stored = codes(t);
  const auto copy = workingCopy(t);
  for (std::size_t s = 0; s < stored.size() && s < page.size(); ++s) {
    stored[s] = page[s];
    copy[s] = page[s];
  }
  recount();
}

std::string dialCodeEntryInvalidText(int entry) {
  return "Please enter a valid number for entry " + std::to_string(entry) + ".";
}

std::string dialCodeRoomText(int freeUnits) {
  char number[16];
  std::snprintf(number, sizeof number, "%3d", freeUnits);
  return std::string("The system has only enough room for ") + number +
         " more ports.  Please adjust your entries to allow for this.";
}

}  // namespace qx::core
