#include <gtest/gtest.h>

#include "core/programs/system_programs.h"
#include "tests/core/test_program_support.h"

using namespace qx::programs;
using namespace qx::programs::test;

TEST(Program0101, ReceivedBitsLandInTheirRows) {
  struct Case {
    const char* what;
    Bytes classOneItem0;
    std::vector<int> rowsSet;
  };
  const Case cases[] = {
      {"01 00 00 80", bytesOf({0x01, 0x00, 0x00, 0x80}), {24, 7}},
      {"byte 2 bit 1 is trunk camp-on", bytesOf({0x00, 0x00, 0x02, 0x00}), {2}},
      {"byte 3 bit 2 is camp-on busy station", bytesOf({0x00, 0x00, 0x00, 0x04}), {9}},
      {"byte 1 all bits", bytesOf({0x00, 0xFF, 0x00, 0x00}), {16, 17, 18, 19, 20, 21, 22, 23}},
  };
  for (const Case& c : cases) {
    ProgramFixture f;
    for (auto& row : f.db->g_cos_option) row.fill(7);
    Bytes item0 = c.classOneItem0 + repeated(56, 0);
    f.link.addWholeReply(101, reply(6, item(0, item0)));
    EXPECT_EQ(ReceiveProgram0101(f.s), ReceiveOutcome::Received);
    for (int row = 0; row < 32; ++row) {
      bool set = std::find(c.rowsSet.begin(), c.rowsSet.end(), row) != c.rowsSet.end();
      EXPECT_EQ(f.db->g_cos_option[row][0], set ? 1 : 0) << c.what << " row " << row;
    }
    EXPECT_EQ(f.db->g_cos_option[40][0], 7) << "item 1 absent leaves its rows";
    EXPECT_EQ(f.db->g_cos_option[44][0], 7);
    EXPECT_EQ(f.changes->g_program_received[qx::core::RECEIVED_0101].load(), 1);
  }
}

TEST(Program0101, Item1ByteZeroAndRow44AreNeverTouched) {
  ProgramFixture f;
  for (auto& row : f.db->g_cos_option) row.fill(7);
  Bytes item1;
  for (int c = 0; c < 15; ++c) item1 = item1 + bytesOf({0xFF, 0x00, 0x00, 0x00});
  f.link.addWholeReply(101, reply(6, item(1, item1)));
  ReceiveProgram0101(f.s);
  for (int row = 32; row < 57; ++row) EXPECT_EQ(f.db->g_cos_option[row][3], row == 44 ? 7 : 0);
}

TEST(Program0101, SentTailPacksBitsPerClass) {
  struct Case {
    const char* what;
    int row, cos;
    std::size_t offset;
    int byte;
  };
  const Case cases[] = {
      {"camp-on busy station, class 1", 9, 0, 6, 0x04},
      {"call screening, class 15", 56, 14, 122, 0x80},
      {"night mode, class 2", 24, 1, 7, 0x01},
      {"row 44 sends nothing", 44, 0, 0, 0xFF},
  };
  for (const Case& c : cases) {
    ProgramFixture f;
    f.db->g_cos_option[c.row][c.cos] = 1;
    f.changes->g_page_modified[3] = 1;
    f.changes->g_program_changed[9] = 1;
    EXPECT_EQ(SendProgram0101(f.s), SendOutcome::Sent);
    ASSERT_EQ(f.link.calls.size(), 1u);
    const WriteCall& call = f.link.calls[0];
    EXPECT_EQ(headOf(call), bytesOf({0x57, 0x03, 0x01, 0x01, 0xFF})) << c.what;
    Bytes expected =
        bytesOf({0xFF, 0x00, 0x3C}) + repeated(60, 0) + bytesOf({0x01, 0x3C}) + repeated(60, 0);
    if (c.byte != 0xFF) expected[c.offset] = static_cast<std::uint8_t>(c.byte);
    EXPECT_EQ(tailOf(call), expected) << c.what;
    EXPECT_TRUE(call.runLength);
    EXPECT_EQ(call.answerLength, 13);
    EXPECT_EQ(f.changes->g_page_modified[3].load(), 0);
    EXPECT_EQ(f.changes->g_program_changed[9].load(), 0);
  }
}

TEST(Program0201, ItemsDecodeAndEncode) {
  ProgramFixture f;
  Bytes stream = item(8, bytesOf({0x00, 0xC8})) + item(13, bytesOf({0x01, 0x00, 0x02, 0x03})) +
                 item(0, bytesOf({0x01}));
  f.link.addWholeReply(201, reply(6, stream));
  f.db->g_system_options.name_format = 1;
  EXPECT_EQ(ReceiveProgram0201(f.s), ReceiveOutcome::Received);
  const auto& so = f.db->g_system_options;
  EXPECT_EQ(so.voice_mail_master, "200");
  EXPECT_EQ(so.relay1_type, 1);
  EXPECT_EQ(so.relay1_page_zone, 0);
  EXPECT_EQ(so.relay2_type, 2);
  EXPECT_EQ(so.relay2_page_zone, 3);
  EXPECT_EQ(so.call_waiting_tone, 1);
  EXPECT_EQ(so.name_format, 1) << "absent items keep their value";

  ProgramFixture g;
  g.db->g_system_options.voice_mail_master = "UND";
  SendProgram0201(g.s);
  const WriteCall& call = g.link.calls.at(0);
  Bytes tail = tailOf(call);
  ASSERT_EQ(tail.size(), 52u);
  EXPECT_EQ(headOf(call), bytesOf({0x57, 0x03, 0x02, 0x01, 0xFF, 0xFF}));
  EXPECT_EQ(Bytes(tail.begin() + 24, tail.begin() + 28), bytesOf({0x08, 0x02, 0xFF, 0xFF}));
  EXPECT_EQ(Bytes(tail.end() - 6, tail.end()), bytesOf({0x0E, 0x01, 0x00, 0x0F, 0x01, 0x00}));
  EXPECT_FALSE(call.runLength);
  g.db->g_system_options.voice_mail_master = "201";
  SendProgram0201(g.s);
  Bytes second = tailOf(g.link.calls.at(1));
  EXPECT_EQ(Bytes(second.begin() + 26, second.begin() + 28), bytesOf({0x00, 0xC9}));
}

TEST(Program0202, RingSourceNumberHasNoUndefinedValue) {
  struct Case {
    Bytes item2;
    int type;
    std::string number;
  };
  const Case cases[] = {{bytesOf({0x02, 0x00, 0x05}), 2, "5"},
                        {bytesOf({0x00, 0xFF, 0xFF}), 0, "65535"}};
  for (const Case& c : cases) {
    ProgramFixture f;
    f.link.addWholeReply(202, reply(6, item(2, c.item2)));
    ReceiveProgram0202(f.s);
    EXPECT_EQ(f.db->g_ring_over_page.ring_source_type, c.type);
    EXPECT_EQ(f.db->g_ring_over_page.ring_source_number, c.number);
  }
  ProgramFixture f;
  f.db->g_ring_over_page.ring_source_number = "UND";
  SendProgram0202(f.s);
  Bytes tail = tailOf(f.link.calls.at(0));
  ASSERT_EQ(tail.size(), 14u);
  EXPECT_EQ(Bytes(tail.begin() + 6, tail.begin() + 11), bytesOf({0x02, 0x03, 0x00, 0x00, 0x00}));
}

TEST(Program0203, LengthFollowsTheModelOnSendOnly) {
  ProgramFixture big(MODEL_QX2000);
  SendProgram0203(big.s);
  const WriteCall& all = big.link.calls.at(0);
  EXPECT_EQ(headOf(all), bytesOf({0x57, 0x03, 0x02, 0x03, 0xFF}));
  EXPECT_EQ(tailOf(all), bytesOf({0xFF, 0x00, 0x40}) + repeated(64, 0));
  EXPECT_EQ(all.answerLength, 13);

  ProgramFixture small(MODEL_QX1000);
  for (int t = 0; t < 64; ++t) small.db->g_trunk_una_mode[t] = t % 4;
  SendProgram0203(small.s);
  EXPECT_EQ(tailOf(small.link.calls.at(0)), bytesOf({0xFF, 0x00, 0x06, 0, 1, 2, 3, 0, 1}));
  EXPECT_EQ(small.link.calls.at(0).answerLength, 11);

  // a QX1000 reply still fills all 64 trunks
  Bytes modes(64, 2);
  small.link.addWholeReply(203, reply(6, item(0, modes)));
  ReceiveProgram0203(small.s);
  EXPECT_EQ(small.db->g_trunk_una_mode[63], 2);
}

TEST(Program0301, OperatorsSpeedDialAndModemText) {
  ProgramFixture f;
  f.db->g_system_options_1.speed_dial_digits = 2;
  Bytes stream = item(2, bytesOf({0xFF, 0xFF})) + item(4, bytesOf({0x01, 0x2C})) +
                 item(5, bytesOf({3})) + item(8, bytesOf({0x00, 0x01}));
  f.link.addWholeReply(301, reply(6, stream));
  ReceiveProgram0301(f.s);
  const auto& s1 = f.db->g_system_options_1;
  EXPECT_EQ(s1.operator_ext[1], "UND");
  EXPECT_EQ(s1.operator_ext[3], "300");
  EXPECT_EQ(s1.speed_dial_digits, 1);
  EXPECT_EQ(s1.smdr_port, 1);

  // a digit count the system cannot mean is refused, the choice stays in range
  f.link.addWholeReply(301, reply(6, item(5, bytesOf({9}))));
  ReceiveProgram0301(f.s);
  EXPECT_EQ(f.db->g_system_options_1.speed_dial_digits, 1);

  f.db->g_system_options_1.speed_dial_digits = 2;
  f.db->g_system_options_1.modem_init_string = std::string(40, 'M');
  SendProgram0301(f.s);
  Bytes tail = tailOf(f.link.calls.at(0));
  ASSERT_EQ(tail.size(), 78u);
  EXPECT_EQ(Bytes(tail.begin() + 19, tail.begin() + 22), bytesOf({0x05, 0x01, 0x04}));
  EXPECT_EQ(Bytes(tail.begin() + 38, tail.begin() + 40), bytesOf({0x0B, 0x20}));
  EXPECT_EQ(Bytes(tail.begin() + 40, tail.begin() + 72), Bytes(32, 'M'));
}

TEST(Program0302, NameAndDialDigitPhone) {
  ProgramFixture f;
  Bytes letters(24, 'N');
  Bytes phone = bytesOf({1, 2, 3, 10, 11, 12, 0, 4}) + repeated(16, 5);
  f.link.addWholeReply(302, reply(6, item(0, letters) + item(1, phone)));
  ReceiveProgram0302(f.s);
  EXPECT_EQ(f.db->g_system_identification.name, std::string(24, 'N'));
  EXPECT_EQ(f.db->g_system_identification.phone, "1230*#");

  f.db->g_system_identification.phone = "9#12";
  SendProgram0302(f.s);
  Bytes tail = tailOf(f.link.calls.at(0));
  ASSERT_EQ(tail.size(), 58u);
  EXPECT_EQ(Bytes(tail.begin() + 26, tail.begin() + 52),
            bytesOf({0x01, 0x18, 0x09, 0x0C, 0x01, 0x02}) + repeated(20, 0));
}

TEST(ProgramTimers, ItemsAreSixteenBitsOrOneByte) {
  ProgramFixture f;
  f.link.addWholeReply(401,
                       reply(6, item(0, bytesOf({0x01, 0x2C})) + item(1, bytesOf({0xFF, 0xFF}))));
  f.link.addWholeReply(402, reply(6, item(16, bytesOf({0x01}))));
  f.link.addWholeReply(404, reply(6, item(0, bytesOf({0x00, 0x02})) + item(1, bytesOf({0x02}))));
  f.db->g_station_timers.ring_no_answer_hunt = 9;
  f.link.addWholeReply(403, reply(6, item(0, bytesOf({0x00, 0x05}))));
  ReceiveProgram0401(f.s);
  ReceiveProgram0402(f.s);
  ReceiveProgram0403(f.s);
  ReceiveProgram0404(f.s);
  EXPECT_EQ(f.db->g_system_timers.park_recall, 300);
  EXPECT_EQ(f.db->g_system_timers.modem_reserve, 65535);
  EXPECT_EQ(f.db->g_trunk_timers.codec_method, 1);
  EXPECT_EQ(f.db->g_analog_station_timers.rotary_dial_type, 2);
  EXPECT_EQ(f.db->g_analog_station_timers.country, 2);
  EXPECT_EQ(f.db->g_station_timers.ring_no_answer_hunt, 9);
  EXPECT_EQ(f.changes->g_program_received[qx::core::RECEIVED_0401 + 2].load(), 1);
}

TEST(ProgramTimers, LargeModelTimersAreNotRequestedOnTheQx1000) {
  ProgramFixture f(MODEL_QX1000);
  for (auto receive :
       {ReceiveProgram0405, ReceiveProgram0406, ReceiveProgram0407, ReceiveProgram0408})
    EXPECT_EQ(receive(f.s), ReceiveOutcome::Skipped);
  EXPECT_TRUE(f.link.requests.empty());
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(f.changes->g_program_received[qx::core::RECEIVED_0401 + 4 + i].load(), 0);
}

TEST(ProgramTimers, SentTailsAndTheFlagsEachSenderClears) {
  struct Case {
    SendOutcome (*send)(ProgramSession&);
    std::size_t tailBytes;
    int page, changed;
    std::uint16_t answer;
  };
  const Case cases[] = {{SendProgram0401, 76, 15, 15, 47}, {SendProgram0402, 110, 16, 16, 67},
                        {SendProgram0403, 48, 17, 17, 35}, {SendProgram0404, 61, 18, 18, 44},
                        {SendProgram0405, 64, 19, 19, 44}, {SendProgram0406, 36, 20, 22, 43},
                        {SendProgram0407, 64, 21, 21, 44}, {SendProgram0408, 40, 22, 20, 43}};
  for (const Case& c : cases) {
    ProgramFixture f;
    f.changes->g_page_modified[c.page] = 1;
    f.changes->g_program_changed[c.changed] = 1;
    f.db->g_system_timers.park_recall = 300;
    f.db->g_trunk_timers.camp_on = 16;
    EXPECT_EQ(c.send(f.s), SendOutcome::Sent);
    const WriteCall& call = f.link.calls.at(0);
    EXPECT_EQ(tailOf(call).size(), c.tailBytes) << call.logCode;
    EXPECT_EQ(call.answerLength, c.answer);
    EXPECT_FALSE(call.runLength);
    EXPECT_EQ(f.changes->g_page_modified[c.page].load(), 0) << call.logCode;
    EXPECT_EQ(f.changes->g_program_changed[c.changed].load(), 0) << call.logCode;
  }
  ProgramFixture f;
  f.db->g_system_timers.park_recall = 300;
  SendProgram0401(f.s);
  Bytes first = tailOf(f.link.calls[0]);
  EXPECT_EQ(Bytes(first.begin(), first.begin() + 4), bytesOf({0x00, 0x02, 0x01, 0x2C}));
  f.db->g_trunk_timers.codec_method = 1;
  SendProgram0402(f.s);
  Bytes tail = tailOf(f.link.calls[1]);
  EXPECT_EQ(Bytes(tail.begin() + 64, tail.begin() + 67), bytesOf({0x10, 0x01, 0x01}));
}
