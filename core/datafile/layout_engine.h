#pragma once
// Walks the layout: writes every line of a database, or reads a file's lines into one.
#include <functional>
#include <memory>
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

// Where the writer puts the file's bytes: it fills one buffer after another and hands each on.
class LayoutOutput {
 public:
  virtual ~LayoutOutput() = default;
  // The next buffer to fill, of at least kLayoutBufferBytes; the one given before has been
  // handed on.
  virtual std::span<char> buffer() = 0;
  // Hands on the first `used` bytes of the buffer last given.
  virtual void hand(std::size_t used) = 0;
};

inline constexpr std::size_t kLayoutBufferBytes = 4096;

// A place between two lines of the layout: before line `line` of field `field` of repetition
// `rep` of step `step`.
struct LayoutPlace {
  std::size_t step = 0;
  int rep = 0;
  int field = 0;
  int line = 0;
  bool operator==(const LayoutPlace&) const = default;
};

// A stretch of the file's lines, from place `from` up to, not including, place `to`. A part
// begins and ends between repetitions, except in a block of one long repetition, which is cut
// between its lines. A step that resets something before it is written always begins a part:
// the parts between two such steps may be laid out at the same time.
struct LayoutPart {
  LayoutPlace from;
  LayoutPlace to;
  long line = 0;        // lines of the file before the part
  bool resets = false;  // the part's first step resets something first
};

// The whole layout cut into parts, in file order.
const std::vector<LayoutPart>& layoutParts();
// The resets the part begins with; every part before it has been laid out.
void runResets(Db& db, const LayoutPart& part);
// The part begins with a reset that changes something in db: the parts before it are to be laid
// out before it runs.
bool resetsSomething(const Db& db, const LayoutPart& part);
// Hands the lines of one part to out (its resets have run). Only reads db, so that parts may
// be laid out on several threads at once. A refusal is as for writeLayout().
bool writeLayoutPart(Db& db, const LayoutPart& part, LayoutOutput& out, Fault& fault);

// Hands every line of db to out. Runs the steps' resets on db first (the QX1000 resets).
// False when a value could not be read back as written; then fault says which line, and the
// bytes handed on so far are to be dropped.
bool writeLayout(Db& db, LayoutOutput& out, Fault& fault);
// The same lines appended to out; on a refusal out holds what came before the refused line.
bool writeLayout(Db& db, std::string& out, Fault& fault);

// Reads the lines of data into db. False when the file is refused; db is then half-read and must
// be dropped by the caller.
bool readLayout(std::string_view data, Db& db, ReadContext& ctx);

}  // namespace qx::datafile
