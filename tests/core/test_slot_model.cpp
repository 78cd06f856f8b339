/*
 * Checks how a slot page hands out station and trunk port numbers when a card is chosen, and how
 * the result goes back into the tables. A test fills the slot tables, loads one slot's column into
 * a SlotWorkingCopy, makes one or more card choices and compares the page's texts with the
 * expected numbers. The tables stay as they were during the choices, so the numbers in use are the
 * other columns plus the page, and a shared helper recomputes that set after many of the choices.
 * The last test writes a page back, rebuilds the used flags and sends the database through a data
 * file.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/datafile/data_file.h"
#include "core/rules/ports/slot_cards.h"
#include "core/rules/ports/slot_numbering.h"
#include "core/session/change_flag_ops.h"
#include "temp_dir.h"
#include "test_datafile_support.h"
#include "tests/core/slot_test_support.h"

using namespace qx::core;

using qx::test::emptySlots;

namespace {

// Puts the numbers into the columns of slots other than `avoid`, row by row.
void holdElsewhere(SystemDatabase& db, int avoid, PoolKind kind, const std::vector<int>& numbers) {
  std::size_t column = 0, row = 0;
  const std::size_t rows = kind == POOL_STATIONS ? STATION_SLOT_ROWS : TRUNK_SLOT_ROWS;
  // Trunk numbers skip column 0 because slot 1 has no trunk side. The list must fit into the
  // remaining columns, as the column index has no upper bound here.
  for (int n : numbers) {
    while (static_cast<int>(column) == avoid || (kind == POOL_TRUNKS && column == 0)) ++column;
    if (kind == POOL_STATIONS)
      db.g_slot_station_port[row][column] = n;
    else
      db.g_slot_trunk_port[row][column] = n;
    // A full column moves on to the next one, and the loop above then steps over `avoid` if the
    // next column is that one.
    if (++row == rows) row = 0, ++column;
  }
}

std::vector<int> range(int first, int last) {
  std::vector<int> v;
  for (int n = first; n <= last; ++n) v.push_back(n);
  return v;
}
// Lets a case name the few free numbers instead of the long list of used ones; `limit` is the
// highest number of the pool.
std::vector<int> allBut(int limit, const std::vector<int>& free) {
  std::vector<int> v;
  for (int n = 1; n <= limit; ++n)
    if (std::find(free.begin(), free.end(), n) == free.end()) v.push_back(n);
  return v;
}

// Pads with "UND" up to the number of fields compared, so a case also proves that the fields after
// the last number are empty. An empty list means that nothing was assigned.
std::vector<std::string> texts(std::initializer_list<int> numbers, std::size_t size) {
  std::vector<std::string> v;
  for (int n : numbers) v.push_back(n == SLOT_PORT_UND ? "UND" : std::to_string(n));
  while (v.size() < size) v.push_back("UND");
  return v;
}
template <std::size_t N>
std::vector<std::string> firstOf(const std::array<std::string, N>& a, std::size_t n) {
  return {a.begin(), a.begin() + static_cast<long>(n)};
}

// The pool the page sees equals the tables' other columns plus the page, taken cell by cell.
void expectPoolIsTablesPlusPage(const SystemDatabase& db, const SlotWorkingCopy& page) {
  // The expected pool is built without withPage, so a number that the page dropped but did not
  // free, or took but did not record, makes the two differ.
  NumberPool expected;
  for (std::size_t c = 0; c < SLOT_COUNT; ++c) {
    // The page's own column is left out because the page may have replaced the stored numbers;
    // counting both would keep dropped numbers in use.
    if (static_cast<int>(c) == page.slot) continue;
    for (const auto& row : db.g_slot_station_port) expected.take(POOL_STATIONS, row[c]);
    for (const auto& row : db.g_slot_trunk_port) expected.take(POOL_TRUNKS, row[c]);
  }
  for (const auto& t : page.station) expected.takeText(POOL_STATIONS, t);
  for (const auto& t : page.trunk) expected.takeText(POOL_TRUNKS, t);
  EXPECT_TRUE(NumberPool::withPage(db, page) == expected);
  // and no number stands twice among the page's texts and the other columns
  std::vector<int> seen;
  // The pool comparison can't show a number taken twice, since taking it again leaves the same
  // set. This second pass collects the station numbers as a list, where a repeat stays visible.
  for (std::size_t c = 0; c < SLOT_COUNT; ++c)
    if (static_cast<int>(c) != page.slot)
      for (const auto& row : db.g_slot_station_port)
        if (row[c] != SLOT_PORT_UND) seen.push_back(row[c]);
  // Texts are compared by value, so "07" on the page would clash with a 7 in another slot.
  for (const auto& t : page.station)
    if (!PortText::isUnd(t)) seen.push_back(PortText::value(t));
  // Sorting brings equal numbers together, which is what adjacent_find needs to see a repeat.
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end())
      << "a number handed out twice";
}

}  // namespace

TEST(SlotCards, VocabulariesAndUnknownValues) {
  // One card has two texts: the card type table says "4 ATRU", while the item offered for choice
  // says "4 ATRU/Loop".
  EXPECT_STREQ(cardTypeText(CARD_4_ATRU), "4 ATRU");
  EXPECT_STREQ(trunkCardInfo(TRUNK_CARD_4_ATRU)->itemText, "4 ATRU/Loop");
  EXPECT_STREQ(cardTypeText(CARD_NONE), "None");
  // A value outside the vocabulary gives a null pointer, not a substitute text, so callers must
  // test the result before they print it.
  EXPECT_EQ(cardTypeText(99), nullptr);
  EXPECT_STREQ(slotStatusText(255), "Not Installed");
  EXPECT_EQ(slotStatusText(3), nullptr);
  EXPECT_STREQ(t1e1LineBuildOutItems()[0], "    0-133 Ft.");
  EXPECT_STREQ(t1e1LineBuildOutItems()[5], "  -7.5 dB");
  EXPECT_EQ(stationCardItems().size(), 7u);
  EXPECT_STREQ(stationCardItems()[6], "Vandrelux 8 Port");
  EXPECT_FALSE(stationCardInfo(-1));
  EXPECT_FALSE(trunkCardInfo(5));
  // The voice-mail card shows eight first fields but draws no circuits from the pool, because its
  // ports are the fixed numbers from 201 up.
  EXPECT_EQ(stationCardInfo(STATION_CARD_VANDRELUX_8_PORT)->poolCircuits, 0);
  EXPECT_EQ(stationCardInfo(STATION_CARD_VANDRELUX_8_PORT)->firstFields, 8);
  // Of the two 16-circuit cards, the 16 DSTU alone has second numbers; the circuit count does not
  // tell them apart.
  EXPECT_TRUE(stationCardInfo(STATION_CARD_16_DSTU)->secondFields);
  EXPECT_FALSE(stationCardInfo(STATION_CARD_16_ASTU)->secondFields);
  EXPECT_EQ(trunkCardInfo(TRUNK_CARD_T1)->circuits, 24);
  EXPECT_TRUE(trunkCardInfo(TRUNK_CARD_E1)->t1e1);
  EXPECT_TRUE(isTrunkCardCode(148));
  // 48 is a trunk card code, as the conversion test below shows, so the station check has to
  // refuse it. 0 is not a card code either.
  EXPECT_FALSE(isStationCardCode(48));
  EXPECT_FALSE(isStationCardCode(0));
  EXPECT_TRUE(isVoiceMailCardCode(178));
}

TEST(SlotCards, WholeTableConversionKeepsUnknownValues) {
  auto db = emptySlots();
  // Choice 5 has a code and becomes 178. Choice 9 is unknown, so the code 34 already in the table
  // must survive the conversion.
  db->g_slot_station_card_type[0] = 5;
  db->g_slot_station_card_type[2] = 9;
  db->g_slot_station_card_code[2] = 34;
  qx::session::SlotComboToCardCodes(*db);
  EXPECT_EQ(db->g_slot_station_card_code[0], 178);
  EXPECT_EQ(db->g_slot_station_card_code[2], 34);
  // The other direction overwrites the type in place: station code 180 becomes choice 6 and trunk
  // code 48 becomes choice 1. Trunk value 7 is no known code and stays 7.
  db->g_slot_station_card_type[3] = 180;
  db->g_slot_trunk_card_type[4] = 48;
  db->g_slot_trunk_card_type[5] = 7;
  qx::session::SlotCardCodesToCombo(*db);
  EXPECT_EQ(db->g_slot_station_card_type[3], 6);
  EXPECT_EQ(db->g_slot_trunk_card_type[4], 1);
  EXPECT_EQ(db->g_slot_trunk_card_type[5], 7);
}

// A text is plain when it is exactly how its value would be written: "7" is plain, while "07",
// "5a" and " 9" read as numbers but are not. "und" and the empty text read as 0, which is not the
// unassigned value.
TEST(SlotNumbering, PortTexts) {
  struct Case {
    const char* text;
    int value;
    bool plain;
  } cases[] = {{"UND", SLOT_PORT_UND, true},
               {"und", 0, false},
               {"7", 7, true},
               {"07", 7, false},
               {"5a", 5, false},
               {"-5", -5, true},
               {"", 0, false},
               {" 9", 9, false},
               {"128", 128, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PortText::value(c.text), c.value);
    EXPECT_EQ(PortText::isPlain(c.text), c.plain);
  }
  EXPECT_EQ(PortText::of(SLOT_PORT_UND), "UND");
  EXPECT_EQ(PortText::of(42), "42");
}

// The result is the offset before the first number, so 0 means the run starts at 1 and 8 means it
// starts at 9. With 1-4 used, step 8 and count 12, offset 0 is blocked and offset 8 gives 9-20. A
// run must also end inside the pool: with trunks 1-48 used, 24 numbers from offset 48 would pass
// 64, so there is none.
TEST(SlotNumbering, FindFreeRunStartsOnlyAtMultiplesOfTheStep) {
  struct Case {
    int kind;
    std::vector<int> used;  // numbers
    int step, count, result;
  } cases[] = {
      {POOL_STATIONS, {}, 16, 16, 0},
      {POOL_STATIONS, range(1, 4), 4, 4, 4},
      {POOL_STATIONS, range(1, 4), 16, 16, 16},
      {POOL_STATIONS, range(1, 4), 8, 12, 8},
      {POOL_STATIONS, range(1, 120), 8, 8, 120},
      {POOL_STATIONS, range(1, 120), 16, 16, NO_FREE_RUN},
      {POOL_TRUNKS, range(1, 48), 8, 24, NO_FREE_RUN},
      {POOL_TRUNKS, range(1, 48), 8, 8, 48},
      {POOL_TRUNKS, range(1, 4), 8, 24, 8},
      {POOL_STATIONS, range(1, 128), 1, 1, NO_FREE_RUN},
      {POOL_STATIONS, {201, 202}, 1, 1, 0},      // voice-mail ports lie outside the search
      {POOL_STATIONS, range(1, 128), 16, 0, 0},  // an empty run fits at the start
      {POOL_TRUNKS, {}, 8, 65, NO_FREE_RUN},
  };
  for (const Case& c : cases) {
    NumberPool pool;
    for (int n : c.used) pool.take(static_cast<PoolKind>(c.kind), n);
    EXPECT_EQ(FindFreeRun(pool, c.kind, c.step, c.count), c.result)
        << c.kind << " " << c.step << " " << c.count;
  }
}

// A card first looks for one aligned run for all its circuits, then for smaller blocks, and at
// last for single numbers. With 1-3 used an 8 ASTU gets 9-16, not 4-11, since runs start at
// multiples of the step. With 17-24 and 49-56 free a 16 DSTU takes two blocks of eight; with 1-8
// and 13-16 free it takes eight, then four, and its last four circuits stay "UND".
TEST(SlotNumbering, AStationCardOnAnEmptySlotGetsAlignedRuns) {
  struct Case {
    const char* name;
    std::vector<int> used;
    int choice;
    std::vector<std::string> first;
  } cases[] = {
      {"empty pool",
       {},
       STATION_CARD_16_DSTU,
       texts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 16)},
      {"1-16 used", range(1, 16), STATION_CARD_8_ASTU, texts({17, 18, 19, 20, 21, 22, 23, 24}, 16)},
      {"1-3 used", range(1, 3), STATION_CARD_8_ASTU, texts({9, 10, 11, 12, 13, 14, 15, 16}, 16)},
      {"only 17-24 and 49-56 free",
       allBut(128,
              [] {
                auto v = range(17, 24);
                for (int n = 49; n <= 56; ++n) v.push_back(n);
                return v;
              }()),
       STATION_CARD_16_DSTU,
       texts({17, 18, 19, 20, 21, 22, 23, 24, 49, 50, 51, 52, 53, 54, 55, 56}, 16)},
      {"five single numbers", allBut(128, {3, 10, 11, 50, 128}), STATION_CARD_8_ASTU,
       texts({3, 10, 11, 50, 128}, 16)},
      {"all but 1-8 and 13-16", allBut(128, {1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 15, 16}),
       STATION_CARD_16_DSTU, texts({1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 15, 16}, 16)},
      {"all used", range(1, 128), STATION_CARD_16_ASTU, texts({}, 16)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto db = emptySlots();
    // The used numbers go into other columns, so slot 2 loads empty and whatever it shows
    // afterwards comes from the choice.
    holdElsewhere(*db, 1, POOL_STATIONS, c.used);
    SlotWorkingCopy page = SlotWorkingCopy::load(*db, 1);
    // A null return means the choice was accepted without a message; running out of numbers is not
    // reported, as the "all used" case shows.
    EXPECT_EQ(page.selectStationCard(*db, c.choice), nullptr);
    EXPECT_EQ(firstOf(page.station, 16), c.first);
    EXPECT_EQ(page.stationChoice, c.choice);
    // A choice numbers the first fields alone. Even the 16 DSTU, which has second fields, leaves
    // them "UND" when the slot had no stored card.
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(page.second(k), "UND");
    expectPoolIsTablesPlusPage(*db, page);
  }
}

TEST(SlotNumbering, TheStoredCardKeepsItsNumbersAndTheNewCircuitsAreAdded) {
  // 4 ASTU stored with 1-4; 1-20 in use: 16 ASTU adds 25-36 (a run of 12 at multiples of 8).
  auto db = emptySlots();
  db->g_slot_station_card_type[1] = STATION_CARD_4_ASTU;
  for (int r = 0; r < 4; ++r) db->g_slot_station_port[static_cast<std::size_t>(r)][1] = r + 1;
  holdElsewhere(*db, 1, POOL_STATIONS, range(5, 20));
  SlotWorkingCopy page = SlotWorkingCopy::load(*db, 1);
  // The card needs 12 more numbers. 21 is free, but its offset 20 is not a multiple of 8; offset
  // 16 is blocked by 17-20, so the run starts at offset 24.
  page.selectStationCard(*db, STATION_CARD_16_ASTU);
  EXPECT_EQ(firstOf(page.station, 16),
            texts({1, 2, 3, 4, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36}, 16));

  // Only slot 2 holds numbers: 4 ASTU with 1-4, 16 DSTU adds 9-20.
  auto alone = emptySlots();
  alone->g_slot_station_card_type[1] = STATION_CARD_4_ASTU;
  for (int r = 0; r < 4; ++r) alone->g_slot_station_port[static_cast<std::size_t>(r)][1] = r + 1;
  SlotWorkingCopy p2 = SlotWorkingCopy::load(*alone, 1);
  // Here 5-8 are free but stay unused: the 12 new circuits are wanted as one run, offset 0 is
  // blocked by 1-4, and the next multiple of 8 gives 9-20.
  p2.selectStationCard(*alone, STATION_CARD_16_DSTU);
  EXPECT_EQ(firstOf(p2.station, 16),
            texts({1, 2, 3, 4, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 16));
}

TEST(SlotNumbering, ChoiceSequencesNeverHandANumberOutTwice) {
  // 16 DSTU stored with 1st 1-16 and 2nd 17-32; others hold 33-40.
  auto db = emptySlots();
  db->g_slot_station_card_type[1] = STATION_CARD_16_DSTU;
  // Rows 0-15 hold the first numbers of circuits 1-16 and rows 16-31 their second numbers, so
  // circuit k's second number is in row k + 15.
  for (int r = 0; r < 32; ++r) db->g_slot_station_port[static_cast<std::size_t>(r)][1] = r + 1;
  holdElsewhere(*db, 1, POOL_STATIONS, range(33, 40));
  SlotWorkingCopy page = SlotWorkingCopy::load(*db, 1);

  // The smaller card keeps circuits 1-4 and frees 5-32, second numbers included; the pool check
  // confirms that the freed numbers can be handed out again.
  page.selectStationCard(*db, STATION_CARD_4_ASTU);
  EXPECT_EQ(firstOf(page.station, 16), texts({1, 2, 3, 4}, 16));
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(page.second(k), "UND");
  expectPoolIsTablesPlusPage(*db, page);

  // Each station choice starts from the stored column, not from what the previous choice left.
  // That is why 5-32 return after the 4 ASTU had emptied them.
  page.selectStationCard(*db, STATION_CARD_16_ASTU);  // the stored numbers again, 2nd included
  for (int r = 0; r < 32; ++r)
    EXPECT_EQ(page.station[static_cast<std::size_t>(r)], std::to_string(r + 1));
  expectPoolIsTablesPlusPage(*db, page);

  page.selectStationCard(*db, STATION_CARD_UNASSIGNED);
  EXPECT_EQ(firstOf(page.station, 32), texts({}, 32));
  expectPoolIsTablesPlusPage(*db, page);

  // Vandrelux 8 Port, then 4 ASTU: the card gets numbers again, nothing from 201-208 stays.
  page.selectStationCard(*db, STATION_CARD_VANDRELUX_8_PORT);
  // The eight fixed ports replace the numbers in the first fields, and 1-32 become free for other
  // slots while this choice stands.
  EXPECT_EQ(firstOf(page.station, 16), texts({201, 202, 203, 204, 205, 206, 207, 208}, 16));
  EXPECT_EQ(page.second(1), "UND");
  expectPoolIsTablesPlusPage(*db, page);
  page.selectStationCard(*db, STATION_CARD_4_ASTU);
  EXPECT_EQ(firstOf(page.station, 16), texts({1, 2, 3, 4}, 16));
  expectPoolIsTablesPlusPage(*db, page);
}

TEST(SlotNumbering, LeavingAStoredVoiceMailCardClearsOnlyItsPorts) {
  auto db = emptySlots();
  db->g_slot_station_card_type[3] = STATION_CARD_VANDRELUX_8_PORT;
  for (int r = 0; r < 8; ++r) db->g_slot_station_port[static_cast<std::size_t>(r)][3] = 201 + r;
  db->g_slot_station_port[0][3] = 203;  // not circuit 1's own port: kept
  holdElsewhere(*db, 3, POOL_STATIONS, range(1, 3));
  SlotWorkingCopy page = SlotWorkingCopy::load(*db, 3);
  // Circuit n's own port is 200 + n, and only a field that shows exactly that is emptied. Circuit
  // 1 shows 203 instead of 201 and so keeps it, while 202-208 in the other rows go.
  page.selectStationCard(*db, STATION_CARD_UNASSIGNED);
  EXPECT_EQ(firstOf(page.station, 8),
            (std::vector<std::string>{"203", "UND", "UND", "UND", "UND", "UND", "UND", "UND"}));

  // The stored card had no pool circuits, so all eight are new and the kept 203 is replaced. 1-3
  // are held elsewhere, which blocks offset 0, and the run starts at 9.
  page.selectStationCard(*db, STATION_CARD_8_ASTU);
  EXPECT_EQ(firstOf(page.station, 16), texts({9, 10, 11, 12, 13, 14, 15, 16}, 16));
  expectPoolIsTablesPlusPage(*db, page);
}

TEST(SlotNumbering, OneVoiceMailCardInSlotsTwoToEight) {
  // The holders are columns 2, 4 and 7, that is slots 3, 5 and 8; slots 1 and 2 then try to take a
  // second voice-mail card.
  for (int holder : {2, 4, 7}) {
    for (int slot : {0, 1}) {
      SCOPED_TRACE(std::to_string(holder) + " " + std::to_string(slot));
      auto db = emptySlots();
      db->g_slot_station_card_type[static_cast<std::size_t>(holder)] =
          STATION_CARD_VANDRELUX_4_PORT;
      SlotWorkingCopy page = SlotWorkingCopy::load(*db, slot);
      EXPECT_STREQ(
          page.selectStationCard(*db, STATION_CARD_VANDRELUX_8_PORT),
          "A voicemail card has already been assigned.  This slot will be reset to Unassigned.");
      // A refusal does not restore the previous card: the choice becomes Unassigned and all 32
      // fields are emptied, as the message announces.
      EXPECT_EQ(page.stationChoice, STATION_CARD_UNASSIGNED);
      EXPECT_EQ(firstOf(page.station, 32), texts({}, 32));
    }
  }
  // Slot 1's card is not counted: slots 2 to 8 may take one beside it.
  for (int slot : {1, 4, 7}) {
    SCOPED_TRACE(slot);
    auto db = emptySlots();
    db->g_slot_station_card_type[0] = STATION_CARD_VANDRELUX_4_PORT;
    SlotWorkingCopy page = SlotWorkingCopy::load(*db, slot);
    EXPECT_EQ(page.selectStationCard(*db, STATION_CARD_VANDRELUX_8_PORT), nullptr);
    EXPECT_EQ(page.stationChoice, STATION_CARD_VANDRELUX_8_PORT);
    EXPECT_EQ(firstOf(page.station, 1), (std::vector<std::string>{"201"}));
  }
  // The slot that holds it may choose it again.
  auto db = emptySlots();
  db->g_slot_station_card_type[0] = STATION_CARD_VANDRELUX_4_PORT;
  SlotWorkingCopy own = SlotWorkingCopy::load(*db, 0);
  // The search for another holder must skip the page's own slot, or confirming the stored card
  // would be refused. The column had no ports stored, so 201-204 come from the choice itself.
  EXPECT_EQ(own.selectStationCard(*db, STATION_CARD_VANDRELUX_4_PORT), nullptr);
  EXPECT_EQ(firstOf(own.station, 5), (std::vector<std::string>{"201", "202", "203", "204", "UND"}));
}

TEST(SlotNumbering, NoSelectionChangesNoNumbers) {
  auto db = emptySlots();
  db->g_slot_station_card_type[1] = STATION_CARD_8_ASTU;
  for (int r = 0; r < 8; ++r) db->g_slot_station_port[static_cast<std::size_t>(r)][1] = 41 + r;
  SlotWorkingCopy page = SlotWorkingCopy::load(*db, 1);
  // -1 stands for a list without a selection. It is recorded as the choice, but the numbers stay,
  // unlike with STATION_CARD_UNASSIGNED, which empties the fields.
  page.selectStationCard(*db, -1);
  EXPECT_EQ(firstOf(page.station, 16), texts({41, 42, 43, 44, 45, 46, 47, 48}, 16));
  EXPECT_EQ(page.stationChoice, -1);
  page.selectTrunkCard(*db, -1);
  EXPECT_EQ(firstOf(page.trunk, 30), texts({}, 30));
}

TEST(SlotNumbering, TrunkCardsGetAlignedBlocks) {
  // Uses 1, 5, 9 and so on up to 61, so the longest free stretch is three numbers and no aligned
  // block of four exists.
  std::vector<int> everyFourth;
  for (int n = 1; n <= 61; n += 4) everyFourth.push_back(n);
  // Uses 1-8 and 33-40, which leaves no aligned place for 30 numbers: offsets 8 to 32 run into
  // 33-40, and 30 numbers from offset 40 would pass 64.
  std::vector<int> e1Pair = range(1, 8);
  for (int n = 33; n <= 40; ++n) e1Pair.push_back(n);
  struct Case {
    const char* name;
    std::vector<int> used;
    int choice;
    std::vector<std::string> trunks;
  } cases[] = {
      {"T1 on an empty pool",
       {},
       TRUNK_CARD_T1,
       texts(
           {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24},
           30)},
      {"E1 with 1-8 used", range(1, 8), TRUNK_CARD_E1,
       [] {
         std::vector<std::string> v;
         for (int n = 9; n <= 38; ++n) v.push_back(std::to_string(n));
         return v;
       }()},
      {"E1 with 1-8 and 33-40 used", e1Pair, TRUNK_CARD_E1,
       [] {
         // The 30 circuits are split: 24 fit at 9-32, and the remaining six take the next aligned
         // place, 41-46.
         std::vector<std::string> v;
         for (int n = 9; n <= 32; ++n) v.push_back(std::to_string(n));
         for (int n = 41; n <= 46; ++n) v.push_back(std::to_string(n));
         return v;
       }()},
      {"every fourth used", everyFourth, TRUNK_CARD_8_ATRU,
       texts({3, 4, 7, 8, 11, 12, 15, 16}, 30)},
      {"all but 61-64", range(1, 60), TRUNK_CARD_8_ATRU, texts({61, 62, 63, 64}, 30)},
      {"all used", range(1, 64), TRUNK_CARD_E1, texts({}, 30)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto db = emptySlots();
    holdElsewhere(*db, 1, POOL_TRUNKS, c.used);
    SlotWorkingCopy page = SlotWorkingCopy::load(*db, 1);
    // In the "every fourth used" case the card falls back to pairs at even offsets: offset 2 gives
    // 3 and 4, offset 6 gives 7 and 8. The free 2 and 6 are passed over because pairs are enough
    // for all eight circuits.
    page.selectTrunkCard(*db, c.choice);
    EXPECT_EQ(firstOf(page.trunk, 30), c.trunks);
    expectPoolIsTablesPlusPage(*db, page);
  }
}

TEST(SlotNumbering, TrunkChoicesStartFromTheStoredNumbersAndResetT1E1) {
  auto db = emptySlots();
  db->g_slot_trunk_card_type[2] = TRUNK_CARD_T1;
  for (int r = 0; r < 24; ++r) db->g_slot_trunk_port[static_cast<std::size_t>(r)][2] = r + 1;
  // All six line settings get stored values that differ from the reset ones, so a setting that the
  // choice forgot to reset would show up below.
  db->g_slot_t1e1_channels[2] = 24;
  db->g_slot_t1e1_clock[2] = 1;
  db->g_slot_t1e1_loopback[2] = 3;
  db->g_slot_t1e1_line_build_out[2] = 5;
  db->g_slot_t1e1_esf_crc4[2] = 0;
  db->g_slot_t1e1_b8zs_hdb3[2] = 0;
  SlotWorkingCopy page = SlotWorkingCopy::load(*db, 2);
  EXPECT_EQ(page.t1e1.channels, 24);

  page.selectTrunkCard(*db, TRUNK_CARD_4_ATRU);
  EXPECT_EQ(firstOf(page.trunk, 30), texts({1, 2, 3, 4}, 30));
  // The line settings are reset by the choice of any trunk card tested here, not just by a T1 or
  // E1; the stored 24 channels do not stay behind a 4 ATRU.
  EXPECT_EQ(page.t1e1, (T1E1Settings{0, 2, 0, 0, 1, 1}));
  expectPoolIsTablesPlusPage(*db, page);

  // Nothing is reloaded: what the smaller card emptied stays empty, its numbers free.
  page.selectTrunkCard(*db, TRUNK_CARD_T1);
  EXPECT_EQ(firstOf(page.trunk, 30), texts({1, 2, 3, 4}, 30));
  expectPoolIsTablesPlusPage(*db, page);

  // Loading again drops the earlier choices. The E1 has 30 circuits, the stored T1 fills 24, and
  // the missing six fit directly behind them as 25-30.
  SlotWorkingCopy fresh = SlotWorkingCopy::load(*db, 2);
  fresh.selectTrunkCard(*db, TRUNK_CARD_E1);  // six more, block 4
  EXPECT_EQ(fresh.trunk[23], "24");
  EXPECT_EQ(fresh.trunk[24], "25");
  EXPECT_EQ(fresh.trunk[29], "30");
  expectPoolIsTablesPlusPage(*db, fresh);

  // Slot 1 has no trunk side.
  SlotWorkingCopy one = SlotWorkingCopy::load(*db, 0);
  one.selectTrunkCard(*db, TRUNK_CARD_E1);
  EXPECT_EQ(firstOf(one.trunk, 30), texts({}, 30));
}

// A trunk card choice changes only the circuits it empties or adds: the stored card's circuits
// keep the texts the page shows, an entry typed there included (well formed or not: the commit
// judges it), and the numbers it adds avoid them.
TEST(SlotNumbering, TrunkChoicesKeepTheEntriesOfTheStoredCircuits) {
  const auto storedCard = [](int card, int circuits) {
    auto db = emptySlots();
    // Card and ports are stored together, since the stored card decides how many of the column's
    // circuits count as existing ones and how many are added.
    db->g_slot_trunk_card_type[1] = card;
    for (int r = 0; r < circuits; ++r)
      db->g_slot_trunk_port[static_cast<std::size_t>(r)][1] = r + 1;
    return db;
  };
  const auto withUnd = [](std::vector<std::string> v) {
    v.resize(30, "UND");
    return v;
  };
  struct Case {
    const char* name;
    int stored, storedCircuits;
    int choice;
    std::vector<std::string> expected;
  } cases[] = {
      {"4 ATRU to 8 ATRU", TRUNK_CARD_4_ATRU, 4, TRUNK_CARD_8_ATRU,
       withUnd({"1", "40", "07", "4", "9", "10", "11", "12"})},  // 07 holds 7: 5-8 are no run
      {"4 ATRU again", TRUNK_CARD_4_ATRU, 4, TRUNK_CARD_4_ATRU, withUnd({"1", "40", "07", "4"})},
      {"8 ATRU to 4 ATRU", TRUNK_CARD_8_ATRU, 8, TRUNK_CARD_4_ATRU,
       withUnd({"1", "40", "07", "4"})},
      {"4 ATRU to T1", TRUNK_CARD_4_ATRU, 4, TRUNK_CARD_T1,
       withUnd({"1",  "40", "07", "4",  "9",  "10", "11", "12", "13", "14", "15", "16",
                "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27", "28"})},
      {"E1 to Unassigned", TRUNK_CARD_E1, 30, TRUNK_CARD_UNASSIGNED, withUnd({})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto db = storedCard(c.stored, c.storedCircuits);
    SlotWorkingCopy page = SlotWorkingCopy::load(*db, 1);
    // Circuits 2 and 3 get typed texts, which makes 2 and 3 free and 40 and 7 used. The 8 ATRU
    // needs four more numbers: offset 4 is blocked by 7, so it takes 9-12. The T1 needs 20, and
    // offset 8 gives 9-28, which ends before 40.
    page.trunk[1] = "40";
    page.trunk[2] = "07";
    page.selectTrunkCard(*db, c.choice);
    EXPECT_EQ(firstOf(page.trunk, 30), c.expected);
    expectPoolIsTablesPlusPage(*db, page);
  }
}

// A station card choice shows the stored card's numbers again, but for the entries typed into
// the stored card's fields; a field the choice empties or numbers takes its typed entry along.
TEST(SlotNumbering, StationChoicesKeepTheEntriesTypedIntoTheStoredFields) {
  auto db = emptySlots();
  db->g_slot_station_card_type[1] = STATION_CARD_16_DSTU;
  for (int r = 0; r < 32; ++r) db->g_slot_station_port[static_cast<std::size_t>(r)][1] = r + 1;
  SlotWorkingCopy page = SlotWorkingCopy::load(*db, 1);
  // Text and flag are set together. The flag tells a typed entry from a number that an earlier
  // choice wrote; without it the next choice would show the stored number again.
  const auto type = [&page](std::size_t row, const char* text) {
    page.station[row] = text;
    page.stationTyped[row] = true;
  };
  type(1, "40");
  type(9, "41");    // circuit 10, emptied by the 4 ASTU
  type(18, "120");  // circuit 3's 2nd number, emptied by the 4 ASTU

  page.selectStationCard(*db, STATION_CARD_4_ASTU);
  // Circuit 2 is still on the 4 ASTU and keeps 40. Rows 9 and 18 lie outside that card, so their
  // entries 41 and 120 go and lose their typed mark.
  EXPECT_EQ(firstOf(page.station, 16), texts({1, 40, 3, 4}, 16));
  EXPECT_EQ(page.second(3), "UND");
  expectPoolIsTablesPlusPage(*db, page);

  page.selectStationCard(*db, STATION_CARD_16_DSTU);  // the stored numbers, but for the entry
  EXPECT_EQ(page.first(2), "40");
  EXPECT_EQ(page.first(10), "10");
  // Circuit 3's second number is row 18, whose stored value is 19. The 120 typed there does not
  // return, since the 4 ASTU had emptied the field.
  EXPECT_EQ(page.second(3), "19");
  EXPECT_EQ(page.first(16), "16");
  expectPoolIsTablesPlusPage(*db, page);

  // A voice-mail card takes every field: its entry goes.
  page.selectStationCard(*db, STATION_CARD_VANDRELUX_4_PORT);
  EXPECT_EQ(page.first(2), "202");
  page.selectStationCard(*db, STATION_CARD_16_DSTU);
  // The voice-mail card overwrote circuit 2 with 202, which also ended the typed entry, so going
  // back shows the stored 2 and not 40.
  EXPECT_EQ(page.first(2), "2");

  // The numbers a larger card adds avoid an entry typed into the stored card's fields.
  auto small = emptySlots();
  small->g_slot_station_card_type[1] = STATION_CARD_4_ASTU;
  for (int r = 0; r < 4; ++r) small->g_slot_station_port[static_cast<std::size_t>(r)][1] = r + 1;
  SlotWorkingCopy grown = SlotWorkingCopy::load(*small, 1);
  grown.first(2) = "9";
  grown.stationTyped[1] = true;
  // Four circuits are added to the stored four, and offset 4 gives 5-8, just below the typed 9.
  grown.selectStationCard(*small, STATION_CARD_8_ASTU);
  EXPECT_EQ(firstOf(grown.station, 16), texts({1, 9, 3, 4, 5, 6, 7, 8}, 16));
  // The added circuits are worked out anew from the stored 4 ASTU, so 5-8 from the previous choice
  // are not kept. Twelve numbers are needed at a multiple of 8: offsets 0 and 8 are blocked by 1
  // and by the typed 9, so 17-28 follow.
  grown.selectStationCard(*small, STATION_CARD_16_ASTU);
  EXPECT_EQ(firstOf(grown.station, 16),
            texts({1, 9, 3, 4, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}, 16));
  expectPoolIsTablesPlusPage(*small, grown);
}

// Flags are indexed by port number minus one: station port 7 is flag 6, port 205 is flag 204,
// trunk 64 is flag 63. The whole array is rebuilt, so the stale flag 99 is cleared and exactly two
// station flags remain.
TEST(SlotNumbering, PortUsedFlagsAreRewrittenFromTheTables) {
  auto db = emptySlots();
  db->g_station_port_used[99] = 1;  // stale
  db->g_slot_station_port[0][2] = 7;
  db->g_slot_station_port[3][5] = 205;
  db->g_slot_trunk_port[1][4] = 64;
  RewritePortUsed(*db);
  EXPECT_EQ(db->g_station_port_used[99], 0);
  EXPECT_EQ(db->g_station_port_used[6], 1);
  EXPECT_EQ(db->g_station_port_used[204], 1);
  EXPECT_EQ(db->g_trunk_port_used[63], 1);
  EXPECT_EQ(std::count(db->g_station_port_used.begin(), db->g_station_port_used.end(), 1), 2);
}

TEST(SlotNumbering, AnAllocationWrittenIntoTheTablesSurvivesTheDataFile) {
  qx::testing::Database saved = qx::testing::factoryDatabase(MODEL_QX2000);
  auto& db = *saved.t;
  SlotWorkingCopy page = SlotWorkingCopy::load(db, 1);
  page.selectStationCard(db, STATION_CARD_8_ASTU);
  page.selectTrunkCard(db, TRUNK_CARD_8_ATRU);
  // Choosing a card changes only the page. Card type and card code are separate tables and both
  // must be written, or the two would describe different cards.
  db.g_slot_station_card_type[1] = page.stationChoice;
  db.g_slot_station_card_code[1] = stationCardCode(page.stationChoice);
  db.g_slot_trunk_card_type[1] = page.trunkChoice;
  db.g_slot_trunk_card_code[1] = trunkCardCode(page.trunkChoice);
  // All rows are written, not just the card's circuits: value() turns "UND" back into
  // SLOT_PORT_UND, which clears numbers an earlier card had left there.
  for (std::size_t r = 0; r < STATION_SLOT_ROWS; ++r)
    db.g_slot_station_port[r][1] = PortText::value(page.station[r]);
  for (std::size_t r = 0; r < TRUNK_SLOT_ROWS; ++r)
    db.g_slot_trunk_port[r][1] = PortText::value(page.trunk[r]);
  // Has to follow the port writes, because the flags are derived from the tables.
  RewritePortUsed(db);
  // Makes sure that numbers were handed out; with an unassigned column the comparisons after
  // reading the file would prove little.
  EXPECT_NE(page.first(1), "UND");

  qx::test::TempDir dir;
  const auto path = dir / "slots.qxx";
  ASSERT_TRUE(qx::datafile::writeDataFile(path, db, saved.s, "FILE").ok());
  // The file is read into a second database, so the comparisons can't succeed on values still in
  // memory from the first one.
  qx::testing::Database opened;
  ASSERT_TRUE(qx::datafile::openDataFile(path, *opened.t, opened.s, {}).status.ok());
  EXPECT_EQ(opened.t->g_slot_station_port, db.g_slot_station_port);
  EXPECT_EQ(opened.t->g_slot_trunk_port, db.g_slot_trunk_port);
  EXPECT_EQ(opened.t->g_slot_station_card_type[1], STATION_CARD_8_ASTU);
  EXPECT_EQ(opened.t->g_slot_trunk_card_type[1], TRUNK_CARD_8_ATRU);
  EXPECT_EQ(opened.t->g_station_port_used, db.g_station_port_used);
  EXPECT_EQ(opened.t->g_trunk_port_used, db.g_trunk_port_used);
}
