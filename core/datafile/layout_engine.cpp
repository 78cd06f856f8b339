#include "core/datafile/layout_engine.h"

#include <string>

#include "core/datafile/data_file_error.h"
#include "core/datafile/line_codec.h"
#include "core/programs/key_code_translation.h"

namespace qx::datafile {
namespace {

std::string quoted(std::string_view s) {
  constexpr std::size_t kShown = 60;
  std::string q = "\"";
  q.append(s.substr(0, kShown));
  if (s.size() > kShown) q += "...";
  q += '"';
  return q;
}

std::string rangeReason(std::int32_t v, const Field& f) {
  return std::to_string(v) + " is not a valid " + f.what + " (allowed: " + f.check->allowed + ")";
}

bool writeField(Db& db, const Field& f, int rep, int i, LineWriter& w, long line, Fault& fault) {
  auto refuse = [&](std::string reason) {
    fault = Fault{line, kValueDoesNotFit, std::move(reason)};
    return false;
  };
  switch (f.kind) {
    case LineKind::Marker:
      w.text(f.what);
      return true;
    case LineKind::Section:
    case LineKind::Text: {
      const std::string& s = f.text(db, rep, i, f.param);
      if (!fitsLine(s, f.limit)) {
        const bool breaks = s.find_first_of("\r\n") != std::string::npos;
        return refuse(std::string("the ") + f.what + " " + quoted(s) +
                      (breaks ? " holds a line break"
                              : " is longer than " + std::to_string(f.limit - 1) + " characters"));
      }
      w.text(s);
      return true;
    }
    case LineKind::Number: {
      const int v = f.number(db, rep, i, f.param);
      if (f.check && !f.check->accepts(v)) return refuse(rangeReason(v, f));
      if (decimalLength(v) > f.limit - 1) {
        return refuse(std::string("the ") + f.what + " " + std::to_string(v) + " has more than " +
                      std::to_string(f.limit - 1) + " characters");
      }
      w.number(v);
      return true;
    }
    case LineKind::KeyCode: {
      // A function outside the list is written as an undefined key, as the key codes have it.
      const int function = f.number(db, rep, i, f.param);
      w.number(programs::functionKeyCode(function, f.pair(db, rep, i, f.param)));
      return true;
    }
  }
  return true;
}

// Reads one line of field f into db (or drops it); false refuses the file.
bool readField(Db& db, const Field& f, int rep, int i, LineReader& r, ReadContext& ctx) {
  const long at = ctx.line + 1;
  const int entry = f.entryCycle ? f.entry + i % f.entryCycle : f.entry;
  const bool store = f.kind != LineKind::Marker &&
                     (ctx.takes(entry) || (f.entry2 != kNoEntry && ctx.takes(f.entry2)));
  std::string_view line;
  if (!r.next(line)) {
    if (!f.tolerant) return ctx.fail(at, kEndsEarly, "the file ends before this line");
    // An older file without the last groups: those values take their factory defaults.
    Db* defaults = store && ctx.defaults ? ctx.defaults(db) : nullptr;
    if (defaults) {
      if (f.kind == LineKind::Text) {
        f.text(db, rep, i, f.param) = f.text(*defaults, rep, i, f.param);
      } else if (f.kind == LineKind::Number) {
        f.number(db, rep, i, f.param) = f.number(*defaults, rep, i, f.param);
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
      if (store) f.text(db, rep, i, f.param).assign(line);
      return true;
    case LineKind::Number:
    case LineKind::KeyCode: {
      std::int32_t v = 0;
      if (!parseNumber(line, v)) {
        return ctx.fail(at, kNotANumber,
                        std::string("a number (") + f.what + ") was expected, not " + quoted(line));
      }
      if (f.check && !f.check->accepts(v)) return ctx.fail(at, kOutOfRange, rangeReason(v, f));
      int& cell = f.number(db, rep, i, f.param);
      if (store) cell = v;
      // The old trunk group codes become group numbers whether or not the line was taken.
      if (f.groupLine && cell >= 240 && cell <= 248) cell -= 150;
      return true;
    }
  }
  return true;
}

}  // namespace

bool writeLayout(Db& db, std::string& out, Fault& fault) {
  LineWriter w(out);
  long line = 0;
  for (const Step& step : dataFileLayout()) {
    if (step.beforeWrite) step.beforeWrite(db);
    if (!step.block) continue;
    const Block& b = *step.block;
    for (int rep = 0; rep < b.repeat; ++rep) {
      for (const Field& f : b.fields) {
        for (int i = 0; i < f.count; ++i) {
          if (!writeField(db, f, rep, i, w, ++line, fault)) return false;
        }
      }
    }
  }
  return true;
}

bool readLayout(std::string_view data, Db& db, ReadContext& ctx) {
  LineReader r(data);
  for (const Step& step : dataFileLayout()) {
    if (step.block) {
      const Block& b = *step.block;
      for (int rep = 0; rep < b.repeat; ++rep) {
        for (const Field& f : b.fields) {
          for (int i = 0; i < f.count; ++i) {
            if (!readField(db, f, rep, i, r, ctx)) return false;
          }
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
