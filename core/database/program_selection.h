#pragma once
// The choice of system programs that File Import and Receive-all take, and the state of the
// "Programs (Upload/Download)" dialog that edits it. The dialog's widgets live in the GUI; the
// rules of its ALL and NONE boxes live here so that they run without Qt.
#include <array>
#include <atomic>

namespace qx::core {

inline constexpr int PROGRAM_SELECT_COUNT = 71;
// "0504 SBC Port Assign": stored like the others but never shown, and it never decides ALL/NONE.
inline constexpr int PROGRAM_SELECT_HIDDEN_INDEX = 11;

using ProgramSelectFlags = std::array<int, PROGRAM_SELECT_COUNT>;

struct ProgramSelectEntry {
  int control;       // check box resource number
  const char* text;  // check box text
  int column;        // 1 to 3 inside the group box; 0 for the hidden entry
  int row;           // 1-based row in its column
  bool qx2000_only;  // disabled (not cleared) on a QX1000
};

// One entry per selection index, in the order of the selection sets.
const std::array<ProgramSelectEntry, PROGRAM_SELECT_COUNT>& programSelectTable();

// The dialog's own flags and the rules of its boxes. Nothing here writes a global until
// commit() (OK) or cancel().
class ProgramSelection {
 public:
  int m_all = 0;
  int m_none = 0;
  ProgramSelectFlags m_selected{};

  // Starts from the confirmed choice (the import set and its flags).
  void loadConfirmed();
  // A program box was clicked: its flag flips, ALL and NONE follow the visible boxes.
  void toggle(int index);
  // The ALL box was clicked: an unchecked ALL selects every program; a checked one stays.
  void clickAll();
  // The NONE box was clicked: every program is cleared, also when NONE was checked already.
  void clickNone();
  // OK: the flags become the confirmed choice; the download ALL/NONE flags follow the boxes.
  void commit() const;
  // Cancel, Escape or the close box: the confirmed choice becomes none at all.
  static void cancel();

  bool allVisibleSelected() const;
  bool noVisibleSelected() const;

 private:
  void recomputeAllNone();
};

// Receive-all after OK: the dialog's flags become the download set.
void storeDownloadSelection(const ProgramSelectFlags& flags);

// Back to the values of a fresh start (tests, and a reset of the whole run's state).
void resetProgramSelection();

}  // namespace qx::core

// The selection sets live for the whole run. The import set holds the choice last confirmed
// with OK by either command; Receive-all copies the dialog's flags into the download set.
inline qx::core::ProgramSelectFlags g_program_select_import{};
inline int g_program_select_import_all = 0;
inline int g_program_select_import_none = 1;
inline qx::core::ProgramSelectFlags g_program_select_download{};
// Read by the communication thread when it counts the blocks still to receive.
inline std::atomic<int> g_program_select_download_all{0};
inline int g_program_select_download_none = 1;
