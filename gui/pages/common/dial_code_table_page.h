#pragma once
// A dial-code table page: one table of 100 code slots (a toll table of one level, or a caller-ID
// table) shown in up to 96 entries, entry N being slot N - 1; the slots without an entry are kept
// in the table's working copy and loaded, sorted, counted and stored with the others.
//
//   - Leaving an entry checks it: empty, or exactly the table's code length of "0" to "9" and
//     "*"; a code that differs from the stored one must keep all 38 tables within 600 units.
//   - "Sort" puts each code once, in ascending order, from entry 1 on. It marks nothing, but
//     on a page whose Sort changes the level (sortMarks) a Sort that moves a shown code marks
//     the level, so that leaving the page stores the sorted order.
//   - "Clear All" empties the table and stores it at once; on a page whose Clear All waits
//     (clearWaits) it empties the entries and marks the page, and the table keeps its codes
//     until the page is stored, so that Undo brings them back.
//   - The store sorts, writes the table type, the 100 codes and the counts, and leaves
//     g_dial_code_units as 600 minus the units in use. A page with the room check (the Latin
//     America tables) refuses a store whose growth in units is more than the units free, and
//     then writes nothing.
//   - The keep-changes question compares the page's codes with the stored table's, so a Sort
//     alone asks nothing and typed codes are never dropped without a question.
//   - Activation gives entry 1 the focus; a move to another level leaves it where it is. Tab
//     walks the controls in the page's own order (DialCodeTabOrder).
#include <array>
#include <cstdint>
#include <vector>

#include "core/rules/common/dial_code_tables.h"
#include "gui/pages/common/toll_level_page.h"

namespace qx::gui {

// What the radio pair above the entries shows.
enum class DialCodeType : std::uint8_t {
  DenyAllow,  // "Deny" / "Allow", the toll table's type
  Hidden,     // the toll table's type passes through unchanged
  LocalToll,  // "Local" / "Toll", the caller-ID exception table's type
  None,
};

// The edits of entries 85 to 96.
enum class DialCodeLastColumn : std::uint8_t {
  From1353,  // 1353, then 1355 to 1365
  From1355,  // 1355 to 1366
  From1356,  // 1356 to 1367
};

// The order in which Tab walks the page's controls.
enum class DialCodeTabOrder : std::uint8_t {
  ButtonsFirst,  // the table type, Clear All, Sort, entries
  SortLast,      // the table type, Clear All, entries, Sort
  EntriesFirst,  // entries, Clear All, Sort, the table type
};

struct DialCodeTableDescriptor {
  int dialog = 0;
  const char* caption = "";
  const char* groupBox = "";
  int family = -1;                // TollCodeFamily, or -1 for a caller-ID table
  std::size_t callerIdTable = 0;  // DIAL_CODE_HNPA ... when family is -1
  DialCodeType type = DialCodeType::DenyAllow;
  int shown = 96;      // entries with an edit; 12 per column, or 2 when 16
  int entry83 = 1351;  // edit of entry 83; entry 84 has the next id
  DialCodeLastColumn last = DialCodeLastColumn::From1355;
  bool roomCheck = false;
  bool sortMarks = false;   // a Sort that moves a shown code is a change of the level
  bool clearWaits = false;  // Clear All leaves the store to the page's own
  int plainLabel = 0;       // an entry 1 to 9 whose number label has no leading blanks (0: none)
  int pageModified = -1;    // caller-ID: its entry of g_page_modified
  DialCodeTabOrder tabOrder = DialCodeTabOrder::ButtonsFirst;
};

class DialCodeTablePage : public TollLevelPage {
  Q_OBJECT
 public:
  static constexpr int kClearAll = 1056, kSort = 1044, kFirstRadio = 1354, kSecondRadio = 1567;

  explicit DialCodeTablePage(const DialCodeTableDescriptor& descriptor);

  const DialCodeTableDescriptor& descriptor() const { return m_descriptor; }
  // The table the page shows (its level's, for a toll table).
  qx::core::DialCodeTableId table() const;
  qx::core::DialCodeTableId tableOfLevel(int level) const;
  // The edit of entry N (1 to 96).
  int entryId(int entry) const { return m_ids[static_cast<std::size_t>(entry - 1)]; }
  // The number label beside entry N: "  1" to "  9", then "10" to "96".
  QString entryLabel(int entry) const;

  // Shows the table and gives entry 1 the focus.
  bool OnSetActive() override;
  bool StoreToDatabase() override;
  void UndoChanges() override;

  void OnSort();
  void OnClearAll();
  // The check of entry N when it loses the focus; false when its text was refused.
  bool checkEntry(int entry);

 protected:
  void CreateControls(QWidget* window) override;
  bool checkPage() override;
  void loadExtra(bool keepEdits) override;
  void storeExtra() override;
  bool differsFromTables() override;

 private:
  // The 100 slots as the page holds them: the entries, then the working copy's other slots.
  qx::core::DialCodes pageCodes() const;
  void readControls();
  void orderTabs();
  void showCodes(const qx::core::DialCodes& codes);

  DialCodeTableDescriptor m_descriptor;
  std::array<int, 96> m_ids{};
};

}  // namespace qx::gui
