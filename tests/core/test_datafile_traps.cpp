// Where a file does not simply give back what was saved: the old group codes of the speed-dial
// blocks, the station names carried twice, the tables a file does not carry, the QX1000 names.
#include <gtest/gtest.h>

#include <array>

#include "core/datafile/data_file.h"
#include "temp_dir.h"
#include "test_datafile_fixture.h"
#include "test_datafile_support.h"

namespace {

using namespace qx::datafile;
using qx::testing::Database;
using qx::testing::FixtureFile;
using Selection = std::array<int, 71>;

// Line numbers count from 1. In a block bin the line value stands two lines after the number,
// 98713 + 2 = 98715, and the next bin's follows four lines on.
constexpr long kFirstBlockBinLine = 98715;    // line value of bin 0 of speed-dial block 0
constexpr long kSystemBinNumberLine = 13578;  // number of system bin 0; 4 lines a bin
constexpr long kSystemBinStatusLine = 17576;  // status of system bin 0
constexpr long kBlockBinNumberLine = 98713;   // number of bin 0 of block 0; 4 lines a bin
constexpr long kBlockBinStatusLine = 103672;  // status of bin 0 of block 0
constexpr long kStationName5In0502 = 1256;
constexpr long kStationName5In1801 = 49062;

// Builds an import selection with the given entries set and the rest zero. The arguments are
// positions in the array, not program numbers: 15 stands for 0502, 46 for 1702 and 49 for 1801.
Selection only(std::initializer_list<int> entries) {
  Selection s{};
  for (int e : entries) s[static_cast<std::size_t>(e)] = 1;
  return s;
}

// A block bin's line values from 240 to 248 are old codes for the groups 90 to 98, so reading
// takes 150 off: 245 becomes 95. The neighbours 239 and 249 mark the edges of that range and stay
// as they are, and 90 is already in the new form.
TEST(DatafileTraps, OldGroupCodesOfTheSpeedDialBlocksAreReadAsGroups) {
  const std::pair<const char*, int> cases[] = {{"240", 90},  {"245", 95},  {"248", 98},
                                               {"249", 249}, {"239", 239}, {"90", 90}};
  for (const auto& [line, value] : cases) {
    SCOPED_TRACE(line);
    qx::test::TempDir dir;
    FixtureFile f;
    f.set(kFirstBlockBinLine, line);
    f.set(kFirstBlockBinLine + 4, line);  // bin 1
    f.set(17575, line);                   // a system bin: no such reading
    const std::string path = f.writeTo((dir / "sd.qxx").string());
    Database db;
    ASSERT_TRUE(openDataFile(path, *db.t, db.s, {}).status.ok());
    EXPECT_EQ(db.t->g_speed_dial_block[0].line[0], value);
    EXPECT_EQ(db.t->g_speed_dial_block[0].line[1], value);
    EXPECT_EQ(db.t->g_system_speed_dial_line[999], std::stoi(line));
  }
  // Import converts the blocks it does not take as well.
  qx::test::TempDir dir;
  const std::string path = FixtureFile().writeTo((dir / "plain.qxx").string());
  Database db;
  // Nothing is selected below, yet this old code in the open database still becomes 241 - 150 =
  // 91. Block 62 has no lines in the file and so keeps its 241.
  db.t->g_speed_dial_block[3].line[7] = 241;
  db.t->g_speed_dial_block[62].line[0] = 241;  // not in the file at all
  ASSERT_TRUE(importDataFile(path, *db.t, db.s, {Selection{}, false}).status.ok());
  EXPECT_EQ(db.t->g_speed_dial_block[3].line[7], 91);
  EXPECT_EQ(db.t->g_speed_dial_block[62].line[0], 241);
}

// A number of more than 16 characters is held whole in its first bin and split in the file: the
// first 16 characters in the first bin, the rest in the next, as other installations write
// and read it. Files of either form read back to the whole number.
TEST(DatafileTraps, LongSpeedDialNumbersAreSplitInTheFileAndReadInBothForms) {
  const std::string twenty = "12345678901234567890";
  const std::string thirtyTwo = "98765432109876543210987654321098";
  Database db;
  auto& t = *db.t;
  // Sets up the form the tables use in memory: the whole number in bin k, its full length as the
  // status, and the next bin cleared and marked empty. Bin k + 1 must exist and is overwritten, so
  // k can be at most the last bin but one.
  auto longNumber = [](auto& number, auto status, std::size_t k, const std::string& whole) {
    number(k) = whole;
    status(k) = static_cast<int>(whole.size());
    number(k + 1).clear();
    status(k + 1) = SPEED_DIAL_EMPTY_BIN;
  };
  auto systemNumber = [&t](std::size_t k) -> std::string& {
    return t.g_system_speed_dial_number[k];
  };
  auto systemStatus = [&t](std::size_t k) -> int& { return t.g_system_speed_dial_status[k]; };
  // Counts the bins of all blocks in one row, 20 to a block. Bin 62 is block 3, bin 2; bin 99 is
  // block 4, bin 19; bin 100 is block 5, bin 0. A pair can therefore cross from one block into the
  // next.
  auto blockNumber = [&t](std::size_t k) -> std::string& {
    return t.g_speed_dial_block[k / SPEED_DIAL_BINS].number[k % SPEED_DIAL_BINS];
  };
  auto blockStatus = [&t](std::size_t k) -> int& {
    return t.g_speed_dial_block_status[k / SPEED_DIAL_BINS][k % SPEED_DIAL_BINS];
  };
  longNumber(systemNumber, systemStatus, 62, twenty);
  longNumber(systemNumber, systemStatus, 998, thirtyTwo);  // the system's last two bins
  longNumber(blockNumber, blockStatus, 62, twenty);
  longNumber(blockNumber, blockStatus, 99, thirtyTwo);    // block 4's last bin, block 5's first
  // Sixteen characters are the most that stay in one bin. Bin 71 is marked empty but holds a
  // number, so an empty mark on the following bin must not by itself make the reader join the two.
  t.g_system_speed_dial_number[70] = "1234567890123456";  // 16: one bin
  t.g_system_speed_dial_status[70] = 16;
  t.g_system_speed_dial_status[71] = SPEED_DIAL_EMPTY_BIN;
  t.g_system_speed_dial_number[71] = "55";  // after a bin that is not long: its own
  // Taken before the save, which has to split the numbers for the file without leaving them split
  // in the tables.
  const Database before = db.copy();

  qx::test::TempDir dir;
  const auto path = dir / "long.qxx";
  ASSERT_TRUE(writeDataFile(path, t, db.s, "FILE").ok());
  EXPECT_TRUE(t == *before.t) << "saving leaves the tables as they were";
  const auto lines = qx::testing::splitLines(qx::testing::readBytes(path));
  // Turns the 1-based line numbers of the constants into positions in the vector.
  auto line = [&lines](long n) { return lines[static_cast<std::size_t>(n - 1)]; };
  struct Expected {
    long line;
    std::string text;
  };
  // The status lines do not follow the split: the first bin is written with the whole length, 20,
  // though its line holds 16 characters, and the second with 255, the empty mark, though its line
  // holds the remaining "7890".
  const Expected written[] = {
      {kSystemBinNumberLine + 4 * 62, "1234567890123456"},
      {kSystemBinNumberLine + 4 * 63, "7890"},
      {kSystemBinStatusLine + 62, "20"},
      {kSystemBinStatusLine + 63, "255"},
      {kSystemBinNumberLine + 4 * 998, "9876543210987654"},
      {kSystemBinNumberLine + 4 * 999, "3210987654321098"},
      {kSystemBinNumberLine + 4 * 70, "1234567890123456"},
      {kSystemBinNumberLine + 4 * 71, "55"},
      {kBlockBinNumberLine + 4 * 62, "1234567890123456"},
      {kBlockBinNumberLine + 4 * 63, "7890"},
      {kBlockBinStatusLine + 62, "20"},
      {kBlockBinStatusLine + 63, "255"},
      {kBlockBinNumberLine + 4 * 99, "9876543210987654"},
      {kBlockBinNumberLine + 4 * 100, "3210987654321098"},
      {kBlockBinStatusLine + 99, "32"},
      {kBlockBinStatusLine + 100, "255"},
  };
  for (const Expected& e : written) EXPECT_EQ(line(e.line), e.text) << "line " << e.line;

  // The split form, and the whole form this program wrote before, read back alike.
  FixtureFile whole;
  // Makes the fixture an exact copy of the saved file, which needs both to have the same number of
  // lines.
  for (long n = 1; n <= whole.lineCount(); ++n) whole.set(n, line(n));
  // Only system bin 62 and the pair across blocks 4 and 5 go back to the whole form. The other
  // long numbers stay split, so this file mixes both forms and each pair has to be judged by
  // itself.
  whole.set(kSystemBinNumberLine + 4 * 62, twenty);
  whole.set(kSystemBinNumberLine + 4 * 63, "");
  whole.set(kBlockBinNumberLine + 4 * 99, thirtyTwo);
  whole.set(kBlockBinNumberLine + 4 * 100, "");
  const std::string wholePath = whole.writeTo((dir / "whole.qxx").string());
  for (const std::string& file : {path.string(), wholePath}) {
    SCOPED_TRACE(file);
    Database opened;
    ASSERT_TRUE(openDataFile(file, *opened.t, opened.s, {}).status.ok());
    EXPECT_EQ(opened.t->g_system_speed_dial_number, t.g_system_speed_dial_number);
    EXPECT_EQ(opened.t->g_system_speed_dial_status, t.g_system_speed_dial_status);
    EXPECT_EQ(opened.t->g_speed_dial_block[3].number, t.g_speed_dial_block[3].number);
    // Blocks 4 and 5 are checked together because their number was split across the block
    // boundary: it must be whole in block 4's last bin, and block 5's first must be empty again.
    EXPECT_EQ(opened.t->g_speed_dial_block[4].number, t.g_speed_dial_block[4].number);
    EXPECT_EQ(opened.t->g_speed_dial_block[5].number, t.g_speed_dial_block[5].number);
  }

  // Import joins what it takes and leaves the rest: the blocks with 1702, the system bins kept.
  Database imported;
  // In the file this bin holds the tail "7890" of system bin 62. An import of the blocks alone
  // must neither copy that tail nor clear the bin while joining.
  imported.t->g_system_speed_dial_number[63] = "kept";
  ASSERT_TRUE(importDataFile(path, *imported.t, imported.s, {only({46}), false}).status.ok());
  // Block 3, bin 2 is bin 62 of the row, where the 20 digits were stored.
  EXPECT_EQ(imported.t->g_speed_dial_block[3].number[2], twenty);
  EXPECT_EQ(imported.t->g_speed_dial_block[3].number[3], "");
  EXPECT_EQ(imported.t->g_system_speed_dial_number[62], "");
  EXPECT_EQ(imported.t->g_system_speed_dial_number[63], "kept");

  // A save refused further on leaves the long numbers whole all the same.
  t.g_speed_dial_block[40].name[0] = std::string(50, 'n');
  const Database refused = db.copy();
  EXPECT_FALSE(writeDataFile(dir / "refused.qxx", t, db.s, "FILE").ok());
  EXPECT_TRUE(t == *refused.t);
}

// Opening takes both copies of a name in file order, so the one from 1801 remains. An import takes
// only the copies whose program is selected: 0502 alone gives the earlier text, both together give
// the later one, and with neither the name in the database stays.
TEST(DatafileTraps, StationNamesTravelTwiceAndTheLaterLinesDecide) {
  qx::test::TempDir dir;
  FixtureFile f;
  f.set(kStationName5In0502, "From 0502");
  f.set(kStationName5In1801, "From 1801");
  const std::string path = f.writeTo((dir / "names.qxx").string());
  struct Case {
    const char* what;
    bool open;
    Selection selection;
    const char* name;
  } cases[] = {
      {"open", true, {}, "From 1801"},
      {"import 0502", false, only({15}), "From 0502"},
      {"import 1801", false, only({49}), "From 1801"},
      {"import both", false, only({15, 49}), "From 1801"},
      {"import neither", false, only({16}), "kept"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Database db;
    // A text found in neither place of the file, so the last case can tell an untouched name from
    // one that was read.
    db.t->g_station_name[5] = "kept";
    ReadResult r = c.open ? openDataFile(path, *db.t, db.s, {})
                          : importDataFile(path, *db.t, db.s, {c.selection, false});
    ASSERT_TRUE(r.status.ok()) << r.status.message;
    EXPECT_EQ(db.t->g_station_name[5], c.name);
  }
}

// Marks entries outside what the file carries, opens a file made from other values and expects the
// marks to survive. Opening must write into the existing tables entry by entry where only part of
// a table is carried, and not replace or clear the table first.
TEST(DatafileTraps, TablesTheFileDoesNotCarryKeepTheirValues) {
  qx::test::TempDir dir;
  Database source;
  qx::testing::scribble(source, 1);
  const auto path = dir / "source.qxx";
  ASSERT_TRUE(writeDataFile(path, *source.t, source.s, "FILE").ok());

  Database db;
  qx::testing::scribble(db, 2);
  auto& t = *db.t;
  t.g_station_function_key[128].label[0] = "not a port";
  t.g_station_function_key[200].function[3] = 5;
  // The file gives each port 48 lines of function keys, two for each of 24 keys, so index 24 has
  // no line to come from.
  t.g_station_function_key[0].function[24] = 7;  // key 25 is never used
  t.g_mailbox_type[150] = 2;
  t.g_mailbox_extension_text[207] = "vm";
  t.g_personal_speed_dial_name[4][63] = "no block";
  t.g_speed_dial_block[62].name[0] = "spare";
  t.g_speed_dial_block_status[63][0] = 7;
  t.g_station_soft_key[0][12] = 4;
  t.g_station_ext_number_check[3] = "check";
  t.g_trunk_group_order_page_copy[0][0] = 9;
  t.g_toll_code_working_copy[0][0] = "777";
  t.g_account_code_entry_number[5] = 5;
  t.g_slot_reported_card_code[2] = 36;
  // Copied after the marks are set; a copy taken earlier would not hold them.
  const Database before = db.copy();
  ASSERT_TRUE(openDataFile(path, *db.t, db.s, {}).status.ok());
  EXPECT_EQ(t.g_station_function_key[128], before.t->g_station_function_key[128]);
  EXPECT_EQ(t.g_station_function_key[200], before.t->g_station_function_key[200]);
  EXPECT_EQ(t.g_station_function_key[0].function[24], 7);
  EXPECT_EQ(t.g_mailbox_type[150], 2);
  EXPECT_EQ(t.g_mailbox_extension_text[207], "vm");
  EXPECT_EQ(t.g_personal_speed_dial_name[4][63], "no block");
  EXPECT_EQ(t.g_speed_dial_block[62], before.t->g_speed_dial_block[62]);
  EXPECT_EQ(t.g_speed_dial_block_status[63], before.t->g_speed_dial_block_status[63]);
  EXPECT_EQ(t.g_station_soft_key[0][12], 4);
  EXPECT_EQ(t.g_station_ext_number_check, before.t->g_station_ext_number_check);
  EXPECT_EQ(t.g_trunk_group_order_page_copy, before.t->g_trunk_group_order_page_copy);
  EXPECT_EQ(t.g_toll_code_working_copy, before.t->g_toll_code_working_copy);
  EXPECT_EQ(t.g_account_code_entry_number, before.t->g_account_code_entry_number);
  EXPECT_EQ(t.g_slot_reported_card_code, before.t->g_slot_reported_card_code);
  // The carried ones came from the file.
  EXPECT_EQ(t.g_mailbox_type[100], source.t->g_mailbox_type[100]);
  // Port index 127 is the last whose function keys come from the file; 128, checked above, is the
  // first that keeps its own.
  EXPECT_EQ(t.g_station_function_key[127], source.t->g_station_function_key[127]);
}

TEST(DatafileTraps, AQx1000DropsTheNamesOfPortsAndTrunksItLacks) {
  qx::test::TempDir dir;
  FixtureFile f(1000);
  // Station names stand 23 lines apart and the constant belongs to port 5, so index 35 lies 30
  // steps further on, at 49062 + 690 = 49752.
  f.set(kStationName5In1801 + 23 * 30, "Port 36");      // port index 35
  f.set(kStationName5In1801 + 23 * 195, "Voice mail");  // port index 200
  f.set(5248 + 20 * 6, "Trunk 7");                      // trunk index 6
  f.set(5248 + 20 * 5, "Trunk 6");                      // trunk index 5
  const std::string path = f.writeTo((dir / "small.qxx").string());

  Database opened;
  // Opening takes the model from the file as well, so the names are dropped by the file's model
  // although the database started as a QX2000.
  ASSERT_TRUE(openDataFile(path, *opened.t, opened.s, {}).status.ok());
  EXPECT_EQ(opened.s.g_system_model, MODEL_QX1000);
  EXPECT_EQ(opened.t->g_station_name[35], "");
  // The limit is not a plain upper bound: the voice-mail ports from index 200 exist on the small
  // model too and keep their names.
  EXPECT_EQ(opened.t->g_station_name[200], "Voice mail");
  EXPECT_EQ(opened.t->g_trunk_name[6], "");
  EXPECT_EQ(opened.t->g_trunk_name[5], "Trunk 6");

  // Import goes by the open database's model, whatever the file says and takes.
  for (bool qx1000 : {true, false}) {
    // The file is the QX1000 one in both rounds and nothing is selected. Only the flag in the
    // options differs, and it alone decides whether the names are cleared.
    Database db;
    db.t->g_station_name[35] = "kept 36";
    db.t->g_trunk_name[6] = "kept 7";
    ASSERT_TRUE(importDataFile(path, *db.t, db.s, {Selection{}, qx1000}).status.ok());
    EXPECT_EQ(db.t->g_station_name[35], qx1000 ? "" : "kept 36");
    EXPECT_EQ(db.t->g_trunk_name[6], qx1000 ? "" : "kept 7");
  }
}

// The file holds a key code where the table holds a function, so 130 becomes KEY_LINE and 155
// KEY_HEADSET. The label is made anew from function and data, with its trailing spaces as part of
// the text. A fixed loop key with data 0 is read as loop 3.
TEST(DatafileTraps, FunctionKeysAreKeyCodesWithTheirLabelsRebuilt) {
  struct Case {
    const char* code;
    const char* data;
    int function;
    int dataAfter;
    const char* label;
  } cases[] = {
      {"130", "2", KEY_LINE, 2, "Line 2"},         {"243", "3", KEY_FIXED_LOOP, 3, "Loop 3"},
      {"243", "0", KEY_FIXED_LOOP, 3, "Loop 3"},   {"155", "0", KEY_HEADSET, 0, "Headset    "},
      {"0", "9", KEY_UNDEFINED, 9, "Undefined  "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    qx::test::TempDir dir;
    FixtureFile f;
    // Two lines a key, the code and then its data, and 48 lines a port: 20202 + 6096 + 46 = 26344
    // for the code and 26345 for the data.
    f.set(20202 + 48 * 127 + 2 * 23, c.code);  // port index 127, key 24
    f.set(20203 + 48 * 127 + 2 * 23, c.data);
    const std::string path = f.writeTo((dir / "keys.qxx").string());
    Database db;
    ASSERT_TRUE(openDataFile(path, *db.t, db.s, {}).status.ok());
    const auto& rec = db.t->g_station_function_key[127];
    EXPECT_EQ(rec.function[23], c.function);
    EXPECT_EQ(rec.data[23], c.dataAfter);
    EXPECT_EQ(rec.label[23], c.label);
  }
  // Saved, a fixed loop key outside 0..8 becomes an undefined key, its data kept.
  qx::test::TempDir dir;
  Database db;
  db.t->g_station_function_key[0].function[0] = KEY_FIXED_LOOP;
  // Nine is the first value past the loops a fixed loop key may name. The save does not fail on it
  // but writes code 0 and leaves the 9 on the data line.
  db.t->g_station_function_key[0].data[0] = 9;
  db.t->g_dss_console[0].function[0] = KEY_HEADSET;
  const auto path = dir / "loop.qxx";
  ASSERT_TRUE(writeDataFile(path, *db.t, db.s, "FILE").ok());
  const auto lines = qx::testing::splitLines(qx::testing::readBytes(path));
  EXPECT_EQ(lines[20201], "0");
  EXPECT_EQ(lines[20202], "9");
  // The same headset function would be written as 155 for a station key.
  EXPECT_EQ(lines[47624], "26");  // consoles keep the function itself
  // Read back into the same database, the key has lost its loop function: the change made on
  // saving lasts once the file is opened.
  ASSERT_TRUE(openDataFile(path, *db.t, db.s, {}).status.ok());
  EXPECT_EQ(db.t->g_station_function_key[0].function[0], KEY_UNDEFINED);
  EXPECT_EQ(db.t->g_station_function_key[0].label[0], "Undefined  ");
}

// Compares the whole database after the pre-read, not just the slot tables, so a value taken from
// the file beyond those listed fails the test. The second half puts a fault into one line at a
// time to find how far the pre-read looks.
TEST(DatafileTraps, TheSlotPreReadTakesOnlyTheSlotConfiguration) {
  qx::test::TempDir dir;
  Database source;
  qx::testing::scribble(source, 1);
  const auto path = dir / "slots.qxx";
  ASSERT_TRUE(writeDataFile(path, *source.t, source.s, "FILE").ok());
  Database db;
  qx::testing::scribble(db, 2);
  Database expected = db.copy();
  auto& e = *expected.t;
  const auto& s = *source.t;
  e.g_slot_station_card_type = s.g_slot_station_card_type;
  e.g_slot_station_port = s.g_slot_station_port;
  e.g_slot_trunk_card_type = s.g_slot_trunk_card_type;
  e.g_slot_trunk_port = s.g_slot_trunk_port;
  e.g_slot_t1e1_channels = s.g_slot_t1e1_channels;
  e.g_slot_t1e1_clock = s.g_slot_t1e1_clock;
  e.g_slot_t1e1_loopback = s.g_slot_t1e1_loopback;
  e.g_slot_t1e1_line_build_out = s.g_slot_t1e1_line_build_out;
  e.g_slot_t1e1_esf_crc4 = s.g_slot_t1e1_esf_crc4;
  e.g_slot_t1e1_b8zs_hdb3 = s.g_slot_t1e1_b8zs_hdb3;
  // These three session texts come along with the slot tables, so the expected state needs them
  // from the source too.
  for (std::size_t n : {82u, 83u, 84u}) {
    expected.s.g_program_placeholder_text[n] = source.s.g_program_placeholder_text[n];
  }
  ReadResult r = readFileSlotConfiguration(path, *db.t, db.s);
  ASSERT_TRUE(r.status.ok()) << r.status.message;
  EXPECT_TRUE(db == expected);

  // It stops after the slot sections: a fault further on is the full read's to find.
  auto lines = qx::testing::splitLines(qx::testing::readBytes(path));
  struct Case {
    long line;
    bool preReadRefuses;
  } cases[] = {{2, true}, {50000, true}, {95000, true}, {95530, false}, {103700, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    std::string bytes;
    for (std::size_t n = 0; n < lines.size(); ++n) {
      bytes += (static_cast<long>(n) + 1 == c.line ? std::string("bad line") : lines[n]) + "\r\n";
    }
    const auto bad = dir / "bad.qxx";
    qx::testing::writeBytes(bad, bytes);
    Database target = expected.copy();
    // Seed 3 differs from the file's seed 1, so a pre-read that stored some values before meeting
    // the fault would show in the comparison.
    qx::testing::scribble(target, 3);
    const Database before = target.copy();
    ReadResult pre = readFileSlotConfiguration(bad, *target.t, target.s);
    EXPECT_EQ(!pre.status.ok(), c.preReadRefuses) << pre.status.message;
    // A refused pre-read must leave the target untouched. One that succeeds does change the
    // target, so there is nothing to compare then.
    if (c.preReadRefuses) {
      EXPECT_TRUE(target == before);
    }
    EXPECT_FALSE(openDataFile(bad, *target.t, target.s, {}).status.ok());
  }
}

}  // namespace
