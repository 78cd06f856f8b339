#include <gtest/gtest.h>

#include "core/programs/system_programs.h"
#include "tests/core/test_program_support.h"

using namespace qx::programs;
using namespace qx::programs::test;

namespace {
Bytes name20(const std::string& text) {
  Bytes field(20, 0);
  std::copy_n(text.begin(), std::min<std::size_t>(text.size(), 20), field.begin());
  return field;
}
Bytes slice(const Bytes& b, std::size_t from, std::size_t n) {
  return Bytes(b.begin() + static_cast<std::ptrdiff_t>(from),
               b.begin() + static_cast<std::ptrdiff_t>(from + n));
}
}  // namespace

TEST(Program0501, FunctionsAndExpectedDigitsTravelPlusOne) {
  ProgramFixture f;
  Bytes pairs = bytesOf({1, 2}) + repeated(16, 1) + bytesOf({0, 3});
  f.link.addWholeReply(501, reply(6, item(0, pairs) + item(1, bytesOf({1}))));
  ReceiveProgram0501(f.s);
  const auto& plan = f.db->g_numbering_plan;
  EXPECT_EQ(plan.digit_function[0], DIGIT_FUNCTION_OPERATOR);
  EXPECT_EQ(plan.expected_digits[0], 1);
  EXPECT_EQ(plan.digit_function[9], -1);
  EXPECT_EQ(plan.expected_digits[9], 2);
  EXPECT_EQ(plan.single_digit_access, 1);

  f.db->g_numbering_plan.digit_function[2] = DIGIT_FUNCTION_EXTENSION;
  f.db->g_numbering_plan.expected_digits[2] = 1;
  SendProgram0501(f.s);
  Bytes tail = tailOf(f.link.calls.at(0));
  ASSERT_EQ(tail.size(), 25u);
  EXPECT_EQ(slice(tail, 6, 2), bytesOf({0x02, 0x02}));
}

TEST(Program0502, DecodesStraightIntoTheTables) {
  ProgramFixture f;
  f.db->g_station_name.fill("old");
  f.db->g_station_ext_number.fill("old");
  Bytes numbers = bytesOf({0xFF, 0xFF, 0x03, 0xE8, 0x00, 0x00});
  Bytes vmNames = name20("Voice Mail One") + name20(std::string(20, 'Z'));
  f.link.addWholeReply(502, reply(6, item(0, numbers) + item(3, vmNames)));
  EXPECT_EQ(ReceiveProgram0502(f.s), ReceiveOutcome::Received);
  EXPECT_EQ(f.db->g_station_ext_number[0], "UND");
  EXPECT_EQ(f.db->g_station_ext_number[1], "1000");
  EXPECT_EQ(f.db->g_station_ext_number[2], "0");
  EXPECT_EQ(f.db->g_station_ext_number[3], "old") << "a short item stops at its end";
  EXPECT_EQ(f.db->g_station_name[200], "Voice Mail One");
  EXPECT_EQ(f.db->g_station_name[201], std::string(20, 'Z'));
  EXPECT_EQ(f.db->g_station_name[0], "old") << "no item, no change";
  EXPECT_EQ(f.db->g_station_name[150], "old");

  // a reply of the header alone changes nothing and still counts as received
  ProgramFixture g;
  g.db->g_station_name.fill("kept");
  g.link.addWholeReply(502, reply(6, {}));
  EXPECT_EQ(ReceiveProgram0502(g.s), ReceiveOutcome::Received);
  EXPECT_EQ(g.db->g_station_name[5], "kept");
}

TEST(Program0502, SentItemsAndLengths) {
  ProgramFixture f;
  f.db->g_station_ext_number.fill("UND");
  f.db->g_station_ext_number[1] = "100";
  f.db->g_station_name[0] = std::string(25, 'a');
  f.db->g_station_ext_number[200] = "201";
  SendProgram0502(f.s);
  const WriteCall& call = f.link.calls.at(0);
  EXPECT_EQ(call.form, FrameForm::ChunkedIfLong);
  Bytes tail = tailOf(call);
  ASSERT_EQ(tail.size(), 3003u);
  EXPECT_EQ(slice(tail, 0, 7), bytesOf({0x00, 0x81, 0x00, 0xFF, 0xFF, 0x00, 0x64}));
  EXPECT_EQ(slice(tail, 259, 4), bytesOf({0x01, 0x10, 0x00, 0xC9}));
  EXPECT_EQ(slice(tail, 277, 3), bytesOf({0x02, 0x8A, 0x00}));
  EXPECT_EQ(slice(tail, 280, 21), Bytes(20, 'a') + bytesOf({0}));
  EXPECT_EQ(slice(tail, 2840, 3), bytesOf({0x03, 0x80, 0xA0}));
}

TEST(Program0503, ModelDecidesTrunkCountAndNameTable) {
  ProgramFixture big(MODEL_QX2000);
  Bytes numbers;
  for (int t = 0; t < 64; ++t) numbers = numbers + bytesOf({0x01, t});
  big.link.addWholeReply(503, reply(6, item(0, numbers) + item(1, name20("Main Line"))));
  ReceiveProgram0503(big.s);
  EXPECT_EQ(big.db->g_trunk_ext_number[63], std::to_string(0x013F));
  EXPECT_EQ(big.db->g_trunk_name[0], "Main Line");
  EXPECT_EQ(big.db->g_trunk_name_copy[0], "Main Line");

  ProgramFixture small(MODEL_QX1000);
  small.db->g_trunk_ext_number.fill("keep");
  small.link.addWholeReply(503, reply(6, item(0, numbers)));
  ReceiveProgram0503(small.s);
  EXPECT_EQ(small.db->g_trunk_ext_number[5], std::to_string(0x0105));
  EXPECT_EQ(small.db->g_trunk_ext_number[6], "keep");

  small.db->g_trunk_name.fill("edited elsewhere");
  small.db->g_trunk_name_copy[0] = "Copy";
  SendProgram0503(small.s);
  Bytes tail = tailOf(small.link.calls.at(0));
  ASSERT_EQ(tail.size(), 138u);
  EXPECT_EQ(slice(tail, 0, 3), bytesOf({0x00, 0x80, 0x0C}));
  EXPECT_EQ(slice(tail, 15, 3), bytesOf({0x01, 0x80, 0x78}));
  EXPECT_EQ(slice(tail, 18, 4), bytesOf({'C', 'o', 'p', 'y'}));

  SendProgram0503(big.s);
  EXPECT_EQ(tailOf(big.link.calls.at(0)).size(), 1414u);
}

TEST(Program0503, EveryOneOfItsChangeFlagsTriggersAndIsCleared) {
  for (int entry : {30, 31, 32}) {
    ProgramFixture f;
    const ProgramDef* def = systemProgramDef(503, MODEL_QX2000);
    f.changes->g_page_modified[entry] = 1;
    EXPECT_TRUE(changeFlagsSet(*def, *f.changes)) << entry;
    SendProgram0503(f.s);
    EXPECT_EQ(f.changes->g_page_modified[entry].load(), 0) << entry;
  }
}

TEST(Program0510And0511, GroupsByIndexWithRingCodes) {
  ProgramFixture f;
  Bytes group0 = groupStart(0) + item(0, bytesOf({0x00, 0xC8})) + item(1, name20("Sales")) +
                 item(2, bytesOf({0xFF, 0xFF})) + item(3, bytesOf({0x04})) + kGroupEnd;
  Bytes group5 = groupStart(5) + item(3, bytesOf({0x02})) + kGroupEnd;
  Bytes beyond = groupStart(8) + item(3, bytesOf({0x05})) + kGroupEnd;
  f.db->g_acd_ring_type.fill(9);
  f.link.addWholeReply(510, reply(4, group5 + group0 + beyond));
  EXPECT_EQ(ReceiveProgram0510(f.s), ReceiveOutcome::Received);
  EXPECT_EQ(f.db->g_acd_master_ext[0], "200");
  EXPECT_EQ(f.db->g_acd_name[0], "Sales");
  EXPECT_EQ(f.db->g_acd_overflow[0], "UND");
  EXPECT_EQ(f.db->g_acd_ring_type[0], GROUP_RING_TYPE_B);
  EXPECT_EQ(f.db->g_acd_ring_type[5], qx::core::heldCell(2, true))
      << "a code outside the list is kept as received, marked: 2 is also Type B's value";
  EXPECT_EQ(f.db->g_acd_ring_type[7], 9);

  f.link.addWholeReply(511, reply(4, groupStart(3) + item(2, bytesOf({0x01})) + kGroupEnd));
  ReceiveProgram0511(f.s);
  EXPECT_EQ(f.db->g_ring_group_ring_type[3], GROUP_RING_STANDARD);

  f.db->g_acd_ring_type = {GROUP_RING_TYPE_C, GROUP_RING_STANDARD, 7, 0, 0, 0, 0, 0};
  SendProgram0510(f.s);
  const WriteCall& call = f.link.calls.at(0);
  ASSERT_EQ(call.frames.size(), 8u);
  for (int g = 0; g < 8; ++g) EXPECT_EQ(headOf(call, g), bytesOf({0x57, 0x03, 0x05, 0x10, 0, g}));
  EXPECT_EQ(tailOf(call, 0).size(), 33u);
  EXPECT_EQ(tailOf(call, 0).back(), 5);
  EXPECT_EQ(tailOf(call, 1).back(), 1);
  EXPECT_EQ(tailOf(call, 2).back(), 7) << "a code of no ring type goes back as it came";
  SendProgram0511(f.s);
  EXPECT_EQ(tailOf(f.link.calls.at(1), 0).size(), 29u);
  EXPECT_EQ(f.link.calls.at(1).logCode, 511);
}

TEST(Program0610And0801, PackedCodesAndMessageOrder) {
  struct Code {
    int byte;
    std::string text;
  };
  const Code codes[] = {{0x9A, "90"}, {0x90, "9"}, {0x1B, "1*"}, {0x00, ""},   {0x0A, ""},
                        {0x12, "12"}, {0xA0, "0"}, {0xB0, "*"},  {0xCF, "#P"}, {0x55, "55"}};
  Bytes item0;
  for (const Code& c : codes) item0.push_back(static_cast<std::uint8_t>(c.byte));
  ProgramFixture f;
  f.link.addWholeReply(610, reply(6, item(0, item0)));
  ReceiveProgram0610(f.s);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(f.db->g_pbx_access_code[i], codes[i].text) << i;

  f.db->g_pbx_access_code = {"9", "12", "0", "90", "*", "", "", "", "", ""};
  SendProgram0610(f.s);
  Bytes tail = tailOf(f.link.calls.at(0));
  EXPECT_EQ(tail, bytesOf({0x00, 0x0A, 0x90, 0x12, 0xA0, 0x9A, 0xB0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(headOf(f.link.calls.at(0)), bytesOf({0x57, 0x03, 0x06, 0x10, 0xFF, 0xFF}));

  Bytes messages;
  for (int m = 1; m <= 16; ++m) messages = messages + name20("Message " + std::to_string(m));
  f.link.addWholeReply(801, reply(6, item(0, messages)));
  ReceiveProgram0801(f.s);
  EXPECT_EQ(f.db->g_display_message[0], "Message 1");
  EXPECT_EQ(f.db->g_display_message[9], "Message 2");
  EXPECT_EQ(f.db->g_display_message[1], "Message 9");
  EXPECT_EQ(f.db->g_display_message[8], "Message 16");
  SendProgram0801(f.s);
  Bytes sent = tailOf(f.link.calls.at(1));
  EXPECT_EQ(slice(sent, 0, 3), bytesOf({0x00, 0x81, 0x40}));
  EXPECT_EQ(slice(sent, 3, 320), messages);
}
