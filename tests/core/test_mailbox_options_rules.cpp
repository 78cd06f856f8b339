/*
 * Pins how a routing mailbox converts between its page form and its stored code, and which values
 * the field checks replace. The checks return nothing for an acceptable value, otherwise the
 * replacement and the message to show.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/rules/stations/mailbox_options.h"

using namespace qx::core;

namespace {

TEST(MailboxOptionsRules, RoutingMailboxBothWays) {
  // The stored code is the page value plus 344, so 7 gives 351 and the range 0 to 15 fills 344 to
  // 359.
  EXPECT_EQ(routingMailboxStored("7"), "351");
  EXPECT_EQ(routingMailboxStored("0"), "344");
  EXPECT_EQ(routingMailboxStored("15"), "359");
  EXPECT_EQ(routingMailboxStored("UND"), "UND");
  // Only the exact page spelling converts: a leading zero, a space or a sign is refused, not
  // tidied.
  for (const char* bad : {"", "16", "03", "und", " 7", "-1", "x"})
    EXPECT_EQ(routingMailboxStored(bad), std::nullopt) << bad;
  EXPECT_EQ(routingMailboxShown("351"), "7");
  EXPECT_EQ(routingMailboxShown("UND"), "UND");
  // A stored code is read as the number the sender sends for it.
  for (const char* sent351 : {"0351", " 351", "+351", "351x"})
    EXPECT_EQ(routingMailboxShown(sent351), "7") << sent351;
  // 343 and 360 lie just outside the sixteen codes.
  for (const char* foreign : {"343", "360", "", "5", "-351", "und"})
    EXPECT_EQ(routingMailboxShown(foreign), std::nullopt) << foreign;
}

TEST(MailboxOptionsRules, FieldChecks) {
  EXPECT_FALSE(checkRoutingMailbox("15"));
  const auto mailbox = checkRoutingMailbox("16");
  ASSERT_TRUE(mailbox);
  EXPECT_EQ(mailbox->value, "UND");
  EXPECT_EQ(mailbox->message, "This value is invalid and will be set to UND.");
  EXPECT_FALSE(checkRetentionDays(0));
  EXPECT_FALSE(checkRetentionDays(90));
  // 0 to 90 is accepted; both sides fall back to 0.
  for (int days : {91, -1}) {
    const auto c = checkRetentionDays(days);
    ASSERT_TRUE(c) << days;
    EXPECT_EQ(c->value, "0");
    EXPECT_EQ(c->message,
              "The Message Retention Time is out of range and will be set to a default value.");
  }
  EXPECT_FALSE(checkMaxMessages(99));
  EXPECT_FALSE(checkMaxMessages(0));
  const auto messages = checkMaxMessages(100);
  ASSERT_TRUE(messages);
  EXPECT_EQ(messages->value, "20");
  EXPECT_EQ(messages->message,
            "The Number of Messages is out of range and will be set to a default value.");
}

}  // namespace
