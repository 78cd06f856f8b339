// The per-station programs 1801 to 1808: the receiver frame, golden items both ways and the
// send pass over the marked ports.
#include <gtest/gtest.h>

#include "core/database/comm_state.h"
#include "core/programs/send_table.h"
#include "core/programs/station_programs.h"
#include "tests/core/test_program_station_support.h"

using namespace qx::programs;
using namespace qx::programs::test;
using namespace qx::core;

namespace {

using PortReceiver = ReceiveOutcome (*)(ProgramSession&, int);
using PortSender = SendOutcome (*)(ProgramSession&, int);

// Decodes one item of a per-station program for port p.
void receiveItem(StationFixture& f, int program, PortReceiver receive, int port, unsigned number,
                 const Bytes& data) {
  // Without this a second call for the same program and port would be skipped as already received.
  // It clears the marks of all programs and ports.
  f.changes->g_station_received.fill(0);
  f.link.addReply(program, static_cast<std::uint16_t>(port), reply(6, item(number, data)));
  // ASSERT leaves just this helper, not the test that called it; a failed reception is reported
  // and the test goes on to its own checks.
  ASSERT_EQ(receive(f.s, port), ReceiveOutcome::Received) << program << " item " << number;
}

// The bytes of item `number` in the tail of the last frame sent.
Bytes sentItem(const StationFixture& f, unsigned number) {
  // Uses the latest frame, so after several sends in one test the result belongs to the last one.
  const Bytes tail = tailOf(f.link.calls.back());
  // The first two bytes are the port, and the items start after them.
  std::size_t at = 2;
  // Two bytes must remain for the item number and its length. The length is read as a single byte,
  // which fits the short items of these programs but not the two-byte length that 1704 uses.
  while (at + 2 <= tail.size()) {
    const unsigned n = tail[at];
    const std::size_t length = tail[at + 1];
    if (n == number) return bytesAt(tail, at + 2, length);
    // In 00 0B 00 01 01 01 01 00, item 0 starts at 2 with length 1, so item 1 is found at 5.
    at += 2 + length;
  }
  // A missing item gives an empty result, which fails a comparison with any nonempty expected
  // bytes.
  return {};
}

}  // namespace

// One changed cell sends the whole program for that port: 2 bytes of port, sixteen one-byte items
// (48 bytes with their numbers and lengths), then 4 + 5 + 3 + 3 + 6 for items 16 to 20, which
// makes 71.
TEST(StationFrame, TheRoadOfOneChangeGivesTheSeventyOneBytesOf1802) {
  StationFixture f;
  f.db->g_station_dnd[11] = 1;
  // Set on purpose, because the empty text of a fresh table goes out as port 0 and not as the
  // undefined word FFFF.
  f.db->g_station_operator[11] = "UND";
  f.changes->g_station_modified.set(STATION_ROW_1802, 11, 1);
  ASSERT_EQ(SendProgram1802(f.s, 11), SendOutcome::Sent);
  Bytes expected = bytesOf({0x00, 0x0B, 0x00, 0x01, 0x01});
  for (int n = 1; n <= 15; ++n) expected = expected + bytesOf({n, 0x01, 0x00});
  // Item 17 carries FFFF although no destination was set, because ring-down type 0 has none.
  expected = expected + bytesOf({0x10, 0x02, 0xFF, 0xFF, 0x11, 0x03, 0x00, 0xFF, 0xFF, 0x12, 0x01,
                                 0x00, 0x13, 0x01, 0x00, 0x14, 0x04, 0x00, 0x00, 0x00, 0x00});
  const WriteCall& call = f.link.calls.at(0);
  EXPECT_EQ(headOf(call), bytesOf({0x57, 0x03, 0x18, 0x02}));
  EXPECT_EQ(tailOf(call), expected);
  EXPECT_EQ(tailOf(call).size(), 71u);
  EXPECT_EQ(call.answerLength, 52);
  EXPECT_EQ(call.logCode, 1802);
  EXPECT_EQ(f.changes->g_station_modified.get(STATION_ROW_1802, 11), 0);
  // Both sets of marks must be clear after the send, the modified and the changed ones.
  EXPECT_EQ(f.changes->g_station_changed.get(STATION_ROW_1802, 11), 0);
}

// The length depends on the program and not on the values, so fresh tables are enough. For 1803 it
// is 2 bytes of port, 2 of item head and 16 of data, 20 in all.
TEST(StationFrame, EveryProgramSendsItsFixedDataLength) {
  struct Case {
    int program;
    PortSender send;
    std::size_t dataBytes;
    std::uint16_t answer;
    int row;
  };
  const Case cases[] = {
      {1801, SendProgram1801, 87, 11, STATION_ROW_1801},
      {1802, SendProgram1802, 71, 52, STATION_ROW_1802},
      {1803, SendProgram1803, 20, 11, STATION_ROW_1803},
      {1804, SendProgram1804, 13, 14, STATION_ROW_1804},
      {1805, SendProgram1805, 20, 15, STATION_ROW_1805},
      {1806, SendProgram1806, 35, 27, STATION_ROW_1806},
      {1807, SendProgram1807, 41, 32, STATION_ROW_1807},
      {1808, SendProgram1808, 45, 32, STATION_ROW_1808},
  };
  for (const Case& c : cases) {
    StationFixture f;
    f.changes->g_station_changed.set(c.row, 200, 1);
    // A neighbouring port is marked too, to show that a send clears the mark of its own port and
    // no other.
    f.changes->g_station_changed.set(c.row, 201, 1);
    ASSERT_EQ(c.send(f.s, 200), SendOutcome::Sent) << c.program;
    const WriteCall& call = f.link.calls.at(0);
    EXPECT_EQ(tailOf(call).size(), c.dataBytes) << c.program;
    // 200 is 0xC8, sent high byte first.
    EXPECT_EQ(bytesAt(tailOf(call), 0, 2), bytesOf({0x00, 0xC8})) << c.program;
    EXPECT_EQ(call.answerLength, c.answer) << c.program;
    EXPECT_TRUE(call.runLength) << c.program;
    EXPECT_EQ(f.changes->g_station_changed.get(c.row, 200), 0) << c.program;
    EXPECT_EQ(f.changes->g_station_changed.get(c.row, 201), 1) << c.program;
    EXPECT_EQ(c.send(f.s, 150), SendOutcome::Skipped) << "no such port";
  }
}

// The mark is cleared once the frame has been accepted and not before, so a change that did not
// get through is still known and can be sent again.
TEST(StationFrame, AFrameThatFailsKeepsThePortMarked) {
  StationFixture f;
  f.changes->g_station_modified.set(STATION_ROW_1803, 7, 1);
  f.link.addWriteVerdicts({FrameVerdict::Failed});
  EXPECT_EQ(SendProgram1803(f.s, 7), SendOutcome::Failed);
  EXPECT_EQ(f.changes->g_station_modified.get(STATION_ROW_1803, 7), 1);
}

// Goes through the reasons a receive call may give no data, and checks after each one what is
// requested, posted and marked.
TEST(StationFrame, ReceivedRowsGuardsAndNotices) {
  StationFixture f;
  // Already received: no request.
  f.changes->g_station_received.set(STATION_RECEIVED_1801, 4, 1);
  EXPECT_EQ(ReceiveProgram1801(f.s, 4), ReceiveOutcome::Skipped);
  // No such port: no request.
  EXPECT_EQ(ReceiveProgram1801(f.s, 150), ReceiveOutcome::Skipped);
  EXPECT_TRUE(f.link.requests.empty());

  // A failed exchange: 1801 and 1802 post its text, 1803 to 1808 do not.
  EXPECT_EQ(ReceiveProgram1807(f.s, 5), ReceiveOutcome::LinkFailed);
  EXPECT_EQ(ReceiveProgram1806(f.s, 5), ReceiveOutcome::LinkFailed);
  EXPECT_TRUE(f.link.notices.empty());
  EXPECT_EQ(ReceiveProgram1802(f.s, 5), ReceiveOutcome::LinkFailed);
  EXPECT_EQ(f.link.notices.size(), 1u);
  EXPECT_EQ(f.changes->g_station_received.get(STATION_RECEIVED_1802, 5), 0);

  // A refused reply is logged and leaves the port to be asked again.
  f.link.addReply(1808, 5, refusal(0x20));
  EXPECT_EQ(ReceiveProgram1808(f.s, 5), ReceiveOutcome::Refused);
  EXPECT_EQ(f.changes->g_station_received.get(STATION_RECEIVED_1808, 5), 0);
  // The refusal is logged under the program's number with the code for a failed read.
  EXPECT_EQ(f.link.log.back(),
            std::make_pair(1808, static_cast<int>(COMM_RESULT_READ_PROGRAM_FAILED)));

  // 1806 sets both of its rows and no flag of another program.
  f.link.addReply(1806, 5, reply(6, {}));
  // The empty reply is enough to set the marks: 1806 has two station rows to set, and the second
  // call below finds them set and asks nothing.
  EXPECT_EQ(ReceiveProgram1806(f.s, 5), ReceiveOutcome::Received);
  EXPECT_EQ(f.changes->g_station_received.get(STATION_RECEIVED_1806, 5), 1);
  EXPECT_EQ(f.changes->g_station_received.get(STATION_RECEIVED_1806_COPY, 5), 1);
  EXPECT_EQ(f.changes->g_program_received.get(RECEIVED_1806), 1);
  EXPECT_EQ(f.changes->g_station_received.get(STATION_RECEIVED_1808, 5), 0);
  EXPECT_EQ(ReceiveProgram1806(f.s, 5), ReceiveOutcome::Skipped);

  // After a receive error nothing is requested.
  f.comm->g_receive_error = 1;
  const std::size_t asked = f.link.requests.size();
  EXPECT_EQ(ReceiveProgram1803(f.s, 9), ReceiveOutcome::Skipped);
  EXPECT_EQ(f.link.requests.size(), asked);
}

// ---- 1801 ----------------------------------------------------------------------------------

TEST(Program1801, AStationSetupAsWrittenByHandAndBack) {
  // The first fixture sends a station whose bytes are written out by hand, and the second receives
  // those same bytes, so both directions are checked against one fixed frame and not just against
  // each other.
  StationFixture f;
  const int p = 20;
  f.db->g_station_type[p] = STATION_TYPE_34_BTN_DISPLAY;
  f.db->g_station_dci_type[p] = 1;
  f.db->g_station_setup_item3[p] = 7;
  f.db->g_station_name[p] = "Front Desk";
  f.db->g_station_dss_type[p] = 2;
  // The station is not a door box, so item 5 carries the DSS type 2 and this 3 is never sent; the
  // receiving side must end with 0.
  f.db->g_station_door_box_chime[p] = 3;
  // Block numbers go out minus 1, so item 6 is 0. Setup item 11 below does the same.
  f.db->g_station_dss_block_number[p] = 1;
  f.db->g_station_second_channel[p] = 1;
  f.db->g_station_cos[p] = 4;
  f.db->g_station_toll_level_day[p] = 2;
  f.db->g_station_toll_level_night[p] = 3;
  f.db->g_station_setup_item11[p] = 1;
  f.db->g_station_setup_item12[p] = 5;
  f.db->g_station_setup_item13[p] = 6;
  f.db->g_station_access_level[p] = 3;
  f.db->g_station_overflow_destination[p] = "11";
  f.db->g_station_setup_item16[p] = 1;
  f.db->g_station_setup_item17[p] = 2;
  f.db->g_station_did_intercept[p] = 3;
  f.db->g_station_setup_item19[p] = 4;
  // The relay owner is a word counted apart from the ports: 1 goes out as FFFD.
  f.db->g_station_relay_owner[p] = 1;
  ASSERT_EQ(SendProgram1801(f.s, p), SendOutcome::Sent);
  const Bytes expected = bytesOf({0x00, 0x14, 0, 1, 6, 1, 2, 0, 0, 2, 1, 1, 3, 1, 7, 4, 20}) +
                         textBytes("Front Desk", 20) +
                         bytesOf({5,  1,  2, 6,  1,  0, 7,  1,  1, 8,  1,  4, 9,  1,  2,    10,  1,
                                  3,  11, 1, 0,  12, 1, 5,  13, 1, 6,  14, 1, 3,  15, 2,    0,   11,
                                  16, 1,  1, 17, 1,  2, 18, 1,  3, 19, 1,  4, 20, 2,  0xFF, 0xFD});
  EXPECT_EQ(tailOf(f.link.calls.at(0)), expected);

  StationFixture g;
  // The first two bytes are the port that the sender puts in front; the reply is given just the
  // items.
  g.link.addReply(1801, p, reply(6, bytesAt(expected, 2, expected.size() - 2)));
  ASSERT_EQ(ReceiveProgram1801(g.s, p), ReceiveOutcome::Received);
  for (StationInts StationTables::*table :
       {&StationTables::g_station_type, &StationTables::g_station_dss_type,
        &StationTables::g_station_dss_block_number, &StationTables::g_station_setup_item11,
        &StationTables::g_station_relay_owner, &StationTables::g_station_did_intercept})
    EXPECT_EQ(((*g.db).*table)[p], ((*f.db).*table)[p]);
  EXPECT_EQ(g.db->g_station_name[p], "Front Desk");
  EXPECT_EQ(g.db->g_station_overflow_destination[p], "11");
  EXPECT_EQ(g.db->g_station_door_box_chime[p], 0) << "not a door box: the chime is not sent";
}

TEST(Program1801, ItemsThatDependOnTheTerminalAndTheirCodes) {
  struct Case {
    int type;
    std::string overflow;
    int block;
    int relay;
    Bytes item0, item5, item6, item15, item20;
  };
  // Item 6 is the block minus 1 in one byte: 5 gives 4, and 0 wraps to FF. Item 15 is FFFF for UND
  // but 0 for an empty text. Item 20 is FFFF for owner 0, FFFD for 1, FFFE for 2, and 0 for an
  // owner outside these, such as 7.
  const Case cases[] = {
      {STATION_TYPE_DOOR_BOX, "UND", 0, 2, {10}, {3}, {0xFF}, {0xFF, 0xFF}, {0xFF, 0xFE}},
      {STATION_TYPE_ANALOG_SLT, "", 5, 0, {15}, {0}, {4}, {0x00, 0x00}, {0xFF, 0xFF}},
      {STATION_TYPE_CORDLESS, "207", 1, 7, {50}, {0}, {0}, {0x00, 0xCF}, {0x00, 0x00}},
      // A code of no terminal type is one a reply brought: it goes back as it came, and so does
      // the byte the reply carried with it in item 5.
      {12, "11", 1, 1, {12}, {2}, {0}, {0x00, 0x0B}, {0xFF, 0xFD}},
  };
  for (const Case& c : cases) {
    StationFixture f;
    f.db->g_station_type[3] = c.type;
    // Chime and DSS type have different values in each case, so item 5 shows which one was taken:
    // 3 for the door box, 2 for the unlisted code 12, and 0 for the types that have neither.
    f.db->g_station_door_box_chime[3] = 3;
    f.db->g_station_dss_type[3] = 2;
    f.db->g_station_overflow_destination[3] = c.overflow;
    f.db->g_station_dss_block_number[3] = c.block;
    f.db->g_station_relay_owner[3] = c.relay;
    SendProgram1801(f.s, 3);
    EXPECT_EQ(sentItem(f, 0), c.item0) << c.type;
    EXPECT_EQ(sentItem(f, 1), bytesOf({0, 0})) << c.type;
    EXPECT_EQ(sentItem(f, 5), c.item5) << c.type;
    EXPECT_EQ(sentItem(f, 6), c.item6) << c.type;
    EXPECT_EQ(sentItem(f, 15), c.item15) << c.type;
    EXPECT_EQ(sentItem(f, 20), c.item20) << c.type;
  }

  // Reception: a door box takes item 5 as its chime; another word in item 20 keeps the owner.
  StationFixture g;
  // Preset so that an unwanted write would show. Item 5 must go to the chime and leave this DSS
  // type at 1, and the word 0005 is no known owner and must leave the 2 below.
  g.db->g_station_dss_type[8] = 1;
  g.db->g_station_relay_owner[8] = 2;
  // The items are out of order and 30 is not a known number, so the decoder has to go by item
  // number and use the length to step over what it does not know.
  g.link.addReply(1801, 8,
                  reply(6, item(0, {10}) + item(5, {2}) + item(20, {0x00, 0x05}) +
                               item(15, {0xFF, 0xFF}) + item(30, {1, 2, 3}) + item(6, {0})));
  ASSERT_EQ(ReceiveProgram1801(g.s, 8), ReceiveOutcome::Received);
  EXPECT_EQ(g.db->g_station_type[8], STATION_TYPE_DOOR_BOX);
  EXPECT_EQ(g.db->g_station_door_box_chime[8], 2);
  EXPECT_EQ(g.db->g_station_dss_type[8], 1);
  EXPECT_EQ(g.db->g_station_relay_owner[8], 2);
  EXPECT_EQ(g.db->g_station_overflow_destination[8], "UND");
  EXPECT_EQ(g.db->g_station_dss_block_number[8], 1) << "items after an unknown one still count";
  // Wire code 3 is not the stored type 3, whose code is 6. Keeping it through heldCell stops the
  // two from being confused when the station is sent again.
  receiveItem(g, 1801, ReceiveProgram1801, 8, 0, {3});
  EXPECT_EQ(g.db->g_station_type[8], qx::core::heldCell(3, true))
      << "a code not listed is stored as it came, apart from the type 3 (code 6)";
  receiveItem(g, 1801, ReceiveProgram1801, 8, 20, {0xFF, 0xFD});
  EXPECT_EQ(g.db->g_station_relay_owner[8], 1);
}

// ---- 1802 ----------------------------------------------------------------------------------

TEST(Program1802, RingDownDestinationsFromTheWire) {
  struct Case {
    int digits;
    Bytes wire;
    int type;
    std::string destination;
  };
  // The first byte is the type and the next two the distance from that type's first number. Word 5
  // gives 705 for type 2, and for type 3 it gives 25, 205 or 2005 as speed_dial_digits is 0, 1 or
  // 2. FFFF gives UND, and type 0 gives UND whatever the word holds.
  const Case cases[] = {
      {1, {0x03, 0x00, 0x05}, 3, "205"},  {0, {0x03, 0x00, 0x05}, 3, "25"},
      {2, {0x03, 0x00, 0x05}, 3, "2005"}, {1, {0x02, 0x00, 0x05}, 2, "705"},
      {1, {0x00, 0x00, 0x05}, 0, "UND"},  {1, {0x01, 0xFF, 0xFF}, 1, "UND"},
      {1, {0x01, 0x00, 0x0C}, 1, "12"},   {1, {0x03, 0xFF, 0xFF}, 3, "UND"},
  };
  for (const Case& c : cases) {
    StationFixture f;
    // Must be set before the reply is decoded, since the receiver uses it to build the text.
    f.db->g_system_options_1.speed_dial_digits = c.digits;
    receiveItem(f, 1802, ReceiveProgram1802, 0, 17, c.wire);
    EXPECT_EQ(f.db->g_station_ring_down_type[0], c.type);
    EXPECT_EQ(f.db->g_station_ring_down_destination[0], c.destination);
  }
}

TEST(Program1802, RingDownDestinationsOnTheWireNeverTurnUndefinedIntoAPort) {
  struct Case {
    int digits;
    int type;
    std::string destination;
    Bytes wire;
  };
  // The first number of the range is taken off again: 212 with setting 1 leaves 12, or 0C. Type 0
  // sends FFFF even with a number stored, and so does a number below the range, such as 5 for type
  // 2. An empty text goes out as 0, unlike UND.
  const Case cases[] = {
      {1, 2, "705", {0x02, 0x00, 0x05}},  {1, 3, "212", {0x03, 0x00, 0x0C}},
      {2, 3, "2005", {0x03, 0x00, 0x05}}, {0, 3, "29", {0x03, 0x00, 0x09}},
      {1, 0, "12", {0x00, 0xFF, 0xFF}},   {1, 1, "UND", {0x01, 0xFF, 0xFF}},
      {1, 3, "UND", {0x03, 0xFF, 0xFF}},  {1, 2, "5", {0x02, 0xFF, 0xFF}},
      {1, 1, "207", {0x01, 0x00, 0xCF}},  {1, 1, "", {0x01, 0x00, 0x00}},
  };
  for (const Case& c : cases) {
    StationFixture f;
    f.db->g_system_options_1.speed_dial_digits = c.digits;
    f.db->g_station_ring_down_type[9] = c.type;
    f.db->g_station_ring_down_destination[9] = c.destination;
    SendProgram1802(f.s, 9);
    EXPECT_EQ(sentItem(f, 17), c.wire) << c.type << " " << c.destination;
  }
}

TEST(Program1802, SignallingCodesOperatorAndAniId) {
  StationFixture f;
  f.db->g_station_offhook_signal_icm[1] = 2;
  f.db->g_station_offhook_signal_hotline[1] = 1;
  f.db->g_station_offhook_signal_co[1] = 2;
  f.db->g_station_operator[1] = "";
  // Digits 1 to 9 keep their value, and 0, *, #, F, W and P are sent as 10 to 15. Zero is left as
  // padding, so "12" becomes 1 2 0 0, and a text of six characters is cut to four.
  const std::pair<std::string, Bytes> ani[] = {{"12", {1, 2, 0, 0}},
                                               {"0#", {10, 12, 0, 0}},
                                               {"123456", {1, 2, 3, 4}},
                                               {"*FWP", {11, 13, 14, 15}}};
  for (const auto& [text, wire] : ani) {
    f.db->g_station_ani_id[1] = text;
    SendProgram1802(f.s, 1);
    EXPECT_EQ(sentItem(f, 20), wire) << text;
  }
  // The frame carries all items, so the last send of the loop serves for these checks too. The
  // intercom setting 2 is sent as 3, while the other two signalling settings go out as stored.
  EXPECT_EQ(sentItem(f, 4), bytesOf({3}));
  EXPECT_EQ(sentItem(f, 5), bytesOf({1}));
  EXPECT_EQ(sentItem(f, 6), bytesOf({2}));
  EXPECT_EQ(sentItem(f, 16), bytesOf({0, 0}));

  receiveItem(f, 1802, ReceiveProgram1802, 1, 4, {3});
  EXPECT_EQ(f.db->g_station_offhook_signal_icm[1], 2);
  // Reception stops at the zero byte, so the codes 1, 10 and 12 give the three characters "10#".
  receiveItem(f, 1802, ReceiveProgram1802, 1, 20, {1, 10, 12, 0});
  EXPECT_EQ(f.db->g_station_ani_id[1], "10#");
  receiveItem(f, 1802, ReceiveProgram1802, 1, 16, {0xFF, 0xFF});
  EXPECT_EQ(f.db->g_station_operator[1], "UND");
}

// ---- 1807 ----------------------------------------------------------------------------------

TEST(Program1807, CallerIdLogBothWays) {
  struct Case {
    Bytes wire;
    int type;
    int records;
  };
  // Words 100 to 107 are type 2 with the word minus 99 records: 0x66 is 102 and gives 3. Words on
  // either side are type 1 with the count as it is, so 0x6C gives 108, and 0 means no log.
  const Case cases[] = {
      {{0x00, 0x64}, 2, 1}, {{0x00, 0x6B}, 2, 8}, {{0x00, 0x6C}, 1, 108},
      {{0x00, 0x00}, 0, 0}, {{0x00, 0x66}, 2, 3}, {{0x00, 0x32}, 1, 50},
  };
  for (const Case& c : cases) {
    StationFixture f;
    receiveItem(f, 1807, ReceiveProgram1807, 2, 9, c.wire);
    EXPECT_EQ(f.db->g_station_cid_log_type[2], c.type);
    EXPECT_EQ(f.db->g_station_cid_log_records[2], c.records);
    // Sending what was just received must give the same word, even for 108, which the filler of
    // the test tables never draws.
    SendProgram1807(f.s, 2);
    EXPECT_EQ(sentItem(f, 9), c.wire);
  }
}

TEST(Program1807, HuntingNeverSendsUndefinedAsPortZero) {
  struct Case {
    int type;
    std::string destination;
    Bytes wire;
  };
  // Hunt type 0 drops a stored destination and sends FFFF, and UND does the same for another type.
  // 300 is 0x012C and goes out high byte first after the type.
  const Case cases[] = {
      {0, "12", {0x00, 0xFF, 0xFF}},
      {5, "UND", {0x05, 0xFF, 0xFF}},
      {1, "300", {0x01, 0x01, 0x2C}},
  };
  for (const Case& c : cases) {
    StationFixture f;
    f.db->g_station_hunt_type[6] = c.type;
    f.db->g_station_hunt_destination[6] = c.destination;
    f.db->g_station_pin_code[6] = "1234";
    SendProgram1807(f.s, 6);
    EXPECT_EQ(sentItem(f, 5), c.wire);
    EXPECT_EQ(sentItem(f, 8), bytesOf({1, 2, 3, 4}));
  }
  // Starts from the wire this time: FFFF has to become UND and then FFFF again, where a conversion
  // to a number could have made it port 0.
  StationFixture g;
  receiveItem(g, 1807, ReceiveProgram1807, 6, 5, {0x05, 0xFF, 0xFF});
  EXPECT_EQ(g.db->g_station_hunt_type[6], 5);
  EXPECT_EQ(g.db->g_station_hunt_destination[6], "UND");
  SendProgram1807(g.s, 6);
  EXPECT_EQ(sentItem(g, 5), bytesOf({0x05, 0xFF, 0xFF})) << "UND survives the round trip";
}

// ---- 1803 to 1806, 1808 ---------------------------------------------------------------------

TEST(Program1803, TwoBitsPerTrunkFromTheLowBitsUp) {
  struct Case {
    int trunk;  // 1-based
    int value;
    std::size_t byte;
    int bits;
  };
  // Four trunks share a byte. With t = trunk - 1, the byte is t / 4 and the value is shifted left
  // by 2 * (t % 4). Trunk 2 with value 2 gives 2 << 2 = 08 in byte 0, and trunk 64 with value 3
  // gives 3 << 6 = C0 in byte 15.
  const Case cases[] = {{1, 3, 0, 0x03}, {2, 2, 0, 0x08},   {4, 1, 0, 0x40},
                        {5, 3, 1, 0x03}, {64, 3, 15, 0xC0}, {3, 3, 0, 0x30}};
  for (const Case& c : cases) {
    StationFixture f;
    f.db->g_station_trunk_line_access[static_cast<std::size_t>(c.trunk - 1)][30] = c.value;
    f.db->g_station_trunk_ring_assign[static_cast<std::size_t>(c.trunk - 1)][30] = c.value;
    SendProgram1803(f.s, 30);
    Bytes expected(16, 0);
    expected[c.byte] = static_cast<std::uint8_t>(c.bits);
    EXPECT_EQ(sentItem(f, 0), expected) << c.trunk;
    // Program 1805 packs the ring assignment in the same way. sentItem reads the latest frame, so
    // the check after this send is on 1805 and no longer on 1803.
    SendProgram1805(f.s, 30);
    EXPECT_EQ(sentItem(f, 0), expected) << c.trunk;
  }
  StationFixture g;
  // E4 is 11 10 01 00 in bits; read from the low end, trunks 1 to 4 get 0, 1, 2 and 3. The final
  // FF gives 3 to trunks 61 to 64.
  receiveItem(g, 1803, ReceiveProgram1803, 30, 0,
              bytesOf({0xE4}) + repeated(14, 0) + bytesOf({0xFF}));
  const int expected[] = {0, 1, 2, 3};
  for (int t = 0; t < 4; ++t) EXPECT_EQ(g.db->g_station_trunk_line_access[t][30], expected[t]);
  for (int t = 60; t < 64; ++t) EXPECT_EQ(g.db->g_station_trunk_line_access[t][30], 3);
  // Trunk groups are not packed: nine groups take one byte each.
  receiveItem(g, 1804, ReceiveProgram1804, 30, 0, {1, 0, 0, 0, 0, 0, 0, 0, 1});
  EXPECT_EQ(g.db->g_station_trunk_group_access[0][30], 1);
  EXPECT_EQ(g.db->g_station_trunk_group_access[4][30], 0);
  EXPECT_EQ(g.db->g_station_trunk_group_access[8][30], 1);
  SendProgram1804(g.s, 30);
  EXPECT_EQ(sentItem(g, 0), bytesOf({1, 0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST(Program1806, RingTypeAndCadenceCodes) {
  struct Case {
    Bytes wire;  // item 3: tone, cadence
    int tone;
    int cadence;
  };
  // The cadence is stored one lower than on the wire: 1 to 9 become 0 to 8. Wire 0 takes the free
  // place 9, and 10 is kept as it is, so no two of these codes share a stored value and each can
  // go back as it came.
  const Case cases[] = {
      {{5, 1}, 5, 0}, {{5, 0}, 5, 9}, {{5, 9}, 5, 8}, {{5, 10}, 5, 10}, {{0, 3}, 0, 2}};
  for (const Case& c : cases) {
    StationFixture f;
    receiveItem(f, 1806, ReceiveProgram1806, 12, 3, c.wire);
    EXPECT_EQ(f.db->g_station_ring_set[0][12], c.tone);
    EXPECT_EQ(f.db->g_station_ring_set[1][12], c.cadence);
    SendProgram1806(f.s, 12);
    EXPECT_EQ(sentItem(f, 3), c.wire) << "the cadence goes back as it came";
  }
  struct TypeCase {
    Bytes wire;
    int type;
  };
  // A ring type is stored as its code minus 3, so 6 gives 3 and 3 gives 0. Code 2 is below the
  // range and is kept through heldCell, apart from the real types.
  const TypeCase types[] = {{{6}, 3}, {{3}, 0}, {{5}, 2}, {{2}, qx::core::heldCell(2, true)}};
  for (const TypeCase& c : types) {
    StationFixture f;
    receiveItem(f, 1806, ReceiveProgram1806, 12, 0, c.wire);
    EXPECT_EQ(f.db->g_station_ring_set[12][12], c.type);
  }
  StationFixture g;
  // Rows 0 to 11 are pairs of tone and cadence for items 3 to 8, and rows 12 to 14 are the ring
  // types for items 0 to 2. Rows 2 and 3, holding 2 and 9, go out in item 4 as 2 and 0.
  const int rows[15] = {1, 0, 2, 9, 3, 8, 4, 1, 5, 2, 6, 3, 3, 0, 7};
  for (std::size_t r = 0; r < 15; ++r) g.db->g_station_ring_set[r][12] = rows[r];
  SendProgram1806(g.s, 12);
  // The delayed ring type 7 is no ring type: a code a reply brought, it goes back as it came.
  EXPECT_EQ(tailOf(g.link.calls.back()),
            bytesOf({0, 12, 0, 1, 6, 1, 1, 3, 2, 1, 7, 3, 2, 1, 1, 4, 2, 2,
                     0, 5,  2, 3, 9, 6, 2, 4, 2, 7, 2, 5, 3, 8, 2, 6, 4}));
}

TEST(Program1808, MailboxDestinationAndDirectory) {
  struct Case {
    Bytes wire;
    std::string text;
    Bytes sent;
  };
  // 0x015A is 346 and 0x0167 is 359, both kept. 0x03E8 is 1000, which is no mailbox here: it
  // becomes UND and is sent as FFFF, so this word does not go back as it came.
  const Case cases[] = {{{0x01, 0x5A}, "346", {0x01, 0x5A}},
                        {{0x03, 0xE8}, "UND", {0xFF, 0xFF}},
                        {{0xFF, 0xFF}, "UND", {0xFF, 0xFF}},
                        {{0x01, 0x67}, "359", {0x01, 0x67}}};
  for (const Case& c : cases) {
    StationFixture f;
    receiveItem(f, 1808, ReceiveProgram1808, 0, 12, c.wire);
    EXPECT_EQ(f.db->g_mailbox_next_call_rte_mbox[0], c.text);
    SendProgram1808(f.s, 0);
    EXPECT_EQ(sentItem(f, 12), c.sent);
  }
  // Wire 11 is stored as 9, while 10 and 0 are stored unchanged. The sender has to undo exactly
  // this, or 9 and 10 would change on the way back.
  const std::pair<int, int> directory[] = {{11, 9}, {10, 10}, {0, 0}};
  for (const auto& [wire, stored] : directory) {
    StationFixture f;
    receiveItem(f, 1808, ReceiveProgram1808, 0, 13, {static_cast<std::uint8_t>(wire)});
    EXPECT_EQ(f.db->g_mailbox_directory[0], stored);
    SendProgram1808(f.s, 0);
    EXPECT_EQ(sentItem(f, 13), bytesOf({wire}));
  }
}

// ---- The send pass -------------------------------------------------------------------------

TEST(StationSendPass, MarkedPortsInOrderWithAProgressStepEach) {
  struct Case {
    int model;
    std::vector<std::pair<int, int>> marked;  // (row, port)
    std::vector<std::pair<int, int>> sent;    // (program, port) in the order sent
  };
  // The marks are listed out of order on purpose. The pass goes program by program and by rising
  // port within each, with 1807 ahead of 1806. Some marks give no frame: port 200 for 1701 on the
  // larger model, and port 34 on the smaller one, where 33 and 207 are still sent.
  const Case cases[] = {
      {MODEL_QX2000,
       {{STATION_ROW_1806, 3},
        {STATION_ROW_1801, 201},
        {STATION_ROW_1801, 2},
        {STATION_ROW_1701, 200},
        {STATION_ROW_1701, 127},
        {STATION_ROW_1807, 0}},
       {{1701, 127}, {1801, 2}, {1801, 201}, {1807, 0}, {1806, 3}}},
      {MODEL_QX1000,
       {{STATION_ROW_1703, 33},
        {STATION_ROW_1703, 34},
        {STATION_ROW_1808, 34},
        {STATION_ROW_1808, 207}},
       {{1703, 33}, {1808, 207}}},
  };
  for (const Case& c : cases) {
    StationFixture f(c.model);
    // The pass finds its work through the changed flags alone here; no modified flag is set.
    for (const auto& [row, port] : c.marked) f.changes->g_station_changed.set(row, port, 1);
    int steps = 0;
    runSendPass(f.s, SendProgress{[&] { ++steps; }, nullptr});
    std::vector<std::pair<int, int>> sent;
    for (const WriteCall& call : f.link.calls)
      sent.emplace_back(call.logCode, call.frames.at(0).index);
    EXPECT_EQ(sent, c.sent);
    // The progress callback runs once for each port sent, so marks that are passed over must not
    // count as steps.
    EXPECT_EQ(steps, static_cast<int>(c.sent.size()));
  }
}
