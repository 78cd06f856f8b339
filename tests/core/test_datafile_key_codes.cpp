/*
 * Checks the translation between the code byte of a key slot and the function number, data value
 * and label that belong to it. Decoding takes a code, a data value and a context that supplies the
 * speed dial numbering and the extensions shown in labels; encoding turns function and data back
 * into a code. Station keys and console keys have separate functions, which differ in some labels
 * and in how an impossible encoding is reported. Tables of cases cover the plain translations
 * first, and the last test covers the operations that apply them to one slot of a SystemDatabase.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "core/database/database.h"
#include "core/database/key_code_translation.h"

namespace {

using qx::programs::decodeDssKeyCode;
using qx::programs::decodeFunctionKeyCode;
using qx::programs::dssKeyCode;
using qx::programs::functionKeyCode;
using qx::programs::KeyLabelContext;

// A Night label finds its extension at data minus 312: 313 gives index 1, "302", and 314 gives
// index 2, whose "UND" is printed as it stands.
const std::array<std::string, 8> kAcd{"301", "302", "UND", "304", "305", "306", "307", "308"};

KeyLabelContext context(int speedDialDigits = 0) { return KeyLabelContext{speedDialDigits, kAcd}; }

// Shared by the station and console tests: code and data go in, the rest must come out. dataAfter
// differs from data only for the loop codes, which carry the loop number themselves.
struct DecodeCase {
  int code;
  int data;
  int function;
  int dataAfter;
  const char* label;
};

TEST(KeyCodeTranslation, DecodesStationFunctionKeys) {
  // From 0x80 to 0x9B the function is the code minus 0x80 plus 1, so 0x82 gives 3 and 0x91 gives
  // 18, except that 0x99 and 0x9B trade places and give 28 and 26. Loops lie apart: 0xF3 is
  // function 2, and its low digit 3 replaces the data passed in.
  const DecodeCase cases[] = {
      {0x00, 7, 0, 7, "Undefined  "},
      {0x80, 0, 1, 0, "SW Loop "},
      {0xF3, 0, 2, 3, "Loop 3"},
      {0xF8, 5, 2, 8, "Loop 8"},
      {0x82, 2, 3, 2, "Line 2"},
      {0x85, 12, 6, 12, "CCK Im 12"},
      {0x8B, 4, 12, 4, "Dummy"},
      {0x8D, 5, 14, 5, "SPD 25"},
      {0x8E, 1, 15, 1, "SPD 701"},
      {0x8F, 1, 16, 1, "CTK Manual"},
      {0x8F, 2, 16, 2, "CTK Auto"},
      {0x8F, 0, 16, 0, "CTK Auto"},
      {0x91, 65535, 18, 65535, "Night Sys"},
      {0x91, 313, 18, 313, "Night 302"},
      {0x91, 314, 18, 314, "Night UND"},
      {0x91, 0, 18, 0, "Night UND"},
      {0x94, 0, 21, 0, "ICM Dir "},
      {0x95, 0, 22, 0, "ACD Log On "},
      {0x98, 0, 25, 0, "Save "},
      {0x99, 0, 28, 0, "Acct Code  "},
      {0x9A, 0, 27, 0, "Call Fwd   "},
      {0x9B, 0, 26, 0, "Headset    "},
      {0x82, -4, 3, -4, "Line -4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    auto d = decodeFunctionKeyCode(c.code, c.data, context());
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->function, c.function);
    EXPECT_EQ(d->data, c.dataAfter);
    EXPECT_EQ(d->label, c.label);
  }
}

TEST(KeyCodeTranslation, CodesOfNoFunctionDecodeToNothing) {
  // These sit at the edges of the valid ranges. 0x81 is the gap the pattern would give to function
  // 2, whose codes are 0xF0 to 0xF8 instead; 256 and -1 do not fit a byte.
  for (int code : {0x01, 0x7F, 0x81, 0x9C, 0xEF, 0xF9, 0xFF, 256, -1}) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(decodeFunctionKeyCode(code, 0, context()).has_value());
    EXPECT_FALSE(decodeDssKeyCode(code, 0, context()).has_value());
  }
}

TEST(KeyCodeTranslation, ConsoleLabelsDifferWhereTheyShould) {
  // Trailing blanks are part of the label: a station key gives "ICM Dir " and a console key "ICM
  // Dir", so trimming either would fail here.
  const DecodeCase cases[] = {
      {0x94, 0, 21, 0, "ICM Dir"},
      {0x95, 0, 22, 0, "ACD Log On"},
      {0x9B, 3, 26, 3, "Headset  "},
      {0x82, 9, 3, 9, "Line 9"},
      {0x00, 0, 0, 0, "Undefined  "},
      {0x9A, 0, 27, 0, "Call Fwd   "},
      // A console can hold loop keys and a call timer: they keep a function the data file takes
      // (0 to 28) and go back as the code received.
      {0x80, 77, KEY_SWITCHED_LOOP, 77, "SW Loop "},
      {0xF0, 77, KEY_FIXED_LOOP, 0, "Loop 0"},
      {0xF8, 77, KEY_FIXED_LOOP, 8, "Loop 8"},
      {0x8F, 1, KEY_CALL_TIMER, 1, "CTK Manual"},
      {0x8F, 0, KEY_CALL_TIMER, 0, "CTK Auto"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    auto d = decodeDssKeyCode(c.code, c.data, context());
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->function, c.function);
    EXPECT_EQ(d->data, c.dataAfter);
    EXPECT_EQ(d->label, c.label);
    // Encodes from the decoded data, not from the data passed in: 0xF8 with 77 decodes to loop 8,
    // and only that 8 leads back to 0xF8.
    EXPECT_EQ(dssKeyCode(d->function, d->data), c.code);
  }
}

TEST(KeyCodeTranslation, SystemBinLabelFollowsTheSpeedDialNumbering) {
  // The digits setting picks the base added to the bin: 0 adds 20, 1 adds 200, 2 adds 2000, and
  // other values add nothing. Only the label changes; the data stays 5.
  const std::pair<int, const char*> cases[] = {
      {0, "SPD 25"}, {1, "SPD 205"}, {2, "SPD 2005"}, {3, "SPD 5"}, {-1, "SPD 5"}};
  for (const auto& [digits, label] : cases) {
    auto d = decodeFunctionKeyCode(0x8D, 5, context(digits));
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->label, label);
    EXPECT_EQ(d->data, 5);
  }
}

TEST(KeyCodeTranslation, EncodingTheFunctionKeysRoundTrips) {
  const std::pair<int, int> codes[] = {{0, 0},     {1, 0x80},  {3, 0x82},  {25, 0x98},
                                       {26, 0x9B}, {27, 0x9A}, {28, 0x99}, {16, 0x8F}};
  for (const auto& [function, code] : codes) {
    EXPECT_EQ(functionKeyCode(function, 0), code) << function;
  }
  EXPECT_EQ(functionKeyCode(2, 8), 0xF8);
  // A loop number must lie in 0 to 8 and a function in 0 to 28; outside these the result is 0, the
  // code of an undefined key.
  EXPECT_EQ(functionKeyCode(2, 9), 0);
  EXPECT_EQ(functionKeyCode(2, -1), 0);
  EXPECT_EQ(functionKeyCode(29, 0), 0);
  EXPECT_EQ(functionKeyCode(-3, 0), 0);

  for (int f = 0; f < 29; ++f) {
    // Function 2 needs a valid loop number; with 11 it would encode to 0 and come back as function
    // 0.
    const int data = f == 2 ? 4 : 11;
    auto d = decodeFunctionKeyCode(functionKeyCode(f, data), data, context());
    ASSERT_TRUE(d.has_value()) << f;
    EXPECT_EQ(d->function, f);
    EXPECT_EQ(d->data, data);
  }
  // A loop number out of range and an unknown function come back undefined, data kept.
  for (const auto& [f, data] : {std::pair{2, 9}, std::pair{40, 3}}) {
    auto d = decodeFunctionKeyCode(functionKeyCode(f, data), data, context());
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->function, 0);
    EXPECT_EQ(d->data, data);
    EXPECT_EQ(d->label, "Undefined  ");
  }
}

// What a key goes out as: a code of no function that a reply left in the slot goes as it came,
// a function as its code, anything past a byte as an undefined key.
TEST(KeyCodeTranslation, AHeldCodeOfNoFunctionGoesOutAsItCame) {
  using qx::programs::heldFunctionKeyCode;
  // The border is between 28 and 29: 28 is still a function and becomes 0x99, while 29 is taken as
  // a raw code and stays 29.
  const std::pair<int, int> cases[] = {{0x81, 0x81}, {0x9C, 0x9C}, {0xEF, 0xEF}, {0xF9, 0xF9},
                                       {0xFF, 0xFF}, {29, 29},     {0x7F, 0x7F}, {256, 0},
                                       {-3, 0},      {5, 0x84},    {0, 0},       {28, 0x99}};
  for (const auto& [function, code] : cases)
    EXPECT_EQ(heldFunctionKeyCode(function, 7), code) << function;
  EXPECT_EQ(heldFunctionKeyCode(2, 8), 0xF8);
  // A known function with unusable data is not passed through as a raw code: the result is 0, not
  // 2.
  EXPECT_EQ(heldFunctionKeyCode(2, 9), 0);
}

TEST(KeyCodeTranslation, ConsoleEncoding) {
  EXPECT_EQ(dssKeyCode(0, 0), 0);
  EXPECT_EQ(dssKeyCode(3, 0), 0x82);
  EXPECT_EQ(dssKeyCode(16, 0), 0x8F);
  EXPECT_EQ(dssKeyCode(26, 0), 0x9B);
  EXPECT_EQ(dssKeyCode(28, 0), 0x99);
  EXPECT_EQ(dssKeyCode(1, 0), 0x80);
  EXPECT_EQ(dssKeyCode(2, 3), 0xF3);
  // Unlike functionKeyCode, which answers 0, the console encoder returns no value here, so a
  // caller can tell a failure from the undefined key's real code 0.
  EXPECT_FALSE(dssKeyCode(2, 9).has_value());
  EXPECT_FALSE(dssKeyCode(29, 0).has_value());
  EXPECT_FALSE(dssKeyCode(-1, 0).has_value());
}

}  // namespace

namespace {

TEST(KeyCodeTranslation, TableOperationsWorkOnTheirSlotOnly) {
  auto db = std::make_unique<qx::core::SystemDatabase>();
  db->g_acd_master_ext[1] = "302";
  auto& key = db->g_station_function_key[5];
  // The function field holds either the raw code or the decoded function number; decoding
  // overwrites the one with the other in place.
  key.function[3] = 0x91;
  key.data[3] = 313;
  qx::programs::DecodeFunctionKey(*db, 0x91, 313, 3, 5);
  EXPECT_EQ(key.function[3], KEY_NIGHT);
  EXPECT_EQ(key.label[3], "Night 302");

  // A code of no function leaves the raw value, the data and the old label.
  key.function[4] = 0x81;
  key.data[4] = 7;
  key.label[4] = "old";
  qx::programs::DecodeFunctionKey(*db, 0x81, 7, 4, 5);
  EXPECT_EQ(key.function[4], 0x81);
  EXPECT_EQ(key.label[4], "old");

  auto& console = db->g_dss_console[2];
  console.function[109] = KEY_HEADSET;
  qx::programs::DssKeyFunctionToCode(*db, KEY_HEADSET, 109, 2);
  EXPECT_EQ(console.function[109], 0x9B);
  qx::programs::DecodeDssKey(*db, 0x9B, 0, 109, 2);
  EXPECT_EQ(console.function[109], KEY_HEADSET);
  EXPECT_EQ(console.label[109], "Headset  ");
  console.function[0] = KEY_FIXED_LOOP;
  // Loop 12 has no code, so the slot must keep its function number instead of being cleared to 0.
  console.data[0] = 12;
  qx::programs::DssKeyFunctionToCode(*db, KEY_FIXED_LOOP, 0, 2);
  EXPECT_EQ(console.function[0], KEY_FIXED_LOOP);

  // Indexes outside the tables change nothing.
  const auto before = std::make_unique<qx::core::SystemDatabase>(*db);
  // 32 keys, 208 stations, 110 console keys and 4 consoles are the table sizes, so each index
  // tried is the first one past an end, or -1.
  qx::programs::DecodeFunctionKey(*db, 0x82, 1, 32, 5);
  qx::programs::DecodeFunctionKey(*db, 0x82, 1, 0, 208);
  qx::programs::DecodeFunctionKey(*db, 0x82, 1, -1, -1);
  qx::programs::DecodeDssKey(*db, 0x82, 1, 110, 0);
  qx::programs::DecodeDssKey(*db, 0x82, 1, 0, 4);
  qx::programs::DssKeyFunctionToCode(*db, 3, 0, -1);
  EXPECT_TRUE(*db == *before);
}

}  // namespace
