// Speed dial (1101, with the personal speed dial 1702) and the verified account codes (1201).
#include <gtest/gtest.h>

#include "core/link/frame_coder.h"
#include "core/programs/element_codecs.h"
#include "tests/core/test_program_call_support.h"

using namespace qx::programs;
using namespace qx::programs::test;

namespace {

// Status FF on the wire. An empty bin and a continuation bin share it; what tells them apart is
// whether the bin carries digits.
constexpr int kEmpty = SPEED_DIAL_EMPTY_BIN;

// A bin record: status, line, 8 bytes of packed digits, 16-byte name.
Bytes bin(int status, int line, const Bytes& digits, const std::string& name = "") {
  Bytes number(8, 0);
  std::copy_n(digits.begin(), std::min<std::size_t>(digits.size(), 8), number.begin());
  return bytesOf({status, line}) + number + field(name, 16);
}

// The buffer starts as zeros, and a zero half-byte ends a number, so a short number needs no
// further mark.
Bytes packed(const std::string& text, std::size_t width) {
  Bytes out(width, 0);
  writePackedDigits(out, text);
  return out;
}

// Answers 0301 (with the numbering plan) and the 62 block requests; blocks not given are
// empty replies.
void scriptSpeedDial(CallFixture& f, const std::map<int, Bytes>& blocks, int planWire = 3) {
  // The receiver asks for 0301 before the blocks, because the plan decides which system bins are
  // in use. Item 5 carries the plan's number of digits.
  f.link.addWholeReply(301, reply(6, item(5, bytesOf({planWire}))));
  for (int b = 0; b < 62; ++b) {
    auto it = blocks.find(b);
    // The request index is the block number, so each block has its own reply.
    f.link.addReply(1101, static_cast<std::uint16_t>(b),
                    reply(6, it == blocks.end() ? Bytes{} : it->second));
  }
}

// Feeds the frames of a sender call back as the replies of the blocks they carry.
void answerWithFrames(CallFixture& f, const WriteCall& call) {
  f.link.addWholeReply(301, reply(6, {}));
  std::map<int, Bytes> blocks;
  // Frames are keyed by block number, because a sender call holds frames for marked blocks only,
  // and the receiver still asks for all 62.
  for (const WriteFrame& frame : call.frames) blocks[frame.index] = frame.items;
  for (int b = 0; b < 62; ++b)
    f.link.addReply(1101, static_cast<std::uint16_t>(b),
                    reply(6, blocks.count(b) ? blocks[b] : Bytes{}));
}

}  // namespace

// Each half-byte is one digit: 1 to 9 stand for themselves, A is 0, and B to F are *, #, F, W and
// P. Code 0 ends the number, which is why the digit 0 needs a code of its own: 4A 11 reads as
// 4011.
TEST(PackedDigits, GoldenNumbersBothWays) {
  struct Case {
    Bytes wire;
    std::string text;
    bool sent;
  };
  const Case cases[] = {
      {bytesOf({0x9E, 0x7A, 0x86, 0xC0, 0, 0, 0, 0}), "9W7086#", true},
      {bytesOf({0x12, 0x3A, 0, 0, 0, 0, 0, 0}), "1230", true},
      {bytesOf({0xBC, 0xDE, 0xF0, 0x12, 0, 0, 0, 0}), "*#FWP", false},  // digits after a 0 are lost
      {bytesOf({0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xDE, 0xF1}), "1234567890*#FWP1", true},
      {bytesOf({0, 0, 0, 0, 0, 0, 0, 0}), "", true},
      {bytesOf({0x4A, 0x11, 0x00, 0x00, 0x00}), "4011", true},
      {bytesOf({0x0A, 0x11, 0x00, 0x00, 0x00}), "", false},  // a first code 0: empty
      {bytesOf({0x12, 0x34, 0x56, 0x01, 0x23}), "123456", false},
      {bytesOf({0xAB, 0xC1, 0x23, 0x45, 0x67}), "0*#1234567", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(packedDigitsText(c.wire), c.text);
    // Cases with sent false hold digits behind a code 0. Decoding drops them, so encoding the text
    // cannot give the same bytes back.
    if (c.sent) {
      EXPECT_EQ(packed(c.text, c.wire.size()), c.wire) << c.text;
    }
  }
  // Eight bytes hold 16 digits, so the 17th is cut off without disturbing those before it.
  EXPECT_EQ(packed("12345678901234567", 8), packed("1234567890123456", 8))
      << "digits past the field are not sent";
}

TEST(Program1201, AccountCodesOnBothModels) {
  struct Case {
    int model;
    std::size_t codes;
    Bytes length;
  };
  // The expected length takes two bytes with the top bit of the first one set: 1000 codes of 5
  // bytes are 5000 = 0x1388, sent as 93 88, and 500 codes are 2500 = 0x09C4, sent as 89 C4.
  for (const Case& c : {Case{MODEL_QX2000, 1000, bytesOf({0x93, 0x88})},
                        Case{MODEL_QX1000, 500, bytesOf({0x89, 0xC4})}}) {
    CallFixture f(c.model);
    f.db->g_verified_account_code[0] = "4011";
    // The last code of the table lies beyond the 500 a QX1000 sends, so it shows where each model
    // stops.
    f.db->g_verified_account_code[999] = "999";
    SendProgram1201(f.s);
    const WriteCall& call = f.link.calls.at(0);
    EXPECT_EQ(headOf(call), bytesOf({0x57, 0x03, 0x12, 0x01, 0xFF, 0xFF}));
    EXPECT_EQ(call.form, FrameForm::ChunkedIfLong);
    EXPECT_EQ(call.answerLength, 11);
    Bytes tail = tailOf(call);
    // One byte of item number and two of length come before the codes, which gives 5003 or 2503
    // bytes.
    ASSERT_EQ(tail.size(), 3 + 5 * c.codes);
    EXPECT_EQ(slice(tail, 0, 3), bytesOf({0x00}) + c.length);
    EXPECT_EQ(slice(tail, 3, 5), bytesOf({0x4A, 0x11, 0x00, 0x00, 0x00}));

    // The receiver reads back what the sender wrote.
    CallFixture g(c.model);
    // The filler separates a code received as empty, which becomes "", from one the reply does not
    // reach, which stays "kept".
    g.db->g_verified_account_code.fill("kept");
    g.link.addWholeReply(1201, reply(6, tail));
    EXPECT_EQ(ReceiveProgram1201(g.s), ReceiveOutcome::Received);
    EXPECT_EQ(g.db->g_verified_account_code[0], "4011");
    EXPECT_EQ(g.db->g_verified_account_code[1], "");
    EXPECT_EQ(g.db->g_verified_account_code[999], c.model == MODEL_QX2000 ? "999" : "kept");
  }

  CallFixture f(MODEL_QX1000);
  f.db->g_verified_account_code.fill("kept");
  // A reply with 1000 codes, twice what this model keeps: the first 500 are taken and the rest
  // must not reach the table.
  Bytes codes = bytesOf({0x4A, 0x11, 0x00, 0x00, 0x00}) + repeated(5 * 999, 0);
  f.link.addWholeReply(1201, reply(6, item(0, codes)));
  ReceiveProgram1201(f.s);
  EXPECT_EQ(f.db->g_verified_account_code[0], "4011");
  EXPECT_EQ(f.db->g_verified_account_code[499], "");
  EXPECT_EQ(f.db->g_verified_account_code[500], "kept") << "the QX1000 keeps 500 codes";
  EXPECT_EQ(f.changes->g_program_received.get(qx::core::RECEIVED_1201), 1);

  // All empty on the QX2000: 5000 zero bytes code to 20 runs, one frame.
  CallFixture g;
  SendProgram1201(g.s);
  // The three bytes of item number and length stay as they are; the other 80 are the 20 runs, at 4
  // bytes each.
  EXPECT_EQ(qx::link::CompressRepeats(tailOf(g.link.calls.at(0))).size(), 83u);
}

// Wire F0 to F8 stand for trunk groups 90 to 98. A plain 90 or 98 would look the same once stored,
// so it is held in a separate form that lets the sender give back the original byte.
TEST(Program1101, LinesAreConvertedAndTypedInEveryTable) {
  struct Case {
    const char* what;
    int lineByte;
    int line;
    int type;
  };
  const Case cases[] = {
      {"trunk group 92", 0xF2, 92, SPEED_DIAL_GROUP},
      {"no line", 0, 0, SPEED_DIAL_ICM},
      {"trunk 5", 5, 5, SPEED_DIAL_LINE},
      {"no kind: type kept", 70, 70, 9},
      // No line's code: kept apart from trunk group 90 (whose code is F0), typed as its number.
      {"code 90", 90, qx::core::heldCell(90, true), SPEED_DIAL_GROUP},
      {"code 98", 98, qx::core::heldCell(98, true), SPEED_DIAL_GROUP},
  };
  for (const Case& c : cases) {
    for (int plan : {2, 3, 4}) {
      CallFixture f;
      f.db->g_system_speed_dial_type[3] = 9;
      f.db->g_speed_dial_block[0].type[3] = 9;
      f.db->g_personal_speed_dial_type[3][0] = 9;
      // One received bin fills three tables: its block, the system table at block * 20 + bin, and
      // the personal table indexed by bin and then block.
      scriptSpeedDial(f, {{0, item(3, bin(1, c.lineByte, packed("5551234", 8), "Shop"))}}, plan);
      EXPECT_EQ(ReceiveProgram1101(f.s), ReceiveOutcome::Received) << c.what;
      EXPECT_EQ(f.db->g_system_speed_dial_line[3], c.line) << c.what;
      EXPECT_EQ(f.db->g_system_speed_dial_type[3], c.type) << c.what;
      EXPECT_EQ(f.db->g_speed_dial_block[0].line[3], c.line) << c.what;
      EXPECT_EQ(f.db->g_speed_dial_block[0].type[3], c.type) << c.what;
      EXPECT_EQ(f.db->g_personal_speed_dial_line[3][0], c.line) << c.what;
      EXPECT_EQ(f.db->g_personal_speed_dial_type[3][0], c.type) << c.what;
      EXPECT_EQ(f.db->g_system_speed_dial_number[3], "5551234");
      EXPECT_EQ(f.db->g_personal_speed_dial_name[3][0], "Shop");
      // Sent again, the bin's line goes as it came (item 3: number, length, status, line).
      f.changes->g_speed_dial_block_modified.set(0, 1);
      ASSERT_EQ(SendProgram1101(f.s), SendOutcome::Sent);
      // Two bytes of block number, 28 for each of the three bins before, then item number, length
      // and status lead to the line at offset 2 + 84 + 3 = 89.
      EXPECT_EQ(slice(tailOf(f.link.calls.at(0), 0), 2 + 28 * 3 + 3, 1), bytesOf({c.lineByte}))
          << c.what;
    }
  }
}

TEST(Program1101, ContinuationBinsMergeIntoTheBinBefore) {
  CallFixture f;
  f.db->g_system_speed_dial_line[10] = 5;
  // The items come out of order on purpose, since merging goes by bin number. Bin 2 continues bin
  // 1, giving 16 + 3 = 19 digits. Bin 0 has the continuation status too, but no bin before it, so
  // its digits are dropped.
  Bytes block0 = item(1, bin(0, 3, packed("1234567890123456", 8), "Long")) +
                 item(2, bin(kEmpty, 7, packed("789", 8), "cont")) +
                 item(0, bin(kEmpty, 4, packed("55", 8), "first")) +
                 item(10, bin(0, 0xF0, packed("1", 8))) + item(20, bin(0, 1, packed("9", 8)));
  Bytes block55 = item(4, bin(2, 0xF8, packed("42", 8), "Far"));
  scriptSpeedDial(f, {{0, block0}, {55, block55}}, 2);
  ReceiveProgram1101(f.s);
  const auto& b0 = f.db->g_speed_dial_block[0];
  EXPECT_EQ(b0.number[1], "1234567890123456789");
  EXPECT_EQ(f.db->g_system_speed_dial_number[1], "1234567890123456789");
  EXPECT_EQ(f.db->g_personal_speed_dial_number[1][0], "1234567890123456789");
  // Both bins are blanked once merging is done, yet keep their empty status; the sender needs that
  // status to know where the rest of a long number may go.
  for (int s : {0, 2}) {
    auto k = static_cast<std::size_t>(s);
    EXPECT_EQ(b0.number[k], "");
    EXPECT_EQ(b0.name[k], "");
    EXPECT_EQ(b0.line[k], 0);
    EXPECT_EQ(b0.type[k], SPEED_DIAL_ICM);
    EXPECT_EQ(f.db->g_speed_dial_block_status[0][k], kEmpty);
    EXPECT_EQ(f.db->g_system_speed_dial_status[k], kEmpty);
    EXPECT_EQ(f.db->g_system_speed_dial_number[k], "");
    EXPECT_EQ(f.db->g_system_speed_dial_line[k], 0);
    EXPECT_EQ(f.db->g_personal_speed_dial_type[k][0], SPEED_DIAL_ICM);
  }
  // Two-digit plan: system bin 10 is not in use and keeps its raw line; block 0's bin is typed.
  EXPECT_EQ(f.db->g_system_speed_dial_line[10], 0xF0);
  EXPECT_EQ(b0.line[10], 90);
  EXPECT_EQ(b0.type[10], SPEED_DIAL_GROUP);
  EXPECT_EQ(b0.number[0], "") << "an item number of 20 or more is skipped";
  // Block 55 has no system bins.
  EXPECT_EQ(f.db->g_speed_dial_block[55].line[4], 98);
  EXPECT_EQ(f.db->g_personal_speed_dial_name[4][55], "Far");
  EXPECT_EQ(f.db->g_speed_dial_block_status[55][4], 2);
  for (int b = 0; b <= 62; ++b)
    EXPECT_EQ(f.changes->g_station_received.get(qx::core::STATION_RECEIVED_SPEED_DIAL, b), 1);
  EXPECT_EQ(f.changes->g_program_received.get(qx::core::RECEIVED_1101), 1);
  // One request for 0301 and 62 for the blocks, whose indexes run from 0 to 61.
  ASSERT_EQ(f.link.requests.size(), 63u);
  EXPECT_EQ(f.link.requests[0].program, 301);
  EXPECT_EQ(f.link.requests[62].index, 61);
}

// Conversion still runs for the 30 blocks that arrived, so no raw line such as F1 is left in them.
// The received flags stay down because the program did not come in whole.
TEST(Program1101, ARefusedBlockStopsTheReceiver) {
  CallFixture f;
  f.link.addWholeReply(301, reply(6, {}));
  for (int b = 0; b < 30; ++b)
    f.link.addReply(1101, static_cast<std::uint16_t>(b),
                    reply(6, item(0, bin(0, 0xF1, packed("1", 8)))));
  f.link.addReply(1101, 30, refusal(0x20));
  f.db->g_speed_dial_block[31].number[0] = "old";
  EXPECT_EQ(ReceiveProgram1101(f.s), ReceiveOutcome::Refused);
  EXPECT_EQ(f.db->g_speed_dial_block[29].line[0], 91) << "blocks before it are converted";
  EXPECT_EQ(f.db->g_personal_speed_dial_line[0][29], 91);
  EXPECT_EQ(f.db->g_speed_dial_block[31].number[0], "old");
  EXPECT_EQ(f.changes->g_program_received.get(qx::core::RECEIVED_1101), 0);
  EXPECT_EQ(f.changes->g_station_received.get(qx::core::STATION_RECEIVED_SPEED_DIAL, 0), 0);
  EXPECT_EQ(f.link.log.back(),
            std::make_pair(1101, static_cast<int>(COMM_RESULT_READ_PROGRAM_FAILED)));
  // The request for 0301 and blocks 0 to 30 make 32: nothing is asked for after the refusal.
  EXPECT_EQ(f.link.requests.size(), 32u);
}

TEST(Program1101, SendsTheMarkedBlocksLoggedAs1702) {
  CallFixture f;
  auto& block0 = f.db->g_speed_dial_block[0];
  for (std::size_t i = 0; i < 20; ++i) f.db->g_speed_dial_block_status[0][i] = kEmpty;
  f.db->g_speed_dial_block_status[55][0] = 0;
  auto& block55 = f.db->g_speed_dial_block[55];
  block55.line[0] = 92;
  block55.number[0] = "9W7086#";
  block55.name[0] = "Ten chars!";
  block55.line[1] = 7;
  block55.name[1] = "A name of twenty ch";
  block0.line[5] = 0;
  // Blocks 0 and 55 are marked to be sent. Mark 62 lies one past the last block, so it must
  // neither produce a frame nor be cleared.
  f.changes->g_speed_dial_block_modified.set(0, 1);
  f.changes->g_speed_dial_block_modified.set(55, 1);
  f.changes->g_speed_dial_block_modified.set(62, 1);
  f.changes->g_page_modified.set(39, 1);
  f.changes->g_station_program_modified.set(qx::core::STATION_SUMMARY_1702_BINS_1_10, 1);
  // Sending also clears the flags of 1702, which shares these bins. Station 127 and port 200 lie
  // on either side of the limit for that clearing.
  f.changes->g_station_modified.set(qx::core::STATION_ROW_1702_BINS_11_20, 127, 1);
  f.changes->g_station_changed.set(qx::core::STATION_ROW_1702_BINS_1_10, 200, 1);
  EXPECT_EQ(SendProgram1101(f.s), SendOutcome::Sent);
  ASSERT_EQ(f.link.calls.size(), 1u);
  const WriteCall& call = f.link.calls[0];
  EXPECT_EQ(call.logCode, 1702);
  EXPECT_EQ(call.answerLength, 51);
  ASSERT_EQ(call.frames.size(), 2u);
  EXPECT_EQ(headOf(call, 0), bytesOf({0x57, 0x03, 0x11, 0x01}));

  Bytes empty = tailOf(call, 0);
  // Two bytes of block number and 20 bins of 28 bytes make 562. An empty bin is still sent in
  // full, with status FF.
  ASSERT_EQ(empty.size(), 562u);
  EXPECT_EQ(slice(empty, 0, 2), bytesOf({0x00, 0x00}));
  for (std::size_t i = 0; i < 20; ++i)
    EXPECT_EQ(slice(empty, 2 + 28 * i, 28),
              bytesOf({static_cast<int>(i), 26, 0xFF, 0x00}) + repeated(24, 0));
  EXPECT_LT(qx::link::CompressRepeats(empty).size(), 255u);

  Bytes far = tailOf(call, 1);
  EXPECT_EQ(slice(far, 0, 2), bytesOf({0x00, 0x37}));
  EXPECT_EQ(slice(far, 4, 26), bin(0, 0xF2, bytesOf({0x9E, 0x7A, 0x86, 0xC0}), "Ten chars!"));
  // Bin 1 starts 28 bytes later, at 32. Its name is cut after 16 characters.
  EXPECT_EQ(slice(far, 32, 26), bin(0, 0x07, {}, "A name of twenty"));

  EXPECT_EQ(f.changes->g_speed_dial_block_modified.get(0), 0);
  EXPECT_EQ(f.changes->g_speed_dial_block_modified.get(55), 0);
  EXPECT_EQ(f.changes->g_speed_dial_block_modified.get(62), 1) << "block 62 is never sent";
  EXPECT_EQ(f.changes->g_page_modified.get(39), 0);
  EXPECT_EQ(f.changes->g_station_program_modified.get(qx::core::STATION_SUMMARY_1702_BINS_1_10), 0);
  EXPECT_EQ(f.changes->g_station_modified.get(qx::core::STATION_ROW_1702_BINS_11_20, 127), 0);
  EXPECT_EQ(f.changes->g_station_changed.get(qx::core::STATION_ROW_1702_BINS_1_10, 200), 1)
      << "the voice-mail ports' flags are not touched";

  // Nothing marked: nothing sent, the page and summary flags cleared.
  CallFixture g;
  g.changes->g_page_modified.set(39, 1);
  g.changes->g_station_modified.set(qx::core::STATION_ROW_1702_BINS_1_10, 3, 1);
  EXPECT_EQ(SendProgram1101(g.s), SendOutcome::Sent);
  EXPECT_TRUE(g.link.calls.empty());
  EXPECT_EQ(g.changes->g_page_modified.get(39), 0);

  // Different numbers and names in every bin code past one frame.
  CallFixture h;
  // Numbers and names that differ from bin to bin leave few repeats to compress, which pushes the
  // frame to 255 bytes or more.
  for (std::size_t i = 0; i < 20; ++i) {
    h.db->g_speed_dial_block[3].number[i] = std::to_string(1000000000000 + 7919 * i);
    h.db->g_speed_dial_block[3].name[i] = "Name " + std::to_string(i * 31);
  }
  h.changes->g_speed_dial_block_modified.set(3, 1);
  SendProgram1101(h.s);
  EXPECT_GE(qx::link::CompressRepeats(tailOf(h.link.calls.at(0))).size(), 255u);
  EXPECT_EQ(h.link.calls.at(0).form, FrameForm::ChunkedIfLong);
}

// A number of more than 16 digits travels over the continuation bins after it. The receiver
// puts each continuation bin's digits onto the bin before it; the sender splits them back
// into the very same bins, so a download followed by an upload loses no digit.
TEST(Program1101, DownloadThenUploadLosesNoDigit) {
  std::string digits;
  // The pattern is 15 characters long and a bin takes 16, so each bin starts one character further
  // on than the bin before. Neighbouring bins therefore differ, and swapped digits would show.
  for (int i = 0; i < 320; ++i) digits.push_back("1234567890*#FWP"[i % 15]);
  struct Case {
    const char* what;
    std::size_t headBin;
    std::size_t bins;  // the head bin and the continuation bins after it, 16 digits each
  };
  const Case cases[] = {
      {"a whole block, 320 digits", 0, 20},
      {"two bins from bin 1", 1, 2},
      {"three bins from bin 5", 5, 3},
      {"the last two bins", 18, 2},
  };
  for (const Case& c : cases) {
    std::vector<std::string> parts;
    Bytes block;
    for (std::size_t k = 0; k < c.bins; ++k) {
      parts.push_back(digits.substr(16 * k, 16));
      block = block + item(static_cast<unsigned>(c.headBin + k),
                           bin(k == 0 ? 0 : kEmpty, k == 0 ? 3 : 0, packed(parts.back(), 8),
                               k == 0 ? "Head" : ""));
    }
    CallFixture f;
    scriptSpeedDial(f, {{7, block}});
    ReceiveProgram1101(f.s);
    const auto& numbers = f.db->g_speed_dial_block[7].number;
    // Each continuation bin's digits move one bin back and no further. With three bins from bin 5,
    // bin 5 holds parts 0 and 1, bin 6 holds part 2 and bin 7 is empty.
    EXPECT_EQ(numbers[c.headBin], parts[0] + parts[1]) << c.what;
    EXPECT_EQ(f.db->g_system_speed_dial_number[7 * 20 + c.headBin], parts[0] + parts[1]);
    for (std::size_t k = 1; k + 1 < c.bins; ++k)
      EXPECT_EQ(numbers[c.headBin + k], parts[k + 1]) << c.what << " bin " << k;
    EXPECT_EQ(numbers[c.headBin + c.bins - 1], "") << c.what;

    f.changes->g_speed_dial_block_modified.set(7, 1);
    SendProgram1101(f.s);
    Bytes tail = tailOf(f.link.calls.at(0));
    // The upload must repeat the downloaded bytes. The sender keeps 16 digits in the head bin and
    // passes the surplus to the next bin, whose own digits then move on in turn.
    EXPECT_EQ(slice(tail, 2 + 28 * c.headBin, block.size()), block) << c.what;
  }

  // A number from a data file, longer than any work buffer, over the continuation bins after it.
  CallFixture f;
  const std::string number = digits.substr(0, 60);
  f.db->g_speed_dial_block[2].number[3] = number;
  // Bins 4 to 7 need the empty status, which lets them take the digits that do not fit into bin 3.
  for (std::size_t k = 4; k < 8; ++k) f.db->g_speed_dial_block_status[2][k] = kEmpty;
  f.changes->g_speed_dial_block_modified.set(2, 1);
  SendProgram1101(f.s);
  Bytes tail = tailOf(f.link.calls.at(0));
  // The 60 digits split into 16, 16, 16 and 12 over bins 3 to 6. The extra 4 in the offset skips
  // item number, length, status and line.
  for (std::size_t k = 0; k < 4; ++k)
    EXPECT_EQ(slice(tail, 2 + 28 * (3 + k) + 4, 8), packed(number.substr(16 * k, 16), 8)) << k;
  EXPECT_EQ(slice(tail, 2 + 28 * 7 + 4, 8), repeated(8, 0)) << "nothing left for bin 7";
}

TEST(Program1101, EveryBlockComesBackThroughTheReceiver) {
  CallFixture f;
  fillCallTables(*f.db, MODEL_QX2000, 5);
  for (auto& block : f.db->g_speed_dial_block)
    for (std::size_t i = 0; i < 20; ++i) block.type[i] = 0;
  for (int b = 0; b < 62; ++b) f.changes->g_speed_dial_block_modified.set(b, 1);
  // Puts the fixture into the form the receiver leaves behind, with continuation digits already
  // joined. Without this the source and the received blocks could differ although nothing was
  // lost.
  mergeContinuationBins(*f.db);
  // Copied after the merge and before sending, so the comparison does not depend on what the
  // sender does to the tables.
  auto sourceBlocks = f.db->g_speed_dial_block;
  auto sourceStatus = f.db->g_speed_dial_block_status;
  SendProgram1101(f.s);
  CallFixture g;
  answerWithFrames(g, f.link.calls.at(0));
  ASSERT_EQ(ReceiveProgram1101(g.s), ReceiveOutcome::Received);
  for (std::size_t b = 0; b < 62; ++b) {
    EXPECT_EQ(g.db->g_speed_dial_block[b].number, sourceBlocks[b].number) << b;
    EXPECT_EQ(g.db->g_speed_dial_block[b].name, sourceBlocks[b].name) << b;
    EXPECT_EQ(g.db->g_speed_dial_block[b].line, sourceBlocks[b].line) << b;
    EXPECT_EQ(g.db->g_speed_dial_block_status[b], sourceStatus[b]) << b;
    for (std::size_t i = 0; i < 20; ++i) {
      int line = sourceBlocks[b].line[i];
      // The receiver works the type out from the line: 0 is ICM, 1 to 64 a line, anything above a
      // group. The expected type is therefore computed here and not taken from the source.
      int type = line == 0 ? SPEED_DIAL_ICM : line <= 64 ? SPEED_DIAL_LINE : SPEED_DIAL_GROUP;
      EXPECT_EQ(g.db->g_speed_dial_block[b].type[i], type);
      EXPECT_EQ(g.db->g_personal_speed_dial_number[i][b], sourceBlocks[b].number[i]);
    }
  }
}

// A long number in a block's last bin goes on in the next block's first bin, on the wire and
// back through the receiver.
TEST(Program1101, ALongNumberCarriesIntoTheNextBlock) {
  const std::string number = "12345678901234567890";
  CallFixture f;
  f.db->g_speed_dial_block[2].number[19] = number;
  f.db->g_speed_dial_block[2].line[19] = 4;
  f.db->g_speed_dial_block_status[2][19] = 20;
  // The next block's first bin must have the empty status to take the surplus, and both blocks are
  // marked because each travels in its own frame.
  f.db->g_speed_dial_block_status[3][0] = kEmpty;
  f.changes->g_speed_dial_block_modified.set(2, 1);
  f.changes->g_speed_dial_block_modified.set(3, 1);
  ASSERT_EQ(SendProgram1101(f.s), SendOutcome::Sent);
  const WriteCall& call = f.link.calls.at(0);
  ASSERT_EQ(call.frames.size(), 2u);
  const Bytes last = tailOf(call, 0);
  EXPECT_EQ(slice(last, 2 + 28 * 19 + 2, 10), bytesOf({20, 4}) + packed(number.substr(0, 16), 8));
  const Bytes next = tailOf(call, 1);
  EXPECT_EQ(slice(next, 2 + 2, 10), bytesOf({kEmpty, 0}) + packed(number.substr(16), 8));

  CallFixture g;
  answerWithFrames(g, call);
  ASSERT_EQ(ReceiveProgram1101(g.s), ReceiveOutcome::Received);
  EXPECT_EQ(g.db->g_speed_dial_block[2].number[19], number);
  // System bin 59 is 2 * 20 + 19 and bin 60 is 3 * 20 + 0, so the joined number sits in the first
  // and the second is left empty.
  EXPECT_EQ(g.db->g_system_speed_dial_number[59], number);
  EXPECT_EQ(g.db->g_speed_dial_block[3].number[0], "");
  EXPECT_EQ(g.db->g_system_speed_dial_number[60], "");
  EXPECT_EQ(g.db->g_speed_dial_block_status[3][0], kEmpty);
  EXPECT_EQ(g.db->g_personal_speed_dial_number[19][2], number);
}
