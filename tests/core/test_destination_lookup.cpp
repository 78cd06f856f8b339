/*
 * Checks the two directions between extension numbers and destination codes. A typed number goes
 * through find, which searches ports, ACD groups, ring groups and, in one scope, mailbox numbers,
 * and covers just the ports the model has. A stored code goes through display, isForeign,
 * storedCode and extensionOf, which go by the code's range and scope and not by the model. The
 * expected codes are 0 to 207 for ports, from 312 for ACD groups, from 328 for ring groups and
 * from 344 for mailboxes. Most tests build a factory database of their own; the last uses the
 * global one and must restore it.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>

#include "core/database/session_state.h"
#include "core/rules/common/destination_lookup.h"
#include "tests/core/factory_database.h"

using namespace qx::core;
using qx::test::factoryDatabase;

namespace {

// The leading number skips a blank or a plus sign, stops at the first other character, gives 0
// when there are no digits and stays at INT_MAX or INT_MIN when the text goes beyond. The decimal
// form is stricter: it holds only for the text the value itself would print as, so "012", "+5",
// "-0" and numbers out of range fail.
TEST(DestinationNumbers, LeadingNumberAndDecimalForm) {
  struct Case {
    const char* text;
    int value;
    bool decimal;
  };
  const Case cases[] = {
      {"12", 12, true},
      {"0", 0, true},
      {"-5", -5, true},
      {"", 0, false},
      {"012", 12, false},
      {" 5", 5, false},
      {"+5", 5, false},
      {"12a", 12, false},
      {"705x", 705, false},
      {"UND", 0, false},
      {"-0", 0, false},
      {"2147483647", INT_MAX, true},
      {"2147483648", INT_MAX, false},
      {"99999999999999999999", INT_MAX, false},
      {"-2147483649", INT_MIN, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(leadingNumber(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(isDecimalForm(c.text), c.decimal) << '"' << c.text << '"';
  }
}

// A code is the base of its kind plus the index: ACD group 2 is 312 + 2 = 314, ring group 3 is 328
// + 3 = 331. When a number occurs more than once, the kind searched first wins, and within the
// ports the lowest index.
TEST(DestinationLookup, FindsPortsThenAcdThenRingGroupsFirstMatchWinning) {
  auto db = qx::test::factoryDatabase(MODEL_QX2000);
  db->g_acd_master_ext[2] = "777";
  db->g_ring_group_master_ext[0] = "777";  // the ACD group comes first
  db->g_ring_group_master_ext[3] = "888";
  db->g_station_ext_number[40] = "305";  // station 6 holds "305" too: the lower port wins
  const DestinationLookup lookup(*db, MODEL_QX2000);

  EXPECT_EQ(lookup.find("305"), 5);
  EXPECT_EQ(lookup.find("500"), 200);  // voice-mail port 201
  EXPECT_EQ(lookup.find("777"), 314);
  EXPECT_EQ(lookup.find("888"), 331);
  // Narrowing the scope leaves the ACD groups out, so the ring group hidden behind the same number
  // is found.
  EXPECT_EQ(lookup.find("777", DEST_SCOPE_RING_GROUPS), 328);
  EXPECT_EQ(lookup.find("305", DEST_SCOPE_ACD), std::nullopt);
  EXPECT_EQ(lookup.find("700", DEST_SCOPE_ACD), 312);
  EXPECT_EQ(lookup.find("607", DEST_SCOPE_PORTS), std::nullopt);
  EXPECT_EQ(lookup.find("607"), 335);
  // Exact and case-sensitive: no trimming, no numeric comparison.
  EXPECT_EQ(lookup.find(" 305"), std::nullopt);
  EXPECT_EQ(lookup.find("0305"), std::nullopt);
  EXPECT_EQ(lookup.find("999"), std::nullopt);
}

// The entries really hold "UND" and the empty text here, so finding nothing is a rule of the
// search and not just a missing entry. Otherwise every unused port would be a match for an empty
// field.
TEST(DestinationLookup, UndefinedAndEmptyMatchNothing) {
  auto db = qx::test::factoryDatabase(MODEL_QX2000);
  db->g_station_ext_number[0] = "UND";
  db->g_station_ext_number[1].clear();
  db->g_acd_master_ext[0] = "UND";
  const DestinationLookup lookup(*db, MODEL_QX2000);
  EXPECT_EQ(lookup.find("UND"), std::nullopt);
  EXPECT_EQ(lookup.find(""), std::nullopt);
  EXPECT_EQ(lookup.find("und"), std::nullopt);
}

// A QX1000 has the ports 0 to 33 and the voice-mail ports 200 to 207. A QX2000 goes up to 127 and
// has the same voice-mail ports; the indexes 128 to 199 between them cannot be typed on either.
TEST(DestinationLookup, OnlyThePortsTheModelHas) {
  auto db = qx::test::factoryDatabase(MODEL_QX1000);
  db->g_station_ext_number[40] = "640";  // left over in a port a QX1000 does not have
  const DestinationLookup small(*db, MODEL_QX1000);
  EXPECT_EQ(small.find("640"), std::nullopt);
  EXPECT_EQ(small.find("333"), 33);
  EXPECT_EQ(small.find("507"), 207);
  EXPECT_FALSE(small.names(34));
  EXPECT_FALSE(small.names(127));
  EXPECT_TRUE(small.names(200));
  EXPECT_EQ(small.display("40"), "640");  // shown as it is sent, though not to be typed

  const DestinationLookup big(*db, MODEL_QX2000);
  EXPECT_EQ(big.find("640"), 40);
  EXPECT_FALSE(big.names(128));
  EXPECT_FALSE(big.names(199));
  EXPECT_FALSE(big.names(208));
}

// A stored code shows the entry it names on both models, as the senders send it; a typed number
// becomes a code only among the ports the model has. Each tested entry holds a number of its
// own, so that a shown text tells which entry was read.
TEST(DestinationLookup, StoredCodesShowTheirEntryTypedNumbersOnlyTheModelsPorts) {
  struct Case {
    int model;
    int code;
    bool shown;  // the entry is shown (else "UND")
    bool typed;  // the entry's number typed gives the code back
  };
  constexpr int Q1 = MODEL_QX1000;
  constexpr int Q2 = MODEL_QX2000;
  // The cases stand on both sides of each edge: 33 and 34, 127 and 128, 199 and 200, 207 and 208.
  // Only the typed column differs between the models, and only for 34 to 127; the shown column is
  // the same for both.
  const Case cases[] = {
      {Q1, 0, true, true},    {Q1, 33, true, true},    {Q1, 34, true, false},
      {Q1, 40, true, false},  {Q1, 127, true, false},  {Q1, 128, true, false},
      {Q1, 150, true, false}, {Q1, 199, true, false},  {Q1, 200, true, true},
      {Q1, 207, true, true},  {Q1, 208, false, false}, {Q1, 311, false, false},
      {Q2, 0, true, true},    {Q2, 33, true, true},    {Q2, 34, true, true},
      {Q2, 40, true, true},   {Q2, 127, true, true},   {Q2, 128, true, false},
      {Q2, 150, true, false}, {Q2, 199, true, false},  {Q2, 200, true, true},
      {Q2, 207, true, true},  {Q2, 208, false, false}, {Q2, 311, false, false},
  };
  for (const auto& c : cases) {
    auto db = factoryDatabase(c.model);
    // Code 40 gets "4040", for example, so a text read from a wrong entry would show which one it
    // was.
    const std::string number = std::to_string(4000 + c.code);
    // Codes from 208 up have no station entry to write to. They stay in the table to show that
    // such a code gives "UND" and counts as foreign.
    if (c.code < static_cast<int>(STATION_PORT_COUNT))
      db->g_station_ext_number[static_cast<std::size_t>(c.code)] = number;
    const DestinationLookup lookup(*db, c.model);
    const std::string stored = DestinationLookup::codeText(c.code);
    const std::string at = "model " + std::to_string(c.model) + " code " + stored;
    EXPECT_EQ(lookup.display(stored, DEST_SCOPE_PORTS), c.shown ? number : "UND") << at;
    EXPECT_EQ(lookup.display(stored, DEST_SCOPE_WITH_MAILBOXES), c.shown ? number : "UND") << at;
    EXPECT_EQ(lookup.isForeign(stored, DEST_SCOPE_PORTS), !c.shown) << at;
    EXPECT_EQ(lookup.extensionOf(c.code, DEST_SCOPE_ALL),
              c.shown ? std::optional<Text>(number) : std::nullopt)
        << at;
    // Not of the scope: a field of the groups alone shows no station.
    EXPECT_EQ(lookup.display(stored, DEST_SCOPE_ACD), "UND") << at;
    EXPECT_EQ(lookup.names(c.code, DEST_SCOPE_PORTS), c.typed) << at;
    EXPECT_EQ(lookup.find(number, DEST_SCOPE_WITH_MAILBOXES),
              c.typed ? std::optional<int>(c.code) : std::nullopt)
        << at;
  }
}

// On a QX1000's factory database the ports it lacks hold no extension: such a code shows the
// empty text it names, and the empty text typed names nothing.
TEST(DestinationLookup, AStoredCodeOfAnEmptyPortShowsItsEmptyText) {
  auto db = factoryDatabase(MODEL_QX1000);
  const DestinationLookup lookup(*db, MODEL_QX1000);
  EXPECT_EQ(db->g_station_ext_number[40], "");
  EXPECT_EQ(lookup.display("40", DEST_SCOPE_WITH_MAILBOXES), "");
  EXPECT_EQ(lookup.storedCode("40", DEST_SCOPE_PORTS), 40);
  // An empty text is not the same as no entry: code 40 names a port in the scope, so it is not
  // foreign even though nothing is shown.
  EXPECT_FALSE(lookup.isForeign("40", DEST_SCOPE_PORTS));
  EXPECT_EQ(lookup.find("", DEST_SCOPE_WITH_MAILBOXES), std::nullopt);
}

TEST(DestinationLookup, DisplayOfStoredCodes) {
  auto db = qx::test::factoryDatabase(MODEL_QX2000);
  const DestinationLookup lookup(*db, MODEL_QX2000);
  struct Case {
    const char* stored;
    unsigned scope;
    const char* shown;
    bool foreign;
  };
  // An empty stored text counts as code 0 and shows port 0's "300", while "UND" is a proper stored
  // value and not foreign. Each group range has eight codes, so 320 and 336 are the first past
  // their ends. A valid code outside the field's scope, such as 312 among the ports, is foreign as
  // well, and so is a number too large for an int.
  const Case cases[] = {
      {"312", DEST_SCOPE_ALL, "700", false},        {"319", DEST_SCOPE_ALL, "707", false},
      {"328", DEST_SCOPE_ALL, "600", false},        {"335", DEST_SCOPE_ALL, "607", false},
      {"5", DEST_SCOPE_ALL, "305", false},          {"11", DEST_SCOPE_ALL, "311", false},
      {"207", DEST_SCOPE_ALL, "507", false},        {"400", DEST_SCOPE_ALL, "UND", true},
      {"UND", DEST_SCOPE_ALL, "UND", false},        {"", DEST_SCOPE_ALL, "300", false},
      {"320", DEST_SCOPE_ALL, "UND", true},         {"336", DEST_SCOPE_ALL, "UND", true},
      {"-5", DEST_SCOPE_ALL, "UND", true},          {"150", DEST_SCOPE_ALL, "", false},
      {"312", DEST_SCOPE_PORTS, "UND", true},       {"5", DEST_SCOPE_ACD, "UND", true},
      {"99999999999", DEST_SCOPE_ALL, "UND", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lookup.display(c.stored, c.scope), c.shown) << '"' << c.stored << '"';
    EXPECT_EQ(lookup.isForeign(c.stored, c.scope), c.foreign) << '"' << c.stored << '"';
  }
  EXPECT_EQ(lookup.storedCode("330"), 330);
  EXPECT_EQ(lookup.storedCode("UND"), std::nullopt);
  EXPECT_EQ(lookup.extensionOf(331), "603");
  EXPECT_EQ(lookup.extensionOf(336), std::nullopt);
  EXPECT_EQ(DestinationLookup::codeText(314), "314");
}

// A mailbox number n from 0 to 15 has the code 344 + n, so 5 gives 349 and 15 gives 359. The text
// must match exactly, which is why "05" finds nothing. DEST_SCOPE_ALL does not include the
// mailboxes.
TEST(DestinationLookup, MailboxNumbersComeLastAndOnlyInTheirScope) {
  auto db = qx::test::factoryDatabase(MODEL_QX2000);
  const DestinationLookup lookup(*db, MODEL_QX2000);
  constexpr unsigned kAll = DEST_SCOPE_WITH_MAILBOXES;
  EXPECT_EQ(lookup.find("5", kAll), 349);
  EXPECT_EQ(lookup.find("15", kAll), 359);
  EXPECT_EQ(lookup.find("16", kAll), std::nullopt);
  EXPECT_EQ(lookup.find("05", kAll), std::nullopt);
  EXPECT_EQ(lookup.find("5", DEST_SCOPE_ALL), std::nullopt);
  // The lookup was made before this change and still finds it: it reads the database it was given
  // and keeps no copy of the numbers, so that database has to outlive it.
  db->g_station_ext_number[40] = "5";
  EXPECT_EQ(lookup.find("5", kAll), 40);
  // Port 40 holds "5" too, but a QX1000 does not have that port, so the search goes on to the
  // mailbox. Port 201 below exists on both models and comes before it.
  EXPECT_EQ(DestinationLookup(*db, MODEL_QX1000).find("5", kAll), 349);
  db->g_station_ext_number[201] = "5";
  EXPECT_EQ(DestinationLookup(*db, MODEL_QX1000).find("5", kAll), 201);
  db->g_acd_master_ext[0] = "6";
  db->g_ring_group_master_ext[0] = "7";
  EXPECT_EQ(lookup.find("6", kAll), 312);
  EXPECT_EQ(lookup.find("7", kAll), 328);
  EXPECT_EQ(lookup.display("312", kAll), "6");
  EXPECT_EQ(lookup.display("328", kAll), "7");
  EXPECT_EQ(lookup.display("359", kAll), "15");
  EXPECT_EQ(lookup.display("344", kAll), "0");
  // One code below the ACD range, one past the last mailbox and a negative one.
  for (const char* none : {"311", "360", "-1"}) {
    EXPECT_EQ(lookup.display(none, kAll), "UND") << none;
    EXPECT_TRUE(lookup.isForeign(none, kAll)) << none;
  }
  EXPECT_EQ(lookup.display("359", DEST_SCOPE_ALL), "UND");
}

// The lookup from current takes the global database and the model set at the moment of the call,
// so the same number is found or not as the model changes.
TEST(DestinationLookup, CurrentReadsTheDatabaseForTheModelInForce) {
  const int model = g_system_model.load();
  g_system_model = MODEL_QX1000;
  g_database.g_station_ext_number[100] = "9100";
  EXPECT_EQ(DestinationLookup::current().find("9100"), std::nullopt);
  g_system_model = MODEL_QX2000;
  EXPECT_EQ(DestinationLookup::current().find("9100"), 100);
  // Both globals are shared with the other tests in the process. The checks above do not end the
  // test when they fail, so this clean-up is still reached.
  g_database.g_station_ext_number[100].clear();
  g_system_model = model;
}

}  // namespace
