// The DID programs 1401 to 1403 and the caller-ID programs 1301 to 1305.
#include <gtest/gtest.h>

#include "core/link/frame_coder.h"
#include "core/programs/element_codecs.h"
#include "tests/core/test_program_call_support.h"

using namespace qx::programs;
using namespace qx::programs::test;

// Each half byte is one character: 1 to 9 stand for themselves, A is 0, B is *, and C to F are #,
// F, W and P. A zero half byte is blank: blanks before the first character vanish, later ones
// become spaces. So 0A 00 00 00 reads as 0 and six spaces, while 00 00 00 0A reads as a bare 0.
// Sending aligns the text to the right, which makes the trailing spaces significant.
TEST(DidNumbers, GoldenEntriesBothWays) {
  struct Case {
    Bytes wire;
    std::string text;
    bool sent;  // the text goes up as this wire form
  };
  const Case cases[] = {
      {bytesOf({0x00, 0x00, 0x3B, 0xBB}), "3***", true},
      {bytesOf({0x00, 0x00, 0x03, 0xBB}), "3**", true},
      {bytesOf({0x3B, 0xB0, 0x00, 0x00}), "3**     ", true},
      {bytesOf({0x00, 0x00, 0x00, 0x00}), "", true},
      {bytesOf({0x0A, 0x00, 0x00, 0x00}), "0      ", true},
      {bytesOf({0x12, 0x3C, 0xDE, 0xF0}), "123#FWP ", true},
      {bytesOf({0x12, 0x34, 0x56, 0x78}), "12345678", true},
      {bytesOf({0x00, 0x00, 0x00, 0x0A}), "0", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(didNumberText(c.wire), c.text) << c.text;
    if (!c.sent) continue;
    // The filler bytes would show up if the writer left part of the field untouched.
    Bytes out(4, 0xEE);
    writeDidNumber(out, c.text);
    EXPECT_EQ(out, c.wire) << c.text;
  }
  // Nine characters do not fit the eight half bytes, and the number is not cut to fit: all four
  // bytes must be overwritten with zeros.
  Bytes tooLong(4, 0xEE);
  writeDidNumber(tooLong, "123456789");
  EXPECT_EQ(tooLong, bytesOf({0, 0, 0, 0})) << "more than eight characters go as empty";
}

TEST(DidPrograms, QX2000Only) {
  CallFixture f(MODEL_QX1000);
  // Replies are ready for all three programs, so a skipped outcome can only come from the model,
  // not from a silent link.
  for (int program : {1401, 1402, 1403}) f.link.addWholeReply(program, reply(6, {}));
  EXPECT_EQ(ReceiveProgram1401(f.s), ReceiveOutcome::Skipped);
  EXPECT_EQ(ReceiveProgram1402(f.s), ReceiveOutcome::Skipped);
  EXPECT_EQ(ReceiveProgram1403(f.s), ReceiveOutcome::Skipped);
  f.changes->g_page_modified.set(46, 1);
  EXPECT_EQ(SendProgram1401(f.s), SendOutcome::Skipped);
  EXPECT_EQ(SendProgram1402(f.s), SendOutcome::Skipped);
  EXPECT_EQ(SendProgram1403(f.s), SendOutcome::Skipped);
  EXPECT_TRUE(f.link.requests.empty());
  EXPECT_TRUE(f.link.calls.empty());
  // A skipped send leaves the page due.
  EXPECT_EQ(f.changes->g_page_modified.get(46), 1);
  EXPECT_EQ(f.changes->g_program_received.get(qx::core::RECEIVED_1401), 0);
}

TEST(DidPrograms, ReceiveAndSend) {
  CallFixture f;
  // The byte is one more than the stored index: 3 is kept as 2 and goes back up as 3.
  f.link.addWholeReply(1401, reply(6, item(0, bytesOf({3}))));
  // 100 entries of four bytes each.
  Bytes inputs(400, 0);
  inputs[0] = 0x00, inputs[1] = 0x00, inputs[2] = 0x0B, inputs[3] = 0xBB;
  Bytes categories(100, 0);
  // Marks the last of the 100 entries, to show that the whole table is read.
  categories[99] = 2;
  f.link.addWholeReply(1402, reply(6, item(0, inputs)));
  f.link.addWholeReply(1403, reply(6, item(0, categories)));
  // Old text in every entry proves that a blank number on the wire clears its entry.
  f.db->g_did_input.fill("old");
  ReceiveProgram1401(f.s);
  ReceiveProgram1402(f.s);
  ReceiveProgram1403(f.s);
  EXPECT_EQ(f.db->g_did_digit_count_index, 2);
  EXPECT_EQ(f.db->g_did_input[0], "***");
  EXPECT_EQ(f.db->g_did_input[99], "") << "every entry of the item is written";
  EXPECT_EQ(f.db->g_did_mfc_category[99], MFC_CATEGORY_CALLED_PARTY_RELEASE);

  f.db->g_did_output_day[0] = "3**";
  SendProgram1401(f.s);
  SendProgram1402(f.s);
  SendProgram1403(f.s);
  // Item number 0, length 1, then the value.
  EXPECT_EQ(tailOf(f.link.calls.at(0)), bytesOf({0x00, 0x01, 0x03}));
  EXPECT_FALSE(f.link.calls.at(0).runLength);
  const WriteCall& table = f.link.calls.at(1);
  Bytes tail = tailOf(table);
  // Three items of 403 bytes: one byte of item number, two of length and 400 of numbers.
  ASSERT_EQ(tail.size(), 1209u);
  // 81 90 is the length 400, hex 190, with the top bit set to mark a two-byte length.
  EXPECT_EQ(slice(tail, 0, 7), bytesOf({0x00, 0x81, 0x90, 0x00, 0x00, 0x0B, 0xBB}));
  // The second item starts right after the first 403 bytes and carries the day outputs.
  EXPECT_EQ(slice(tail, 403, 7), bytesOf({0x01, 0x81, 0x90, 0x00, 0x00, 0x03, 0xBB}));
  EXPECT_EQ(table.form, FrameForm::ChunkedIfLong);
  EXPECT_LT(qx::link::CompressRepeats(tail).size(), 255u) << "one frame";
  EXPECT_EQ(table.answerLength, 51);
  Bytes categoryTail = tailOf(f.link.calls.at(2));
  // A length of 100 fits the one-byte form, so no top bit is set here.
  EXPECT_EQ(slice(categoryTail, 0, 2), bytesOf({0x00, 0x64}));
  EXPECT_EQ(categoryTail.back(), 2);

  // Different eight-digit numbers in every entry code far past one frame.
  CallFixture g;
  // The steps keep every number at eight digits, up to 10783981 in the first table, and leave few
  // repeated bytes to compress.
  for (std::size_t e = 0; e < 100; ++e) {
    g.db->g_did_input[e] = std::to_string(10000000 + e * 7919);
    g.db->g_did_output_day[e] = std::to_string(20000000 + e * 6007);
    g.db->g_did_output_night[e] = std::to_string(30000000 + e * 4001);
  }
  SendProgram1402(g.s);
  EXPECT_GT(qx::link::CompressRepeats(tailOf(g.link.calls.at(0))).size(), 255u);
}

TEST(DidPrograms, FlagsOfEveryPage) {
  CallFixture f;
  // Five page marks belong to each program: 47 to 51 to 1402, and 52 to 56 to 1403.
  for (int i = 47; i <= 56; ++i) f.changes->g_page_modified.set(i, 1);
  for (int i = qx::core::CHANGED_1402; i <= qx::core::CHANGED_1403 + 4; ++i)
    f.changes->g_program_changed.set(i, 1);
  SendProgram1402(f.s);
  for (int i = 47; i <= 51; ++i) EXPECT_EQ(f.changes->g_page_modified.get(i), 0);
  for (int i = 52; i <= 56; ++i) EXPECT_EQ(f.changes->g_page_modified.get(i), 1);
  // One failing verdict is scripted, so it applies to the first 1403 send and the repeat succeeds.
  f.link.addWriteVerdicts({FrameVerdict::Failed});
  SendProgram1403(f.s);
  EXPECT_EQ(f.changes->g_page_modified.get(52), 1) << "a failed send keeps its flags";
  SendProgram1403(f.s);
  for (int i = qx::core::CHANGED_1402; i <= qx::core::CHANGED_1403 + 4; ++i)
    EXPECT_EQ(f.changes->g_program_changed.get(i), 0);
}

TEST(DidPrograms, FailedReadsOfTheTablesAreShown) {
  CallFixture f;
  // Two kinds of read failure are scripted so that each notice can be told apart. 1401 fails in
  // the same way as 1402 but posts nothing, so the first notice comes from 1402.
  f.link.addReply(1401, PROGRAM_INDEX_WHOLE, ReadReply{qx::link::READ_NO_ENQUIRY_FROM_SYSTEM, {}});
  f.link.addReply(1402, PROGRAM_INDEX_WHOLE, ReadReply{qx::link::READ_NO_ENQUIRY_FROM_SYSTEM, {}});
  f.link.addReply(1403, PROGRAM_INDEX_WHOLE,
                  ReadReply{qx::link::READ_COMMAND_NOT_ACKNOWLEDGED, {}});
  f.db->g_did_input.fill("kept");
  EXPECT_EQ(ReceiveProgram1401(f.s), ReceiveOutcome::LinkFailed);
  EXPECT_EQ(ReceiveProgram1402(f.s), ReceiveOutcome::LinkFailed);
  EXPECT_EQ(ReceiveProgram1403(f.s), ReceiveOutcome::LinkFailed);
  ASSERT_EQ(f.link.notices.size(), 2u) << "1401 fails silently";
  EXPECT_EQ(f.link.notices[0], "Enquire Never Received from System.  Aborting Download.");
  EXPECT_EQ(f.link.notices[1], "Acknowledge Never Received for Read Command.  Aborting Download.");
  // A failed read leaves the table as it was.
  EXPECT_EQ(f.db->g_did_input[0], "kept");
  EXPECT_EQ(f.changes->g_program_received.get(qx::core::RECEIVED_1401 + 1), 0);
}

TEST(Program1301, GroupSizes) {
  CallFixture f;
  // Eight sizes of two bytes, high byte first: 00 63 is 99 and the fourteen zeros are the other
  // seven.
  f.link.addWholeReply(1301, reply(6, item(0, bytesOf({0x00, 0x63}) + repeated(14, 0))));
  f.db->g_cid_group_size.fill(5);
  ReceiveProgram1301(f.s);
  EXPECT_EQ(f.db->g_cid_group_size, (std::array<int, 8>{99, 0, 0, 0, 0, 0, 0, 0}));
  SendProgram1301(f.s);
  const WriteCall& call = f.link.calls.at(0);
  EXPECT_EQ(headOf(call), bytesOf({0x57, 0x03, 0x13, 0x01, 0xFF, 0xFF}));
  // The item is number 0 with length 16. After 00 63, the fourteen zero bytes shrink to 10 1B 0E
  // 00, where 0E is the run length and 00 the repeated byte.
  EXPECT_EQ(qx::link::CompressRepeats(tailOf(call)).bytes,
            bytesOf({0x00, 0x10, 0x00, 0x63, 0x10, 0x1B, 0x0E, 0x00}));
  EXPECT_EQ(call.answerLength, 14);
}

// Groups 90 to 98 travel as F0 to F8, lines as their own number and no callback as 0. On receipt
// the route is worked out from the number: F2 is 242, which becomes 90 + 2 = 92 and a group route.
TEST(Program1302, CallbackRouteFollowsTheNumber) {
  struct Case {
    Bytes wire;
    int number;
    int route;
  };
  const Case cases[] = {
      {bytesOf({0x00, 0xF2}), 92, CID_CALLBACK_GROUP},
      {bytesOf({0x00, 0x05}), 5, CID_CALLBACK_LINE},
      {bytesOf({0x00, 0x00}), 0, CID_CALLBACK_NONE},
      {bytesOf({0x00, 0x50}), 80, 7},
      // No group's code: kept marked, so that it goes back as 90, not as group 90's F0.
      {bytesOf({0x00, 0x5A}), qx::core::heldCell(90, true), CID_CALLBACK_GROUP},
  };
  for (const Case& c : cases) {
    CallFixture f;
    // A value that is no real route. It survives only where the number is neither a line nor a
    // group, as with 80.
    f.db->g_cid_callback_route = 7;
    f.link.addWholeReply(1302, reply(6, item(0, c.wire) + item(1, bytesOf({1}))));
    ReceiveProgram1302(f.s);
    EXPECT_EQ(f.db->g_cid_callback_number, c.number);
    EXPECT_EQ(f.db->g_cid_callback_route, c.route);
    EXPECT_EQ(f.db->g_cid_ten_digit_local, 1);
  }
  // The route is derived even when the reply lacks the number.
  CallFixture f;
  // 245 is F5, the wire code of group 95. With an empty reply the stored number is still
  // normalised and its route set.
  f.db->g_cid_callback_number = 245;
  f.link.addWholeReply(1302, reply(6, {}));
  ReceiveProgram1302(f.s);
  EXPECT_EQ(f.db->g_cid_callback_route, CID_CALLBACK_GROUP);
  EXPECT_EQ(f.db->g_cid_callback_number, 95);

  struct SendCase {
    int route;
    int number;
    Bytes wire;
  };
  const SendCase sends[] = {
      {CID_CALLBACK_GROUP, 90, bytesOf({0x00, 0xF0})},
      {CID_CALLBACK_GROUP, 98, bytesOf({0x00, 0xF8})},
      {CID_CALLBACK_LINE, 12, bytesOf({0x00, 0x0C})},
      {CID_CALLBACK_NONE, 12, bytesOf({0x00, 0x00})},
      // A number outside its route's kind is one the system sent: it goes back as it came.
      {CID_CALLBACK_GROUP, 99, bytesOf({0x00, 0x63})},
      {CID_CALLBACK_LINE, 65, bytesOf({0x00, 0x41})},
  };
  for (const SendCase& c : sends) {
    CallFixture g;
    g.db->g_cid_callback_route = c.route;
    g.db->g_cid_callback_number = c.number;
    SendProgram1302(g.s);
    // Item 0 holds the two-byte number, and item 1 the ten-digit setting, which is 0 in the fresh
    // database.
    EXPECT_EQ(tailOf(g.link.calls.at(0)),
              bytesOf({0x00, 0x02}) + c.wire + bytesOf({0x01, 0x01, 0x00}));
    EXPECT_FALSE(g.link.calls.at(0).runLength);
  }
}

TEST(CallerIdCodeTables, ReceiveCountsAndCapacity) {
  CallFixture f;
  // Shows that entries past the received count are left alone: the third code is still 999
  // afterwards.
  f.db->g_cid_hnpa_code.code.fill("999");
  // 02 58 is the capacity, 600. Codes take two bytes each, so five bytes give two codes and one
  // left over. In these tables A is again 0, but * is F, not B: 0A 5F reads 05*.
  f.link.addWholeReply(1303, reply(6, item(0, bytesOf({0x02, 0x58})) +
                                          item(1, bytesOf({0x02, 0x12, 0x0A, 0x5F, 0x02}))));
  f.link.addWholeReply(
      1304, reply(6, item(0, bytesOf({0x02, 0x44})) + item(1, bytesOf({1})) +
                         item(2, bytesOf({0x82, 0x12, 0x05, 0x55, 0x82, 0x12, 0x00, 0x00}))));
  f.link.addWholeReply(1305,
                       reply(6, item(0, bytesOf({0x02, 0x30})) + item(1, repeated(400, 0x81))));
  // Each program carries a capacity item and all three write the same field, so the order of these
  // calls decides the final value.
  ReceiveProgram1303(f.s);
  EXPECT_EQ(f.db->g_dial_code_units, 600);
  ReceiveProgram1304(f.s);
  ReceiveProgram1305(f.s);
  EXPECT_EQ(f.db->g_dial_code_units, 560) << "the last capacity item stays";
  EXPECT_EQ(f.db->g_dial_code_count[35], 2) << "the fifth byte makes no code";
  EXPECT_EQ(f.db->g_cid_hnpa_code.code[0], "212");
  EXPECT_EQ(f.db->g_cid_hnpa_code.code[1], "05*");
  EXPECT_EQ(f.db->g_cid_hnpa_code.code[2], "999");
  EXPECT_EQ(f.db->g_dial_code_count[36], 2);
  EXPECT_EQ(f.db->g_cid_hnpa_exception.code[0], "212555");
  // Zero half bytes after the digits add no characters, so a six-character entry may hold just
  // 212.
  EXPECT_EQ(f.db->g_cid_hnpa_exception.code[1], "212");
  EXPECT_EQ(f.db->g_cid_hnpa_exception.table_type, CID_EXCEPTION_TOLL);
  // 400 bytes would make 100 codes of four bytes, but the count stops at 96.
  EXPECT_EQ(f.db->g_dial_code_count[37], 96);
}

// The tail is 7 bytes plus 2 per code for 1303, 10 plus 4 per code for 1304 and 7 plus 4 per code
// for 1305. A count of 250 is sent as 100 codes, 207 bytes. The cases around 60 codes find the
// switch: 250 bytes still go as a single frame, 251 need two blocks.
TEST(CallerIdCodeTables, SendTheirCountInOneFrameOrTwoBlocks) {
  struct Case {
    int program;
    int count;
    std::size_t tail;
    FrameForm form;
  };
  const Case cases[] = {
      {1303, 0, 7, FrameForm::Single},       {1303, 16, 39, FrameForm::Single},
      {1303, 100, 207, FrameForm::Single},   {1303, 250, 207, FrameForm::Single},
      {1304, 60, 250, FrameForm::Single},    {1304, 61, 254, FrameForm::TwoBlock},
      {1304, 100, 410, FrameForm::TwoBlock}, {1305, 60, 247, FrameForm::Single},
      {1305, 61, 251, FrameForm::TwoBlock},
  };
  for (const Case& c : cases) {
    CallFixture f;
    // Programs 1303, 1304 and 1305 use count entries 35, 36 and 37.
    int entry = c.program - 1303 + 35;
    auto& codes = c.program == 1303   ? f.db->g_cid_hnpa_code.code
                  : c.program == 1304 ? f.db->g_cid_hnpa_exception.code
                                      : f.db->g_cid_fnpa_exception.code;
    // Every place holds a code, so the count alone decides how many are sent.
    codes.fill(c.program == 1303 ? "305" : "305123");
    f.db->g_dial_code_count[static_cast<std::size_t>(entry)] = c.count;
    c.program == 1303   ? SendProgram1303(f.s)
    : c.program == 1304 ? SendProgram1304(f.s)
                        : SendProgram1305(f.s);
    const WriteCall& call = f.link.calls.at(0);
    Bytes tail = tailOf(call);
    EXPECT_EQ(tail.size(), c.tail) << c.program << " " << c.count;
    EXPECT_EQ(call.form, c.form) << c.program << " " << c.count;
    EXPECT_FALSE(call.runLength);
    EXPECT_EQ(slice(tail, 0, 2), bytesOf({0x00, 0x02}));
    // The capacity item takes four bytes; 1304 then has a three-byte item for its table type
    // before the codes.
    std::size_t codesAt = c.program == 1304 ? 7 : 4;
    std::size_t length = c.tail - codesAt - 3;
    // The codes item uses the two-byte length form even when it is short: 240 goes as 80 F0, 400
    // as 81 90.
    EXPECT_EQ(slice(tail, codesAt + 1, 2),
              bytesOf({0x80 | static_cast<int>(length >> 8), static_cast<int>(length & 0xFF)}));
    if (c.count > 0) {
      // 305 is packed as 03 A5; in a six-character code the first byte also has its top bit set,
      // giving 83.
      EXPECT_EQ(slice(tail, codesAt + 3, 2), bytesOf({c.program == 1303 ? 0x03 : 0x83, 0xA5}));
    }
  }
}
