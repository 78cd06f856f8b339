#include <gtest/gtest.h>

#include "core/rules/system/did_entries.h"

namespace {

TEST(DidEntries, CleanKeepsDigitsAndStarInOrder) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"", ""},
      {"42*7", "42*7"},
      {"12a4", "124"},
      {"9a8b7", "987"},
      {"#", ""},
      {" 5 ", "5"},
      {"abc", ""},
      {"1\xe9"
       "2",
       "12"},
      {std::string(60, '7') + "#", std::string(60, '7')},
  };
  for (const auto& c : cases) EXPECT_EQ(qx::core::cleanDidNumber(c.in), c.out) << c.in;
}

TEST(DidEntries, PagesCoverTheHundredEntriesOnce) {
  EXPECT_EQ(qx::core::didEntryIndex(1, 0), 0);
  EXPECT_EQ(qx::core::didEntryIndex(3, 1), 41);
  EXPECT_EQ(qx::core::didEntryIndex(5, 19), 99);
}

}  // namespace
