/*
 * Drives the receivers and senders of the slot programs against a scripted link: a test queues
 * replies or fills tables, calls the function, then checks the tables, flags, log and recorded
 * frames. Port tables are indexed by row, then slot. Ports count from 0 on the wire and from 1 in
 * the tables, while used flags are indexed by port number less one. Filler values such as 77, 9 or
 * 5 reveal which cells a reply left alone.
 */
#include <gtest/gtest.h>

#include "core/database/comm_state.h"
#include "core/programs/system_programs.h"
#include "tests/core/test_program_support.h"

using namespace qx::programs;
using namespace qx::programs::test;

namespace {
// Writes each port as two bytes, high byte first, and pads with FF FF up to total entries. For
// example, ports({207}, 16) gives 00 CF and then fifteen pairs of FF FF.
Bytes ports(std::initializer_list<int> wire, std::size_t total) {
  Bytes out;
  for (int v : wire) out = out + bytesOf({(v >> 8) & 0xFF, v & 0xFF});
  while (out.size() < total * 2) out = out + bytesOf({0xFF, 0xFF});
  return out;
}
}  // namespace

TEST(Program9902, WholeProgramPortsCardsAndUsedFlags) {
  ProgramFixture f;
  for (auto& row : f.db->g_slot_station_port) row.fill(77);
  // Item 1 carries rows 0 to 15 of a slot and item 2 the rows from 16 on, so wire port 207 in item
  // 2 of group 1 ends up as 208 in row 16 of slot 1.
  Bytes stream = groupStart(0) + item(0, bytesOf({0x11})) + item(1, ports({0, 1}, 16)) + kGroupEnd +
                 groupStart(1) + item(0, bytesOf({0x99})) + item(2, ports({207}, 16)) + kGroupEnd;
  f.db->g_slot_station_card_type[1] = 4;
  f.db->g_station_port_used[2] = 1;  // number 3: held before the reply, by no circuit after it
  f.link.addWholeReply(9902, reply(4, stream));
  EXPECT_EQ(ReceiveProgram9902(f.s, -1), ReceiveOutcome::Received);
  EXPECT_EQ(f.db->g_slot_station_port[0][0], 1);
  EXPECT_EQ(f.db->g_slot_station_port[1][0], 2);
  EXPECT_EQ(f.db->g_slot_station_port[2][0], SLOT_PORT_UND);
  EXPECT_EQ(f.db->g_slot_station_port[16][1], 208);
  EXPECT_EQ(f.db->g_slot_station_card_code[0], 0x11);
  EXPECT_EQ(f.db->g_slot_station_card_type[0], STATION_CARD_16_DSTU);
  EXPECT_EQ(f.db->g_slot_station_card_code[1], 0x99);
  EXPECT_EQ(f.db->g_slot_station_card_type[1], 4) << "an unknown card keeps the choice";
  // cells the reply does not carry keep their value: no second +1
  EXPECT_EQ(f.db->g_slot_station_port[0][5], 77);
  // The flags are rebuilt from the whole port table after the reply: ports 1, 2 and 208 set flags
  // 0, 1 and 207, and a flag whose port no cell holds any more is cleared.
  EXPECT_EQ(f.db->g_station_port_used[0], 1);
  EXPECT_EQ(f.db->g_station_port_used[1], 1);
  EXPECT_EQ(f.db->g_station_port_used[207], 1);
  EXPECT_EQ(f.db->g_station_port_used[76], 1) << "the untouched 77s are assigned numbers too";
  EXPECT_EQ(f.db->g_station_port_used[2], 0);
  EXPECT_EQ(f.changes->g_program_received[qx::core::RECEIVED_9902].load(), 1);
}

TEST(Program9902, QX1000ReadsFourSlotGroups) {
  ProgramFixture f(MODEL_QX1000);
  f.db->g_slot_station_card_code.fill(5);
  // Groups 3 and 4 stand on either side of the QX1000's limit of four slots: the first is stored,
  // the second ignored.
  Bytes stream = groupStart(3) + item(0, bytesOf({0x22})) + kGroupEnd + groupStart(4) +
                 item(0, bytesOf({0x22})) + kGroupEnd;
  f.link.addWholeReply(9902, reply(4, stream));
  ReceiveProgram9902(f.s, -1);
  EXPECT_EQ(f.db->g_slot_station_card_code[3], 0x22);
  EXPECT_EQ(f.db->g_slot_station_card_code[4], 5);
}

TEST(Program9902, SingleSlotRequestAndFlatReply) {
  ProgramFixture f;
  // A single-slot request carries the slot as its index, and its reply has the items without group
  // marks around them. The slot for storing therefore comes from the call: wire port 5 becomes 6
  // in slot 5.
  f.link.addReply(9902, 0x0005, reply(6, item(1, ports({5}, 16))));
  EXPECT_EQ(ReceiveProgram9902(f.s, 5), ReceiveOutcome::Received);
  EXPECT_EQ(f.link.requests.at(0).index, 0x0005);
  EXPECT_EQ(f.db->g_slot_station_port[0][5], 6);
  // Slot 9 is turned down before the link is used, so the request count stays at 1.
  EXPECT_EQ(ReceiveProgram9902(f.s, 9), ReceiveOutcome::Skipped);
  EXPECT_EQ(f.link.requests.size(), 1u);
}

TEST(Program9903, TrunkNumbersAndUsedFlagsStayInTheirTable) {
  ProgramFixture f;
  Bytes stream =
      groupStart(2) + item(0, bytesOf({0x90})) + item(1, ports({0, 63, 200}, 30)) + kGroupEnd;
  f.db->g_trunk_port_used[5] = 1;  // trunk 6: held before the reply, by no circuit after it
  f.link.addWholeReply(9903, reply(4, stream));
  ReceiveProgram9903(f.s, -1);
  EXPECT_EQ(f.db->g_slot_trunk_port[0][2], 1);
  EXPECT_EQ(f.db->g_slot_trunk_port[1][2], 64);
  EXPECT_EQ(f.db->g_slot_trunk_card_type[2], TRUNK_CARD_T1);
  EXPECT_EQ(f.db->g_trunk_port_used[0], 1);
  EXPECT_EQ(f.db->g_trunk_port_used[63], 1);
  EXPECT_EQ(f.db->g_trunk_port_used[5], 0);
  // 201 lies outside the 96 used flags and is not marked anywhere
  EXPECT_EQ(f.db->g_slot_trunk_port[2][2], 201);
  // Stations and trunks keep separate used flags; trunk ports 1 and 64 must not mark the stations
  // with the same numbers.
  EXPECT_EQ(std::count(f.db->g_station_port_used.begin(), f.db->g_station_port_used.end(), 1), 0);
}

TEST(Program9903, SingleSlotRefusalNeverLogsNorClearsTheAbort) {
  struct Case {
    int reason;
    int receiveError;
  };
  // Reason 0xFF alone raises the receive error. The abort flag is raised beforehand so that a
  // receiver clearing it would be noticed.
  for (Case c : {Case{0xFF, 1}, Case{0x20, 0}, Case{0x01, 0}}) {
    ProgramFixture f;
    f.comm->g_comm_abort = 1;
    f.link.addReply(9903, 0x0002, refusal(c.reason));
    EXPECT_EQ(ReceiveProgram9903(f.s, 2), ReceiveOutcome::Refused);
    EXPECT_EQ(f.comm->g_receive_error.load(), c.receiveError) << c.reason;
    EXPECT_EQ(f.comm->g_comm_abort.load(), 1) << c.reason;
    EXPECT_TRUE(f.link.log.empty());
  }
}

TEST(Program9900And9904, LargeModelOnlyAndTheirConversions) {
  ProgramFixture small(MODEL_QX1000);
  EXPECT_EQ(ReceiveProgram9900(small.s), ReceiveOutcome::Skipped);
  EXPECT_EQ(ReceiveProgram9904(small.s, -1), ReceiveOutcome::Skipped);
  EXPECT_TRUE(small.link.requests.empty());

  ProgramFixture f;
  f.db->g_slot_reported_status.fill(9);
  // A refused 9900 marks the slot status as unavailable and logs one entry, but leaves the
  // reported statuses and the received flag as they were.
  f.link.addWholeReply(9900, refusal(0x01));
  EXPECT_EQ(ReceiveProgram9900(f.s), ReceiveOutcome::Refused);
  EXPECT_EQ(f.db->g_slot_status_unavailable, 1);
  EXPECT_EQ(f.link.log, (std::vector<std::pair<int, int>>{{9900, 24}}));
  EXPECT_EQ(f.db->g_slot_reported_status[0], 9);

  Bytes stream;
  // Wire 1 and 2 become Master and Slave, and 3 is stored as it is. A wire 0 cannot be stored as
  // plain 0, because a stored 0 is sent as 1, the wire value of Master.
  const int clocks[] = {1, 2, 0, 3};
  for (int s = 0; s < 4; ++s)
    stream = stream + groupStart(s) + item(1, bytesOf({clocks[s]})) + kGroupEnd;
  f.link.addWholeReply(9904, reply(4, stream));
  ReceiveProgram9904(f.s, -1);
  EXPECT_EQ(f.db->g_slot_t1e1_clock[0], T1E1_CLOCK_MASTER);
  EXPECT_EQ(f.db->g_slot_t1e1_clock[1], T1E1_CLOCK_SLAVE);
  EXPECT_EQ(f.db->g_slot_t1e1_clock[2], qx::core::heldCell(0, true)) << "kept apart from Master";
  EXPECT_EQ(f.db->g_slot_t1e1_clock[3], 3);
  EXPECT_EQ(f.changes->g_program_received[qx::core::RECEIVED_9900].load(), 0);
}

TEST(ProgramSlotSenders, FramesPerSlotAndTheirTails) {
  ProgramFixture f;
  for (auto& row : f.db->g_slot_station_port) row.fill(SLOT_PORT_UND);
  for (auto& row : f.db->g_slot_trunk_port) row.fill(SLOT_PORT_UND);
  f.db->g_slot_station_card_type[1] = STATION_CARD_VANDRELUX_8_PORT;
  // Rows 0 to 7 of slot 1 hold ports 201 to 208, which go out one lower: 201 is sent as 00 C8.
  for (int r = 0; r < 8; ++r) f.db->g_slot_station_port[r][1] = 201 + r;
  f.db->g_slot_station_port[8][1] = 0;
  f.db->g_slot_trunk_card_type[0] = TRUNK_CARD_8_ATRU;
  f.db->g_slot_trunk_port[0][0] = 64;
  f.db->g_slot_t1e1_clock = {2, 0, 1, 0, 0, 0, 0, 0};

  SendProgram9902(f.s, -1);
  const WriteCall& st = f.link.calls.at(0);
  ASSERT_EQ(st.frames.size(), 8u);
  // Item 0 is the card code in three bytes, then come two port items of 32 bytes, each behind a
  // number and a length. Ports thus start at byte 5, and row 8 at 5 + 16 = 21.
  EXPECT_EQ(tailOf(st, 0), bytesOf({0x00, 0x01, 0x00, 0x01, 0x20}) + repeated(32, 0xFF) +
                               bytesOf({0x02, 0x20}) + repeated(32, 0xFF));
  Bytes slot1 = tailOf(st, 1);
  EXPECT_EQ(slot1[2], 0xB4);
  EXPECT_EQ(Bytes(slot1.begin() + 5, slot1.begin() + 9), bytesOf({0x00, 0xC8, 0x00, 0xC9}));
  EXPECT_EQ(Bytes(slot1.begin() + 21, slot1.begin() + 23), bytesOf({0xFF, 0xFF})) << "stored 0";
  for (int k = 0; k < 8; ++k) EXPECT_EQ(headOf(st, k), bytesOf({0x57, 0x03, 0x99, 0x02, 0, k}));

  SendProgram9903(f.s, 0);
  Bytes trunk = tailOf(f.link.calls.at(1));
  // Three bytes of card item, two of item header and 64 of ports make 69. Port 64 is sent as 00
  // 3F.
  ASSERT_EQ(trunk.size(), 69u);
  EXPECT_EQ(Bytes(trunk.begin(), trunk.begin() + 7),
            bytesOf({0x00, 0x01, 0x31, 0x01, 0x40, 0x00, 0x3F}));
  EXPECT_EQ(Bytes(trunk.end() - 4, trunk.end()), repeated(4, 0xFF));

  SendProgram9904(f.s, -1);
  const WriteCall& t1 = f.link.calls.at(2);
  EXPECT_FALSE(t1.runLength);
  EXPECT_EQ(t1.answerLength, 21);
  EXPECT_EQ(tailOf(t1, 0), bytesOf({0x00, 0x01, 0, 0x01, 0x01, 0, 0x02, 0x01, 0, 0x03, 0x01, 0,
                                    0x04, 0x01, 0, 0x05, 0x01, 0}));
  // Byte 5 is the value of item 1, the clock. Stored 2, 0 and 1 in slots 0 to 2 go out as 0, 1 and
  // 2.
  EXPECT_EQ(tailOf(t1, 1)[5], 1);
  EXPECT_EQ(tailOf(t1, 2)[5], 2);
}

TEST(ProgramSlotSenders, FlagsClearedByAllSlotAndSingleSlotCalls) {
  ProgramFixture f;
  // Raises each flag first, so that both a missing clear and one that reaches too far can be seen.
  auto setAll = [&] {
    f.changes->g_slot_station_modified.fill(1);
    f.changes->g_slot_trunk_modified.fill(1);
    f.changes->g_slot_t1e1_modified.fill(1);
    f.changes->g_program_changed.fill(1);
  };
  setAll();
  // The senders differ in what they clear. A single-slot 9902 and an all-slot 9904 clear the
  // modified flags but leave the program's changed flag raised, while a single-slot 9903 clears
  // both for its own slot.
  SendProgram9902(f.s, 3);
  EXPECT_EQ(f.changes->g_slot_station_modified[3].load(), 0);
  EXPECT_EQ(f.changes->g_slot_station_modified[2].load(), 1);
  EXPECT_EQ(f.changes->g_program_changed[qx::core::CHANGED_9902 + 3].load(), 1);
  SendProgram9903(f.s, 2);
  EXPECT_EQ(f.changes->g_slot_trunk_modified[2].load(), 0);
  EXPECT_EQ(f.changes->g_program_changed[qx::core::CHANGED_9903 + 2].load(), 0);
  EXPECT_EQ(f.changes->g_program_changed[qx::core::CHANGED_9903 + 1].load(), 1);
  SendProgram9904(f.s, -1);
  EXPECT_FALSE(f.changes->g_slot_t1e1_modified.any());
  EXPECT_EQ(f.changes->g_program_changed[qx::core::CHANGED_9904].load(), 1);
}
