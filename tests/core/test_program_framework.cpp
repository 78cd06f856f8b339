#include <gtest/gtest.h>

#include "core/database/comm_state.h"
#include "core/programs/reply_reader.h"
#include "tests/core/test_program_support.h"

using namespace qx::programs;
using namespace qx::programs::test;

TEST(ProgramItemNumber, GoldenEncodingsBothWays) {
  struct Case {
    Bytes wire;
    unsigned value;
  };
  const Case cases[] = {{{0x05}, 5},         {{0x7F}, 127},         {{0x80, 0x85}, 133},
                        {{0x81, 0x2C}, 300}, {{0xFF, 0xFF}, 32767}, {{0x00}, 0}};
  for (const Case& c : cases) {
    ReplyReader reader(c.wire);
    EXPECT_EQ(reader.readItemNumber(), c.value);
    EXPECT_TRUE(reader.atEnd());
    Bytes out;
    appendItemNumber(out, c.value);
    EXPECT_EQ(out, c.wire) << c.value;
  }
  Bytes forced;
  appendItemNumber(forced, 12, true);
  EXPECT_EQ(forced, bytesOf({0x80, 0x0C}));
}

TEST(ProgramItemNumber, NeverReadsPastTheReply) {
  Bytes straddling = {0x81};
  ReplyReader reader(straddling);
  EXPECT_EQ(reader.readItemNumber(), std::nullopt);
  EXPECT_TRUE(reader.atEnd());
  EXPECT_EQ(reader.readItemNumber(), std::nullopt);

  Bytes shortData = {0xAA, 0xBB};
  ReplyReader data(shortData);
  EXPECT_EQ(data.take(300).size(), 2u);
  EXPECT_EQ(data.take(1).size(), 0u);
}

namespace {
using Items = std::vector<std::tuple<int, int, Bytes>>;
struct StreamCase {
  const char* what;
  Bytes stream;
  Items expected;
};
std::vector<std::tuple<int, int, Bytes>> flatItems(const Bytes& stream) {
  std::vector<std::tuple<int, int, Bytes>> out;
  walkFlatItems(stream, -1, [&](const ItemView& i) {
    out.emplace_back(i.group, i.number, Bytes(i.data.begin(), i.data.end()));
  });
  return out;
}
std::vector<std::tuple<int, int, Bytes>> groupedItems(const Bytes& stream, int first, int last) {
  std::vector<std::tuple<int, int, Bytes>> out;
  walkGroupedItems(stream, first, last, [&](const ItemView& i) {
    out.emplace_back(i.group, i.number, Bytes(i.data.begin(), i.data.end()));
  });
  return out;
}
}  // namespace

TEST(ProgramItemStream, FlatStreamsStopAtTheEndOfTheReply) {
  const StreamCase cases[] = {
      {"unknown items are passed by their length",
       bytesOf({0x00, 0x02, 0xAA, 0xBB, 0x07, 0x01, 0xCC}),
       {{-1, 0, bytesOf({0xAA, 0xBB})}, {-1, 7, bytesOf({0xCC})}}},
      {"an item longer than the reply gets what arrived",
       bytesOf({0x03, 0x05, 0x01, 0x02}),
       {{-1, 3, bytesOf({0x01, 0x02})}}},
      {"a length straddling the end yields nothing",
       bytesOf({0x00, 0x01, 0x09, 0x04, 0x81}),
       {{-1, 0, bytesOf({0x09})}}},
      {"an item number alone yields nothing", bytesOf({0x02}), {}},
      {"two-byte item number and length",
       bytesOf({0x80, 0x85, 0x80, 0x01, 0x42}),
       {{-1, 133, bytesOf({0x42})}}},
      {"empty stream", {}, {}},
  };
  for (const StreamCase& c : cases) EXPECT_EQ(flatItems(c.stream), c.expected) << c.what;
}

TEST(ProgramItemStream, GroupedStreamsKeepToTheirRange) {
  const StreamCase cases[] = {
      {"group 3 then group 4",
       bytesOf({0x03, 0x00, 0x01, 0x05, 0xFF, 0xFF, 0x04, 0x01, 0x01, 0x06}),
       {{3, 0, bytesOf({0x05})}, {4, 1, bytesOf({0x06})}}},
      {"a group number outside the range ends the walk",
       bytesOf({0x07, 0x00, 0x01, 0x05, 0xFF, 0xFF, 0x08, 0x00, 0x01, 0x06}),
       {{7, 0, bytesOf({0x05})}}},
      {"a group without its end runs to the end of the reply",
       bytesOf({0x01, 0x00, 0x01, 0x05, 0x01, 0x01, 0x06}),
       {{1, 0, bytesOf({0x05})}, {1, 1, bytesOf({0x06})}}},
      {"a group number straddling the end",
       bytesOf({0x00, 0x00, 0x01, 0x05, 0xFF, 0xFF, 0x80}),
       {{0, 0, bytesOf({0x05})}}},
      {"groups in any order, repeated",
       bytesOf({0x05, 0xFF, 0xFF, 0x00, 0x02, 0x01, 0x09}),
       {{0, 2, bytesOf({0x09})}}},
  };
  for (const StreamCase& c : cases) EXPECT_EQ(groupedItems(c.stream, 0, 7), c.expected) << c.what;
}

TEST(ProgramWireValues, DialDigitCodesBothWays) {
  const std::pair<int, char> digits[] = {{1, '1'},  {9, '9'},  {10, '0'}, {11, '*'},
                                         {12, '#'}, {13, 'F'}, {14, 'W'}, {15, 'P'}};
  for (auto [code, ch] : digits) {
    EXPECT_EQ(DigitCodeToChar(static_cast<std::uint8_t>(code)), ch);
    EXPECT_EQ(CharToDigitCode(ch), code);
  }
  EXPECT_EQ(DigitCodeToChar(0), '\0');
  EXPECT_EQ(DigitCodeToChar(16), '\0');
  EXPECT_EQ(CharToDigitCode('A'), 0);
  const std::pair<int, char> toll[] = {{1, '1'}, {9, '9'}, {10, '0'}, {15, '*'}};
  for (auto [code, ch] : toll) {
    EXPECT_EQ(TollDigitCodeToChar(static_cast<std::uint8_t>(code)), ch);
    EXPECT_EQ(TollCharToDigitCode(ch), code);
  }
  EXPECT_EQ(TollDigitCodeToChar(11), '\0');
  EXPECT_EQ(packDigitPair(0x01, 0x0A), 0x1A);
}

TEST(ProgramWireValues, BitsNibblesAndNumbers) {
  EXPECT_EQ(GetBit(7, 0x80), 1);
  EXPECT_EQ(GetBit(0, 0xFE), 0);
  EXPECT_EQ(GetBit(8, 0xFF), 0);
  EXPECT_EQ(GetNibble(8, bytesOf({0x9A}), 0), 9);
  EXPECT_EQ(GetNibble(0, bytesOf({0x9A}), 0), 10);
  struct Case {
    std::string text;
    std::uint16_t extension;
    std::uint16_t number;
  };
  // A number 16 bits cannot carry goes as FF FF, never cut down to another number.
  const Case cases[] = {{"UND", 0xFFFF, 0},        {"100", 0x0064, 0x0064},
                        {"4999", 0x1387, 0x1387},  {"", 0, 0},
                        {"12ab", 12, 12},          {" 5", 5, 5},
                        {"-5", 0xFFFF, 0xFFFF},    {"65535", 0xFFFF, 0xFFFF},
                        {"65536", 0xFFFF, 0xFFFF}, {"65636", 0xFFFF, 0xFFFF}};
  for (const Case& c : cases) {
    EXPECT_EQ(extensionWire(c.text), c.extension) << c.text;
    EXPECT_EQ(numberTextWire(c.text), c.number) << c.text;
  }
  EXPECT_EQ(extensionText(0xFFFF), "UND");
  EXPECT_EQ(extensionText(0x03E8), "1000");
  EXPECT_EQ(extensionText(0), "0");
  EXPECT_EQ(ProgramCode{510}.high(), 0x05);
  EXPECT_EQ(ProgramCode{510}.low(), 0x10);
  EXPECT_EQ(ProgramCode{9905}.high(), 0x99);
}

TEST(ProgramWireValues, FixedTextFields) {
  Bytes tenLetters = bytesOf({'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'}) + repeated(10, 0);
  EXPECT_EQ(fieldText(tenLetters), "ABCDEFGHIJ");
  Bytes full(20, 'x');
  EXPECT_EQ(fieldText(full), std::string(20, 'x'));
  Bytes field(20, 0xEE);
  writeFieldText(field, std::string(25, 'y'));
  EXPECT_EQ(field, Bytes(20, 'y'));
  writeFieldText(field, "ab");
  EXPECT_EQ(field, bytesOf({'a', 'b'}) + repeated(18, 0));
  Bytes digits = bytesOf({1, 2, 3, 10, 11, 12, 0, 5});
  EXPECT_EQ(fieldDialDigits(digits), "1230*#");
  EXPECT_EQ(fieldDialDigits(bytesOf({1, 16, 2})), "1");
}

namespace {
constexpr Field kProbeFields[] = {
    extensionField(0, 0, QX_TEXT_CELL(db.g_station_ext_number[c.element])).repeat(4, 2),
    byteField(1, 2, QX_INT_CELL(db.g_acd_ring_type[c.group])),
};
constexpr ProgramDef kProbe{
    .program = {510}, .layout = {kProbeFields}, .replyHeader = 4, .groups = 8};
}  // namespace

TEST(ProgramLayout, ShortItemsDecodeOnlyWhatArrived) {
  auto db = std::make_unique<qx::core::SystemDatabase>();
  db->g_station_ext_number.fill("keep");
  db->g_acd_ring_type.fill(9);
  // group 2: item 0 carries two and a half numbers, item 1 only two of its three bytes
  Bytes stream = groupStart(2) + item(0, bytesOf({0x00, 0x64, 0xFF, 0xFF, 0x01})) +
                 item(1, bytesOf({0x00, 0x00})) + kGroupEnd;
  ASSERT_TRUE(decodeReply(kProbe, *db, reply(4, stream)));
  EXPECT_EQ(db->g_station_ext_number[0], "100");
  EXPECT_EQ(db->g_station_ext_number[1], "UND");
  EXPECT_EQ(db->g_station_ext_number[2], "keep");
  EXPECT_EQ(db->g_acd_ring_type[2], 9);
  EXPECT_FALSE(decodeReply(kProbe, *db, bytesOf({'R', 0, 0})));
}

TEST(ProgramLayout, EncodesItemsInDeclarationOrder) {
  auto db = std::make_unique<qx::core::SystemDatabase>();
  db->g_station_ext_number[0] = "UND";
  db->g_station_ext_number[1] = "100";
  db->g_acd_ring_type[3] = 0x42;
  WriteCall call = buildWriteCall(kProbe, *db, std::vector<int>{3});
  ASSERT_EQ(call.frames.size(), 1u);
  EXPECT_EQ(call.frames[0].index, 3);
  EXPECT_EQ(call.frames[0].items,
            bytesOf({0x00, 0x08, 0xFF, 0xFF, 0x00, 0x64, 0, 0, 0, 0, 0x01, 0x03, 0, 0, 0x42}));
}

TEST(ProgramReceiverFrame, RefusedReadsAreLoggedOnceInARow) {
  ProgramFixture f;
  f.link.addWholeReply(510, refusal(0x01));
  f.link.addWholeReply(510, refusal(0x01));
  EXPECT_EQ(receiveProgram(f.s, kProbe), ReceiveOutcome::Refused);
  EXPECT_EQ(receiveProgram(f.s, kProbe), ReceiveOutcome::Refused);
  EXPECT_EQ(f.link.log, (std::vector<std::pair<int, int>>{{510, 24}}));
  f.link.appendLog(511, 24);
  f.link.addWholeReply(510, refusal(0x01));
  receiveProgram(f.s, kProbe);
  EXPECT_EQ(f.link.log.size(), 3u);
}

TEST(ProgramReceiverFrame, OnlyAGoodReplyMarksTheProgramReceived) {
  struct Case {
    const char* what;
    ReadReply reply;
    ReceiveOutcome outcome;
    int received;
  };
  const Case cases[] = {
      {"header alone", {READ_OK, reply(4, {})}, ReceiveOutcome::Received, 1},
      {"link failure", {qx::link::READ_INCORRECT_RESPONSE, {}}, ReceiveOutcome::LinkFailed, 0},
      {"refusal", {READ_OK, refusal(0xFF)}, ReceiveOutcome::Refused, 0},
      {"shorter than its header", {READ_OK, bytesOf({'R', 0})}, ReceiveOutcome::Malformed, 0},
      {"empty", {READ_OK, {}}, ReceiveOutcome::Malformed, 0},
  };
  for (const Case& c : cases) {
    ProgramFixture f;
    ProgramDef def = kProbe;
    def.receivedFlag = 18;
    f.link.addReply(510, PROGRAM_INDEX_WHOLE, c.reply);
    EXPECT_EQ(receiveProgram(f.s, def), c.outcome) << c.what;
    EXPECT_EQ(f.changes->g_program_received[18].load(), c.received) << c.what;
  }
}

TEST(ProgramReceiverFrame, ReceiveErrorSendsNothing) {
  ProgramFixture f;
  f.comm->g_receive_error = 1;
  EXPECT_EQ(receiveProgram(f.s, kProbe), ReceiveOutcome::Skipped);
  EXPECT_TRUE(f.link.requests.empty());
}
