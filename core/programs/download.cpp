/*
 * Runs the logon download and resets the change flags. The download walks a fixed table of
 * programs, looks up each receiver and reports to optional callbacks: the status text before a
 * call, a bar step after it. An abort does not leave the loop, because some steps move the bar
 * even when nothing is read. The reset functions work on ChangeFlags alone and are not called by
 * the download.
 */
#include "core/programs/download.h"

#include <cstdio>

namespace qx::programs {
namespace {

struct DownloadStep {
  int program;
  int argument;     // -1 the whole program
  bool alwaysStep;  // the bar steps even when the receiver is not called
};

// The first nine steps move the bar even after an abort, the other ten only when they were
// reached. An abort during 0503 thus still gives nine bar steps in all: three up to 0503 and six
// for 0510 to 9904.
constexpr DownloadStep kLogonOrder[] = {
    {501, -1, true},   {502, -1, true},  {503, -1, true},  {510, -1, true},   {511, -1, true},
    {9900, -1, true},  {9902, -1, true}, {9903, -1, true}, {9904, -1, true},  {301, -1, false},
    {302, -1, false},  {201, -1, false}, {801, -1, false}, {9905, -1, false}, {9803, -1, false},
    {9805, -1, false}, {202, -1, false}, {203, -1, false}, {610, -1, false},
};

bool aborted(const ProgramSession& s) { return s.stopped(Transfer::Reception); }

ReceiveOutcome callReceiver(ProgramSession& s, Receiver receive, int argument) {
  return receive ? receive(s, argument) : ReceiveOutcome::Skipped;
}

}  // namespace

std::string receivingText(int program) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04d", program);
  return std::string("Receiving ") + digits;
}

void ReceiveSystemPrograms(ProgramSession& s, const DownloadProgress& progress) {
  if (progress.startBar) progress.startBar(0, 5);
  for (const DownloadStep& step : kLogonOrder) {
    bool called = false;
    if (!aborted(s)) {
      if (progress.status) progress.status(receivingText(step.program));
      // The outcome is dropped, so a failed read does not end the download; a program without a
      // receiver counts as called too and steps the bar.
      callReceiver(s, findReceiver(step.program), step.argument);
      called = true;
    }
    if ((called || step.alwaysStep) && progress.stepBar) progress.stepBar();
  }
}

void ClearSlotChangeFlags9902(ChangeFlags& changes) { changes.g_slot_station_modified.fill(0); }
void ClearSlotChangeFlags9903(ChangeFlags& changes) { changes.g_slot_trunk_modified.fill(0); }
void ClearSlotChangeFlags9904(ChangeFlags& changes) { changes.g_slot_t1e1_modified.fill(0); }

void ClearAllChangeFlags(ChangeFlags& c) {
  // The page flags that the senders of 0101 to 1704 read.
  for (int i = 0; i <= qx::core::PAGE_MODIFIED_1704_LAST; ++i) c.g_page_modified.set(i, 0);
  c.g_station_modified.fill(0);
  c.g_station_program_modified.fill(0);
  c.g_toll_level_modified.fill(0);
  // Pointers are listed so that store reaches the flags in c itself and not copies of them.
  for (qx::core::Flag* f :
       {&c.g_vm_setup_modified, &c.g_vm_port_options_modified, &c.g_vm_trunk_line_access_modified,
        &c.g_vm_options_modified, &c.g_vm_master_mailbox_modified, &c.g_vm_routing_mailbox_modified,
        &c.g_vm_answer_schedule_modified, &c.g_vm_dial_action_modified, &c.g_ring_tones_modified,
        &c.g_ring_sets_modified, &c.g_passwords_modified})
    f->store(0);
  c.g_mailbox_modified.mailbox.fill(0);
  c.g_mailbox_modified.dial_action.fill(0);
  ClearSlotChangeFlags9902(c);
  ClearSlotChangeFlags9903(c);
  ClearSlotChangeFlags9904(c);
}

}  // namespace qx::programs
