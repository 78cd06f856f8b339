#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/rules/ports/slot_numbering.h"
#include "core/rules/ports/slot_tables.h"
#include "core/session/send_commands.h"
#include "core/session/slot_configurator.h"
#include "tests/core/slot_test_support.h"

using namespace qx::core;
using namespace qx::link;
using namespace qx::session;

using qx::test::emptySlots;

namespace {

// A system that reports the given cards and records every exchange.
struct FakeSlotLink : SlotLink {
  SystemDatabase& db;
  std::array<int, 8> reported{};
  std::array<int, 8> status{};
  bool statusFails = false;
  bool sendFails = false;
  std::vector<std::string> calls;

  explicit FakeSlotLink(SystemDatabase& d) : db(d) {}
  bool receiveStatus() override {
    calls.push_back("9900");
    if (statusFails) return false;
    for (std::size_t c = 0; c < 8; ++c) {
      db.g_slot_reported_card_code[c] = reported[c];
      db.g_slot_reported_status[c] = status[c];
    }
    return true;
  }
  bool receiveStations(int c) override { return note("r9902/" + std::to_string(c + 1)); }
  bool receiveTrunks(int c) override { return note("r9903/" + std::to_string(c + 1)); }
  bool receiveT1E1(int c) override { return note("r9904/" + std::to_string(c + 1)); }
  bool sendStations() override { return note("s9902") && !sendFails; }
  bool sendTrunks() override { return note("s9903") && !sendFails; }
  bool sendT1E1() override { return note("s9904") && !sendFails; }
  bool note(const std::string& s) {
    calls.push_back(s);
    return true;
  }
};

std::vector<int> stationColumn(const SystemDatabase& db, int column, int rows = 16) {
  std::vector<int> v;
  for (int r = 0; r < rows; ++r)
    v.push_back(
        db.g_slot_station_port[static_cast<std::size_t>(r)][static_cast<std::size_t>(column)]);
  return v;
}
std::vector<int> trunkColumn(const SystemDatabase& db, int column, int rows) {
  std::vector<int> v;
  for (int r = 0; r < rows; ++r)
    v.push_back(
        db.g_slot_trunk_port[static_cast<std::size_t>(r)][static_cast<std::size_t>(column)]);
  return v;
}
std::vector<int> numbers(int first, int last, std::size_t size = 0) {
  std::vector<int> v;
  for (int n = first; n <= last; ++n) v.push_back(n);
  while (v.size() < size) v.push_back(SLOT_PORT_UND);
  return v;
}
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void expectPoolMatchesTables(SystemDatabase& db) {
  const auto stations = db.g_station_port_used;
  const auto trunks = db.g_trunk_port_used;
  RewritePortUsed(db);
  EXPECT_EQ(stations, db.g_station_port_used);
  EXPECT_EQ(trunks, db.g_trunk_port_used);
}

}  // namespace

TEST(SlotInit, OfflineLeavesSlotOneA16DstuOnStationsOneToSixteen) {
  auto db = emptySlots();
  db->g_slot_station_card_type[3] = STATION_CARD_8_ASTU;
  db->g_slot_station_port[0][3] = 90;
  db->g_slot_trunk_card_type[2] = TRUNK_CARD_T1;
  db->g_slot_trunk_port[0][2] = 5;
  db->g_slot_t1e1_channels[2] = 12;
  FakeSlotLink link(*db);
  SlotCommandResult r = SlotConfigurator(*db, link, {}).initialize(false);
  EXPECT_TRUE(r.changed);
  EXPECT_TRUE(link.calls.empty());
  EXPECT_EQ(db->g_slot_station_card_type[0], STATION_CARD_16_DSTU);
  EXPECT_EQ(db->g_slot_station_card_code[0], CARD_16_DSTU);
  EXPECT_EQ(stationColumn(*db, 0), numbers(1, 16));
  EXPECT_EQ(db->g_slot_station_card_type[3], STATION_CARD_UNASSIGNED);
  EXPECT_EQ(stationColumn(*db, 3), numbers(1, 0, 16));
  EXPECT_EQ(db->g_slot_trunk_card_type[2], TRUNK_CARD_UNASSIGNED);
  EXPECT_EQ(db->g_slot_trunk_port[0][2], SLOT_PORT_UND);
  EXPECT_EQ(db->g_slot_t1e1_channels[2], 12) << "the T1/E1 values stay";
  EXPECT_EQ(std::count(db->g_station_port_used.begin(), db->g_station_port_used.end(), 1), 16);
  EXPECT_EQ(std::count(db->g_trunk_port_used.begin(), db->g_trunk_port_used.end(), 1), 0);
}

TEST(SlotInit, OnlineNumbersEverySlotInOrderFromTheReport) {
  struct Case {
    const char* name;
    std::array<int, 8> reported;
    std::vector<int> slot2Stations;
    std::vector<std::vector<int>> trunks;  // slots 2, 3, 4
  } cases[] = {
      {"8 ASTU, 8 ATRU, T1",
       {0, CARD_8_ASTU, CARD_8_ATRU, CARD_T1, 0, 0, 0, 0},
       numbers(17, 24, 16),
       {numbers(1, 0, 30), numbers(1, 8, 30), numbers(9, 32, 30)}},
      {"three E1",
       {CARD_16_ASTU, CARD_E1, CARD_E1, CARD_E1, 0, 0, 0, 0},
       numbers(1, 0, 16),
       {numbers(1, 30), numbers(33, 62, 30), std::vector<int>{31, 32, 63, 64} + numbers(1, 0, 26)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto db = emptySlots();
    db->g_slot_station_card_type[1] = STATION_CARD_16_DSTU;  // replaced
    db->g_slot_station_port[0][1] = 100;
    FakeSlotLink link(*db);
    link.reported = c.reported;
    SlotCommandResult r = SlotConfigurator(*db, link, {}).initialize(true);
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(link.calls, (std::vector<std::string>{"9900", "s9902", "s9903", "s9904", "9900"}));
    EXPECT_EQ(stationColumn(*db, 1), c.slot2Stations);
    for (int s = 0; s < 3; ++s)
      EXPECT_EQ(trunkColumn(*db, s + 1, 30), c.trunks[static_cast<std::size_t>(s)]) << s + 2;
    expectPoolMatchesTables(*db);
  }
  // Slot 1 reported empty gets a 16 DSTU; a voice-mail card its ports without pool numbers.
  auto db = emptySlots();
  FakeSlotLink link(*db);
  link.reported = {0, 0, 0, CARD_VANDRELUX_8_PORT, CARD_4_ASTU, 0, 0, 0};
  SlotConfigurator(*db, link, {}).initialize(true);
  EXPECT_EQ(stationColumn(*db, 0), numbers(1, 16));
  EXPECT_EQ(db->g_slot_station_card_type[0], STATION_CARD_16_DSTU);
  EXPECT_EQ(db->g_slot_station_card_code[0], CARD_NONE) << "the code stays the reported one";
  EXPECT_EQ(stationColumn(*db, 3), numbers(201, 208, 16));
  EXPECT_EQ(db->g_slot_station_card_type[3], STATION_CARD_VANDRELUX_8_PORT);
  EXPECT_EQ(stationColumn(*db, 4), numbers(17, 20, 16));
}

// Only a slot 1 that reports nothing gets the 16 DSTU: a trunk card (or a code no card has)
// leaves it without a station card, and the first station card after it is numbered from 1.
// Slot 1's trunk entries are none of Init's business.
TEST(SlotInit, OnlineSlotOneReportingACardThatIsNoStationCardHasNone) {
  for (const int code : {int{CARD_T1}, int{CARD_4_ATRU}, 0x77}) {
    SCOPED_TRACE(code);
    auto db = emptySlots();
    db->g_slot_station_card_type[0] = STATION_CARD_16_DSTU;
    db->g_slot_station_card_code[0] = CARD_16_DSTU;
    for (int r = 0; r < 16; ++r) db->g_slot_station_port[static_cast<std::size_t>(r)][0] = r + 1;
    db->g_slot_trunk_card_type[0] = TRUNK_CARD_4_ATRU;
    db->g_slot_trunk_card_code[0] = CARD_4_ATRU;
    db->g_slot_trunk_port[0][0] = 40;
    RewritePortUsed(*db);
    FakeSlotLink link(*db);
    link.reported = {code, CARD_8_ASTU, CARD_4_ATRU, 0, 0, 0, 0, 0};
    SlotConfigurator(*db, link, {}).initialize(true);
    EXPECT_EQ(db->g_slot_station_card_type[0], STATION_CARD_UNASSIGNED);
    EXPECT_EQ(db->g_slot_station_card_code[0], CARD_NONE);
    EXPECT_EQ(stationColumn(*db, 0, 32), numbers(1, 0, 32));
    EXPECT_EQ(db->g_slot_station_card_type[1], STATION_CARD_8_ASTU);
    EXPECT_EQ(stationColumn(*db, 1), numbers(1, 8, 16));
    EXPECT_EQ(db->g_slot_trunk_card_type[0], TRUNK_CARD_4_ATRU);
    EXPECT_EQ(db->g_slot_trunk_card_code[0], CARD_4_ATRU);
    EXPECT_EQ(trunkColumn(*db, 0, 2), (std::vector<int>{40, SLOT_PORT_UND}));
    EXPECT_EQ(trunkColumn(*db, 2, 4), numbers(1, 4));
    expectPoolMatchesTables(*db);
  }
}

TEST(SlotInit, FailuresAreReportedAndAFailedStatusChangesNothing) {
  auto db = emptySlots();
  db->g_slot_station_card_type[1] = STATION_CARD_8_ASTU;
  const SystemDatabase before = *db;
  FakeSlotLink link(*db);
  link.statusFails = true;
  SlotCommandResult r = SlotConfigurator(*db, link, {}).initialize(true);
  EXPECT_FALSE(r.changed);
  EXPECT_EQ(r.message, kSlotStatusReadFailed);
  EXPECT_TRUE(*db == before);
  r = SlotConfigurator(*db, link, {}).autoIdentify();
  EXPECT_FALSE(r.changed);
  EXPECT_EQ(r.message, kSlotStatusReadFailed);
  EXPECT_TRUE(*db == before);

  link.statusFails = false;
  link.sendFails = true;
  r = SlotConfigurator(*db, link, {}).initialize(true);
  EXPECT_TRUE(r.changed) << "the tables changed: their flags stay set";
  EXPECT_EQ(r.message, kSlotExchangeFailed);
}

TEST(SlotAutoId, WithoutAConflictTheSystemsCardsAreTaken) {
  auto db = emptySlots();
  db->g_slot_station_card_type[0] = STATION_CARD_16_DSTU;
  db->g_slot_trunk_card_type[2] = TRUNK_CARD_T1;
  db->g_slot_station_card_type[4] = STATION_CARD_UNASSIGNED;
  for (int r = 0; r < 16; ++r) db->g_slot_station_port[static_cast<std::size_t>(r)][0] = r + 1;
  FakeSlotLink link(*db);
  link.reported = {CARD_16_DSTU, 0, CARD_T1, 0, CARD_8_ASTU, 0, 0, 0};
  link.status = {0, 255, 0, 255, 255, 255, 255, 255};
  bool asked = false;
  SlotCommandResult r = SlotConfigurator(*db, link, [&] {
                          asked = true;
                          return SLOT_CONFLICT_CANCEL;
                        }).autoIdentify();
  EXPECT_FALSE(asked);
  EXPECT_TRUE(r.changed);
  EXPECT_EQ(link.calls,
            (std::vector<std::string>{"9900", "r9902/1", "r9903/3", "r9904/3", "s9902"}));
  EXPECT_EQ(db->g_slot_station_card_type[4], STATION_CARD_8_ASTU);
  EXPECT_EQ(stationColumn(*db, 4), numbers(17, 24, 16));
  EXPECT_EQ(db->g_slot_reported_status[4], SLOT_STATUS_INSTALLED);
  EXPECT_EQ(db->g_slot_reported_status[3], SLOT_STATUS_NOT_INSTALLED) << "nothing reported";
  expectPoolMatchesTables(*db);
}

// An installed trunk card is read from the system in any slot, slot 1 included: the system's
// data stand. Slot 1 is given no trunk card by Auto-ID.
TEST(SlotAutoId, AnInstalledTrunkCardInSlotOneIsReadToo) {
  auto db = emptySlots();
  FakeSlotLink link(*db);
  link.reported = {CARD_T1, 0, 0, 0, 0, 0, 0, 0};
  link.status.fill(SLOT_STATUS_INSTALLED);
  SlotConfigurator(*db, link, {}).autoIdentify();
  EXPECT_EQ(link.calls, (std::vector<std::string>{"9900", "r9903/1", "r9904/1"}));

  link.calls.clear();
  link.status[0] = SLOT_STATUS_NOT_INSTALLED;
  SlotConfigurator(*db, link, {}).autoIdentify();
  EXPECT_EQ(link.calls, (std::vector<std::string>{"9900", "s9902"}));
  EXPECT_EQ(db->g_slot_trunk_card_type[0], TRUNK_CARD_UNASSIGNED);
}

TEST(SlotAutoId, AConflictAsksAndDoesWhatTheAnswerSays) {
  struct Case {
    int answer;
    bool changed;
    std::vector<std::string> calls;
  } cases[] = {
      {SLOT_CONFLICT_SYSTEM, true, {"9900", "r9902/3", "s9902"}},  // slots not installed
      {SLOT_CONFLICT_PROGRAM, true, {"9900", "s9902"}},
      {SLOT_CONFLICT_CANCEL, false, {"9900"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    auto db = emptySlots();
    db->g_slot_station_card_type[2] = STATION_CARD_16_DSTU;
    db->g_slot_station_card_type[1] = STATION_CARD_16_DSTU;  // as reported
    FakeSlotLink link(*db);
    link.reported = {0, CARD_16_DSTU, CARD_16_ASTU, 0, 0, 0, 0, 0};
    link.status = {255, 255, 0, 255, 255, 255, 255, 255};
    int asked = 0;
    SlotCommandResult r = SlotConfigurator(*db, link, [&] {
                            ++asked;
                            return c.answer;
                          }).autoIdentify();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(r.changed, c.changed);
    EXPECT_EQ(link.calls, c.calls);
    EXPECT_EQ(db->g_slot_conflict_choice, c.answer);
    EXPECT_EQ(db->g_slot_reported_status[1], SLOT_STATUS_NOT_INSTALLED);
  }
}

// One slot at a time: it conflicts when the reported card differs from either of its programmed
// cards; a side programmed empty, or nothing reported, never conflicts.
TEST(SlotAutoId, ASlotConflictsWhenItsReportedCardDiffersFromEitherProgrammedCard) {
  struct Case {
    const char* what;
    int slot;  // 0-based
    int station;
    int trunk;
    int reported;
    bool conflicts;
  } cases[] = {
      {"station as reported", 2, STATION_CARD_16_DSTU, TRUNK_CARD_UNASSIGNED, CARD_16_DSTU, false},
      {"another station card", 2, STATION_CARD_16_DSTU, TRUNK_CARD_UNASSIGNED, CARD_16_ASTU, true},
      {"trunk as reported", 2, STATION_CARD_UNASSIGNED, TRUNK_CARD_T1, CARD_T1, false},
      {"another trunk card", 2, STATION_CARD_UNASSIGNED, TRUNK_CARD_T1, CARD_E1, true},
      {"nothing programmed", 2, STATION_CARD_UNASSIGNED, TRUNK_CARD_UNASSIGNED, CARD_8_ASTU, false},
      {"nothing reported", 2, STATION_CARD_16_DSTU, TRUNK_CARD_T1, CARD_NONE, false},
      {"both programmed, the station reported", 2, STATION_CARD_16_DSTU, TRUNK_CARD_4_ATRU,
       CARD_16_DSTU, true},
      {"both programmed, the trunk reported", 2, STATION_CARD_16_DSTU, TRUNK_CARD_4_ATRU,
       CARD_4_ATRU, true},
      {"slot 1 holding a trunk card, the station reported", 0, STATION_CARD_16_DSTU,
       TRUNK_CARD_4_ATRU, CARD_16_DSTU, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto db = emptySlots();
    const auto slot = static_cast<std::size_t>(c.slot);
    db->g_slot_station_card_type[slot] = c.station;
    db->g_slot_trunk_card_type[slot] = c.trunk;
    FakeSlotLink link(*db);
    link.reported[slot] = c.reported;
    link.status.fill(SLOT_STATUS_INSTALLED);
    int asked = 0;
    SlotConfigurator(*db, link, [&] {
      ++asked;
      return SLOT_CONFLICT_CANCEL;
    }).autoIdentify();
    EXPECT_EQ(asked, c.conflicts ? 1 : 0);
    EXPECT_EQ(slotCardsConflict(*db), c.conflicts);
  }
}

TEST(SlotSync, HeldNumbersStayAndOnlyEmptyCircuitsAreNumbered) {
  // 16 DSTU with 17-32 reported as a 4 ASTU: 21-32 freed, 17-20 kept.
  auto db = emptySlots();
  db->g_slot_station_card_type[2] = STATION_CARD_16_DSTU;
  for (int r = 0; r < 16; ++r) db->g_slot_station_port[static_cast<std::size_t>(r)][2] = 17 + r;
  db->g_slot_reported_card_code[2] = CARD_4_ASTU;
  SyncSlotStations(*db, 2);
  EXPECT_EQ(stationColumn(*db, 2), numbers(17, 20, 16));
  EXPECT_EQ(db->g_station_port_used[20], 0);

  // 4 ASTU on 1-4 with a gap at circuit 2, reported as an 8 ASTU: the gap and 5-8 get numbers.
  db = emptySlots();
  db->g_slot_station_card_type[2] = STATION_CARD_4_ASTU;
  db->g_slot_station_port[0][2] = 1;
  db->g_slot_station_port[2][2] = 3;
  db->g_slot_station_port[3][2] = 4;
  db->g_slot_station_port[0][5] = 2;  // held by slot 6
  db->g_slot_reported_card_code[2] = CARD_8_ASTU;
  SyncSlotStations(*db, 2);
  const auto col = stationColumn(*db, 2, 8);
  EXPECT_EQ(col[0], 1);
  EXPECT_EQ(col[2], 3);
  EXPECT_EQ(col[3], 4);
  std::vector<int> given = {col[1], col[4], col[5], col[6], col[7]};
  EXPECT_EQ(given, (std::vector<int>{5, 6, 7, 8, 9}));
  expectPoolMatchesTables(*db);

  // A voice-mail card frees the numbers its ports replace.
  db = emptySlots();
  db->g_slot_station_card_type[2] = STATION_CARD_8_ASTU;
  for (int r = 0; r < 8; ++r) db->g_slot_station_port[static_cast<std::size_t>(r)][2] = 41 + r;
  db->g_slot_reported_card_code[2] = CARD_VANDRELUX_4_PORT;
  SyncSlotStations(*db, 2);
  EXPECT_EQ(stationColumn(*db, 2), numbers(201, 204, 16));
  RewritePortUsed(*db);
  EXPECT_EQ(db->g_station_port_used[40], 0);

  // E1 with 30 trunks reported as a 4 ATRU keeps circuits 1-4.
  db = emptySlots();
  db->g_slot_trunk_card_type[3] = TRUNK_CARD_E1;
  for (int r = 0; r < 30; ++r) db->g_slot_trunk_port[static_cast<std::size_t>(r)][3] = r + 1;
  db->g_slot_reported_card_code[3] = CARD_4_ATRU;
  SyncSlotTrunks(*db, 3);
  EXPECT_EQ(trunkColumn(*db, 3, 30), numbers(1, 4, 30));
  EXPECT_EQ(db->g_slot_trunk_card_type[3], TRUNK_CARD_4_ATRU);
}

// The six T1/E1 values of a column, in table order.
std::array<int, 6> t1e1Of(const SystemDatabase& db, int column) {
  const auto c = static_cast<std::size_t>(column);
  return {db.g_slot_t1e1_channels[c], db.g_slot_t1e1_clock[c],
          db.g_slot_t1e1_loopback[c], db.g_slot_t1e1_line_build_out[c],
          db.g_slot_t1e1_esf_crc4[c], db.g_slot_t1e1_b8zs_hdb3[c]};
}
void setT1E1(SystemDatabase& db, int column, const std::array<int, 6>& v) {
  const auto c = static_cast<std::size_t>(column);
  db.g_slot_t1e1_channels[c] = v[0];
  db.g_slot_t1e1_clock[c] = v[1];
  db.g_slot_t1e1_loopback[c] = v[2];
  db.g_slot_t1e1_line_build_out[c] = v[3];
  db.g_slot_t1e1_esf_crc4[c] = v[4];
  db.g_slot_t1e1_b8zs_hdb3[c] = v[5];
}

TEST(SlotSwap, ColumnsExchangeAndASecondSwapRestores) {
  auto db = emptySlots();
  db->g_slot_station_card_type[1] = STATION_CARD_8_ASTU;
  db->g_slot_station_card_code[1] = CARD_8_ASTU;
  for (int r = 0; r < 8; ++r) db->g_slot_station_port[static_cast<std::size_t>(r)][1] = 17 + r;
  db->g_slot_trunk_card_type[2] = TRUNK_CARD_T1;
  db->g_slot_trunk_card_code[2] = CARD_T1;
  db->g_slot_trunk_port[0][2] = 9;
  // Every T1/E1 value differs between the two slots.
  const std::array<int, 6> second = {
      5, T1E1_CLOCK_SLAVE, T1E1_LOOPBACK_DIGITAL, T1E1_LBO_399_533_FT, 0, 0};
  const std::array<int, 6> third = {
      12, T1E1_CLOCK_MASTER, T1E1_LOOPBACK_PCM, T1E1_LBO_MINUS_15_DB, 1, 1};
  setT1E1(*db, 1, second);
  setT1E1(*db, 2, third);
  RewritePortUsed(*db);
  const SystemDatabase before = *db;
  SwapSlotColumns(*db, 1, 2, true, false);
  EXPECT_EQ(db->g_slot_station_card_type[2], STATION_CARD_8_ASTU);
  EXPECT_EQ(stationColumn(*db, 2), numbers(17, 24, 16));
  EXPECT_EQ(db->g_slot_trunk_card_type[2], TRUNK_CARD_T1) << "stations alone";
  EXPECT_EQ(t1e1Of(*db, 1), second);
  SwapSlotColumns(*db, 1, 2, false, true);
  EXPECT_EQ(db->g_slot_trunk_card_type[1], TRUNK_CARD_T1);
  EXPECT_EQ(db->g_slot_trunk_card_code[1], CARD_T1);
  EXPECT_EQ(db->g_slot_trunk_port[0][1], 9);
  EXPECT_EQ(t1e1Of(*db, 1), third);
  EXPECT_EQ(t1e1Of(*db, 2), second);
  SwapSlotColumns(*db, 1, 2, true, true);
  const SystemDatabase swappedBack = *db;
  EXPECT_EQ(db->g_slot_trunk_card_type[2], TRUNK_CARD_T1);
  EXPECT_EQ(t1e1Of(*db, 1), second);
  EXPECT_TRUE(*db == before);
  EXPECT_EQ(db->g_station_port_used, before.g_station_port_used);

  // The hidden trunk Swap button: the cards and numbers change places, the T1/E1 values stay.
  SwapSlotColumns(*db, 1, 2, false, true, T1E1Values::Stay);
  EXPECT_EQ(db->g_slot_trunk_card_type[1], TRUNK_CARD_T1);
  EXPECT_EQ(db->g_slot_trunk_card_code[1], CARD_T1);
  EXPECT_EQ(db->g_slot_trunk_port[0][1], 9);
  EXPECT_EQ(db->g_slot_trunk_card_type[2], TRUNK_CARD_UNASSIGNED);
  EXPECT_EQ(t1e1Of(*db, 1), second);
  EXPECT_EQ(t1e1Of(*db, 2), third);
  EXPECT_EQ(db->g_trunk_port_used, before.g_trunk_port_used);
  SwapSlotColumns(*db, 1, 2, false, true, T1E1Values::Stay);
  EXPECT_TRUE(*db == swappedBack);
}
