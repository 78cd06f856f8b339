#pragma once
// Speed-dial bins as the speed-dial pages show and store them, ten rows at a time: the numbering
// plan of the system bins, the checks of a row's fields with their messages, and the rows shown
// from a run of bins and stored back into it.
//
// A bin holds at most 16 characters of a number; a Number field takes 32. A number of 17 to 32
// characters is held whole in its first bin, whose status is its length, and the next bin has
// the status SPEED_DIAL_EMPTY_BIN, an empty number and name, line 0 and type Line. That is the
// form the program-1101 receiver and the data file readers leave; the sender and the data file
// writer split the number over the two bins.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/database/database.h"

namespace qx::core {

inline constexpr int kSpeedDialRows = 10;
inline constexpr int kSpeedDialBinChars = 16;
inline constexpr int kSpeedDialNumberChars = 32;
inline constexpr int kSpeedDialNameChars = 15;

// ---- The numbering plan of the system bins (g_system_options_1.speed_dial_digits) -----------

struct SpeedDialPlan {
  int base;    // bin number of bin 0: 20, 200 or 2000
  int bins;    // bins offered: 10, 100 or 1000
  int blocks;  // blocks of 20 that hold them: 1, 5 or 50
  int lastPage() const { return bins - kSpeedDialRows; }
};

// Plans 0, 1 and 2; none for any other value.
std::optional<SpeedDialPlan> speedDialPlan(int digits);

// The number system bin `bin` is dialled under, from the plan's label table; none outside it.
std::optional<int> speedDialBinLabel(const SystemDatabase& db, int digits, int bin);

// The hidden bin entry as an activation limits it: above the plan's last page it becomes the
// last page (plan 1) or 0 (plans 0 and 2).
int limitSpeedDialBinEntry(int digits, int entry);

// First bins of the pages after a move; every plan value but 1 and 2 stays on page 0.
int speedDialNextFirst(int digits, int first);
int speedDialPrevFirst(int digits, int first);
// The page that holds the bin number entered in the Goto dialog, within the plan's pages.
int speedDialGotoFirst(int digits, int entered);

// The system bin index k lies in block k / 20.
inline int speedDialBlockOfBin(int bin) { return bin / static_cast<int>(SPEED_DIAL_BINS); }

// ---- Field checks ---------------------------------------------------------------------------

inline constexpr std::string_view kSpeedDialGroupInvalid =
    "This value is invalid and will be set to 90.";
inline constexpr std::string_view kSpeedDialLineInvalid =
    "This value is invalid and will be set to 1.";
inline constexpr std::string_view kSpeedDialInvalidCharacters =
    "There were invalid characters entered for this Speed Dial.  Valid characters are 0-9, F, W, "
    "P, #, and *.  All other characters have been removed.";
inline constexpr std::string_view kSpeedDialLongNumberQuestion =
    "This number is greater than 16 digits long, and will disable the next available bin.  Do "
    "you wish to continue?";
inline constexpr std::string_view kSpeedDialLastBinTooLong =
    "This data cannot be greater than 16 digits for the Speed Dial Number";

// The trunks a Line row may name: 1 to 6 on a QX1000, 1 to 64 on a QX2000.
int speedDialLastTrunk(int model);

struct LineCorrection {
  int line;
  std::string_view message;
};

// The check of a Line/Group field when it is left: a Group outside 90-98 becomes 90, a Line
// outside the model's trunks 1; ICM is not checked.
std::optional<LineCorrection> checkSpeedDialLine(int type, int line, int model);

// The quiet correction of the next row when a number of 16 characters or fewer is left: as the
// check above, except that a Group of 99 stays, and an ICM row gets 0.
int correctNextSpeedDialLine(int type, int line, int model);

// Keeps the characters a speed-dial number may hold: 0-9, F, W, P, # and *.
std::string filterSpeedDialNumber(std::string_view number);

inline bool isLongSpeedDialNumber(std::string_view number) {
  return number.size() > static_cast<std::size_t>(kSpeedDialBinChars);
}

// ---- Rows and bins --------------------------------------------------------------------------

// A bin's fields, and a shown row's: the row holds what the controls show and the status it
// was shown with (SPEED_DIAL_EMPTY_BIN: a blank row, the continuation of the row above or no
// entry of its own).
struct SpeedDialBin {
  Text number;
  Text name;
  Int type = SPEED_DIAL_ICM;
  Int line = 0;
  Int status = 0;
  bool blank() const { return status == SPEED_DIAL_EMPTY_BIN; }
  bool operator==(const SpeedDialBin&) const = default;
};
using SpeedDialRow = SpeedDialBin;

using SpeedDialRowArray = std::array<SpeedDialRow, kSpeedDialRows>;

// A run of consecutive bins that rows stand for; bin k of the run, 0 to size() - 1.
class SpeedDialBinRun {
 public:
  virtual ~SpeedDialBinRun() = default;
  virtual int size() const = 0;
  virtual SpeedDialBin get(int k) const = 0;
  virtual void put(int k, const SpeedDialBin& bin) = 0;
  virtual void putStatus(int k, int status) = 0;

 protected:
  SpeedDialBinRun() = default;
  SpeedDialBinRun(const SpeedDialBinRun&) = default;
  SpeedDialBinRun& operator=(const SpeedDialBinRun&) = default;
};

// Which rows a page shows blank, and what storing a blank row does.
struct SpeedDialRowRule {
  // false, the system bins: a row is blank when its bin says SPEED_DIAL_EMPTY_BIN or the row
  // above is long; a blank row stores only its status.
  // true, a station's bins: a row is blank exactly when its own bin says SPEED_DIAL_EMPTY_BIN,
  // with one exception: a first row so marked after a bin before the rows that is not long
  // (status 16 or less) holds nothing of that bin, and is free: shown empty, as ICM, with
  // status 0. A blank first row after a bin before the rows gives the row below its bin back
  // when it is stored; a blank row stores only its status.
  bool personal = false;
};

// Rows for bins first to first + 9 of the run (rows past its end stay blank). A long row shows
// its bin's number joined with the next bin's, if the run has one; a number longer than the
// field shows its first 32 characters. An ICM row shows line 0; a Group row's line held as 0-8
// shows as 90-98, and a line held as a trunk group's wire code (240-248) as the group.
SpeedDialRowArray showSpeedDialRows(const SpeedDialBinRun& run, int first,
                                    const SpeedDialRowRule& rule = {});

struct SpeedDialStoreResult {
  std::optional<int> refusedRow;  // a long number in the run's last bin: nothing was written
  bool nextBinWritten = false;    // the bin after the rows (first + 10) was written
};

// Stores the rows into bins first to first + 9, rows in order, each seeing the rows above as
// their steps left them:
//   long number (17 or more characters): its bin takes the whole number with its length as
//     status; the next bin (the row below, or the bin after the rows) becomes its
//     continuation, and a row below takes that form too;
//   ordinary: its bin takes its fields with the number's length as status; the row below is
//     ordinary in its own step (a continuation that lost its number gets its bin back);
//   blank: only its bin's status is written (the rule says when the row below gets its bin
//     back too).
// `loaded` are the rows as shown, so that a number longer than the field that the user did not
// change is stored whole. A long number in the run's last bin refuses the whole store.
SpeedDialStoreResult storeSpeedDialRows(SpeedDialRowArray& rows, const SpeedDialRowArray& loaded,
                                        SpeedDialBinRun& run, int first,
                                        const SpeedDialRowRule& rule = {});

// The row whose long number sits in the run's last bin, which refuses the store; none when the
// rows can be stored.
std::optional<int> speedDialStoreRefusal(const SpeedDialRowArray& rows,
                                         const SpeedDialRowArray& loaded,
                                         const SpeedDialBinRun& run, int first,
                                         const SpeedDialRowRule& rule = {});

// ---- The system bins ------------------------------------------------------------------------

// The page's working copy of every system bin: names and numbers are the database's edit copies
// (g_system_speed_dial_name_copy, _number_copy), types, lines and statuses these.
struct SystemSpeedDialEdits {
  Array<Int, SYSTEM_SPEED_DIAL_BINS> type{};
  Array<Int, SYSTEM_SPEED_DIAL_BINS> line{};
  Array<Int, SYSTEM_SPEED_DIAL_BINS> status{};
};

// The working copies as a run of the plan's bins.
class SystemSpeedDialRun final : public SpeedDialBinRun {
 public:
  SystemSpeedDialRun(SystemDatabase& db, SystemSpeedDialEdits& edits, int bins)
      : m_db(db), m_edits(edits), m_bins(bins) {}
  int size() const override { return m_bins; }
  SpeedDialBin get(int k) const override;
  void put(int k, const SpeedDialBin& bin) override;
  void putStatus(int k, int status) override;

 private:
  SystemDatabase& m_db;
  SystemSpeedDialEdits& m_edits;
  int m_bins;
};

// The working copies of all 1000 bins as the page takes them when it is shown: the bins of the
// plan's blocks from the blocks (what program 1101 sends), the others from the system bin
// tables; a Group line held as 0-8 becomes 90-98, an ICM line 0. The system bin tables and the
// blocks are only read: looking at the page changes neither, even where they disagree.
void loadSystemSpeedDialEdits(SystemDatabase& db, SystemSpeedDialEdits& edits, int digits);
// A store: working copies -> system bin tables -> blocks, for the bins of the blocks in use.
void copySystemSpeedDialEditsToBlocks(SystemDatabase& db, const SystemSpeedDialEdits& edits,
                                      int digits);

// ---- The personal bins (program 1702, one column of the view per block) --------------------

inline constexpr std::string_view kPersonalSpeedDialBin20TooLong =
    "The number in bin 20 can be no greater than 16 characters.  Please re-enter new data for "
    "this bin.";

// The view's column of a station's block entry (g_station_speed_dial_block): block number - 1,
// or SPEED_DIAL_BLOCK_NONE for none and for an entry outside the blocks.
int personalSpeedDialColumn(int stationBlock);

// The 20 bins of one column of the program-1702 view.
class PersonalSpeedDialRun final : public SpeedDialBinRun {
 public:
  PersonalSpeedDialRun(SystemDatabase& db, int column) : m_db(db), m_column(column) {}
  int size() const override { return static_cast<int>(SPEED_DIAL_BINS); }
  SpeedDialBin get(int k) const override;
  void put(int k, const SpeedDialBin& bin) override;
  void putStatus(int k, int status) override;

 private:
  SystemDatabase& m_db;
  int m_column;
};

// The 20 bins of one block record, as program 1101 carries them: what the personal pages show,
// so that looking at a page leaves the view as a file or a download holds it.
class SpeedDialBlockRun final : public SpeedDialBinRun {
 public:
  SpeedDialBlockRun(SystemDatabase& db, int column) : m_db(db), m_column(column) {}
  int size() const override { return static_cast<int>(SPEED_DIAL_BINS); }
  SpeedDialBin get(int k) const override;
  void put(int k, const SpeedDialBin& bin) override;
  void putStatus(int k, int status) override;

 private:
  SystemDatabase& m_db;
  int m_column;
};

// Bins first to last (0-based) of a block record into the view's column, and back.
void refreshPersonalSpeedDialView(SystemDatabase& db, int column, int first, int last);
void copyPersonalSpeedDialViewToBlock(SystemDatabase& db, int column, int first, int last);

}  // namespace qx::core
