// A text holding a CR or an LF (the system may send one in a name) is saved with a blank in each
// one's place: one line of the file cannot carry either. The save says which text, once, and the
// tables keep the text as it came, so that a Send gives it back unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/database/database_voicemail.h"
#include "core/database/dial_action_geometry.h"
#include "core/datafile/data_file.h"
#include "core/datafile/layout.h"
#include "core/rules/voice_mail/vm_mailboxes.h"
#include "isolated_text.h"
#include "temp_dir.h"
#include "test_datafile_fixture.h"
#include "test_datafile_support.h"

namespace {

using namespace qx::datafile;
using qx::test::isolated;
using qx::testing::Database;
using qx::testing::readBytes;
using qx::testing::splitLines;

constexpr std::size_t kFileLines = 108777;

struct Saved {
  qx::core::Status status;
  std::string notice;
  std::vector<std::string> lines;
};

Saved save(const std::filesystem::path& path, Database& db) {
  Saved saved;
  saved.status = writeDataFile(path, *db.t, db.s, "FILE", &saved.notice);
  if (saved.status.ok()) saved.lines = splitLines(readBytes(path));
  return saved;
}

// Every text line of the file, each in turn: the line holds blanks where the text has its
// breaks, the notice names the field and its item with the text as it is, the tables keep it,
// and the file opens back with the blanks.
TEST(DatafileLineBreaks, EveryTextOfTheFileIsSavedWithBlanksAndNamed) {
  const std::string held = "A\rB\nC";
  int fields = 0;
  for (const Step& step : dataFileLayout()) {
    if (!step.block) continue;
    for (const Field& f : step.block->fields) {
      if (f.kind != LineKind::Text && f.kind != LineKind::Section) continue;
      // The save writes a version text of its own.
      if (std::string(f.what) == "version") continue;
      SCOPED_TRACE(f.what);
      ++fields;
      qx::test::TempDir dir;
      Database db;
      Db view{*db.t, db.s};
      f.text(view, 0, 0, f.param) = held;
      const Database before = db.copy();
      const Saved saved = save(dir / "breaks.qxx", db);
      ASSERT_TRUE(saved.status.ok()) << saved.status.message;
      EXPECT_EQ(saved.lines.size(), kFileLines);
      EXPECT_NE(std::find(saved.lines.begin(), saved.lines.end(), "A B C"), saved.lines.end());
      const std::string named =
          std::string(f.what) + (f.item ? " of " + f.item(view, 0, 0, f.param) : "");
      EXPECT_NE(saved.notice.find(named + " (\"A<CR>B<LF>C\") holds a line break"),
                std::string::npos)
          << saved.notice;
      // The tables and the text keep what came; a save sets only the header values.
      EXPECT_TRUE(*db.t == *before.t);
      EXPECT_EQ(f.text(view, 0, 0, f.param), held);
      // The header's model name decides whether the file is one of this program's.
      if (std::string(f.what) == "model name") continue;
      Database opened;
      const ReadResult open = openDataFile(dir / "breaks.qxx", *opened.t, opened.s, {});
      ASSERT_TRUE(open.status.ok()) << open.status.message;
      Db openedView{*opened.t, opened.s};
      EXPECT_EQ(f.text(openedView, 0, 0, f.param), "A B C");
    }
  }
  EXPECT_GT(fields, 60);
}

// The message names the text and its item as a user knows them, not the file's line; several
// texts are one message that names the first in file order and counts a text written on two
// lines (a station name in 0502 and in 1801) once.
TEST(DatafileLineBreaks, OneMessageNamesTheFirstTextAndCountsTheOthers) {
  struct Case {
    const char* what;
    void (*spoil)(Database&);
    const char* notice;  // after "was saved.\n"
  };
  const Case cases[] = {
      {"a station name from the system", [](Database& d) { d.t->g_station_name[0] = "ST\rX"; },
       "The station name of station 1 (\"ST<CR>X\") holds a line break, which a line of the "
       "file cannot hold: the file has a blank in its place. The text itself is kept as it is."},
      {"a trunk name ending in CR LF", [](Database& d) { d.t->g_trunk_name[4] = "Main\r\n"; },
       "The trunk name of trunk 5 (\"Main<CR><LF>\") holds a line break, which a line of the file "
       "cannot hold: the file has a blank in its place. The text itself is kept as it is."},
      {"a DSS key label", [](Database& d) { d.t->g_station_dss_key[2].label[3] = "\n"; },
       "The DSS key label of station 3, key 4 (\"<LF>\") holds a line break"},
      {"three texts, the last set first",
       [](Database& d) {
         d.t->g_trunk_name[0] = "cr\r";
         d.t->g_display_message[static_cast<std::size_t>(qx::core::displayMessageIndex(2))] =
             "two\nlines";
         d.t->g_station_name[7] = "ST\rX";
       },
       "3 texts hold line breaks, which a line of the file cannot hold, the first the station name "
       "of station 8 (\"ST<CR>X\"): the file has a blank in place of each. The texts "
       "themselves are kept as they are."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    qx::test::TempDir dir;
    Database db;
    c.spoil(db);
    const Database before = db.copy();
    const auto path = dir / "named.qxx";
    const Saved saved = save(path, db);
    ASSERT_TRUE(saved.status.ok()) << saved.status.message;
    const std::string head = "The data file \"" + isolated(path.string()) + "\" was saved.\n";
    EXPECT_EQ(saved.notice.substr(0, head.size()), head);
    EXPECT_EQ(saved.notice.substr(head.size(), std::string(c.notice).size()), c.notice);
    EXPECT_TRUE(*db.t == *before.t);
  }

  // The lines themselves: both station name lines of port 7 carry the blank.
  qx::test::TempDir dir;
  Database db;
  db.t->g_station_name[7] = "ST\rX";
  const Saved saved = save(dir / "lines.qxx", db);
  ASSERT_TRUE(saved.status.ok());
  EXPECT_EQ(saved.lines.at(1042 + STATION_PORT_COUNT + 7), "ST X");  // 0502
  EXPECT_EQ(saved.lines.at(48946 + 23 * 7), "ST X");                 // 1801

  // A save without a text to name says nothing.
  Database plain;
  EXPECT_EQ(save(dir / "plain.qxx", plain).notice, "");
}

// Each kind of item a text belongs to is named as its page names it: a station by its number
// (port 0 is station 1), a system bin by the number its plan dials, a mailbox by its page's tab
// and field, a dial action number by its table and key.
TEST(DatafileLineBreaks, EachItemIsNamedAsItsPageNamesIt) {
  using namespace qx::core;
  struct Case {
    void (*spoil)(Database&);
    const char* named;  // the field and its item
  };
  const Case cases[] = {
      {[](Database& d) { d.t->g_station_name[0] = "A\rB"; }, "station name of station 1"},
      {[](Database& d) { d.t->g_station_ext_number[200] = "A\rB"; },
       "station extension number of station 201"},
      {[](Database& d) { d.t->g_mailbox_extension_text[3] = "A\rB"; },
       "mailbox extension of station 4"},
      {[](Database& d) { d.t->g_station_dss_key[0].label[0] = "A\rB"; },
       "DSS key label of station 1, key 1"},
      {[](Database& d) { d.t->g_trunk_name[0] = "A\rB"; }, "trunk name of trunk 1"},
      {[](Database& d) { d.t->g_ring_group_name[7] = "A\rB"; }, "ring group name of ring group 8"},
      {[](Database& d) {
         d.t->g_toll_code_table[TOLL_FAMILY_SIX_DIGIT_ANALYSIS][1].code[4] = "A\rB";
       },
       "toll dial code of toll level 2, table 0604, code 5"},
      {[](Database& d) { d.t->g_toll_emergency_number[0] = "A\rB"; },
       "emergency number of toll level 1"},
      {[](Database& d) { d.t->g_pbx_access_code[0] = "A\rB"; }, "PBX access code of code 0"},
      {[](Database& d) { d.t->g_system_options_1.operator_ext[0] = "A\rB"; },
       "operator extension of operator 1"},
      {[](Database& d) {
         d.t->g_system_options_1.speed_dial_digits = 1;
         d.t->g_system_speed_dial_name[3] = "A\rB";
       },
       "speed dial name of bin 203"},
      {[](Database& d) {
         d.t->g_system_options_1.speed_dial_digits = 0;
         d.t->g_system_speed_dial_number[9] = "A\rB";
       },
       "speed dial number of bin 29"},
      {[](Database& d) {
         d.t->g_system_options_1.speed_dial_digits = 0;
         d.t->g_system_speed_dial_name[35] = "A\rB";
       },
       "speed dial name of speed dial block 2, bin 16"},
      {[](Database& d) {
         d.t->g_system_options_1.speed_dial_digits = 2;
         d.t->g_speed_dial_block[49].name[19] = "A\rB";
       },
       "speed dial name of bin 2999"},
      {[](Database& d) { d.t->g_speed_dial_block[55].number[3] = "A\rB"; },
       "speed dial number of speed dial block 56, bin 4"},
      {[](Database& d) { d.t->g_personal_speed_dial_name[0][5] = "A\rB"; },
       "personal speed dial name of speed dial block 6, bin 1"},
      {[](Database& d) { d.t->g_verified_account_code[0] = "A\rB"; },
       "verified account code of entry 1"},
      {[](Database& d) { d.t->g_did_input[99] = "A\rB"; }, "DID input digits of DID entry 100"},
      {[](Database& d) { d.t->g_dss_console[1].label[0] = "A\rB"; },
       "console key label of DSS console 2, key 1"},
      {[](Database& d) { d.t->g_vm_master_mailbox.text[MMB_MASTER_EXTENSION][0] = "A\rB"; },
       "master mailbox text of UCD 1, Mailbox"},
      {[](Database& d) { d.t->g_vm_master_mailbox.text[MMB_ANN_NEXT_CALL_RTE_MBOX][8] = "A\rB"; },
       "master mailbox text of RG 1, Announcement Mailbox, Next Call Routing Mailbox"},
      {[](Database& d) { d.t->g_vm_master_mailbox.text[MMB_DIR_NEXT_CALL_RTE_MBOX][15] = "A\rB"; },
       "directory mailbox of RG 8, Directory Mailbox, Next Call Routing Mailbox"},
      {[](Database& d) { d.t->g_vm_routing_mailbox.text[RMB_MAILBOX_NUMBER][0] = "A\rB"; },
       "routing mailbox text of MB 0, Mailbox"},
      {[](Database& d) { d.t->g_vm_answer_schedule.text[VM_ANSWER_OVERRIDE_MAILBOX][2] = "A\rB"; },
       "answer table mailbox of answer table 2, Override Mailbox"},
      {[](Database& d) { d.t->g_vm_answer_schedule.text[kVmAnswerMailboxField[2]][3] = "A\rB"; },
       "answer table mailbox of answering schedule 2, Entry 13 Mailbox"},
      {[](Database& d) { d.t->g_vm_dial_action.number[dialActionRow(1, 4)][1] = "A\rB"; },
       "dial action number of dial action table 5, key 5"},
      {[](Database& d) { d.s.g_file_properties[4] = "A\rB"; }, "file property of Company"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    qx::test::TempDir dir;
    Database db;
    c.spoil(db);
    const Saved saved = save(dir / "named.qxx", db);
    ASSERT_TRUE(saved.status.ok()) << saved.status.message;
    const std::string told = std::string("The ") + c.named + " (\"A<CR>B\") holds a line break";
    EXPECT_NE(saved.notice.find(told), std::string::npos) << saved.notice;
  }
}

}  // namespace
