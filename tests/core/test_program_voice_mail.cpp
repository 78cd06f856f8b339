// The voice-mail programs 8001 to 8008: golden items both ways, the mailbox types, the answer
// table times and dates, the dial action keys and the flags of a send.
#include <gtest/gtest.h>

#include "core/datafile/layout_voice_mail.h"
#include "core/programs/send_table.h"
#include "core/programs/voice_mail_programs.h"
#include "tests/core/test_program_station_support.h"

using namespace qx::programs;
using namespace qx::programs::test;
using namespace qx::core;

namespace {

// The item stream of a frame: the tail past `skip` index bytes.
Bytes itemsOf(const WriteCall& call, std::size_t frame, std::size_t skip) {
  const Bytes tail = tailOf(call, frame);
  return bytesAt(tail, skip, tail.size() - skip);
}

// The value bytes of item `number` in an item stream.
Bytes itemIn(const Bytes& items, unsigned number) {
  std::size_t at = 0;
  while (at + 2 <= items.size()) {
    const unsigned n = items[at];
    const std::size_t length = items[at + 1];
    if (n == number) return bytesAt(items, at + 2, length);
    at += 2 + length;
  }
  return {};
}

std::vector<int> frameIndexes(const WriteCall& call) {
  std::vector<int> out;
  for (const WriteFrame& frame : call.frames) out.push_back(frame.index);
  return out;
}

int& masterValue(SystemDatabase& db, int row, int column) {
  return db.g_vm_master_mailbox
      .value[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}
std::string& masterText(SystemDatabase& db, int row, int column) {
  return db.g_vm_master_mailbox
      .text[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}
int& routingValue(SystemDatabase& db, int row, int column) {
  return db.g_vm_routing_mailbox
      .value[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

// A field of answer table `table` (1..8).
int& answerValue(SystemDatabase& db, std::size_t field, int table) {
  return db.g_vm_answer_schedule.value[field][static_cast<std::size_t>(vmAnswerColumn(table, 0))];
}
std::string& answerText(SystemDatabase& db, std::size_t field, int table) {
  return db.g_vm_answer_schedule.text[field][static_cast<std::size_t>(vmAnswerColumn(table, 0))];
}

// The dial action cell of table t (1..16) and wire item k (0 the time-out, 1..12 the keys).
std::size_t dialRow(int table, int item) {
  const int key = item == 0 ? qx::datafile::DA_KEY_TIMEOUT : item - 1;
  return static_cast<std::size_t>(
      qx::datafile::dialActionRow(qx::datafile::dialActionSlot(table), key));
}
std::size_t dialColumn(int table) {
  return static_cast<std::size_t>(qx::datafile::dialActionColumn(table));
}

}  // namespace

// ---- 8001 to 8004 --------------------------------------------------------------------------

TEST(Program8001, TypeAndMasterExtension) {
  StationFixture f;
  f.db->g_vm_master_extension = "UND";
  f.changes->g_vm_setup_modified = 1;
  f.changes->g_program_changed.set(CHANGED_8001, 1);
  ASSERT_EQ(SendProgram8001(f.s), SendOutcome::Sent);
  const WriteCall& call = f.link.calls.at(0);
  EXPECT_EQ(headOf(call), bytesOf({0x57, 0x03, 0x80, 0x01}));
  EXPECT_EQ(tailOf(call), bytesOf({0xFF, 0xFF, 0x00, 0x01, 0x00, 0x01, 0x02, 0xFF, 0xFF}));
  EXPECT_EQ(call.answerLength, 11);
  EXPECT_EQ(f.changes->g_vm_setup_modified.load(), 0);
  EXPECT_EQ(f.changes->g_program_changed.get(CHANGED_8001), 0);

  f.db->g_vm_master_extension = "312";
  SendProgram8001(f.s);
  EXPECT_EQ(itemIn(itemsOf(f.link.calls.back(), 0, 2), 1), bytesOf({0x01, 0x38}));

  const std::pair<Bytes, std::string> destinations[] = {
      {{0x00, 0x05}, "5"}, {{0xFF, 0xFF}, "UND"}, {{0x03, 0xE8}, "UND"}, {{0x03, 0xE7}, "999"}};
  for (const auto& [wire, text] : destinations) {
    StationFixture g;
    g.link.addWholeReply(8001, reply(6, item(0, {3}) + item(1, wire)));
    ASSERT_EQ(ReceiveProgram8001(g.s), ReceiveOutcome::Received);
    EXPECT_EQ(g.db->g_vm_master_extension, text);
    EXPECT_EQ(g.db->g_vm_type, VM_TYPE_CARD);
    EXPECT_EQ(g.changes->g_program_received.get(RECEIVED_8001), 1);
  }
}

TEST(Program8002, PortOptionsBothWays) {
  StationFixture f;
  f.link.addWholeReply(8002,
                       reply(6, item(0, textBytes("VOICE MAIL", 20)) + item(1, {4}) + item(4, {8}) +
                                    item(5, {0x03, 0xE8}) + item(6, {1, 0, 1, 0, 0, 0, 0, 0, 1})));
  ASSERT_EQ(ReceiveProgram8002(f.s), ReceiveOutcome::Received);
  const auto& o = f.db->g_vm_port_options;
  EXPECT_EQ(o.name, "VOICE MAIL");
  EXPECT_EQ(o.cos, 4);
  EXPECT_EQ(o.dial9_group, 8);
  EXPECT_EQ(o.operator_extension, "1000") << "item 5 keeps numbers of 1000 and more";
  const int access[] = {1, 0, 1, 0, 0, 0, 0, 0, 1};
  for (std::size_t g = 0; g < 9; ++g) EXPECT_EQ(o.trunk_group_access[g], access[g]);

  SendProgram8002(f.s);
  Bytes items = itemsOf(f.link.calls.at(0), 0, 2);
  EXPECT_EQ(items.size(), 49u);
  EXPECT_EQ(itemIn(items, 0), textBytes("VOICE MAIL", 20));
  EXPECT_EQ(itemIn(items, 4), bytesOf({8}));
  EXPECT_EQ(itemIn(items, 5), bytesOf({0x03, 0xE8}));
  EXPECT_EQ(itemIn(items, 6), bytesOf({1, 0, 1, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(f.link.calls.at(0).answerLength, 32);

  f.db->g_vm_port_options.name = std::string(25, 'N');
  f.db->g_vm_port_options.operator_extension = "";
  SendProgram8002(f.s);
  items = itemsOf(f.link.calls.at(1), 0, 2);
  EXPECT_EQ(itemIn(items, 0), Bytes(20, 'N'));
  EXPECT_EQ(itemIn(items, 5), bytesOf({0x00, 0x00})) << "an empty text is no UND";

  StationFixture g;
  g.link.addWholeReply(8002, reply(6, item(0, Bytes(20, 'Z')) + item(5, {0xFF, 0xFF})));
  ReceiveProgram8002(g.s);
  EXPECT_EQ(g.db->g_vm_port_options.name, std::string(20, 'Z'));
  EXPECT_EQ(g.db->g_vm_port_options.operator_extension, "UND");
}

TEST(Program8003, TrunkLineAccessTwoBitsPerTrunk) {
  StationFixture f;
  f.link.addWholeReply(8003,
                       reply(6, item(0, bytesOf({0xE4}) + repeated(14, 0) + bytesOf({0xFF}))));
  ASSERT_EQ(ReceiveProgram8003(f.s), ReceiveOutcome::Received);
  const int first[] = {0, 1, 2, 3};
  for (int t = 0; t < 4; ++t) EXPECT_EQ(f.db->g_vm_trunk_line_access[t], first[t]);
  for (int t = 60; t < 64; ++t) EXPECT_EQ(f.db->g_vm_trunk_line_access[t], 3);

  f.db->g_vm_trunk_line_access.fill(0);
  f.db->g_vm_trunk_line_access[0] = 3;
  f.db->g_vm_trunk_line_access[1] = 1;
  f.db->g_vm_trunk_line_access[3] = 2;
  SendProgram8003(f.s);
  EXPECT_EQ(tailOf(f.link.calls.at(0)),
            bytesOf({0xFF, 0xFF, 0x00, 0x10, 0x87}) + repeated(15, 0x00));
}

TEST(Program8004, BuiltInVoiceMailOptions) {
  StationFixture f;
  f.db->g_vm_options.fax_transfer_extension = "kept";
  f.db->g_vm_options.subscriber_message_length = 77;
  f.link.addWholeReply(8004, reply(6, item(7, {5}) + item(12, {1})));
  ASSERT_EQ(ReceiveProgram8004(f.s), ReceiveOutcome::Received);
  EXPECT_EQ(f.db->g_vm_options.notify_interval, 5);
  EXPECT_EQ(f.db->g_vm_options.pager_retry_until_ack, 1);
  EXPECT_EQ(f.db->g_vm_options.fax_transfer_extension, "kept");
  EXPECT_EQ(f.db->g_vm_options.subscriber_message_length, 77);

  f.link.addWholeReply(8004, reply(6, item(0, {0x0F, 0xFF}) + item(3, {0x00, 0xC8}) +
                                          item(4, textBytes("5551234", 12))));
  ReceiveProgram8004(f.s);
  EXPECT_EQ(f.db->g_vm_options.subscriber_message_length, 4095);
  EXPECT_EQ(f.db->g_vm_options.fax_transfer_extension, "200");
  EXPECT_EQ(f.db->g_vm_options.pager_callback_number, "5551234");

  f.db->g_vm_options.pager_callback_number = "12345678901234";
  f.db->g_vm_options.fax_transfer_extension = "";
  f.db->g_vm_options.busy_notify_interval = 9;
  SendProgram8004(f.s);
  const Bytes items = itemsOf(f.link.calls.at(0), 0, 2);
  EXPECT_EQ(items.size(), 53u);
  EXPECT_EQ(itemIn(items, 0), bytesOf({0x0F, 0xFF}));
  EXPECT_EQ(itemIn(items, 3), bytesOf({0x00, 0x00}));
  EXPECT_EQ(itemIn(items, 4), textBytes("123456789012", 12));
  EXPECT_EQ(itemIn(items, 8), bytesOf({9}));
  EXPECT_EQ(f.link.calls.at(0).answerLength, 38);
}

// ---- 8005, 8006 ----------------------------------------------------------------------------

TEST(Program8005, GroupsFindTheirColumnsAndTypesChooseTheRows) {
  StationFixture f;
  masterValue(*f.db, 10, 3) = 4;  // column 3 was a directory mailbox before the reply
  const Bytes stream = groupStart(312) + item(0, {1}) + item(2, {30}) + kGroupEnd +  // UCD 1
                       groupStart(328) + item(0, {3}) + item(5, {0x01, 0x58}) + kGroupEnd +  // RG 1
                       groupStart(315) + item(2, {44}) + item(0, {1}) + item(3, {9}) +
                       kGroupEnd +                                                   // UCD 4
                       groupStart(320) + item(0, {2}) + item(19, {1}) + kGroupEnd +  // no mailbox
                       groupStart(319) + item(0, {0}) + item(5, {0x01, 0x59}) + item(20, {3}) +
                       item(21, {8}) + kGroupEnd + groupStart(335) + item(20, {0}) + item(21, {9}) +
                       item(5, {0x03, 0xE8}) + kGroupEnd + groupStart(336) + item(0, {4}) +
                       kGroupEnd + groupStart(313) + item(0, {4}) + kGroupEnd;
  f.link.addWholeReply(8005, reply(4, stream));
  ASSERT_EQ(ReceiveProgram8005(f.s), ReceiveOutcome::Received);
  auto& db = *f.db;
  EXPECT_EQ(masterValue(db, 10, 0), 1);
  EXPECT_EQ(masterValue(db, 19, 0), 30) << "call routing STRF time-out";
  EXPECT_EQ(masterValue(db, 10, 8), 3);
  EXPECT_EQ(masterText(db, 16, 8), "344") << "subscriber next call routing mailbox";
  EXPECT_EQ(masterValue(db, 28, 3), 44) << "item 2 before item 0 takes the type held before";
  EXPECT_EQ(masterValue(db, 20, 3), 9);
  for (int c = 0; c < 16; ++c) EXPECT_EQ(masterValue(db, 1, c), 0) << "group 320 wrote nothing";
  EXPECT_EQ(masterText(db, 22, 7), "") << "an undefined mailbox stores no item 5";
  EXPECT_EQ(masterText(db, 16, 7), "");
  EXPECT_EQ(masterValue(db, 33, 7), 2);
  EXPECT_EQ(masterValue(db, 32, 7), 7);
  EXPECT_EQ(masterValue(db, 33, 15), qx::core::heldCell(0, true)) << "apart from position 0";
  EXPECT_EQ(masterValue(db, 32, 15), 9);
  EXPECT_EQ(masterValue(db, 10, 1), 0) << "group 336 ended the reply";
  EXPECT_EQ(f.changes->g_program_received.get(RECEIVED_8001 + 4), 1);
}

TEST(Program8005, SixteenFramesAndUnusedItemsAsZeros) {
  StationFixture f;
  auto& db = *f.db;
  // UCD 1 a call-routing mailbox, UCD 2 a subscriber mailbox, RG 8 a directory mailbox.
  masterValue(db, 10, 0) = 1;
  masterValue(db, 19, 0) = 30;
  masterValue(db, 20, 0) = 9;
  masterValue(db, 0, 0) = 1;
  masterValue(db, 10, 1) = 3;
  masterText(db, 16, 1) = "UND";
  masterValue(db, 28, 1) = 99;  // directory rows of a subscriber mailbox are not sent
  masterValue(db, 33, 1) = 2;
  masterValue(db, 32, 1) = 7;
  masterValue(db, 10, 15) = 4;
  masterValue(db, 28, 15) = 5;
  masterText(db, 27, 15) = "344";
  masterValue(db, 33, 15) = 8;
  f.changes->g_mailbox_modified.mailbox.set(MAILBOX_ROW_8005, 4, 1);
  f.changes->g_vm_master_mailbox_modified = 1;
  ASSERT_TRUE(voiceMailDue<8005>(f.s));
  ASSERT_EQ(SendProgram8005(f.s), SendOutcome::Sent);
  const WriteCall& call = f.link.calls.at(0);
  EXPECT_EQ(frameIndexes(call), (std::vector<int>{312, 313, 314, 315, 316, 317, 318, 319, 328, 329,
                                                  330, 331, 332, 333, 334, 335}));
  EXPECT_EQ(headOf(call), bytesOf({0x57, 0x03, 0x80, 0x05}));
  EXPECT_EQ(bytesAt(tailOf(call, 8), 0, 2), bytesOf({0x01, 0x48}));
  EXPECT_EQ(tailOf(call, 0).size(), 78u);
  const Bytes first = itemsOf(call, 0, 2);
  EXPECT_EQ(bytesAt(first, 0, 18),
            bytesOf({0, 1, 1, 1, 1, 0, 2, 1, 30, 3, 1, 9, 4, 1, 1, 5, 2, 0}));
  const Bytes second = itemsOf(call, 1, 2);
  EXPECT_EQ(bytesAt(second, 0, 19),
            bytesOf({0, 1, 3, 1, 1, 0, 2, 1, 0, 3, 1, 0, 4, 1, 0, 5, 2, 0xFF, 0xFF}));
  EXPECT_EQ(itemIn(second, 20), bytesOf({3}));
  EXPECT_EQ(itemIn(second, 21), bytesOf({8}));
  const Bytes last = itemsOf(call, 15, 2);
  EXPECT_EQ(itemIn(last, 2), bytesOf({5}));
  EXPECT_EQ(itemIn(last, 5), bytesOf({0x01, 0x58}));
  EXPECT_EQ(itemIn(last, 20), bytesOf({8})) << "a code outside the list goes back as it came";
  EXPECT_EQ(call.answerLength, 53);
  EXPECT_EQ(f.changes->g_mailbox_modified.mailbox.get(MAILBOX_ROW_8005, 4), 0);
  EXPECT_EQ(f.changes->g_vm_master_mailbox_modified.load(), 0);
  EXPECT_FALSE(voiceMailDue<8005>(f.s));
}

TEST(Program8006, RoutingMailboxesUseTheStoredDirectoryType) {
  StationFixture f;
  const Bytes stream = groupStart(344) + item(0, {4}) + item(2, {20}) + item(3, {30}) +
                       item(4, {1}) + item(5, {0x01, 0x5A}) + item(9, {4}) + item(10, {2}) +
                       kGroupEnd + groupStart(359) + item(0, {1}) + item(2, {7}) + item(9, {1}) +
                       kGroupEnd + groupStart(343) + item(0, {2}) + kGroupEnd;
  f.link.addWholeReply(8006, reply(4, stream));
  ASSERT_EQ(ReceiveProgram8006(f.s), ReceiveOutcome::Received);
  auto& db = *f.db;
  EXPECT_EQ(routingValue(db, 3, 0), 3);
  EXPECT_EQ(routingValue(db, 12, 0), 20);
  EXPECT_EQ(routingValue(db, 13, 0), 30);
  EXPECT_EQ(routingValue(db, 10, 0), 1);
  EXPECT_EQ(db.g_vm_routing_mailbox.text[11][0], "346");
  EXPECT_EQ(routingValue(db, 17, 0), 4) << "only 1 to 3 are letters";
  EXPECT_EQ(routingValue(db, 16, 0), 1);
  EXPECT_EQ(routingValue(db, 6, 15), 7);
  EXPECT_EQ(routingValue(db, 17, 15), 0);

  routingValue(db, 17, 0) = 0;
  SendProgram8006(f.s);
  const WriteCall& call = f.link.calls.at(0);
  EXPECT_EQ(call.frames.size(), 16u);
  EXPECT_EQ(bytesAt(tailOf(call, 0), 0, 2), bytesOf({0x01, 0x58}));
  EXPECT_EQ(bytesAt(tailOf(call, 15), 0, 2), bytesOf({0x01, 0x67}));
  EXPECT_EQ(tailOf(call, 0).size(), 42u);
  const Bytes items = itemsOf(call, 0, 2);
  EXPECT_EQ(bytesAt(items, 0, 19),
            bytesOf({0, 1, 4, 1, 1, 0, 2, 1, 20, 3, 1, 30, 4, 1, 1, 5, 2, 0x01, 0x5A}));
  EXPECT_EQ(itemIn(items, 9), bytesOf({1}));
  EXPECT_EQ(itemIn(items, 10), bytesOf({2}));
  EXPECT_EQ(call.answerLength, 31);
}

// ---- 8007 ----------------------------------------------------------------------------------

TEST(Program8007, TimesAndDatesSplitByTheirDigits) {
  struct Case {
    int start, end, date;
    int startHour, startMinute, endHour, endMinute, month, day;
  };
  const Case cases[] = {
      {0x0352, 0x06D6, 0x04C9, 8, 50, 17, 50, 11, 24},
      {0x001E, 0xFFFF, 0x02C0, 0, 30, 0, 0, 6, 3},
      {0x003C, 0x0000, 0xFFFF, 0, 0, 0, 0, -1, -1},
      {0x0937, 0x0905, 0x0069, 23, 59, 23, 9, 0, 4},
  };
  for (const Case& c : cases) {
    StationFixture f;
    const Bytes entry = word16(2) + word16(344) + word16(6) + word16(c.start) + word16(c.end) +
                        word16(1) + word16(5) + word16(c.date);
    f.link.addWholeReply(8007, reply(4, groupStart(3) + item(4, entry) + kGroupEnd));
    ASSERT_EQ(ReceiveProgram8007(f.s), ReceiveOutcome::Received);
    auto& db = *f.db;
    EXPECT_EQ(answerValue(db, kVmAnswerStartHourField[0], 3), c.startHour) << c.start;
    EXPECT_EQ(answerValue(db, kVmAnswerStartMinuteField[0], 3), c.startMinute) << c.start;
    EXPECT_EQ(answerValue(db, kVmAnswerEndHourField[0], 3), c.endHour) << c.end;
    EXPECT_EQ(answerValue(db, kVmAnswerEndMinuteField[0], 3), c.endMinute) << c.end;
    EXPECT_EQ(answerValue(db, kVmAnswerFirstDateField[0], 3), c.month) << c.date;
    EXPECT_EQ(answerValue(db, kVmAnswerSecondDateField[0], 3), c.day) << c.date;
    EXPECT_EQ(answerValue(db, kVmAnswerStartDayField[0], 3), 1) << "a day range takes bytes 10-13";
    EXPECT_EQ(answerValue(db, kVmAnswerEndDayField[0], 3), 5);
  }
}

TEST(Program8007, TableItemsAndTheDayOfWeekEntry) {
  StationFixture f;
  auto& db = *f.db;
  answerValue(db, kVmAnswerEndDayField[0], 1) = 6;
  const Bytes dayOfWeek = word16(1) + word16(0x0158) + word16(2) + word16(0x0352) + word16(0x06D6) +
                          word16(4) + word16(4) + word16(0xFFFF);
  const Bytes stream = groupStart(1) + item(0, {1}) + item(1, {0x01, 0x58}) +
                       item(2, {0xFF, 0xFF}) + item(3, {0xFF}) + item(4, dayOfWeek) + kGroupEnd +
                       groupStart(8) + item(3, {3}) + item(2, {0x03, 0xE8}) + kGroupEnd +
                       groupStart(9) + item(3, {5}) + kGroupEnd;
  answerValue(db, VM_ANSWER_NEXT_TABLE, 2) = 7;
  f.link.addWholeReply(8007, reply(4, stream));
  ASSERT_EQ(ReceiveProgram8007(f.s), ReceiveOutcome::Received);
  EXPECT_EQ(answerValue(db, VM_ANSWER_SCHEDULE_OVERRIDE, 1), 1);
  EXPECT_EQ(answerText(db, VM_ANSWER_OVERRIDE_MAILBOX, 1), "344");
  EXPECT_EQ(answerText(db, VM_ANSWER_DEFAULT_MAILBOX, 1), "UND");
  EXPECT_EQ(answerValue(db, VM_ANSWER_NEXT_TABLE, 1), 0);
  EXPECT_EQ(answerValue(db, kVmAnswerTypeField[0], 1), 1);
  EXPECT_EQ(answerText(db, kVmAnswerMailboxField[0], 1), "344");
  EXPECT_EQ(answerValue(db, kVmAnswerStartDayField[0], 1), 2);
  EXPECT_EQ(answerValue(db, kVmAnswerEndDayField[0], 1), 6) << "a day of week keeps its end day";
  EXPECT_EQ(answerValue(db, VM_ANSWER_NEXT_TABLE, 8), 3);
  EXPECT_EQ(answerText(db, VM_ANSWER_DEFAULT_MAILBOX, 8), "UND");
  EXPECT_EQ(answerValue(db, VM_ANSWER_NEXT_TABLE, 2), 7) << "table 9 ended the reply";
  for (int c = 1; c < 16; c += 2)
    EXPECT_EQ(db.g_vm_answer_schedule.value[0][static_cast<std::size_t>(c)], 0)
        << "schedules untouched";
}

TEST(Program8007, EntriesGoOutWithUnusedPartsAsFFFF) {
  StationFixture f;
  auto& db = *f.db;
  for (int t = 1; t <= 8; ++t) {
    answerText(db, VM_ANSWER_OVERRIDE_MAILBOX, t) = "UND";
    answerText(db, VM_ANSWER_DEFAULT_MAILBOX, t) = "";
    for (std::size_t e = 0; e < VM_ANSWER_ENTRIES; ++e)
      answerText(db, kVmAnswerMailboxField[e], t) = "UND";
  }
  answerValue(db, VM_ANSWER_NEXT_TABLE, 1) = 255;
  // Table 2: Wednesday 8:00 to 17:30; 10 October; midnight to 9:05 on a day range.
  answerValue(db, kVmAnswerTypeField[0], 2) = 1;
  answerText(db, kVmAnswerMailboxField[0], 2) = "345";
  answerValue(db, kVmAnswerStartDayField[0], 2) = 3;
  answerValue(db, kVmAnswerStartHourField[0], 2) = 8;
  answerValue(db, kVmAnswerEndHourField[0], 2) = 17;
  answerValue(db, kVmAnswerEndMinuteField[0], 2) = 30;
  answerValue(db, kVmAnswerTypeField[1], 2) = 3;
  answerValue(db, kVmAnswerFirstDateField[1], 2) = 9;
  answerValue(db, kVmAnswerSecondDateField[1], 2) = 9;
  answerValue(db, kVmAnswerStartDayField[1], 2) = 1;
  answerValue(db, kVmAnswerEndDayField[1], 2) = 2;
  answerValue(db, kVmAnswerTypeField[2], 2) = 2;
  answerValue(db, kVmAnswerEndHourField[2], 2) = 9;
  answerValue(db, kVmAnswerEndMinuteField[2], 2) = 5;
  answerValue(db, kVmAnswerStartDayField[2], 2) = 1;
  answerValue(db, kVmAnswerEndDayField[2], 2) = 5;
  f.changes->g_program_changed.set(CHANGED_8001 + 6, 1);
  ASSERT_TRUE(voiceMailDue<8007>(f.s));
  ASSERT_EQ(SendProgram8007(f.s), SendOutcome::Sent);
  const WriteCall& call = f.link.calls.at(0);
  EXPECT_EQ(frameIndexes(call), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(headOf(call, 1), bytesOf({0x57, 0x03, 0x80, 0x07, 0x00, 0x02}));
  const Bytes table1 = tailOf(call, 0);
  EXPECT_EQ(table1.size(), 194u);
  EXPECT_EQ(bytesAt(table1, 0, 14), bytesOf({0, 1, 0, 1, 2, 0xFF, 0xFF, 2, 2, 0, 0, 3, 1, 0}));
  EXPECT_EQ(itemIn(table1, 4), word16(0) + word16(0xFFFF) + repeated(12, 0xFF));
  const Bytes table2 = tailOf(call, 1);
  EXPECT_EQ(
      itemIn(table2, 4),
      word16(1) + word16(345) + bytesOf({0x00, 0x03, 0x03, 0x20, 0x06, 0xC2}) + repeated(6, 0xFF));
  EXPECT_EQ(itemIn(table2, 5), word16(3) + word16(0xFFFF) + word16(0xFFFF) + word16(0) + word16(0) +
                                   word16(1) + word16(2) + bytesOf({0x03, 0xF2}));
  EXPECT_EQ(itemIn(table2, 6), word16(2) + word16(0xFFFF) + word16(0xFFFF) + word16(0) +
                                   bytesOf({0x03, 0x89}) + word16(1) + word16(5) + word16(0xFFFF));
  EXPECT_EQ(call.answerLength, 38);
  EXPECT_EQ(f.changes->g_program_changed.get(CHANGED_8001 + 6), 0);
}

// ---- 8008 ----------------------------------------------------------------------------------

TEST(Program8008, KeysOfEachTableBothWays) {
  StationFixture f;
  const Bytes stream = groupStart(1) + item(10, {7, '1', '2', '3', 0, 0, 0}) + item(13, {1, 2, 3}) +
                       item(11, {200, '1', '2', 0, '4', '5', '6'}) + kGroupEnd +
                       bytesOf({0x80, 0x05}) + item(12, {2, 'X', 'N', 'I', 'P', '*', '#'}) +
                       kGroupEnd + groupStart(16) + item(0, {6, 0, 0, 0, 0, 0, 0}) + kGroupEnd +
                       groupStart(17) + item(1, {5, 0, 0, 0, 0, 0, 0}) + kGroupEnd;
  f.link.addWholeReply(8008, reply(4, stream));
  ASSERT_EQ(ReceiveProgram8008(f.s), ReceiveOutcome::Received);
  auto& da = f.db->g_vm_dial_action;
  EXPECT_EQ(da.action[dialRow(1, 10)][dialColumn(1)], 7);
  EXPECT_EQ(da.number[dialRow(1, 10)][dialColumn(1)], "123");
  EXPECT_EQ(da.action[dialRow(1, 11)][dialColumn(1)], 200);
  EXPECT_EQ(da.number[dialRow(1, 11)][dialColumn(1)], "12");
  EXPECT_EQ(da.number[dialRow(5, 12)][dialColumn(5)], "XNIP*#");
  EXPECT_EQ(da.action[dialRow(16, 0)][dialColumn(16)], 6);
  EXPECT_EQ(da.number[dialRow(16, 0)][dialColumn(16)], "");
  EXPECT_EQ(da.action[dialRow(2, 1)][dialColumn(2)], 0) << "table 17 ended the reply";

  da.number[dialRow(16, 12)][dialColumn(16)] = "1234567";
  SendProgram8008(f.s);
  const WriteCall& call = f.link.calls.at(0);
  ASSERT_EQ(call.frames.size(), 16u);
  EXPECT_EQ(headOf(call, 15), bytesOf({0x57, 0x03, 0x80, 0x08}));
  const Bytes first = tailOf(call, 0);
  EXPECT_EQ(first.size(), 119u);
  EXPECT_EQ(bytesAt(first, 0, 2), bytesOf({0x00, 0x01}));
  EXPECT_EQ(itemIn(bytesAt(first, 2, 117), 10), bytesOf({7, '1', '2', '3', 0, 0, 0}));
  EXPECT_EQ(itemIn(bytesAt(first, 2, 117), 0), Bytes(7, 0));
  const Bytes last = tailOf(call, 15);
  EXPECT_EQ(bytesAt(last, 0, 2), bytesOf({0x00, 0x10}));
  EXPECT_EQ(itemIn(bytesAt(last, 2, 117), 0), bytesOf({6, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(itemIn(bytesAt(last, 2, 117), 12), bytesOf({0, '1', '2', '3', '4', '5', '6'}));
  EXPECT_EQ(call.answerLength, 39);
}

// ---- Flags ---------------------------------------------------------------------------------

TEST(VoiceMailFlags, EachProgramIsDueOnItsFlagsAndClearsThemOnceAccepted) {
  struct Case {
    int program;
    void (*mark)(ChangeFlags&);
    bool (*due)(const ProgramSession&);
    SendOutcome (*send)(ProgramSession&);
    bool (*anySet)(const ChangeFlags&);
  };
  const Case cases[] = {
      {8001, [](ChangeFlags& c) { c.g_vm_setup_modified = 1; }, voiceMailDue<8001>, SendProgram8001,
       [](const ChangeFlags& c) { return c.g_vm_setup_modified.load() == 1; }},
      {8004, [](ChangeFlags& c) { c.g_program_changed.set(CHANGED_8001 + 3, 1); },
       voiceMailDue<8004>, SendProgram8004,
       [](const ChangeFlags& c) { return c.g_program_changed.get(CHANGED_8001 + 3) == 1; }},
      {8006, [](ChangeFlags& c) { c.g_mailbox_changed.mailbox.set(MAILBOX_ROW_8006, 15, 1); },
       voiceMailDue<8006>, SendProgram8006,
       [](const ChangeFlags& c) { return c.g_mailbox_changed.mailbox.any(); }},
      {8008, [](ChangeFlags& c) { c.g_mailbox_modified.dial_action.set(5, 1); }, voiceMailDue<8008>,
       SendProgram8008,
       [](const ChangeFlags& c) { return c.g_mailbox_modified.dial_action.any(); }},
  };
  for (const Case& c : cases) {
    StationFixture f;
    EXPECT_FALSE(c.due(f.s)) << c.program;
    c.mark(*f.changes);
    EXPECT_TRUE(c.due(f.s)) << c.program;
    // A failed frame keeps every flag for the next send.
    f.link.addWriteVerdicts({FrameVerdict::Failed});
    EXPECT_EQ(c.send(f.s), SendOutcome::Failed) << c.program;
    EXPECT_TRUE(c.anySet(*f.changes)) << c.program;
    EXPECT_EQ(c.send(f.s), SendOutcome::Sent) << c.program;
    EXPECT_FALSE(c.anySet(*f.changes)) << c.program;
    EXPECT_FALSE(c.due(f.s)) << c.program;
  }

  // In the send pass the voice-mail rows follow the stations, each program once.
  StationFixture f;
  f.changes->g_vm_options_modified = 1;
  f.changes->g_vm_setup_modified = 1;
  f.changes->g_vm_dial_action_modified = 1;
  int steps = 0;
  runSendPass(f.s, SendProgress{[&] { ++steps; }, nullptr});
  std::vector<int> sent;
  for (const WriteCall& call : f.link.calls) sent.push_back(call.logCode);
  EXPECT_EQ(sent, (std::vector<int>{8001, 8004, 8008}));
  EXPECT_EQ(steps, 3);
}
