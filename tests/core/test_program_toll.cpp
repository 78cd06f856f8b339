// Toll restriction: 0601 level options and the dial-code tables 0602 to 0606.
#include <gtest/gtest.h>

#include "core/database/comm_state.h"
#include "core/link/frame_coder.h"
#include "core/programs/element_codecs.h"
#include "tests/core/test_program_call_support.h"

using namespace qx::programs;
using namespace qx::programs::test;

namespace {

// Builds the wire form of one level's data: a group start carrying the zero-based level, the
// items, then the end mark. Empty items give a group that opens and closes without data.
Bytes level(unsigned l, const Bytes& items) { return groupStart(l) + items + kGroupEnd; }

// Runs a frame's tail through the link's repeat compression. tailOf alone returns the bytes before
// that step, so the two sizes differ wherever a run was shortened: the 0601 test expects 68 and 63
// bytes for the same call.
Bytes coded(const WriteCall& call, std::size_t frame = 0) {
  return qx::link::CompressRepeats(tailOf(call, frame)).bytes;
}

// The family is the program number less 602, so 0604 is family 2, and lvl counts from 0. The
// reference leads into the fixture's own database, so assigning through it prepares what a send
// will read.
TollCodeTable& table(CallFixture& f, int family, int lvl) {
  return f.db->g_toll_code_table[static_cast<std::size_t>(family)][static_cast<std::size_t>(lvl)];
}

// Fills the first n slots with distinct codes (100000, 100007, ...) and sets the level's count to
// n, replacing a count set earlier. The counts lie in one flat array, seven to a family, so family
// 2, level 2 is entry 16. The loop has no limit but n, so the caller must keep n within the
// table's slots.
void fillSixDigitCodes(CallFixture& f, int family, int lvl, int n) {
  for (int k = 0; k < n; ++k)
    table(f, family, lvl).code[static_cast<std::size_t>(k)] = std::to_string(100000 + k * 7);
  f.db->g_dial_code_count[static_cast<std::size_t>(family * 7 + lvl)] = n;
}

}  // namespace

TEST(TollDialCodes, GoldenCodesBothWays) {
  struct Case {
    Bytes wire;
    std::string text;
    bool sent;  // the wire form is also what the text is sent as
  };
  // Nibble A is the digit 0, F is * and 0 is an empty place. Two bytes hold three characters after
  // a leading nibble, so 03 A5 reads 3, 0, 5. Four bytes hold six characters in two such halves,
  // and their sent form starts with nibble 8, as 82 12 05 55 does for 212555.
  const Case cases[] = {
      {bytesOf({0x02, 0x12}), "212", true},
      {bytesOf({0x82, 0x12}), "212", false},  // the first nibble carries nothing
      {bytesOf({0x02, 0x10}), "21", true},
      {bytesOf({0x0F, 0x11}), "*11", true},
      {bytesOf({0x0F, 0xAA}), "*00", true},
      {bytesOf({0x03, 0xA5}), "305", true},
      {bytesOf({0x00, 0x00}), "", true},
      {bytesOf({0x0A, 0x5F}), "05*", true},
      {bytesOf({0x82, 0x12, 0x05, 0x55}), "212555", true},
      {bytesOf({0x82, 0x12, 0x00, 0x00}), "212", true},
      {bytesOf({0x80, 0x00, 0x00, 0x00}), "", true},
      {bytesOf({0x02, 0x12, 0x05, 0x55}), "212555", false},
      {bytesOf({0x0C, 0x12}), "", false},  // a nibble without a toll digit ends the code
  };
  for (const Case& c : cases) {
    EXPECT_EQ(tollCodeText(c.wire), c.text) << c.text;
    // Several wire forms can decode to the same text, but a text is sent in one form per length:
    // 82 12 reads as 212, yet 212 goes out in two bytes as 02 12. Such cases are checked in the
    // reading direction alone.
    if (!c.sent) continue;
    // The buffer's size selects the form written: 212 gives 02 12 in two bytes and 82 12 00 00 in
    // four. The 0xEE filling makes a byte left unwritten fail the comparison.
    Bytes out(c.wire.size(), 0xEE);
    writeTollCode(out, c.text);
    EXPECT_EQ(out, c.wire) << c.text;
  }
  Bytes longText(2, 0);
  writeTollCode(longText, "2129");
  EXPECT_EQ(longText, bytesOf({0x02, 0x12})) << "characters after the third are not sent";
}

TEST(Program0601, DecodesLevelsRegionAndEmergencyNumbers) {
  struct RegionCase {
    const char* what;
    unsigned group;
    int wire;
    bool locked;
    int expected;
  };
  // The region travels as item 5. It is expected to take effect from group 0 while the region is
  // unlocked; the same item in group 2 leaves the starting 7 in place.
  const RegionCase regions[] = {
      {"Latin America", 0, 2, false, TOLL_REGION_LATIN_AMERICA},
      {"United States", 0, 1, false, TOLL_REGION_UNITED_STATES},
      {"0 as received, kept apart from the United States", 0, 0, false,
       qx::core::heldCell(0, true)},
      {"3 as received", 0, 3, false, 3},
      {"locked: kept", 0, 2, true, 7},
      {"level 3's group: skipped", 2, 2, false, 7},
  };
  for (const RegionCase& r : regions) {
    CallFixture f;
    f.db->g_toll_region = 7;
    // Starts apart from the region's 7. The locked and skipped cases still expect 7 here, so a
    // receive brings the selected region in line with the stored one even when it takes no region
    // from the reply.
    f.db->g_toll_region_selected = 9;
    f.db->g_toll_region_locked = r.locked ? 1 : 0;
    f.link.addWholeReply(601, reply(4, level(r.group, item(5, bytesOf({r.wire})))));
    EXPECT_EQ(ReceiveProgram0601(f.s), ReceiveOutcome::Received) << r.what;
    EXPECT_EQ(f.db->g_toll_region, r.expected) << r.what;
    EXPECT_EQ(f.db->g_toll_region_selected, r.expected) << r.what;
  }

  struct EmergencyCase {
    Bytes wire;
    std::string text;
  };
  // Item 16 holds eight bytes, one per character: 10 is the digit 0, 11 is *, 12 is # and 13 is F.
  // A 0 byte ends the number, so 1, 0, 3 gives just "1" and the 3 is dropped.
  const EmergencyCase numbers[] = {
      {bytesOf({9, 1, 1, 0, 0, 0, 0, 0}), "911"},
      {bytesOf({10, 11, 12, 0, 0, 0, 0, 0}), "0*#"},
      {bytesOf({1, 2, 3, 4, 5, 6, 7, 13}), "1234567F"},
      {bytesOf({1, 0, 3, 0, 0, 0, 0, 0}), "1"},
  };
  for (const EmergencyCase& e : numbers) {
    CallFixture f;
    f.link.addWholeReply(601, reply(4, level(6, item(16, e.wire))));
    ReceiveProgram0601(f.s);
    EXPECT_EQ(f.db->g_toll_emergency_number[6], e.text);
  }

  // Only level 4's group, with items 0 and 16, and level 6's pair 2: nothing else changes,
  // and every level counts as received.
  CallFixture f;
  f.db->g_toll_level_option.active_dial_pad.fill(5);
  f.db->g_toll_emergency_number.fill("old");
  // Group 7 lies past the seven levels and is left open at the end of the reply. Its item 0 must
  // not reach the dial pad options, so the 9 appears nowhere in the array expected below.
  Bytes stream = level(3, item(0, bytesOf({1})) + item(16, bytesOf({4, 1, 1, 0, 0, 0, 0, 0}))) +
                 level(5, item(8, bytesOf({3, 7}))) + level(2, {}) + groupStart(7) +
                 item(0, bytesOf({9}));
  f.link.addWholeReply(601, reply(4, stream));
  EXPECT_EQ(ReceiveProgram0601(f.s), ReceiveOutcome::Received);
  EXPECT_EQ(f.db->g_toll_level_option.active_dial_pad, (std::array<int, 7>{5, 5, 5, 1, 5, 5, 5}));
  EXPECT_EQ(f.db->g_toll_emergency_number[3], "411");
  EXPECT_EQ(f.db->g_toll_emergency_number[2], "old");
  // The two bytes of item 8 fill the two halves of the pair in order. Wire 3 becomes
  // ZERO_PLUS_N_TABLE_B, while 7 is expected as the plain number received.
  EXPECT_EQ(f.db->g_toll_zero_plus_n_dialing[2][0][5], ZERO_PLUS_N_TABLE_B);
  EXPECT_EQ(f.db->g_toll_zero_plus_n_dialing[2][1][5], 7);
  for (int l = 0; l < 7; ++l) EXPECT_EQ(f.changes->g_toll_level_received.get(0, l), 1) << l;
  EXPECT_EQ(f.changes->g_program_received.get(qx::core::RECEIVED_0601), 1);
}

// Reason 0xFF raises the receive error, while 0x20 and 0x00 leave it at 0. In all three cases the
// level stays unmarked, because a refusal brought no data for it.
TEST(Program0601, RefusalIsJudgedByItsReasonAndNeverLogged) {
  struct Case {
    int reason;
    int receiveError;
    int abort;
  };
  // The installer's Stop stays whatever the reason: a refusal never undoes it.
  for (const Case& c : {Case{0xFF, 1, 1}, Case{0x20, 0, 1}, Case{0x00, 0, 1}}) {
    CallFixture f;
    f.comm->g_comm_abort = 1;
    f.link.addWholeReply(601, refusal(c.reason));
    EXPECT_EQ(ReceiveProgram0601(f.s), ReceiveOutcome::Refused);
    EXPECT_EQ(f.comm->g_receive_error.load(), c.receiveError) << c.reason;
    EXPECT_EQ(f.comm->g_comm_abort.load(), c.abort) << c.reason;
    EXPECT_TRUE(f.link.log.empty());
    EXPECT_EQ(f.changes->g_toll_level_received.get(0, 0), 0);
  }
}

TEST(Program0601, SendsOneLevelPerFrame) {
  CallFixture f;
  f.db->g_toll_level_option.active_dial_pad.fill(1);
  f.db->g_toll_level_option.n11_dialing.fill(1);
  f.db->g_toll_level_option.operator_assisted_calls.fill(1);
  f.db->g_toll_level_option.international_dialing.fill(1);
  f.db->g_toll_level_option.dial_101x.fill(1);
  // Row 0 of the toll flags belongs to 0601 and rows 1 to 5 to 0602 to 0606. A successful send
  // clears both flags of the level it sent and the row's table flag.
  f.changes->g_toll_level_modified.set(0, 6, 1);
  f.changes->g_toll_level_changed.set(0, 6, 1);
  f.changes->g_toll_table_modified.set(0, 1);
  EXPECT_EQ(SendProgram0601(f.s, 6), SendOutcome::Sent);
  const WriteCall& call = f.link.calls.at(0);
  EXPECT_EQ(headOf(call), bytesOf({0x57, 0x03, 0x06, 0x01, 0x00, 0x06}));
  EXPECT_EQ(call.answerLength, 21);
  Bytes tail = tailOf(call);
  ASSERT_EQ(tail.size(), 68u);
  // Items 0 to 4 take three bytes each (number, length, value), which puts item 5 at offset 15 and
  // its value at byte 17, the byte read again for Latin America below.
  EXPECT_EQ(slice(tail, 15, 3), bytesOf({5, 1, 1})) << "United States goes as 1";
  Bytes c = coded(call);
  EXPECT_EQ(c.size(), 63u);
  // The tail opens 00 01 01 01 01 01: items 0 and 1, both with value 1. The five ones become the
  // mark 10 1B, the count 05 and the value 01, one byte less. The eight zeros of the empty
  // emergency number shrink to four bytes in the same way, so 68 becomes 63.
  EXPECT_EQ(slice(c, 0, 5), bytesOf({0x00, 0x10, 0x1B, 0x05, 0x01}));
  EXPECT_EQ(slice(c, c.size() - 6, 6), bytesOf({0x10, 0x08, 0x10, 0x1B, 0x08, 0x00}));
  EXPECT_EQ(f.changes->g_toll_level_modified.get(0, 6), 0);
  EXPECT_EQ(f.changes->g_toll_level_changed.get(0, 6), 0);
  EXPECT_EQ(f.changes->g_toll_table_modified.get(0), 0);

  f.db->g_toll_region = TOLL_REGION_LATIN_AMERICA;
  // Ten digits for a field of eight bytes, so the last two are cut. The digit 0 goes out as 10,
  // since a 0 byte would end the number when it is read.
  f.db->g_toll_emergency_number[0] = "9110123456";
  SendProgram0601(f.s, 0);
  Bytes la = tailOf(f.link.calls.at(1));
  EXPECT_EQ(la[17], 2);
  EXPECT_EQ(slice(la, 60, 8), bytesOf({9, 1, 1, 10, 1, 2, 3, 4})) << "the first eight digits";

  // Levels run from 0 to 6, so 7 is turned away before a frame is written and the call count stays
  // at two.
  EXPECT_EQ(SendProgram0601(f.s, 7), SendOutcome::Skipped);
  EXPECT_EQ(f.link.calls.size(), 2u);
}

TEST(TollTables, CodesItemGivesTheCount) {
  struct Case {
    const char* what;
    int program;
    unsigned codesItem;
    std::size_t length;
    int count;
  };
  // The count is the item's length divided by two bytes per three-digit code or four per six-digit
  // code, without the remainder and at most 96. So 7 bytes give 3 codes, 9 bytes in 0606 give 2,
  // and 400 bytes would be 100 but stop at 96.
  const Case cases[] = {
      {"3 digits, 7 bytes", 603, 2, 7, 3},
      {"3 digits, 250 bytes", 602, 2, 250, 96},
      {"6 digits, 400 bytes", 604, 2, 400, 96},
      {"6 digits, 9 bytes", 606, 1, 9, 2},
      {"no codes", 605, 2, 0, 0},
  };
  for (const Case& c : cases) {
    CallFixture f;
    int family = c.program - 602;
    Bytes codes(c.length, 0x01);
    f.link.addWholeReply(c.program, reply(4, level(4, item(c.codesItem, codes))));
    ReceiveOutcome outcome = c.program == 602   ? ReceiveProgram0602(f.s)
                             : c.program == 603 ? ReceiveProgram0603(f.s)
                             : c.program == 604 ? ReceiveProgram0604(f.s)
                             : c.program == 605 ? ReceiveProgram0605(f.s)
                                                : ReceiveProgram0606(f.s);
    EXPECT_EQ(outcome, ReceiveOutcome::Received) << c.what;
    EXPECT_EQ(f.db->g_dial_code_count[static_cast<std::size_t>(family * 7 + 4)], c.count) << c.what;
    // The reply held a group for level 4 alone, yet all seven levels are marked: one whole reply
    // answers for the complete table.
    for (int l = 0; l < 7; ++l) EXPECT_EQ(f.changes->g_toll_level_received.get(family + 1, l), 1);
  }
}

TEST(TollTables, ReceivedCodesReplaceOnlyTheirSlots) {
  CallFixture f;
  // Ten slots hold a known code before a reply that brings four, so the slots from the fifth on
  // show whether the receive clears what it was not sent.
  for (int k = 0; k < 10; ++k) table(f, 3, 6).code[static_cast<std::size_t>(k)] = "999";
  table(f, 3, 5).code[0] = "untouched";
  table(f, 3, 6).table_type = 0;
  Bytes stream;
  const int units[] = {600, 590, 580, 570, 560, 550, 540};
  // Levels 0 to 5 bring a capacity and nothing else, high byte first: 600 is 02 58. Level 5's
  // stored code must survive, as its group has no codes item.
  for (unsigned l = 0; l < 6; ++l)
    stream = stream + level(l, item(0, bytesOf({units[l] >> 8, units[l] & 0xFF})));
  stream =
      stream + level(6, item(0, bytesOf({0x02, 0x1C})) + item(1, bytesOf({1})) +
                            item(2, bytesOf({0x02, 0x12, 0x0F, 0x11, 0x00, 0x00, 0x02, 0x10})));
  f.link.addWholeReply(605, reply(4, stream));
  ReceiveProgram0605(f.s);
  EXPECT_EQ(f.db->g_dial_code_units, 540) << "the last capacity item stays";
  // Eight bytes make four codes. The empty third one, 00 00, counts as a slot and overwrites the
  // old 999 there.
  EXPECT_EQ(f.db->g_dial_code_count[3 * 7 + 6], 4);
  EXPECT_EQ(table(f, 3, 6).table_type, TOLL_TABLE_ALLOW);
  const std::array<std::string, 6> expected = {"212", "*11", "", "21", "999", "999"};
  for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(table(f, 3, 6).code[k], expected[k]);
  EXPECT_EQ(table(f, 3, 5).code[0], "untouched");

  // In 0606 item 1 holds the codes, in 0604 the type; 0602's item 3 changes nothing.
  CallFixture g;
  g.link.addWholeReply(606, reply(4, level(0, item(1, bytesOf({0x82, 0x12, 0x05, 0x55})))));
  g.link.addWholeReply(604, reply(4, level(0, item(1, bytesOf({1})))));
  g.link.addWholeReply(602, reply(4, level(0, item(3, bytesOf({0x12, 0x34})))));
  ReceiveProgram0606(g.s);
  ReceiveProgram0604(g.s);
  ReceiveProgram0602(g.s);
  EXPECT_EQ(table(g, 4, 0).code[0], "212555");
  EXPECT_EQ(table(g, 2, 0).table_type, 1);
  EXPECT_EQ(table(g, 2, 0).code[0], "");
  // None of these three replies carried item 0, so the capacity keeps the value the fixture
  // started with.
  EXPECT_EQ(g.db->g_dial_code_units, 600);
}

TEST(TollTables, ThreeDigitTablesSendAllSlotsOfEveryLevel) {
  CallFixture f;
  table(f, 0, 2).code[40] = "212";
  table(f, 0, 2).code[99] = "555";  // a data file's slot past the 96 that travel
  table(f, 0, 2).table_type = 1;
  for (int l = 0; l < 7; ++l) {
    f.changes->g_toll_level_modified.set(1, l, 1);
    f.changes->g_toll_level_changed.set(1, l, 1);
  }
  f.changes->g_toll_table_modified.set(1, 1);
  EXPECT_EQ(SendProgram0602(f.s), SendOutcome::Sent);
  const WriteCall& call = f.link.calls.at(0);
  ASSERT_EQ(call.frames.size(), 7u);
  EXPECT_EQ(call.answerLength, 16);
  for (std::size_t l = 0; l < 7; ++l)
    EXPECT_EQ(headOf(call, l), bytesOf({0x57, 0x03, 0x06, 0x02, 0x00, static_cast<int>(l)}));
  Bytes empty = tailOf(call, 0);
  // Ten bytes of headers plus 96 slots of two bytes make 202, even for a level without a single
  // code.
  ASSERT_EQ(empty.size(), 202u);
  // The headers are item 0 with the capacity 600 (02 58), item 1 with the table type, and item 2
  // with its length in two bytes, the first having 0x80 set: 80 C0 is 192. The 192 zero bytes that
  // follow are one run, which compression writes as 10 1B C0 00.
  EXPECT_EQ(slice(empty, 0, 10),
            bytesOf({0x00, 0x02, 0x02, 0x58, 0x01, 0x01, 0x00, 0x02, 0x80, 0xC0}));
  EXPECT_EQ(slice(coded(call, 0), 10, 4), bytesOf({0x10, 0x1B, 0xC0, 0x00}));
  Bytes filled = tailOf(call, 2);
  EXPECT_EQ(filled[6], 1);
  EXPECT_EQ(slice(filled, 10 + 80, 2), bytesOf({0x02, 0x12})) << "slot 40 at its own place";
  EXPECT_EQ(filled.size(), 202u);
  for (int l = 0; l < 7; ++l) {
    EXPECT_EQ(f.changes->g_toll_level_modified.get(1, l), 0);
    EXPECT_EQ(f.changes->g_toll_level_changed.get(1, l), 0);
  }
  EXPECT_EQ(f.changes->g_toll_table_modified.get(1), 0);

  // Unlike 0602, this send takes a level and writes a single frame for it.
  SendProgram0605(f.s, 3);
  ASSERT_EQ(f.link.calls.at(1).frames.size(), 1u);
  EXPECT_EQ(headOf(f.link.calls.at(1)), bytesOf({0x57, 0x03, 0x06, 0x05, 0x00, 0x03}));
}

TEST(TollTables, SixDigitTablesSendTheirCountInOneFrameOrMore) {
  struct Case {
    int program;
    int count;
    std::size_t tail;
    FrameForm form;
  };
  // A 0604 tail is 10 bytes plus 4 per code, and a 0606 tail 7 plus 4 per code. With 60 codes they
  // are 250 and 247 bytes and fit a single frame; one more code needs 0604's two blocks or 0606's
  // chunks. Counts below 0 are sent as 0 and counts above 100 as 100.
  const Case cases[] = {
      {604, 0, 10, FrameForm::Single},      {604, 60, 250, FrameForm::Single},
      {604, 61, 254, FrameForm::TwoBlock},  {604, 96, 394, FrameForm::TwoBlock},
      {604, 100, 410, FrameForm::TwoBlock},  // a data file may fill slots 96-99
      {604, 150, 410, FrameForm::TwoBlock},  // a count from a file past the table stops there
      {604, -5, 10, FrameForm::Single},     {606, 0, 7, FrameForm::Single},
      {606, 60, 247, FrameForm::Single},    {606, 61, 251, FrameForm::Chunked},
      {606, 96, 391, FrameForm::Chunked},   {606, 101, 407, FrameForm::Chunked},
  };
  for (const Case& c : cases) {
    CallFixture f;
    int family = c.program - 602;
    fillSixDigitCodes(f, family, 2, std::clamp(c.count, 0, 100));
    // The helper has just stored the clamped number as the count. The raw one must be set after
    // it, or -5, 101 and 150 would not reach the send.
    f.db->g_dial_code_count[static_cast<std::size_t>(family * 7 + 2)] = c.count;
    EXPECT_EQ(c.program == 604 ? SendProgram0604(f.s, 2) : SendProgram0606(f.s, 2),
              SendOutcome::Sent);
    const WriteCall& call = f.link.calls.at(0);
    EXPECT_EQ(call.form, c.form) << c.program << " " << c.count;
    EXPECT_EQ(call.runLength, c.program == 606);
    Bytes tail = tailOf(call);
    EXPECT_EQ(tail.size(), c.tail) << c.program << " " << c.count;
    // In 0604 the codes item follows the capacity (4 bytes) and the type (3 bytes). 0606 has no
    // type item, so its codes start at 4 and are item 1. For 100 codes the length is 400, written
    // as 81 90.
    std::size_t codesAt = c.program == 604 ? 7 : 4;
    std::size_t length = c.tail - codesAt - 3;
    EXPECT_EQ(slice(tail, codesAt, 3),
              bytesOf({c.program == 604 ? 2 : 1, 0x80 | static_cast<int>(length >> 8),
                       static_cast<int>(length & 0xFF)}));
    if (c.count > 0) {
      // The first code is 100000: nibble 8, then 1, 0, 0 as 1AA, then an empty nibble and 0, 0, 0
      // as AAA.
      EXPECT_EQ(slice(tail, codesAt + 3, 4), bytesOf({0x81, 0xAA, 0x0A, 0xAA}));
    }
  }

  // With no run to shorten, the chunks of 96 codes are 250 and 141 bytes.
  CallFixture f;
  fillSixDigitCodes(f, 4, 0, 96);
  SendProgram0606(f.s, 0);
  qx::link::CodedData data = qx::link::CompressRepeats(tailOf(f.link.calls.at(0)));
  EXPECT_EQ(data.size(), 391u);
  EXPECT_EQ(qx::link::NextChunkLength(data, 0, true), 250u);
  EXPECT_EQ(qx::link::NextChunkLength(data, 250, false), 141u);
}

// The flags are cleared when the write is accepted. After an abandoned or failed write they stay
// set, so the level still counts as unsent.
TEST(TollTables, SixDigitSendFlagsAndAbandonedFirstBlock) {
  struct Case {
    int lvl;
    FrameVerdict verdict;
    int flagsAfter;
    std::size_t notices;
  };
  const Case cases[] = {
      {0, FrameVerdict::Accepted, 0, 0},
      {0, FrameVerdict::Abandoned, 1, 1},
      {3, FrameVerdict::Abandoned, 1, 0},
      {3, FrameVerdict::Failed, 1, 0},
  };
  for (const Case& c : cases) {
    for (int program : {604, 606}) {
      CallFixture f;
      int row = program - 601;
      // Seventy codes are more than the 60 that fit one frame, so 0604 goes out in two blocks and
      // 0606 in chunks.
      fillSixDigitCodes(f, program - 602, c.lvl, 70);
      f.changes->g_toll_level_modified.set(row, c.lvl, 1);
      f.changes->g_toll_level_changed.set(row, c.lvl, 1);
      f.changes->g_toll_table_modified.set(row, 1);
      f.link.addWriteVerdicts({c.verdict});
      program == 604 ? SendProgram0604(f.s, c.lvl) : SendProgram0606(f.s, c.lvl);
      EXPECT_EQ(f.changes->g_toll_level_modified.get(row, c.lvl), c.flagsAfter);
      EXPECT_EQ(f.changes->g_toll_level_changed.get(row, c.lvl), c.flagsAfter);
      EXPECT_EQ(f.changes->g_toll_table_modified.get(row), c.flagsAfter);
      // The notice is expected from 0604 at level 0 alone; an abandoned write at level 3, or of
      // 0606, fails without one.
      EXPECT_EQ(f.link.notices.size(), program == 604 ? c.notices : 0u);
      if (!f.link.notices.empty()) {
        EXPECT_EQ(f.link.notices[0],
                  "Upload Failed To Complete.  Please Re-Connect to the system and try "
                  "communications again.");
      }
    }
  }
}
