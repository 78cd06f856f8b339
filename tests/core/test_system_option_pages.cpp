/*
 * Exercises the rules behind several system option pages: message texts, the reading of a typed
 * destination, the characters a phone number keeps, ring source display, the derived voice-mail
 * fields and the form of PBX access codes. The database tests start from writeFactoryDefaults for
 * one model and change just the entries under test. Typed text goes through a DestinationLookup to
 * a code, and ringSourceDisplay goes the other way from a code to an extension.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/database/factory_defaults.h"
#include "core/rules/system/system_option_pages.h"

using namespace qx::core;

namespace {

// Each call builds a new database, so the changes one test or one table row makes can't reach the
// next.
std::unique_ptr<SystemDatabase> factory(int model) {
  auto db = std::make_unique<SystemDatabase>();
  writeFactoryDefaults(*db, model, FactoryPasswords{});
  return db;
}

TEST(SystemOptionPages, MessagesNameTheirItem) {
  // The number appears in the message as it was passed, without padding or an offset, which is why
  // access code 0 below reads as 0. The two operator messages differ in outcome: this one
  // announces "UND", the next one the return of the original value.
  EXPECT_EQ(operatorFormMessage(3),
            "The Data entered for Operator Station 3 is invalid and will be set to UND");
  EXPECT_EQ(operatorRestoreMessage(1),
            "The extension entered for Operator 1 is invalid.  This items original value will be "
            "restored.");
  EXPECT_EQ(pbxCodeMessage(0), "The Data entered for Access Code 0 is invalid and will be cleared");
}

TEST(SystemOptionPages, EnteredDestinationForms) {
  auto db = factory(MODEL_QX2000);
  db->g_station_ext_number[4] = "100";
  db->g_station_ext_number[9] = "100";  // shared: the lower port wins
  db->g_station_ext_number[201] = "777";
  const DestinationLookup lookup(*db, MODEL_QX2000);
  struct Case {
    const char* text;
    EnteredDestination::Kind kind;
    int code;
  };
  // Malformed and NoMatch are separate results: "999" is a proper number that no port has, while
  // "07", signs, blanks and letters are turned down for their form before any match counts.
  // Capital "UND" alone means Undefined; "und" is Malformed.
  const Case cases[] = {
      {"UND", EnteredDestination::Undefined, 0}, {"100", EnteredDestination::Found, 4},
      {"777", EnteredDestination::Found, 201},   {"999", EnteredDestination::NoMatch, 0},
      {"07", EnteredDestination::Malformed, 0},  {"-5", EnteredDestination::Malformed, 0},
      {"+5", EnteredDestination::Malformed, 0},  {"1a", EnteredDestination::Malformed, 0},
      {" 7", EnteredDestination::Malformed, 0},  {"", EnteredDestination::Malformed, 0},
      {"und", EnteredDestination::Malformed, 0},
  };
  for (const Case& c : cases) {
    const EnteredDestination e = enteredDestination(lookup, c.text, DEST_SCOPE_PORTS);
    EXPECT_EQ(e.kind, c.kind) << c.text;
    // The code is compared for a found destination only; the 0 in the other rows is just a filler.
    if (c.kind == EnteredDestination::Found) {
      EXPECT_EQ(e.code, c.code) << c.text;
    }
  }
  // An ACD/UCD pilot only where the field takes one.
  EXPECT_EQ(enteredDestination(lookup, "700", DEST_SCOPE_PORTS).kind, EnteredDestination::NoMatch);
  // "700" is the number of ACD group 1, whose code is 312. The same text gives NoMatch under
  // DEST_SCOPE_PORTS, so the scope must fit the field being read.
  EXPECT_EQ(enteredDestination(lookup, "700", DEST_SCOPE_ALL).code, 312);
}

TEST(SystemOptionPages, PhoneCharacters) {
  EXPECT_EQ(keepSystemPhoneCharacters("9W*70#"), "9W*70#");
  EXPECT_EQ(keepSystemPhoneCharacters("555-7890"), "5557890");
  // Lower-case letters are dropped and not raised to capitals: of each pair in "1fFwWpP" only the
  // capital stays.
  EXPECT_EQ(keepSystemPhoneCharacters("1fFwWpP"), "1FWP");
  EXPECT_EQ(keepSystemPhoneCharacters(""), "");
  EXPECT_FALSE(isSystemPhoneCharacter(' '));
}

TEST(SystemOptionPages, RingSourceDisplay) {
  auto db = factory(MODEL_QX1000);
  db->g_station_ext_number[0] = "100";
  const DestinationLookup lookup(*db, MODEL_QX1000);
  EXPECT_EQ(ringSourceDisplay(lookup, kRingSourceNone), "UND");
  // A code is the index of the port, so "0" shows entry 0, which was set to "100" above.
  EXPECT_EQ(ringSourceDisplay(lookup, "0"), "100");
  EXPECT_EQ(ringSourceDisplay(lookup, ""), "100");  // an empty text reads as port 0
  EXPECT_EQ(ringSourceDisplay(lookup, "UND"), "UND");
  EXPECT_EQ(ringSourceDisplay(lookup, "205"), "505");
  // A port the model lacks shows what its entry holds; codes beyond the station ports name
  // nothing.
  db->g_station_ext_number[50] = "350";
  EXPECT_EQ(ringSourceDisplay(lookup, "50"), "350");
  // Station entries end at 207, so 208 is the first code that shows "UND". The code 312, which
  // names an ACD group elsewhere, isn't accepted as a ring source.
  EXPECT_EQ(ringSourceDisplay(lookup, "208"), "UND");
  EXPECT_EQ(ringSourceDisplay(lookup, "312"), "UND");
  EXPECT_EQ(ringSourceDisplay(lookup, "-1"), "UND");
}

TEST(SystemOptionPages, VoiceMailFollowsTheCardsAndGroupOne) {
  struct Case {
    int card;  // in slot 6, 0 for none
    int storedType;
    int type;
    const char* master;
  };
  // A voice-mail card decides the type whatever was stored, so a stored VOICE_MAIL_EXTERNAL
  // becomes VOICE_MAIL_CARD. Without a card a stored VOICE_MAIL_CARD falls back to
  // VOICE_MAIL_NONE, and the other stored types stand. The master is the number of group 1 for a
  // type other than none, and "UND" for none.
  const Case cases[] = {
      {STATION_CARD_VANDRELUX_4_PORT, VOICE_MAIL_NONE, VOICE_MAIL_CARD, "700"},
      {STATION_CARD_VANDRELUX_8_PORT, VOICE_MAIL_EXTERNAL, VOICE_MAIL_CARD, "700"},
      {0, VOICE_MAIL_CARD, VOICE_MAIL_NONE, "UND"},
      {0, VOICE_MAIL_EXTERNAL, VOICE_MAIL_EXTERNAL, "700"},
      {0, VOICE_MAIL_BUILT_IN, VOICE_MAIL_BUILT_IN, "700"},
      {0, VOICE_MAIL_NONE, VOICE_MAIL_NONE, "UND"},
  };
  for (const Case& c : cases) {
    auto db = factory(MODEL_QX2000);
    // The slots are emptied first so that the card set on the next line, index 5 for slot 6, is
    // the only one deriveVoiceMail can find.
    db->g_slot_station_card_type.fill(0);
    db->g_slot_station_card_type[5] = c.card;
    db->g_system_options.voice_mail_type = c.storedType;
    const VoiceMailFields vm = deriveVoiceMail(*db);
    EXPECT_EQ(vm.type, c.type) << c.card << ' ' << c.storedType;
    EXPECT_EQ(vm.master, c.master) << c.card << ' ' << c.storedType;
  }
}

TEST(SystemOptionPages, PbxAccessCodes) {
  // A single digit passes, and so do two digits without a leading zero. A star needs a second
  // character, which may be a digit on either side or another star. "0*" passes although "05"
  // doesn't, so the leading zero matters only before another digit.
  for (const char* good : {"", "9", "0", "81", "10", "99", "**", "7*", "*7", "0*", "*0"})
    EXPECT_TRUE(isPbxAccessCode(good)) << '"' << good << '"';
  for (const char* bad : {"05", "00", "*", "9#", "-5", "+5", " 5", "5 ", "a", "#", "100", "*a"})
    EXPECT_FALSE(isPbxAccessCode(bad)) << '"' << bad << '"';
}

}  // namespace
