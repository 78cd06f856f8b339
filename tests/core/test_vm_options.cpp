/*
 * Checks two helpers for voice mail options: the table of ranges looked up by control number, and
 * the filter that strips a pager callback number.
 */
#include <gtest/gtest.h>

#include "core/rules/voice_mail/vm_options.h"

using namespace qx::core;

namespace {

TEST(VmOptions, RangesAcceptTheirBoundsAndReplaceOutside) {
  struct Case {
    int control;
    int accepted;
    int refused;
    int replacement;
  };
  // Each row sets a value the range takes against one outside it: control 1070 takes 99 and
  // refuses 100, and its replacement is 5.
  const Case cases[] = {
      {1068, 255, 0, 5}, {1067, 1, 256, 30},      {1069, 255, 0, 60}, {1070, 99, 100, 5},
      {1071, 1, 0, 10},  {1060, 4095, 4096, 120}, {1061, 1, 0, 120},  {1062, 61, 256, 5},
      {1065, 0, 100, 5}, {1066, 255, 0, 30},
  };
  for (const Case& c : cases) {
    const VmOptionRange* r = vmOptionRange(c.control);
    ASSERT_NE(r, nullptr) << c.control;
    EXPECT_TRUE(c.accepted >= r->min && c.accepted <= r->max) << c.control;
    EXPECT_FALSE(c.refused >= r->min && c.refused <= r->max) << c.control;
    EXPECT_EQ(r->replacement, c.replacement) << c.control;
    EXPECT_NE(std::string(r->message).find("out of range"), std::string::npos);
  }
  EXPECT_EQ(vmOptionRanges().size(), 10u);
  // 1063 lies between listed numbers but has no range, so the lookup gives null and its result
  // needs a test before use.
  EXPECT_EQ(vmOptionRange(1063), nullptr);
  EXPECT_EQ(vmOptionRange(1060)->message,
            std::string("The Subscriber Message Length is out of range and will be set to a "
                        "default value."));
}

TEST(VmOptions, PagerCallbackKeepsDigitsStarPoundAndCapitalMX) {
  EXPECT_EQ(filterPagerCallbackNumber("X*M#"), "X*M#");
  // The filter drops characters and never changes their case: lower-case m and x go, leaving
  // "123#".
  EXPECT_EQ(filterPagerCallbackNumber("12m3x#"), "123#");
  EXPECT_EQ(filterPagerCallbackNumber("ab -"), "");
  EXPECT_EQ(filterPagerCallbackNumber(""), "");
}

}  // namespace
