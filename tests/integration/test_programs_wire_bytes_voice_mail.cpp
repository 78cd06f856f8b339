// The voice-mail programs 8001 to 8008: what each sender leaves in the simulated system against
// item streams written out here by hand from the fixture's values, and what the receivers make
// of those same bytes.
#include "core/programs/program_table.h"
#include "core/programs/voice_mail_programs.h"
#include "tests/core/test_program_station_support.h"
#include "tests/integration/test_programs_wire_support.h"

using namespace qx::programs;
using namespace qx::programs::test;
using namespace qx::programs::test::wire;
using qx::core::SystemDatabase;

namespace {

// Index of a program that has one frame in all. The receive test also puts the grouped answers of
// the indexed programs under it.
const int kWhole = 0xFFFF;

// The list position sets the item number, so the order of the values is the wire order.
void byteItems(Bytes& out, int first, std::initializer_list<int> values) {
  for (int v : values) {
    header(out, first++, 1);
    put8(out, v);
  }
}

// The unnamed index is not used; it is there so that the function fits the pointer type in
// VoiceMailCase, as with 8002 to 8004.
Bytes expected8001(const SystemDatabase& db, int) {
  Bytes out;
  byteItems(out, 0, {db.g_vm_type});
  header(out, 1, 2);
  putExtension(out, db.g_vm_master_extension);
  return out;
}

Bytes expected8002(const SystemDatabase& db, int) {
  const auto& o = db.g_vm_port_options;
  Bytes out;
  header(out, 0, 20);
  putText(out, o.name, 20);
  byteItems(out, 1, {o.cos, o.toll_level_day, o.toll_level_night, o.dial9_group});
  header(out, 5, 2);
  putExtension(out, o.operator_extension);
  header(out, 6, 9);
  // The header promises nine bytes, so trunk_group_access must hold exactly nine groups.
  for (int g : o.trunk_group_access) put8(out, g);
  return out;
}

Bytes expected8003(const SystemDatabase& db, int) {
  Bytes out;
  header(out, 0, 16);
  for (int k = 0; k < 16; ++k) {
    int v = 0;
    // Four trunks share a byte, the first in the lowest bits: values 0, 1, 2 and 3 give 4 + 32 +
    // 192 = 0xE4. Values above 3 would run into the next trunk's bits.
    for (int j = 0; j < 4; ++j) v |= db.g_vm_trunk_line_access[4 * k + j] << (2 * j);
    put8(out, v);
  }
  return out;
}

Bytes expected8004(const SystemDatabase& db, int) {
  const auto& o = db.g_vm_options;
  Bytes out;
  header(out, 0, 2);
  // Both message lengths take 16 bits; the edge value 4095 would not fit in one byte.
  put16(out, o.subscriber_message_length);
  header(out, 1, 2);
  put16(out, o.non_subscriber_message_length);
  byteItems(out, 2, {o.backup_advance_time});
  header(out, 3, 2);
  putExtension(out, o.fax_transfer_extension);
  header(out, 4, 12);
  putText(out, o.pager_callback_number, 12);
  byteItems(out, 5,
            {o.pager_callback_dial_delay, o.pager_notify_interval, o.notify_interval,
             o.busy_notify_interval, o.rna_notify_interval, o.rna_notify_rings, o.notify_attempts,
             o.pager_retry_until_ack});
  return out;
}

// List positions 0 to `last` go one higher, anything else as 0.
int listPosition(int v, int last) { return v >= 0 && v <= last ? v + 1 : heldByte(v); }

// The master mailbox of UCD group m + 1 (312 + m) or of ring group m - 7 (320 + m).
int masterColumn(int code) { return code < 320 ? code - 312 : code - 320; }

Bytes expected8005(const SystemDatabase& db, int code) {
  const auto& mm = db.g_vm_master_mailbox;
  // Codes 312 to 319 fall in columns 0 to 7 and codes 328 to 335 in columns 8 to 15, so 328 is
  // column 8.
  const auto c = static_cast<std::size_t>(masterColumn(code));
  // Rows are fields and columns are mailboxes; the lambda fixes the column, leaving the numbers
  // below as row numbers.
  auto v = [&](std::size_t field) { return mm.value[field][c]; };
  const int type = v(10);
  // Items 2 to 5 carry the rows of a call routing (1) or directory (4) mailbox, item 5 also an
  // announcement (2) or subscriber (3) mailbox's; another type leaves them zero.
  const bool routing = type == 1;
  const bool directory = type == 4;
  Bytes out;
  byteItems(out, 0,
            {type, v(18),
             routing     ? v(19)
             : directory ? v(28)
                         : 0,
             routing     ? v(20)
             : directory ? v(29)
                         : 0,
             routing     ? v(0)
             : directory ? v(26)
                         : 0});
  header(out, 5, 2);
  // Row 22 serves type 2 and row 16 type 3. Row 27 is meant for type 4 but is also picked for the
  // remaining types, which is harmless only because the test below keeps them from using it.
  const std::size_t next = type == 2 ? 22 : type == 3 ? 16 : 27;
  if (type >= 2 && type <= 4)
    putExtension(out, mm.text[next][c]);
  else
    put16(out, 0);
  // Items 6 to 24. Two of them are list positions that end at 7: a stored 7 goes as 8, while 8 is
  // already outside the list.
  byteItems(out, 6,
            {v(23), v(2), v(15), v(11), v(12), v(14), v(3), v(4), v(5), v(6), v(7), v(8), v(9),
             v(1), listPosition(v(33), 7), listPosition(v(32), 7), v(31), v(30), v(25)});
  return out;
}

Bytes expected8006(const SystemDatabase& db, int code) {
  const auto& rm = db.g_vm_routing_mailbox;
  // Codes 344 to 359 give columns 0 to 15.
  const auto c = static_cast<std::size_t>(code - 344);
  auto v = [&](std::size_t field) { return rm.value[field][c]; };
  const int type = v(3);
  const bool routing = type == 1;
  // The directory type is stored as 3 here, not 4 as in the master mailboxes, yet goes out as 4.
  // The row numbers differ from the master table's as well.
  const bool directory = type == 3;
  Bytes out;
  byteItems(out, 0,
            {directory ? 4 : type, v(5),
             routing     ? v(6)
             : directory ? v(12)
                         : 0,
             routing     ? v(7)
             : directory ? v(13)
                         : 0,
             routing     ? v(0)
             : directory ? v(10)
                         : 0});
  header(out, 5, 2);
  // Type 2 takes its extension from row 8 and a directory from row 11; other types send zero.
  if (type == 2 || directory)
    putExtension(out, rm.text[directory ? 11 : 8][c]);
  else
    put16(out, 0);
  // Items 6 to 12. The two list positions have different ends, 2 for the first and 7 for the
  // second, so a stored 3 is outside the first list but goes as 4 in the second.
  byteItems(out, 6,
            {v(9), v(2), v(1), listPosition(v(17), 2), listPosition(v(16), 7), v(15), v(14)});
  return out;
}

// The rows of answer-table entries 1 to 10.
struct EntryRows {
  // These are row numbers in the answer schedule, not values. The initialisers below rely on this
  // field order.
  std::size_t type, mailbox, startDay, endDay, startHour, startMinute, endHour, endMinute, month,
      day;
};
// Element 0 is entry 1. The rows follow no fixed step from one entry to the next, so they have to
// be listed rather than computed.
const EntryRows kEntryRows[10] = {
    {13, 11, 23, 33, 87, 83, 63, 74, 53, 43},  {14, 2, 24, 35, 97, 84, 64, 75, 54, 52},
    {15, 3, 25, 42, 96, 85, 65, 76, 55, 51},   {22, 4, 26, 41, 88, 86, 66, 77, 56, 50},
    {21, 5, 27, 40, 90, 92, 67, 78, 57, 49},   {20, 6, 28, 39, 91, 93, 68, 79, 58, 47},
    {19, 7, 29, 38, 94, 95, 69, 80, 59, 48},   {18, 8, 30, 37, 98, 99, 70, 81, 60, 44},
    {17, 9, 31, 36, 100, 101, 71, 82, 61, 45}, {16, 10, 32, 34, 102, 103, 72, 73, 62, 46},
};

Bytes expected8007(const SystemDatabase& db, int table) {
  const auto& as = db.g_vm_answer_schedule;
  // Each answer table uses the even column of a pair: table 1 reads column 0, table 2 column 2 and
  // table 8 column 14.
  const auto c = static_cast<std::size_t>(2 * (table - 1));
  auto v = [&](std::size_t row) { return as.value[row][c]; };
  Bytes out;
  byteItems(out, 0, {v(12)});
  header(out, 1, 2);
  putExtension(out, as.text[89][c]);
  header(out, 2, 2);
  putExtension(out, as.text[1][c]);
  // A stored 255 for the next table goes as 0; other values go unchanged.
  byteItems(out, 3, {v(0) == 255 ? 0 : v(0)});
  for (int e = 0; e < 10; ++e) {
    const EntryRows& r = kEntryRows[e];
    const int type = v(r.type);
    // Sixteen bytes, eight fields of 16 bits. All eight are written for each entry, with FF FF
    // where the type has no use for a field, so the length never varies.
    header(out, 4 + e, 16);
    put16(out, type);
    putExtension(out, as.text[r.mailbox][c]);
    // The start-day row feeds two places: this field for type 1, and the day range further down
    // for types other than 0 and 1.
    put16(out, type == 1 ? v(r.startDay) : 0xFFFF);
    // Hour and minute become one decimal number, so 13:45 goes as 1345. Midnight is 0 and so stays
    // distinct from the FF FF of a type 0 entry.
    put16(out, type == 0 ? 0xFFFF : v(r.startHour) * 100 + v(r.startMinute));
    put16(out, type == 0 ? 0xFFFF : v(r.endHour) * 100 + v(r.endMinute));
    put16(out, type == 0 || type == 1 ? 0xFFFF : v(r.startDay));
    put16(out, type == 0 || type == 1 ? 0xFFFF : v(r.endDay));
    // Month and day are stored from zero: a stored 9 and 9 becomes 10 * 100 + 10 = 1010, the tenth
    // of October.
    put16(out, type == 3 ? (v(r.month) + 1) * 100 + v(r.day) + 1 : 0xFFFF);
  }
  return out;
}

// Wire items T/O, keys 1 to 9, 0, *, #; the table keeps keys 1 to 9, 0, *, # and then T/O.
int dialActionKey(int item) { return item == 0 ? qx::datafile::DA_KEY_TIMEOUT : item - 1; }

Bytes expected8008(const SystemDatabase& db, int table) {
  // A table is found by a column and a slot together, and the slot then helps to pick the row of
  // each key.
  const auto column = static_cast<std::size_t>(qx::datafile::dialActionColumn(table));
  const int slot = qx::datafile::dialActionSlot(table);
  Bytes out;
  for (int item = 0; item < 13; ++item) {
    const auto row =
        static_cast<std::size_t>(qx::datafile::dialActionRow(slot, dialActionKey(item)));
    // Seven bytes: one for the action and six for the number text.
    header(out, item, 7);
    put8(out, db.g_vm_dial_action.action[row][column]);
    putText(out, db.g_vm_dial_action.number[row][column], 6);
  }
  return out;
}

// Values at the edges the layouts name: list positions outside their lists, a next table of
// 255, midnight, texts longer than their fields, an action code outside the list.
void applyEdgeValues(SystemDatabase& db) {
  db.g_vm_master_extension = "";
  db.g_vm_port_options.name = "A port name of twenty-five";
  db.g_vm_port_options.operator_extension = "UND";
  db.g_vm_options.pager_callback_number = "12345678901234";
  db.g_vm_options.subscriber_message_length = 4095;
  auto& mm = db.g_vm_master_mailbox;
  // Type 0 must leave items 2 to 5 of code 312 at zero, whatever the fill put in their rows.
  mm.value[10][0] = 0;
  // Both positions lie beyond 7, the 8 by just one, so they are expected through heldByte.
  mm.value[33][0] = 9;
  mm.value[32][0] = 8;
  // Column 8 is code 328. Type 3 takes item 5 from row 16, which is why that row gets the
  // undefined text.
  mm.value[10][8] = 3;
  mm.text[16][8] = "UND";
  auto& rm = db.g_vm_routing_mailbox;
  // Column 0 is code 344. Type 3 makes it a directory, expected as 4 on the wire with the
  // extension from row 11.
  rm.value[3][0] = 3;
  rm.text[11][0] = "344";
  rm.value[17][0] = 3;
  auto& as = db.g_vm_answer_schedule;
  as.value[0][0] = 255;
  // Type 3 on entry 1 of table 1 uses the time, day range and date fields at once, with a start at
  // midnight and a date expected as 1010.
  as.value[kEntryRows[0].type][0] = 3;
  as.value[kEntryRows[0].startHour][0] = 0;
  as.value[kEntryRows[0].startMinute][0] = 0;
  as.value[kEntryRows[0].month][0] = 9;
  as.value[kEntryRows[0].day][0] = 9;
  db.g_vm_dial_action.action[0][0] = 200;
  db.g_vm_dial_action.number[0][0] = "12345678";
}

// Counts up from the first value, so range(312, 8) ends at 319.
std::vector<int> range(int from, int count) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(from + i);
  return out;
}

struct VoiceMailCase {
  int program;
  std::vector<int> indexes;  // kWhole: one frame for the whole program
  Bytes (*expected)(const SystemDatabase&, int index);
};

std::vector<VoiceMailCase> voiceMailCases() {
  // The codes come in two blocks, 312 to 319 and 328 to 335. Codes 320 to 327 must stay out, as
  // masterColumn would map them onto columns 0 to 7 again.
  std::vector<int> masters = range(312, 8);
  for (int code : range(328, 8)) masters.push_back(code);
  return {
      {8001, {kWhole}, expected8001},    {8002, {kWhole}, expected8002},
      {8003, {kWhole}, expected8003},    {8004, {kWhole}, expected8004},
      {8005, masters, expected8005},     {8006, range(344, 16), expected8006},
      {8007, range(1, 8), expected8007}, {8008, range(1, 16), expected8008},
  };
}

class ProgramsWireBytesVoiceMail : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(ProgramsWireBytesVoiceMail, TheSystemHoldsWhatTheProgramsMean) {
  const int model = GetParam();
  for (unsigned seed : {13u, 59u, 4u}) {
    SimSession t(model);
    ASSERT_TRUE(t.started);
    // The port list is empty because the expected streams here read only the voice-mail tables.
    fillStationTables(*t.db, {}, seed);
    if (seed == 4) applyEdgeValues(*t.db);
    for (const VoiceMailCase& c : voiceMailCases()) {
      // A single send with index -1 covers the whole program; the loop below then reads back each
      // index it should have left.
      EXPECT_EQ(findProgram(c.program)->send(t.s, -1), SendOutcome::Sent) << c.program;
      for (int index : c.indexes)
        EXPECT_EQ(t.sim.store().get(c.program, static_cast<std::uint16_t>(index)),
                  c.expected(*t.db, index))
            << "program " << c.program << " index " << index << " seed " << seed;
    }
    EXPECT_TRUE(t.logEntries().empty());
  }
}

TEST_P(ProgramsWireBytesVoiceMail, TheReceiversReadTheBytesTheSystemAnswers) {
  const int model = GetParam();
  SimSession r(model);
  ASSERT_TRUE(r.started);
  auto want = std::make_unique<SystemDatabase>();
  fillStationTables(*want, {}, 67);
  for (const VoiceMailCase& c : voiceMailCases()) {
    // The first index tells the two kinds of program apart, so a case must never have an empty
    // index list.
    if (c.indexes.front() == kWhole) {
      r.sim.store().put(c.program, kWhole, c.expected(*want, kWhole));
    } else {
      std::vector<std::pair<int, Bytes>> groups;
      for (int index : c.indexes) groups.emplace_back(index, c.expected(*want, index));
      // The indexed programs are answered with one grouped frame, each part tagged with its own
      // index, so one receive call has to spread them over the right columns.
      r.sim.store().put(c.program, kWhole, grouped(groups));
    }
    EXPECT_EQ(findProgram(c.program)->receive(r.s, -1), ReceiveOutcome::Received) << c.program;
  }
  EXPECT_TRUE(r.logEntries().empty());
  // The consoles are not these programs'.
  r.db->g_dss_console = want->g_dss_console;
  expectStationTablesEqual(*want, *r.db, {});
}

INSTANTIATE_TEST_SUITE_P(BothModels, ProgramsWireBytesVoiceMail,
                         ::testing::Values(MODEL_QX1000, MODEL_QX2000), [](const auto& info) {
                           return info.param == MODEL_QX1000 ? "QX1000" : "QX2000";
                         });
