// The one reading of a stored code or number text, and what it makes of the same text on a page
// (the destination shown) and on the wire (the code sent): the two always name the same thing.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/database/number_text.h"
#include "core/programs/wire_values.h"
#include "core/rules/common/destination_lookup.h"
#include "tests/core/factory_database.h"

using namespace qx::core;
using qx::programs::EXTENSION_UND;
using qx::programs::extensionWire;
using qx::programs::numberTextWire;

namespace {

constexpr unsigned kAll = DEST_SCOPE_WITH_MAILBOXES;

std::unique_ptr<SystemDatabase> numberedDatabase() {
  auto db = qx::test::factoryDatabase(MODEL_QX2000);
  db->g_station_ext_number[0] = "100";
  db->g_station_ext_number[5] = "106";
  db->g_station_ext_number[7] = "108";
  db->g_station_ext_number[12] = "113";
  return db;
}

TEST(StoredNumberText, OneReadingForThePageAndTheWire) {
  struct Case {
    const char* text;
    int number;
    const char* shown;        // in every destination scope, QX2000
    std::uint16_t extension;  // as an extension number or destination code
    std::uint16_t plain;      // as a number text without an undefined value
  };
  const Case cases[] = {
      {"", 0, "100", 0, 0},
      {" 5", 5, "106", 5, 5},
      {"\t12", 12, "113", 12, 12},
      {"-5", -5, "UND", EXTENSION_UND, EXTENSION_UND},
      {"+7", 7, "108", 7, 7},
      {"007", 7, "108", 7, 7},
      {"5x", 5, "106", 5, 5},
      {"x", 0, "100", 0, 0},
      {"- 5", 0, "100", 0, 0},
      {"UND", 0, "UND", EXTENSION_UND, 0},
      {"und", 0, "100", 0, 0},
      {"344", 344, "0", 344, 344},
      {" 359", 359, "15", 359, 359},
      // Codes that name nothing: shown as no destination; the wire keeps what 16 bits carry.
      {"250", 250, "UND", 250, 250},
      {"999", 999, "UND", 999, 999},
      {"65535", 65535, "UND", EXTENSION_UND, EXTENSION_UND},
      {"65536", 65536, "UND", EXTENSION_UND, EXTENSION_UND},
      {"65541", 65541, "UND", EXTENSION_UND, EXTENSION_UND},
      {"99999999999", INT_MAX, "UND", EXTENSION_UND, EXTENSION_UND},
      {"-99999999999", INT_MIN, "UND", EXTENSION_UND, EXTENSION_UND},
  };
  const auto db = numberedDatabase();
  const DestinationLookup lookup(*db, MODEL_QX2000);
  for (const Case& c : cases) {
    SCOPED_TRACE('"' + std::string(c.text) + '"');
    EXPECT_EQ(leadingNumber(c.text), c.number);
    EXPECT_EQ(lookup.display(c.text, kAll), c.shown);
    EXPECT_EQ(extensionWire(c.text), c.extension);
    EXPECT_EQ(numberTextWire(c.text), c.plain);
  }
}

// Whatever a stored text holds, the code the sender sends names the destination the page shows
// (or nothing, where the page shows "UND"), in every scope and on both models.
TEST(StoredNumberText, ThePageShowsWhatTheSenderSends) {
  std::vector<std::string> texts = {"", "UND", "und", "x", "-", "+", "-0", "00", "5x", "- 5"};
  for (int code = -3; code <= 400; ++code) {
    texts.push_back(std::to_string(code));
    texts.push_back(" " + std::to_string(code));
    texts.push_back("0" + std::to_string(code) + "a");
  }
  for (const char* far : {"65535", "65536", "65537", "131072", "4294967296", "-65536"})
    texts.emplace_back(far);
  for (int model : {MODEL_QX1000, MODEL_QX2000}) {
    auto db = qx::test::factoryDatabase(model);
    const DestinationLookup lookup(*db, model);
    for (unsigned scope : {unsigned{DEST_SCOPE_PORTS}, unsigned{DEST_SCOPE_ACD},
                           unsigned{DEST_SCOPE_RING_GROUPS}, unsigned{DEST_SCOPE_ALL}, kAll})
      for (const std::string& text : texts) {
        const std::uint16_t sent = extensionWire(text);
        const std::optional<Text> named =
            sent == EXTENSION_UND ? std::nullopt : lookup.extensionOf(sent, scope);
        EXPECT_EQ(lookup.display(text, scope), named.value_or("UND"))
            << '"' << text << "\" model " << model << " scope " << scope;
      }
  }
}

}  // namespace
