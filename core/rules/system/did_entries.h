#pragma once
// The DID translation table's entries as its five setup pages show them: twenty entries a page,
// and the entry check that keeps a DID number to the characters the system dials.
#include <string>
#include <string_view>

namespace qx::core {

inline constexpr int kDidPageCount = 5;
inline constexpr int kDidEntriesPerPage = 20;

inline constexpr const char* kDidInvalidCharacters =
    "There were invalid characters entered for this DID Entry.  Valid characters are 0-9 and *.  "
    "All other characters have been removed.";

// The DID number with every character but 0-9 and * dropped, the others in their order.
std::string cleanDidNumber(std::string_view text);

// The table index of row `row` (0-based) of DID page `page` (1 to 5).
constexpr int didEntryIndex(int page, int row) { return kDidEntriesPerPage * (page - 1) + row; }

}  // namespace qx::core
