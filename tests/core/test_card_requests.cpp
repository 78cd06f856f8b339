// The PC card's bytes without a line: the card directory (program 9906) as the PC card dialog
// and the Utilities page read it, and the bodies of the save, load and reformat requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/session/flash_card.h"
#include "core/session/system_file_requests.h"

namespace qx::link {

using namespace qx::session;

namespace {

Bytes bytes(std::initializer_list<int> values) {
  Bytes out;
  for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
  return out;
}

// The left operand is taken by value, so a chain of + extends a copy and leaves its operands
// unchanged.
Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// `text` in a field of `width` bytes, zero-padded (or cut).
Bytes field(const std::string& text, std::size_t width) {
  Bytes out(width, 0);
  for (std::size_t i = 0; i < width && i < text.size(); ++i)
    out[i] = static_cast<std::uint8_t>(text[i]);
  return out;
}

// An item is a number byte, a length byte and the data. The length is cut to one byte, so the data
// must stay below 256 bytes; a full location from bin() has 1 + 10 + 2 + 10 = 23.
Bytes item(int number, const Bytes& data) {
  return bytes({number, static_cast<int>(data.size())}) + data;
}

// A location: state, name, two unused bytes, then minute, hour and the three date fields.
Bytes bin(int state, const std::string& name, const std::string& stamp = "3014122504") {
  // The 0x7F filler would show up in the name or the time if a decoder read beyond the field it
  // wants.
  return bytes({state}) + field(name, 10) + bytes({0x7F, 0x7F}) + field(stamp, 10);
}

// A zeroed header is enough for applyCardDirectory. decodeCardDirectory looks at it: further down,
// a reply starting with 0x41 is accepted and one starting with 0x46 is refused.
Bytes directory(const Bytes& items) { return Bytes(6, 0) + items; }

Bytes cut(Bytes b, std::size_t n) {
  b.resize(n);
  return b;
}

// Item 0 carries the card's state and decides the status text and whether the controls are
// enabled; items 1 to 16 fill rows 0 to 15.
TEST(CardDirectory, ItemsFillStatusAndRows) {
  struct Case {
    const char* name;
    Bytes reply;
    std::string status;
    bool enabled;
    std::size_t row;
    std::vector<std::string> shown;  // name, type, time of that row
  };
  const std::vector<std::string> empty = {"", "", ""};
  // The default stamp 3014122504 shown as text: the last three fields keep their order as the
  // date, while hour and minute swap places.
  const std::string stamp = "12\\25\\04   14:30";
  // States 4 and 9 show as DBv3 with a time, 3 as EMPTY and 2 as INVALID, both without one. A
  // first byte with its high bit set takes a second byte into the item number: 0x80 0x03 is item
  // 3, so row 2. Cutting a location to 12 bytes keeps state, name and one filler byte, which
  // leaves no time to show.
  const std::vector<Case> cases = {
      {"no card", directory(item(0, bytes({0xFF}))), "No Card Installed", false, 0, empty},
      {"old card", directory(item(0, bytes({0x00, 0x00}))), "Old Card (8 Locations)", false, 0,
       empty},
      {"card ready", directory(item(0, bytes({0x00, 0x01}))), "OK", true, 0, empty},
      {"bad card type", directory(item(0, bytes({0x00, 0xFF}))), "Bad Card Type", false, 0, empty},
      {"write protected", directory(item(0, bytes({0x80}))), "Write Protected", false, 0, empty},
      {"unknown state changes nothing", directory(item(0, bytes({0x42, 0x01}))), "", true, 0,
       empty},
      {"saved database",
       directory(item(5, bin(4, "MAIN OFFICE"))),
       "",
       true,
       4,
       {"MAIN OFFIC", "DBv3", stamp}},
      {"empty location", directory(item(16, bin(3, "OLD"))), "", true, 15, {"OLD", "EMPTY", ""}},
      {"invalid location", directory(item(1, bin(2, "X"))), "", true, 0, {"X", "INVALID", ""}},
      {"name ends at a zero byte",
       directory(item(2, bin(9, std::string("AB\0CD", 5)))),
       "",
       true,
       1,
       {"AB", "DBv3", stamp}},
      {"item 17 is passed over",
       directory(item(17, bin(4, "SKIP")) + item(3, bin(4, "KEPT"))),
       "",
       true,
       2,
       {"KEPT", "DBv3", stamp}},
      {"two-byte item number",
       directory(bytes({0x80, 0x03, 23}) + bin(4, "LONG")),
       "",
       true,
       2,
       {"LONG", "DBv3", stamp}},
      {"short bin item has no time",
       directory(item(4, cut(bin(4, "SHORT"), 12))),
       "",
       true,
       3,
       {"SHORT", "DBv3", ""}},
      {"item longer than the reply is read as far as it goes",
       directory(bytes({4, 40}) + cut(bin(4, "CUT"), 8)),
       "",
       true,
       3,
       {"CUT", "DBv3", ""}},
      {"header only", Bytes(6, 0), "", true, 0, empty},
      {"reply ends inside an item number", directory(bytes({0x81})), "", true, 0, empty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh CardDirectory has a blank status and enabled controls, which is what the cases
    // without an item 0 expect to find unchanged.
    CardDirectory d;
    applyCardDirectory(c.reply, d);
    EXPECT_EQ(d.card_status, c.status);
    EXPECT_EQ(d.controls_enabled, c.enabled);
    EXPECT_EQ((std::vector<std::string>{d.name[c.row], d.type[c.row], d.time[c.row]}), c.shown);
  }
}

// The page shows the first eight locations of the same directory.
TEST(CardDirectory, PageRowsAreTheFirstEightLocations) {
  // The items are out of order on purpose: a row follows from the item number, not from the
  // position in the reply. Item 9 has no row on the page, and item 8 behind it must still be read.
  const Bytes record = bytes({0x41, 0, 0x99, 0x06, 0xFF, 0xFF}) + item(0, bytes({0x00, 0x01})) +
                       item(1, bin(4, "Monday")) + item(4, bin(3, "old", "0000000000")) +
                       item(6, bytes({4, 'x'})) + item(9, bin(4, "beyond 8")) +
                       item(8, bin(9, "TenLetters", "5923010203"));
  const auto rows = decodeCardDirectory(record);
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ((*rows)[0].name, "Monday");
  EXPECT_EQ((*rows)[0].time, "12\\25\\04   14:30");
  EXPECT_EQ((*rows)[3].name, "old");  // empty: a name, but no time
  EXPECT_TRUE((*rows)[3].time.empty());
  EXPECT_EQ((*rows)[5].name, "x");  // a short item is read as far as it goes
  EXPECT_TRUE((*rows)[5].time.empty());
  EXPECT_EQ((*rows)[7].name, "TenLetters");
  EXPECT_EQ((*rows)[7].time, "01\\02\\03   23:59");
  // Items 2, 3, 5 and 7 are not in the record, so their rows stay blank.
  for (std::size_t k : {1, 2, 4, 6}) EXPECT_TRUE((*rows)[k].name.empty()) << k;

  // A refused or empty reply gives no value at all, unlike an accepted header without items, which
  // gives blank rows.
  EXPECT_FALSE(decodeCardDirectory(bytes({0x46, 0, 0x99, 0x06, 0xFF, 0xFF})).has_value());
  EXPECT_FALSE(decodeCardDirectory({}).has_value());
  const auto headerOnly = decodeCardDirectory(bytes({0x41, 0, 0x99, 0x06, 0xFF, 0xFF}));
  ASSERT_TRUE(headerOnly.has_value());
  EXPECT_TRUE((*headerOnly)[0].name.empty());
}

// A body is 0x4F, the level, a zero and the operation (1 save, 2 load, 3 reformat). Save and load
// add the location, save also a 15-byte name, and the password field comes last.
TEST(CardRequests, Bodies) {
  struct Case {
    const char* name;
    Bytes body;
    Bytes expected;
  };
  // The password takes eight bytes whatever its length, cut or zero-padded, so the size depends on
  // the operation alone: 13 bytes for a load, 12 for a reformat, 28 for a save.
  const std::vector<Case> cases = {
      {"load of location 7 at level 3, no password", cardLoadBody(3, 7, ""),
       bytes({0x4F, 0x03, 0x00, 0x02, 0x07}) + field("", 8)},
      {"ten password characters give eight", cardReformatBody(0, "abcdefghij"),
       bytes({0x4F, 0, 0, 0x03}) + field("abcdefgh", 8)},
      {"three password characters, five zero bytes", cardLoadBody(15, 0, "abc"),
       bytes({0x4F, 0x0F, 0, 0x02, 0}) + field("abc", 8)},
      {"save: a 15-character name fills its field", cardSaveBody(1, 2, "ABCDEFGHIJKLMNO", "pw"),
       bytes({0x4F, 1, 0, 0x01, 2}) + field("ABCDEFGHIJKLMNO", 15) + field("pw", 8)},
      {"save: an empty name is fifteen zero bytes", cardSaveBody(0, 7, "", ""),
       bytes({0x4F, 0, 0, 1, 7}) + field("", 15) + field("", 8)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.body, c.expected) << c.name;
}

}  // namespace
}  // namespace qx::link
