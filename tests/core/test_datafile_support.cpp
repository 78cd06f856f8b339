/*
 * Builds the databases that the data file tests save and open, and reads, writes and compares
 * files byte for byte. scribble walks the file layout and fills the places it carries from a
 * running counter, so equal seeds give equal databases. It then sets what has to agree with other
 * values: function keys with their labels, and dial code tables with their counts.
 */
#include "test_datafile_support.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "core/database/factory_defaults.h"
#include "core/database/key_code_translation.h"
#include "core/database/session_state.h"
#include "core/datafile/dial_code_capacity.h"
#include "core/datafile/layout.h"

namespace qx::testing {

using datafile::Field;
using datafile::LineKind;

Database::Database() : t(std::make_unique<core::SystemDatabase>(core::loadValueImage())) {
  const core::SessionState fresh;
  s.g_system_model = MODEL_QX2000;
  s.g_system_model_name = fresh.g_system_model_name;
  s.g_file_version_text = fresh.g_file_version_text;
  s.g_program_placeholder_text = fresh.g_program_placeholder_text;
  s.g_file_properties = fresh.g_file_properties;
}

// Copies the contents and not the pointer, so a snapshot taken before a save keeps its values when
// the save resets the original.
Database Database::copy() const {
  Database d;
  *d.t = *t;
  d.s = s;
  return d;
}

// The session has to name the same model as the defaults, since a save goes by the session.
Database factoryDatabase(int model) {
  Database d;
  core::writeFactoryDefaults(*d.t, model, core::factoryPasswords());
  d.s.g_system_model = model;
  return d;
}

namespace {

// The values the pages offer on the lines the file takes as held: a scribbled database holds
// what a well-used system holds, and a value past them only where a test puts one.
bool offered(const Field& f, int v) {
  struct Range {
    std::string_view what;
    int lo, hi;
  };
  // Both ends are included. A field listed here is judged by its range alone, without its own
  // check.
  static constexpr Range kRanges[] = {
      {"trunk class of service", 0, 14},
      {"station class of service", 0, 14},
      {"voice mail class of service", 0, 14},
      {"trunk in a trunk group", 0, 64},
      {"day ring type", 0, 2},
      {"night ring type", 0, 2},
      {"delay ring type", 0, 2},
      {"dial 9 group", 0, 8},
      {"voice mail dial 9 group", 0, 8},
      {"voice mail answer table", 0, 7},
      {"station type", 0, 9},
      {"station type shown", 0, 9},
      {"speed dial block", 0, 63},
      {"ring set tone or cadence", 0, 9},
      {"ring set ring type", 0, 3},
      {"ring set tone", 0, 9},
      {"ring set cadence", 0, 9},
      {"voice mail type", 0, 3},
      {"MFC category", 0, 2},
      {"toll region choice", 0, 1},
      {"toll region", 0, 1},
      {"mailbox directory", 0, 9},
      {"soft key", 0, 30},
      {"UNA mode", 0, 3},
      {"console key function", 0, 28},
      {"digit function", 0, 2},
      {"ACD/UCD ring type", 0, 3},
      {"ring group ring type", 0, 3},
      {"dial action", 0, 7},
  };
  const std::string_view what = f.what;
  if (what == "station port of a slot")
    return (v >= 0 && v <= 128) || (v >= 201 && v <= 208) || v == SLOT_PORT_UND;
  if (what == "trunk of a slot") return (v >= 0 && v <= 64) || v == SLOT_PORT_UND;
  for (const Range& r : kRanges)
    if (r.what == what) return v >= r.lo && v <= r.hi;
  return !f.check || f.check->accepts(v);
}

// Tries remainders of k from the widest range to the narrowest and takes the first the field
// accepts. With Fill::Full, k = 12345 and a range of 0 to 8, the values 12345, 2372, 381 and 26
// are refused and 12345 % 9 = 6 is taken.
int pickNumber(const Field& f, long k, Fill fill) {
  const long candidates[] = {fill == Fill::Full ? k % 99991 : k % 9973,
                             k % 9973,
                             k % 997,
                             k % 97,
                             k % 9,
                             k % 4,
                             k % 3,
                             k % 2,
                             0};
  for (long c : candidates) {
    int v = static_cast<int>(c);
    // The move comes before the check, so 245 is judged, and returned, as 265.
    if (f.groupLine && v >= 240 && v <= 248) v += 20;
    if (offered(f, v)) return v;
  }
  throw std::logic_error("no value fits " + std::string(f.what));
}

// Seed and k are both in the text, so places differ while there is room. With Fill::Full and room
// for 16, seed 1 and k = 1002 turn "1t1002" into "1t1002 1002 1002". f.limit must be at least 1,
// because limit - 1 is made unsigned.
std::string pickText(const Field& f, long k, int seed, Fill fill) {
  std::string t = std::to_string(seed) + "t" + std::to_string(k);
  const std::size_t room = static_cast<std::size_t>(f.limit - 1);
  if (fill == Fill::Full) {
    const std::size_t length = std::min<std::size_t>(room, 16);
    const std::string more = std::to_string(k);
    while (t.size() < length) {
      t += ' ';
      t += more;
    }
    t.resize(length);
  }
  return t.substr(0, room);
}

}  // namespace

void scribble(Database& d, int seed, Fill fill) {
  datafile::Db view{*d.t, d.s};
  // Seeds 1 and 2 start at 1001 and 2002, which leave 2 and 4 modulo 9, and 1 and 0 modulo 2.
  long k = 1001L * seed;  // numbers differ from one seed to the next in every small range
  const auto& steps = datafile::dataFileLayout();
  for (std::size_t n = 3; n < steps.size(); ++n) {  // past the three header lines
    const datafile::Block* b = steps[n].block;
    if (!b) continue;
    for (int rep = 0; rep < b->repeat; ++rep) {
      for (const Field& f : b->fields) {
        for (int i = 0; i < f.count; ++i) {
          // Markers are counted too, so a value depends on its place in the layout, and a line
          // added early shifts those after it.
          ++k;
          switch (f.kind) {
            case LineKind::Marker:
              break;
            case LineKind::Section:
            case LineKind::Text:
              f.text(view, rep, i, f.param) = pickText(f, k, seed, fill);
              break;
            case LineKind::Number:
            case LineKind::KeyCode:
              f.number(view, rep, i, f.param) = pickNumber(f, k, fill);
              break;
          }
        }
      }
    }
  }
  // Function keys hold functions and data that their key codes carry; labels follow from them.
  const programs::KeyLabelContext labels{d.t->g_system_options_1.speed_dial_digits,
                                         d.t->g_acd_master_ext};
  for (std::size_t s = 0; s < STATION_COUNT_QX2000; ++s) {
    auto& rec = d.t->g_station_function_key[s];
    for (std::size_t key = 0; key < STATION_KEYS_USED; ++key) {
      // Station 5, key 3 and seed 1 give 39 % 29 = 10. The data is then 503 + 1 = 504, while a
      // KEY_FIXED_LOOP key gets 0 to 8 without the seed.
      const int f = static_cast<int>((s * 7 + key + static_cast<std::size_t>(seed)) % 29);
      rec.function[key] = f;
      rec.data[key] =
          f == KEY_FIXED_LOOP ? static_cast<int>(key % 9) : static_cast<int>(s * 100 + key) + seed;
      rec.label[key] = programs::functionKeyLabel(f, rec.data[key], labels);
    }
  }
  // A few dial codes in every table, well within the capacity.
  for (auto& family : d.t->g_toll_code_table) {
    // The code at index 0 stays; in the caller ID tables below the first two stay.
    for (auto& table : family) {
      for (std::size_t i = 1; i < table.code.size(); ++i) table.code[i].clear();
    }
  }
  for (auto* codes : {&d.t->g_cid_hnpa_code.code, &d.t->g_cid_fnpa_exception.code}) {
    for (std::size_t i = 2; i < codes->size(); ++i) (*codes)[i].clear();
  }
  for (std::size_t i = 2; i < d.t->g_cid_hnpa_exception.code.size(); ++i) {
    d.t->g_cid_hnpa_exception.code[i].clear();
  }
  // The recounts follow the clearing, so that the counts match the codes that are left.
  datafile::recountTollCodes(*d.t);
  datafile::recountCallerIdCodes(*d.t);
  d.s.g_system_model_name = "QX2000";
  d.s.g_file_version_text = "Version 3.00.00";
}

std::string firstDifference(const std::string& a, const std::string& b) {
  if (a == b) return {};
  std::istringstream sa(a), sb(b);
  std::string la, lb;
  for (long n = 1;; ++n) {
    const bool ga = static_cast<bool>(std::getline(sa, la));
    const bool gb = static_cast<bool>(std::getline(sb, lb));
    // getline drops the line feed, so "a\n" and "a" agree in their lines and end up here.
    if (!ga && !gb) return "files differ after the last line";
    if (ga != gb || la != lb) {
      return "line " + std::to_string(n) + ": \"" + (ga ? la : "<end>") + "\" vs \"" +
             (gb ? lb : "<end>") + "\"";
    }
  }
}

// Binary mode keeps the carriage returns. A file that cannot be opened gives an empty string, as
// an empty file does.
std::string readBytes(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream out;
  out << f.rdbuf();
  return out.str();
}

void writeBytes(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << bytes;
  // Closing flushes what is still buffered, so the check after it also catches a write that fails
  // only then.
  f.close();
  if (!f) throw std::runtime_error("cannot write " + p.string());
}

}  // namespace qx::testing
