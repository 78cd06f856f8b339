#pragma once
// Walks the layout: writes every line of a database, or reads a file's lines into one.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/datafile/layout.h"

namespace qx::datafile {

enum class ReadMode : std::uint8_t { Open, Import, SlotConfiguration };

// Why a file or a database was refused, and where.
struct Fault {
  long line = 0;  // line of the file (1-based)
  int code = 0;   // DataFileError
  std::string reason;
};

struct ReadContext {
  ReadMode mode = ReadMode::Open;
  bool connected = false;          // Open: a file of the other model is refused
  bool newSession = false;         // Open: line 1 gives the model of the new session
  std::span<const int> selection;  // Import: one entry per importable program
  bool qx1000 = false;             // the names of ports and trunks a QX1000 lacks are emptied
  bool capacityExceeded = false;   // the dial-code tables would not fit the system
  // Factory defaults for the tolerant lines an older file lacks; asked for once, when needed.
  std::function<Db*(const Db& read)> defaults;
  const core::SystemDatabase* before = nullptr;  // the database as it stood before the read
  long line = 0;                                 // the line last read
  Fault fault;

  // True when a line gated by this entry is stored.
  bool takes(int entry) const {
    if (mode == ReadMode::Open || entry == kAlways) return true;
    return entry >= 0 && static_cast<std::size_t>(entry) < selection.size() &&
           selection[static_cast<std::size_t>(entry)] != 0;
  }
  bool fail(long at, int code, std::string reason) {
    fault = Fault{at, code, std::move(reason)};
    return false;
  }
};

// The texts a save wrote with a blank for each CR or LF they hold: one line of the file cannot
// carry either. The tables keep the texts as they are.
struct BlankedTexts {
  std::string first;  // the first in file order: its field, its item and its text
  int count = 0;      // how many, a text that stands on two lines of the file counted once
  std::vector<std::string> seen;  // the field and item of each, for the count
};

// Appends every line of db to out, running each step's reset on db before its lines (the QX1000
// resets). False at the first value, in file order, that could not be read back as written: then
// fault says which line, out holds what came before it, and no later reset has run. A text that
// holds a line break is written with blanks in its place and named in blanked.
bool writeLayout(Db& db, std::string& out, Fault& fault, BlankedTexts& blanked);

// Reads the lines of data into db. False when the file is refused; db is then half-read and must
// be dropped by the caller.
bool readLayout(std::string_view data, Db& db, ReadContext& ctx);

}  // namespace qx::datafile
