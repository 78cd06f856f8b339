// The names the data file's messages give the items of its text lines, as the pages name them.
#include <array>
#include <optional>

#include "core/database/database_voicemail.h"
#include "core/datafile/layout_fields.h"
#include "core/datafile/layout_voice_mail.h"
#include "core/rules/common/speed_dial_bins.h"
#include "core/rules/voice_mail/vm_mailboxes.h"

namespace qx::datafile::fields::item {
namespace {

using namespace qx::core;

// A mailbox field by the box of the mailbox page that holds it and the field's label there. The
// extensions of the call routing, announcement and subscriber parts have no field on the page:
// they are named for their part alike.
std::optional<std::string> masterFieldLabel(int field) {
  switch (field) {
    case MMB_MASTER_EXTENSION:
      return "Mailbox";
    case MMB_SUB_NEXT_CALL_RTE_MBOX:
      return "Subscriber Mailbox, Next Call Routing Mailbox";
    case MMB_CR_EXTENSION:
      return "Call Routing Mailbox, Extension";
    case MMB_ANN_EXTENSION:
      return "Announcement Mailbox, Extension";
    case MMB_ANN_NEXT_CALL_RTE_MBOX:
      return "Announcement Mailbox, Next Call Routing Mailbox";
    case MMB_SUB_EXTENSION:
      return "Subscriber Mailbox, Extension";
    case MMB_DIR_NEXT_CALL_RTE_MBOX:
      return "Directory Mailbox, Next Call Routing Mailbox";
    default:
      return std::nullopt;
  }
}

std::optional<std::string> routingFieldLabel(int field) {
  switch (field) {
    case RMB_MAILBOX_NUMBER:
      return "Mailbox";
    case RMB_ANNOUNCE_NEXT_MAILBOX:
      return "Announcement Mailbox, Next Call Routing Mailbox";
    case RMB_DIR_NEXT_MAILBOX:
      return "Directory Mailbox, Next Call Routing Mailbox";
    default:
      return std::nullopt;
  }
}

std::string withField(std::string item, const std::optional<std::string>& label, int field) {
  return item + ", " + (label ? *label : "field " + std::to_string(field));
}

constexpr std::array<const char*, kDialActionKeys> kDialActionKeyLabels = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "*", "#", "T/O"};

// The File Properties dialog's fields in the order of g_file_properties.
constexpr std::array<const char*, FILE_PROPERTY_COUNT> kFilePropertyLabels = {
    "Company Address, line 3",
    "Company Address, line 1",
    "Company Address, line 2",
    "Company Address, line 4",
    "Company",
    "Contact",
    "Last Accessed",
    "Remote Modem Numbers",
    "Notes"};

}  // namespace

std::string speedDialBlockBin(int block, int bin) {
  return numbered("speed dial block", block + 1) + ", bin " + std::to_string(bin + 1);
}

std::string systemBin(const Db& d, int bin) {
  // The page's labels are the plan's first number on (20 + k, 200 + k, 2000 + k).
  const auto plan = speedDialPlan(d.t.g_system_options_1.speed_dial_digits);
  if (plan && bin >= 0 && bin < plan->bins) return numbered("bin", plan->base + bin);
  const int bins = static_cast<int>(SPEED_DIAL_BINS);
  return speedDialBlockBin(bin / bins, bin % bins);
}

std::string masterMailbox(int column, int field) {
  const std::string mailbox = column < kFirstRingGroupColumn
                                  ? numbered("UCD", column + 1)
                                  : numbered("RG", column - kFirstRingGroupColumn + 1);
  return withField(mailbox, masterFieldLabel(field), field);
}

std::string routingMailbox(int column, int field) {
  return withField(numbered("MB", column), routingFieldLabel(field), field);
}

std::string answerMailbox(int column, int field) {
  const bool schedule = column % 2 == 1;
  const std::string table =
      numbered(schedule ? "answering schedule" : "answer table", column / 2 + 1);
  std::optional<std::string> label;
  if (field == static_cast<int>(VM_ANSWER_DEFAULT_MAILBOX)) label = "Default Mailbox";
  if (field == static_cast<int>(VM_ANSWER_OVERRIDE_MAILBOX)) label = "Override Mailbox";
  for (std::size_t e = 0; e < VM_ANSWER_ENTRIES; ++e)
    if (field == static_cast<int>(kVmAnswerMailboxField[e]))
      label = numbered("Entry", static_cast<int>(e) + (schedule ? 11 : 1)) + " Mailbox";
  return withField(table, label, field);
}

std::string dialActionNumber(int column, int line) {
  const DialActionPlace place = kDialActionNumberOrder[static_cast<std::size_t>(line)];
  return numbered("dial action table", 3 * column + place.slot + 1) + ", key " +
         kDialActionKeyLabels[static_cast<std::size_t>(place.key)];
}

std::string fileProperty(int index) {
  return index >= 0 && index < static_cast<int>(kFilePropertyLabels.size())
             ? kFilePropertyLabels[static_cast<std::size_t>(index)]
             : entry(index);
}

}  // namespace qx::datafile::fields::item
