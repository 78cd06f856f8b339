// The toll, trunk, speed-dial, account-code, caller-ID and DID programs against the simulated
// telephone system: what the senders write lands in the system as the bytes written out by
// hand below, and what the receivers read back gives the tables that were sent.
#include <algorithm>
#include <numeric>

#include "core/programs/call_programs.h"
#include "core/programs/download.h"
#include "tests/core/test_program_call_support.h"
#include "tests/integration/test_programs_support.h"

using namespace qx::programs;
using namespace qx::programs::test;

namespace {

// Digit codes, written apart from the codecs: toll tables know the digits and '*', numbers
// also '#' and the letters F, W, P; the digit 0 is 10.
int tollCode(char c) { return c == '0' ? 10 : c == '*' ? 15 : c - '0'; }
// The code of a special character is 10 plus its place in the string: '0' is 10, '*' 11, '#' 12, F
// 13, W 14, P 15. The star differs from tollCode, where it is 15, so the two must not be swapped.
int dialCode(char c) {
  const std::string letters = "0*#FWP";
  auto at = letters.find(c);
  return at != std::string::npos ? static_cast<int>(10 + at) : c - '0';
}
// Packs six digits into four bytes, with the first and fourth digit alone in a byte and 0x80 added
// to the first. "210000" becomes 0x82 0x1A 0x0A 0xAA. The text must have at least six characters.
Bytes sixDigits(const std::string& t) {
  return {static_cast<std::uint8_t>(0x80 + tollCode(t[0])),
          static_cast<std::uint8_t>(tollCode(t[1]) * 16 + tollCode(t[2])),
          static_cast<std::uint8_t>(tollCode(t[3])),
          static_cast<std::uint8_t>(tollCode(t[4]) * 16 + tollCode(t[5]))};
}
// Two digits a byte, the first in the high half, filled from the left with zeros behind: "789" in
// 8 bytes is 0x78 0x90 and six zeros. Digits beyond twice the width are dropped, which the
// 19-digit number below relies on being split by hand.
Bytes packedDigits(const std::string& t, std::size_t bytes) {
  Bytes out(bytes, 0);
  for (std::size_t i = 0; i < t.size() && i < 2 * bytes; ++i)
    out[i / 2] = static_cast<std::uint8_t>(out[i / 2] | (dialCode(t[i]) << (i % 2 == 0 ? 4 : 0)));
  return out;
}
// Left-aligned and filled with zero bytes; longer text is cut at the width.
Bytes text(const std::string& t, std::size_t width) {
  Bytes out(width, 0);
  std::copy_n(t.begin(), std::min(t.size(), width), out.begin());
  return out;
}
Bytes zeros(std::size_t n) { return Bytes(n, 0); }

// A second set of tables and flags on the same line: the PC after a restart.
struct FreshTables {
  // The new tables are joined to the session flags and transport of f, so reads go to the same
  // simulated system. s is declared last because it refers to the tables made before it.
  explicit FreshTables(SimSession& f) : s{*db, *changes, *comm, *f.session, f.transport} {}
  std::unique_ptr<qx::core::SystemDatabase> db = std::make_unique<qx::core::SystemDatabase>();
  std::unique_ptr<qx::core::ChangeFlags> changes = std::make_unique<qx::core::ChangeFlags>();
  std::unique_ptr<qx::core::CommState> comm = std::make_unique<qx::core::CommState>();
  ProgramSession s;
};

// How many frames of the program's writes the system read closed by ETB: blocks or chunks
// that more of the same write follows.
std::size_t continuedFrames(SimSession& f, int program) {
  // Walks the frames in order of arrival. A frame that starts a write names its program in bytes 2
  // and 3, two decimal digits in each: 0x06 0x04 gives 6 * 100 + 4 = 604. Other starting frames,
  // or those shorter than four bytes, set current to -1 and so are not counted.
  std::size_t n = 0;
  int current = -1;
  bool head = true;  // the next frame starts a request or a write
  for (const auto& frame : f.sim.receivedFrames()) {
    if (head)
      current = frame.data.size() >= 4 && frame.data[0] == 0x57
                    ? ((frame.data[2] >> 4) * 10 + (frame.data[2] & 0x0F)) * 100 +
                          (frame.data[3] >> 4) * 10 + (frame.data[3] & 0x0F)
                    : -1;
    // After an ETB the next frame carries on the same write and has no program number of its own,
    // so current has to be kept until a frame ends otherwise.
    head = frame.terminator != 0x17;
    if (!head && current == program) ++n;
  }
  return n;
}

Bytes stored(SimSession& f, int program, std::uint16_t index) {
  auto bytes = f.sim.store().get(program, index);
  EXPECT_TRUE(bytes.has_value()) << program << " index " << index;
  // With nothing stored, the failure is already recorded and an empty value is returned, so the
  // caller's comparison fails too and the test can go on.
  return bytes.value_or(bytesOf({}));
}

}  // namespace

// The expected bytes are put together here without the codecs, so a mistake made alike in sender
// and receiver still shows. An item is its number, its length and its data. A length with the top
// bit set takes two bytes: 0x81 0x90 is 0x0190, or 400.
TEST(CallProgramsSim, SentProgramsLandInTheSystemAsWrittenByHand) {
  SimSession f(MODEL_QX2000);
  ASSERT_TRUE(f.started);
  auto& db = *f.db;

  // 0601, level 3.
  db.g_toll_level_option.active_dial_pad[2] = 1;
  db.g_toll_level_option.operator_assisted_calls[2] = 1;
  db.g_toll_level_option.dial_101x[2] = 1;
  db.g_toll_region = TOLL_REGION_LATIN_AMERICA;
  // Two neighbouring settings for level 3, which land side by side in item 6 below as 2 and 5.
  db.g_toll_zero_plus_n_dialing[0][0][2] = ZERO_PLUS_N_TABLE_A;
  db.g_toll_zero_plus_n_dialing[0][1][2] = 5;
  db.g_toll_emergency_number[2] = "911";
  ASSERT_EQ(SendProgram0601(f.s, 2), SendOutcome::Sent);
  Bytes expected = bytesOf({0, 1, 1, 1, 1, 0, 2, 1, 1, 3, 1, 0, 4, 1, 1, 5, 1, 2, 6, 2, 2, 5});
  for (int item = 7; item <= 15; ++item)
    expected = expected + bytesOf({static_cast<std::uint8_t>(item), 2, 0, 0});
  expected = expected + bytesOf({0x10, 8, 9, 1, 1, 0, 0, 0, 0, 0});
  EXPECT_EQ(stored(f, 601, 2), expected);

  // 0602, all seven levels; level 1 holds two codes.
  db.g_toll_code_table[0][0].table_type = TOLL_TABLE_ALLOW;
  db.g_toll_code_table[0][0].code[0] = "212";
  db.g_toll_code_table[0][0].code[95] = "*00";
  ASSERT_EQ(SendProgram0602(f.s), SendOutcome::Sent);
  // 96 codes of two bytes make 192, written 0x80 0xC0. "212" packs to 0x02 0x12 at the front and
  // "*00" to 0x0F 0xAA at the end, with 192 - 4 = 188 zero bytes between them.
  EXPECT_EQ(stored(f, 602, 0), bytesOf({0, 2, 0x02, 0x58, 1, 1, 1, 2, 0x80, 0xC0, 0x02, 0x12}) +
                                   zeros(188) + bytesOf({0x0F, 0xAA}));
  EXPECT_EQ(stored(f, 602, 6), bytesOf({0, 2, 0x02, 0x58, 1, 1, 0, 2, 0x80, 0xC0}) + zeros(192));

  // 0604 and 0606 with 61 codes: two blocks, and chunks, on the wire.
  Bytes codes;
  for (int k = 0; k < 61; ++k) {
    // Gives six digits throughout, from 210000 to 210780, as sixDigits needs.
    std::string code = std::to_string(210000 + 13 * k);
    db.g_toll_code_table[2][1].code[static_cast<std::size_t>(k)] = code;
    db.g_toll_code_table[4][3].code[static_cast<std::size_t>(k)] = code;
    codes = codes + sixDigits(code);
  }
  // The counts are stored flat, family * 7 + level: this is entry 15, and the next line sets entry
  // 31. 61 codes of four bytes are the 244 bytes announced as 0x80 0xF4 below.
  db.g_dial_code_count[2 * 7 + 1] = 61;
  db.g_dial_code_count[4 * 7 + 3] = 61;
  ASSERT_EQ(SendProgram0604(f.s, 1), SendOutcome::Sent);
  EXPECT_EQ(continuedFrames(f, 604), 1u) << "a first block and a last block";
  EXPECT_EQ(stored(f, 604, 1), bytesOf({0, 2, 0x02, 0x58, 1, 1, 0, 2, 0x80, 0xF4}) + codes);
  ASSERT_EQ(SendProgram0606(f.s, 3), SendOutcome::Sent);
  // The seven bytes ahead of the codes and the 244 bytes of codes make 251, one more than a first
  // block takes.
  EXPECT_EQ(continuedFrames(f, 606), 1u) << "a first block of 250 and a last chunk of 1";
  EXPECT_EQ(stored(f, 606, 3), bytesOf({0, 2, 0x02, 0x58, 1, 0x80, 0xF4}) + codes);

  // 1001, 1005 and 1006 of trunk 6 (port 221).
  db.g_trunk_type[5] = 1;
  db.g_trunk_name[5] = "Main Line";
  db.g_trunk_transmit_gain[5] = 31;
  db.g_trunk_receive_gain[5] = 0;
  db.g_trunk_cos[5] = 3;
  db.g_trunk_loop_length[5] = 1;
  // Groups 0 and 7 are the two ends of one byte, group 0 in the top bit: 0x80 + 0x01 = 0x81 in
  // program 1005.
  db.g_trunk_caller_id_group[0][5] = 1;
  db.g_trunk_caller_id_group[7][5] = 1;
  // Access takes two bits per station, the first station lowest: 1 + 2 * 4 = 0x09 in program 1006.
  db.g_trunk_line_access[0][5] = 1;
  db.g_trunk_line_access[1][5] = 2;
  ASSERT_EQ(SendProgram1001(f.s, 5), SendOutcome::Sent);
  ASSERT_EQ(SendProgram1005(f.s, 5), SendOutcome::Sent);
  ASSERT_EQ(SendProgram1006(f.s, 5), SendOutcome::Sent);
  Bytes setup = bytesOf({0, 1, 0x33, 1, 2, 0xFF, 0xFF, 2, 20}) + text("Main Line", 20) +
                bytesOf({3, 1, 31, 4, 1, 30, 5, 1, 3, 6, 1, 0, 7, 1, 0, 8, 1, 2});
  // Items 9 to 21 are one byte each and zero, apart from 16 and 17.
  for (int item = 9; item <= 21; ++item)
    setup = setup + bytesOf({static_cast<std::uint8_t>(item), 1,
                             static_cast<std::uint8_t>(item == 16 || item == 17 ? 1 : 0)});
  EXPECT_EQ(stored(f, 1001, 221), setup);
  EXPECT_EQ(stored(f, 1005, 221), (bytesOf({0, 1, 0x81})));
  EXPECT_EQ(stored(f, 1006, 221), bytesOf({0, 16, 0x09}) + zeros(15));

  // 1002: group 90 with row r holding trunk r + 1, the other groups empty.
  for (std::size_t r = 0; r < 64; ++r) db.g_trunk_group_order[r][0] = static_cast<int>(r) + 1;
  ASSERT_EQ(SendProgram1002(f.s), SendOutcome::Sent);
  // The frame does not follow the rows: 1, 12, 23, 34, 45, 56, 62, 63 and 64 come first, then the
  // rest in rising order.
  Bytes order = {1, 12, 23, 34, 45, 56, 62, 63, 64};
  for (int p = 2; p <= 61; ++p)
    if (p % 11 != 1) order.push_back(static_cast<std::uint8_t>(p));
  EXPECT_EQ(stored(f, 1002, 0), bytesOf({0, 64}) + order);
  EXPECT_EQ(stored(f, 1002, 8), bytesOf({0, 64}) + zeros(64));

  // 1101, block 4: a number of 19 digits over bins 0 and 1, and a bin of its own.
  auto& block = db.g_speed_dial_block[3];
  block.line[0] = 92;
  block.number[0] = "1234567890123456789";
  block.name[0] = "Head";
  // Bin 1 has to be marked this way because digits 17 to 19 of bin 0's number spill into it.
  db.g_speed_dial_block_status[3][1] = SPEED_DIAL_EMPTY_BIN;
  db.g_speed_dial_block_status[3][2] = 1;
  block.line[2] = 7;
  block.number[2] = "9W7086#";
  block.name[2] = "Shop";
  // The sender goes by these flags, so without this one block 4 would not be sent.
  f.changes->g_speed_dial_block_modified.set(3, 1);
  ASSERT_EQ(SendProgram1101(f.s), SendOutcome::Sent);
  Bytes bins = bytesOf({0, 26, 0, 0xF2}) + packedDigits("1234567890123456", 8) + text("Head", 16) +
               bytesOf({1, 26, 0xFF, 0}) + packedDigits("789", 8) + zeros(16) +
               bytesOf({2, 26, 1, 7}) + bytesOf({0x9E, 0x7A, 0x86, 0xC0, 0, 0, 0, 0}) +
               text("Shop", 16);
  for (int k = 3; k < 20; ++k)
    bins = bins + bytesOf({static_cast<std::uint8_t>(k), 26}) + zeros(26);
  EXPECT_EQ(stored(f, 1101, 3), bins);

  // 1201: 300 different codes code past one frame.
  Bytes accounts = {0, 0x93, 0x88};
  // 1000 codes of five bytes are 5000, the 0x1388 announced as 0x93 0x88 above. The first 300
  // differ, which keeps repeat coding from bringing the record down to one frame; the other 700
  // are empty.
  for (std::size_t i = 0; i < 1000; ++i) {
    std::string code = i < 300 ? std::to_string(4000000000ULL + 7 * i) : std::string();
    db.g_verified_account_code[i] = code;
    accounts = accounts + packedDigits(code, 5);
  }
  // A short code replaces the first one, to show that the digits are left-aligned. The expected
  // bytes are patched at offset 3, just past the item number and length.
  db.g_verified_account_code[0] = "4011";
  std::copy_n(bytesOf({0x4A, 0x11, 0, 0, 0}).begin(), 5, accounts.begin() + 3);
  ASSERT_EQ(SendProgram1201(f.s), SendOutcome::Sent);
  EXPECT_GT(continuedFrames(f, 1201), 0u);
  EXPECT_EQ(stored(f, 1201, 0xFFFF), accounts);

  // 1302, 1304 with 61 codes, 1402.
  db.g_cid_callback_route = CID_CALLBACK_GROUP;
  db.g_cid_callback_number = 95;
  db.g_cid_ten_digit_local = 1;
  ASSERT_EQ(SendProgram1302(f.s), SendOutcome::Sent);
  EXPECT_EQ(stored(f, 1302, 0xFFFF), (bytesOf({0, 2, 0x00, 0xF5, 1, 1, 1})));
  for (int k = 0; k < 61; ++k)
    db.g_cid_hnpa_exception.code[static_cast<std::size_t>(k)] = std::to_string(210000 + 13 * k);
  db.g_cid_hnpa_exception.table_type = CID_EXCEPTION_TOLL;
  // Entry 36 of the flat counts belongs to this exception list and must match its 61 codes.
  db.g_dial_code_count[36] = 61;
  ASSERT_EQ(SendProgram1304(f.s), SendOutcome::Sent);
  EXPECT_EQ(stored(f, 1304, 0xFFFF), bytesOf({0, 2, 0x02, 0x58, 1, 1, 1, 2, 0x80, 0xF4}) + codes);
  db.g_did_input[0] = "3***";
  db.g_did_output_day[0] = "3**";
  db.g_did_input[99] = "12345678";
  ASSERT_EQ(SendProgram1402(f.s), SendOutcome::Sent);
  // Three items of 100 numbers, four bytes each. These are aligned to the right, unlike account
  // codes: "3***" is 0 0 0x3B 0xBB and "3**" is 0 0 0x03 0xBB. Between the first and the last
  // input lie 98 empty numbers, 392 zero bytes.
  EXPECT_EQ(stored(f, 1402, 0xFFFF), bytesOf({0, 0x81, 0x90, 0, 0, 0x3B, 0xBB}) + zeros(392) +
                                         bytesOf({0x12, 0x34, 0x56, 0x78}) +
                                         bytesOf({1, 0x81, 0x90, 0, 0, 0x03, 0xBB}) + zeros(396) +
                                         bytesOf({2, 0x81, 0x90}) + zeros(400));
  EXPECT_EQ(f.log.count(), 0) << "every write accepted";

  // Read back into fresh tables.
  FreshTables fresh(f);
  auto& back = *fresh.db;
  EXPECT_EQ(ReceiveProgram0601(fresh.s), ReceiveOutcome::Received);
  EXPECT_EQ(back.g_toll_emergency_number[2], "911");
  EXPECT_EQ(back.g_toll_region, TOLL_REGION_UNITED_STATES) << "only level 1 carries the region";
  EXPECT_EQ(ReceiveProgram0604(fresh.s), ReceiveOutcome::Received);
  EXPECT_EQ(back.g_dial_code_count[2 * 7 + 1], 61);
  EXPECT_EQ(back.g_toll_code_table[2][1].code[60], std::to_string(210000 + 13 * 60));
  EXPECT_TRUE(ReceiveProgram1001(fresh.s, 5) == ReceiveOutcome::Received);
  EXPECT_EQ(back.g_trunk_transmit_gain[5], 31);
  EXPECT_EQ(back.g_trunk_name[5], "Main Line");
  EXPECT_EQ(ReceiveProgram1002(fresh.s), ReceiveOutcome::Received);
  // Trunk 12 was the second byte of the frame and has to come back to row 11, so the receiver
  // undoes the reordering.
  EXPECT_EQ(back.g_trunk_group_order[11][0], 12);
  EXPECT_EQ(ReceiveProgram1101(fresh.s), ReceiveOutcome::Received);
  // The 16 digits of bin 0 and the three of bin 1 are joined into one number again.
  EXPECT_EQ(back.g_speed_dial_block[3].number[0], "1234567890123456789");
  // The same number also appears in the flat system list, at block * 20 + bin = 3 * 20 + 0.
  EXPECT_EQ(back.g_system_speed_dial_number[60], "1234567890123456789");
  EXPECT_EQ(back.g_speed_dial_block[3].line[0], 92);
  // The type is worked out from the stored line byte: 0xF2 turns back into 92 and marks a group.
  EXPECT_EQ(back.g_speed_dial_block[3].type[0], SPEED_DIAL_GROUP);
  EXPECT_EQ(ReceiveProgram1201(fresh.s), ReceiveOutcome::Received);
  EXPECT_EQ(back.g_verified_account_code[0], "4011");
  EXPECT_EQ(back.g_verified_account_code[299], std::to_string(4000000000ULL + 7 * 299));
  EXPECT_EQ(ReceiveProgram1302(fresh.s), ReceiveOutcome::Received);
  EXPECT_EQ(back.g_cid_callback_number, 95);
  EXPECT_EQ(back.g_cid_callback_route, CID_CALLBACK_GROUP);
  EXPECT_EQ(ReceiveProgram1402(fresh.s), ReceiveOutcome::Received);
  EXPECT_EQ(back.g_did_input[0], "3***");
  EXPECT_EQ(back.g_did_input[99], "12345678");
}

// A wide check without hand-written bytes: generated tables go out through the senders, come back
// into fresh tables, and are compared with a copy of what was generated.
TEST(CallProgramsSim, EverythingSentComesBackOnBothModels) {
  for (int model : {MODEL_QX1000, MODEL_QX2000}) {
    SimSession f(model);
    ASSERT_TRUE(f.started);
    fillCallTables(*f.db, model, 23);
    // Done before the copy is taken, so the source is in the merged form that a receive produces.
    mergeContinuationBins(*f.db);
    const int trunks = model == MODEL_QX1000 ? 6 : 64;
    const bool did = model == MODEL_QX2000;
    // Copied before the first send, so the comparison does not depend on anything a sender may
    // change in the live tables.
    auto source = std::make_unique<qx::core::SystemDatabase>(*f.db);

    for (int l = 0; l < 7; ++l) {
      EXPECT_EQ(SendProgram0601(f.s, l), SendOutcome::Sent);
      EXPECT_EQ(SendProgram0604(f.s, l), SendOutcome::Sent);
      EXPECT_EQ(SendProgram0606(f.s, l), SendOutcome::Sent);
    }
    // These take -1 and cover all levels in one call, while the three programs above are sent
    // level by level.
    for (auto send : {SendProgram0602, SendProgram0603, SendProgram0605})
      EXPECT_EQ(send(f.s, -1), SendOutcome::Sent);
    for (int t = 0; t < trunks; ++t)
      for (auto send :
           {SendProgram1001, SendProgram1003, SendProgram1004, SendProgram1005, SendProgram1006})
        EXPECT_EQ(send(f.s, t), SendOutcome::Sent);
    // Marks all 62 blocks, since the speed-dial sender leaves out those not marked.
    for (int b = 0; b < 62; ++b) f.changes->g_speed_dial_block_modified.set(b, 1);
    // The outcomes are not compared in this loop; a write that failed would show in the log
    // checked after it.
    for (auto send : {SendProgram1002, SendProgram1101, SendProgram1201, SendProgram1301,
                      SendProgram1302, SendProgram1303, SendProgram1304, SendProgram1305,
                      SendProgram1401, SendProgram1402, SendProgram1403})
      send(f.s);
    EXPECT_EQ(f.log.count(), 0) << model;
    EXPECT_GT(continuedFrames(f, 1101), 0u) << "blocks in chunks";
    EXPECT_GT(continuedFrames(f, 1201), 0u);
    FreshTables fresh(f);
    for (auto receive :
         {ReceiveProgram0601, ReceiveProgram0602, ReceiveProgram0603, ReceiveProgram0604,
          ReceiveProgram0605, ReceiveProgram0606, ReceiveProgram1002, ReceiveProgram1101,
          ReceiveProgram1201, ReceiveProgram1301, ReceiveProgram1302, ReceiveProgram1303,
          ReceiveProgram1304, ReceiveProgram1305})
      EXPECT_EQ(receive(fresh.s), ReceiveOutcome::Received);
    for (auto receive : {ReceiveProgram1401, ReceiveProgram1402, ReceiveProgram1403})
      EXPECT_EQ(receive(fresh.s), did ? ReceiveOutcome::Received : ReceiveOutcome::Skipped);
    for (int t = 0; t < trunks; ++t) {
      ReceivePortPrograms(fresh.s, t);
      // The five rows match the five programs sent per trunk above, and each has to be flagged as
      // received for this trunk.
      for (int row = 0; row < 5; ++row)
        EXPECT_EQ(fresh.changes->g_trunk_received.get(row, t), 1) << "trunk " << t;
    }

    expectSameCallTables(*fresh.db, *source, {.model = model, .did = did, .speedDial = true});
  }
}
