#include "core/datafile/layout_engine.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/database/key_code_translation.h"
#include "core/datafile/data_file_error.h"
#include "core/datafile/layout_plan.h"
#include "core/datafile/line_codec.h"

namespace qx::datafile {
namespace {

// A value of the file as a message shows it. The file's texts are Latin-1 bytes and the messages
// UTF-8, so a letter is re-encoded; a control character is named in angle brackets ("<CR>"), for
// a carriage return or an escape inside a text would otherwise not be seen at all.
std::string quoted(std::string_view s) {
  constexpr std::size_t kShown = 60;
  static constexpr const char* kControlNames[32] = {
      "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "HT",  "LF",
      "VT",  "FF",  "CR",  "SO",  "SI",  "DLE", "DC1", "DC2", "DC3", "DC4", "NAK",
      "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string q = "\"";
  for (const char ch : s.substr(0, kShown)) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x20) {
      q += '<';
      q += kControlNames[c];
      q += '>';
    } else if (c == 0x7F) {
      q += "<DEL>";
    } else if (c < 0x80) {
      q += ch;
    } else if (c < 0xA0) {
      q += "<0x";
      q += kHex[c >> 4];
      q += kHex[c & 0xF];
      q += '>';
    } else {
      q += static_cast<char>(0xC0 | (c >> 6));
      q += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  if (s.size() > kShown) q += "...";
  q += '"';
  return q;
}

std::string rangeReason(std::int32_t v, const Field& f) {
  return std::to_string(v) + " is not a valid " + f.what + " (allowed: " + f.check->allowed + ")";
}

// The cells of one field in one repetition, line after line: stepped to by the plan, or asked
// of the field's accessor where the plan has none.
template <class T>
class Cells {
 public:
  using Accessor = T& (*)(Db&, int rep, int i, int param);
  Cells(const Stride& stride, char* first, Db& db, Accessor accessor, int rep, int param)
      : m_at(first, stride), m_db(db), m_accessor(accessor), m_rep(rep), m_param(param) {}
  // The cell of line i; lines come in order, each once.
  T& next(int i) {
    if (!m_at.at()) return m_accessor(m_db, m_rep, i, m_param);
    T& cell = cellAt<T>(m_at.at());
    m_at.next();
    return cell;
  }

 private:
  StrideWalk m_at;
  Db& m_db;
  Accessor m_accessor;
  int m_rep;
  int m_param;
};

// Where the cells of each field of a block begin in the current repetition (null where the
// plan has no walk).
class BlockCursor {
 public:
  BlockCursor(const Block& block, const std::vector<FieldPlan>& plan, Db& db) {
    m_cell.reserve(block.fields.size());
    for (std::size_t k = 0; k < plan.size(); ++k) {
      m_cell.emplace_back(firstCell(plan[k].cell, db), plan[k].cell.rep);
      if (plan[k].pair.base != CellWalk::Base::Accessor) {
        m_pairs.push_back({k, StrideWalk(firstCell(plan[k].pair, db), plan[k].pair.rep)});
      }
    }
  }
  char* cell(std::size_t f) const { return m_cell[f].at(); }
  // Only key code lines have a second cell.
  char* pair(std::size_t f) const {
    for (const Pair& p : m_pairs) {
      if (p.field == f) return p.walk.at();
    }
    return nullptr;
  }
  void nextRepetition() {
    for (StrideWalk& w : m_cell) w.next();
    for (Pair& p : m_pairs) p.walk.next();
  }

 private:
  struct Pair {
    std::size_t field;
    StrideWalk walk;
  };
  std::vector<StrideWalk> m_cell;
  std::vector<Pair> m_pairs;
};

// ---- Writing ----------------------------------------------------------------------------

// Where the writer puts the file's bytes: the end of a string, a stretch at a time, cut back to
// what was used.
constexpr std::size_t kLayoutBufferBytes = 4096;

class LayoutOutput {
 public:
  explicit LayoutOutput(std::string& s) : m_s(s), m_origin(s.size()), m_start(s.size()) {}
  // A stretch never handed on is dropped.
  ~LayoutOutput() { m_s.resize(m_start); }
  LayoutOutput(const LayoutOutput&) = delete;
  LayoutOutput& operator=(const LayoutOutput&) = delete;

  // The next stretch to fill; the one given before has been handed on.
  std::span<char> buffer() {
    m_start = m_s.size();
    m_s.resize(m_start + kLayoutBufferBytes);
    return {m_s.data() + m_start, kLayoutBufferBytes};
  }
  // Keeps the first `used` bytes of the stretch last given.
  void hand(std::size_t used) {
    m_start += used;
    m_s.resize(m_start);
  }
  // The string as it was before anything was written.
  void drop() { m_start = m_origin; }

 private:
  std::string& m_s;
  std::size_t m_origin;
  std::size_t m_start;  // the end of what was handed on
};

// The writer's place in the buffer being filled. It is held by value in the writing loop, so
// that it stays in registers; only a full buffer calls out.
struct Cursor {
  char* begin = nullptr;
  char* cur = nullptr;
  char* end = nullptr;
};

// Room for one more line: a text that fits its limit or a number, with the line end.
constexpr std::ptrdiff_t kLineRoom = 64;
static_assert(kLineRoom <= static_cast<std::ptrdiff_t>(kLayoutBufferBytes));

Cursor firstBuffer(LayoutOutput& out) {
  const std::span<char> b = out.buffer();
  return Cursor{b.data(), b.data(), b.data() + b.size()};
}

[[gnu::noinline]] Cursor nextBuffer(LayoutOutput& out, char* begin, char* cur) {
  out.hand(static_cast<std::size_t>(cur - begin));
  return firstBuffer(out);
}

char* endLine(char* at) {
  at[0] = '\r';
  at[1] = '\n';
  return at + 2;
}

// Copies the n characters of s to at, and tells whether they hold a CR or an LF. A text of up
// to 16 characters is moved in two words, which are checked on the way.
bool copyBreaks(char* at, const char* s, std::size_t n) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kHighs = 0x8080808080808080u;
  auto breaks = [](std::uint64_t w) {
    const std::uint64_t lf = w ^ (kOnes * '\n');
    const std::uint64_t cr = w ^ (kOnes * '\r');
    return (((lf - kOnes) & ~lf) | ((cr - kOnes) & ~cr)) & kHighs;
  };
  if (n >= 8 && n <= 16) {
    std::uint64_t head, tail;
    std::memcpy(&head, s, 8);
    std::memcpy(&tail, s + n - 8, 8);
    std::memcpy(at, &head, 8);
    std::memcpy(at + n - 8, &tail, 8);
    return (breaks(head) | breaks(tail)) != 0;
  }
  std::memcpy(at, s, n);
  return hasLineBreak(std::string_view(s, n));
}

// Why a value would not read back; out of the way of the lines that fit.
[[gnu::noinline, gnu::cold]] bool refuseText(const Field& f, const std::string& s, long line,
                                             Fault& fault) {
  fault = Fault{line, kValueDoesNotFit,
                std::string("the ") + f.what + " " + quoted(s) + " is longer than " +
                    std::to_string(f.limit - 1) + " characters"};
  return false;
}

// A text copied to `at` that holds a CR or an LF: each becomes a blank there, for the line would
// end at it, and the text is noted once however many lines of the file it stands on.
[[gnu::noinline, gnu::cold]] void blankBreaks(const Db& db, const Field& f, const std::string& s,
                                              int rep, int i, char* at, BlankedTexts& blanked) {
  for (std::size_t k = 0; k < s.size(); ++k) {
    if (at[k] == '\r' || at[k] == '\n') at[k] = ' ';
  }
  std::string named = std::string("the ") + f.what;
  if (f.item) named += " of " + f.item(db, rep, i, f.param);
  if (std::find(blanked.seen.begin(), blanked.seen.end(), named) != blanked.seen.end()) return;
  if (blanked.seen.empty()) blanked.first = named + " (" + quoted(s) + ")";
  blanked.seen.push_back(std::move(named));
  ++blanked.count;
}

[[gnu::noinline, gnu::cold]] bool refuseRange(const Field& f, int v, long line, Fault& fault) {
  fault = Fault{line, kValueDoesNotFit, rangeReason(v, f)};
  return false;
}

[[gnu::noinline, gnu::cold]] bool refuseLength(const Field& f, int v, long line, Fault& fault) {
  fault = Fault{line, kValueDoesNotFit,
                std::string("the ") + f.what + " " + std::to_string(v) + " has more than " +
                    std::to_string(f.limit - 1) + " characters"};
  return false;
}

// The lines of field f in repetition rep, from the field's first cell `first` (null: ask the
// accessor). `line` counts the lines of the file before the field's first line. Each number is
// formatted once, straight into the buffer, and measured there.
bool writeField(Db& db, const Field& f, const FieldPlan& plan, char* first, char* pairFirst,
                int rep, LayoutOutput& out, Cursor& c, long line, Fault& fault,
                BlankedTexts& blanked) {
  const int to = f.count;
  Cursor at = c;  // a copy the compiler may keep in registers
  bool ok = true;
  switch (f.kind) {
    case LineKind::Marker: {
      const std::size_t n = std::strlen(f.what);
      for (int i = 0; i < to; ++i) {
        if (at.end - at.cur < static_cast<std::ptrdiff_t>(n) + 2)
          at = nextBuffer(out, at.begin, at.cur);
        std::memcpy(at.cur, f.what, n);
        at.cur = endLine(at.cur + n);
      }
      break;
    }
    case LineKind::Section:
    case LineKind::Text: {
      const std::size_t room = static_cast<std::size_t>(f.limit - 1);
      auto put = [&](const std::string& s, int i) __attribute__((always_inline)) {
        if (at.end - at.cur < kLineRoom) at = nextBuffer(out, at.begin, at.cur);
        if (s.size() > room) return refuseText(f, s, line + i + 1, fault);
        if (copyBreaks(at.cur, s.data(), s.size())) blankBreaks(db, f, s, rep, i, at.cur, blanked);
        at.cur = endLine(at.cur + s.size());
        return true;
      };
      if (first && f.count == 1) {
        ok = put(cellAt<std::string>(first), 0);
        break;
      }
      if (!first) {
        for (int i = 0; ok && i < to; ++i) ok = put(f.text(db, rep, i, f.param), i);
        break;
      }
      StrideWalk cells(first, plan.cell.line);
      for (int i = 0; ok && i < to; ++i, cells.next()) {
        ok = put(cellAt<std::string>(cells.at()), i);
      }
      break;
    }
    case LineKind::Number: {
      // The field's values in locals: the buffer's stores would make the compiler read them
      // again for every line.
      const ValueCheck* const check = f.check;
      const bool interval = check && !check->test;
      const std::int32_t lo = check ? check->lo : 0, hi = check ? check->hi : 0;
      const std::ptrdiff_t longest = f.limit - 1;
      auto put = [&](int v, int i) __attribute__((always_inline)) {
        if (interval ? (v < lo || v > hi) : (check && !check->accepts(v))) {
          return refuseRange(f, v, line + i + 1, fault);
        }
        if (at.end - at.cur < kLineRoom) at = nextBuffer(out, at.begin, at.cur);
        char* end = formatNumber(at.cur, v);
        if (end - at.cur > longest) return refuseLength(f, v, line + i + 1, fault);
        at.cur = endLine(end);
        return true;
      };
      if (first && f.count == 1) {
        ok = put(cellAt<int>(first), 0);
        break;
      }
      if (!first) {
        for (int i = 0; ok && i < to; ++i) ok = put(f.number(db, rep, i, f.param), i);
        break;
      }
      // The planned cells in a loop of their own, for each kind of check.
      auto walk = [&](auto accepts) __attribute__((always_inline)) {
        StrideWalk cells(first, plan.cell.line);
        for (int i = 0; i < to; ++i, cells.next()) {
          const int v = cellAt<int>(cells.at());
          if (!accepts(v)) return refuseRange(f, v, line + i + 1, fault);
          if (at.end - at.cur < kLineRoom) at = nextBuffer(out, at.begin, at.cur);
          char* end = formatNumber(at.cur, v);
          if (end - at.cur > longest) return refuseLength(f, v, line + i + 1, fault);
          at.cur = endLine(end);
        }
        return true;
      };
      if (!check) {
        ok = walk([](int) { return true; });
      } else if (interval) {
        ok = walk([lo, hi](int v) { return v >= lo && v <= hi; });
      } else {
        ok = walk([check](int v) { return check->accepts(v); });
      }
      break;
    }
    case LineKind::KeyCode: {
      // A key code line needs both of its cells planned, or asks for both.
      const bool planned = first && pairFirst;
      StrideWalk functions(first, plan.cell.line), data(pairFirst, plan.pair.line);
      for (int i = 0; i < to; ++i) {
        const int function = planned ? cellAt<int>(functions.at()) : f.number(db, rep, i, f.param);
        const int value = planned ? cellAt<int>(data.at()) : f.pair(db, rep, i, f.param);
        // A code of no function that a download brought is written as it came; any other value
        // outside the list as an undefined key.
        const int code = programs::heldFunctionKeyCode(function, value);
        if (at.end - at.cur < kLineRoom) at = nextBuffer(out, at.begin, at.cur);
        at.cur = endLine(formatNumber(at.cur, code));
        if (planned) {
          functions.next();
          data.next();
        }
      }
      break;
    }
  }
  c = at;
  return ok;
}

// A block of many repetitions whose fields each have one line a repetition, all of them in
// planned cells, is written from a short list of the cells: a third of the file's lines lie in
// such blocks, and the list keeps only what their loop needs.
struct FlatLine {
  StrideWalk at;    // the cell of the current repetition
  StrideWalk pair;  // a key code line's data value
  const Field* field;
  std::int32_t lo, hi;  // an interval check's bounds
  LineKind kind;
  std::uint8_t longest;  // characters the line may hold
  bool interval;         // the check is lo..hi
  bool checked;          // the check is a test of its own
};

bool flatField(const Field& f, const FieldPlan& plan) {
  if (f.count != 1) return false;
  switch (f.kind) {
    case LineKind::Marker:
      return true;
    case LineKind::Section:
    case LineKind::Text:
    case LineKind::Number:
      return plan.cell.base != CellWalk::Base::Accessor;
    case LineKind::KeyCode:
      return plan.cell.base != CellWalk::Base::Accessor &&
             plan.pair.base != CellWalk::Base::Accessor;
  }
  return false;
}

// The block's list, or empty when the block is written field by field.
std::vector<FlatLine> flatLines(const Block& b, const std::vector<FieldPlan>& plan, Db& db) {
  std::vector<FlatLine> lines;
  if (b.repeat < 2) return lines;
  for (std::size_t k = 0; k < b.fields.size(); ++k) {
    if (!flatField(b.fields[k], plan[k])) return {};
  }
  for (std::size_t k = 0; k < b.fields.size(); ++k) {
    const Field& f = b.fields[k];
    FlatLine l{};
    l.field = &f;
    l.kind = f.kind;
    l.longest = static_cast<std::uint8_t>(f.limit - 1);
    if (f.kind != LineKind::Marker) {
      l.at = StrideWalk(firstCell(plan[k].cell, db), plan[k].cell.rep);
      l.pair = StrideWalk(firstCell(plan[k].pair, db), plan[k].pair.rep);
    }
    if (f.check) {
      l.interval = !f.check->test;
      l.checked = !l.interval;
      l.lo = f.check->lo;
      l.hi = f.check->hi;
    }
    lines.push_back(l);
  }
  return lines;
}

bool writeFlat(const Db& db, std::vector<FlatLine>& lines, int repeat, LayoutOutput& out, Cursor& c,
               long line, Fault& fault, BlankedTexts& blanked) {
  Cursor at = c;
  for (int rep = 0; rep < repeat; ++rep) {
    for (FlatLine& l : lines) {
      ++line;
      if (at.end - at.cur < kLineRoom) at = nextBuffer(out, at.begin, at.cur);
      switch (l.kind) {
        case LineKind::Number: {
          const int v = cellAt<int>(l.at.at());
          if (l.interval ? (v < l.lo || v > l.hi) : (l.checked && !l.field->check->accepts(v))) {
            return refuseRange(*l.field, v, line, fault);
          }
          char* end = formatNumber(at.cur, v);
          if (end - at.cur > l.longest) return refuseLength(*l.field, v, line, fault);
          at.cur = endLine(end);
          break;
        }
        case LineKind::Section:
        case LineKind::Text: {
          const std::string& s = cellAt<std::string>(l.at.at());
          if (s.size() > l.longest) return refuseText(*l.field, s, line, fault);
          if (copyBreaks(at.cur, s.data(), s.size())) {
            blankBreaks(db, *l.field, s, rep, 0, at.cur, blanked);
          }
          at.cur = endLine(at.cur + s.size());
          break;
        }
        case LineKind::Marker: {
          const std::size_t n = std::strlen(l.field->what);
          if (at.end - at.cur < static_cast<std::ptrdiff_t>(n) + 2)
            at = nextBuffer(out, at.begin, at.cur);
          std::memcpy(at.cur, l.field->what, n);
          at.cur = endLine(at.cur + n);
          break;
        }
        case LineKind::KeyCode: {
          // As in writeField: a code of no function as it came, another value as undefined.
          const int code =
              programs::heldFunctionKeyCode(cellAt<int>(l.at.at()), cellAt<int>(l.pair.at()));
          at.cur = endLine(formatNumber(at.cur, code));
          l.pair.next();
          break;
        }
      }
      l.at.next();
    }
  }
  c = at;
  return true;
}

// ---- Reading ----------------------------------------------------------------------------

bool stores(const Field& f, int i, const ReadContext& ctx) {
  const int entry = f.entryCycle ? f.entry + i % f.entryCycle : f.entry;
  return f.kind != LineKind::Marker &&
         (ctx.takes(entry) || (f.entry2 != kNoEntry && ctx.takes(f.entry2)));
}

bool takeNumber(const Field& f, int& cell, std::int32_t v, bool store, long at, ReadContext& ctx) {
  if (f.check && !f.check->accepts(v)) return ctx.fail(at, kOutOfRange, rangeReason(v, f));
  if (store) cell = v;
  // The old trunk group codes become group numbers whether or not the line was taken.
  if (f.groupLine && cell >= 240 && cell <= 248) cell -= 150;
  return true;
}

// Any line of field f: the end of the file, a refusal, any number line. `cell` is the line's
// cell, an int or a std::string by the field's kind (none for a marker).
bool readLine(Db& db, const Field& f, int rep, int i, void* cell, bool store, LineReader& r,
              ReadContext& ctx) {
  const long at = ctx.line + 1;
  std::string_view line;
  if (!r.next(line)) {
    if (!f.tolerant) return ctx.fail(at, kEndsEarly, "the file ends before this line");
    // An older file without the last groups: those values take their factory defaults.
    Db* defaults = store && ctx.defaults ? ctx.defaults(db) : nullptr;
    if (defaults) {
      if (f.kind == LineKind::Text) {
        *static_cast<std::string*>(cell) = f.text(*defaults, rep, i, f.param);
      } else if (f.kind == LineKind::Number) {
        *static_cast<int*>(cell) = f.number(*defaults, rep, i, f.param);
      }
    }
    return true;
  }
  ctx.line = at;
  if (static_cast<int>(line.size()) > f.limit - 1) {
    return ctx.fail(at, kLineTooLong,
                    "the line is longer than " + std::to_string(f.limit - 1) + " characters");
  }
  switch (f.kind) {
    case LineKind::Marker:
      return true;
    case LineKind::Section:
    case LineKind::Text:
      // Only the CR before the LF belongs to the line end. A text holding another one could
      // never be saved again: the writer would end the line there.
      if (std::memchr(line.data(), '\r', line.size()) != nullptr) {
        return ctx.fail(
            at, kCarriageReturn,
            std::string("the ") + f.what + " " + quoted(line) + " holds a carriage return");
      }
      if (store) static_cast<std::string*>(cell)->assign(line);
      return true;
    case LineKind::Number:
    case LineKind::KeyCode: {
      std::int32_t v = 0;
      if (!parseNumber(line, v)) {
        return ctx.fail(at, kNotANumber,
                        std::string("a number (") + f.what + ") was expected, not " + quoted(line));
      }
      return takeNumber(f, *static_cast<int*>(cell), v, store, at, ctx);
    }
  }
  return true;
}

// The lines of field k of a block in repetition rep. Most lines are taken at once: a number
// line of plain digits without splitting it first, a text line straight into its text. Whatever
// else a line holds, and the end of the file, go the general way.
bool readField(Db& db, const Field& f, const FieldPlan& plan, const BlockCursor& at, std::size_t k,
               int rep, LineReader& r, ReadContext& ctx) {
  bool store = stores(f, 0, ctx);
  switch (f.kind) {
    case LineKind::Marker:
      for (int i = 0; i < f.count; ++i) {
        if (!readLine(db, f, rep, i, nullptr, false, r, ctx)) return false;
      }
      return true;
    case LineKind::Section:
    case LineKind::Text: {
      Cells<std::string> cells(plan.cell.line, at.cell(k), db, f.text, rep, f.param);
      for (int i = 0; i < f.count; ++i) {
        if (f.entryCycle) store = stores(f, i, ctx);
        std::string& cell = cells.next(i);
        if (!readLine(db, f, rep, i, &cell, store, r, ctx)) return false;
      }
      return true;
    }
    case LineKind::Number:
    case LineKind::KeyCode: {
      Cells<int> cells(plan.cell.line, at.cell(k), db, f.number, rep, f.param);
      const bool plain = f.limit > 9;  // a line of 9 digits fits
      for (int i = 0; i < f.count; ++i) {
        if (f.entryCycle) store = stores(f, i, ctx);
        int& cell = cells.next(i);
        std::int32_t v = 0;
        if (plain && r.plainNumber(v)) {
          const long line = ++ctx.line;
          if (!takeNumber(f, cell, v, store, line, ctx)) return false;
        } else if (!readLine(db, f, rep, i, &cell, store, r, ctx)) {
          return false;
        }
      }
      return true;
    }
  }
  return true;
}

}  // namespace

bool writeLayout(Db& db, std::string& out, Fault& fault, BlankedTexts& blanked) {
  const auto& steps = dataFileLayout();
  const auto& plan = layoutPlan();
  LayoutOutput o(out);
  Cursor c = firstBuffer(o);
  long line = 0;  // lines written before the block
  for (std::size_t s = 0; s < steps.size(); ++s) {
    if (steps[s].beforeWrite) steps[s].beforeWrite(db);
    if (!steps[s].block) continue;
    const Block& b = *steps[s].block;
    if (std::vector<FlatLine> flat = flatLines(b, plan[s], db); !flat.empty()) {
      if (!writeFlat(db, flat, b.repeat, o, c, line, fault, blanked)) {
        o.drop();
        return false;
      }
      line += static_cast<long>(b.repeat) * static_cast<long>(flat.size());
      continue;
    }
    BlockCursor at(b, plan[s], db);
    for (int rep = 0; rep < b.repeat; ++rep, at.nextRepetition()) {
      for (std::size_t k = 0; k < b.fields.size(); ++k) {
        const Field& f = b.fields[k];
        if (!writeField(db, f, plan[s][k], at.cell(k),
                        f.kind == LineKind::KeyCode ? at.pair(k) : nullptr, rep, o, c, line, fault,
                        blanked)) {
          o.drop();
          return false;
        }
        line += f.count;
      }
    }
  }
  o.hand(static_cast<std::size_t>(c.cur - c.begin));
  return true;
}

bool readLayout(std::string_view data, Db& db, ReadContext& ctx) {
  const auto& steps = dataFileLayout();
  const auto& plan = layoutPlan();
  LineReader r(data);
  for (std::size_t s = 0; s < steps.size(); ++s) {
    const Step& step = steps[s];
    if (step.block) {
      const Block& b = *step.block;
      BlockCursor at(b, plan[s], db);
      for (int rep = 0; rep < b.repeat; ++rep, at.nextRepetition()) {
        for (std::size_t k = 0; k < b.fields.size(); ++k) {
          if (!readField(db, b.fields[k], plan[s][k], at, k, rep, r, ctx)) return false;
        }
        if (b.afterRepetition && !b.afterRepetition(db, rep, ctx)) return false;
      }
    }
    if (step.afterRead && !step.afterRead(db, ctx)) return false;
    if (step.endsSlotConfiguration && ctx.mode == ReadMode::SlotConfiguration) return true;
  }
  return true;
}

}  // namespace qx::datafile
