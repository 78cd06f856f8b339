/*
 * Runs the station copy, swap, default and change-flag functions on whole databases and checks
 * both what they change and what they leave alone. The tests build their own factory images, plant
 * recognisable values, call an operation and read the cells back, so no state passes from one test
 * to the next. Some expectations are literal cells and values; others snapshot a program's share,
 * put it back after the operation and compare the whole database, which exposes a stray write.
 * Operations take station numbers that start at 1, while the tables are indexed from 0, so station
 * 5 is index 4.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/rules/copyswap/station_copy_catalogue.h"

using namespace qx::core;

namespace {

// The caller owns the image and may overwrite it freely, because each call asks the factory for a
// new one.
std::unique_ptr<SystemDatabase> freshDb(int model) { return stationFactoryImage(model); }

// The argument is a catalogue index, not the number users see, and must lie below
// STATION_PROGRAM_COUNT: the info pointer is null at that value and is dereferenced here
// unchecked.
std::string programName(int p) { return std::to_string(stationProgramInfo(p)->number); }

// Writes distinct values into every cell of a station's share, so that a moved share can be told
// from the one it replaced.
void stamp(SystemDatabase& db, int program, int station, int base) {
  // The share is addressed by a zero-based port, hence the subtraction. The Defaulted scope is
  // stamped even for tests that compare the Moved scope, so that cells on which the two scopes
  // differ are marked as well.
  const StationShare s =
      stationShare(db, program, static_cast<std::size_t>(station - 1), ShareScope::Defaulted);
  // The share holds pointers into the database, so this writes the real cells. Base 1000 gives
  // 1000, 1001, 1002 and so on; bases must lie further apart than the share is long, or two
  // stations could hold equal values.
  for (std::size_t i = 0; i < s.ints.size(); ++i) *s.ints[i] = base + static_cast<int>(i);
  // Texts carry both base and position, as in "t1000.0" and "t1000.1", so a text that lands in the
  // wrong cell shows as well as one that never moved.
  for (std::size_t i = 0; i < s.texts.size(); ++i)
    *s.texts[i] = "t" + std::to_string(base) + "." + std::to_string(i);
}

// The cells of a share, as values.
struct ShareValues {
  // Values keep the order in which the catalogue lists the cells, so two snapshots compare
  // meaningfully only for the same program and scope.
  std::vector<Int> ints;
  std::vector<Text> texts;
  bool operator==(const ShareValues&) const = default;
};
// Copies the values out instead of keeping the pointers, so the snapshot stays as it was when the
// database changes afterwards.
ShareValues valuesOf(const SystemDatabase& db, int program, int station, ShareScope scope) {
  ShareValues v;
  const ConstStationShare s =
      stationShare(db, program, static_cast<std::size_t>(station - 1), scope);
  for (const Int* i : s.ints) v.ints.push_back(*i);
  for (const Text* t : s.texts) v.texts.push_back(*t);
  return v;
}
// Writes a snapshot back into the same station. The loops run to the size of the share and index v
// without a check, so v must have been taken with the same program and scope.
void restore(SystemDatabase& db, int program, int station, ShareScope scope, const ShareValues& v) {
  const StationShare s = stationShare(db, program, static_cast<std::size_t>(station - 1), scope);
  for (std::size_t i = 0; i < s.ints.size(); ++i) *s.ints[i] = v.ints[i];
  for (std::size_t i = 0; i < s.texts.size(); ++i) *s.texts[i] = v.texts[i];
}

}  // namespace

// What each program carries and leaves, named table by table rather than through the catalogue.
TEST(CopyCatalogue, EachProgramCarriesItsCellsAndLeavesTheRest) {
  // One cell to follow through a copy and a swap. Exactly one of cell and text is filled in; the
  // other stays an empty std::function, and the test picks its branch by that.
  struct Probe {
    const char* what;
    int program;
    // Takes the zero-based port and returns a reference, so the same accessor serves both to plant
    // a value and to read the result.
    std::function<int&(SystemDatabase&, std::size_t)> cell;  // integer probes
    std::function<std::string&(SystemDatabase&, std::size_t)> text;
    // False means that the cell must stay put in both stations, under copy as well as swap.
    bool moves;
  };
  using D = SystemDatabase&;
  using P = std::size_t;
  // The names count from 1 and the arrays from 0: key 24 is element 23 and trunk 64 is row 63.
  // Pairs such as key 24 and key 25, or soft key 12 and 13, sit on either side of the last element
  // carried, so a share that is one too long or too short fails.
  const Probe probes[] = {
      {"1701 key 1 function",
       STATION_PROGRAM_1701,
       [](D d, P p) -> int& { return d.g_station_function_key[p].function[0]; },
       {},
       true},
      {"1701 key 24 data",
       STATION_PROGRAM_1701,
       [](D d, P p) -> int& { return d.g_station_function_key[p].data[23]; },
       {},
       true},
      {"1701 key 24 label",
       STATION_PROGRAM_1701,
       {},
       [](D d, P p) -> std::string& { return d.g_station_function_key[p].label[23]; },
       true},
      {"1701 key 25",
       STATION_PROGRAM_1701,
       [](D d, P p) -> int& { return d.g_station_function_key[p].function[24]; },
       {},
       false},
      {"1705 soft key 12",
       STATION_PROGRAM_1705,
       [](D d, P p) -> int& { return d.g_station_soft_key[p][11]; },
       {},
       true},
      {"1705 soft key 13",
       STATION_PROGRAM_1705,
       [](D d, P p) -> int& { return d.g_station_soft_key[p][12]; },
       {},
       false},
      {"1703 key 24 port",
       STATION_PROGRAM_1703,
       [](D d, P p) -> int& { return d.g_station_dss_key[p].function[23]; },
       {},
       true},
      {"1703 key 1 label",
       STATION_PROGRAM_1703,
       {},
       [](D d, P p) -> std::string& { return d.g_station_dss_key[p].label[0]; },
       true},
      {"1703 second word",
       STATION_PROGRAM_1703,
       [](D d, P p) -> int& { return d.g_station_dss_key[p].data[0]; },
       {},
       false},
      {"1703 key 25",
       STATION_PROGRAM_1703,
       [](D d, P p) -> int& { return d.g_station_dss_key[p].function[24]; },
       {},
       false},
      {"1801 name",
       STATION_PROGRAM_1801,
       {},
       [](D d, P p) -> std::string& { return d.g_station_name[p]; },
       true},
      {"1801 overflow",
       STATION_PROGRAM_1801,
       {},
       [](D d, P p) -> std::string& { return d.g_station_overflow_destination[p]; },
       true},
      {"1801 type",
       STATION_PROGRAM_1801,
       [](D d, P p) -> int& { return d.g_station_type[p]; },
       {},
       true},
      {"1801 relay owner",
       STATION_PROGRAM_1801,
       [](D d, P p) -> int& { return d.g_station_relay_owner[p]; },
       {},
       true},
      {"1801 port/ext radio",
       STATION_PROGRAM_1801,
       [](D d, P p) -> int& { return d.g_station_port_ext_radio[p]; },
       {},
       false},
      {"1801 extension number",
       STATION_PROGRAM_1801,
       {},
       [](D d, P p) -> std::string& { return d.g_station_ext_number[p]; },
       false},
      {"1802 ANI id",
       STATION_PROGRAM_1802,
       {},
       [](D d, P p) -> std::string& { return d.g_station_ani_id[p]; },
       true},
      {"1802 speed-dial block",
       STATION_PROGRAM_1802,
       [](D d, P p) -> int& { return d.g_station_speed_dial_block[p]; },
       {},
       true},
      {"1803 trunk 64",
       STATION_PROGRAM_1803,
       [](D d, P p) -> int& { return d.g_station_trunk_line_access[63][p]; },
       {},
       true},
      {"1804 group 98",
       STATION_PROGRAM_1804,
       [](D d, P p) -> int& { return d.g_station_trunk_group_access[8][p]; },
       {},
       true},
      {"1805 trunk 64",
       STATION_PROGRAM_1805,
       [](D d, P p) -> int& { return d.g_station_trunk_ring_assign[63][p]; },
       {},
       true},
      {"1807 language, on a page that does not carry it",
       STATION_PROGRAM_1807,
       [](D d, P p) -> int& { return d.g_station_language[p]; },
       {},
       false},
      {"1807 PIN",
       STATION_PROGRAM_1807,
       {},
       [](D d, P p) -> std::string& { return d.g_station_pin_code[p]; },
       true},
      {"1806 row 15",
       STATION_PROGRAM_1806,
       [](D d, P p) -> int& { return d.g_station_ring_set[14][p]; },
       {},
       true},
      {"1808 routing mailbox text",
       STATION_PROGRAM_1808,
       {},
       [](D d, P p) -> std::string& { return d.g_mailbox_next_call_rte_mbox_bulk[p]; },
       true},
      {"1808 update lamp",
       STATION_PROGRAM_1808,
       [](D d, P p) -> int& { return d.g_mailbox_update_mw_lamp[p]; },
       {},
       true},
  };
  for (const Probe& probe : probes) {
    SCOPED_TRACE(probe.what);
    // Both operations start from a new database, otherwise the swap would begin with the values
    // the copy had left.
    for (bool swap : {false, true}) {
      auto db = freshDb(MODEL_QX2000);
      // These indexes must match the station numbers 5 and 9 passed to the operations below.
      const P from = 4, to = 8;  // stations 5 and 9
      // An empty std::function converts to false, which sends the text probes to the other branch.
      if (probe.cell) {
        probe.cell(*db, from) = 4711;
        probe.cell(*db, to) = 815;
      } else {
        probe.text(*db, from) = "from";
        probe.text(*db, to) = "to";
      }
      // The first station is the source and the second the destination. Which way round matters
      // for a copy, where the source has to keep its value.
      ASSERT_TRUE(swap ? swapStationProgram(*db, probe.program, 5, 9, MODEL_QX2000)
                       : copyStationProgram(*db, probe.program, 5, 9, MODEL_QX2000));
      if (probe.cell) {
        // The destination ends the same way under copy and swap: it takes the source's 4711 if the
        // cell moves and keeps its own 815 if not.
        EXPECT_EQ(probe.cell(*db, to), probe.moves ? 4711 : 815);
        // The condition groups as (moves and swap). Only a swap of a moving cell brings 815 back
        // to the source; after a copy, or for a cell that stays, it still holds 4711.
        EXPECT_EQ(probe.cell(*db, from), probe.moves && swap ? 815 : 4711);
      } else {
        EXPECT_EQ(probe.text(*db, to), probe.moves ? "from" : "to");
        EXPECT_EQ(probe.text(*db, from), probe.moves && swap ? "to" : "from");
      }
    }
  }
}

// The display language goes with 1807 only where the page carries it, and with no other
// program.
TEST(CopyCatalogue, TheDisplayLanguageGoesWith1807WhereThePageCarriesIt) {
  struct Case {
    const char* what;
    int program;
    // Handed to the operations as their last argument. The tests that omit it expect the language
    // to stay where it is.
    StationLanguage language;
    bool moves;
  };
  // The last row asks for the language to travel but names 1802, which shows that the setting has
  // an effect with 1807 alone.
  const Case cases[] = {
      {"1807 carried", STATION_PROGRAM_1807, StationLanguage::TravelsWith1807, true},
      {"1807 not carried", STATION_PROGRAM_1807, StationLanguage::Stays, false},
      {"1802 carried", STATION_PROGRAM_1802, StationLanguage::TravelsWith1807, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto db = freshDb(MODEL_QX2000);
    const auto factory = freshDb(MODEL_QX2000);
    // A reference into the database, so the checks below see what each operation wrote without
    // fetching the table again.
    auto& language = db->g_station_language;
    // Stations 5 and 9 start with different languages; with equal ones a move could not be seen.
    language[4] = 1;
    language[8] = 0;
    ASSERT_TRUE(copyStationProgram(*db, c.program, 5, 9, MODEL_QX2000, c.language));
    EXPECT_EQ(language[8], c.moves ? 1 : 0);
    // After a carried copy both stations hold 1. Without this reset the swap would exchange equal
    // values and its checks would prove nothing.
    language[8] = 0;
    ASSERT_TRUE(swapStationProgram(*db, c.program, 5, 9, MODEL_QX2000, c.language));
    EXPECT_EQ(language[8], c.moves ? 1 : 0);
    EXPECT_EQ(language[4], c.moves ? 0 : 1);
    // A carried swap has left 0 here, the very value expected from the Default, so 1 is put back
    // first to make the write visible.
    language[4] = 1;
    ASSERT_TRUE(defaultStationProgram(*db, *factory, c.program, 5, MODEL_QX2000, c.language));
    EXPECT_EQ(language[4], c.moves ? 0 : 1) << "a Default makes it English";
  }
}

// Copy and Swap touch nothing outside the two stations' shares of the program.
TEST(CopyCatalogue, MovesChangeOnlyTheSharesOfTheProgram) {
  // Program indexes are contiguous from 0, so a program added to the catalogue is tested here
  // without further changes.
  for (int p = 0; p < STATION_PROGRAM_COUNT; ++p) {
    SCOPED_TRACE(programName(p));
    auto db = freshDb(MODEL_QX2000);
    stamp(*db, p, 5, 1000);
    stamp(*db, p, 9, 2000);
    // Copied after both stamps, so the baseline includes them and later differences come from the
    // operations alone.
    auto before = std::make_unique<SystemDatabase>(*db);
    const ShareValues five = valuesOf(*db, p, 5, ShareScope::Moved);
    const ShareValues nine = valuesOf(*db, p, 9, ShareScope::Moved);

    ASSERT_TRUE(copyStationProgram(*db, p, 5, 9, MODEL_QX2000));
    EXPECT_EQ(valuesOf(*db, p, 9, ShareScope::Moved), five);
    // Undoes the one change a copy may make. If the whole database then equals the baseline,
    // nothing else was written, and the swap below starts from the same state.
    restore(*db, p, 9, ShareScope::Moved, nine);
    EXPECT_TRUE(*db == *before);

    ASSERT_TRUE(swapStationProgram(*db, p, 5, 9, MODEL_QX2000));
    EXPECT_EQ(valuesOf(*db, p, 9, ShareScope::Moved), five);
    EXPECT_EQ(valuesOf(*db, p, 5, ShareScope::Moved), nine);
    // The first swap left the two shares exchanged. A second one must bring back every cell, and
    // the whole comparison also catches writes outside the shares.
    ASSERT_TRUE(swapStationProgram(*db, p, 5, 9, MODEL_QX2000));  // twice restores
    EXPECT_TRUE(*db == *before);

    // Source and destination are the same cells here, so an exchange that overwrote one side
    // before saving it would lose data.
    ASSERT_TRUE(swapStationProgram(*db, p, 5, 5, MODEL_QX2000));  // with itself: unchanged
    ASSERT_TRUE(copyStationProgram(*db, p, 9, 9, MODEL_QX2000));
    EXPECT_TRUE(*db == *before);
  }
}

// Copy and swap must refuse a station number outside the model's ordinary stations, on either
// side, and return false without writing. Voice-mail ports such as 201 are refused here too,
// although Default accepts them.
TEST(CopyCatalogue, StationsOutsideTheModelAreNeverUsed) {
  struct Case {
    int model;
    int a;
    int b;
  };
  // Each pair joins one unusable number with one usable one, in both positions, so the checks of
  // source and destination are tested separately. The numbers lie just past a limit, at zero,
  // below zero and far out of range.
  const Case cases[] = {
      {MODEL_QX1000, 35, 1},  {MODEL_QX1000, 1, 35},     {MODEL_QX2000, 129, 1},
      {MODEL_QX2000, 0, 2},   {MODEL_QX2000, 2, -1},     {MODEL_QX2000, 201, 1},
      {MODEL_QX2000, 1, 209}, {MODEL_QX2000, 1, 100000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + " and " + std::to_string(c.b));
    auto db = freshDb(c.model);
    auto before = std::make_unique<SystemDatabase>(*db);
    for (int p = 0; p < STATION_PROGRAM_COUNT; ++p) {
      EXPECT_FALSE(copyStationProgram(*db, p, c.a, c.b, c.model));
      EXPECT_FALSE(swapStationProgram(*db, p, c.a, c.b, c.model));
    }
    // Stations 1 and 2 are valid, so only the program index can cause the refusal: one past the
    // last, then a negative one.
    EXPECT_FALSE(copyStationProgram(*db, STATION_PROGRAM_COUNT, 1, 2, c.model));
    EXPECT_FALSE(copyStationProgram(*db, -1, 1, 2, c.model));
    // Compared once after all the refused calls. Nothing resets the database in between, so a
    // write by any of them would normally still show.
    EXPECT_TRUE(*db == *before);
  }
  // Default also takes the voice-mail ports, and nothing between them and the last station.
  auto db = freshDb(MODEL_QX1000);
  const auto factory = freshDb(MODEL_QX1000);
  // These numbers border the accepted ranges on the smaller model: 0 and 35 lie around stations 1
  // to 34, 200 and 209 around ports 201 to 208, and 128 falls in the gap.
  for (int s : {0, 35, 128, 200, 209})
    EXPECT_FALSE(defaultStationProgram(*db, *factory, STATION_PROGRAM_1801, s, MODEL_QX1000)) << s;
  for (int s : {1, 34, 201, 208})
    EXPECT_TRUE(defaultStationProgram(*db, *factory, STATION_PROGRAM_1801, s, MODEL_QX1000)) << s;
}

// Spot checks of Default with literal values, chosen where the result depends on the model or the
// port. The share is overwritten first, so a cell that Default skips cannot pass by still holding
// its factory value.
TEST(CopyCatalogue, DefaultWritesTheFactoryShareOfThePortAndModel) {
  struct Case {
    const char* what;
    int model;
    int station;
    int program;
    // Called after the Default with the zero-based port, which is the station number less one.
    std::function<void(const SystemDatabase&, std::size_t)> check;
  };
  using D = const SystemDatabase&;
  using P = std::size_t;
  const Case cases[] = {
      {"QX2000 station 1 setup", MODEL_QX2000, 1, STATION_PROGRAM_1801,
       [](D d, P p) {
         // Station 1 differs from the others in type, class and access level; the next case reads
         // the same three cells for station 2.
         EXPECT_EQ(d.g_station_type[p], 2);
         EXPECT_EQ(d.g_station_cos[p], 0);
         EXPECT_EQ(d.g_station_access_level[p], 5);
         EXPECT_EQ(d.g_station_name[p], "");
         EXPECT_EQ(d.g_station_setup_hidden_value[p], 300);
         EXPECT_EQ(d.g_station_port_ext_radio[p], 0);
       }},
      {"QX2000 station 2 setup", MODEL_QX2000, 2, STATION_PROGRAM_1801,
       [](D d, P p) {
         EXPECT_EQ(d.g_station_type[p], 1);
         EXPECT_EQ(d.g_station_cos[p], 1);
         EXPECT_EQ(d.g_station_access_level[p], 3);
       }},
      {"QX1000 analog port", MODEL_QX1000, 20, STATION_PROGRAM_1801,
       [](D d, P p) { EXPECT_EQ(d.g_station_type[p], 6); }},
      {"QX1000 door box", MODEL_QX1000, 25, STATION_PROGRAM_1801,
       [](D d, P p) { EXPECT_EQ(d.g_station_type[p], 5); }},
      {"voice-mail port 203 name", MODEL_QX2000, 203, STATION_PROGRAM_1801,
       [](D d, P p) { EXPECT_EQ(d.g_station_name[p], "Voice Mail 3"); }},
      {"voice-mail port 203 name QX1000", MODEL_QX1000, 203, STATION_PROGRAM_1801,
       [](D d, P p) { EXPECT_EQ(d.g_station_name[p], "Voice Mail 3"); }},
      {"voice-mail port 203 hunting", MODEL_QX2000, 203, STATION_PROGRAM_1807,
       [](D d, P p) {
         // Voice-mail ports have their own hunting values. An ordinary station gets "UND" and type
         // 0, as the case for station 7 shows.
         EXPECT_EQ(d.g_station_hunt_destination[p], "312");
         EXPECT_EQ(d.g_station_hunt_type[p], 5);
       }},
      {"station hunting and log QX2000", MODEL_QX2000, 7, STATION_PROGRAM_1807,
       [](D d, P p) {
         EXPECT_EQ(d.g_station_hunt_destination[p], "UND");
         EXPECT_EQ(d.g_station_hunt_type[p], 0);
         EXPECT_EQ(d.g_station_prime_line_key[p], 17);
         EXPECT_EQ(d.g_station_cid_log_type[p], 1);
         EXPECT_EQ(d.g_station_cid_log_records[p], 10);
         EXPECT_EQ(d.g_station_language[p], 0);
       }},
      {"station log QX1000", MODEL_QX1000, 7, STATION_PROGRAM_1807,
       [](D d, P p) {
         EXPECT_EQ(d.g_station_cid_log_type[p], 2);
         EXPECT_EQ(d.g_station_cid_log_records[p], 1);
       }},
      {"QX2000 station 1 keys", MODEL_QX2000, 1, STATION_PROGRAM_1701,
       [](D d, P p) {
         const auto& k = d.g_station_function_key[p];
         for (int i = 0; i < 10; ++i) EXPECT_EQ(k.function[i], KEY_LINE);
         // Line keys count up from 216 by key position. Key 11 is the night key, and key 12 still
         // gets 216 + 11 = 227, so the number 226 is left out.
         EXPECT_EQ(k.data[0], 216);
         EXPECT_EQ(k.label[0], "Line 216");
         EXPECT_EQ(k.function[10], KEY_NIGHT);
         EXPECT_EQ(k.label[10], "Night ");
         EXPECT_EQ(k.data[11], 227);
         EXPECT_EQ(k.label[12], "Undefined");
       }},
      {"QX1000 station 2 keys", MODEL_QX1000, 2, STATION_PROGRAM_1701,
       [](D d, P p) {
         const auto& k = d.g_station_function_key[p];
         EXPECT_EQ(k.function[5], KEY_LINE);
         EXPECT_EQ(k.function[6], 0);
         EXPECT_EQ(k.data[6], 0xFFFF);
         // The trailing spaces belong to the label. Station 1 has "Undefined" without them, so
         // trimming either text would break a comparison.
         EXPECT_EQ(k.label[6], "Undefined  ");
       }},
      {"DSS keys", MODEL_QX2000, 3, STATION_PROGRAM_1703,
       [](D d, P p) {
         for (int i = 0; i < 24; ++i) {
           // The fill is the reverse of an undefined function key: here 0xFFFF stands in function
           // and 0 in data.
           EXPECT_EQ(d.g_station_dss_key[p].function[i], 0xFFFF);
           EXPECT_EQ(d.g_station_dss_key[p].data[i], 0);
           EXPECT_EQ(d.g_station_dss_key[p].label[i], "Undefined");
         }
       }},
      {"soft keys", MODEL_QX1000, 3, STATION_PROGRAM_1705,
       [](D d, P p) {
         const int want[12] = {1, 5, 6, 7, 8, 0, 0, 0, 0, 9, 10, 0};
         for (int i = 0; i < 12; ++i) EXPECT_EQ(d.g_station_soft_key[p][i], want[i]);
       }},
      {"ring assignments station 15", MODEL_QX2000, 15, STATION_PROGRAM_1805,
       [](D d, P p) {
         // Rows are trunks and columns are ports. Row 11 is the twelfth trunk, the last that rings
         // at station 15; the thirteenth does not.
         EXPECT_EQ(d.g_station_trunk_ring_assign[11][p], 1);
         EXPECT_EQ(d.g_station_trunk_ring_assign[12][p], 0);
       }},
      {"ring assignments station 17", MODEL_QX2000, 17, STATION_PROGRAM_1805,
       [](D d, P p) { EXPECT_EQ(d.g_station_trunk_ring_assign[0][p], 0); }},
      {"ring sets", MODEL_QX2000, 40, STATION_PROGRAM_1806,
       [](D d, P p) {
         const int want[15] = {2, 2, 2, 2, 2, 6, 2, 5, 2, 4, 2, 9, 3, 3, 3};
         for (int r = 0; r < 15; ++r) EXPECT_EQ(d.g_station_ring_set[r][p], want[r]);
       }},
      {"mailbox of station 1", MODEL_QX2000, 1, STATION_PROGRAM_1808,
       [](D d, P p) {
         EXPECT_EQ(d.g_mailbox_type[p], 1);
         EXPECT_EQ(d.g_mailbox_max_messages[p], 99);
         EXPECT_EQ(d.g_mailbox_sys_admin[p], 1);
         EXPECT_EQ(d.g_mailbox_next_call_rte_mbox[p], "344");
       }},
      {"mailbox of station 6 in base 4", MODEL_QX2000, 6, STATION_PROGRAM_1808,
       [](D d, P p) {
         // The text is the zero-based port written in base 4: station 6 is port 5, and 5 = 1 * 4 +
         // 1 gives "11".
         EXPECT_EQ(d.g_mailbox_next_call_rte_mbox_bulk[p], "11");
         EXPECT_EQ(d.g_mailbox_max_messages[p], 20);
       }},
      {"options part 1", MODEL_QX2000, 58, STATION_PROGRAM_1802,
       [](D d, P p) {
         // Station 58 is the first with block 0. Those before it have their port plus 6, so
         // station 57, port 56, has 62.
         EXPECT_EQ(d.g_station_speed_dial_block[p], 0);
         EXPECT_EQ(d.g_station_offhook_signal_co[p], 2);
         EXPECT_EQ(d.g_station_operator[p], "0");
         EXPECT_EQ(d.g_station_ring_down_destination[p], "UND");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto factory = freshDb(c.model);
    auto db = freshDb(c.model);
    stamp(*db, c.program, c.station, 3000);  // whatever the station held before
    // Set before the baseline is copied. A Default that reset the extension number without
    // counting it in the program's share would fail the last comparison.
    db->g_station_ext_number[static_cast<std::size_t>(c.station - 1)] = "777";
    auto before = std::make_unique<SystemDatabase>(*db);
    // Must follow the stamp and precede the Default, because it is the state put back before the
    // whole database is compared.
    const ShareValues stamped = valuesOf(*db, c.program, c.station, ShareScope::Defaulted);
    ASSERT_TRUE(defaultStationProgram(*db, *factory, c.program, c.station, c.model));
    c.check(*db, static_cast<std::size_t>(c.station - 1));
    // Nothing but the station's share of the program changed.
    restore(*db, c.program, c.station, ShareScope::Defaulted, stamped);
    EXPECT_TRUE(*db == *before);
  }
}

// Marks each program for one station and compares all flags with a set written by hand, so a flag
// in a wrong row or column, or one too many, fails.
TEST(CopyCatalogue, FlagRowsOfEachProgram) {
  struct Row {
    int program;
    int number;
    // Row of the program in the received array. It has to be given apart from the modified row:
    // 1801 is row 0 here but row 5 there.
    int received;
    int modified;
  };
  // The received and modified arrays list the programs in two different orders.
  const Row rows[] = {
      {STATION_PROGRAM_1701, 1701, 9, 0},  {STATION_PROGRAM_1705, 1705, 10, 1},
      {STATION_PROGRAM_1703, 1703, 12, 4}, {STATION_PROGRAM_1801, 1801, 0, 5},
      {STATION_PROGRAM_1802, 1802, 1, 6},  {STATION_PROGRAM_1803, 1803, 2, 7},
      {STATION_PROGRAM_1804, 1804, 4, 8},  {STATION_PROGRAM_1805, 1805, 5, 9},
      {STATION_PROGRAM_1807, 1807, 7, 10}, {STATION_PROGRAM_1806, 1806, 3, 12},
      {STATION_PROGRAM_1808, 1808, 8, 11},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.number);
    // New flags for each program, so that marks of earlier rows cannot hide a missing one or look
    // like extra ones.
    auto flags = std::make_unique<ChangeFlags>();
    EXPECT_EQ(stationProgramInfo(r.program)->number, r.number);
    EXPECT_FALSE(stationProgramReceived(*flags, r.program, 7));
    markStationProgramReceived(*flags, r.program, 7);
    markStationProgramModified(*flags, r.program, 7);
    EXPECT_TRUE(stationProgramReceived(*flags, r.program, 7));
    // Filled by direct indexing with the literal rows, so the marking functions are not checked
    // against their own lookup. Station 7 is column 6.
    auto reference = std::make_unique<ChangeFlags>();
    reference->g_station_received[static_cast<std::size_t>(r.received)][6] = 1;
    reference->g_station_modified[static_cast<std::size_t>(r.modified)][6] = 1;
    EXPECT_EQ(flags->values(), reference->values());
  }
  // Numbers outside the ports are neither read nor written.
  auto flags = std::make_unique<ChangeFlags>();
  // Ports run from 1 to 208, so 0 and 209 are the nearest numbers outside.
  for (int s : {0, -3, 209, 5000}) {
    markStationProgramModified(*flags, STATION_PROGRAM_1801, s);
    markStationProgramReceived(*flags, STATION_PROGRAM_1801, s);
    EXPECT_FALSE(stationProgramReceived(*flags, STATION_PROGRAM_1801, s));
  }
  // The station is valid here, so it is the program index that has to make the call do nothing.
  markStationProgramModified(*flags, STATION_PROGRAM_COUNT, 1);
  EXPECT_EQ(flags->values(), std::make_unique<ChangeFlags>()->values());
  EXPECT_EQ(stationProgramInfo(STATION_PROGRAM_COUNT), nullptr);
}
