// The key programs: 1701 function keys, 1703 DSS keys, 1705 soft keys (per station) and 1704
// DSS console keys (four consoles).
#include <gtest/gtest.h>

#include "core/programs/station_programs.h"
#include "tests/core/test_program_station_support.h"

using namespace qx::programs;
using namespace qx::programs::test;

// One reply carries seven keys of three bytes, a code and a 16-bit data word, and checks the
// function, data and label each one gives. A fixed loop takes its number from the code and not
// from the word: F2 00 00 gives data 2 and "Loop 2".
TEST(Program1701, KeyBytesDecodeToFunctionDataAndLabel) {
  struct Case {
    Bytes wire;
    int function;
    int data;
    std::string label;
  };
  const Case cases[] = {
      {bytesOf({0x82, 0x00, 0x03}), KEY_LINE, 3, "Line 3"},
      {bytesOf({0x00, 0x00, 0x00}), KEY_UNDEFINED, 0, "Undefined  "},
      {bytesOf({0xF2, 0x00, 0x00}), KEY_FIXED_LOOP, 2, "Loop 2"},
      {bytesOf({0x85, 0x00, 0x0C}), KEY_CALL_COVERAGE_IMMEDIATE, 12, "CCK Im 12"},
      {bytesOf({0x91, 0xFF, 0xFF}), KEY_NIGHT, 0xFFFF, "Night Sys"},
      {bytesOf({0x9B, 0x00, 0x00}), KEY_HEADSET, 0, "Headset    "},
      {bytesOf({0x81, 0x00, 0x07}), 0x81, 7, "old"},  // no function: kept as it came
  };
  StationFixture f;
  auto& rec = f.db->g_station_function_key[40];
  // The filler shows which labels the decoder left alone. The code 0x81 has no function here, so
  // its number is stored and its label must still read "old".
  rec.label.fill("old");
  Bytes keys;
  for (const Case& c : cases) keys = keys + c.wire;
  // The item holds 24 keys of 3 bytes, 72 in all. The seven cases take 21 bytes, so 51 zero bytes
  // follow, which read as undefined keys.
  keys = keys + repeated(72 - keys.size(), 0);
  f.link.addReply(1701, 40, reply(6, item(0, keys)));
  ASSERT_EQ(ReceiveProgram1701(f.s, 40), ReceiveOutcome::Received);
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    EXPECT_EQ(rec.function[k], cases[k].function) << k;
    EXPECT_EQ(rec.data[k], cases[k].data) << k;
    EXPECT_EQ(rec.label[k], cases[k].label) << k;
  }
  EXPECT_EQ(rec.label[24], "old") << "keys past 24 are not in the program";
  // A decoded reply sets two marks: one for this station's row and one for the program as a whole.
  EXPECT_EQ(f.changes->g_station_received.get(qx::core::STATION_RECEIVED_1701, 40), 1);
  EXPECT_EQ(f.changes->g_program_received.get(qx::core::RECEIVED_1701), 1);
}

// The opposite direction of the decoding test. A fixed loop 2 leaves as code F2 with the word 2,
// while loop 9 has no code of its own and leaves as code 00 with the word 9. The unlisted function
// 0x81 goes back unchanged.
TEST(Program1701, KeysGoOutAsCodeAndDataWord) {
  StationFixture f;
  auto& rec = f.db->g_station_function_key[5];
  const int keys[][2] = {
      {KEY_LINE, 3},         {KEY_FIXED_LOOP, 2}, {KEY_HEADSET, 0}, {KEY_CALL_FORWARD, 0},
      {KEY_ACCOUNT_CODE, 0}, {KEY_FIXED_LOOP, 9}, {0x81, 7},        {KEY_SYSTEM_SPEED_DIAL, 300}};
  for (std::size_t k = 0; k < std::size(keys); ++k) {
    rec.function[k] = keys[k][0];
    rec.data[k] = keys[k][1];
  }
  // The sender does not need this mark when called directly; it is set so that the last line can
  // show a successful send clearing it.
  f.changes->g_station_modified.set(qx::core::STATION_ROW_1701, 5, 1);
  ASSERT_EQ(SendProgram1701(f.s, 5), SendOutcome::Sent);
  const WriteCall& call = f.link.calls.at(0);
  EXPECT_EQ(headOf(call), bytesOf({0x57, 0x03, 0x17, 0x01}));
  EXPECT_TRUE(call.runLength);
  EXPECT_EQ(call.answerLength, 11);
  const Bytes tail = tailOf(call);
  // The tail is the port in 2 bytes, the item number and its length in 1 byte each, then 24 keys
  // of 3 bytes: 2 + 2 + 72 = 76.
  ASSERT_EQ(tail.size(), 76u);
  const Bytes expected = bytesOf({0x00, 0x05, 0x00, 0x48}) + keyBytes(0x82, 3) + keyBytes(0xF2, 2) +
                         keyBytes(0x9B, 0) + keyBytes(0x9A, 0) + keyBytes(0x99, 0) +
                         keyBytes(0x00, 9) + keyBytes(0x81, 7) + keyBytes(0x8D, 300);
  EXPECT_EQ(bytesAt(tail, 0, expected.size()), expected);
  EXPECT_EQ(f.changes->g_station_modified.get(qx::core::STATION_ROW_1701, 5), 0);
}

// A DSS key is one 16-bit word with no code byte. FFFF stands for an undefined key and another
// word is the extension number itself, so 00 0C becomes 12.
TEST(Program1703, ExtensionNumbersAndTheirLabels) {
  StationFixture f;
  f.link.addReply(1703, 200,
                  reply(6, item(0, bytesOf({0xFF, 0xFF, 0x00, 0x0C}) + repeated(44, 0xFF))));
  ASSERT_EQ(ReceiveProgram1703(f.s, 200), ReceiveOutcome::Received);
  const auto& rec = f.db->g_station_dss_key[200];
  EXPECT_EQ(rec.function[0], 0xFFFF);
  EXPECT_EQ(rec.label[0], "Undefined ");
  EXPECT_EQ(rec.function[1], 12);
  EXPECT_EQ(rec.label[1], "Extension 12");
  EXPECT_EQ(f.changes->g_station_received.get(qx::core::STATION_RECEIVED_1703, 200), 1);

  auto& out = f.db->g_station_dss_key[16];
  out.function.fill(0xFFFF);
  // 312 is 0x0138. At index 2 it follows two undefined keys (4 bytes of FF) and precedes 21 more
  // (42 bytes), which makes up the 48 bytes announced by 0x30.
  out.function[2] = 312;
  ASSERT_EQ(SendProgram1703(f.s, 16), SendOutcome::Sent);
  const Bytes tail = tailOf(f.link.calls.at(0));
  EXPECT_EQ(tail, bytesOf({0x00, 0x10, 0x00, 0x30}) + repeated(4, 0xFF) + bytesOf({0x01, 0x38}) +
                      repeated(42, 0xFF));
}

TEST(Program1705, TwelveSoftKeysOneByteEach) {
  StationFixture f;
  // The last value is far from the others to show that a soft key byte is stored as it came, with
  // no translation or upper limit.
  Bytes keys = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 200};
  f.link.addReply(1705, 3, reply(6, item(0, keys)));
  ASSERT_EQ(ReceiveProgram1705(f.s, 3), ReceiveOutcome::Received);
  for (std::size_t k = 0; k < 12; ++k) EXPECT_EQ(f.db->g_station_soft_key[3][k], keys[k]);

  // Port 5 was never received or filled, so the zeros of a fresh table go out. This also shows
  // that the reply for port 3 did not spill into another row.
  ASSERT_EQ(SendProgram1705(f.s, 5), SendOutcome::Sent);
  EXPECT_EQ(tailOf(f.link.calls.at(0)), bytesOf({0x00, 0x05, 0x00, 0x0C}) + repeated(12, 0));
}

// ---- 1704 ----------------------------------------------------------------------------------

TEST(Program1704, GroupsFillTheirConsolesAndABadConsoleEndsTheReply) {
  StationFixture f;
  // The filler label tells a console the decoder wrote from one it never reached.
  for (auto& console : f.db->g_dss_console) console.label.fill("old");
  Bytes keys = keyBytes(0x82, 5) + keyBytes(0x00, 0) + keyBytes(0x94, 0) + keyBytes(0xF2, 0) +
               keyBytes(0x8F, 1);
  // A console has 110 keys of 3 bytes, 330 in all; the five keys above use the first 15.
  keys = keys + repeated(330 - keys.size(), 0);
  // The group number is the zero-based console index, so 4 is the first one out of range. The
  // valid group 1 comes after it on purpose: its console must stay untouched, because decoding
  // stops at the bad group instead of skipping it.
  Bytes stream = groupStart(2) + item(0, keys) + kGroupEnd + groupStart(4) + item(0, keys) +
                 kGroupEnd + groupStart(1) + item(0, keys) + kGroupEnd;
  f.link.addWholeReply(1704, reply(4, stream));
  ASSERT_EQ(ReceiveProgram1704(f.s), ReceiveOutcome::Received);
  const auto& c = f.db->g_dss_console[2];
  EXPECT_EQ(c.function[0], KEY_LINE);
  EXPECT_EQ(c.label[0], "Line 5");
  EXPECT_EQ(c.label[1], "Undefined  ");
  EXPECT_EQ(c.label[2], "ICM Dir");
  // Loop and call timer codes become functions the data file keeps.
  EXPECT_EQ(c.function[3], KEY_FIXED_LOOP);
  // The word sent with this key was 0, so the 2 can have come from nowhere but the code F2.
  EXPECT_EQ(c.data[3], 2);
  EXPECT_EQ(c.label[3], "Loop 2");
  EXPECT_EQ(c.function[4], KEY_CALL_TIMER);
  EXPECT_EQ(c.label[4], "CTK Manual");
  EXPECT_EQ(f.db->g_dss_console[1].label[0], "old") << "console 4 ended the reply";
  EXPECT_EQ(f.db->g_dss_console[3].label[0], "old");
  // Stopping at the bad group still counts as a received program; console 2 keeps what was decoded
  // before it.
  EXPECT_EQ(f.changes->g_program_received.get(qx::core::RECEIVED_1704), 1);
}

// No reply is scripted, so the exchange fails. The error text goes to the link's notices, and the
// received mark stays clear.
TEST(Program1704, AFailedReadIsPostedNotShown) {
  StationFixture f;
  EXPECT_EQ(ReceiveProgram1704(f.s), ReceiveOutcome::LinkFailed);
  ASSERT_EQ(f.link.notices.size(), 1u);
  EXPECT_FALSE(f.link.notices[0].empty());
  EXPECT_EQ(f.changes->g_program_received.get(qx::core::RECEIVED_1704), 0);
}

// A console has two page flags, at 57 + 2 * console and the next index, and two changed flags,
// starting at 73 + 2 * console. Page 61 or 62 therefore selects console 2 alone. Marks on more
// than one console, such as 57 and 59 for consoles 0 and 1, send all four.
TEST(Program1704, ConsoleSelectionAndItsFlags) {
  struct Case {
    std::vector<int> pageFlags;     // entries of g_page_modified set
    std::vector<int> changedFlags;  // entries of g_program_changed set
    std::vector<int> consoles;      // frame indexes sent
  };
  const Case cases[] = {
      {{61}, {}, {2}},
      {{62, 78}, {}, {2}},
      {{57, 59}, {}, {0, 1, 2, 3}},
      {{}, {73, 80}, {0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    StationFixture f;
    for (int i : c.pageFlags) f.changes->g_page_modified.set(i, 1);
    for (int i : c.changedFlags) f.changes->g_program_changed.set(i, 1);
    // 56 lies just below the first console page. It must neither add a console to the send nor be
    // cleared by it.
    f.changes->g_page_modified.set(56, 1);  // not a console page
    ASSERT_TRUE(due1704(f.s));
    ASSERT_EQ(SendProgram1704(f.s), SendOutcome::Sent);
    const WriteCall& call = f.link.calls.at(0);
    std::vector<int> sent;
    for (const WriteFrame& frame : call.frames) sent.push_back(frame.index);
    EXPECT_EQ(sent, c.consoles);
    for (int console = 0; console < 4; ++console) {
      const bool cleared =
          std::find(c.consoles.begin(), c.consoles.end(), console) != c.consoles.end();
      for (int i = 0; i < 2; ++i) {
        const int page = 57 + 2 * console + i;
        const int changed = 73 + 2 * console + i;
        const bool wasSet =
            std::find(c.pageFlags.begin(), c.pageFlags.end(), page) != c.pageFlags.end();
        // Flags of a console that was sent must be clear; those of another console must be as the
        // case left them.
        EXPECT_EQ(f.changes->g_page_modified.get(page), cleared ? 0 : (wasSet ? 1 : 0)) << page;
        EXPECT_EQ(f.changes->g_program_changed.get(changed), 0) << changed;
      }
    }
    EXPECT_EQ(f.changes->g_page_modified.get(56), 1);
  }
}

// Keys are translated to wire codes on the way out, and that translation must not be written back
// to the table.
TEST(Program1704, TheSendLeavesTheConsoleTableAsItWas) {
  StationFixture f;
  auto& console = f.db->g_dss_console[1];
  console.function[0] = KEY_NIGHT;
  console.data[0] = 0xFFFF;
  console.label[0] = "Night Sys";
  console.function[1] = KEY_PAGE_ZONE;
  console.data[1] = 3;
  console.function[2] = KEY_CALL_TIMER;
  console.function[3] = KEY_SWITCHED_LOOP;
  console.function[4] = KEY_HEADSET;
  // The copy is of the whole database, so the comparison after the send catches a change in any
  // cell that its equality covers, not just in console 1.
  const auto before = std::make_unique<qx::core::SystemDatabase>(*f.db);
  // 59 is 57 + 2 * 1, the first page flag of console 1, whose number then ends the head as 00 01.
  f.changes->g_page_modified.set(59, 1);
  ASSERT_EQ(SendProgram1704(f.s), SendOutcome::Sent);
  EXPECT_TRUE(*f.db == *before);
  const WriteCall& call = f.link.calls.at(0);
  EXPECT_EQ(headOf(call), bytesOf({0x57, 0x03, 0x17, 0x04, 0x00, 0x01}));
  EXPECT_EQ(call.form, FrameForm::ChunkedIfLong);
  EXPECT_EQ(call.answerLength, 12);
  const Bytes tail = tailOf(call);
  ASSERT_EQ(tail.size(), 333u);
  // The length 330 is 0x014A and does not fit in one byte, so it goes out in two with the top bit
  // of the first set: 81 4A. With the item number that makes 3 bytes before the 330 of keys, hence
  // the 333 above.
  EXPECT_EQ(bytesAt(tail, 0, 18), bytesOf({0x00, 0x81, 0x4A}) + keyBytes(0x91, 0xFFFF) +
                                      keyBytes(0x8C, 3) + keyBytes(0x8F, 0) + keyBytes(0x80, 0) +
                                      keyBytes(0x9B, 0));
}

// Follows one port through a refusal, a failed exchange and a good reply. Neither a refusal nor a
// failure sets a received mark, and of the two just the failure posts a notice.
TEST(StationKeyPrograms, ARefusedOrFailedReadLeavesThePortToBeAskedAgain) {
  StationFixture f;
  f.link.addReply(1705, 5, refusal(0x20));
  EXPECT_EQ(ReceiveProgram1705(f.s, 5), ReceiveOutcome::Refused);
  EXPECT_EQ(f.changes->g_station_received.get(qx::core::STATION_RECEIVED_1705, 5), 0);
  EXPECT_EQ(f.changes->g_program_received.get(qx::core::RECEIVED_1705), 0);
  EXPECT_TRUE(f.link.notices.empty()) << "a refusal is logged, not shown";

  // The failed exchange of a key program is posted for the dialog.
  EXPECT_EQ(ReceiveProgram1701(f.s, 5), ReceiveOutcome::LinkFailed);
  EXPECT_EQ(f.link.notices.size(), 1u);

  // The next call asks again and, once decoded, not again.
  f.link.addReply(1705, 5, reply(6, {}));
  // A reply without items is still a decoded reply and sets the mark, so the next call is skipped.
  // The three requests are the refused one, the failed 1701 and this one.
  EXPECT_EQ(ReceiveProgram1705(f.s, 5), ReceiveOutcome::Received);
  EXPECT_EQ(ReceiveProgram1705(f.s, 5), ReceiveOutcome::Skipped);
  EXPECT_EQ(f.link.requests.size(), 3u);
}
