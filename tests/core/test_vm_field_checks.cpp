/*
 * Checks the voice mail field rules that work on plain text: which entries count as numbers, the
 * wording of the two mailbox messages, and how a port's name is built.
 */
#include <gtest/gtest.h>

#include "core/rules/voice_mail/vm_field_checks.h"

using namespace qx::core;

namespace {

TEST(VmFieldChecks, PlainNumbersAreDigitsWithoutLeadingZero) {
  for (const char* good : {"0", "12", "2147483647"})
    EXPECT_TRUE(VmFieldChecks::isPlainNumber(good)) << good;
  // The upper limit is the largest 32-bit signed integer, so 2147483648 fails although it is all
  // digits. UND passes only through the wider test below, and only in capitals.
  for (const char* bad :
       {"", "07", "+5", " 5", "-0", "-5", "und", "UND", "12a", "2147483648", "5 "})
    EXPECT_FALSE(VmFieldChecks::isPlainNumber(bad)) << '"' << bad << '"';
  EXPECT_TRUE(VmFieldChecks::isUndOrPlainNumber("UND"));
  EXPECT_FALSE(VmFieldChecks::isUndOrPlainNumber("und"));
}

TEST(VmFieldChecks, MailboxMessagesNameTheField) {
  EXPECT_EQ(vmMailboxBadForm("Entry 4 Mailbox"),
            "The Data entered for Entry 4 Mailbox Number is invalid and will be set to UND");
  EXPECT_EQ(
      vmMailboxNoMatch("Entry 1 Mailbox", false),
      "The extension entered for Entry 1 Mailbox is invalid.  This value will be set to UND.");
  EXPECT_EQ(vmMailboxNoMatch("Default Mailbox", true),
            "The extension entered for Default Mailbox is invalid.  This items original value will "
            "be restored.");
}

TEST(VmFieldChecks, PortNamesReplaceTheLastHash) {
  struct Case {
    const char* name;
    int port;
    const char* expected;
  };
  // Ports count from 0 but are shown from 1, so port 7 gives "Voice Mail 8". Only a hash that ends
  // the name is replaced: "#x" stays as it is, and "a#b#" keeps its first hash.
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
