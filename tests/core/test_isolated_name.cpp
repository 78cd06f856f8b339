// A name from outside quoted into a message stands between the isolates, balanced so that no mark
// inside it can reach the words beside it.
#include <gtest/gtest.h>

#include <string>

#include "core/database/isolated_name.h"

namespace {

// The marks as UTF-8, spelled out here rather than taken from the code under test.
const std::string FSI = "\xE2\x81\xA8";  // FIRST STRONG ISOLATE
const std::string PDI = "\xE2\x81\xA9";  // POP DIRECTIONAL ISOLATE
const std::string RLI = "\xE2\x81\xA7";  // RIGHT-TO-LEFT ISOLATE
const std::string LRI = "\xE2\x81\xA6";  // LEFT-TO-RIGHT ISOLATE
const std::string RLO = "\xE2\x80\xAE";  // RIGHT-TO-LEFT OVERRIDE
const std::string RLE = "\xE2\x80\xAB";  // RIGHT-TO-LEFT EMBEDDING
const std::string PDF = "\xE2\x80\xAC";  // POP DIRECTIONAL FORMATTING
const std::string PS = "\xE2\x80\xA9";   // PARAGRAPH SEPARATOR
const std::string NEL = "\xC2\x85";      // NEXT LINE

struct Row {
  const char* what;
  std::string name;
  std::string shown;
};

TEST(IsolatedName, SetsTheNameApartAndBalancesItsIsolates) {
  const Row rows[] = {
      {"a plain name", "/data/Site.qxx", FSI + "/data/Site.qxx" + PDI},
      {"the empty name", "", FSI + PDI},
      // Embeddings and overrides end at the isolate's end whether or not the name ends them.
      {"an override", "cod" + RLO + "exx.qxx", FSI + "cod" + RLO + "exx.qxx" + PDI},
      {"an unterminated embedding", "a" + RLE + "b", FSI + "a" + RLE + "b" + PDI},
      {"an embedding ended twice", "a" + RLE + "b" + PDF + PDF,
       FSI + "a" + RLE + "b" + PDF + PDF + PDI},
      {"a matched isolate", "a" + RLI + "b" + PDI + "c", FSI + "a" + RLI + "b" + PDI + "c" + PDI},
      // An isolate left open would take the closing mark for its own.
      {"an unmatched isolate", "a" + RLI + "b", FSI + "a" + RLI + "b" + PDI + PDI},
      {"two unmatched isolates", LRI + RLI + "x", FSI + LRI + RLI + "x" + PDI + PDI + PDI},
      // A stray end would close the name's isolate early: it gets a start of its own.
      {"a stray isolate end", "a" + PDI + RLO + "b", FSI + FSI + "a" + PDI + RLO + "b" + PDI},
      {"an end before a start", PDI + RLI, FSI + FSI + PDI + RLI + PDI + PDI},
      // A line break ends every isolate: each line is set apart on its own.
      {"a line feed", "a" + RLO + "\nb", FSI + "a" + RLO + PDI + "\n" + FSI + "b" + PDI},
      {"CR LF", "a\r\nb", FSI + "a" + PDI + "\r" + FSI + PDI + "\n" + FSI + "b" + PDI},
      {"an isolate open at a line break", RLI + "a\nb",
       FSI + RLI + "a" + PDI + PDI + "\n" + FSI + "b" + PDI},
      {"a paragraph separator", "a" + PS + RLO + "b", FSI + "a" + PDI + PS + FSI + RLO + "b" + PDI},
      {"next line", "a" + NEL + "b", FSI + "a" + PDI + NEL + FSI + "b" + PDI},
      {"an information separator",
       "a\x1c"
       "b",
       FSI + "a" + PDI + "\x1c" + FSI + "b" + PDI},
      // Bytes that are no UTF-8 are kept as they stand; a lead byte alone hides no mark.
      {"bytes that are no UTF-8",
       "a\xE2\x81"
       "b\xFF",
       FSI +
           "a\xE2\x81"
           "b\xFF" +
           PDI},
      {"a mark cut at the end", "a\xE2\x81", FSI + "a\xE2\x81" + PDI},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(qx::core::isolatedName(row.name), row.shown) << row.what;
  }
}

}  // namespace
