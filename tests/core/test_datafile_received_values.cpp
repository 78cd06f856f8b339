// A value a receiver keeps as the system sent it, past what the pages offer, is saved and opened
// back exactly: the data file is the installer's copy of what was downloaded.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/database/dial_action_geometry.h"
#include "core/datafile/data_file.h"
#include "core/datafile/layout_fields.h"
#include "core/programs/call_programs.h"
#include "core/programs/station_programs.h"
#include "core/programs/system_programs.h"
#include "core/programs/voice_mail_programs.h"
#include "temp_dir.h"
#include "test_datafile_fixture.h"
#include "test_datafile_support.h"
#include "tests/core/test_program_support.h"

namespace {

using namespace qx::datafile;
using namespace qx::programs;
using namespace qx::programs::test;
using qx::core::SystemDatabase;
using qx::testing::Database;
namespace entry = qx::datafile::fields::entry;

using Selection = std::array<int, 71>;

// A reply to a request for one port, trunk or slot: the 6-byte header, then the items.
Bytes single(const Bytes& items) { return reply(6, items); }
// A reply of a whole program of groups, with the one group given.
Bytes grouped(unsigned group, const Bytes& items) {
  // A reply of groups has a 4-byte header, not the 6 of `single`, and the group number comes with
  // the group start. It goes in as the caller gives it: 1 and 16 for dial action tables, 0 for a
  // first slot or ring group, 312 and 344 for mailboxes.
  return reply(4, groupStart(group) + items + kGroupEnd);
}

constexpr std::uint16_t kTrunk0 = PORT_INDEX_TRUNK_BASE;

// One case: the reply to queue, the receiver that reads it and the cell it must reach. `cell`
// takes the database as its argument, so one row can check the downloaded, the opened and the
// imported database alike. Both function members are plain pointers, so their lambdas can capture
// nothing.
struct Received {
  const char* what;
  int program;
  std::uint16_t index;  // the index the receiver asks for
  Bytes reply;
  ReceiveOutcome (*receive)(ProgramSession&);
  int& (*cell)(SystemDatabase&);
  int held;   // what the receiver keeps
  int entry;  // the import selection entry of the program, or kAlways
};

// The form a cell takes when the code is unknown but its number is also a value of the table.
// Stored as a plain 3, terminal code 3 would read as the table's own value 3. The file has to
// carry the mark as well as the number.
constexpr int kMarked(int code) { return qx::core::heldCell(code, true); }

// The return type is spelled out because without it the lambda would return a copy and not convert
// to the `cell` pointer. A comma in `expr` must stand inside parentheses, as in actionRow(1, 0),
// since square brackets do not shield it from the preprocessor.
#define QX_CELL(expr) [](SystemDatabase& db) -> int& { return expr; }
// The 0 is the first station or, in the trunk programs, the first trunk. Trunks are asked for by
// port index, so the trunk rows queue their reply under kTrunk0 although the receiver is called
// with 0.
#define QX_PORT0(program) [](ProgramSession& s) { return ReceiveProgram##program(s, 0); }
// The number is pasted into the function name, so a leading zero counts: QX_WHOLE(0203) gives
// ReceiveProgram0203. The `program` field of the same row must be 203 without the zero, as 0203 is
// an octal number in C++ and means 131.
#define QX_WHOLE(program) [](ProgramSession& s) { return ReceiveProgram##program(s); }
// Called with -1 these receivers ask for the slots together, which is why their rows queue a
// grouped reply under PROGRAM_INDEX_WHOLE and not under a slot number.
#define QX_SLOTS(program) [](ProgramSession& s) { return ReceiveProgram##program(s, -1); }

// The table number is turned into a slot, then slot and key into a row. A key counts from 0, one
// below its item number in the reply: item 1 of group 1 lands in the row of key 0. The time-out
// comes as item 0 and has a key of its own.
constexpr std::size_t actionRow(int table, int key) {
  return static_cast<std::size_t>(qx::core::dialActionRow(qx::core::dialActionSlot(table), key));
}
constexpr std::size_t actionColumn(int table) {
  return static_cast<std::size_t>(qx::core::dialActionColumn(table));
}
// Positions count from 1 while items count from 0: item 0 of group 0 is checked at orderRow(1),
// column 0.
constexpr std::size_t orderRow(int position) {
  return static_cast<std::size_t>(qx::core::trunkGroupOrderRow(position));
}

// `held` is not always the code sent. Answer table 0 is kept as -1 and 100 as 99, digit function 9
// as 8, and the slot station port bytes 1 and 43 make 1 * 256 + 43 = 299 and are kept as 300. The
// last part expects the marked form: station ring type 9 stays a plain 9, but 0 and 2 clash with
// values of the table and are marked.
const Received kReceived[] = {
    // The three of the download that could not be saved.
    {"dial action table 1, key 1, code 200", 8008, PROGRAM_INDEX_WHOLE,
     grouped(1, item(1, bytesOf({200}))), QX_WHOLE(8008),
     QX_CELL(db.g_vm_dial_action.action[actionRow(1, 0)][actionColumn(1)]), 200, entry::p8008},
    {"station port 0, terminal code 30", 1801, 0, single(item(0, bytesOf({30}))), QX_PORT0(1801),
     QX_CELL(db.g_station_type[0]), 30, entry::p1801},
    {"trunk 1, class of service byte 20", 1001, kTrunk0, single(item(5, bytesOf({20}))),
     QX_PORT0(1001), QX_CELL(db.g_trunk_cos[0]), 20, entry::p1001},
    // Every other line whose receiver keeps what came.
    {"dial action table 16, time-out, code 255", 8008, PROGRAM_INDEX_WHOLE,
     grouped(16, item(0, bytesOf({255}))), QX_WHOLE(8008),
     QX_CELL(db.g_vm_dial_action.action[actionRow(16, qx::core::DA_KEY_TIMEOUT)][actionColumn(16)]),
     255, entry::p8008},
    {"station class of service", 1801, 0, single(item(8, bytesOf({200}))), QX_PORT0(1801),
     QX_CELL(db.g_station_cos[0]), 200, entry::p1801},
    {"station dial 9 group", 1802, 0, single(item(11, bytesOf({50}))), QX_PORT0(1802),
     QX_CELL(db.g_station_dial9_group[0]), 50, entry::p1802},
    {"station speed dial block", 1802, 0, single(item(18, bytesOf({250}))), QX_PORT0(1802),
     QX_CELL(db.g_station_speed_dial_block[0]), 250, entry::p1802},
    {"station ring set tone", 1806, 0, single(item(3, bytesOf({77, 1}))), QX_PORT0(1806),
     QX_CELL(db.g_station_ring_set[0][0]), 77, entry::p1806},
    {"station ring set cadence", 1806, 0, single(item(3, bytesOf({1, 66}))), QX_PORT0(1806),
     QX_CELL(db.g_station_ring_set[1][0]), 66, entry::p1806},
    {"station ring set ring type", 1806, 0, single(item(0, bytesOf({9}))), QX_PORT0(1806),
     QX_CELL(db.g_station_ring_set[12][0]), 9, entry::p1806},
    {"mailbox directory", 1808, 0, single(item(13, bytesOf({12}))), QX_PORT0(1808),
     QX_CELL(db.g_mailbox_directory[0]), 12, entry::p1808},
    {"soft key", 1705, 0, single(item(0, bytesOf({99}))), QX_PORT0(1705),
     QX_CELL(db.g_station_soft_key[0][0]), 99, entry::p1705},
    {"function key code of no function", 1701, 0, single(item(0, bytesOf({0x9C, 0, 7}))),
     QX_PORT0(1701), QX_CELL(db.g_station_function_key[0].function[0]), 0x9C, entry::p1701},
    {"function key code 0x81", 1701, 0, single(item(0, bytesOf({0x81, 0, 7}))), QX_PORT0(1701),
     QX_CELL(db.g_station_function_key[0].function[0]), 0x81, entry::p1701},
    {"console key code of no function", 1704, PROGRAM_INDEX_WHOLE,
     grouped(0, item(0, bytesOf({0x9C, 0, 5}))), QX_WHOLE(1704),
     QX_CELL(db.g_dss_console[0].function[0]), 0x9C, entry::p1704},
    {"trunk 65 in a trunk group", 1002, PROGRAM_INDEX_WHOLE, grouped(0, item(0, bytesOf({65}))),
     QX_WHOLE(1002), QX_CELL(db.g_trunk_group_order[orderRow(1)][0]), 65, entry::p1002},
    {"trunk day ring type", 1003, kTrunk0, single(item(7, bytesOf({9}))), QX_PORT0(1003),
     QX_CELL(db.g_trunk_ring_type_day[0]), 9, entry::p1003},
    {"trunk night ring type", 1003, kTrunk0, single(item(8, bytesOf({250}))), QX_PORT0(1003),
     QX_CELL(db.g_trunk_ring_type_night[0]), 250, entry::p1003},
    {"trunk delay ring type", 1003, kTrunk0, single(item(9, bytesOf({200}))), QX_PORT0(1003),
     QX_CELL(db.g_trunk_ring_type_delay[0]), 200, entry::p1003},
    {"trunk dial 9 group", 1003, kTrunk0, single(item(12, bytesOf({40}))), QX_PORT0(1003),
     QX_CELL(db.g_trunk_dial9_group[0]), 40, entry::p1003},
    {"trunk answer table of code 0", 1003, kTrunk0, single(item(14, bytesOf({0}))), QX_PORT0(1003),
     QX_CELL(db.g_trunk_vm_answer_table[0]), -1, entry::p1003},
    {"trunk answer table of code 100", 1003, kTrunk0, single(item(14, bytesOf({100}))),
     QX_PORT0(1003), QX_CELL(db.g_trunk_vm_answer_table[0]), 99, entry::p1003},
    {"UNA mode", 203, PROGRAM_INDEX_WHOLE, reply(6, item(0, bytesOf({9}))), QX_WHOLE(0203),
     QX_CELL(db.g_trunk_una_mode[0]), 9, entry::p0203},
    {"digit function of code 0", 501, PROGRAM_INDEX_WHOLE, reply(6, item(0, bytesOf({0, 3}))),
     QX_WHOLE(0501), QX_CELL(db.g_numbering_plan.digit_function[0]), -1, entry::p0501},
    {"digit function of code 9", 501, PROGRAM_INDEX_WHOLE, reply(6, item(0, bytesOf({9, 3}))),
     QX_WHOLE(0501), QX_CELL(db.g_numbering_plan.digit_function[0]), 8, entry::p0501},
    {"ACD/UCD ring type", 510, PROGRAM_INDEX_WHOLE, grouped(0, item(3, bytesOf({7}))),
     QX_WHOLE(0510), QX_CELL(db.g_acd_ring_type[0]), 7, entry::p0510},
    {"ring group ring type", 511, PROGRAM_INDEX_WHOLE, grouped(0, item(2, bytesOf({8}))),
     QX_WHOLE(0511), QX_CELL(db.g_ring_group_ring_type[0]), 8, entry::p0511},
    {"system ring set tone", 9805, PROGRAM_INDEX_WHOLE, grouped(0, item(0, bytesOf({50, 1}))),
     QX_WHOLE(9805), QX_CELL(db.g_ring_set_tone[0][0]), 50, entry::p9805},
    {"system ring set cadence", 9805, PROGRAM_INDEX_WHOLE, grouped(0, item(0, bytesOf({1, 60}))),
     QX_WHOLE(9805), QX_CELL(db.g_ring_set_cadence[0][0]), 60, entry::p9805},
    {"slot station port", 9902, PROGRAM_INDEX_WHOLE, grouped(0, item(1, bytesOf({1, 43}))),
     QX_SLOTS(9902), QX_CELL(db.g_slot_station_port[0][0]), 300, entry::p9902},
    {"slot trunk port", 9903, PROGRAM_INDEX_WHOLE, grouped(0, item(1, bytesOf({0, 99}))),
     QX_SLOTS(9903), QX_CELL(db.g_slot_trunk_port[0][0]), 100, entry::p9903},
    {"voice mail type", 8001, PROGRAM_INDEX_WHOLE, reply(6, item(0, bytesOf({9}))), QX_WHOLE(8001),
     QX_CELL(db.g_vm_type), 9, entry::p8001},
    {"voice mail class of service", 8002, PROGRAM_INDEX_WHOLE, reply(6, item(1, bytesOf({30}))),
     QX_WHOLE(8002), QX_CELL(db.g_vm_port_options.cos), 30, entry::p8002},
    {"voice mail dial 9 group", 8002, PROGRAM_INDEX_WHOLE, reply(6, item(4, bytesOf({20}))),
     QX_WHOLE(8002), QX_CELL(db.g_vm_port_options.dial9_group), 20, entry::p8002},
    {"DID MFC category", 1403, PROGRAM_INDEX_WHOLE, reply(6, item(0, bytesOf({5}))), QX_WHOLE(1403),
     QX_CELL(db.g_did_mfc_category[0]), 5, entry::p1403},
    {"toll region", 601, PROGRAM_INDEX_WHOLE, grouped(0, item(5, bytesOf({7}))), QX_WHOLE(0601),
     QX_CELL(db.g_toll_region), 7, entry::p0601},
    {"toll region choice", 601, PROGRAM_INDEX_WHOLE, grouped(0, item(5, bytesOf({7}))),
     QX_WHOLE(0601), QX_CELL(db.g_toll_region_selected), 7, kAlways},
    // Codes no table entry names whose number is a value of the table: kept marked.
    {"terminal code 3", 1801, 0, single(item(0, bytesOf({3}))), QX_PORT0(1801),
     QX_CELL(db.g_station_type[0]), kMarked(3), entry::p1801},
    {"intercom off-hook signalling code 2", 1802, 0, single(item(4, bytesOf({2}))), QX_PORT0(1802),
     QX_CELL(db.g_station_offhook_signal_icm[0]), kMarked(2), entry::p1802},
    {"hotline off-hook signalling code 2", 1802, 0, single(item(5, bytesOf({2}))), QX_PORT0(1802),
     QX_CELL(db.g_station_offhook_signal_hotline[0]), kMarked(2), entry::p1802},
    {"station day ring type code 0", 1806, 0, single(item(0, bytesOf({0}))), QX_PORT0(1806),
     QX_CELL(db.g_station_ring_set[12][0]), kMarked(0), entry::p1806},
    {"station delay ring type code 2", 1806, 0, single(item(2, bytesOf({2}))), QX_PORT0(1806),
     QX_CELL(db.g_station_ring_set[14][0]), kMarked(2), entry::p1806},
    {"mailbox directory code 9", 1808, 0, single(item(13, bytesOf({9}))), QX_PORT0(1808),
     QX_CELL(db.g_mailbox_directory[0]), kMarked(9), entry::p1808},
    {"ACD/UCD ring type code 2", 510, PROGRAM_INDEX_WHOLE, grouped(0, item(3, bytesOf({2}))),
     QX_WHOLE(0510), QX_CELL(db.g_acd_ring_type[0]), kMarked(2), entry::p0510},
    {"ring group ring type code 0", 511, PROGRAM_INDEX_WHOLE, grouped(0, item(2, bytesOf({0}))),
     QX_WHOLE(0511), QX_CELL(db.g_ring_group_ring_type[0]), kMarked(0), entry::p0511},
    {"toll region code 0", 601, PROGRAM_INDEX_WHOLE, grouped(0, item(5, bytesOf({0}))),
     QX_WHOLE(0601), QX_CELL(db.g_toll_region), kMarked(0), entry::p0601},
    {"trunk loop length code 0", 1001, kTrunk0, single(item(8, bytesOf({0}))), QX_PORT0(1001),
     QX_CELL(db.g_trunk_loop_length[0]), kMarked(0), entry::p1001},
    {"trunk night ring type code 1", 1003, kTrunk0, single(item(8, bytesOf({1}))), QX_PORT0(1003),
     QX_CELL(db.g_trunk_ring_type_night[0]), kMarked(1), entry::p1003},
    {"T1/E1 clock code 0", 9904, PROGRAM_INDEX_WHOLE, grouped(0, item(1, bytesOf({0}))),
     QX_SLOTS(9904), QX_CELL(db.g_slot_t1e1_clock[0]), kMarked(0), entry::p9904},
    {"master mailbox minimum letters code 0", 8005, PROGRAM_INDEX_WHOLE,
     grouped(312, item(20, bytesOf({0}))), QX_WHOLE(8005),
     QX_CELL(db.g_vm_master_mailbox.value[33][0]), kMarked(0), entry::p8005},
    {"routing mailbox minimum letters code 0", 8006, PROGRAM_INDEX_WHOLE,
     grouped(344, item(9, bytesOf({0}))), QX_WHOLE(8006),
     QX_CELL(db.g_vm_routing_mailbox.value[17][0]), kMarked(0), entry::p8006},
    {"routing mailbox directory list code 0", 8006, PROGRAM_INDEX_WHOLE,
     grouped(344, item(10, bytesOf({0}))), QX_WHOLE(8006),
     QX_CELL(db.g_vm_routing_mailbox.value[16][0]), kMarked(0), entry::p8006},
    {"routing mailbox type code 3", 8006, PROGRAM_INDEX_WHOLE, grouped(344, item(0, bytesOf({3}))),
     QX_WHOLE(8006), QX_CELL(db.g_vm_routing_mailbox.value[3][0]), kMarked(3), entry::p8006},
    {"function key code 5", 1701, 0, single(item(0, bytesOf({5, 0, 7}))), QX_PORT0(1701),
     QX_CELL(db.g_station_function_key[0].function[0]), kMarked(5), entry::p1701},
    {"console key code 5", 1704, PROGRAM_INDEX_WHOLE, grouped(0, item(0, bytesOf({5, 0, 5}))),
     QX_WHOLE(1704), QX_CELL(db.g_dss_console[0].function[0]), kMarked(5), entry::p1704},
    {"callback number 90", 1302, PROGRAM_INDEX_WHOLE, reply(6, item(0, bytesOf({0, 90}))),
     QX_WHOLE(1302), QX_CELL(db.g_cid_callback_number), kMarked(90), entry::p1302},
};

#undef QX_CELL
#undef QX_PORT0
#undef QX_WHOLE
#undef QX_SLOTS

// The database a download leaves: the tables as the receiver wrote them.
struct Download {
  Database d;
  std::unique_ptr<qx::core::ChangeFlags> changes = std::make_unique<qx::core::ChangeFlags>();
  std::unique_ptr<qx::core::CommState> comm = std::make_unique<qx::core::CommState>();
  std::unique_ptr<qx::core::SessionFlags> session = std::make_unique<qx::core::SessionFlags>();
  FakeProgramLink link;
  // Must stay the last member: members are built in the order they are declared, and the session
  // is built from the database, the three state objects and the link above it.
  ProgramSession s{*d.t, *changes, *comm, *session, link};
  // The model is kept in two places: the receiver is given the session flags, the save is given
  // `d.s`. Both must name the same model, or the file would be written for another system than the
  // one received from.
  Download() {
    session->g_system_model = MODEL_QX2000;
    d.s.g_system_model = MODEL_QX2000;
  }
};

// Saves what a download left, opens it into a fresh database and imports program `only` alone
// (all of the file for kAlways); `holds` says whether a database keeps what was received. Saved
// again, the opened file is the same to the byte.
void saveOpenAndImport(Download& got, int only, const std::function<void(SystemDatabase&)>& holds) {
  qx::test::TempDir dir;
  const auto path = dir / "download.qxx";
  const qx::core::Status saved = writeDataFile(path, *got.d.t, got.d.s, "FILE");
  // A failed ASSERT leaves this function and not its caller, so a bad row ends here and the loop
  // over kReceived goes on with the next one.
  ASSERT_TRUE(saved.ok()) << saved.message;

  Database opened;
  const ReadResult open = openDataFile(path, *opened.t, opened.s, OpenOptions{});
  ASSERT_TRUE(open.status.ok()) << open.status.message;
  holds(*opened.t);
  const auto again = dir / "again.qxx";
  // The second save covers the whole file and not just the cell `holds` looks at, so a value
  // altered in opening or written in another form shows up as the first difference.
  ASSERT_TRUE(writeDataFile(again, *opened.t, opened.s, "FILE").ok());
  EXPECT_EQ(
      qx::testing::firstDifference(qx::testing::readBytes(path), qx::testing::readBytes(again)),
      "");

  // Starts from factory values, so that the received value arrives through the import or not at
  // all.
  Database imported = qx::testing::factoryDatabase(MODEL_QX2000);
  // Starts with no program selected. For kAlways it stays that way and `holds` must still pass:
  // the cell of that row, g_toll_region_selected, has to come across without an entry being
  // chosen.
  Selection selected{};
  if (only != kAlways) selected[static_cast<std::size_t>(only)] = 1;
  const ReadResult import =
      importDataFile(path, *imported.t, imported.s, ImportOptions{selected, false});
  ASSERT_TRUE(import.status.ok()) << import.status.message;
  holds(*imported.t);
}

// Receives the one reply, saves, opens into a fresh database and imports the program alone.
void saveAndOpen(const Received& c) {
  Download got;
  got.link.addReply(c.program, c.index, c.reply);
  ASSERT_EQ(c.receive(got.s), ReceiveOutcome::Received);
  // Checked before anything is saved: if the receiver itself stored another value, the row stops
  // here and the failure is not blamed on the data file.
  ASSERT_EQ(c.cell(*got.d.t), c.held) << "the receiver keeps the value";
  // The lambda runs on the opened and then on the imported database. It uses EXPECT, so a mismatch
  // in the first does not keep the second from being checked.
  saveOpenAndImport(got, c.entry, [&](SystemDatabase& db) { EXPECT_EQ(c.cell(db), c.held); });
}

TEST(DatafileReceivedValues, WhatAReceiverKeepsIsSavedAndOpenedExactly) {
  for (const Received& c : kReceived) {
    SCOPED_TRACE(c.what);
    saveAndOpen(c);
  }
}

// The identity texts of program 0302 come from the system up to 24 characters long: saved, they
// open and import back as they came, and the next save writes the same file.
TEST(DatafileReceivedValues, TheLongestSystemNameAndPhoneAreSavedAndOpenedExactly) {
  Download got;
  const Bytes name(24, 'N');
  // Six differing codes and 18 nines make 6 + 18 = 24, the full length. With codes 10 to 12 among
  // them, more than the digits 0 to 9 has to pass through the file.
  const Bytes phone = bytesOf({1, 2, 3, 10, 11, 12}) + repeated(18, 9);
  got.link.addWholeReply(302, reply(6, item(0, name) + item(1, phone)));
  ASSERT_EQ(ReceiveProgram0302(got.s), ReceiveOutcome::Received);
  // Copies of what the receiver stored. The text form of the phone is not spelled out in this
  // test: its length is checked, and the later databases are compared with the copy.
  const std::string heldName = got.d.t->g_system_identification.name;
  const std::string heldPhone = got.d.t->g_system_identification.phone;
  ASSERT_EQ(heldName, std::string(24, 'N'));
  ASSERT_EQ(heldPhone.size(), 24u);

  saveOpenAndImport(got, entry::p0302, [&](SystemDatabase& db) {
    EXPECT_EQ(db.g_system_identification.name, heldName);
    EXPECT_EQ(db.g_system_identification.phone, heldPhone);
  });
}

// The lines the file once refused: what they hold now opens as it stands, a value no receiver
// brings (a negative block) as well, and the next save writes it back.
TEST(DatafileReceivedValues, AFileOpensTheseLinesAsTheyStand) {
  // `line` counts from 1. `text` is the number as it is stored, not the code a system sends: the
  // slot station port stands as 300 in the file, where the reply carried 299.
  struct Line {
    long line;
    const char* text;
    int& (*cell)(SystemDatabase&);
    int held;
  };
  const Line lines[] = {
      {48955, "15", [](SystemDatabase& db) -> int& { return db.g_station_cos[0]; }, 15},
      {94960, "300", [](SystemDatabase& db) -> int& { return db.g_slot_station_port[0][0]; }, 300},
      {20202, "129",
       [](SystemDatabase& db) -> int& { return db.g_station_function_key[0].function[0]; }, 129},
      {6595, "65",
       [](SystemDatabase& db) -> int& { return db.g_trunk_group_order[orderRow(2)][1]; }, 65},
      {53751, "-1", [](SystemDatabase& db) -> int& { return db.g_station_speed_dial_block[0]; },
       -1},
  };
  qx::testing::FixtureFile f;
  for (const Line& l : lines) f.set(l.line, l.text);
  qx::test::TempDir dir;
  const std::string path = f.writeTo((dir / "held.qxx").string());
  Database opened;
  const ReadResult open = openDataFile(path, *opened.t, opened.s, OpenOptions{});
  ASSERT_TRUE(open.status.ok()) << open.status.message;
  for (const Line& l : lines) EXPECT_EQ(l.cell(*opened.t), l.held) << l.line;

  const auto again = dir / "again.qxx";
  ASSERT_TRUE(writeDataFile(again, *opened.t, opened.s, "FILE").ok());
  const std::vector<std::string> written = qx::testing::splitLines(qx::testing::readBytes(again));
  for (const Line& l : lines)
    EXPECT_EQ(written.at(static_cast<std::size_t>(l.line - 1)), l.text) << l.line;
}

}  // namespace

// A speed-dial line code 90 names no line and is kept apart from trunk group 90: in the system
// and the personal bins it is saved and opened back as the receiver kept it.
TEST(DatafileReceivedValues, ASpeedDialLineOfNoLineIsSavedAndOpenedMarked) {
  qx::test::TempDir dir;
  Download got;
  got.link.addWholeReply(301, reply(6, item(5, bytesOf({4}))));
  // The 10 bytes and 16 zeros make an entry of 26 bytes. The second byte, 90, is the line code
  // that must come out marked.
  Bytes bin = bytesOf({1, 90, 0x55, 0x51, 0x23, 0x40, 0, 0, 0, 0}) + repeated(16, 0);
  // The program is answered in 62 replies, index 0 to 61. Just the first brings an entry; the
  // others are a header with no items, so that the receive can run to its end.
  for (int b = 0; b < 62; ++b)
    got.link.addReply(1101, static_cast<std::uint16_t>(b),
                      reply(6, b == 0 ? item(3, bin) : Bytes{}));
  ASSERT_EQ(ReceiveProgram1101(got.s), ReceiveOutcome::Received);
  const int marked = kMarked(90);
  // One entry reaches two tables: item 3 is found at index 3 of the system list and at index 3,
  // column 0 of the personal one, and both must hold the mark.
  ASSERT_EQ(got.d.t->g_system_speed_dial_line[3], marked);
  ASSERT_EQ(got.d.t->g_personal_speed_dial_line[3][0], marked);

  const auto path = dir / "download.qxx";
  ASSERT_TRUE(writeDataFile(path, *got.d.t, got.d.s, "FILE").ok());
  Database opened;
  const ReadResult open = openDataFile(path, *opened.t, opened.s, OpenOptions{});
  ASSERT_TRUE(open.status.ok()) << open.status.message;
  EXPECT_EQ(opened.t->g_system_speed_dial_line[3], marked);
  // The type says trunk group, so a plain 90 beside it would read as trunk group 90. Type and mark
  // have to survive together.
  EXPECT_EQ(opened.t->g_system_speed_dial_type[3], SPEED_DIAL_GROUP);
  EXPECT_EQ(opened.t->g_personal_speed_dial_line[3][0], marked);
}
