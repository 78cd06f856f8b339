// The station, key, DSS console and voice-mail programs against the simulated telephone
// system: what the send pass writes lands in the system as the bytes written out by hand
// below, and what the receivers read back gives the tables that were sent, on both models.
#include "core/programs/download.h"
#include "core/programs/program_table.h"
#include "core/programs/reply_reader.h"
#include "core/programs/send_table.h"
#include "core/programs/station_programs.h"
#include "core/programs/system_programs.h"
#include "core/programs/voice_mail_programs.h"
#include "tests/core/test_program_station_support.h"
#include "tests/integration/test_programs_support.h"

using namespace qx::programs;
using namespace qx::programs::test;
using namespace qx::core;

namespace {

Bytes stored(SimSession& t, int program, std::uint16_t index) {
  auto bytes = t.sim.store().get(program, index);
  EXPECT_TRUE(bytes.has_value()) << program << " index " << index;
  return bytes.value_or(Bytes{});
}

// Only the per-station receivers: the per-port receive would also ask for the trunks.
Receiver stationReceiver(int program) {
  return program >= 1701 && program <= 1808 ? findReceiver(program) : nullptr;
}

std::vector<int> testPorts(int model) {
  if (model == MODEL_QX1000) return {0, 1, 16, 33, 200, 207};
  return {0, 1, 16, 33, 127, 200, 207};
}

const int kStationRows[] = {STATION_ROW_1701, STATION_ROW_1703, STATION_ROW_1705, STATION_ROW_1801,
                            STATION_ROW_1802, STATION_ROW_1803, STATION_ROW_1804, STATION_ROW_1805,
                            STATION_ROW_1806, STATION_ROW_1807, STATION_ROW_1808};

}  // namespace

class StationProgramsSim : public ::testing::TestWithParam<int> {};

TEST_P(StationProgramsSim, SentProgramsLandInTheSystemAsWrittenByHand) {
  SimSession t(GetParam());
  ASSERT_TRUE(t.started);
  auto& db = *t.db;

  // 1802 of station 12: Do Not Disturb alone.
  db.g_station_dnd[11] = 1;
  db.g_station_operator[11] = "UND";
  t.changes->g_station_modified.set(STATION_ROW_1802, 11, 1);
  // 1701 of station 17, whose index is a DLE: a line key and a fixed loop key.
  db.g_station_function_key[16].function[0] = KEY_LINE;
  db.g_station_function_key[16].data[0] = 3;
  db.g_station_function_key[16].function[1] = KEY_FIXED_LOOP;
  db.g_station_function_key[16].data[1] = 2;
  t.changes->g_station_changed.set(STATION_ROW_1701, 16, 1);
  // 1803 of station 34: full access to trunks 1 and 64.
  db.g_station_trunk_line_access[0][33] = 3;
  db.g_station_trunk_line_access[63][33] = 3;
  t.changes->g_station_changed.set(STATION_ROW_1803, 33, 1);
  // 1806 of voice-mail port 201.
  const int ringSet[15] = {1, 0, 2, 9, 3, 8, 4, 1, 5, 2, 6, 3, 3, 0, 2};
  for (std::size_t r = 0; r < 15; ++r) db.g_station_ring_set[r][200] = ringSet[r];
  t.changes->g_station_changed.set(STATION_ROW_1806, 200, 1);
  // 1704: console 4 alone, a Night key and a Page Zone key.
  db.g_dss_console[3].function[0] = KEY_NIGHT;
  db.g_dss_console[3].data[0] = 0xFFFF;
  db.g_dss_console[3].function[1] = KEY_PAGE_ZONE;
  db.g_dss_console[3].data[1] = 3;
  t.changes->g_page_modified.set(64, 1);
  // 8001: the built-in voice mail with master extension 312.
  db.g_vm_type = VM_TYPE_BUILT_IN;
  db.g_vm_master_extension = "312";
  t.changes->g_vm_setup_modified = 1;
  // 8005: ring group 1 a call-routing mailbox.
  db.g_vm_master_mailbox.value[10][8] = 1;
  db.g_vm_master_mailbox.value[19][8] = 30;
  db.g_vm_master_mailbox.value[33][8] = 2;
  t.changes->g_vm_master_mailbox_modified = 1;
  // 8007: table 2, entry 1 Wednesday 8:00 to 17:30 for mailbox 345.
  const auto t2 = static_cast<std::size_t>(vmAnswerColumn(2, 0));
  auto& as = db.g_vm_answer_schedule;
  as.value[kVmAnswerTypeField[0]][t2] = 1;
  as.text[kVmAnswerMailboxField[0]][t2] = "345";
  as.value[kVmAnswerStartDayField[0]][t2] = 3;
  as.value[kVmAnswerStartHourField[0]][t2] = 8;
  as.value[kVmAnswerEndHourField[0]][t2] = 17;
  as.value[kVmAnswerEndMinuteField[0]][t2] = 30;
  as.text[VM_ANSWER_DEFAULT_MAILBOX][t2] = "UND";
  t.changes->g_vm_answer_schedule_modified = 1;
  // 8008: the "#" key of table 16 goes to mailbox 300.
  db.g_vm_dial_action.action[11][5] = 7;
  db.g_vm_dial_action.number[11][5] = "300";
  t.changes->g_program_changed.set(CHANGED_8001 + 7, 1);

  int steps = 0;
  runSendPass(t.s, SendProgress{[&] { ++steps; }, nullptr});
  EXPECT_TRUE(t.logEntries().empty());
  EXPECT_EQ(steps, 9);

  Bytes options = bytesOf({0x00, 0x01, 0x01});
  for (int n = 1; n <= 15; ++n) options = options + bytesOf({n, 0x01, 0x00});
  options = options + bytesOf({0x10, 0x02, 0xFF, 0xFF, 0x11, 0x03, 0x00, 0xFF, 0xFF, 0x12, 0x01,
                               0x00, 0x13, 0x01, 0x00, 0x14, 0x04, 0x00, 0x00, 0x00, 0x00});
  EXPECT_EQ(stored(t, 1802, 11), options);
  EXPECT_EQ(stored(t, 1701, 16),
            bytesOf({0x00, 0x48, 0x82, 0x00, 0x03, 0xF2, 0x00, 0x02}) + Bytes(66, 0x00));
  EXPECT_EQ(stored(t, 1803, 33), bytesOf({0x00, 0x10, 0x03}) + Bytes(14, 0x00) + bytesOf({0xC0}));
  EXPECT_EQ(stored(t, 1806, 200), bytesOf({0, 1, 6, 1, 1, 3, 2, 1, 5, 3, 2, 1, 1, 4, 2, 2, 0,
                                           5, 2, 3, 9, 6, 2, 4, 2, 7, 2, 5, 3, 8, 2, 6, 4}));
  EXPECT_EQ(stored(t, 1704, 3),
            bytesOf({0x00, 0x81, 0x4A, 0x91, 0xFF, 0xFF, 0x8C, 0x00, 0x03}) + Bytes(324, 0x00));
  EXPECT_FALSE(t.sim.store().contains(1704, 0)) << "only the edited console";
  EXPECT_EQ(stored(t, 8001, 0xFFFF), bytesOf({0x00, 0x01, 0x02, 0x01, 0x02, 0x01, 0x38}));

  Bytes ringGroup1 = bytesOf({0, 1, 1, 1, 1, 0, 2, 1, 30, 3, 1, 0, 4, 1, 0, 5, 2, 0, 0});
  for (int n = 6; n <= 24; ++n)
    ringGroup1 = ringGroup1 + bytesOf({n, 1, n == 20 ? 3 : n == 21 ? 1 : 0});
  EXPECT_EQ(stored(t, 8005, 328), ringGroup1);
  EXPECT_EQ(stored(t, 8005, 319).size(), 76u);

  Bytes table2 = bytesOf({0, 1, 0, 1, 2, 0, 0, 2, 2, 0xFF, 0xFF, 3, 1, 0});
  table2 = table2 + bytesOf({4, 16, 0x00, 0x01, 0x01, 0x59, 0x00, 0x03, 0x03, 0x20, 0x06, 0xC2}) +
           Bytes(6, 0xFF);
  for (int n = 5; n <= 13; ++n) table2 = table2 + bytesOf({n, 16, 0, 0, 0, 0}) + Bytes(12, 0xFF);
  EXPECT_EQ(stored(t, 8007, 2), table2);

  Bytes table16;
  for (int k = 0; k <= 12; ++k)
    table16 = table16 + (k == 12 ? bytesOf({12, 7, 7, '3', '0', '0', 0, 0, 0})
                                 : bytesOf({k, 7}) + Bytes(7, 0));
  EXPECT_EQ(stored(t, 8008, 16), table16);
  for (int table = 1; table <= 15; ++table) EXPECT_TRUE(t.sim.store().contains(8008, table));

  // Read back into fresh tables.
  SimSession r(GetParam());
  ASSERT_TRUE(r.started);
  r.sim.store().restore(t.sim.store().snapshot());
  EXPECT_EQ(ReceiveProgram1802(r.s, 11), ReceiveOutcome::Received);
  EXPECT_EQ(ReceiveProgram1701(r.s, 16), ReceiveOutcome::Received);
  ReceiveMissing1704(r.s);
  ReceiveMissingVoiceMailSetup(r.s);
  ReceiveMissing8005(r.s);
  ReceiveMissing8007(r.s);
  ReceiveMissing8008(r.s);
  EXPECT_TRUE(r.logEntries().empty());
  EXPECT_EQ(r.db->g_station_dnd[11], 1);
  EXPECT_EQ(r.db->g_station_ring_down_destination[11], "UND");
  EXPECT_EQ(r.db->g_station_function_key[16].label[0], "Line 3");
  EXPECT_EQ(r.db->g_station_function_key[16].label[1], "Loop 2");
  EXPECT_EQ(r.db->g_dss_console[3].label[0], "Night Sys");
  EXPECT_EQ(r.db->g_dss_console[3].label[1], "Page 3");
  EXPECT_EQ(r.db->g_vm_master_extension, "312");
  EXPECT_EQ(r.db->g_vm_master_mailbox.value[19][8], 30);
  EXPECT_EQ(r.db->g_vm_answer_schedule.value[kVmAnswerEndMinuteField[0]][t2], 30);
  EXPECT_EQ(r.db->g_vm_dial_action.number[11][5], "300");
}

TEST_P(StationProgramsSim, EveryProgramRoundTripsThroughTheSystem) {
  const int model = GetParam();
  const std::vector<int> ports = testPorts(model);
  SimSession up(model);
  ASSERT_TRUE(up.started);
  fillStationTables(*up.db, ports, model == MODEL_QX1000 ? 21 : 22);
  for (int port : ports)
    for (int row : kStationRows) {
      const bool key =
          row == STATION_ROW_1701 || row == STATION_ROW_1703 || row == STATION_ROW_1705;
      if (!key || port < 200) up.changes->g_station_changed.set(row, port, 1);
    }
  for (int i = 0; i < 8; ++i) up.changes->g_program_changed.set(CHANGED_1704 + i, 1);
  for (int i = 0; i < 8; ++i) up.changes->g_program_changed.set(CHANGED_8001 + i, 1);
  runSendPass(up.s, SendProgress{});
  EXPECT_TRUE(up.logEntries().empty());
  EXPECT_FALSE(up.changes->g_station_changed.any()) << "every accepted port is cleared";
  EXPECT_FALSE(up.changes->g_program_changed.any());
  // The QX2000 keys go to the stations only; 1801 to 1808 also to the voice-mail ports.
  EXPECT_FALSE(up.sim.store().contains(1701, 200));
  EXPECT_TRUE(up.sim.store().contains(1801, 207));

  SimSession down(model);
  ASSERT_TRUE(down.started);
  down.sim.store().restore(up.sim.store().snapshot());
  down.db->g_system_options_1.speed_dial_digits = up.db->g_system_options_1.speed_dial_digits;
  for (int port : ports) ReceivePortPrograms(down.s, port, stationReceiver);
  for (int port : ports)
    if (port >= 200) {
      // The keys of the voice-mail ports were never sent.
      down.db->g_station_function_key[static_cast<std::size_t>(port)] =
          up.db->g_station_function_key[static_cast<std::size_t>(port)];
      down.db->g_station_dss_key[static_cast<std::size_t>(port)] =
          up.db->g_station_dss_key[static_cast<std::size_t>(port)];
      down.db->g_station_soft_key[static_cast<std::size_t>(port)] =
          up.db->g_station_soft_key[static_cast<std::size_t>(port)];
    }
  for (const auto& dispatcher : missingDispatchers()) {
    const std::string name = dispatcher.name;
    if (name == "ReceiveMissing1704" || name.rfind("ReceiveMissing80", 0) == 0 ||
        name == "ReceiveMissingVoiceMailSetup")
      runDispatcher(down.s, dispatcher);
  }
  EXPECT_TRUE(down.logEntries().empty());
  expectStationTablesEqual(*up.db, *down.db, ports);
  for (int program : {1704, 8001, 8002, 8003, 8004, 8005, 8006, 8007, 8008}) {
    const int flag = program == 1704 ? RECEIVED_1704 : RECEIVED_8001 + (program - 8001);
    EXPECT_EQ(down.changes->g_program_received.get(flag), 1) << program;
  }
}

INSTANTIATE_TEST_SUITE_P(BothModels, StationProgramsSim,
                         ::testing::Values(MODEL_QX1000, MODEL_QX2000), [](const auto& info) {
                           return info.param == MODEL_QX1000 ? "QX1000" : "QX2000";
                         });

TEST(StationProgramsSimSlots, ASingleSlotReadOf9902DecodesBehindItsSixByteHeader) {
  SimSession t(MODEL_QX2000);
  ASSERT_TRUE(t.started);
  // Slot 4: a station card (code 0x11) whose circuits 1 to 16 are ports 33 to 48, 17 to 32 none.
  Bytes ports;
  for (int n = 32; n < 48; ++n) ports = ports + bytesOf({0x00, n});
  t.sim.store().put(
      9902, 3,
      bytesOf({0x00, 0x01, 0x11, 0x01, 0x20}) + ports + bytesOf({0x02, 0x20}) + Bytes(32, 0xFF));
  t.db->g_slot_station_port[0][2] = 7;
  ASSERT_EQ(ReceiveProgram9902(t.s, 3), ReceiveOutcome::Received);
  EXPECT_TRUE(t.logEntries().empty());
  EXPECT_EQ(t.db->g_slot_station_card_code[3], 0x11);
  for (int r = 0; r < 16; ++r) EXPECT_EQ(t.db->g_slot_station_port[r][3], 33 + r) << r;
  for (int r = 16; r < 32; ++r) EXPECT_EQ(t.db->g_slot_station_port[r][3], SLOT_PORT_UND) << r;
  EXPECT_EQ(t.db->g_slot_station_port[0][2], 7) << "the other slots stay";
  EXPECT_EQ(t.db->g_station_port_used[32], 1);
  EXPECT_EQ(t.db->g_station_port_used[31], 0);
}

// A station whose terminal code the tables cannot take as sent is sent back with that code, and
// with the byte the system keeps beside it, when its name is changed and sent: the system keeps
// its setting. Code 30 names no type; code 3 names none either, but 3 is also the type whose code
// is 6, so the station is kept apart from that type.
TEST(StationProgramsSimHeld, ATerminalCodeTheTablesDoNotNameGoesBackAsItCame) {
  struct Case {
    std::uint8_t code;
    std::uint8_t console;
    int stored;
  };
  for (const Case c : {Case{30, 2, 30}, Case{3, 1, qx::core::heldCell(3, true)}}) {
    SimSession t(MODEL_QX2000);
    ASSERT_TRUE(t.started);
    Bytes name = bytesOf({'D', 'E', 'S', 'K'}) + Bytes(16, 0x00);
    t.sim.store().put(1801, 0,
                      item(0, bytesOf({c.code})) + item(4, name) + item(5, bytesOf({c.console})));
    ASSERT_EQ(ReceiveProgram1801(t.s, 0), ReceiveOutcome::Received) << int(c.code);
    EXPECT_EQ(t.db->g_station_type[0], c.stored) << int(c.code);
    EXPECT_EQ(t.db->g_station_name[0], "DESK") << int(c.code);

    t.db->g_station_name[0] = "FRONT";
    t.changes->g_station_modified.set(STATION_ROW_1801, 0, 1);
    runSendPass(t.s, {});
    EXPECT_TRUE(t.logEntries().empty()) << int(c.code);

    std::map<int, Bytes> items;
    walkFlatItems(stored(t, 1801, 0), -1, [&](const ItemView& v) {
      items[v.number] = Bytes(v.data.begin(), v.data.end());
    });
    EXPECT_EQ(items[0], bytesOf({c.code})) << int(c.code);
    EXPECT_EQ(items[5], bytesOf({c.console})) << int(c.code);
    EXPECT_EQ(items[4], bytesOf({'F', 'R', 'O', 'N', 'T'}) + Bytes(15, 0x00)) << int(c.code);
  }
}
