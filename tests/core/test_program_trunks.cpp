// The trunk programs: 1001 and 1003 to 1006 per trunk, 1002 trunk group order.
#include <gtest/gtest.h>

#include "core/database/comm_state.h"
#include "core/programs/download.h"
#include "tests/core/test_program_call_support.h"

using namespace qx::programs;
using namespace qx::programs::test;

namespace {

// Trunks share one index space with other ports and start at 216 (0x00D8) in it, so trunk 40 is
// 256 (0x0100).
std::uint16_t port(int trunk) { return static_cast<std::uint16_t>(PORT_INDEX_TRUNK_BASE + trunk); }

// A reply to one trunk's request holding one item.
void replyOne(CallFixture& f, int program, int trunk, unsigned number, const Bytes& data) {
  f.link.addReply(program, port(trunk), reply(6, item(number, data)));
}

// The reverse of port() for a sent tail: the index is in the first two bytes, high byte first. The
// tail must have at least those two bytes.
int trunkIndexOf(const Bytes& tail) { return ((tail[0] << 8) | tail[1]) - PORT_INDEX_TRUNK_BASE; }

// Item `number` of a tail that starts with the two index bytes: its value bytes.
Bytes itemValue(const Bytes& tail, unsigned number) {
  std::size_t at = 2;
  // Both the number and the length byte must be there before they are read. Each turn steps over
  // those two and the value, with the length taken as one byte. If the item is not found the
  // result is empty, which fails a comparison with expected bytes.
  while (at + 1 < tail.size()) {
    unsigned n = tail[at];
    std::size_t length = tail[at + 1];
    if (n == number) return slice(tail, at + 2, length);
    at += 2 + length;
  }
  return {};
}

}  // namespace

TEST(Program1001, ValueCodesBothWays) {
  struct Case {
    const char* what;
    unsigned itemNumber;
    int wire;
    int stored;
    bool sentBack;  // the stored value goes up as this wire byte
    int* (*cell)(qx::core::SystemDatabase&);
  };
  // These pick the cell of trunk 3, the trunk that the loop below receives and sends. They capture
  // nothing, which lets them convert to the plain function pointer in Case.
  auto type = [](qx::core::SystemDatabase& db) { return &db.g_trunk_type[3]; };
  auto gain = [](qx::core::SystemDatabase& db) { return &db.g_trunk_transmit_gain[3]; };
  auto rgain = [](qx::core::SystemDatabase& db) { return &db.g_trunk_receive_gain[3]; };
  auto loop = [](qx::core::SystemDatabase& db) { return &db.g_trunk_loop_length[3]; };
  auto ani = [](qx::core::SystemDatabase& db) { return &db.g_trunk_ani_digits[3]; };
  auto delim = [](qx::core::SystemDatabase& db) { return &db.g_trunk_ani_delimiter[3]; };
  // A type is stored as the wire byte less 0x32, so 0x33 is 1 and 0x40 is 14; bytes outside that
  // range become 0. Gains from 0 to 30 are stored as 30 less the wire value, so 1 becomes 29, and
  // higher ones stay as they are. ANI digits and delimiter are stored one lower than sent.
  const Case cases[] = {
      {"type first", 0, 0x33, 1, true, type},
      {"type last", 0, 0x40, 14, true, type},
      {"type below", 0, 0x32, 0, false, type},
      {"type above", 0, 0x41, 0, false, type},
      {"type undefined", 0, 0x00, 0, true, type},
      {"gain +15.0 dB", 3, 30, 0, true, gain},
      {"gain +0.5 dB", 3, 1, 29, true, gain},
      {"gain 0 dB", 3, 0, 30, true, gain},
      {"gain -0.5 dB", 3, 31, 31, true, gain},  // kept, so it goes back up unchanged
      {"gain -15.0 dB", 4, 60, 60, true, rgain},
      {"gain out of the list", 4, 45, 45, true, rgain},
      {"loop short", 8, 1, 0, true, loop},
      {"loop long", 8, 2, 1, true, loop},
      {"loop 0 kept", 8, 0, qx::core::heldCell(0, true), true, loop},
      {"loop 3 kept", 8, 3, 3, true, loop},
      {"one ANI digit", 16, 1, 0, true, ani},
      {"delimiter 11", 17, 12, 11, true, delim},
  };
  for (const Case& c : cases) {
    CallFixture f;
    replyOne(f, 1001, 3, c.itemNumber, bytesOf({c.wire}));
    ASSERT_EQ(ReceiveProgram1001(f.s, 3), ReceiveOutcome::Received) << c.what;
    EXPECT_EQ(*c.cell(*f.db), c.stored) << c.what;
    // The types 0x32 and 0x41 were stored as 0, which goes out as 0x00, so the byte received
    // cannot come back.
    if (!c.sentBack) continue;
    SendProgram1001(f.s, 3);
    EXPECT_EQ(itemValue(tailOf(f.link.calls.at(0)), c.itemNumber), bytesOf({c.wire})) << c.what;
  }
  // Values the pages store that the receiver never gives.
  CallFixture f;
  // One past 14, the highest type with a wire code, so it goes out as 0, like an undefined type.
  f.db->g_trunk_type[0] = 15;
  f.db->g_trunk_transmit_gain[0] = 29;
  f.db->g_trunk_receive_gain[0] = 30;
  SendProgram1001(f.s, 0);
  Bytes tail = tailOf(f.link.calls.at(0));
  EXPECT_EQ(itemValue(tail, 0), bytesOf({0}));
  EXPECT_EQ(itemValue(tail, 3), bytesOf({1}));
  EXPECT_EQ(itemValue(tail, 4), bytesOf({0}));
}

TEST(Program1001, FrameOfOneTrunk) {
  struct Case {
    int trunk;
    Bytes index;
  };
  // The index is 216 plus the trunk: 56 gives 272 (0x0110) and 63, the last trunk, gives 279
  // (0x0117). Both need the high byte.
  for (const Case& c : {Case{0, bytesOf({0x00, 0xD8})}, Case{56, bytesOf({0x01, 0x10})},
                        Case{63, bytesOf({0x01, 0x17})}}) {
    CallFixture f;
    // 26 letters for a field of 20: the frame must carry A to T, and the length byte stays 0x14.
    f.db->g_trunk_name[static_cast<std::size_t>(c.trunk)] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    f.changes->g_trunk_modified.set(0, c.trunk, 1);
    f.changes->g_trunk_changed.set(0, c.trunk, 1);
    f.changes->g_trunk_program_modified.set(0, 1);
    EXPECT_EQ(SendProgram1001(f.s, c.trunk), SendOutcome::Sent);
    const WriteCall& call = f.link.calls.at(0);
    EXPECT_EQ(headOf(call), bytesOf({0x57, 0x03, 0x10, 0x01}));
    EXPECT_EQ(call.answerLength, 59);
    EXPECT_TRUE(call.runLength);
    Bytes tail = tailOf(call);
    ASSERT_EQ(tail.size(), 88u);
    EXPECT_EQ(slice(tail, 0, 2), c.index);
    // Two index bytes and the three bytes of item 0 come first, so item 1 starts at offset 5 and
    // the name, item 2, at 9.
    EXPECT_EQ(slice(tail, 5, 4), bytesOf({0x01, 0x02, 0xFF, 0xFF}));
    EXPECT_EQ(slice(tail, 9, 22), bytesOf({0x02, 0x14}) + field("ABCDEFGHIJKLMNOPQRST", 20));
    EXPECT_EQ(f.changes->g_trunk_modified.get(0, c.trunk), 0);
    EXPECT_EQ(f.changes->g_trunk_changed.get(0, c.trunk), 0);
    EXPECT_EQ(f.changes->g_trunk_program_modified.get(0), 0);
  }
  CallFixture f;
  // Trunks run from 0 to 63. The numbers just outside on both sides are skipped without a write.
  EXPECT_EQ(SendProgram1001(f.s, 64), SendOutcome::Skipped);
  EXPECT_EQ(SendProgram1001(f.s, -1), SendOutcome::Skipped);
  EXPECT_TRUE(f.link.calls.empty());
}

TEST(TrunkPrograms, RequestsAddressTheTrunkInThePortSpace) {
  CallFixture f;
  for (int t : {0, 5, 40}) replyOne(f, 1003, t, 0, bytesOf({4}));
  for (int t : {0, 5, 40}) EXPECT_EQ(ReceiveProgram1003(f.s, t), ReceiveOutcome::Received);
  ASSERT_EQ(f.link.requests.size(), 3u);
  EXPECT_EQ(f.link.requests[0].index, 0x00D8);
  EXPECT_EQ(f.link.requests[1].index, 0x00DD);
  EXPECT_EQ(f.link.requests[2].index, 0x0100);
  EXPECT_EQ(f.db->g_trunk_pickup_group[40], 4);
  EXPECT_EQ(f.changes->g_trunk_received.get(qx::core::TRUNK_RECEIVED_1003, 40), 1);
  EXPECT_EQ(f.changes->g_program_received.get(qx::core::RECEIVED_1003), 1);

  // Marked: nothing is asked. Failed: nothing is marked. Out of the table: nothing is asked.
  EXPECT_EQ(ReceiveProgram1003(f.s, 5), ReceiveOutcome::Skipped);
  // No reply was queued for trunk 7, so the request goes out and fails on the line. Neither the
  // trunk nor the program may be marked, or a later pass would take the data as received.
  EXPECT_EQ(ReceiveProgram1004(f.s, 7), ReceiveOutcome::LinkFailed);
  EXPECT_EQ(f.changes->g_trunk_received.get(qx::core::TRUNK_RECEIVED_1004, 7), 0);
  EXPECT_EQ(f.changes->g_program_received.get(qx::core::RECEIVED_1004), 0);
  EXPECT_EQ(ReceiveProgram1005(f.s, 64), ReceiveOutcome::Skipped);
  // Three good requests and the failed one. The two skipped calls added nothing.
  EXPECT_EQ(f.link.requests.size(), 4u);
}

TEST(TrunkPrograms, FailedReadsAreAskedAgainByTheNextPass) {
  CallFixture f;
  // 1004 is left out on purpose. The programs after it are still read in the same pass, as the
  // mark for 1006 shows, but the trunk is not done while one of its programs has failed.
  for (int program : {1001, 1003, 1005, 1006}) replyOne(f, program, 2, 0, bytesOf({0}));
  ReceivePortPrograms(f.s, 2);  // 1004 fails on the line
  EXPECT_EQ(f.changes->g_trunk_received.get(qx::core::TRUNK_RECEIVED_1004, 2), 0);
  EXPECT_EQ(f.changes->g_trunk_received.get(qx::core::TRUNK_RECEIVED_1006, 2), 1);
  EXPECT_EQ(f.comm->g_trunk_port_done.get(2), 0);

  // The nine bytes are nine trunk groups in order, so the 1 at the end makes trunk 2 a member of
  // the ninth, row 8.
  replyOne(f, 1004, 2, 0, bytesOf({1, 0, 0, 0, 0, 0, 0, 0, 1}));
  // Remembers where the second pass begins, so that requests of the first pass are not counted
  // among those asked again.
  std::size_t before = f.link.requests.size();
  ReceivePortPrograms(f.s, 2);
  std::vector<int> asked;
  for (std::size_t i = before; i < f.link.requests.size(); ++i)
    if (f.link.requests[i].index == port(2)) asked.push_back(f.link.requests[i].program);
  EXPECT_EQ(asked, (std::vector<int>{1004})) << "only the missing trunk program";
  EXPECT_EQ(f.comm->g_trunk_port_done.get(2), 1);
  EXPECT_EQ(f.db->g_trunk_group_access[8][2], 1);

  // A refusal is the system's answer: the trunk counts as done, the program as not received.
  CallFixture g;
  for (int program : {1001, 1003, 1004, 1005}) replyOne(g, program, 3, 0, bytesOf({0}));
  // The other four programs succeed, so the refused 1006 alone decides whether the trunk is done.
  g.link.addReply(1006, port(3), refusal(0x20));
  ReceivePortPrograms(g.s, 3);
  EXPECT_EQ(g.changes->g_trunk_received.get(qx::core::TRUNK_RECEIVED_1006, 3), 0);
  EXPECT_EQ(g.comm->g_trunk_port_done.get(3), 1);
}

TEST(Program1003, OptionsBothWays) {
  CallFixture f;
  // Extensions are two bytes, high byte first: 01 2C is 300, and FF FF becomes the text UND. Item
  // 10 also brings FF FF but is a plain number cell, so it is stored as 65535.
  Bytes stream = item(0, bytesOf({3})) + item(1, bytesOf({0xFF, 0xFF})) +
                 item(3, bytesOf({0x01, 0x2C})) + item(7, bytesOf({4})) + item(8, bytesOf({1})) +
                 item(9, bytesOf({7})) + item(10, bytesOf({0xFF, 0xFF})) + item(14, bytesOf({0}));
  f.link.addReply(1003, port(9), reply(6, stream));
  ReceiveProgram1003(f.s, 9);
  EXPECT_EQ(f.db->g_trunk_pickup_group[9], 3);
  EXPECT_EQ(f.db->g_trunk_day_direct_extension[9], "UND");
  EXPECT_EQ(f.db->g_trunk_day_overflow_extension[9], "300");
  EXPECT_EQ(f.db->g_trunk_ring_type_day[9], 1);
  EXPECT_EQ(f.db->g_trunk_ring_type_night[9], qx::core::heldCell(1, true))
      << "another code is kept, apart from Type B";
  // A code that matches no ring type and no stored value needs no special form and is kept as the
  // number 7.
  EXPECT_EQ(f.db->g_trunk_ring_type_delay[9], 7);
  EXPECT_EQ(f.db->g_trunk_moh_source[9], 65535);
  // This cell is one lower than the wire value: 0 is stored as -1, and the 7 set in the send below
  // goes out as 8.
  EXPECT_EQ(f.db->g_trunk_vm_answer_table[9], -1);

  CallFixture g;
  g.db->g_trunk_day_direct_extension[0] = "UND";
  g.db->g_trunk_day_overflow_extension[0] = "100";
  // Text that is not a clean number: the leading digits count, so "12ab" is sent as 12 (00 0C),
  // and the empty text below is sent as 0.
  g.db->g_trunk_night_direct_extension[0] = "12ab";
  g.db->g_trunk_night_overflow_extension[0] = "";
  g.db->g_trunk_operator_extension[0] = "UND";
  g.db->g_trunk_ring_type_day[0] = 1;
  g.db->g_trunk_ring_type_night[0] = 3;
  g.db->g_trunk_vm_answer_table[0] = 7;
  g.changes->g_trunk_modified.set(qx::core::TRUNK_ROW_1003, 0, 1);
  SendProgram1003(g.s, 0);
  const WriteCall& call = g.link.calls.at(0);
  Bytes tail = tailOf(call);
  ASSERT_EQ(tail.size(), 53u);
  EXPECT_EQ(call.answerLength, 37);
  EXPECT_EQ(itemValue(tail, 1), bytesOf({0xFF, 0xFF}));
  EXPECT_EQ(itemValue(tail, 3), bytesOf({0x00, 0x64}));
  EXPECT_EQ(itemValue(tail, 4), bytesOf({0x00, 0x0C}));
  EXPECT_EQ(itemValue(tail, 6), bytesOf({0x00, 0x00}));
  // Stored 1 goes back up as wire code 4, the reverse of the 4 that was stored as 1 above.
  EXPECT_EQ(itemValue(tail, 7), bytesOf({4}));
  EXPECT_EQ(itemValue(tail, 8), bytesOf({3})) << "a code of no ring type goes back as it came";
  // The delay ring type was not set above, so this is the cell's starting value, sent as code 3.
  EXPECT_EQ(itemValue(tail, 9), bytesOf({3})) << "type A";
  EXPECT_EQ(itemValue(tail, 13), bytesOf({0xFF, 0xFF}));
  EXPECT_EQ(itemValue(tail, 14), bytesOf({8}));
  EXPECT_EQ(g.changes->g_trunk_modified.get(qx::core::TRUNK_ROW_1003, 0), 0);
}

TEST(TrunkPrograms, GroupsCallerIdGroupsAndLineAccess) {
  CallFixture f;
  // 0x81 has its highest and lowest bits set, one bit for each of the eight caller-ID groups,
  // which makes trunk 4 a member of groups 1 and 8.
  replyOne(f, 1005, 4, 0, bytesOf({0x81}));
  Bytes access(16, 0x00);
  access[0] = 0xE4;
  access[15] = 0x1B;
  replyOne(f, 1006, 4, 0, access);
  ReceiveProgram1005(f.s, 4);
  ReceiveProgram1006(f.s, 4);
  for (int n = 0; n < 8; ++n)
    EXPECT_EQ(f.db->g_trunk_caller_id_group[static_cast<std::size_t>(n)][4], n == 0 || n == 7);
  const int lines[] = {0, 1, 2, 3};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(f.db->g_trunk_line_access[static_cast<std::size_t>(i)][4], lines[i]);
  const int last[] = {3, 2, 1, 0};  // lines 61 to 64 from byte 15's low bits up
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(f.db->g_trunk_line_access[60 + static_cast<std::size_t>(i)][4], last[i]);

  struct SendCase {
    const char* what;
    void (*fill)(qx::core::SystemDatabase&);
    SendOutcome (*send)(ProgramSession&, int);
    Bytes tail;
    bool runLength;
    std::uint16_t answer;
  };
  // The expected tails start with trunk 0's index 00 D8, then item number 0 and its length: 9
  // bytes for 1004, 1 for 1005 and 16 for 1006.
  const SendCase sends[] = {
      {"no group", [](qx::core::SystemDatabase&) {}, SendProgram1004,
       bytesOf({0x00, 0xD8, 0x00, 0x09}) + repeated(9, 0), true, 16},
      {"caller-ID groups 1 and 8",
       [](qx::core::SystemDatabase& db) {
         db.g_trunk_caller_id_group[0][0] = 1;
         db.g_trunk_caller_id_group[7][0] = 1;
         db.g_trunk_caller_id_group[3][0] = 2;  // not 1: not a member
       },
       SendProgram1005, bytesOf({0x00, 0xD8, 0x00, 0x01, 0x81}), false, 13},
      {"all lines full",
       [](qx::core::SystemDatabase& db) {
         for (auto& row : db.g_trunk_line_access) row[0] = LINE_ACCESS_FULL;
       },
       SendProgram1006, bytesOf({0x00, 0xD8, 0x00, 0x10}) + repeated(16, 0xFF), true, 11},
      {"lines 1 and 2, and a value past the modes",
       [](qx::core::SystemDatabase& db) {
         db.g_trunk_line_access[0][0] = LINE_ACCESS_INCOMING_ONLY;
         db.g_trunk_line_access[1][0] = LINE_ACCESS_OUTGOING_ONLY;
         db.g_trunk_line_access[5][0] = 7;  // from a damaged file: its two bits only
       },
       SendProgram1006, bytesOf({0x00, 0xD8, 0x00, 0x10, 0x09, 0x0C}) + repeated(14, 0), true, 11},
  };
  for (const SendCase& c : sends) {
    CallFixture g;
    c.fill(*g.db);
    c.send(g.s, 0);
    const WriteCall& call = g.link.calls.at(0);
    EXPECT_EQ(tailOf(call), c.tail) << c.what;
    EXPECT_EQ(call.runLength, c.runLength) << c.what;
    EXPECT_EQ(call.answerLength, c.answer) << c.what;
    EXPECT_EQ(trunkIndexOf(tailOf(call)), 0);
  }
}

// The rows are in the text order of the positions 1 to 64: 1, 10 to 19, 2, 20 to 29 and so on.
// Position 2 is therefore row 11, position 10 is row 1 and position 9 is row 63, while a list on
// the wire runs by position.
TEST(Program1002, OrderRowsOnBothModels) {
  CallFixture f;
  Bytes list(64, 0);
  // Few positions are filled, picked where row and position differ most: single digits, the first
  // two-digit position and the last one.
  list[0] = 11;
  list[1] = 12;
  list[8] = 19;
  list[9] = 5;
  list[63] = 64;
  f.link.addWholeReply(1002, reply(4, groupStart(0) + item(0, list) + kGroupEnd + groupStart(1) +
                                          item(0, bytesOf({7})) + kGroupEnd + groupStart(9) +
                                          item(0, bytesOf({8}))));
  EXPECT_EQ(ReceiveProgram1002(f.s), ReceiveOutcome::Received);
  const auto& order = f.db->g_trunk_group_order;
  EXPECT_EQ(order[0][0], 11);
  EXPECT_EQ(order[11][0], 12) << "position 2";
  EXPECT_EQ(order[63][0], 19) << "position 9";
  EXPECT_EQ(order[1][0], 5) << "position 10";
  EXPECT_EQ(order[60][0], 64) << "position 64";
  EXPECT_EQ(order[0][1], 7) << "group 91";
  EXPECT_EQ(f.changes->g_program_received.get(qx::core::RECEIVED_1002), 1);

  // This model takes six positions. The list has seven values, and the row of position 7, row 61,
  // must stay 0.
  CallFixture small(MODEL_QX1000);
  small.link.addWholeReply(
      1002, reply(4, groupStart(2) + item(0, bytesOf({1, 2, 3, 4, 5, 6, 7})) + kGroupEnd));
  ReceiveProgram1002(small.s);
  const int rows[] = {0, 11, 22, 33, 44, 55};
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(small.db->g_trunk_group_order[static_cast<std::size_t>(rows[k])][2], k + 1);
  EXPECT_EQ(small.db->g_trunk_group_order[61][2], 0) << "the QX1000 keeps six positions";

  // Byte k of the list is the trunk at order position k + 1. Counted by rows (row r holding
  // r + 1), the wire shows the rows' text order: 1, 12, 23, ..., 62, 63, 64, 2, ...
  CallFixture g;
  for (std::size_t r = 0; r < 64; ++r)
    for (auto& cell : g.db->g_trunk_group_order[r]) cell = static_cast<int>(r) + 1;
  // The send clears this page flag and the program's changed flag, checked at the end of the test.
  g.changes->g_page_modified.set(38, 1);
  g.changes->g_program_changed.set(qx::core::CHANGED_1002, 1);
  EXPECT_EQ(SendProgram1002(g.s), SendOutcome::Sent);
  const WriteCall& call = g.link.calls.at(0);
  ASSERT_EQ(call.frames.size(), 9u);
  // These are the rows of positions 1 to 9, each plus one. Positions 10 to 64 then take the
  // remaining rows in rising order, so the loop adds 2 to 61 without the five values already
  // listed: 9 + 55 = 64 bytes.
  Bytes wire = bytesOf({1, 12, 23, 34, 45, 56, 62, 63, 64});
  for (int p = 2; p <= 61; ++p)
    if (p != 12 && p != 23 && p != 34 && p != 45 && p != 56)
      wire.push_back(static_cast<std::uint8_t>(p));
  // All nine columns were filled alike, so the nine frames differ in the group number of their
  // head and not in the tail.
  for (std::size_t gi = 0; gi < 9; ++gi) {
    EXPECT_EQ(headOf(call, gi), bytesOf({0x57, 0x03, 0x10, 0x02, 0x00, static_cast<int>(gi)}));
    EXPECT_EQ(tailOf(call, gi), bytesOf({0x00, 0x40}) + wire);
  }
  // Counted by positions, the list goes in position order.
  CallFixture byPosition;
  for (int p = 1; p <= 64; ++p)
    byPosition.db
        ->g_trunk_group_order[static_cast<std::size_t>(qx::core::trunkGroupOrderRow(p))][4] = p;
  // Column 4 was filled through the row mapping, so frame 4 must come out as a plain 1 to 64. This
  // checks that send and mapping agree on the order.
  SendProgram1002(byPosition.s);
  Bytes inOrder;
  for (int p = 1; p <= 64; ++p) inOrder.push_back(static_cast<std::uint8_t>(p));
  EXPECT_EQ(tailOf(byPosition.link.calls.at(0), 4), bytesOf({0x00, 0x40}) + inOrder);
  EXPECT_EQ(call.answerLength, 13);
  EXPECT_EQ(g.changes->g_page_modified.get(38), 0);
  EXPECT_EQ(g.changes->g_program_changed.get(qx::core::CHANGED_1002), 0);

  CallFixture h(MODEL_QX1000);
  for (std::size_t r = 0; r < 64; ++r) h.db->g_trunk_group_order[r][0] = static_cast<int>(r) + 1;
  SendProgram1002(h.s);
  // The same row numbering as above, cut to the model's six positions: the length is 6 and the
  // values are rows 0, 11, 22, 33, 44 and 55, each plus one.
  EXPECT_EQ(tailOf(h.link.calls.at(0), 0), bytesOf({0x00, 0x06, 1, 12, 23, 34, 45, 56}));
}
