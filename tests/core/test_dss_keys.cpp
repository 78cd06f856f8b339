#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "core/datafile/data_file.h"
#include "core/rules/dss_console/dss_keys.h"
#include "temp_dir.h"
#include "test_datafile_support.h"

namespace {

using namespace qx::core;

// Station ports 0..3 are 200..203, port 4 "UND", port 9 "120" and port 3 also 120 further on
// at port 11; ACD/UCD group 2's master 450, ring group 1's 460 and ring group 8's 467.
NumberSpace space() {
  NumberSpace s;
  for (int i = 0; i < 4; ++i) s.station[static_cast<std::size_t>(i)] = std::to_string(200 + i);
  s.station[4] = "UND";
  s.station[9] = "120";
  s.station[11] = "120";
  s.station[207] = "208";
  s.acd[0] = "440";
  s.acd[1] = "450";
  s.acd[2] = "UND";
  s.ringGroup[0] = "460";
  s.ringGroup[7] = "467";
  return s;
}

struct Codec {
  NumberSpace numbers = space();
  DssCodec codec{numbers, MODEL_QX2000, 1};
};

TEST(DssFunctionTable, ItemsCaptionsAndFirstValues) {
  const DssFunctionTable small(MODEL_QX1000, 0);
  const DssFunctionTable large(MODEL_QX2000, 2);
  for (int f : {1, 2, 12, 16, 19}) EXPECT_EQ(small.row(f)->item, "<reserved>") << f;
  EXPECT_EQ(large.row(KEY_LINE)->caption, "Line (1-64)");
  EXPECT_EQ(small.row(KEY_LINE)->caption, "Line (1-6)");
  EXPECT_EQ(small.row(KEY_SYSTEM_SPEED_DIAL)->caption, "Speed Dial (20-29)");
  EXPECT_EQ(large.row(KEY_SYSTEM_SPEED_DIAL)->caption, "Speed Dial (2000-2999)");
  EXPECT_EQ(large.row(KEY_SYSTEM_SPEED_DIAL)->firstValue, 2000);
  EXPECT_EQ(large.row(KEY_NIGHT)->caption, "Master # (700-707)");
  EXPECT_EQ(large.row(KEY_NIGHT)->firstValue, 700);
  EXPECT_EQ(large.row(KEY_HOTLINE)->firstValue, 300);
  EXPECT_TRUE(large.row(KEY_VOICE_MAIL_RECORD)->valueEnabled);
  for (int f : {0, 1, 2, 12, 16, 19, 20, 21, 22, 25, 26, 27, 28}) {
    EXPECT_FALSE(large.row(f)->valueEnabled) << f;
    EXPECT_EQ(large.row(f)->caption, "No Additional Data") << f;
  }
  EXPECT_EQ(large.row(29), nullptr);
  EXPECT_EQ(large.row(-1), nullptr);
  EXPECT_EQ(dssFunctionItems()[9], std::string("Group Pickup Key, Immediate Ring"));
}

TEST(DssValueLeave, RangesAndTheirMessages) {
  struct Case {
    int model, digits, function, value;
    const char* message;  // nullptr: passes
    int replacement;
  };
  const Case cases[] = {
      {MODEL_QX2000, 0, KEY_LINE, 65, "This value is out of range and will be set to 1.", 1},
      {MODEL_QX2000, 0, KEY_LINE, 64, nullptr, 0},
      {MODEL_QX1000, 0, KEY_LINE, 7, "This value is out of range and will be set to 1.", 1},
      {MODEL_QX1000, 0, KEY_LINE, 6, nullptr, 0},
      {MODEL_QX2000, 0, KEY_PARK_ORBIT, 10, "This value is out of range and will be set to 0.", 0},
      {MODEL_QX2000, 0, KEY_GROUP_PICKUP_DELAY, 9,
       "This value is out of range and will be set to 1.", 1},
      {MODEL_QX2000, 0, KEY_PAGE_ZONE, 8, "This value is out of range and will be set to 0.", 0},
      {MODEL_QX2000, 0, KEY_SYSTEM_SPEED_DIAL, 30,
       "This value is out of range and will be set to 20.", 20},
      {MODEL_QX2000, 1, KEY_SYSTEM_SPEED_DIAL, 25,
       "This value is out of range and will be set to 200.", 200},
      {MODEL_QX2000, 2, KEY_SYSTEM_SPEED_DIAL, 3000,
       "This value is out of range and will be set to 2000.", 2000},
      {MODEL_QX2000, 0, KEY_PERSONAL_SPEED_DIAL, 721,
       "This value is out of range and will be set to 701.", 701},
      {MODEL_QX2000, 0, KEY_NIGHT, 0, nullptr, 0},
      {MODEL_QX2000, 0, KEY_NIGHT, 699, "This value is out of range and will be set to 0.", 0},
      {MODEL_QX2000, 0, KEY_NIGHT, 708, "This value is out of range and will be set to 0.", 0},
      {MODEL_QX2000, 0, KEY_HOTLINE, 5000, nullptr, 0},
      {MODEL_QX2000, 0, KEY_SPLIT, -4, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.function << " " << c.value);
    const auto r = checkDssValue(DssFunctionTable(c.model, c.digits), c.function, c.value);
    if (c.message == nullptr) {
      EXPECT_FALSE(r.has_value());
    } else {
      ASSERT_TRUE(r.has_value());
      EXPECT_EQ(r->message, c.message);
      EXPECT_EQ(r->replacement, c.replacement);
    }
  }
}

TEST(DssPageLabel, EveryFunctionAndItsCheck) {
  struct Case {
    int function, value;
    const char* text;  // nullptr: refused with `refusal`
    int code;
    const char* refusal;
  };
  const char* ext = "Data is out of range, Please enter a valid Extension.";
  const Case cases[] = {
      {0, 9, "Undefined  ", 0, ""},
      {1, 0, "Undefined  ", 1, ""},
      {2, 0, "Undefined  ", 2, ""},
      {3, 64, "Line 64", 3, ""},
      {3, 65, nullptr, 3, "Data is out of range, Please enter a valid Trunk (1-64)."},
      {3, 0, nullptr, 3, "Data is out of range, Please enter a valid Trunk (1-64)."},
      {4, 9, "Park 9", 4, ""},
      {4, 10, nullptr, 4, "Data is out of range, Please enter a valid Park Orbit (0-9)."},
      {5, 205, "Hotline 205", 5, ""},
      {5, 2901, "Hotline 2901", 5, ""},  // four digits, as the numbering plan allows
      {5, 9999, "Hotline 9999", 5, ""},
      {5, 10000, nullptr, 5, ext},
      {5, 0, nullptr, 5, ext},
      {6, 12, "CCK Im 12", 6, ""},
      {7, 12, "CCK NR 12", 7, ""},
      {8, 12, "CCK Dly 12", 8, ""},
      {9, 8, "GPU Im 8", 9, ""},
      {10, 1, "GPU NR 1", 10, ""},
      {11, 0, nullptr, 11, "Data is out of range, Please enter a valid Group (1-8)."},
      {12, 3, "Undefined", 0, ""},
      {13, 99, "Page 99", 13, ""},
      {14, 250, "SPD 250", 14, ""},
      {14, 25, nullptr, 14, "Data is out of range, Please enter a valid Sys Speed Dial (200-299)."},
      {15, 705, "SPD 705", 15, ""},
      {16, 0, "Undefined", 0, ""},
      {17, 0, "VMRec ", 17, ""},
      {17, 65535, "VMRec 65535", 17, ""},
      {17, 205, "VMRec 205", 17, ""},
      {18, 0, "Night Sys", 18, ""},
      {18, 707, "Night 707", 18, ""},
      {18, 708, nullptr, 18, "Data is out of range, Please enter a valid extension (0, 700-707)."},
      {19, 4, "Undefined  ", 0, ""},
      {20, 0, "Split  ", 20, ""},
      {21, 0, "ICM Dir", 21, ""},
      {22, 0, "ACD Log On ", 22, ""},
      {23, 999, "RVOver 999", 23, ""},
      {24, 10000, nullptr, 24, ext},
      {25, 0, "Save  ", 25, ""},
      {26, 0, "Headset", 26, ""},
      {27, 0, "Call Fwd", 27, ""},
      {28, 0, "Acct Code", 28, ""},
  };
  const DssFunctionTable table(MODEL_QX2000, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.function << " " << c.value);
    const DssLabel l = dssPageLabel(table, c.function, c.value, false);
    if (c.text == nullptr) {
      EXPECT_FALSE(l.text.has_value());
      EXPECT_EQ(l.refusal, c.refusal);
    } else {
      ASSERT_TRUE(l.text.has_value());
      EXPECT_EQ(*l.text, c.text);
      EXPECT_EQ(l.code, c.code);
    }
  }
  EXPECT_EQ(*dssPageLabel(table, KEY_VOICE_MAIL_RECORD, 65535, true).text, "VMRec ");
  EXPECT_EQ(*dssPageLabel(DssFunctionTable(MODEL_QX2000, 5), 14, 25, false).text, "SPD ");
  EXPECT_FALSE(dssPageLabel(table, 29, 0, false).text.has_value());
  EXPECT_EQ(*dssPageLabel(DssFunctionTable(MODEL_QX1000, 0), 3, 6, false).text, "Line 6");
  EXPECT_EQ(dssPageLabel(DssFunctionTable(MODEL_QX1000, 0), 3, 7, false).refusal,
            "Data is out of range, Please enter a valid Trunk (1-6).");
}

// Clicks key after key with one entry: what each key records and the value after it.
std::vector<std::pair<int, int>> clicks(const DssCodec& codec, int function, int value, int n) {
  std::vector<std::pair<int, int>> out;
  for (int i = 0; i < n; ++i) {
    DssWorkingKey key;
    const DssClick c = codec.encodeClick(key, function, value);
    out.emplace_back(key.value, c.nextValue);
    value = c.nextValue;
  }
  return out;
}

TEST(DssClick, AdvanceRules) {
  NumberSpace numbers = space();
  const DssCodec small(numbers, MODEL_QX1000, 1);
  const std::vector<std::pair<int, int>> lines{{1, 2}, {2, 3}, {3, 4}, {4, 5},
                                               {5, 6}, {6, 6}, {6, 6}, {6, 6}};
  EXPECT_EQ(clicks(small, KEY_LINE, 1, 8), lines);
  const DssCodec large(numbers, MODEL_QX2000, 1);
  EXPECT_EQ(clicks(large, KEY_LINE, 63, 3),
            (std::vector<std::pair<int, int>>{{63, 64}, {64, 64}, {64, 64}}));
  // Speed-dial bins: 200 is bin 0; from 299 on every key gets bin 99.
  EXPECT_EQ(clicks(large, KEY_SYSTEM_SPEED_DIAL, 298, 3),
            (std::vector<std::pair<int, int>>{{98, 299}, {99, 299}, {99, 299}}));
  EXPECT_EQ(clicks(large, KEY_SYSTEM_SPEED_DIAL, 200, 1)[0].first, 0);
  EXPECT_EQ(clicks(DssCodec(numbers, MODEL_QX2000, 0), KEY_SYSTEM_SPEED_DIAL, 20, 1)[0].first, 0);
  EXPECT_EQ(clicks(DssCodec(numbers, MODEL_QX2000, 2), KEY_SYSTEM_SPEED_DIAL, 2999, 1)[0].first,
            999);
  EXPECT_EQ(clicks(large, KEY_PERSONAL_SPEED_DIAL, 720, 1)[0], (std::pair{20, 720}));
  EXPECT_EQ(clicks(large, KEY_PERSONAL_SPEED_DIAL, 701, 1)[0], (std::pair{1, 702}));
  // Night 0 is the system key, then 700 on; a master records its UCD pilot.
  EXPECT_EQ(clicks(large, KEY_NIGHT, 0, 1)[0], (std::pair{DSS_VALUE_NONE, 700}));
  EXPECT_EQ(clicks(large, KEY_NIGHT, 707, 1)[0], (std::pair{DSS_VALUE_NONE, 707}));
  NumberSpace nightMasters = space();
  nightMasters.acd[3] = "703";
  EXPECT_EQ(clicks(DssCodec(nightMasters, MODEL_QX2000, 1), KEY_NIGHT, 703, 1)[0],
            (std::pair{315, 704}));
  EXPECT_EQ(clicks(large, KEY_SPLIT, 0, 3),
            (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}}));
  EXPECT_EQ(clicks(large, KEY_VOICE_MAIL_RECORD, 0, 1)[0], (std::pair{DSS_VALUE_NONE, 1}));
  EXPECT_EQ(clicks(large, KEY_UNDEFINED, 42, 1)[0], (std::pair{42, 42}));
}

// A system speed-dial key under a numbering the system does not have: the click gives nothing.
TEST(DssClick, AnUnknownSpeedDialNumberingAssignsNothing) {
  NumberSpace numbers = space();
  const DssCodec codec(numbers, MODEL_QX2000, 5);
  DssWorkingKey key = codec.decodeLoad(DssSlot{KEY_PARK_ORBIT, 5, "Park 5"}, nullptr);
  const DssWorkingKey before = key;
  const DssClick click = codec.encodeClick(key, KEY_SYSTEM_SPEED_DIAL, 25);
  EXPECT_EQ(click.message, "");
  EXPECT_EQ(click.refusal, "");
  EXPECT_EQ(click.nextValue, 25);
  EXPECT_EQ(key.function, before.function);
  EXPECT_EQ(key.code, before.code);
  EXPECT_EQ(key.value, before.value);
  EXPECT_EQ(key.label, before.label);
  EXPECT_FALSE(key.clicked);
}

TEST(DssClick, ExtensionSearchesAndTheFallback) {
  Codec c;
  struct Case {
    int function, value;
    bool accepted;
  };
  const Case cases[] = {
      {KEY_HOTLINE, 201, true},
      {KEY_HOTLINE, 450, false},  // an ACD master is no station
      {KEY_REVERSE_VOICE_OVER, 450, false},
      {KEY_REVERSE_VOICE_OVER, 460, false},
      {KEY_CALL_COVERAGE_DELAY, 450, true},
      {KEY_MESSAGE_CENTER, 467, true},
      {KEY_VOICE_MAIL_RECORD, 460, true},
      {KEY_VOICE_MAIL_RECORD, 450, false},
      {KEY_HOTLINE, 0, false},  // "UND" is no extension 0
      {KEY_CALL_COVERAGE_IMMEDIATE, -120, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.function << " " << k.value);
    DssWorkingKey key;
    const DssClick click = c.codec.encodeClick(key, k.function, k.value);
    EXPECT_EQ(click.message, k.accepted ? "" : kDssInvalidExtension);
    EXPECT_EQ(key.value, k.accepted ? k.value : 300);
    EXPECT_EQ(click.nextValue, k.accepted ? k.value + 1 : 301);
    EXPECT_TRUE(key.clicked);
  }
}

TEST(DssClick, ARefusedLabelLeavesTheKeyWhole) {
  Codec c;
  DssWorkingKey key = c.codec.decodeLoad(DssSlot{KEY_PARK_ORBIT, 5, "Park 5"}, nullptr);
  const DssWorkingKey before = key;
  const DssClick click = c.codec.encodeClick(key, KEY_GROUP_PICKUP_IMMEDIATE, 9);
  EXPECT_EQ(click.refusal, "Data is out of range, Please enter a valid Group (1-8).");
  EXPECT_EQ(key.function, before.function);
  EXPECT_EQ(key.value, before.value);
  EXPECT_EQ(key.code, before.code);
  EXPECT_EQ(key.label, before.label);
  EXPECT_FALSE(key.clicked);
  // A station of five digits is past what a click labels, on every page.
  NumberSpace big = space();
  big.station[20] = "10000";
  const DssCodec codec(big, MODEL_QX2000, 1);
  EXPECT_EQ(codec.encodeClick(key, KEY_HOTLINE, 10000).refusal,
            "Data is out of range, Please enter a valid Extension.");
  EXPECT_FALSE(key.clicked);
}

TEST(DssCodec, StoreAndLoadRoundTrips) {
  Codec c;
  struct Case {
    int function, value, data;
  };
  const Case cases[] = {
      {KEY_LINE, 1, 216},
      {KEY_LINE, 64, 279},
      {KEY_HOTLINE, 200, 0},
      {KEY_HOTLINE, 120, 9},  // the first port with the number
      {KEY_CALL_COVERAGE_NO_RING, 440, 312},
      {KEY_MESSAGE_CENTER, 467, 335},
      {KEY_VOICE_MAIL_RECORD, 460, 329},
      {KEY_VOICE_MAIL_RECORD, 467, 336},
      {KEY_VOICE_MAIL_RECORD, 200, 1},
      {KEY_VOICE_MAIL_RECORD, 208, 208},  // port index 207
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.function << " " << k.value);
    EXPECT_EQ(c.codec.encodeValue(k.function, k.value), k.data);
    EXPECT_EQ(c.codec.decodeValue(k.function, k.data), k.value);
  }
  EXPECT_EQ(c.codec.encodeValue(KEY_LINE, DSS_VALUE_NONE), DSS_VALUE_NONE);
  EXPECT_EQ(c.codec.encodeValue(KEY_NIGHT, 314), 314);
  EXPECT_EQ(c.codec.encodeValue(KEY_DATA, 450), std::nullopt) << "stations only";
  // No number: an unnumbered port, pilots 320-327, unknown codes, a line of 65535.
  for (const auto& [f, d] : std::vector<std::pair<int, int>>{{KEY_HOTLINE, 4},
                                                             {KEY_HOTLINE, 320},
                                                             {KEY_CALL_COVERAGE_DELAY, 327},
                                                             {KEY_HOTLINE, 400},
                                                             {KEY_HOTLINE, 150},
                                                             {KEY_VOICE_MAIL_RECORD, 337},
                                                             {KEY_LINE, 65535}}) {
    SCOPED_TRACE(::testing::Message() << f << " " << d);
    EXPECT_EQ(c.codec.decodeValue(f, d), std::nullopt);
  }
  EXPECT_EQ(c.codec.decodeValue(KEY_HOTLINE, 313), 450);
}

TEST(DssCodec, LoadKeepsWhatShowsNoNumber) {
  Codec c;
  std::string refusal;
  DssWorkingKey hot = c.codec.decodeLoad(DssSlot{KEY_HOTLINE, 320, "Hotline 77"}, &refusal);
  EXPECT_FALSE(hot.numbered);
  EXPECT_EQ(hot.label, "Hotline 77");
  EXPECT_EQ(c.codec.encodeStore(hot).slot, (DssSlot{KEY_HOTLINE, 320, "Hotline 77"}));

  DssWorkingKey line = c.codec.decodeLoad(DssSlot{KEY_LINE, 216, "old"}, &refusal);
  EXPECT_EQ(line.value, 1);
  EXPECT_EQ(line.label, "Line 1");
  EXPECT_TRUE(refusal.empty());

  DssWorkingKey far = c.codec.decodeLoad(DssSlot{KEY_LINE, 300, "old"}, &refusal);
  EXPECT_EQ(refusal, "Data is out of range, Please enter a valid Trunk (1-64).");
  EXPECT_EQ(far.label, "old");

  DssWorkingKey vm = c.codec.decodeLoad(DssSlot{KEY_VOICE_MAIL_RECORD, 0, "x"}, nullptr);
  EXPECT_EQ(vm.label, "VMRec ");
  EXPECT_EQ(c.codec.storeVoiceMail(vm, vm.stored).slot.data, 0);

  DssWorkingKey raw = c.codec.decodeLoad(DssSlot{143, 7, "raw"}, nullptr);
  EXPECT_EQ(raw.code, KEY_SWITCHED_LOOP);
  EXPECT_EQ(raw.function, 143);
  EXPECT_EQ(c.codec.encodeStore(raw).slot, (DssSlot{143, 7, "raw"}));
  EXPECT_EQ(c.codec.decodeLoad(DssSlot{29, 0, ""}, nullptr).code, KEY_SWITCHED_LOOP);

  // A stored KEY_DATA key shows as an undefined key and keeps its function for the store.
  DssWorkingKey data = c.codec.decodeLoad(DssSlot{KEY_DATA, 1, "Data 201"}, nullptr);
  EXPECT_EQ(data.code, 0);
  EXPECT_EQ(data.label, "Undefined  ");
  EXPECT_EQ(data.value, 201);
  EXPECT_EQ(c.codec.encodeStore(data).slot, (DssSlot{KEY_DATA, 1, "Data 201"}));
}

// A loaded key names the number its slot reaches, whatever its length, and an entry held with
// leading zeros stands for its number: the label, the value a click looks up and the data code
// a store writes all agree.
TEST(DssCodec, AKeyNamesTheExtensionItReaches) {
  struct Case {
    const char* held;  // the extension of station port 6
    int function, data;
    int value;
    const char* label;
  };
  const Case cases[] = {
      {"2901", KEY_HOTLINE, 6, 2901, "Hotline 2901"},
      {"999", KEY_HOTLINE, 6, 999, "Hotline 999"},
      {"12345", KEY_CALL_COVERAGE_NO_RING, 6, 12345, "CCK NR 12345"},
      {"0105", KEY_HOTLINE, 6, 105, "Hotline 105"},
      {"0105", KEY_MESSAGE_CENTER, 6, 105, "Msg Ctr 105"},
      {"0105", KEY_VOICE_MAIL_RECORD, 7, 105, "VMRec 105"},
      {"0", KEY_REVERSE_VOICE_OVER, 6, 0, "RVOver 0"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.held << " " << k.function);
    NumberSpace numbers = space();
    numbers.station[6] = k.held;
    const DssCodec codec(numbers, MODEL_QX2000, 1);
    std::string refusal;
    DssWorkingKey loaded = codec.decodeLoad(DssSlot{k.function, k.data, "Hotline 6"}, &refusal);
    EXPECT_EQ(refusal, "");
    EXPECT_EQ(loaded.value, k.value);
    EXPECT_EQ(loaded.label, k.label);
    EXPECT_EQ(codec.encodeValue(k.function, k.value), k.data);
  }
  // Typed 105 reaches the station held as "0105" at a click and at the store.
  NumberSpace numbers = space();
  numbers.station[6] = "0105";
  numbers.acd[5] = "0705";
  numbers.ringGroup[4] = "00605";
  const DssCodec codec(numbers, MODEL_QX2000, 1);
  for (const auto& [function, value, data] :
       std::vector<std::tuple<int, int, int>>{{KEY_HOTLINE, 105, 6},
                                              {KEY_CALL_COVERAGE_DELAY, 705, 317},
                                              {KEY_CALL_COVERAGE_IMMEDIATE, 605, 332},
                                              {KEY_VOICE_MAIL_RECORD, 105, 7},
                                              {KEY_VOICE_MAIL_RECORD, 605, 333}}) {
    SCOPED_TRACE(::testing::Message() << function << " " << value);
    DssWorkingKey key;
    const DssClick click = codec.encodeClick(key, function, value);
    EXPECT_EQ(click.message, "");
    EXPECT_EQ(key.value, value);
    const DssStore stored = function == KEY_VOICE_MAIL_RECORD
                                ? codec.storeVoiceMail(key, key.stored)
                                : codec.encodeStore(key);
    EXPECT_EQ(stored.refusal, "");
    EXPECT_EQ(stored.slot.data, data);
  }
  DssWorkingKey night;
  codec.encodeClick(night, KEY_NIGHT, 705);
  EXPECT_EQ(night.value, 317);
}

TEST(DssCodec, AFailedStoreRestoresTheWholeKey) {
  Codec c;
  DssWorkingKey key = c.codec.decodeLoad(DssSlot{KEY_PARK_ORBIT, 5, "Park 5"}, nullptr);
  c.codec.encodeClick(key, KEY_HOTLINE, 201);
  // The number goes before the store.
  NumberSpace moved = space();
  moved.station[1] = "UND";
  const DssCodec later(moved, MODEL_QX2000, 1);
  const DssStore s = later.encodeStore(key);
  EXPECT_EQ(s.refusal, kDssRefusedExtensionKey);
  EXPECT_EQ(s.slot, (DssSlot{KEY_PARK_ORBIT, 5, "Park 5"}));
  EXPECT_EQ(key.function, KEY_PARK_ORBIT);
  EXPECT_EQ(key.value, 5);
  EXPECT_EQ(key.label, "Park 5");

  DssWorkingKey vm = c.codec.decodeLoad(DssSlot{KEY_VOICE_MAIL_RECORD, 3, "VMRec 202"}, nullptr);
  EXPECT_EQ(vm.value, 202);
  moved.station[2] = "UND";
  const DssStore v = later.storeVoiceMail(vm, vm.stored);
  EXPECT_EQ(v.refusal, kDssRefusedVoiceMailKey);
  EXPECT_EQ(v.slot, (DssSlot{KEY_VOICE_MAIL_RECORD, 3, "VMRec 202"}));
  EXPECT_EQ(std::string(kDssRefusedExtensionKey),
            "The extension entered for a function key is invalid.  This keys original value "
            "will be restored.");
  EXPECT_EQ(std::string(kDssRefusedVoiceMailKey),
            "The extension entered for the requested Voice Mail Record Function Key is "
            "invalid.  This keys original value will be restored.");
}

TEST(DssCodec, TheVoiceMailPassFollowsTheNumbers) {
  Codec c;
  DssWorkingKey vm = c.codec.decodeLoad(DssSlot{KEY_VOICE_MAIL_RECORD, 3, "VMRec 202"}, nullptr);
  NumberSpace moved = space();
  moved.station[2] = "UND";
  moved.station[40] = "202";
  const DssCodec later(moved, MODEL_QX2000, 1);
  EXPECT_EQ(later.storeVoiceMail(vm, vm.stored).slot.data, 41);
}

// Keys stored by the codec survive the data file: Save, Open, and the same values and labels.
TEST(DssCodec, StoredKeysSurviveSaveAndOpen) {
  qx::test::TempDir dir;
  qx::testing::Database saved = qx::testing::factoryDatabase(MODEL_QX2000);
  saved.s.g_system_model = MODEL_QX2000;
  SystemDatabase& db = *saved.t;
  const NumberSpace numbers = storedNumberSpace(db, MODEL_QX2000);
  const DssCodec codec(numbers, MODEL_QX2000, db.g_system_options_1.speed_dial_digits);
  const int value = std::stoi(db.g_station_ext_number[5]);
  DssWorkingKey keys[3];
  codec.encodeClick(keys[0], KEY_LINE, 64);
  codec.encodeClick(keys[1], KEY_HOTLINE, value);
  codec.encodeClick(keys[2], KEY_VOICE_MAIL_RECORD, value);
  auto& console = db.g_dss_console[2];
  for (std::size_t k = 0; k < 3; ++k) {
    DssStore s = codec.encodeStore(keys[k]);
    s = codec.storeVoiceMail(keys[k], s.slot);
    console.function[70 + k] = s.slot.function;
    console.data[70 + k] = s.slot.data;
    console.label[70 + k] = s.slot.label;
  }
  EXPECT_EQ(console.data[70], 279);
  EXPECT_EQ(console.data[71], 5);
  EXPECT_EQ(console.data[72], 6);
  const auto path = dir / "dss.qxx";
  ASSERT_TRUE(qx::datafile::writeDataFile(path, *saved.t, saved.s, "FILE").ok());
  qx::testing::Database opened;
  ASSERT_TRUE(qx::datafile::openDataFile(path, *opened.t, opened.s, {}).status.ok());
  const auto& back = opened.t->g_dss_console[2];
  const int values[3] = {64, value, value};
  for (std::size_t k = 0; k < 3; ++k) {
    const DssWorkingKey loaded = codec.decodeLoad(
        DssSlot{back.function[70 + k], back.data[70 + k], back.label[70 + k]}, nullptr);
    EXPECT_EQ(loaded.value, values[k]) << k;
    EXPECT_EQ(loaded.label, keys[k].label) << k;
  }
}

}  // namespace
