/*
 * Exercises how a slot's page of station and trunk numbers is checked field by field, committed to
 * the system database, and swapped with another slot. A typical test builds empty slots, loads one
 * slot as a working copy of texts, edits it, runs a check, commit or swap, and then reads the
 * tables back. Database columns are slots counted from 0, and station rows 0 to 15 hold the first
 * numbers, 16 to 31 the second ones. Refusals are proved by comparing the database with a copy
 * taken beforehand. The flag g_duplicates_found is global, so it is read right after the commit it
 * belongs to.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/rules/ports/slot_commit.h"
#include "core/rules/ports/slot_duplicates.h"
#include "tests/core/slot_test_support.h"

using namespace qx::core;

using qx::test::emptySlots;

namespace {

// The slot argument is a zero-based column: 1 loads slot 2. The card choices are set after the
// load, so they replace whatever card the database holds, while the port texts stay as loaded. A
// choice of -1 stands for no card selected, which a commit treats differently from the unassigned
// card.
SlotWorkingCopy pageOf(const SystemDatabase& db, int slot, int stationChoice, int trunkChoice) {
  SlotWorkingCopy page = SlotWorkingCopy::load(db, slot);
  page.stationChoice = stationChoice;
  page.trunkChoice = trunkChoice;
  return page;
}

// The message's text ("" for none): two equal texts need not be one object.
std::string messageOf(const std::optional<SlotFieldCorrection>& c) {
  return c && c->message != nullptr ? c->message : "";
}
// Turns the expected side of a comparison into the same form as messageOf: a nullptr in a case
// table becomes "", which is also what messageOf gives when there is no correction.
std::string textOf(const char* message) { return message != nullptr ? message : ""; }

}  // namespace

// Accepts 1 to 128, 201 to 208 and the exact text UND; lower-case "und" is refused. This check is
// looser than the commit: "12a" and "07" pass here, whereas a commit turns down "5a" and "05" as
// malformed.
TEST(SlotFieldCheck, StationFieldOutcomes) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"UND", nullptr},         {"und", kPortOutOfRange}, {"0", kPortOutOfRange},
      {"129", kPortOutOfRange}, {"200", kPortOutOfRange}, {"209", kPortOutOfRange},
      {"-5", kPortOutOfRange},  {"", kPortOutOfRange},    {"1", nullptr},
      {"128", nullptr},         {"+5", nullptr},          {"12a", nullptr},
      {"201", nullptr},         {"208", nullptr},         {"07", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto db = emptySlots();
    SlotWorkingCopy page = pageOf(*db, 1, STATION_CARD_16_DSTU, 0);
    // Circuit 2 holds "7" so that the "07" case also shows that an equal value in a different
    // spelling on the same page is no duplicate.
    page.first(2) = "7";
    // first(k) counts circuits from 1, while the field number given to the check counts from 0, so
    // first(1) is field 0.
    page.first(1) = c.text;
    EXPECT_EQ(messageOf(checkStationField(*db, page, 0)), textOf(c.message));
  }
}

TEST(SlotFieldCheck, DuplicatesOnThePageByTextAndElsewhereByValue) {
  // Two comparisons are at work. Fields of the page are compared as text, so "07" and "7" differ;
  // numbers stored for other slots are compared as integers, so the same "07" clashes as soon as
  // slot 5 stores 7.
  auto db = emptySlots();
  SlotWorkingCopy page = pageOf(*db, 1, STATION_CARD_16_DSTU, 0);
  page.first(1) = "7";
  page.first(2) = "07";
  EXPECT_FALSE(checkStationField(*db, page, 1)) << "07 against 7 on the page passes";
  db->g_slot_station_port[20][4] = 7;  // slot 5's second number of circuit 5
  // Nothing on the page has changed since the passing check above; the new result comes from the
  // database alone, so the check must read the other slots' columns at each call.
  auto c = checkStationField(*db, page, 1);
  ASSERT_TRUE(c);
  EXPECT_STREQ(c->message, "This value has already been used and will be reset to UND.");
  EXPECT_TRUE(c->resetBeforeMessage);
  EXPECT_EQ(c->text, "UND");

  page.second(1) = "7";
  // Field 16 is the second number of circuit 1, since the sixteen first numbers come before it.
  // First and second numbers share one pool, so a 7 in either place takes the number.
  EXPECT_EQ(messageOf(checkStationField(*db, page, 16)), kPortAlreadyUsed);

  // The page's own stored column is not looked at: the page stands for it.
  auto own = emptySlots();
  // Slot 2 has 9 stored on circuit 1, but its page has already released it to UND and given it to
  // circuit 3. Comparing with the stored column would refuse a number merely moved within the
  // slot.
  own->g_slot_station_port[0][1] = 9;
  SlotWorkingCopy p2 = pageOf(*own, 1, STATION_CARD_16_DSTU, 0);
  p2.first(1) = "UND";
  p2.first(3) = "9";
  EXPECT_FALSE(checkStationField(*own, p2, 2));
}

// A voice-mail port number is refused while the built-in voice mail or a voice-mail card in
// another of slots 2 to 8 takes the ports; slot 1's card is not looked at, though the ports it
// holds are duplicates like any number.
TEST(SlotFieldCheck, VoiceMailPortsAndTheCardsOfSlotsTwoToEight) {
  // Both slot fields are zero-based columns, so pageSlot 1 is slot 2 and vmCardSlot 3 is the card
  // in slot 4. A card in the page's own slot does not count against it, because the page is about
  // to replace that card.
  struct Case {
    const char* name;
    int pageSlot;    // column
    int vmCardSlot;  // column, -1 none
    bool builtIn;
    const char* message;
  } cases[] = {
      {"no voice mail", 1, -1, false, nullptr},
      {"card in slot 1", 1, 0, false, nullptr},
      {"card in slot 4", 1, 3, false, kPortVoiceMailRefused},
      {"card in slot 8", 1, 7, false, kPortVoiceMailRefused},
      {"card in slot 2 itself", 1, 1, false, nullptr},
      {"built-in voice mail", 1, -1, true, kPortVoiceMailRefused},
      {"slot 1's page, card in slot 5", 0, 4, false, kPortVoiceMailRefused},
      {"slot 1's page, card in slot 1 itself", 0, 0, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto db = emptySlots();
    if (c.vmCardSlot >= 0)
      db->g_slot_station_card_type[static_cast<std::size_t>(c.vmCardSlot)] =
          STATION_CARD_VANDRELUX_8_PORT;
    if (c.builtIn) db->g_system_options.voice_mail_type = VOICE_MAIL_BUILT_IN;
    SlotWorkingCopy page = pageOf(*db, c.pageSlot, STATION_CARD_16_DSTU, 0);
    // 201 is the first of the voice-mail numbers and is stored in no column here, so a refusal can
    // come only from the card or the built-in voice mail, not from a duplicate.
    page.first(1) = "201";
    EXPECT_EQ(messageOf(checkStationField(*db, page, 0)), textOf(c.message));
  }
  // A 201 that a voice-mail card's column holds is a duplicate first, slot 1's included.
  for (std::size_t column : {3u, 0u}) {
    SCOPED_TRACE(column);
    auto db = emptySlots();
    db->g_slot_station_card_type[column] = STATION_CARD_VANDRELUX_4_PORT;
    db->g_slot_station_port[0][column] = 201;
    SlotWorkingCopy page = pageOf(*db, 1, STATION_CARD_16_DSTU, 0);
    page.first(1) = "201";
    EXPECT_EQ(messageOf(checkStationField(*db, page, 0)), kPortAlreadyUsed);
  }
}

// Only 1 to 64 and the exact text UND pass. As with stations, "064" and "12a" get through this
// check although the commit is stricter about spelling.
TEST(SlotFieldCheck, TrunkFieldsOutsideOneToSixtyFour) {
  struct Case {
    const char* text;
    bool refused;
  } cases[] = {{"UND", false}, {"64", false}, {"064", false}, {"12a", false}, {"65", true},
               {"0", true},    {"und", true}, {"", true},     {"-5", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto db = emptySlots();
    SlotWorkingCopy page = pageOf(*db, 1, 0, TRUNK_CARD_E1);
    page.trunk[3] = c.text;
    // The index here counts trunks from 0 (3 is trunk 4), unlike SlotCommitResult::field, where
    // the trunks follow the 32 station fields and trunk 4 would be 35.
    auto r = checkTrunkField(page, 3);
    EXPECT_EQ(r.has_value(), c.refused);
    if (r) {
      EXPECT_STREQ(r->message, "This entry cannot be set to this value.  It will be reset to UND.");
    }
  }
}

// Fields count from 0: 20 is 16 + 4, the second number of circuit 5, and 39 is 32 + 7, trunk 8.
TEST(SlotCommit, MessagesOfTheFieldsAndOfDuplicates) {
  EXPECT_EQ(slotFieldInvalidMessage(2),
            "The Data entered for Station 3 is invalid and will be set to UND");
  EXPECT_EQ(slotFieldInvalidMessage(20),
            "The Data entered for Station 5 Sec is invalid and will be set to UND");
  EXPECT_EQ(slotFieldInvalidMessage(39),
            "The Data entered for Trunk 8 is invalid and will be set to UND");
  EXPECT_EQ(slotFieldInvalidMessage(61),
            "The Data entered for Trunk 30 is invalid and will be set to UND");
  // Positions in a duplicate pair count from 1 across all slots, 32 to a slot. For 50, (50 - 1) /
  // 32 = 1 gives slot 2 and the remainder 17 lies past the sixteen first numbers, so it is second
  // extension 2. 64 and 256 test the last row of a slot, where a slip by one would name the next
  // slot.
  struct Case {
    int a, b;
    const char* text;
  } cases[] = {
      {3, 35,
       "Duplicates have been found between Slot   1 Extension   3 and Slot   2 Extension   3"},
      {40, 50,
       "Duplicates have been found between Slot   2 Extension   8 and Slot   2 Sec. Extension   2"},
      {17, 129,
       "Duplicates have been found between Slot   1 Sec. Extension   1 and Slot   5 Extension   1"},
      {64, 256,
       "Duplicates have been found between Slot   2 Sec. Extension  16 and Slot   8 Sec. Extension "
       " 16"},
  };
  for (const Case& c : cases) EXPECT_EQ(slotDuplicateMessage(c.a, c.b), c.text);
}

// Each refusal stops at the first malformed field, rewrites just that one to UND on the page and
// leaves the database alone. The caller commits again to reach the next, so two bad fields take
// three calls.
TEST(SlotCommit, MalformedNumbersAreRefusedOneAtATimeAndNothingIsWritten) {
  auto db = emptySlots();
  const SystemDatabase before = *db;
  SlotWorkingCopy page = pageOf(*db, 1, STATION_CARD_16_DSTU, TRUNK_CARD_8_ATRU);
  page.first(3) = "05";
  page.trunk[7] = "5a";
  SlotCommitResult r = commitSlot(*db, page);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.field, 2);
  EXPECT_EQ(r.message, "The Data entered for Station 3 is invalid and will be set to UND");
  EXPECT_EQ(page.first(3), "UND");
  EXPECT_TRUE(*db == before);

  r = commitSlot(*db, page);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.field, 39);
  EXPECT_EQ(r.message, "The Data entered for Trunk 8 is invalid and will be set to UND");
  EXPECT_TRUE(*db == before);

  // The test does not touch the page between calls; this commit succeeds because the two refusals
  // have already put UND in the bad fields.
  r = commitSlot(*db, page);
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(db->g_slot_station_card_code[1], CARD_16_DSTU);
  EXPECT_EQ(db->g_slot_trunk_card_code[1], CARD_8_ATRU);
}

// Well-formed numbers that are out of range or beyond the card do not stop a commit: they are
// stored as UND with no message. Only the spelling of a number is refused, as with "05".
TEST(SlotCommit, RangeAndCardCorrectionsAreSilent) {
  auto db = emptySlots();
  SlotWorkingCopy page = pageOf(*db, 1, STATION_CARD_4_ASTU, 0);
  page.first(1) = "0";
  page.first(2) = "150";
  page.first(3) = "201";
  page.first(5) = "9";    // beyond a 4 ASTU
  page.second(1) = "10";  // a 4 ASTU has no second numbers
  // The used flags are indexed by port number minus 1, so entry 8 belongs to port 9. It is set
  // beforehand to show that the commit clears it once the 9 beyond the card has been dropped;
  // entry 200 is port 201.
  db->g_station_port_used[8] = 1;
  SlotCommitResult r = commitSlot(*db, page);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(r.message, "");
  EXPECT_EQ(db->g_slot_station_port[0][1], SLOT_PORT_UND);
  EXPECT_EQ(db->g_slot_station_port[1][1], SLOT_PORT_UND);
  EXPECT_EQ(db->g_slot_station_port[2][1], 201);
  EXPECT_EQ(db->g_slot_station_port[4][1], SLOT_PORT_UND);
  EXPECT_EQ(db->g_slot_station_port[16][1], SLOT_PORT_UND);
  EXPECT_EQ(db->g_station_port_used[8], 0) << "the freed number is free in the flags";
  EXPECT_EQ(db->g_station_port_used[200], 1);
  EXPECT_EQ(db->g_slot_station_card_type[1], STATION_CARD_4_ASTU);
  EXPECT_EQ(db->g_slot_station_card_code[1], CARD_4_ASTU);
}

// The station rows each card keeps at the commit: its circuits, the second numbers for the 16
// DSTU only; a voice-mail card keeps every row as it stands.
TEST(SlotCommit, StationRowsKeptByCard) {
  struct Case {
    int card, first, second;
  } cases[] = {{STATION_CARD_UNASSIGNED, 0, 0},
               {STATION_CARD_16_DSTU, 16, 16},
               {STATION_CARD_4_ASTU, 4, 0},
               {STATION_CARD_8_ASTU, 8, 0},
               {STATION_CARD_16_ASTU, 16, 0},
               {STATION_CARD_VANDRELUX_4_PORT, 16, 16},
               {STATION_CARD_VANDRELUX_8_PORT, 16, 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    auto db = emptySlots();
    SlotWorkingCopy page = pageOf(*db, 3, c.card, 0);
    // Numbers 1 to 32 are all different and in range, so no duplicate or range rule interferes and
    // each UND found afterwards comes from the card's trimming.
    for (int k = 1; k <= 16; ++k) {
      page.first(k) = std::to_string(k);
      page.second(k) = std::to_string(16 + k);
    }
    ASSERT_TRUE(commitSlot(*db, page).ok());
    for (int k = 1; k <= 16; ++k) {
      const auto r = static_cast<std::size_t>(k - 1);
      EXPECT_EQ(db->g_slot_station_port[r][3], k <= c.first ? k : SLOT_PORT_UND) << k;
      EXPECT_EQ(db->g_slot_station_port[16 + r][3], k <= c.second ? 16 + k : SLOT_PORT_UND) << k;
    }
  }
}

// The card sets the upper limit, and a channel count lowers it on T1 and E1 only: 10 channels
// leave 10 trunks on a T1 but do not matter to a 4 ATRU. A count of 0 means the full card, and 28
// on a T1 still keeps 24.
TEST(SlotCommit, TrunksKeptByCardAndChannels) {
  struct Case {
    int card, channels, kept;
  } cases[] = {{TRUNK_CARD_UNASSIGNED, 0, 0}, {TRUNK_CARD_4_ATRU, 10, 4}, {TRUNK_CARD_8_ATRU, 0, 8},
               {TRUNK_CARD_T1, 0, 24},        {TRUNK_CARD_T1, 10, 10},    {TRUNK_CARD_T1, 24, 24},
               {TRUNK_CARD_T1, 28, 24},       {TRUNK_CARD_E1, 0, 30},     {TRUNK_CARD_E1, 29, 29},
               {TRUNK_CARD_E1, 30, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.card << "/" << c.channels);
    auto db = emptySlots();
    SlotWorkingCopy page = pageOf(*db, 2, 0, c.card);
    for (int t = 0; t < 30; ++t) page.trunk[static_cast<std::size_t>(t)] = std::to_string(t + 1);
    page.t1e1.channels = c.channels;
    ASSERT_TRUE(commitSlot(*db, page).ok());
    for (int t = 0; t < 30; ++t)
      EXPECT_EQ(db->g_slot_trunk_port[static_cast<std::size_t>(t)][2],
                t < c.kept ? t + 1 : SLOT_PORT_UND)
          << t;
    // The channel count is stored as entered even when the card has fewer trunks: 28 on a T1 is
    // stored as 28 although 24 trunks are kept.
    EXPECT_EQ(db->g_slot_t1e1_channels[2], c.channels);
  }
}

// What decides is whether the page's slot is part of the pair. If it is, the commit is refused; if
// both numbers belong to other slots, this page cannot cure it, so the commit succeeds with a
// message.
TEST(SlotCommit, DuplicatesWithThePageRefuseAndOthersAreOnlyReported) {
  {  // a pair between slots 5 and 7, stored earlier: reported from slot 2, the commit goes on
    auto db = emptySlots();
    db->g_slot_station_port[0][4] = 40;
    db->g_slot_station_port[3][6] = 40;
    SlotWorkingCopy page = pageOf(*db, 1, STATION_CARD_8_ASTU, 0);
    page.first(1) = "41";
    SlotCommitResult r = commitSlot(*db, page);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(
        r.message,
        "Duplicates have been found between Slot   5 Extension   1 and Slot   7 Extension   4");
    EXPECT_EQ(db->g_slot_station_port[0][1], 41);
    // The flag is 1 even though the commit succeeded, so it tells that duplicates exist and not
    // that the page was refused.
    EXPECT_EQ(g_duplicates_found.load(), 1);
  }
  {  // slot 2 with slot 5: refused, nothing written, the trunk edits kept on the page
    auto db = emptySlots();
    db->g_slot_station_port[0][4] = 40;
    const SystemDatabase before = *db;
    SlotWorkingCopy page = pageOf(*db, 1, STATION_CARD_8_ASTU, TRUNK_CARD_4_ATRU);
    page.first(2) = "40";
    page.trunk[0] = "3";
    SlotCommitResult r = commitSlot(*db, page);
    EXPECT_FALSE(r.ok());
    // For a refused pair, field names the page's own side: field 1 is circuit 2 of slot 2, the one
    // holding 40.
    EXPECT_EQ(r.field, 1);
    EXPECT_EQ(
        r.message,
        "Duplicates have been found between Slot   2 Extension   2 and Slot   5 Extension   1");
    EXPECT_TRUE(*db == before);
    EXPECT_EQ(page.trunk[0], "3");
    EXPECT_EQ(g_duplicates_found.load(), 1);
  }
  {  // two circuits of the page
    auto db = emptySlots();
    SlotWorkingCopy page = pageOf(*db, 1, STATION_CARD_8_ASTU, 0);
    page.first(1) = "5";
    page.first(2) = "5";
    SlotCommitResult r = commitSlot(*db, page);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(
        r.message,
        "Duplicates have been found between Slot   2 Extension   1 and Slot   2 Extension   2");
  }
  {  // a clean commit clears the flag
    auto db = emptySlots();
    SlotWorkingCopy page = pageOf(*db, 1, STATION_CARD_8_ASTU, 0);
    page.first(1) = "5";
    EXPECT_TRUE(commitSlot(*db, page).ok());
    // The flag outlives each block's database and was 1 after the refusal above, so a commit
    // without duplicates has to set it back to 0.
    EXPECT_EQ(g_duplicates_found.load(), 0);
  }
}

// Slot 1's voice-mail card and the one slots 2 to 8 may hold beside it both take the ports from
// 201: the ports they share are reported and the page is stored, from either page. Such a port
// on any other card, or a further pair with the page, still refuses with nothing written.
TEST(SlotCommit, VoiceMailPortsSharedWithSlotOnesCardAreOnlyReported) {
  constexpr int kVm4 = STATION_CARD_VANDRELUX_4_PORT, kVm8 = STATION_CARD_VANDRELUX_8_PORT,
                kDstu = STATION_CARD_16_DSTU;
  // Slots 1 and 3 may share up to four ports, 201 to 204, yet the message names one pair only, the
  // first. The lower slot comes first in the text whichever page is committed.
  const std::string shared =
      "Duplicates have been found between Slot   1 Extension   1 and Slot   3 Extension   1";
  struct Case {
    const char* name;
    int pageColumn;  // 0 or 2: slot 1 or slot 3, the other one stored
    int slotOneCard;
    int slotThreeCard;
    bool pageAlsoHoldsSlotFivesNumber;  // slot 3's page: second number 40, stored for slot 5
    bool stored;
    std::string message;
  } cases[] = {
      {"slot 3's page beside slot 1's card", 2, kVm4, kVm8, false, true, shared},
      {"slot 1's page beside slot 3's card", 0, kVm8, kVm4, false, true, shared},
      {"slot 1 a 16 DSTU holding 201", 2, kDstu, kVm8, false, false, shared},
      {"slot 3's page a 16 DSTU holding 201", 2, kVm4, kDstu, false, false, shared},
      {"slot 1's page a 16 DSTU holding 201", 0, kDstu, kVm4, false, false, shared},
      {"and a station number slot 5 holds", 2, kVm4, kVm8, true, false,
       "Duplicates have been found between Slot   3 Sec. Extension   1 and Slot   5 Extension   1"},
  };
  // A voice-mail card's ports from 201; a 16 DSTU with 201 on its first circuit.
  const auto portsOf = [](int card) {
    // Rows start as SLOT_PORT_UND, so a 4-port card gives 201 to 204 and an 8-port card 201 to
    // 208, with the rest unset. Any other card gets just 201, enough to clash on the first
    // circuit.
    std::vector<int> rows(STATION_SLOT_ROWS, SLOT_PORT_UND);
    const int ports = card == kVm4 ? 4 : card == kVm8 ? 8 : 1;
    for (int k = 0; k < ports; ++k) rows[static_cast<std::size_t>(k)] = 201 + k;
    return rows;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto db = emptySlots();
    // The page is one of slots 1 and 3, and the other is written straight into the database as if
    // committed earlier, with its card type, card code and ports all in agreement.
    const int storedColumn = c.pageColumn == 0 ? 2 : 0;
    const int pageCard = c.pageColumn == 0 ? c.slotOneCard : c.slotThreeCard;
    const int storedCard = c.pageColumn == 0 ? c.slotThreeCard : c.slotOneCard;
    const auto sc = static_cast<std::size_t>(storedColumn);
    db->g_slot_station_card_type[sc] = storedCard;
    db->g_slot_station_card_code[sc] = stationCardCode(storedCard);
    const std::vector<int> storedPorts = portsOf(storedCard);
    for (std::size_t r = 0; r < STATION_SLOT_ROWS; ++r)
      db->g_slot_station_port[r][sc] = storedPorts[r];
    if (c.pageAlsoHoldsSlotFivesNumber) db->g_slot_station_port[0][4] = 40;
    const SystemDatabase before = *db;

    // Slot 1 has no trunk side to commit, so a trunk card and trunk number are put only on slot
    // 3's page, to show that the trunks are stored along with the stations when a pair is only
    // reported.
    const int trunkCard = c.pageColumn == 0 ? TRUNK_CARD_UNASSIGNED : TRUNK_CARD_4_ATRU;
    SlotWorkingCopy page = pageOf(*db, c.pageColumn, pageCard, trunkCard);
    const std::vector<int> pagePorts = portsOf(pageCard);
    for (std::size_t r = 0; r < STATION_SLOT_ROWS; ++r)
      page.station[r] = PortText::of(pagePorts[r]);
    if (c.pageAlsoHoldsSlotFivesNumber) page.second(1) = "40";
    if (c.pageColumn != 0) page.trunk[0] = "3";

    const SlotCommitResult r = commitSlot(*db, page);
    EXPECT_EQ(r.ok(), c.stored);
    EXPECT_EQ(r.message, c.message);
    // Checked before the branch because the flag is 1 in both outcomes, stored with a report or
    // refused.
    EXPECT_EQ(g_duplicates_found.load(), 1);
    if (!c.stored) {
      EXPECT_TRUE(*db == before);
      continue;
    }
    const auto pc = static_cast<std::size_t>(c.pageColumn);
    EXPECT_EQ(db->g_slot_station_card_type[pc], pageCard);
    EXPECT_EQ(db->g_slot_station_card_code[pc], stationCardCode(pageCard));
    for (std::size_t row = 0; row < STATION_SLOT_ROWS; ++row)
      EXPECT_EQ(db->g_slot_station_port[row][pc], pagePorts[row]) << row;
    EXPECT_EQ(db->g_slot_station_port[0][sc], 201) << "the other card keeps its ports";
    if (c.pageColumn != 0) {
      EXPECT_EQ(db->g_slot_trunk_card_type[pc], TRUNK_CARD_4_ATRU);
      EXPECT_EQ(db->g_slot_trunk_port[0][pc], 3);
    }
  }
}

// The page asks for an E1, but for slot 1 the trunk choice is ignored. The trunk port 5 and
// channel count 7 are planted beforehand so that a commit that cleared or trimmed the trunk side
// would show.
TEST(SlotCommit, SlotOneWritesTypeAndCodeAndNoTrunkSide) {
  auto db = emptySlots();
  db->g_slot_trunk_port[0][0] = 5;
  db->g_slot_t1e1_channels[0] = 7;
  SlotWorkingCopy page = pageOf(*db, 0, STATION_CARD_16_DSTU, TRUNK_CARD_E1);
  page.first(1) = "12";
  // 140 lies between the two valid ranges, 1 to 128 and 201 to 208, so row 18 becomes UND while
  // the 64 in the next row is kept.
  page.second(3) = "140";  // judged on its own value
  page.second(4) = "64";
  ASSERT_TRUE(commitSlot(*db, page).ok());
  EXPECT_EQ(db->g_slot_station_card_type[0], STATION_CARD_16_DSTU);
  EXPECT_EQ(db->g_slot_station_card_code[0], CARD_16_DSTU);
  EXPECT_EQ(db->g_slot_station_port[18][0], SLOT_PORT_UND);
  EXPECT_EQ(db->g_slot_station_port[19][0], 64);
  EXPECT_EQ(db->g_slot_trunk_card_type[0], 0);
  EXPECT_EQ(db->g_slot_trunk_port[0][0], 5);
  EXPECT_EQ(db->g_slot_t1e1_channels[0], 7);
}

// Trimming follows the card chosen on the page, not the stored one: the stored 8 ASTU would drop
// second numbers, but with a choice of -1 the 4 in row 16 stays and the card type and code are
// left alone.
TEST(SlotCommit, NoCardSelectedKeepsTheStoredCard) {
  auto db = emptySlots();
  db->g_slot_station_card_type[1] = STATION_CARD_8_ASTU;
  db->g_slot_station_card_code[1] = CARD_8_ASTU;
  SlotWorkingCopy page = pageOf(*db, 1, -1, -1);
  page.first(1) = "3";
  page.second(1) = "4";  // no card chosen: nothing is trimmed
  ASSERT_TRUE(commitSlot(*db, page).ok());
  EXPECT_EQ(db->g_slot_station_card_type[1], STATION_CARD_8_ASTU);
  EXPECT_EQ(db->g_slot_station_card_code[1], CARD_8_ASTU);
  EXPECT_EQ(db->g_slot_station_port[16][1], 4);
}

// A bad channel count refuses the whole page rather than being corrected. 31 is beyond even an
// E1's 30 trunks; by contrast 28 on a T1 is accepted and only limited to the card's 24.
TEST(SlotCommit, AChannelCountOutsideItsRangeRefuses) {
  auto db = emptySlots();
  const SystemDatabase before = *db;
  SlotWorkingCopy page = pageOf(*db, 1, 0, TRUNK_CARD_T1);
  page.t1e1.channels = 31;
  EXPECT_FALSE(commitSlot(*db, page).ok());
  EXPECT_TRUE(*db == before);
}

// A swap first commits the chosen sides of the page and then exchanges them with the other column,
// reloading the page with what the other slot held. A refusal at any stage must therefore come
// before anything is written.
TEST(SlotSwapCommand, ChecksTheSidesItExchangesAndRefusesTrunksWithSlotOne) {
  auto db = emptySlots();
  db->g_slot_station_card_type[2] = STATION_CARD_4_ASTU;
  db->g_slot_station_card_code[2] = CARD_4_ASTU;
  for (int r = 0; r < 4; ++r) db->g_slot_station_port[static_cast<std::size_t>(r)][2] = 50 + r;
  SlotWorkingCopy page = pageOf(*db, 1, STATION_CARD_8_ASTU, TRUNK_CARD_4_ATRU);
  page.first(1) = "7";
  page.trunk[1] = "07";  // a malformed trunk stops a trunk swap
  const SystemDatabase before = *db;
  SlotCommitResult r = swapSlotData(*db, page, 2, true, true);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.message, "The Data entered for Trunk 2 is invalid and will be set to UND");
  EXPECT_TRUE(*db == before);
  // The refusal has reset this text to UND, so the malformed value is put back for the next steps.
  // It also shows the order of the checks: slot 1 is refused for trunks before the trunk texts are
  // judged.
  page.trunk[1] = "07";

  r = swapSlotData(*db, page, 0, true, true);
  EXPECT_FALSE(r.ok());
  EXPECT_EQ(r.message, "Trunks cannot be swapped with this slot, only Stations.");
  EXPECT_TRUE(*db == before);

  // Neither side: nothing is checked, written or exchanged.
  r = swapSlotData(*db, page, 2, false, false);
  ASSERT_TRUE(r.ok());
  EXPECT_TRUE(*db == before);
  EXPECT_EQ(page.trunk[1], "07");

  // Stations alone: the trunk side is neither checked nor written and keeps its texts.
  r = swapSlotData(*db, page, 2, true, false);
  ASSERT_TRUE(r.ok());
  EXPECT_EQ(page.stationChoice, STATION_CARD_4_ASTU);
  EXPECT_EQ(page.first(1), "50");
  EXPECT_EQ(db->g_slot_station_card_type[2], STATION_CARD_8_ASTU);
  EXPECT_EQ(db->g_slot_station_port[0][2], 7);
  EXPECT_EQ(page.trunkChoice, TRUNK_CARD_4_ATRU);
  EXPECT_EQ(page.trunk[1], "07");
  EXPECT_EQ(db->g_slot_trunk_card_type[1], TRUNK_CARD_UNASSIGNED) << "the trunk side stays";
  // A valid number is needed from here on, since the last swap includes the trunks and would be
  // refused with "07".
  page.trunk[1] = "2";

  const SystemDatabase swapped = *db;
  ASSERT_TRUE(swapSlotData(*db, page, 2, true, false).ok());
  ASSERT_TRUE(swapSlotData(*db, page, 2, true, false).ok());
  EXPECT_TRUE(*db == swapped) << "a swap twice restores";

  // Swapping a slot with itself exchanges nothing, but the page is still committed: the station
  // tables match the earlier copy, while the trunk card and trunk 2, so far only on the page, now
  // reach the database.
  ASSERT_TRUE(swapSlotData(*db, page, 1, true, true).ok()) << "with itself: only the commit";
  EXPECT_TRUE(db->g_slot_station_port == swapped.g_slot_station_port);
  EXPECT_TRUE(db->g_slot_station_card_type == swapped.g_slot_station_card_type);
  EXPECT_EQ(db->g_slot_trunk_card_type[1], TRUNK_CARD_4_ATRU);
  EXPECT_EQ(db->g_slot_trunk_port[1][1], 2);
  EXPECT_EQ(page.trunk[1], "2");
}
