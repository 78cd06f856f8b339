// Utility frames against the simulated system, and its PC card (directory 9906, save, load,
// reformat).
#include <gtest/gtest.h>

#include "test_sim_support.h"

namespace qx::sim {
namespace {

using namespace testing;

// Gives the fixed eight-byte field a password takes in a request body: the characters first, then
// zeros, with anything past the eighth character cut off. "1" becomes 31 followed by seven 00
// bytes.
Bytes passwordField(const std::string& password) {
  Bytes field(8, 0x00);
  std::copy_n(password.begin(), std::min<std::size_t>(password.size(), 8), field.begin());
  return field;
}

TEST(SimUtility, GoldenTollRestrictionFrameEmptiesTheTollTables) {
  // The frame below is spelled out with its CRC, 88 36, rather than built by a helper, so a
  // mistake shared by the test's coder and the simulator can't hide. Programs 601 and 1303 must be
  // emptied, while 101 stands for the rest of the database and must survive.
  SimFixture f;
  ASSERT_TRUE(f.status);
  f.sim.store().put(601, 0, hex("00 01 01"));
  f.sim.store().put(1303, 0xFFFF, hex("00 02 02 12"));
  f.sim.store().put(101, 0xFFFF, hex("00 01 05"));
  ASSERT_TRUE(logOn(*f.line));
  const Bytes reply = exchange(*f.line, hex("10 02 4F 00 00 04 10 03 88 36"), 10);
  ASSERT_EQ(reply.size(), 10u);
  // Raw replies are indexed with DLE STX counted, so index 6 is the fifth byte of the body.
  EXPECT_EQ(reply[6], 0xFF);
  f.line->write(hex("10 06"));
  EXPECT_FALSE(f.sim.store().contains(601, 0));
  EXPECT_FALSE(f.sim.store().contains(1303, 0xFFFF));
  EXPECT_TRUE(f.sim.store().contains(101, 0xFFFF));
}

TEST(SimUtility, ResultsAndEffects) {
  // The body is given twice because the CRC covers the undoubled form. Only the first case
  // differs: port 272 is 0x0110, and its low byte 0x10 has to travel as 10 10.
  struct Case {
    const char* name;
    Bytes wire;       // body as sent
    Bytes undoubled;  // body as read
    std::uint8_t result;
    bool loggedOnAfter;
    bool storeKept;
  } cases[] = {
      {"reset station port 272", hex("4F 00 00 05 01 10 10"), hex("4F 00 00 05 01 10"), 0xFF, true,
       true},
      {"initialise caller-ID log", hex("4F 00 00 07"), hex("4F 00 00 07"), 0xFF, true, true},
      {"initialise system, wrong password", cat({hex("4F 00 00 00 FF"), passwordField("1")}),
       cat({hex("4F 00 00 00 FF"), passwordField("1")}), 0x0E, true, true},
      {"initialise system", cat({hex("4F 00 00 00 FF"), passwordField("518846")}),
       cat({hex("4F 00 00 00 FF"), passwordField("518846")}), 0xFF, false, false},
      {"reset system", cat({hex("4F 00 00 00 00"), passwordField("518846")}),
       cat({hex("4F 00 00 00 00"), passwordField("518846")}), 0xFF, false, true},
      {"an operation the system lacks", hex("4F 00 00 06"), hex("4F 00 00 06"), 0x0F, true, true},
      {"another level than granted", hex("4F 01 00 07"), hex("4F 01 00 07"), 0x20, true, true},
  };
  for (const auto& c : cases) {
    // A fresh system for each case, because an initialise empties the store and both it and a
    // reset end the session.
    SimFixture f;
    ASSERT_TRUE(f.status);
    SCOPED_TRACE(c.name);
    // This record is the witness for storeKept: an accepted initialise removes it, a reset leaves
    // it.
    f.sim.store().put(101, 0xFFFF, hex("00 01 05"));
    ASSERT_TRUE(logOn(*f.line));
    const Bytes reply = exchange(*f.line, wireFrame(c.wire, c.undoubled), 10);
    ASSERT_EQ(reply.size(), 10u);
    EXPECT_EQ(reply[6], c.result);
    f.line->write(hex("10 06"));
    ASSERT_TRUE(settled(f.sim, *f.line));
    // The two CRC bytes the PC leaves unread, and nothing after the last acknowledgement.
    EXPECT_EQ(f.line->quiet().size(), 2u);
    EXPECT_EQ(f.sim.loggedOn(), c.loggedOnAfter);
    EXPECT_EQ(f.sim.store().contains(101, 0xFFFF), c.storeKept);
    // Compared with the undoubled body, which shows that the simulator took the doubled DLE of
    // port 272 as one byte.
    EXPECT_EQ(f.sim.receivedFrames().back().data, c.undoubled);
  }
}

// A system that restarts at once takes an Initialize or Reset System frame and restarts at the
// PC's DLE EOT: no enquiry, no reply, and the session is gone. A frame it refuses is answered.
TEST(SimUtility, ARestartAtOnceSaysNothingAfterTheFrame) {
  // The two flags are separate because a restart doesn't imply a loss of data: initialise restarts
  // and empties the store, reset restarts and keeps it, and a refused request does neither.
  struct Case {
    const char* name;
    Bytes body;
    bool restarts;
    bool storeKept;
  } cases[] = {
      {"initialise system", cat({hex("4F 00 00 00 FF"), passwordField("518846")}), true, false},
      {"reset system", cat({hex("4F 00 00 00 00"), passwordField("518846")}), true, true},
      {"reset system, wrong password", cat({hex("4F 00 00 00 00"), passwordField("1")}), false,
       true},
      {"caller-ID log", hex("4F 00 00 07"), false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SimConfig config;
    config.restartAtOnce = true;
    SimFixture f(config);
    ASSERT_TRUE(f.status);
    f.sim.store().put(101, 0xFFFF, hex("00 01 05"));
    ASSERT_TRUE(logOn(*f.line));
    // The steps are played one by one instead of through exchange(), since that helper waits for a
    // reply and a restarting system sends none.
    f.line->write(hex("10 05"));
    EXPECT_EQ(f.line->read(2), hex("10 06")) << "line request";
    f.line->write(plainFrame(c.body));
    EXPECT_EQ(f.line->read(2), hex("10 06")) << "frame";
    f.line->write(hex("10 04"));
    ASSERT_TRUE(settled(f.sim, *f.line));
    if (c.restarts) {
      EXPECT_TRUE(f.line->quiet(std::chrono::milliseconds(200)).empty());
      EXPECT_FALSE(f.sim.loggedOn());
      // What the PC sends next is no longer heard as the old session's.
      const Bytes reply = exchange(*f.line, plainFrame(hex("52 00 01 01 FF FF")), 6);
      // The read of 0101 is answered by a frame whose first body byte is 'F', since no session is
      // open any more.
      ASSERT_EQ(reply.size(), 6u);
      EXPECT_EQ(reply[2], 'F');
    } else {
      // The enquiry is enough to show that an answer is coming, so the reply itself is left
      // unread.
      EXPECT_EQ(f.line->read(2), hex("10 05")) << "system's enquiry";
      EXPECT_TRUE(f.sim.loggedOn());
    }
    EXPECT_EQ(f.sim.store().contains(101, 0xFFFF), c.storeKept);
  }
}

// The card directory as the PC decodes it: the record of a read of 9906.
Bytes readDirectory(PcLine& line) {
  // A reply length of 0 leaves the whole reply on the line for the loop below. 99 06 is the
  // program number in BCD.
  exchange(line, plainFrame(hex("52 00 99 06 FF FF")), 0);
  Bytes record;
  for (;;) {
    const DecodedBlock block = readBlock(line);
    EXPECT_TRUE(block.crcOk);
    // A block that breaks off ends the read with what has been gathered so far, so the caller may
    // get a short or empty record.
    if (!block.complete) return record;
    record.insert(record.end(), block.data.begin(), block.data.end());
    line.write(hex("10 06"));
    // 0x03 (ETX) closes the last block; a block closed otherwise is acknowledged and followed by
    // another.
    if (block.terminator == 0x03) break;
  }
  // The closing DLE EOT has to be taken off the line here, or the next exchange would read it as
  // its first answer.
  EXPECT_EQ(line.read(2), hex("10 04"));
  return record;
}

// Item n of the directory (header of 6 bytes, then items of one-byte number and length).
Bytes directoryItem(const Bytes& record, int item) {
  // Walks from item to item by their lengths. If the bytes from position 6 are 00 02 00 01, item 0
  // is 00 01 and the next item starts at position 10. A number that isn't found gives an empty
  // result.
  std::size_t pos = 6;
  while (pos + 2 <= record.size()) {
    const int number = record[pos];
    const std::size_t length = record[pos + 1];
    if (number == item) {
      return Bytes(record.begin() + static_cast<long>(pos) + 2,
                   record.begin() + static_cast<long>(pos + 2 + length));
    }
    pos += 2 + length;
  }
  return {};
}

// Both answers are raw, starting at DLE STX and without their CRC, so the result is at index 6 of
// start but at index 2 of completion.
struct CardAnswers {
  Bytes start;
  Bytes completion;
};

// A save or reformat: the start reply, the system's EOT, the completion's ENQ and reply.
CardAnswers cardWork(PcLine& line, const Bytes& body, std::size_t startLength) {
  CardAnswers answers;
  answers.start = exchange(line, plainFrame(body), startLength);
  line.write(hex("10 06"));
  // Reading up to DLE EOT also discards the two CRC bytes that exchange() left behind the start
  // reply.
  line.readUntil(hex("10 04"));
  EXPECT_EQ(line.read(2), hex("10 05")) << "completion enquiry";
  line.write(hex("10 06"));
  answers.completion = line.read(6);
  EXPECT_EQ(line.read(2).size(), 2u);  // the completion frame's CRC
  line.write(hex("10 06"));
  return answers;
}

// The work time is set to zero so that the completion follows the start reply without a simulated
// delay.
SimConfig cardConfig() {
  SimConfig config;
  config.cardWorkTime = {};
  return config;
}

// The body has 28 bytes: four of request, one of location, 15 of name and eight of password. The
// name is copied whole, so it must not be longer than 15 characters.
Bytes saveBody(int location, const std::string& name, const std::string& password) {
  Bytes body = hex("4F 00 00 01");
  body.push_back(static_cast<std::uint8_t>(location));
  Bytes nameField(15, 0x00);
  std::copy(name.begin(), name.end(), nameField.begin());
  return cat({body, nameField, passwordField(password)});
}

TEST(SimCard, SaveLoadAndReformat) {
  SimFixture f(cardConfig());
  ASSERT_TRUE(f.status);
  f.sim.store().put(101, 0xFFFF, hex("00 01 05"));
  ASSERT_TRUE(logOn(*f.line));

  Bytes directory = readDirectory(*f.line);
  EXPECT_EQ(directoryItem(directory, 0), hex("00 01"));
  // Location 2 is described by item 3. Its first byte is 03 while the location is empty and 04
  // once it holds a copy.
  EXPECT_EQ(directoryItem(directory, 3)[0], 0x03);

  CardAnswers save = cardWork(*f.line, saveBody(2, "MONDAY", "518846"), 10);
  ASSERT_EQ(save.start.size(), 10u);
  EXPECT_EQ(save.start[6], 0xFF);
  ASSERT_EQ(save.completion.size(), 6u);
  EXPECT_EQ(save.completion[2], 0xFF);

  directory = readDirectory(*f.line);
  const Bytes saved = directoryItem(directory, 3);
  ASSERT_EQ(saved.size(), 23u);
  EXPECT_EQ(saved[0], 0x04);
  EXPECT_EQ(std::string(saved.begin() + 1, saved.begin() + 7), "MONDAY");

  // Change the database, then load the saved copy: the system restarts on it.
  f.sim.store().put(101, 0xFFFF, hex("00 01 09"));
  // The load is sent by hand because it ends in a restart, not in the start and completion replies
  // cardWork() waits for.
  f.line->write(hex("10 05"));
  f.line->read(2);
  f.line->write(plainFrame(cat({hex("4F 00 00 02 02"), passwordField("518846")})));
  EXPECT_EQ(f.line->read(2), hex("10 06"));
  f.line->write(hex("10 04"));
  // The end of the session marks the restart. Looking at the store earlier could still find the
  // changed value 09.
  ASSERT_TRUE(waitUntil([&] { return !f.sim.loggedOn(); }));
  EXPECT_EQ(f.sim.store().get(101, 0xFFFF), hex("00 01 05"));

  // The restart ended the session, so the reformat needs a new one.
  ASSERT_TRUE(logOn(*f.line));
  CardAnswers reformat = cardWork(*f.line, cat({hex("4F 00 00 03"), passwordField("518846")}), 44);
  ASSERT_EQ(reformat.start.size(), 44u);
  EXPECT_EQ(reformat.start[6], 0xFF);
  EXPECT_EQ(reformat.completion[2], 0xFF);
  directory = readDirectory(*f.line);
  EXPECT_EQ(directoryItem(directory, 3)[0], 0x03);
}

TEST(SimCard, RefusedSaves) {
  struct Case {
    const char* name;
    bool installed;
    bool writeProtected;
    std::uint8_t format;
    int location;
    std::string password;
    std::uint8_t result;
    // The first byte is FF without a card, 80 when write protected and otherwise 00. The second is
    // the card's format, or 00 when there is no card.
    Bytes status;  // directory item 0
  } cases[] = {
      {"wrong password", true, false, 0x01, 0, "111111", 0x0E, hex("00 01")},
      {"no card", false, false, 0x01, 0, "518846", 0x00, hex("FF 00")},
      {"write protected", true, true, 0x01, 0, "518846", 0x01, hex("80 01")},
      {"bad card", true, false, 0xFF, 0, "518846", 0x02, hex("00 FF")},
      {"beyond an old card", true, false, 0x00, 8, "518846", 0x05, hex("00 00")},
      {"beyond the card", true, false, 0x01, 20, "518846", 0x05, hex("00 01")},
  };
  for (const auto& c : cases) {
    SimConfig config = cardConfig();
    config.cardInstalled = c.installed;
    config.cardWriteProtected = c.writeProtected;
    config.cardFormat = c.format;
    SimFixture f(config);
    ASSERT_TRUE(f.status);
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(logOn(*f.line));
    EXPECT_EQ(directoryItem(readDirectory(*f.line), 0), c.status);
    // A refused save still runs through both stages: the start reply gives the reason and the
    // completion reports 0F, whatever the reason was.
    const CardAnswers save = cardWork(*f.line, saveBody(c.location, "X", c.password), 10);
    ASSERT_EQ(save.start.size(), 10u);
    EXPECT_EQ(save.start[6], c.result);
    ASSERT_EQ(save.completion.size(), 6u);
    EXPECT_EQ(save.completion[2], 0x0F);
  }
}

}  // namespace
}  // namespace qx::sim
