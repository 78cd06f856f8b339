// What the simulated system holds after each send, against item streams written out here by
// hand from the fixture's values (not through the codec's declarations).
#include "core/programs/system_programs.h"
#include "tests/integration/test_programs_support.h"

using namespace qx::programs;
using namespace qx::programs::test;

namespace {

void put16(Bytes& out, int v) {
  out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
}
void putExtension(Bytes& out, const std::string& text) {
  put16(out, text == "UND" ? 0xFFFF : (text.empty() ? 0 : std::stoi(text)));
}
void putText(Bytes& out, const std::string& text, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i)
    out.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
}
int dialCode(char c) {
  const std::string digits = "1234567890*#FWP";
  auto at = digits.find(c);
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}
void putDialDigits(Bytes& out, const std::string& text, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i) out.push_back(i < text.size() ? dialCode(text[i]) : 0);
}
void header(Bytes& out, int number, int length) {
  out.push_back(static_cast<std::uint8_t>(number));
  if (length < 128) {
    out.push_back(static_cast<std::uint8_t>(length));
  } else {
    out.push_back(static_cast<std::uint8_t>(0x80 | (length >> 8)));
    out.push_back(static_cast<std::uint8_t>(length & 0xFF));
  }
}

// Bits of each class's four bytes, by item and byte: the CosOption row of bit 0 to bit 7.
const int kCosRows[2][4][8] = {{{24, 25, 26, 27, 28, 29, 30, 31},
                                {16, 17, 18, 19, 20, 21, 22, 23},
                                {8, 2, 10, 11, 12, 13, 14, 15},
                                {0, 1, 9, 3, 4, 5, 6, 7}},
                               {{-1, -1, -1, -1, -1, -1, -1, -1},
                                {51, 49, 50, 52, 53, 54, 55, 56},
                                {40, 41, 48, 42, 43, 47, 45, 46},
                                {32, 33, 34, 35, 36, 37, 38, 39}}};

Bytes expected0101(const qx::core::SystemDatabase& db) {
  Bytes out;
  for (int item = 0; item < 2; ++item) {
    header(out, item, 60);
    for (int cos = 0; cos < 15; ++cos)
      for (int byte = 0; byte < 4; ++byte) {
        int value = 0;
        for (int bit = 0; bit < 8; ++bit) {
          int row = kCosRows[item][byte][bit];
          if (row >= 0 && db.g_cos_option[row][cos] == 1) value |= 1 << bit;
        }
        out.push_back(static_cast<std::uint8_t>(value));
      }
  }
  return out;
}

Bytes expected0502(const qx::core::SystemDatabase& db) {
  Bytes out;
  header(out, 0, 256);
  for (int i = 0; i < 128; ++i) putExtension(out, db.g_station_ext_number[i]);
  header(out, 1, 16);
  for (int i = 200; i < 208; ++i) putExtension(out, db.g_station_ext_number[i]);
  header(out, 2, 2560);
  for (int i = 0; i < 128; ++i) putText(out, db.g_station_name[i], 20);
  header(out, 3, 160);
  for (int i = 200; i < 208; ++i) putText(out, db.g_station_name[i], 20);
  return out;
}

Bytes expected0510(const qx::core::SystemDatabase& db, int g) {
  const int ringCodes[] = {1, 3, 4, 5};
  Bytes out;
  header(out, 0, 2);
  putExtension(out, db.g_acd_master_ext[g]);
  header(out, 1, 20);
  putText(out, db.g_acd_name[g], 20);
  header(out, 2, 2);
  putExtension(out, db.g_acd_overflow[g]);
  header(out, 3, 1);
  out.push_back(static_cast<std::uint8_t>(ringCodes[db.g_acd_ring_type[g]]));
  return out;
}

Bytes expected0610(const qx::core::SystemDatabase& db) {
  Bytes out;
  header(out, 0, 10);
  for (const std::string& code : db.g_pbx_access_code) {
    int first = code.size() > 0 ? dialCode(code[0]) : 0;
    int second = code.size() > 1 ? dialCode(code[1]) : 0;
    out.push_back(static_cast<std::uint8_t>(first << 4 | second));
  }
  return out;
}

Bytes expected9805(const qx::core::SystemDatabase& db, int set) {
  Bytes out;
  for (int k = 0; k < 6; ++k) {
    header(out, k, 2);
    out.push_back(static_cast<std::uint8_t>(db.g_ring_set_tone[set][k]));
    out.push_back(static_cast<std::uint8_t>((db.g_ring_set_cadence[set][k] + 1) % 10));
  }
  return out;
}

Bytes expected9902(const qx::core::SystemDatabase& db, int slot) {
  const int cardCodes[] = {0x00, 0x11, 0x22, 0x23, 0x24, 0xB2, 0xB4};
  Bytes out;
  header(out, 0, 1);
  out.push_back(static_cast<std::uint8_t>(cardCodes[db.g_slot_station_card_type[slot]]));
  for (int item = 1; item <= 2; ++item) {
    header(out, item, 32);
    for (int r = 0; r < 16; ++r) {
      int v = db.g_slot_station_port[(item - 1) * 16 + r][slot];
      put16(out, v == 0xFFFF ? 0xFFFF : v - 1);
    }
  }
  return out;
}

Bytes expected9905(const std::string& password) {
  Bytes out;
  header(out, 0, 8);
  putDialDigits(out, password, 8);
  return out;
}

Bytes expected0302(const qx::core::SystemDatabase& db) {
  Bytes out;
  header(out, 0, 24);
  putText(out, db.g_system_identification.name, 24);
  header(out, 1, 24);
  putDialDigits(out, db.g_system_identification.phone, 24);
  header(out, 2, 1);
  out.push_back(static_cast<std::uint8_t>(db.g_system_identification.auto_dst));
  header(out, 3, 1);
  out.push_back(static_cast<std::uint8_t>(db.g_system_identification.time_date_format));
  return out;
}

}  // namespace

TEST(ProgramsWireBytes, TheSystemHoldsWhatTheProgramsMean) {
  SimSession t(MODEL_QX2000);
  ASSERT_TRUE(t.started);
  fillFixtureDatabase(*t.db, MODEL_QX2000, 23);
  const auto& db = *t.db;
  auto& store = t.sim.store();
  SendProgram0101(t.s);
  SendProgram0302(t.s);
  SendProgram0502(t.s);
  SendProgram0510(t.s);
  SendProgram0610(t.s);
  SendProgram9805(t.s);
  SendProgram9902(t.s, -1);
  SendProgram9905(t.s);
  SendProgram0203(t.s);

  EXPECT_EQ(store.get(101, 0xFFFF), expected0101(db));
  EXPECT_EQ(store.get(302, 0xFFFF), expected0302(db));
  EXPECT_EQ(store.get(502, 0xFFFF), expected0502(db));
  EXPECT_EQ(store.get(610, 0xFFFF), expected0610(db));
  for (int g = 0; g < 8; ++g) EXPECT_EQ(store.get(510, g), expected0510(db, g)) << g;
  for (int s = 0; s < 3; ++s) EXPECT_EQ(store.get(9805, s), expected9805(db, s)) << s;
  for (int k = 0; k < 8; ++k) EXPECT_EQ(store.get(9902, k), expected9902(db, k)) << k;
  EXPECT_EQ(store.get(9905, 0), expected9905(db.g_level1_password));
  EXPECT_EQ(store.get(9905, 2), expected9905(db.g_level3_password));
  Bytes una;
  header(una, 0, 64);
  for (int mode : db.g_trunk_una_mode) una.push_back(static_cast<std::uint8_t>(mode));
  EXPECT_EQ(store.get(203, 0xFFFF), una);
  EXPECT_TRUE(t.logEntries().empty());
}
