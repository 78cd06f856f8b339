/*
 * Checks how the password settings are read: a missing file gives the built-in defaults, and a key
 * in the file replaces its default only when its value is acceptable. offlineAccessLevel then
 * looks typed text up in the offline list, which is separate from the level defaults. Expected and
 * read settings are compared as whole objects, so a line that changes the wrong field fails too.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

#include "core/database/builtin_passwords.h"
#include "temp_dir.h"

namespace {

using namespace qx::core;

TEST(BuiltinPasswords, ShippedValuesAreTheDefaults) {
  qx::test::TempDir dir;
  // No file was created here, so the defaults also have to come back when there is nothing to
  // read.
  const BuiltinPasswords p = readBuiltinPasswords(dir / "passwords.cfg");
  EXPECT_EQ(p, BuiltinPasswords{});
  EXPECT_EQ(p.card_utility_password, "518846");
  EXPECT_EQ(p.level_defaults.level1, "9358");
  EXPECT_EQ(p.level_defaults.level2, "8647");
  EXPECT_EQ(p.level_defaults.level3, "518846");

  struct Case {
    const char* typed;
    int level;
  };
  // The match is exact: lower case or a trailing blank gives 0, the result for no match. The level
  // 1 default appears here at level 3, and the level 3 default opens nothing.
  for (const Case& c : std::vector<Case>{{"KV7351", 1},
                                         {"9473", 1},
                                         {"8647", 2},
                                         {"9358", 3},
                                         {"kv7351", 0},
                                         {"KV7351 ", 0},
                                         {"518846", 0},
                                         {"", 0}}) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(offlineAccessLevel(p, c.typed), c.level);
  }
}

TEST(BuiltinPasswords, FileOverridesOnlyAcceptableValues) {
  qx::test::TempDir dir;
  const auto path = dir / "passwords.cfg";
  struct Case {
    const char* name;
    std::string text;
    std::function<void(BuiltinPasswords&)> expect;
  };
  const std::vector<Case> cases = {
      {"every key, CR LF",
       "# site passwords\r\ncard_utility_password=271828\r\nlevel1_password=1111\r\n"
       "level2_password=22222222\r\nlevel3_password=3\r\noffline_password=AB12 2\r\n"
       "offline_password=77 3\r\n",
       [](BuiltinPasswords& p) {
         p.card_utility_password = "271828";
         p.level_defaults = {"1111", "22222222", "3"};
         // Offline entries from the file replace the built-in list as a whole; they are not added
         // to it.
         p.offline_passwords = {{"AB12", 2}, {"77", 3}};
       }},
      {"unacceptable values keep their defaults",
       "card_utility_password=123456789\nlevel1_password=12a4\nlevel2_password=\n"
       "level3_password=123456789\noffline_password=AB12 4\noffline_password=AB12\n"
       "offline_password=A B 1\noffline_password=12345678901 1\n",
       [](BuiltinPasswords&) {}},
      {"unknown keys and stray lines are ignored",
       "colour=blue\nnot a setting\n\n=\ncard_utility_password=9999\n",
       [](BuiltinPasswords& p) { p.card_utility_password = "9999"; }},
      {"an over-long line does not disturb the next",
       std::string(5000, 'x') + "\nlevel1_password=42\n",
       [](BuiltinPasswords& p) { p.level_defaults.level1 = "42"; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The temporary stream truncates the file and closes at the end of the statement, so the read
    // below sees this case's text alone.
    std::ofstream(path, std::ios::binary) << c.text;
    BuiltinPasswords want;
    c.expect(want);
    EXPECT_EQ(readBuiltinPasswords(path), want);
  }
}

}  // namespace
