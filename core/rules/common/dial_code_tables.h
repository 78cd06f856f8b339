#pragma once
// The 38 dial-code tables of toll restriction (five families over seven levels, programs 0602 to
// 0606) and caller ID (1303 to 1305), which share the system's capacity of 600 units: a
// three-digit code takes one unit, a six-digit code two. g_dial_code_count holds the codes of
// each table; g_dial_code_units the units still free, as the system sends it.
//
// A stored table keeps its codes from slot 0 on, each once and in ascending order, the rest of
// its 100 slots empty: the senders of the six-digit tables send the first count codes.
#include <array>
#include <cstddef>
#include <span>
#include <string>

#include "core/database/database.h"

namespace qx::core {

using DialCodes = std::array<std::string, TOLL_CODE_SLOT_COUNT>;

inline constexpr std::size_t DIAL_CODE_HNPA = 35;            // 1303
inline constexpr std::size_t DIAL_CODE_HNPA_EXCEPTION = 36;  // 1304
inline constexpr std::size_t DIAL_CODE_FNPA_EXCEPTION = 37;  // 1305

// One of the tables, by its element of g_dial_code_count: family * 7 + level - 1 for a toll
// table, 35 to 37 for the caller-ID tables.
struct DialCodeTableId {
  std::size_t count = 0;

  static constexpr DialCodeTableId toll(std::size_t family, int level) {
    return {family * TOLL_LEVEL_COUNT + static_cast<std::size_t>(level - 1)};
  }
  constexpr bool isToll() const { return count < TOLL_FAMILY_COUNT * TOLL_LEVEL_COUNT; }
  constexpr std::size_t family() const { return count / TOLL_LEVEL_COUNT; }
  constexpr std::size_t levelIndex() const { return count % TOLL_LEVEL_COUNT; }
  constexpr int codeLength() const {
    if (isToll())
      return family() == TOLL_FAMILY_SIX_DIGIT_ANALYSIS ||
                     family() == TOLL_FAMILY_NON1_PLUS_SIX_DIGIT
                 ? 6
                 : 3;
    return count == DIAL_CODE_HNPA ? 3 : 6;
  }
  constexpr int weight() const { return codeLength() / 3; }
};

// Empty, or exactly `length` characters each "0" to "9" or "*".
bool validDialCode(const std::string& code, int length);

// Each code once (the first stays), the empty slots last, the codes in ascending byte order
// ("*" before "0").
void sortDialCodes(std::span<std::string> codes);
// The codes from slot 0 on in their order, the empty slots last.
void compactDialCodes(std::span<std::string> codes);

int filledDialCodes(std::span<const std::string> codes);

// Units the stored codes of every table take.
int dialCodeUnits(const SystemDatabase& db);

class DialCodeStore {
 public:
  explicit DialCodeStore(SystemDatabase& db) : m_db(db) {}

  // The stored codes of a table.
  std::span<std::string> codes(DialCodeTableId t) const;
  // The pages' edit buffer of the table: the level's row of g_toll_code_working_copy, or the
  // caller-ID table's copy.
  std::span<std::string> workingCopy(DialCodeTableId t) const;
  void loadWorkingCopy(DialCodeTableId t) const;

  int unitsInUse() const { return dialCodeUnits(m_db); }
  // The same with `codes` in place of table t's stored codes.
  int unitsInUseWith(DialCodeTableId t, std::span<const std::string> codes) const;
  // Units that table t may grow by: what is free with its stored codes.
  int freeUnits() const { return DIAL_CODE_CAPACITY_UNITS - unitsInUse(); }

  // Every table's count, and g_dial_code_units as 600 minus the units in use.
  void recount() const;
  // Sorts `codes` and makes them table t's codes and its working copy, then recounts.
  void store(DialCodeTableId t, std::span<std::string> codes) const;

 private:
  SystemDatabase& m_db;
};

// Message texts of the code table pages.
inline constexpr const char* kDialCodeCapacityText =
    "You have exceeded the maximum number of entries for the Toll Restriction/Caller ID tables.  "
    "This item will be set to default.";
std::string dialCodeEntryInvalidText(int entry);
// The Latin America pages' refusal of a store that does not fit into the free units. The page
// keeps the typed codes for the installer to adjust, and the table keeps what it held.
std::string dialCodeRoomText(int freeUnits);

}  // namespace qx::core
