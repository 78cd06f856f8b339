#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"
#include "core/database/database.h"
#include "core/database/session_state.h"

using namespace qx::core;

TEST(DatabaseLoadValues, EverythingZeroOrEmptyExceptTheDialCodeUnits) {
  const SystemDatabase& load = loadValueImage();
  EXPECT_EQ(load.g_dial_code_units, 600);
  // Before the defaults run an extension number is empty, not "UND".
  for (const auto& ext : load.g_station_ext_number) EXPECT_EQ(ext, "");
  EXPECT_EQ(load.g_slot_station_port[0][0], 0);
  EXPECT_EQ(load.g_cos_option[COS_BARGE_IN][0], 0);
  EXPECT_EQ(load.g_station_function_key[0].label[0], "");

  auto copy = std::make_unique<SystemDatabase>(load);
  copy->g_dial_code_units = 0;
  EXPECT_FALSE(*copy == load);  // one field decides equality
  resetToLoadValues(*copy);
  EXPECT_TRUE(*copy == load);
}

TEST(DatabaseLoadValues, GlobalReferencesNameTheAggregateMembers) {
  EXPECT_EQ(&g_station_ext_number, &g_database.g_station_ext_number);
  EXPECT_EQ(&g_vm_dial_action, &g_database.g_vm_dial_action);
  EXPECT_EQ(&g_level1_password, &g_database.g_level1_password);
  EXPECT_EQ(&g_program_changed, &g_change_flags.g_program_changed);
  EXPECT_EQ(&g_current_station, &g_session_flags.g_current_station);
  EXPECT_EQ(&g_receive_busy, &g_comm_state.g_receive_busy);
  EXPECT_EQ(&databaseMutex(), &databaseMutex());
}

TEST(SessionLoadValues, SettingsTextsAndNavigation) {
  const SessionState s;
  EXPECT_EQ(s.g_baud_index, 6);
  EXPECT_EQ(s.g_modem_baud_index, 5);
  EXPECT_EQ(s.g_modem_timeout_ms, 60000);
  EXPECT_EQ(s.g_data_bits_index, 1);
  EXPECT_EQ(s.g_modem_data_bits_index, 1);
  EXPECT_EQ(s.g_baud_table, (std::array<int, 6>{38400, 19200, 9600, 4800, 2400, 1200}));
  EXPECT_EQ(s.g_status_no_data_file, "No Data File");  // a Save before Save As asks for a name
  EXPECT_EQ(s.g_status_no_connection, "NO CONNECTION");
  EXPECT_EQ(s.g_default_extension_text, "301");
  EXPECT_EQ(s.g_modem_init_string, "AT");
  EXPECT_EQ(s.g_system_model_name, "QX2000");
  EXPECT_EQ(s.g_file_version_text, "Version 3.00.00");
  EXPECT_EQ(s.g_file_properties[1], "1 Right Way");
  EXPECT_EQ(s.g_file_properties[3], "North Lake, MN 09876");
  EXPECT_EQ(s.g_file_properties[8], "QX2000 System updated 3/9/00");
  EXPECT_EQ(s.g_remembered_password, "");

  const SessionFlags f;
  EXPECT_EQ(f.g_system_model.load(), MODEL_QX1000);
  EXPECT_EQ(f.g_current_station.load(), 1);
  EXPECT_EQ(f.g_current_trunk.load(), 1);
  EXPECT_EQ(f.g_current_toll_level.load(), 1);
  EXPECT_EQ(f.g_entry_dialog_mode.load(), 1);

  const CommState c;
  EXPECT_EQ(c.g_stage_chained[RECEIVE_STAGE_0101].load(), 1);
  EXPECT_EQ(c.g_stage_chained[RECEIVE_STAGE_TIMERS].load(), 0);
  EXPECT_EQ(c.g_programs_left_to_send.load(), 2000);
}

TEST(SessionLoadValues, ReadErrorMessagesByResultCode) {
  const SessionState s;
  const struct {
    int result;
    const char* text;
  } cases[] = {
      {0, ""},
      {1, "Acknowledge Never Received for Enquiry.  Aborting Download."},
      {2, "Acknowledge Never Received for Read Command.  Aborting Download."},
      {3, "Enquire Never Received from System.  Aborting Download."},
      {4, "Write Command not Received from System Correctly.  Aborting Download."},
      {5, "Incorrect Response from the System.  Aborting Download."},
      {6, ""},
      {-1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(readErrorMessage(s, c.result), c.text) << c.result;
}

TEST(SessionLoadValues, PlaceholderTextsInFileOrder) {
  const SessionState s;
  const auto& t = s.g_program_placeholder_text;
  EXPECT_EQ(t.front(), "This is data for 01XX");
  EXPECT_EQ(t[14], "This is data for 0101");
  EXPECT_EQ(t.back(), "This is data for 9904");
  auto pos = [&](const std::string& code) {
    return std::find(t.begin(), t.end(), "This is data for " + code) - t.begin();
  };
  EXPECT_LT(pos("1705"), pos("1702"));
  EXPECT_EQ(pos("1705") + 1, pos("1702"));
  for (const char* absent : {"0606", "0610", "1806", "8006", "8007", "8008", "9805", "9905"})
    EXPECT_EQ(pos(absent), static_cast<long>(t.size())) << absent;
  EXPECT_EQ(std::set<std::string>(t.begin(), t.end()).size(), t.size());
}

TEST(DatabaseIndexes, DisplayMessagesAreKeptInTextOrderOfTheirNumbers) {
  // Table entry k holds message 1, 9, 10, ..., 16, 2, ..., 8.
  const int byEntry[16] = {1, 9, 10, 11, 12, 13, 14, 15, 16, 2, 3, 4, 5, 6, 7, 8};
  for (int k = 0; k < 16; ++k) EXPECT_EQ(displayMessageIndex(byEntry[k]), k);
  EXPECT_EQ(displayMessageIndex(0), -1);
  EXPECT_EQ(displayMessageIndex(17), -1);
}

TEST(DatabaseIndexes, TrunkGroupOrderRowsFollowTheTextSortOfThePositions) {
  const struct {
    int position;
    int row;
  } cases[] = {{1, 0},  {10, 1},  {19, 10}, {2, 11}, {20, 12}, {3, 22}, {4, 33}, {5, 44},
               {6, 55}, {60, 56}, {64, 60}, {7, 61}, {8, 62},  {9, 63}, {0, -1}, {65, -1}};
  for (const auto& c : cases) EXPECT_EQ(trunkGroupOrderRow(c.position), c.row) << c.position;
  std::set<int> rows;
  for (int p = 1; p <= 64; ++p) rows.insert(trunkGroupOrderRow(p));
  EXPECT_EQ(rows.size(), 64u);
}

TEST(DatabaseIndexes, AnswerScheduleFieldsCoverEveryFieldOnce) {
  std::vector<std::size_t> fields = {VM_ANSWER_NEXT_TABLE, VM_ANSWER_DEFAULT_MAILBOX,
                                     VM_ANSWER_SCHEDULE_OVERRIDE, VM_ANSWER_OVERRIDE_MAILBOX};
  for (const auto* table :
       {kVmAnswerMailboxField, kVmAnswerTypeField, kVmAnswerStartDayField, kVmAnswerEndDayField,
        kVmAnswerSecondDateField, kVmAnswerFirstDateField, kVmAnswerEndHourField,
        kVmAnswerEndMinuteField, kVmAnswerStartHourField, kVmAnswerStartMinuteField})
    fields.insert(fields.end(), table, table + VM_ANSWER_ENTRIES);
  std::sort(fields.begin(), fields.end());
  ASSERT_EQ(fields.size(), VM_ANSWER_SCHEDULE_FIELDS);
  for (std::size_t f = 0; f < fields.size(); ++f) EXPECT_EQ(fields[f], f);
  // The text fields are exactly the mailboxes.
  for (std::size_t f = 0; f < VM_ANSWER_SCHEDULE_FIELDS; ++f) {
    const bool mailbox = f == VM_ANSWER_DEFAULT_MAILBOX || f == VM_ANSWER_OVERRIDE_MAILBOX ||
                         std::count(kVmAnswerMailboxField, kVmAnswerMailboxField + 10, f) == 1;
    EXPECT_EQ(vmAnswerScheduleFieldIsText(f), mailbox) << f;
  }
  EXPECT_EQ(vmAnswerColumn(1, 0), 0);
  EXPECT_EQ(vmAnswerColumn(8, 1), 15);
  EXPECT_EQ(vmAnswerColumn(9, 0), -1);
}

TEST(DatabaseIndexes, CardCodesAndSlotChoices) {
  const struct {
    int choice, code;
  } station[] = {{0, 0}, {1, 17}, {2, 34}, {3, 35}, {4, 36}, {5, 178}, {6, 180}},
    trunk[] = {{0, 0}, {1, 48}, {2, 49}, {3, 144}, {4, 148}};
  for (const auto& c : station) {
    EXPECT_EQ(stationCardCode(c.choice), c.code);
    EXPECT_EQ(stationCardChoice(c.code), c.choice);
  }
  for (const auto& c : trunk) {
    EXPECT_EQ(trunkCardCode(c.choice), c.code);
    EXPECT_EQ(trunkCardChoice(c.code), c.choice);
  }
  EXPECT_EQ(stationCardCode(7), -1);
  EXPECT_EQ(stationCardChoice(16), -1);
  EXPECT_EQ(stationCardChoice(48), -1);  // a trunk card is no station card
  EXPECT_EQ(trunkCardCode(-1), -1);
}

TEST(DatabaseIndexes, CheckedAccessRefusesOutsideIndexes) {
  auto db = std::make_unique<SystemDatabase>();
  EXPECT_EQ(checkedAt(db->g_station_ext_number, 207), &db->g_station_ext_number[207]);
  EXPECT_EQ(checkedAt(db->g_station_ext_number, 208), nullptr);
  EXPECT_EQ(checkedAt(db->g_station_ext_number, -1), nullptr);
  EXPECT_EQ(db->g_toll_level_option.row(4), &db->g_toll_level_option.dial_101x);
  EXPECT_EQ(db->g_toll_level_option.row(5), nullptr);

  FlagTable<2, 3> flags;
  flags.set(1, 2, 1);
  flags.set(2, 0, 1);   // ignored
  flags.set(0, -1, 1);  // ignored
  EXPECT_EQ(flags.get(1, 2), 1);
  EXPECT_EQ(flags.get(5, 5), 0);
  std::vector<int> values;
  flags.appendTo(values);
  EXPECT_EQ(values, (std::vector<int>{0, 0, 0, 0, 0, 1}));
}

TEST(ChangeFlagSet, ClearAllClearsEveryKindOfFlag) {
  ChangeFlags& f = g_change_flags;
  f.clearAll();
  const std::vector<int> clear = f.values();
  for (int v : clear) ASSERT_EQ(v, 0);

  g_page_modified[112] = 1;
  g_station_modified[STATION_ROW_1806][207] = 1;
  g_mailbox_changed.dial_action[5] = 1;
  g_passwords_modified = 1;
  g_import_selected[70] = 1;
  g_toll_level_received[5][6] = 1;
  const std::vector<int> dirty = f.values();
  EXPECT_EQ(dirty.size(), clear.size());
  EXPECT_EQ(std::count(dirty.begin(), dirty.end(), 1), 6);

  f.clearAll();
  EXPECT_EQ(f.values(), clear);
}
