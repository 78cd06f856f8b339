#include <gtest/gtest.h>

#include "core/app/vm_field_checks.h"

using namespace qx::core;

namespace {

TEST(VmFieldChecks, PlainNumbersAreDigitsWithoutLeadingZero) {
  for (const char* good : {"0", "12", "2147483647"})
    EXPECT_TRUE(VmFieldChecks::isPlainNumber(good)) << good;
  for (const char* bad :
       {"", "07", "+5", " 5", "-0", "-5", "und", "UND", "12a", "2147483648", "5 "})
    EXPECT_FALSE(VmFieldChecks::isPlainNumber(bad)) << '"' << bad << '"';
  EXPECT_TRUE(VmFieldChecks::isUndOrPlainNumber("UND"));
  EXPECT_FALSE(VmFieldChecks::isUndOrPlainNumber("und"));
}

TEST(VmFieldChecks, PortNamesReplaceTheLastHash) {
  struct Case {
    const char* name;
    int port;
    const char* expected;
  };
  const Case cases[] = {
      {"Voice Mail #", 0, "Voice Mail 1"},
      {"Voice Mail #", 7, "Voice Mail 8"},
      {"#x", 3, "#x"},
      {"a#b#", 1, "a#b2"},
      {"no digit", 2, "no digit"},
      {"", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(vmPortName(c.name, c.port), c.expected) << c.name;
}

}  // namespace
