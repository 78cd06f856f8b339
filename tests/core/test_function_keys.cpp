// The Function Keys page's rules: labels, the entry's advance, the two forms of a key's data,
// the operators' fixed keys.
#include <gtest/gtest.h>

#include "core/rules/stations/function_keys.h"
#include "tests/core/factory_database.h"

using namespace qx::core;

namespace {

// The member order matters: lookup is built from *db, so db has to be declared first. The numbers
// are written after lookup exists, here and in some tests, and must still be found, so lookup has
// to read the database when it is asked.
struct Db {
  explicit Db(int model) : db(qx::test::factoryDatabase(model)), lookup(*db, model) {
    db->g_station_ext_number[2] = "104";
    db->g_station_ext_number[4] = "UND";
    db->g_station_ext_number[200] = "550";
    db->g_acd_master_ext[0] = "700";
    db->g_acd_master_ext[5] = "705";
    db->g_ring_group_master_ext[0] = "440";
  }
  std::unique_ptr<SystemDatabase> db;
  DestinationLookup lookup;
};

}  // namespace

// A key's stored port shows its number on a QX1000 too, a port it lacks and one of the entries
// between the stations and the voice-mail ports included; that number entered again names
// nothing on a QX1000.
TEST(FunctionKeys, AQx1000ShowsEveryStoredPortAndTakesOnlyItsOwn) {
  // Showing and entering differ on purpose. Index 40 is a port a QX1000 lacks and 150 lies between
  // stations and voice-mail ports; both are shown with their number, but that number does not
  // convert back. Record keys store the index plus one, so 41 shows the number of index 40.
  Db q1(MODEL_QX1000);
  q1.db->g_station_ext_number[40] = "340";
  q1.db->g_station_ext_number[150] = "450";
  struct Case {
    int function;
    int stored;
    int number;
    bool entered;  // the number entered gives the stored data back
  } cases[] = {
      {KEY_HOTLINE, 2, 104, true},
      {KEY_HOTLINE, 40, 340, false},
      {KEY_CALL_COVERAGE_DELAY, 150, 450, false},
      {KEY_VOICE_MAIL_RECORD, 41, 340, false},
      {KEY_VOICE_MAIL_RECORD, 201, 550, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.function << " " << c.stored);
    const LoadedKey k = loadedKey(c.function, c.stored, q1.lookup);
    EXPECT_EQ(k.labelData, c.number);
    EXPECT_EQ(k.workingData, c.number);
    // An empty optional means that the number names no destination on this model, which is
    // different from KEY_DATA_NONE, a valid stored value for a key without data.
    EXPECT_EQ(storedKeyData(c.function, c.number, q1.lookup),
              c.entered ? std::optional<int>(c.stored) : std::nullopt);
  }
}

TEST(FunctionKeys, LabelsOfStoredKeys) {
  Db q2(MODEL_QX2000);
  struct Case {
    int function;
    int stored;
    std::optional<int> labelData;
    int working;
  } cases[] = {
      {KEY_LINE, 216, 1, 1},
      {KEY_LINE, 279, 64, 64},
      {KEY_LINE, KEY_DATA_NONE, std::nullopt, KEY_DATA_NONE},
      {KEY_HOTLINE, 2, 104, 104},
      {KEY_CALL_COVERAGE_IMMEDIATE, 312, 700, 700},
      {KEY_MESSAGE_CENTER, 328, 440, 440},
      {KEY_HOTLINE, KEY_DATA_NONE, std::nullopt, KEY_DATA_NONE},
      {KEY_HOTLINE, 260, std::nullopt, KEY_DATA_NONE},
      {KEY_VOICE_MAIL_RECORD, 201, 550, 550},
      {KEY_VOICE_MAIL_RECORD, 329, 440, 440},
      {KEY_VOICE_MAIL_RECORD, 0, 0, KEY_DATA_NONE},
      {KEY_VOICE_MAIL_RECORD, 900, std::nullopt, 900},
      {KEY_NIGHT, 313, std::nullopt, 313},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.function << " " << c.stored);
    const LoadedKey k = loadedKey(c.function, c.stored, q2.lookup);
    EXPECT_EQ(k.labelData, c.labelData);
    EXPECT_EQ(k.workingData, c.working);
  }
  EXPECT_EQ(buildKeyLabel(KEY_LINE, 64, MODEL_QX2000, 0).text, "Line 64");
  EXPECT_EQ(buildKeyLabel(KEY_LINE, 7, MODEL_QX1000, 0).refusal,
            "Data is out of range, Please enter a valid Trunk (1-6).");
  EXPECT_EQ(buildKeyLabel(KEY_HOTLINE, 104, MODEL_QX2000, 0).text, "Hotline 104");
  EXPECT_EQ(buildKeyLabel(KEY_HOTLINE, 0, MODEL_QX2000, 0).refusal,
            "Data is out of range, Please enter a valid Extension.");
  // Zero is valid for a record key and leaves the label without a number, whereas the hotline
  // above refuses it.
  EXPECT_EQ(buildKeyLabel(KEY_VOICE_MAIL_RECORD, 0, MODEL_QX2000, 0).text, "VMRecord ");
  EXPECT_EQ(buildKeyLabel(KEY_NIGHT, 0, MODEL_QX2000, 0).text, "Night Sys");
  EXPECT_EQ(buildKeyLabel(KEY_NIGHT, 705, MODEL_QX2000, 0).text, "Night 705");
  EXPECT_EQ(buildKeyLabel(KEY_NIGHT, 710, MODEL_QX2000, 0).refusal,
            "Data is out of range, Please enter a valid extension (0, 700-707).");
  EXPECT_EQ(buildKeyLabel(KEY_CALL_TIMER, 2, MODEL_QX2000, 0).text, "CTK Auto");
  EXPECT_EQ(buildKeyLabel(KEY_CALL_TIMER, 3, MODEL_QX2000, 0).refusal,
            "Data is out of range, Please enter either 1 or 2 for CTK type");
  // A reserved function is not refused. The label comes back with its function changed to
  // KEY_UNDEFINED, so a caller has to take the function from the result and not from its own
  // argument.
  const KeyLabel reserved = buildKeyLabel(KEY_DATA, 5, MODEL_QX2000, 0);
  EXPECT_EQ(reserved.text, "Undefined  ");
  EXPECT_EQ(reserved.function, KEY_UNDEFINED);
  // The last argument decides how the speed dial number is checked. With 2 the range is 2000-2999
  // and 3000 is refused; with 7 the same number passes and the label carries no number.
  EXPECT_EQ(buildKeyLabel(KEY_SYSTEM_SPEED_DIAL, 3000, MODEL_QX2000, 2).refusal,
            "Data is out of range, Please enter a valid Sys Speed Dial (2000-2999).");
  EXPECT_EQ(buildKeyLabel(KEY_SYSTEM_SPEED_DIAL, 3000, MODEL_QX2000, 7).text, "SPD ");
  // There are 29 function texts, and function 29 gets no label text and no entry default.
  EXPECT_FALSE(buildKeyLabel(29, 0, MODEL_QX2000, 0).text);
}

TEST(FunctionKeys, EntryDefaults) {
  EXPECT_EQ(keyEntryDefault(KEY_LINE, MODEL_QX1000, 0)->prompt, "Line (1-6)");
  EXPECT_EQ(keyEntryDefault(KEY_LINE, MODEL_QX2000, 0)->prompt, "Line (1-64)");
  EXPECT_EQ(keyEntryDefault(KEY_SYSTEM_SPEED_DIAL, MODEL_QX2000, 1)->data, 200);
  // No default at all is a different answer from the one for KEY_UNDEFINED below, which has a
  // default whose data field is disabled.
  EXPECT_FALSE(keyEntryDefault(KEY_SYSTEM_SPEED_DIAL, MODEL_QX2000, 3));
  const auto none = keyEntryDefault(KEY_UNDEFINED, MODEL_QX2000, 0);
  EXPECT_EQ(none->prompt, "No Additional Data");
  EXPECT_FALSE(none->dataEnabled);
  EXPECT_EQ(keyEntryDefault(KEY_VOICE_MAIL_RECORD, MODEL_QX2000, 0)->data, 300);
  EXPECT_FALSE(keyEntryDefault(29, MODEL_QX2000, 0));
  EXPECT_EQ(keyFunctionTexts().size(), std::size_t{29});
}

TEST(FunctionKeys, ClicksAdvanceTheEntry) {
  Db q1(MODEL_QX1000);
  // Each pass feeds nextData back in as the next entry, the way repeated clicks do, so 1 leads to
  // 2 and then 3.
  int d = 1;
  for (int expected : {1, 2, 3}) {
    const KeyAssignment a = assignKey(KEY_LINE, d, MODEL_QX1000, 0, q1.lookup);
    EXPECT_EQ(a.workingData, expected);
    d = a.nextData;
  }
  // At the last line of the model the advance stops: 6 is assigned again and again, without
  // wrapping to 1 or running on to 7.
  d = 6;
  for (int i = 0; i < 3; ++i) {
    const KeyAssignment a = assignKey(KEY_LINE, d, MODEL_QX1000, 0, q1.lookup);
    EXPECT_EQ(a.workingData, 6);
    d = a.nextData;
  }
  // The working data is the entry less the start of its range, 2999 - 2000 = 999, while nextData
  // stays in the form the user enters and is held at the upper end.
  const KeyAssignment last = assignKey(KEY_SYSTEM_SPEED_DIAL, 2999, MODEL_QX1000, 2, q1.lookup);
  EXPECT_EQ(last.workingData, 999);
  EXPECT_EQ(last.nextData, 2999);
  EXPECT_EQ(assignKey(KEY_SYSTEM_SPEED_DIAL, 2000, MODEL_QX1000, 2, q1.lookup).nextData, 2001);
  EXPECT_FALSE(assignKey(KEY_SYSTEM_SPEED_DIAL, 20, MODEL_QX1000, 5, q1.lookup).assigned);

  // The first pilot is stored as 312, so 705 becomes 312 + 5 = 317. The entry then moves on to
  // 706, and from 0 it jumps to 700, the start of the pilot range.
  const KeyAssignment night = assignKey(KEY_NIGHT, 705, MODEL_QX1000, 0, q1.lookup);
  EXPECT_EQ(night.workingData, 317);
  EXPECT_EQ(night.nextData, 706);
  EXPECT_EQ(assignKey(KEY_NIGHT, 0, MODEL_QX1000, 0, q1.lookup).nextData, 700);

  // An unknown extension does not stop the assignment: 300 is put in its place, the message says
  // so, and the advance continues from there to 301.
  const KeyAssignment bad = assignKey(KEY_HOTLINE, 999, MODEL_QX1000, 0, q1.lookup);
  EXPECT_EQ(bad.refusal, "This value is not a valid extension and will be set to 300");
  EXPECT_EQ(bad.labelData, 300);
  EXPECT_EQ(bad.nextData, 301);
  EXPECT_TRUE(assignKey(KEY_HOTLINE, 104, MODEL_QX1000, 0, q1.lookup).refusal.empty());
  // A hotline reaches stations only; coverage keys reach the pilots too.
  EXPECT_FALSE(assignKey(KEY_HOTLINE, 700, MODEL_QX1000, 0, q1.lookup).refusal.empty());
  EXPECT_TRUE(
      assignKey(KEY_CALL_COVERAGE_NO_RING, 700, MODEL_QX1000, 0, q1.lookup).refusal.empty());
  EXPECT_EQ(assignKey(KEY_VOICE_MAIL_RECORD, 0, MODEL_QX1000, 0, q1.lookup).workingData,
            KEY_DATA_NONE);
  // 0 never matches the port whose number is "UND".
  EXPECT_FALSE(assignKey(KEY_HOTLINE, 0, MODEL_QX1000, 0, q1.lookup).refusal.empty());

  // A result means the data was out of range and carries the message and the replacement; an empty
  // one means the data can stay. 708 is one past the last pilot number, 707.
  const auto night708 = checkKeyData(KEY_NIGHT, 708, MODEL_QX1000, 0);
  ASSERT_TRUE(night708);
  EXPECT_EQ(night708->message, "This value is out of range and will be set to 0.");
  EXPECT_FALSE(checkKeyData(KEY_NIGHT, 705, MODEL_QX1000, 0));
  EXPECT_EQ(checkKeyData(KEY_LINE, 7, MODEL_QX1000, 0)->replacement, 1);
  EXPECT_FALSE(checkKeyData(KEY_LINE, 7, MODEL_QX2000, 0));
}

TEST(FunctionKeys, StoredForms) {
  Db q2(MODEL_QX2000);
  EXPECT_EQ(storedKeyData(KEY_LINE, 1, q2.lookup), 216);
  EXPECT_EQ(storedKeyData(KEY_LINE, 64, q2.lookup), 279);
  EXPECT_EQ(storedKeyData(KEY_LINE, KEY_DATA_NONE, q2.lookup), KEY_DATA_NONE);
  EXPECT_EQ(storedKeyData(KEY_VOICE_MAIL_RECORD, 550, q2.lookup), 201);
  EXPECT_EQ(storedKeyData(KEY_VOICE_MAIL_RECORD, 440, q2.lookup), 329);
  EXPECT_EQ(storedKeyData(KEY_HOTLINE, 104, q2.lookup), 2);
  EXPECT_EQ(storedKeyData(KEY_MESSAGE_CENTER, 700, q2.lookup), 312);
  // The number 700 exists, but this function does not accept a pilot, so the result is empty just
  // as for an unknown number.
  EXPECT_FALSE(storedKeyData(KEY_REVERSE_VOICE_OVER, 700, q2.lookup));
  EXPECT_FALSE(storedKeyData(KEY_HOTLINE, 999, q2.lookup));
  EXPECT_FALSE(storedKeyData(KEY_HOTLINE, 0, q2.lookup));
  // Park orbit data has no separate stored form and passes through unchanged.
  EXPECT_EQ(storedKeyData(KEY_PARK_ORBIT, 3, q2.lookup), 3);
  EXPECT_EQ(refusedKeyMessage(KEY_HOTLINE, 5),
            "The extension entered for Function Key 5 is invalid.  This keys original value "
            "will be restored.");
}

TEST(FunctionKeys, OperatorsFixOneKey) {
  Db q2(MODEL_QX2000);
  // A reference, so the later change to ops[1] reaches the database that operatorFixedKey reads.
  auto& ops = q2.db->g_system_options_1.operator_ext;
  ops = {"UND", "9", "UND", "UND"};
  // Index 9 belongs to the station passed as 10, and the operator entry "9" names the same one. It
  // is the second entry, hence operator 2. The station type then picks the key: 2 gives key 12, 3
  // gives key 24 and 0 gives none.
  q2.db->g_station_type[9] = 2;
  auto fixed = operatorFixedKey(*q2.db, 10);
  ASSERT_TRUE(fixed);
  EXPECT_EQ(fixed->key, 12);
  EXPECT_EQ(fixed->operatorNumber, 2);
  EXPECT_EQ(fixedKeyMessage(2), "This key for operator 2 has a fixed value of ICM QUEUE");
  q2.db->g_station_type[9] = 3;
  EXPECT_EQ(operatorFixedKey(*q2.db, 10)->key, 24);
  q2.db->g_station_type[9] = 0;
  EXPECT_FALSE(operatorFixedKey(*q2.db, 10));
  // The type is put back to one that has a fixed key, so the empty result below can only come from
  // the removed operator entry.
  q2.db->g_station_type[9] = 2;
  ops[1] = "UND";
  EXPECT_FALSE(operatorFixedKey(*q2.db, 10));
}
