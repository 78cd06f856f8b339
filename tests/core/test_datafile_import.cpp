// Import takes exactly the programs selected (and the few lines every import takes).
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "core/datafile/data_file.h"
#include "temp_dir.h"
#include "test_datafile_fixture.h"
#include "test_datafile_support.h"

namespace {

using namespace qx::datafile;
using qx::testing::Database;

using Selection = std::array<int, 71>;
constexpr int kAlwaysTaken = -1;

// One cell of a program, by the entry of the import selection that takes it.
struct Probe {
  int entry;
  int entry2;
  const char* what;
  std::function<std::string(const Database&)> cell;
};

std::string n(int v) { return std::to_string(v); }

#define QX_PROBE(entry, expr)                                  \
  Probe {                                                      \
    entry, -2, #expr, [](const Database& d) { return (expr); } \
  }
#define QX_PROBE2(entry, entry2, expr)                             \
  Probe {                                                          \
    entry, entry2, #expr, [](const Database& d) { return (expr); } \
  }

const Probe kProbes[] = {
    QX_PROBE(0, n(d.t->g_cos_option[7][3])),
    QX_PROBE(0, n(d.t->g_cos_option[COS_ALLOW_LANGUAGE_SETTING][3])),
    QX_PROBE(0, n(d.t->g_cos_option[COS_CALL_SCREENING][3])),
    QX_PROBE(1, n(d.t->g_system_options.background_music)),
    QX_PROBE(1, d.t->g_system_options.voice_mail_master),
    QX_PROBE(1, n(d.t->g_system_options_reserved[13])),
    QX_PROBE(1, n(d.t->g_system_options.name_format)),
    QX_PROBE(2, d.t->g_ring_over_page.ring_source_number),
    QX_PROBE(2, n(d.t->g_ring_over_page.volume)),
    QX_PROBE(3, n(d.t->g_trunk_una_mode[5])),
    QX_PROBE(4, d.t->g_system_options_1.operator_ext[2]),
    QX_PROBE(4, n(d.t->g_system_options_1.companding)),
    QX_PROBE(4, n(d.t->g_system_options_1.smdr_language)),
    QX_PROBE(5, d.t->g_system_identification.phone),
    QX_PROBE(6, n(d.t->g_system_timers.repeat_dial_busy_time)),
    QX_PROBE(7, n(d.t->g_trunk_timers.pf_recovery_detect)),
    QX_PROBE(8, n(d.t->g_station_timers.ring_no_answer_hunt)),
    QX_PROBE(9, n(d.t->g_analog_station_timers.rotary_dial_type)),
    QX_PROBE(10, n(d.t->g_t1e1_timers.receive_flash_max)),
    QX_PROBE(10, n(d.t->g_t1e1_timer_spare)),
    QX_PROBE(11, n(d.t->g_t1_timers.receive_wink_max)),
    QX_PROBE(12, n(d.t->g_e1_timers.transmit_seize_signal)),
    QX_PROBE(12, n(d.t->g_t1_timers.transmit_remove_ring)),
    QX_PROBE(13, n(d.t->g_mfc_timers.ga_pulse_time)),
    QX_PROBE(14, n(d.t->g_numbering_plan.expected_digits[9])),
    QX_PROBE(15, d.t->g_station_ext_number[207]),
    QX_PROBE(16, d.t->g_trunk_ext_number[63]),
    QX_PROBE(16, d.t->g_trunk_name_copy[63]),
    QX_PROBE(18, d.t->g_acd_master_ext[0]),
    QX_PROBE(18, n(d.t->g_acd_ring_type[7])),
    QX_PROBE(19, d.t->g_ring_group_master_ext[7]),
    QX_PROBE(20, n(d.t->g_toll_level_option.dial_101x[6])),
    QX_PROBE(20, n(d.t->g_toll_region)),
    QX_PROBE(20, n(d.t->g_toll_zero_plus_n_dialing[9][1][6])),
    QX_PROBE(20, d.t->g_toll_emergency_number[6]),
    QX_PROBE(21, d.t->g_toll_code_table[0][6].code[0]),
    QX_PROBE(21, n(d.t->g_toll_code_table[0][6].table_type)),
    QX_PROBE(22, d.t->g_toll_code_table[1][0].code[0]),
    QX_PROBE(23, d.t->g_toll_code_table[2][3].code[0]),
    QX_PROBE(24, d.t->g_toll_code_table[3][5].code[0]),
    QX_PROBE(25, d.t->g_toll_code_table[4][1].code[0]),
    QX_PROBE(25, n(d.t->g_toll_code_table[4][1].table_type)),
    QX_PROBE(26, d.t->g_pbx_access_code[9]),
    QX_PROBE(27, d.t->g_display_message[15]),
    QX_PROBE(28, d.t->g_trunk_name[5]),
    QX_PROBE(28, n(d.t->g_trunk_mfc_signal_type[63])),
    QX_PROBE(28, n(d.t->g_trunk_mfc_group_b[7])),
    QX_PROBE(28, n(d.t->g_trunk_store_and_forward[7])),
    QX_PROBE(29, n(d.t->g_trunk_group_order[3][8])),
    QX_PROBE(29, n(d.t->g_trunk_group_hidden_index)),
    QX_PROBE(30, n(d.t->g_trunk_vm_answer_table[63])),
    QX_PROBE(30, d.t->g_trunk_night_overflow_extension[2]),
    QX_PROBE(30, d.t->g_trunk_operator_extension[2]),
    QX_PROBE(31, n(d.t->g_trunk_caller_id_group[7][63])),
    QX_PROBE(32, n(d.t->g_trunk_group_access[8][63])),
    QX_PROBE(33, n(d.t->g_trunk_line_access[63][63])),
    QX_PROBE(34, d.t->g_system_speed_dial_number[999]),
    QX_PROBE(34, n(d.t->g_system_speed_dial_status[999])),
    QX_PROBE2(34, 46, d.t->g_speed_dial_block[61].number[19]),
    QX_PROBE2(34, 46, n(d.t->g_speed_dial_block_status[61][19])),
    QX_PROBE(35, d.t->g_verified_account_code[999]),
    QX_PROBE(36, n(d.t->g_cid_group_size[7])),
    QX_PROBE(37, n(d.t->g_cid_ten_digit_local)),
    QX_PROBE(38, d.t->g_cid_hnpa_code.code[1]),
    QX_PROBE(39, d.t->g_cid_hnpa_exception.code[1]),
    QX_PROBE(39, n(d.t->g_cid_hnpa_exception.table_type)),
    QX_PROBE(40, d.t->g_cid_fnpa_exception.code[1]),
    QX_PROBE(41, n(d.t->g_did_digit_count_index)),
    QX_PROBE(42, d.t->g_did_output_night[99]),
    QX_PROBE(43, n(d.t->g_did_mfc_category[99])),
    QX_PROBE(44, n(d.t->g_station_function_key[127].function[23])),
    QX_PROBE(44, d.t->g_station_function_key[127].label[23]),
    QX_PROBE(45, n(d.t->g_station_soft_key[207][11])),
    QX_PROBE(46, d.t->g_personal_speed_dial_number[19][62]),
    QX_PROBE(46, n(d.t->g_personal_speed_dial_status[19][62])),
    QX_PROBE(47, d.t->g_station_dss_key[207].label[23]),
    QX_PROBE(48, d.t->g_dss_console[3].label[109]),
    QX_PROBE(49, n(d.t->g_station_relay_owner[207])),
    QX_PROBE(50, n(d.t->g_station_ring_down_type[207])),
    QX_PROBE(50, d.t->g_station_ani_id[207]),
    QX_PROBE(51, n(d.t->g_station_trunk_line_access[63][207])),
    QX_PROBE(52, n(d.t->g_station_trunk_group_access[8][207])),
    QX_PROBE(53, n(d.t->g_station_trunk_ring_assign[63][207])),
    QX_PROBE(54, n(d.t->g_station_cid_log_records[207])),
    QX_PROBE(54, n(d.t->g_station_language[207])),
    QX_PROBE(55, n(d.t->g_mailbox_update_mw_lamp[127])),
    QX_PROBE(55, n(d.t->g_mailbox_directory[207])),
    QX_PROBE(56, n(d.t->g_station_ring_set[14][207])),
    QX_PROBE(57, d.t->g_vm_master_extension),
    QX_PROBE(57, n(d.t->g_vm_type)),
    QX_PROBE(58, n(d.t->g_vm_port_options.trunk_group_access[8])),
    QX_PROBE(59, n(d.t->g_vm_trunk_line_access[63])),
    QX_PROBE(60, n(d.t->g_vm_options.pager_notify_interval)),
    QX_PROBE(61, d.t->g_vm_master_mailbox.text[24][15]),
    QX_PROBE(61, n(d.t->g_vm_master_mailbox.value[33][15])),
    QX_PROBE(62, d.t->g_vm_routing_mailbox.text[8][15]),
    QX_PROBE(62, n(d.t->g_vm_routing_mailbox.value[17][15])),
    QX_PROBE(63, n(d.t->g_vm_answer_schedule.value[73][15])),
    QX_PROBE(64, d.t->g_vm_dial_action.number[38][5]),
    QX_PROBE(65, n(d.t->g_ring_tone_modulation[9])),
    QX_PROBE(66, n(d.t->g_ring_set_cadence[2][5])),
    QX_PROBE(67, n(d.t->g_slot_station_port[31][7])),
    QX_PROBE(68, n(d.t->g_slot_trunk_port[29][7])),
    QX_PROBE(69, n(d.t->g_slot_t1e1_b8zs_hdb3[7])),
    QX_PROBE(70, d.t->g_level1_password),
    QX_PROBE(kAlwaysTaken, d.s.g_program_placeholder_text[84]),
    QX_PROBE(kAlwaysTaken, d.s.g_file_properties[8]),
    QX_PROBE(kAlwaysTaken, n(d.t->g_station_port_used[215])),
    QX_PROBE(kAlwaysTaken, n(d.t->g_trunk_port_used[95])),
    QX_PROBE(kAlwaysTaken, n(d.t->g_toll_region_selected)),
    QX_PROBE(kAlwaysTaken, n(d.s.g_current_station_type)),
};

bool takenBy(const Probe& p, int entry) {
  return p.entry == kAlwaysTaken || p.entry == entry || p.entry2 == entry;
}

// After an Import of `file` with only `entry` selected into a copy of `target`, every probe
// holds the file's value where the entry takes it and the target's elsewhere.
void expectTakenOnlyBy(int entry, const Database& db, const Database& file,
                       const Database& target) {
  for (const auto& p : kProbes) {
    EXPECT_EQ(p.cell(db), takenBy(p, entry) ? p.cell(file) : p.cell(target)) << p.what;
  }
}

TEST(DatafileImport, EachProgramTakesItsOwnLinesAndNothingElse) {
  qx::test::TempDir dir;
  Database file;
  qx::testing::scribble(file, 1);
  const auto path = dir / "source.qxx";
  ASSERT_TRUE(writeDataFile(path, *file.t, file.s, "FILE").ok());
  Database target;
  qx::testing::scribble(target, 2);
  // Small ranges where the two fillings happen to agree.
  target.t->g_toll_region = 1 - file.t->g_toll_region;
  target.t->g_trunk_vm_answer_table[63] = (file.t->g_trunk_vm_answer_table[63] + 1) % 8;
  target.t->g_station_soft_key[207][11] = (file.t->g_station_soft_key[207][11] + 1) % 31;
  for (const auto& p : kProbes) {
    ASSERT_NE(p.cell(file), p.cell(target)) << p.what << ": the two databases must differ";
  }

  for (int entry = -1; entry < 71; ++entry) {  // -1: nothing selected
    SCOPED_TRACE(entry);
    Selection selection{};
    if (entry >= 0) selection[static_cast<std::size_t>(entry)] = 1;
    Database db = target.copy();
    ReadResult r = importDataFile(path, *db.t, db.s, ImportOptions{selection, false});
    ASSERT_TRUE(r.status.ok()) << r.status.message;
    EXPECT_FALSE(r.capacityExceeded);
    expectTakenOnlyBy(entry, db, file, target);
  }
}

TEST(DatafileImport, SelectingEverythingEqualsOpening) {
  qx::test::TempDir dir;
  Database file;
  qx::testing::scribble(file, 1);
  const auto path = dir / "source.qxx";
  ASSERT_TRUE(writeDataFile(path, *file.t, file.s, "FILE").ok());
  Database imported;
  qx::testing::scribble(imported, 2);
  Database opened = imported.copy();
  Selection all{};
  all.fill(1);
  ASSERT_TRUE(importDataFile(path, *imported.t, imported.s, {all, false}).status.ok());
  ASSERT_TRUE(openDataFile(path, *opened.t, opened.s, {}).status.ok());
  EXPECT_TRUE(*imported.t == *opened.t);
}

// Reads on one thread share their staging tables. A refused Open leaves them holding the file's
// values up to the bad line; the next Import must start from the tables it is given.
TEST(DatafileImport, AReadAfterARefusedOneStartsFromTheTablesItIsGiven) {
  qx::test::TempDir dir;
  Database file;
  qx::testing::scribble(file, 1);
  const auto path = dir / "source.qxx";
  ASSERT_TRUE(writeDataFile(path, *file.t, file.s, "FILE").ok());
  std::string bad = qx::testing::readBytes(path);
  bad.replace(bad.rfind("\r\n", bad.size() - 3) + 2, std::string::npos, "abc\r\n");
  const auto badPath = dir / "bad.qxx";
  qx::testing::writeBytes(badPath, bad);

  Database target;
  qx::testing::scribble(target, 2);
  const int entry = 5;
  Selection selection{};
  selection[entry] = 1;
  Database opened = target.copy();
  ASSERT_FALSE(openDataFile(badPath, *opened.t, opened.s, {}).status.ok());
  Database db = target.copy();
  ASSERT_TRUE(importDataFile(path, *db.t, db.s, ImportOptions{selection, false}).status.ok());
  expectTakenOnlyBy(entry, db, file, target);
}

// Dial codes worth more than the system's 600 units: the code tables keep what they held.
TEST(DatafileImport, TooManyDialCodesAreNotTaken) {
  struct Case {
    int sixDigitCodes;    // 2 units each
    int threeDigitCodes;  // 1 unit each
    bool homeAreaCode;    // 1 unit more
    bool exceeded;
  } cases[] = {{100, 100, false, false},
               {150, 300, false, false},
               {0, 600, false, false},
               {0, 600, true, true},
               {200, 201, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.sixDigitCodes) + "/" + std::to_string(c.threeDigitCodes));
    qx::test::TempDir dir;
    Database file;
    for (int i = 0; i < c.sixDigitCodes; ++i) {
      file.t->g_toll_code_table[TOLL_FAMILY_SIX_DIGIT_ANALYSIS][static_cast<std::size_t>(i / 100)]
          .code[static_cast<std::size_t>(i % 100)] = "123456";
    }
    for (int i = 0; i < c.threeDigitCodes; ++i) {
      file.t->g_toll_code_table[TOLL_FAMILY_EQUAL_ACCESS][static_cast<std::size_t>(i / 100)]
          .code[static_cast<std::size_t>(i % 100)] = "123";
    }
    if (c.homeAreaCode) file.t->g_cid_hnpa_code.code[0] = "612";
    const auto path = dir / "codes.qxx";
    ASSERT_TRUE(writeDataFile(path, *file.t, file.s, "FILE").ok());

    Database db;
    db.t->g_toll_code_table[2][6].code[5] = "654321";
    db.t->g_dial_code_count[2 * 7 + 6] = 1;
    const Database before = db.copy();
    Selection all{};
    all.fill(1);
    ReadResult r = importDataFile(path, *db.t, db.s, {all, false});
    ASSERT_TRUE(r.status.ok());
    EXPECT_EQ(r.capacityExceeded, c.exceeded);
    if (c.exceeded) {
      EXPECT_EQ(db.t->g_toll_code_table, before.t->g_toll_code_table);
      EXPECT_EQ(db.t->g_cid_hnpa_code, before.t->g_cid_hnpa_code);
      EXPECT_EQ(db.t->g_dial_code_count, before.t->g_dial_code_count);
    } else {
      EXPECT_EQ(db.t->g_toll_code_table, file.t->g_toll_code_table);
    }
    Database opened;
    ReadResult o = openDataFile(path, *opened.t, opened.s, {});
    ASSERT_TRUE(o.status.ok());
    EXPECT_EQ(o.capacityExceeded, c.exceeded);
  }
}

}  // namespace
