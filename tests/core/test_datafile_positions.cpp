// Files built from the line landmarks alone, read by the program: every section text and every
// value must land where the file format puts it.
#include <gtest/gtest.h>

#include <functional>

#include "core/database/session_state.h"
#include "core/datafile/data_file.h"
#include "temp_dir.h"
#include "test_datafile_fixture.h"
#include "test_datafile_support.h"

namespace {

using namespace qx::datafile;
using qx::testing::Database;
using qx::testing::FixtureFile;

// The directory lives until the end of the call, so the file is still there while openDataFile
// reads it. The caller gets the status in the result and the values in db.
ReadResult openFixture(const FixtureFile& f, Database& db, const char* lineEnd = "\r\n") {
  qx::test::TempDir dir;
  const auto path = f.writeTo((dir / "fixture.qxx").string(), lineEnd);
  return openDataFile(path, *db.t, db.s, OpenOptions{});
}

TEST(DatafilePositions, EverySectionLineIsReadIntoItsOwnEntry) {
  // An untouched session supplies the original section texts, which tell the entry each section
  // line belongs to.
  const qx::core::SessionState fresh;
  FixtureFile f;
  for (const auto& l : qx::testing::landmarks())
    f.set(l.line, "Section at " + std::to_string(l.line));
  Database db;
  ReadResult r = openFixture(f, db);
  ASSERT_TRUE(r.status.ok()) << r.status.message;
  int sections = 0;
  for (const auto& l : qx::testing::landmarks()) {
    const std::string original = l.text;
    // A prefix test: rfind with position 0 can match only at the start of the text.
    if (original.rfind("This is data for ", 0) != 0) continue;  // markers are dropped
    const auto& texts = fresh.g_program_placeholder_text;
    // The entry is looked up by its original text, not by counting landmarks, so the order of the
    // entries need not follow the order of the lines in the file.
    const auto it = std::find(texts.begin(), texts.end(), original);
    ASSERT_NE(it, texts.end()) << original;
    EXPECT_EQ(db.s.g_program_placeholder_text[static_cast<std::size_t>(it - texts.begin())],
              "Section at " + std::to_string(l.line))
        << original;
    ++sections;
  }
  // Guards against a loop that skips its landmarks and so checks nothing.
  EXPECT_EQ(sections, 68);
}

struct Placed {
  // Counted from 1, as in the reader's messages.
  long line;
  const char* text;
  std::function<std::string(const Database&)> cell;
  const char* expected;  // the cell's value after the read, when it is not the line itself
};

// Turns number cells into text, so that one comparison serves number and text lines alike.
std::string n(int v) { return std::to_string(v); }

TEST(DatafilePositions, ValuesLandInTheirCells) {
  using qx::core::trunkGroupOrderRow;
  const Placed cases[] = {
      {212, "1", [](const Database& d) { return n(d.t->g_cos_option[44][3]); }, nullptr},
      {826, "UND", [](const Database& d) { return d.t->g_system_options.voice_mail_master; },
       nullptr},
      {919, "3", [](const Database& d) { return n(d.t->g_trunk_una_mode[63]); }, nullptr},
      {935, "Front Desk", [](const Database& d) { return d.t->g_system_identification.name; },
       nullptr},
      {936, "5551234", [](const Database& d) { return d.t->g_system_identification.phone; },
       nullptr},
      {1006, "7",
       [](const Database& d) { return n(d.t->g_analog_station_timers.rotary_dial_type); }, nullptr},
      {1083, "140", [](const Database& d) { return d.t->g_station_ext_number[40]; }, nullptr},
      {1256, "Lobby", [](const Database& d) { return d.t->g_station_name[5]; }, "0"},
      {1597, "UND", [](const Database& d) { return d.t->g_acd_master_ext[7]; }, nullptr},
      {1604, "301", [](const Database& d) { return d.t->g_acd_master_ext[0]; }, nullptr},
      {1467, "Trunk Four", [](const Database& d) { return d.t->g_trunk_name_copy[3]; }, nullptr},
      {1665, "1", [](const Database& d) { return n(d.t->g_toll_level_option.n11_dialing[3]); },
       nullptr},
      {2695, "1", [](const Database& d) { return n(d.t->g_toll_code_table[2][2].table_type); },
       nullptr},
      {2700, "123456", [](const Database& d) { return d.t->g_toll_code_table[2][2].code[0]; },
       nullptr},
      {5231, "Message two", [](const Database& d) { return d.t->g_display_message[9]; }, nullptr},
      {5238, "Message nine", [](const Database& d) { return d.t->g_display_message[1]; }, nullptr},
      {5368, "Trunk Seven", [](const Database& d) { return d.t->g_trunk_name[6]; }, nullptr},
      {6595, "5",
       [](const Database& d) {
         // The row comes from trunkGroupOrderRow because the table is not indexed by the plain
         // group number here.
         return n(d.t->g_trunk_group_order[static_cast<std::size_t>(trunkGroupOrderRow(2))][1]);
       },
       nullptr},
      {8408, "1", [](const Database& d) { return n(d.t->g_trunk_group_access[2][2]); }, nullptr},
      {9544, "2", [](const Database& d) { return n(d.t->g_trunk_line_access[2][1]); }, nullptr},
      {17575, "95", [](const Database& d) { return n(d.t->g_system_speed_dial_line[999]); },
       nullptr},
      {18575, "255", [](const Database& d) { return n(d.t->g_system_speed_dial_status[999]); },
       nullptr},
      {20199, "4321", [](const Database& d) { return d.t->g_did_output_night[99]; }, nullptr},
      {20202, "130",
       [](const Database& d) { return n(d.t->g_station_function_key[0].function[0]); }, "3"},
      {27152, "Mom", [](const Database& d) { return d.t->g_personal_speed_dial_name[5][10]; },
       nullptr},
      {31592, "255", [](const Database& d) { return n(d.t->g_personal_speed_dial_status[5][10]); },
       nullptr},
      {47623, "Ext 301", [](const Database& d) { return d.t->g_station_dss_key[207].label[23]; },
       nullptr},
      {48944, "Save  ", [](const Database& d) { return d.t->g_dss_console[3].label[109]; },
       nullptr},
      {58424, "3", [](const Database& d) { return n(d.t->g_station_trunk_line_access[3][5]); },
       nullptr},
      {71434, "1", [](const Database& d) { return n(d.t->g_station_trunk_group_access[2][2]); },
       nullptr},
      {89720, "6", [](const Database& d) { return n(d.s.g_current_station_type); }, nullptr},
      {89735, "2", [](const Database& d) { return n(d.t->g_station_ring_set[14][0]); }, nullptr},
      {94889, "1", [](const Database& d) { return n(d.t->g_mailbox_update_mw_lamp[127]); },
       nullptr},
      {95190, "4", [](const Database& d) { return n(d.t->g_slot_station_card_type[7]); }, nullptr},
      {95520, "1", [](const Database& d) { return n(d.t->g_slot_t1e1_b8zs_hdb3[7]); }, nullptr},
      {95563, "77", [](const Database& d) { return n(d.t->g_t1_timers.transmit_remove_ring); },
       nullptr},
      {96129, "Hidden", [](const Database& d) { return d.t->g_vm_master_mailbox.text[24][15]; },
       nullptr},
      {95613, "345", [](const Database& d) { return d.t->g_vm_routing_mailbox.text[8][0]; },
       nullptr},
      {97804, "59", [](const Database& d) { return n(d.t->g_vm_answer_schedule.value[73][15]); },
       nullptr},
      {97832, "1", [](const Database& d) { return n(d.t->g_vm_dial_action.action[1][0]); },
       nullptr},
      {97845, "123", [](const Database& d) { return d.t->g_vm_dial_action.number[1][0]; }, nullptr},
      {98275, "1234", [](const Database& d) { return d.t->g_level3_password; }, nullptr},
      {98342, "300", [](const Database& d) { return d.t->g_trunk_operator_extension[63]; },
       nullptr},
      {98345, "2", [](const Database& d) { return n(d.t->g_vm_type); }, nullptr},
      {105784, "Notes", [](const Database& d) { return d.s.g_file_properties[8]; }, nullptr},
      {105799, "1", [](const Database& d) { return n(d.t->g_cos_option[COS_CALL_SCREENING][14]); },
       nullptr},
      {108777, "1", [](const Database& d) { return n(d.t->g_system_options.name_format); },
       nullptr},
  };
  // All the lines go into one file and are read once, so a value that strays into another case's
  // cell is noticed too.
  FixtureFile f;
  for (const auto& c : cases) f.set(c.line, c.text);
  Database db;
  ReadResult r = openFixture(f, db);
  ASSERT_TRUE(r.status.ok()) << r.status.message;
  for (const auto& c : cases) {
    EXPECT_EQ(c.cell(db), c.expected ? c.expected : c.text) << "line " << c.line;
  }
  // The key code of line 20202 decodes with the data value of the line after it.
  EXPECT_EQ(db.t->g_station_function_key[0].label[0], "Line 0");
}

TEST(DatafilePositions, LineFeedsAloneReadLikeCrLf) {
  FixtureFile f;
  f.set(935, "Front Desk");
  Database crlf, lf;
  ASSERT_TRUE(openFixture(f, crlf, "\r\n").status.ok());
  ASSERT_TRUE(openFixture(f, lf, "\n").status.ok());
  // Compares the two databases whole, so a line taken differently shows even in a cell no test
  // names.
  EXPECT_TRUE(crlf == lf);
  // Equality alone would also hold if neither read had taken the line.
  EXPECT_EQ(lf.t->g_system_identification.name, "Front Desk");
}

// A number line is a sign, digits and nothing else, whichever way the reader takes it; the
// line and the file may end in any of their forms.
TEST(DatafilePositions, NumberLinesInEveryForm) {
  struct Case {
    const char* what;
    std::string tail;  // the bytes from line 108776 on: its value, then the last line's
    int value;         // name format of the last line, when taken
    int refusal;       // or the refusal of line 108777
  };
  // The length limit comes before the number itself: 1234567890 would fit 32 bits but has ten
  // characters, one more than the limit allows, and is refused as too long. A CR counts as part of
  // the line unless an LF follows it directly, so "5\r" at the end of the file is not a number.
  // Leading zeros and a plus sign are accepted.
  const Case cases[] = {
      {"CR LF", "0\r\n5\r\n", 5, 0},
      {"LF", "0\n5\n", 5, 0},
      {"no line end", "0\r\n5", 5, 0},
      {"leading zeros", "0\r\n005\r\n", 5, 0},
      {"plus sign", "0\r\n+5\r\n", 5, 0},
      {"minus sign", "0\r\n-5\r\n", -5, 0},
      {"nine digits", "0\r\n123456789\r\n", 123456789, 0},
      {"ten digits", "0\r\n1234567890\r\n", 0, kLineTooLong},
      {"CR without LF at the end", "0\r\n5\r", 0, kNotANumber},
      {"CR before CR LF", "0\r\n5\r\r\n", 0, kNotANumber},
      {"CR alone between lines", "0\r5\r\n", 0, kNotANumber},
      {"blank after", "0\r\n5 \r\n", 0, kNotANumber},
      {"digits then a letter", "0\r\n5x\r\n", 0, kNotANumber},
      {"empty", "0\r\n\r\n", 0, kNotANumber},
  };
  const std::string full = FixtureFile().bytes();
  const std::size_t before = full.size() - std::string("0\r\n0\r\n").size();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    qx::test::TempDir dir;
    const auto path = dir / "forms.qxx";
    // Written as raw bytes because writeTo applies one line ending to the file, while these cases
    // need endings that are mixed or absent.
    qx::testing::writeBytes(path, full.substr(0, before) + c.tail);
    Database db;
    // No case expects 77, so a value that was taken can be told from one that was left alone.
    db.t->g_system_options.name_format = 77;
    const ReadResult r = openDataFile(path, *db.t, db.s, OpenOptions{});
    if (c.refusal == 0) {
      ASSERT_TRUE(r.status.ok()) << r.status.message;
      EXPECT_EQ(db.t->g_system_options.name_format, c.value);
    } else {
      EXPECT_EQ(r.status.code, c.refusal) << r.status.message;
      // A CR alone does not end a line: the last two lines are one.
      EXPECT_EQ(r.line, c.tail.rfind("0\r5", 0) == 0 ? 108776 : 108777);
      // A refusal on the very last line must still leave the table as it was, although the lines
      // before it were good.
      EXPECT_EQ(db.t->g_system_options.name_format, 77);
    }
  }
}

// The caller ID group sizes are read with the long limit: numbers up to the 32-bit bounds.
TEST(DatafilePositions, LongNumberLinesInEveryForm) {
  struct Case {
    std::string text;
    int value;
    int refusal;
  };
  // The longest text accepted has 49 characters: 48 zeros and a 7 give 7, while one more zero
  // makes it too long. Twenty nines are within that length but exceed 32 bits, so they are refused
  // as not a number, and so is 2147483648, one above the upper bound.
  const Case cases[] = {
      {"2147483647", INT32_MAX, 0},
      {"-2147483648", INT32_MIN, 0},
      {std::string(48, '0') + "7", 7, 0},
      {"2147483648", 0, kNotANumber},
      {"99999999999999999999", 0, kNotANumber},
      {std::string(49, '0') + "7", 0, kLineTooLong},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    FixtureFile f;
    f.set(19580, c.text);
    Database db;
    // As no case expects 77, its survival shows that a refused open did not store a value here.
    db.t->g_cid_group_size[0] = 77;
    const ReadResult r = openFixture(f, db);
    if (c.refusal == 0) {
      ASSERT_TRUE(r.status.ok()) << r.status.message;
      EXPECT_EQ(db.t->g_cid_group_size[0], c.value);
    } else {
      EXPECT_EQ(r.status.code, c.refusal) << r.status.message;
      // The result must name the line that was refused, so that a message can point to it in a
      // file of more than a hundred thousand lines.
      EXPECT_EQ(r.line, 19580);
      EXPECT_EQ(db.t->g_cid_group_size[0], 77);
    }
  }
}

}  // namespace
