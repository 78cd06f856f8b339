#pragma once
// Shorthands for the layout tables of the file's sections.
#include <cstdint>
#include <string>

#include "core/datafile/layout.h"

namespace qx::datafile::fields {

// A cell of the tables, from the repetition r of its block, its line i within the field and the
// field's parameter p.
#define QX_INT(expr)                                                                          \
  [](Db& d, [[maybe_unused]] int r, [[maybe_unused]] int i, [[maybe_unused]] int p) -> int& { \
    return expr;                                                                              \
  }
#define QX_TEXT(expr)                                       \
  [](Db& d, [[maybe_unused]] int r, [[maybe_unused]] int i, \
     [[maybe_unused]] int p) -> std::string& { return expr; }

// Element i (or r) of an array, for the accessors above.
#define QX_AT(table) table[static_cast<std::size_t>(i)]
#define QX_AT_R(table) table[static_cast<std::size_t>(r)]

// How a message names the item of a text line, from the same r, i and p as the accessors.
#define QX_ITEM(expr)                                                              \
  []([[maybe_unused]] const Db& d, [[maybe_unused]] int r, [[maybe_unused]] int i, \
     [[maybe_unused]] int p) -> std::string { return expr; }

template <class T, std::size_t N>
constexpr int countOf(const T (&)[N]) {
  return static_cast<int>(N);
}

constexpr Field number(IntCell cell, const char* what, std::int8_t entry, int count = 1,
                       const ValueCheck* check = nullptr, int param = 0) {
  Field f;
  f.kind = LineKind::Number;
  f.limit = 10;
  f.entry = entry;
  f.count = count;
  f.param = param;
  f.number = cell;
  f.check = check;
  f.what = what;
  return f;
}

// A number line read with the long limit, as some of the older sections are.
constexpr Field longNumber(IntCell cell, const char* what, std::int8_t entry, int count = 1,
                           const ValueCheck* check = nullptr) {
  Field f = number(cell, what, entry, count, check);
  f.limit = 50;
  return f;
}

constexpr Field text(TextCell cell, const char* what, std::int8_t entry, std::uint8_t limit,
                     int count = 1, int param = 0) {
  Field f;
  f.kind = LineKind::Text;
  f.limit = limit;
  f.entry = entry;
  f.count = count;
  f.param = param;
  f.text = cell;
  f.what = what;
  return f;
}

// A section line: written from its entry of the section texts and read back into it.
constexpr Field section(int placeholder) {
  Field f;
  f.kind = LineKind::Section;
  f.limit = 50;
  f.param = placeholder;
  f.text = QX_TEXT(d.s.g_program_placeholder_text[static_cast<std::size_t>(p)]);
  f.what = "section line";
  return f;
}

constexpr Field marker(const char* literal) {
  Field f;
  f.kind = LineKind::Marker;
  f.limit = 50;
  f.entry = kNoEntry;
  f.what = literal;
  return f;
}

constexpr Field of(Field f, ItemName item) {
  f.item = item;
  return f;
}

// The items' names, as the pages show them: a station by its number (port 0 is station 1, the
// voice-mail ports 200 to 207 are 201 to 208), trunks, groups, levels and entries from 1, a
// system bin by the number the numbering plan dials it under.
namespace item {
inline std::string numbered(const char* noun, int n) {
  return std::string(noun) + ' ' + std::to_string(n);
}
inline std::string station(int port) { return numbered("station", port + 1); }
inline std::string trunk(int index) { return numbered("trunk", index + 1); }
inline std::string entry(int index) { return numbered("entry", index + 1); }
// Bin `bin` (0 to 19) of the speed-dial block in table column `block`, as the personal speed
// dial pages show it: the station's "Speed Dial Block" counts the blocks from 1, the rows the
// bins.
std::string speedDialBlockBin(int block, int bin);
// System bin 0 to 999 by its label in the plan in force ("bin 203"); a bin the plan does not
// offer is named by its block and bin.
std::string systemBin(const Db& d, int bin);
// A text row of a master mailbox column (0 to 7 "UCD 1" to "UCD 8", 8 to 15 "RG 1" to "RG 8")
// or of a routing mailbox column ("MB 0" to "MB 15"), with the field the page labels it by.
std::string masterMailbox(int column, int field);
std::string routingMailbox(int column, int field);
// A mailbox of answer schedule column `column`: the even columns are the answer tables' pages,
// the odd ones their schedules, whose entries run on from 11.
std::string answerMailbox(int column, int field);
// Number line `line` (file order) of dial action column `column`: its table and key.
std::string dialActionNumber(int column, int line);
// Entry `index` of the file properties, by the label of its field.
std::string fileProperty(int index);
}  // namespace item

constexpr Field tolerant(Field f) {
  f.tolerant = true;
  return f;
}

constexpr Field alsoTakenBy(Field f, std::int8_t entry2) {
  f.entry2 = entry2;
  return f;
}

// Entries of the import selection, one per program the Programs dialog offers.
namespace entry {
inline constexpr std::int8_t p0101 = 0, p0201 = 1, p0202 = 2, p0203 = 3, p0301 = 4, p0302 = 5,
                             p0401 = 6, p0402 = 7, p0403 = 8, p0404 = 9, p0405 = 10, p0406 = 11,
                             p0407 = 12, p0408 = 13, p0501 = 14, p0502 = 15, p0503 = 16, p0510 = 18,
                             p0511 = 19, p0601 = 20, p0602 = 21, p0603 = 22, p0604 = 23, p0605 = 24,
                             p0606 = 25, p0610 = 26, p0801 = 27, p1001 = 28, p1002 = 29, p1003 = 30,
                             p1005 = 31, p1004 = 32, p1006 = 33, p1101 = 34, p1201 = 35, p1301 = 36,
                             p1302 = 37, p1303 = 38, p1304 = 39, p1305 = 40, p1401 = 41, p1402 = 42,
                             p1403 = 43, p1701 = 44, p1705 = 45, p1702 = 46, p1703 = 47, p1704 = 48,
                             p1801 = 49, p1802 = 50, p1803 = 51, p1804 = 52, p1805 = 53, p1807 = 54,
                             p1808 = 55, p1806 = 56, p8001 = 57, p8002 = 58, p8003 = 59, p8004 = 60,
                             p8005 = 61, p8006 = 62, p8007 = 63, p8008 = 64, p9803 = 65, p9805 = 66,
                             p9902 = 67, p9903 = 68, p9904 = 69, p9905 = 70;
}  // namespace entry

// Entries of the section texts.
namespace placeholder {
inline constexpr int g01XX = 0, g02XX = 1, g03XX = 2, g04XX = 3, g05XX = 4, g06XX = 5, g08XX = 6,
                     g10XX = 7, g11XX = 8, g12XX = 9, g13XX = 10, g14XX = 11, g17XX = 12,
                     g18XX = 13, p0101 = 14, p0201 = 18, p0202 = 19, p0203 = 20, p0301 = 21,
                     p0302 = 22, p0401 = 23, p0402 = 24, p0403 = 25, p0404 = 26, p0405 = 27,
                     p0406 = 28, p0407 = 29, p0501 = 31, p0502 = 32, p0503 = 33, p0510 = 36,
                     p0511 = 37, p0601 = 38, p0801 = 43, p1001 = 45, p1101 = 51, p1201 = 53,
                     p1301 = 54, p1401 = 59, p1402 = 60, p1701 = 62, p1702 = 64, p1703 = 65,
                     p1704 = 66, p1801 = 67, p1802 = 68, p1803 = 69, p1804 = 70, p1805 = 71,
                     p1807 = 72, p1808 = 73, p8001 = 74, p8004 = 77, p8005 = 78, p9803 = 79,
                     p9899 = 80, p9902 = 82, p9903 = 83, p9904 = 84;
}  // namespace placeholder

}  // namespace qx::datafile::fields
