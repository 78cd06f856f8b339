#pragma once
// Long speed-dial numbers as data files hold them. The tables keep a number of more than 16
// characters whole in its first bin; the next bin, its continuation (status
// SPEED_DIAL_EMPTY_BIN), has an empty number. A data file holds such a number split as the
// system holds it: the first 16 characters in the first bin's number line, the rest in the
// continuation's. Other installations read and write files in that form; files this program
// wrote before hold the number whole. The readers take both.
//
// A pair is a bin whose status is a long length (17 to 254) followed by a bin with status
// SPEED_DIAL_EMPTY_BIN. The system bins are one run of 1000; the blocks are one run across all
// the blocks the file carries, as the bins run on from block to block on the wire.
#include <string>
#include <vector>

#include "core/database/database.h"

namespace qx::datafile {

// Splits the long numbers of the system bins and of the blocks for writing, and puts the tables
// back exactly as they were when it goes out of scope (whether or not the file was written).
class SpeedDialFileForm {
 public:
  explicit SpeedDialFileForm(core::SystemDatabase& db);
  ~SpeedDialFileForm();
  SpeedDialFileForm(const SpeedDialFileForm&) = delete;
  SpeedDialFileForm& operator=(const SpeedDialFileForm&) = delete;

 private:
  struct Kept {
    std::string* first;
    std::string* next;
    std::string firstNumber;
    std::string nextNumber;
  };
  std::vector<Kept> m_kept;
};

// After reading: the continuation's characters go back onto the end of its first bin, and the
// continuation's number is emptied. A number already whole is left as it is.
void joinSystemSpeedDialNumbers(core::SystemDatabase& db);
void joinSpeedDialBlockNumbers(core::SystemDatabase& db);

}  // namespace qx::datafile
