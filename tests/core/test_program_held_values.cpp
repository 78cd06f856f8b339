// A value a receiver keeps as the system sent it goes back to the system as it came when its
// program is sent again, whatever else of the program was changed: the system does not lose a
// setting of its own because this program has no name for it.
#include <gtest/gtest.h>

#include <optional>

#include "core/programs/call_programs.h"
#include "core/programs/reply_reader.h"
#include "core/programs/station_programs.h"
#include "core/programs/system_programs.h"
#include "core/programs/voice_mail_programs.h"
#include "tests/core/test_program_support.h"

namespace {

using namespace qx::programs;
using namespace qx::programs::test;

Bytes single(const Bytes& items) { return reply(6, items); }
Bytes grouped(unsigned group, const Bytes& items) {
  return reply(4, groupStart(group) + items + kGroupEnd);
}

constexpr std::uint16_t kTrunk0 = PORT_INDEX_TRUNK_BASE;

struct Held {
  const char* what;
  int program;
  std::uint16_t index;  // the index the receiver asks for
  Bytes reply;
  ReceiveOutcome (*receive)(ProgramSession&);
  SendOutcome (*send)(ProgramSession&);
  std::uint16_t frame;  // the index of the frame that carries the item
  std::uint16_t item;
  Bytes sent;  // the first bytes of that item in the frame
};

#define QX_PORT0(verb, program) [](ProgramSession& s) { return verb##Program##program(s, 0); }
#define QX_WHOLE(verb, program) [](ProgramSession& s) { return verb##Program##program(s); }
#define QX_SLOTS(verb, program) [](ProgramSession& s) { return verb##Program##program(s, -1); }
#define QX_PORT(program) QX_PORT0(Receive, program), QX_PORT0(Send, program)
#define QX_WHOLE_PROGRAM(program) QX_WHOLE(Receive, program), QX_WHOLE(Send, program)
#define QX_ALL_SLOTS(program) QX_SLOTS(Receive, program), QX_SLOTS(Send, program)

constexpr std::uint16_t kWhole = PROGRAM_INDEX_WHOLE;

const Held kHeld[] = {
    {"station terminal code 30", 1801, 0, single(item(0, bytesOf({30}))), QX_PORT(1801), 0, 0,
     bytesOf({30})},
    {"the console byte of a station of terminal code 30", 1801, 0,
     single(item(0, bytesOf({30})) + item(5, bytesOf({2}))), QX_PORT(1801), 0, 5, bytesOf({2})},
    {"station class of service 200", 1801, 0, single(item(8, bytesOf({200}))), QX_PORT(1801), 0, 8,
     bytesOf({200})},
    {"station dial 9 group 50", 1802, 0, single(item(11, bytesOf({50}))), QX_PORT(1802), 0, 11,
     bytesOf({50})},
    {"station speed dial block 250", 1802, 0, single(item(18, bytesOf({250}))), QX_PORT(1802), 0,
     18, bytesOf({250})},
    {"station ring set tone 77", 1806, 0, single(item(3, bytesOf({77, 1}))), QX_PORT(1806), 0, 3,
     bytesOf({77, 1})},
    {"station ring set cadence 66", 1806, 0, single(item(3, bytesOf({1, 66}))), QX_PORT(1806), 0, 3,
     bytesOf({1, 66})},
    {"station ring set ring type 9", 1806, 0, single(item(0, bytesOf({9}))), QX_PORT(1806), 0, 0,
     bytesOf({9})},
    {"mailbox directory 12", 1808, 0, single(item(13, bytesOf({12}))), QX_PORT(1808), 0, 13,
     bytesOf({12})},
    {"soft key 99", 1705, 0, single(item(0, bytesOf({99}))), QX_PORT(1705), 0, 0, bytesOf({99})},
    {"function key code of no function", 1701, 0, single(item(0, bytesOf({0x9C, 0, 7}))),
     QX_PORT(1701), 0, 0, bytesOf({0x9C, 0, 7})},
    {"console key code of no function", 1704, kWhole, grouped(0, item(0, bytesOf({0x9C, 0, 5}))),
     QX_WHOLE_PROGRAM(1704), 0, 0, bytesOf({0x9C, 0, 5})},
    {"trunk class of service 20", 1001, kTrunk0, single(item(5, bytesOf({20}))), QX_PORT(1001),
     kTrunk0, 5, bytesOf({20})},
    {"trunk 65 in a trunk group", 1002, kWhole, grouped(0, item(0, bytesOf({65}))),
     QX_WHOLE_PROGRAM(1002), 0, 0, bytesOf({65})},
    {"trunk day ring type 9", 1003, kTrunk0, single(item(7, bytesOf({9}))), QX_PORT(1003), kTrunk0,
     7, bytesOf({9})},
    {"trunk night ring type 250", 1003, kTrunk0, single(item(8, bytesOf({250}))), QX_PORT(1003),
     kTrunk0, 8, bytesOf({250})},
    {"trunk delay ring type 200", 1003, kTrunk0, single(item(9, bytesOf({200}))), QX_PORT(1003),
     kTrunk0, 9, bytesOf({200})},
    {"trunk dial 9 group 40", 1003, kTrunk0, single(item(12, bytesOf({40}))), QX_PORT(1003),
     kTrunk0, 12, bytesOf({40})},
    {"trunk answer table code 0", 1003, kTrunk0, single(item(14, bytesOf({0}))), QX_PORT(1003),
     kTrunk0, 14, bytesOf({0})},
    {"trunk answer table code 100", 1003, kTrunk0, single(item(14, bytesOf({100}))), QX_PORT(1003),
     kTrunk0, 14, bytesOf({100})},
    {"UNA mode 9", 203, kWhole, reply(6, item(0, bytesOf({9}))), QX_WHOLE_PROGRAM(0203), kWhole, 0,
     bytesOf({9})},
    {"digit function code 0", 501, kWhole, reply(6, item(0, bytesOf({0}))), QX_WHOLE_PROGRAM(0501),
     kWhole, 0, bytesOf({0})},
    {"digit function code 9", 501, kWhole, reply(6, item(0, bytesOf({9}))), QX_WHOLE_PROGRAM(0501),
     kWhole, 0, bytesOf({9})},
    {"ACD/UCD ring type 7", 510, kWhole, grouped(0, item(3, bytesOf({7}))), QX_WHOLE_PROGRAM(0510),
     0, 3, bytesOf({7})},
    {"ring group ring type 8", 511, kWhole, grouped(0, item(2, bytesOf({8}))),
     QX_WHOLE_PROGRAM(0511), 0, 2, bytesOf({8})},
    {"system ring set tone 50", 9805, kWhole, grouped(0, item(0, bytesOf({50, 1}))),
     QX_WHOLE_PROGRAM(9805), 0, 0, bytesOf({50, 1})},
    {"system ring set cadence 60", 9805, kWhole, grouped(0, item(0, bytesOf({1, 60}))),
     QX_WHOLE_PROGRAM(9805), 0, 0, bytesOf({1, 60})},
    {"slot station port 299", 9902, kWhole, grouped(0, item(1, bytesOf({1, 43}))),
     QX_ALL_SLOTS(9902), 0, 1, bytesOf({1, 43})},
    {"slot trunk port 99", 9903, kWhole, grouped(0, item(1, bytesOf({0, 99}))), QX_ALL_SLOTS(9903),
     0, 1, bytesOf({0, 99})},
    {"T1/E1 clock code 5", 9904, kWhole, grouped(0, item(1, bytesOf({5}))), QX_ALL_SLOTS(9904), 0,
     1, bytesOf({5})},
    {"voice mail type 9", 8001, kWhole, reply(6, item(0, bytesOf({9}))), QX_WHOLE_PROGRAM(8001),
     kWhole, 0, bytesOf({9})},
    {"voice mail class of service 30", 8002, kWhole, reply(6, item(1, bytesOf({30}))),
     QX_WHOLE_PROGRAM(8002), kWhole, 1, bytesOf({30})},
    {"voice mail dial 9 group 20", 8002, kWhole, reply(6, item(4, bytesOf({20}))),
     QX_WHOLE_PROGRAM(8002), kWhole, 4, bytesOf({20})},
    {"master mailbox list position code 9", 8005, kWhole, grouped(312, item(20, bytesOf({9}))),
     QX_WHOLE_PROGRAM(8005), 312, 20, bytesOf({9})},
    {"routing mailbox minimum letters code 5", 8006, kWhole, grouped(344, item(9, bytesOf({5}))),
     QX_WHOLE_PROGRAM(8006), 344, 9, bytesOf({5})},
    {"dial action code 200", 8008, kWhole, grouped(1, item(1, bytesOf({200}))),
     QX_WHOLE_PROGRAM(8008), 1, 1, bytesOf({200})},
    {"callback number 200 (a group route)", 1302, kWhole, reply(6, item(0, bytesOf({0, 200}))),
     QX_WHOLE_PROGRAM(1302), kWhole, 0, bytesOf({0, 200})},
    {"callback number 70 (a line route left as it was)", 1302, kWhole,
     reply(6, item(0, bytesOf({0, 70}))), QX_WHOLE_PROGRAM(1302), kWhole, 0, bytesOf({0, 70})},
    {"callback number 1000", 1302, kWhole, reply(6, item(0, bytesOf({0x03, 0xE8}))),
     QX_WHOLE_PROGRAM(1302), kWhole, 0, bytesOf({0x03, 0xE8})},
    {"DID MFC category 5", 1403, kWhole, reply(6, item(0, bytesOf({5}))), QX_WHOLE_PROGRAM(1403),
     kWhole, 0, bytesOf({5})},
    {"toll region 7", 601, kWhole, grouped(0, item(5, bytesOf({7}))), QX_WHOLE(Receive, 0601),
     QX_PORT0(Send, 0601), 0, 5, bytesOf({7})},
    // Codes no table entry names whose number is a value of the table: kept apart from that
    // value, they go back as they came, not as that value's code.
    {"terminal code 3 (type 3 is code 6)", 1801, 0, single(item(0, bytesOf({3}))), QX_PORT(1801), 0,
     0, bytesOf({3})},
    {"terminal code 4", 1801, 0, single(item(0, bytesOf({4}))), QX_PORT(1801), 0, 0, bytesOf({4})},
    {"terminal code 5 (the Door Box is code 10)", 1801, 0, single(item(0, bytesOf({5}))),
     QX_PORT(1801), 0, 0, bytesOf({5})},
    {"terminal code 7", 1801, 0, single(item(0, bytesOf({7}))), QX_PORT(1801), 0, 0, bytesOf({7})},
    {"terminal code 8", 1801, 0, single(item(0, bytesOf({8}))), QX_PORT(1801), 0, 0, bytesOf({8})},
    {"the console byte of a station of terminal code 5", 1801, 0,
     single(item(0, bytesOf({5})) + item(5, bytesOf({2}))), QX_PORT(1801), 0, 5, bytesOf({2})},
    {"intercom off-hook signalling code 2 (Voice Over is 3)", 1802, 0,
     single(item(4, bytesOf({2}))), QX_PORT(1802), 0, 4, bytesOf({2})},
    {"hotline off-hook signalling code 2", 1802, 0, single(item(5, bytesOf({2}))), QX_PORT(1802), 0,
     5, bytesOf({2})},
    {"station day ring type code 0 (Type A is 3)", 1806, 0, single(item(0, bytesOf({0}))),
     QX_PORT(1806), 0, 0, bytesOf({0})},
    {"station night ring type code 1", 1806, 0, single(item(1, bytesOf({1}))), QX_PORT(1806), 0, 1,
     bytesOf({1})},
    {"station delay ring type code 2", 1806, 0, single(item(2, bytesOf({2}))), QX_PORT(1806), 0, 2,
     bytesOf({2})},
    {"mailbox directory code 9 (All is 11)", 1808, 0, single(item(13, bytesOf({9}))), QX_PORT(1808),
     0, 13, bytesOf({9})},
    {"ACD/UCD ring type code 0 (Standard is 1)", 510, kWhole, grouped(0, item(3, bytesOf({0}))),
     QX_WHOLE_PROGRAM(0510), 0, 3, bytesOf({0})},
    {"ACD/UCD ring type code 2", 510, kWhole, grouped(0, item(3, bytesOf({2}))),
     QX_WHOLE_PROGRAM(0510), 0, 3, bytesOf({2})},
    {"ring group ring type code 0", 511, kWhole, grouped(0, item(2, bytesOf({0}))),
     QX_WHOLE_PROGRAM(0511), 0, 2, bytesOf({0})},
    {"ring group ring type code 2", 511, kWhole, grouped(0, item(2, bytesOf({2}))),
     QX_WHOLE_PROGRAM(0511), 0, 2, bytesOf({2})},
    {"toll region code 0 (the United States is 1)", 601, kWhole, grouped(0, item(5, bytesOf({0}))),
     QX_WHOLE(Receive, 0601), QX_PORT0(Send, 0601), 0, 5, bytesOf({0})},
    {"trunk loop length code 0 (Short is 1)", 1001, kTrunk0, single(item(8, bytesOf({0}))),
     QX_PORT(1001), kTrunk0, 8, bytesOf({0})},
    {"trunk day ring type code 0 (Type A is 3)", 1003, kTrunk0, single(item(7, bytesOf({0}))),
     QX_PORT(1003), kTrunk0, 7, bytesOf({0})},
    {"trunk night ring type code 1", 1003, kTrunk0, single(item(8, bytesOf({1}))), QX_PORT(1003),
     kTrunk0, 8, bytesOf({1})},
    {"trunk delay ring type code 2", 1003, kTrunk0, single(item(9, bytesOf({2}))), QX_PORT(1003),
     kTrunk0, 9, bytesOf({2})},
    {"T1/E1 clock code 0 (Master is 1)", 9904, kWhole, grouped(0, item(1, bytesOf({0}))),
     QX_ALL_SLOTS(9904), 0, 1, bytesOf({0})},
    {"master mailbox minimum letters code 0 (position 0 is 1)", 8005, kWhole,
     grouped(312, item(20, bytesOf({0}))), QX_WHOLE_PROGRAM(8005), 312, 20, bytesOf({0})},
    {"master mailbox directory list code 0", 8005, kWhole, grouped(312, item(21, bytesOf({0}))),
     QX_WHOLE_PROGRAM(8005), 312, 21, bytesOf({0})},
    {"routing mailbox minimum letters code 0", 8006, kWhole, grouped(344, item(9, bytesOf({0}))),
     QX_WHOLE_PROGRAM(8006), 344, 9, bytesOf({0})},
    {"routing mailbox directory list code 0", 8006, kWhole, grouped(344, item(10, bytesOf({0}))),
     QX_WHOLE_PROGRAM(8006), 344, 10, bytesOf({0})},
    {"routing mailbox type code 3 (Directory is 4)", 8006, kWhole,
     grouped(344, item(0, bytesOf({3}))), QX_WHOLE_PROGRAM(8006), 344, 0, bytesOf({3})},
    {"an item of a routing mailbox of type code 3, read as the Directory's", 8006, kWhole,
     grouped(344, item(0, bytesOf({3})) + item(2, bytesOf({45}))), QX_WHOLE_PROGRAM(8006), 344, 2,
     bytesOf({45})},
    {"function key code 5 (function 5 is 0x85)", 1701, 0, single(item(0, bytesOf({5, 0, 7}))),
     QX_PORT(1701), 0, 0, bytesOf({5, 0, 7})},
    {"console key code 5", 1704, kWhole, grouped(0, item(0, bytesOf({5, 0, 5}))),
     QX_WHOLE_PROGRAM(1704), 0, 0, bytesOf({5, 0, 5})},
    {"callback number 90 (group 90 is F0)", 1302, kWhole, reply(6, item(0, bytesOf({0, 90}))),
     QX_WHOLE_PROGRAM(1302), kWhole, 0, bytesOf({0, 90})},
    {"callback number 98", 1302, kWhole, reply(6, item(0, bytesOf({0, 98}))),
     QX_WHOLE_PROGRAM(1302), kWhole, 0, bytesOf({0, 98})},
};

#undef QX_PORT0
#undef QX_WHOLE
#undef QX_SLOTS
#undef QX_PORT
#undef QX_WHOLE_PROGRAM
#undef QX_ALL_SLOTS

// The bytes of item `number` in the frame of index `index` the calls sent.
std::optional<Bytes> sentItem(const std::vector<WriteCall>& calls, std::uint16_t index,
                              std::uint16_t number) {
  for (const WriteCall& call : calls)
    for (const WriteFrame& frame : call.frames) {
      if (frame.index != index) continue;
      std::optional<Bytes> found;
      walkFlatItems(frame.items, -1, [&](const ItemView& v) {
        if (v.number == number && !found) found = Bytes(v.data.begin(), v.data.end());
      });
      if (found) return found;
    }
  return std::nullopt;
}

}  // namespace

TEST(ProgramHeldValues, WhatAReceiverKeepsGoesBackAsItCame) {
  for (const Held& c : kHeld) {
    SCOPED_TRACE(c.what);
    ProgramFixture f;
    f.link.addReply(c.program, c.index, c.reply);
    ASSERT_EQ(c.receive(f.s), ReceiveOutcome::Received);
    ASSERT_NE(c.send(f.s), SendOutcome::Skipped);
    const std::optional<Bytes> sent = sentItem(f.link.calls, c.frame, c.item);
    ASSERT_TRUE(sent.has_value());
    ASSERT_GE(sent->size(), c.sent.size());
    EXPECT_EQ(Bytes(sent->begin(), sent->begin() + static_cast<long>(c.sent.size())), c.sent);
  }
}

// A held value that no table entry names and that the wire cannot carry (only a data file can
// hold one) goes as 0, the code of no value, not cut down to the wire's width.
TEST(ProgramHeldValues, AValueTheWireCannotCarryGoesAsNone) {
  struct Beyond {
    const char* what;
    void (*hold)(qx::core::SystemDatabase&);
    SendOutcome (*send)(ProgramSession&);
    std::uint16_t frame;
    std::uint16_t item;
  };
  const Beyond cases[] = {
      {"station type 300", [](qx::core::SystemDatabase& db) { db.g_station_type[0] = 300; },
       [](ProgramSession& s) { return SendProgram1801(s, 0); }, 0, 0},
      {"station type -1", [](qx::core::SystemDatabase& db) { db.g_station_type[0] = -1; },
       [](ProgramSession& s) { return SendProgram1801(s, 0); }, 0, 0},
      {"ACD/UCD ring type 263", [](qx::core::SystemDatabase& db) { db.g_acd_ring_type[0] = 263; },
       SendProgram0510, 0, 3},
      {"trunk gain -5", [](qx::core::SystemDatabase& db) { db.g_trunk_transmit_gain[0] = -5; },
       [](ProgramSession& s) { return SendProgram1001(s, 0); }, kTrunk0, 3},
      {"console key function 300",
       [](qx::core::SystemDatabase& db) { db.g_dss_console[0].function[0] = 300; }, SendProgram1704,
       0, 0},
      {"station function key 300",
       [](qx::core::SystemDatabase& db) { db.g_station_function_key[0].function[0] = 300; },
       [](ProgramSession& s) { return SendProgram1701(s, 0); }, 0, 0},
  };
  for (const Beyond& c : cases) {
    SCOPED_TRACE(c.what);
    ProgramFixture f;
    c.hold(*f.db);
    ASSERT_NE(c.send(f.s), SendOutcome::Skipped);
    const std::optional<Bytes> sent = sentItem(f.link.calls, c.frame, c.item);
    ASSERT_TRUE(sent.has_value());
    ASSERT_FALSE(sent->empty());
    EXPECT_EQ(sent->front(), 0);
  }
}
