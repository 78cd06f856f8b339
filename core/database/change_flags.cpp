#include "core/database/change_flags.h"

namespace qx::core {
namespace {

void clear(Flag& f) { f.store(0); }
template <std::size_t N>
void clear(FlagArray<N>& a) {
  a.fill(0);
}
template <std::size_t R, std::size_t C>
void clear(FlagTable<R, C>& t) {
  t.fill(0);
}
void clear(MailboxFlags& m) {
  m.mailbox.fill(0);
  m.dial_action.fill(0);
}

void append(std::vector<int>& out, const Flag& f) { appendFlag(out, f); }
template <std::size_t N>
void append(std::vector<int>& out, const FlagArray<N>& a) {
  a.appendTo(out);
}
template <std::size_t R, std::size_t C>
void append(std::vector<int>& out, const FlagTable<R, C>& t) {
  t.appendTo(out);
}
void append(std::vector<int>& out, const MailboxFlags& m) {
  m.mailbox.appendTo(out);
  m.dial_action.appendTo(out);
}

void collect(std::vector<Flag*>& out, Flag& f) { out.push_back(&f); }
template <std::size_t N>
void collect(std::vector<Flag*>& out, FlagArray<N>& a) {
  for (std::size_t i = 0; i < N; ++i) out.push_back(&a[i]);
}
template <std::size_t R, std::size_t C>
void collect(std::vector<Flag*>& out, FlagTable<R, C>& t) {
  for (std::size_t r = 0; r < R; ++r) collect(out, t[r]);
}
void collect(std::vector<Flag*>& out, MailboxFlags& m) {
  collect(out, m.mailbox);
  collect(out, m.dial_action);
}

// Visits every member once, in declaration order; clearAll and values share this list.
template <class Flags, class Visit>
void forEachFlag(Flags& f, Visit&& visit) {
  visit(f.g_page_modified);
  visit(f.g_station_modified);
  visit(f.g_trunk_modified);
  visit(f.g_toll_level_modified);
  visit(f.g_mailbox_modified);
  visit(f.g_speed_dial_block_modified);
  visit(f.g_station_program_modified);
  visit(f.g_trunk_program_modified);
  visit(f.g_toll_table_modified);
  visit(f.g_vm_setup_modified);
  visit(f.g_vm_port_options_modified);
  visit(f.g_vm_trunk_line_access_modified);
  visit(f.g_vm_options_modified);
  visit(f.g_vm_master_mailbox_modified);
  visit(f.g_vm_routing_mailbox_modified);
  visit(f.g_vm_answer_schedule_modified);
  visit(f.g_vm_dial_action_modified);
  visit(f.g_program_changed);
  visit(f.g_station_changed);
  visit(f.g_trunk_changed);
  visit(f.g_toll_level_changed);
  visit(f.g_mailbox_changed);
  visit(f.g_slot_station_modified);
  visit(f.g_slot_trunk_modified);
  visit(f.g_slot_t1e1_modified);
  visit(f.g_ring_tones_modified);
  visit(f.g_ring_sets_modified);
  visit(f.g_passwords_modified);
  visit(f.g_current_item_modified);
  visit(f.g_file_data_unsent);
  visit(f.g_program_received);
  visit(f.g_station_received);
  visit(f.g_trunk_received);
  visit(f.g_toll_level_received);
  visit(f.g_import_selected);
}

}  // namespace

void ChangeFlags::clearAll() {
  forEachFlag(*this, [](auto& member) { clear(member); });
}

void ChangeFlags::ClearPageModifiedFlags() {
  g_page_modified.fill(0);
  g_station_program_modified.fill(0);
  g_trunk_program_modified.fill(0);
  g_toll_table_modified.fill(0);
  for (Flag* f :
       {&g_vm_setup_modified, &g_vm_port_options_modified, &g_vm_trunk_line_access_modified,
        &g_vm_options_modified, &g_vm_master_mailbox_modified, &g_vm_routing_mailbox_modified,
        &g_vm_answer_schedule_modified, &g_vm_dial_action_modified, &g_ring_tones_modified,
        &g_ring_sets_modified, &g_passwords_modified})
    f->store(0);
  g_slot_station_modified.fill(0);
  g_slot_trunk_modified.fill(0);
  g_slot_t1e1_modified.fill(0);
  for (std::size_t row = 0; row < STATION_ROW_COUNT; ++row) {
    for (std::size_t port = 0; port < STATION_COUNT_QX2000; ++port)
      g_station_modified[row][port] = 0;
  }
  g_trunk_modified.fill(0);
  g_toll_level_modified.fill(0);
  g_mailbox_modified.mailbox.fill(0);
  g_mailbox_modified.dial_action.fill(0);
}

std::vector<int> ChangeFlags::values() const {
  std::vector<int> out;
  forEachFlag(*this, [&out](const auto& member) { append(out, member); });
  return out;
}

std::vector<Flag*> ChangeFlags::cells() {
  std::vector<Flag*> out;
  forEachFlag(*this, [&out](auto& member) { collect(out, member); });
  return out;
}

void ChangeFlags::copyFrom(const ChangeFlags& other) {
  const std::vector<int> from = other.values();
  const std::vector<Flag*> to = cells();
  for (std::size_t i = 0; i < to.size(); ++i) to[i]->store(from[i]);
}

}  // namespace qx::core
