// The mailbox pages' checks that need no window: the next call routing mailbox both ways, the
// range table of the six number fields, and the write-back's next mailbox test.
#include <gtest/gtest.h>

#include "core/rules/voice_mail/vm_field_checks.h"
#include "core/rules/voice_mail/vm_mailboxes.h"

using namespace qx::core;

// Codes 344 to 359 stand for mailboxes 0 to 15, so the number is the code less 344: 351 gives 7.
// UND passes through unchanged, and a code outside that span gives no value rather than a nearby
// mailbox.
TEST(VmMailboxes, StoredCodesShowAsMailboxNumbers) {
  EXPECT_EQ(RoutingMailboxCodeToNumber("344"), "0");
  EXPECT_EQ(RoutingMailboxCodeToNumber("351"), "7");
  EXPECT_EQ(RoutingMailboxCodeToNumber("359"), "15");
  EXPECT_EQ(RoutingMailboxCodeToNumber("UND"), "UND");
  EXPECT_EQ(RoutingMailboxCodeToNumber(" 351x"), "7") << "read as its leading number";
  for (const char* none : {"360", "343", "12", "und", "", "abc", "-344"})
    EXPECT_FALSE(RoutingMailboxCodeToNumber(none).has_value()) << none;
  // This direction is stricter than the one above: blanks and leading zeros are refused, and UND
  // has no code here, so a caller must handle UND itself.
  EXPECT_EQ(RoutingMailboxNumberToCode("0"), "344");
  EXPECT_EQ(RoutingMailboxNumberToCode("15"), "359");
  for (const char* none : {"16", "07", " 7", "-1", "UND", ""})
    EXPECT_FALSE(RoutingMailboxNumberToCode(none).has_value()) << none;
}

TEST(VmMailboxChecks, RangesKeepTheirBoundsAndReplaceTheRest) {
  struct Case {
    int control;
    int max;
    int replacement;
    const char* message;
    bool showsAccepted;
  };
  // Each replacement lies within its own field's range, for example 20 within 0 to 99, so a
  // replaced value passes the same check again.
  const Case cases[] = {
      {1061, 255, 15,
       "The Screened Transfer Timeout is out of range and will be set to a default value.", true},
      {1062, 99, 5, "The Dial Timeout is out of range and will be set to a default value.", true},
      {1068, 90, 0,
       "The Message Retention Time is out of range and will be set to a default value.", true},
      {1067, 99, 20, "The Number of Messages is out of range and will be set to a default value.",
       true},
      {1070, 255, 15,
       "The value entered is out of range and will be set to the default value of 15.", false},
      {1075, 99, 5, "The value entered is out of range and will be set to the default value of 5.",
       false},
  };
  // Comparing the sizes makes a row added to the table without a case here fail the test.
  EXPECT_EQ(vmMailboxRanges().size(), std::size(cases));
  for (const Case& c : cases) {
    const VmMailboxRange* r = vmMailboxRange(c.control);
    // Stops the test on an unknown control, since the lines below dereference the pointer.
    ASSERT_NE(r, nullptr) << c.control;
    EXPECT_EQ(r->min, 0);
    EXPECT_EQ(r->max, c.max);
    EXPECT_EQ(r->replacement, c.replacement);
    EXPECT_STREQ(r->message, c.message);
    EXPECT_EQ(r->showsAccepted, c.showsAccepted);
  }
  EXPECT_EQ(vmMailboxRange(1069), nullptr);
}

TEST(VmMailboxChecks, NextMailboxTextsAsTheyAreLeft) {
  for (const char* ok : {"UND", "0", "7", "15"}) EXPECT_TRUE(isNextMailboxText(ok)) << ok;
  for (const char* bad : {"16", "00", "07", "und", " 1", "1 ", "-1", ""})
    EXPECT_FALSE(isNextMailboxText(bad)) << bad;
}

// Accepted texts are those a 32-bit integer would print as: "05" would come back as "5" and "-0"
// as "0", so both fail. Negative numbers pass, so a range test must still follow.
TEST(VmMailboxChecks, TheNumberTestReadsTheTextBack) {
  for (const char* ok : {"0", "16", "99", "-1", "2147483647", "-2147483648"})
    EXPECT_TRUE(isDecimalIntegerText(ok)) << ok;
  for (const char* bad : {"", "05", "+5", " 5", "5 ", "5a", "-0", "-", "abc", "2147483648"})
    EXPECT_FALSE(isDecimalIntegerText(bad)) << bad;
}

// With the flag true the form is judged before the mailbox: "05" is BadForm, while "16" and "-1"
// are proper integers and fail only as NoMailbox. Mailbox 7 is stored as 344 + 7 = 351.
TEST(VmMailboxChecks, TheWriteBackStoresCodesOrRefuses) {
  EXPECT_EQ(nextMailboxEntry("7", true).code, "351");
  EXPECT_EQ(nextMailboxEntry("UND", true).code, "UND");
  EXPECT_EQ(nextMailboxEntry("0", false).code, "344");
  EXPECT_EQ(nextMailboxEntry("16", true).outcome, NextMailboxEntry::NoMailbox);
  EXPECT_EQ(nextMailboxEntry("-1", true).outcome, NextMailboxEntry::NoMailbox);
  for (const char* bad : {"ab", "", "05", "+5", "und"})
    EXPECT_EQ(nextMailboxEntry(bad, true).outcome, NextMailboxEntry::BadForm) << bad;
  // The Directory entry has no form test: letters name no mailbox.
  EXPECT_EQ(nextMailboxEntry("ab", false).outcome, NextMailboxEntry::NoMailbox);
}
