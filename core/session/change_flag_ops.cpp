/*
 * Keeps the books on which programs have been edited, marked for sending and received, by setting,
 * folding, clearing and counting the flags of ChangeFlags. A constant catalogue ties a program
 * number to its received flag, receive stage, change entries and kind of per-index flags, and the
 * clearing functions work from it. Edits of single ports, trunks, toll levels and mailboxes reach
 * the summary flags through FoldStationChangeFlags, which has to run before anyChangePending,
 * since that reads only summaries for them. After a send, flags are cleared program by program;
 * before a download resumes, PrepareReReceive resets whatever has not been received.
 */
#include "core/session/change_flag_ops.h"

#include <algorithm>
#include <array>

#include "core/database/comm_state.h"
#include "core/database/program_selection.h"
#include "core/programs/system_programs.h"

namespace qx::session {

using namespace qx::core;

namespace {

// How a program keeps its per-index flags.
enum class Kind { Whole, Station, Trunk, Level, Mailbox, DialAction };

// A row of -1 means there is none: whole programs have neither row, and the mailbox kinds have no
// received row. Look at `kind` before using either as an index.
struct Entry {
  CatalogueProgram info;
  int changedFirst;  // g_program_changed entries, -1 none
  int changedCount;
  Kind kind;
  int row;          // row of the modified/changed flags (station, trunk, level, mailbox)
  int receivedRow;  // row of the per-index received flags
};

// Programs of this stage have no entry in g_stage_done; PrepareReReceive raises g_system_stage_due
// for them instead.
constexpr int SYSTEM_STAGE = -1;

// `count` is for programs that own several change entries in a row: 502 with a count of 6 owns
// CHANGED_0502 to CHANGED_0502 + 5.
constexpr Entry whole(int program, int received, int stage, int changed, int count = 1) {
  return {{program, received, stage}, changed, count, Kind::Whole, -1, -1};
}
// A negative `changed`, as for 1701, 1703 and 1705, means no entry in g_program_changed. The count
// is then 0, and the loops over the entries also test for the negative index.
constexpr Entry station(int program, int received, int changed, int row, int receivedRow) {
  return {{program, received, RECEIVE_STAGE_STATIONS},
          changed,
          changed < 0 ? 0 : 1,
          Kind::Station,
          row,
          receivedRow};
}
constexpr Entry trunk(int program, int received, int changed, int row, int receivedRow) {
  return {{program, received, RECEIVE_STAGE_TRUNKS}, changed, 1, Kind::Trunk, row, receivedRow};
}
// `k` is both the offset from 601 and the row of the flags: level(2) is program 603, received flag
// RECEIVED_0601 + 2, change entry 38 and row 2. The entries of 601 to 606 must therefore stay
// consecutive in both flag arrays.
constexpr Entry level(int k) {
  return {{601 + k, RECEIVED_0601 + k, RECEIVE_STAGE_TOLL}, 36 + k, 1, Kind::Level, k, k};
}
// The received and change entries are found by offset from 8001, so 8006 gets CHANGED_8001 + 5. A
// row of -1 selects the dial action kind, whose flags are kept per table and not per mailbox; 8008
// is the one that uses it.
constexpr Entry mailbox(int program, int stage, int row) {
  return {{program, RECEIVED_8001 + (program - 8001), stage},
          CHANGED_8001 + (program - 8001),
          1,
          row < 0 ? Kind::DialAction : Kind::Mailbox,
          row,
          -1};
}

// One entry for each program; the lookup returns the first match, so a second entry with the same
// number would not be found. 1702 is absent on purpose of the flag layout: its speed dial rows are
// cleared together with 1101.
constexpr Entry kCatalogue[] = {
    whole(101, RECEIVED_0101, RECEIVE_STAGE_0101, CHANGED_0101, 10),
    whole(201, RECEIVED_0201, SYSTEM_STAGE, CHANGED_0201),
    whole(202, RECEIVED_0202, SYSTEM_STAGE, CHANGED_0202),
    whole(203, RECEIVED_0203, SYSTEM_STAGE, CHANGED_0203),
    whole(301, RECEIVED_0301, SYSTEM_STAGE, CHANGED_0301),
    whole(302, RECEIVED_0302, SYSTEM_STAGE, CHANGED_0302),
    whole(401, RECEIVED_0401, RECEIVE_STAGE_TIMERS, CHANGED_0401),
    whole(402, RECEIVED_0401 + 1, RECEIVE_STAGE_TIMERS, CHANGED_0402),
    whole(403, RECEIVED_0401 + 2, RECEIVE_STAGE_TIMERS, CHANGED_0403),
    whole(404, RECEIVED_0401 + 3, RECEIVE_STAGE_TIMERS, CHANGED_0404),
    whole(405, RECEIVED_0401 + 4, RECEIVE_STAGE_TIMERS, CHANGED_0405),
    whole(406, RECEIVED_0401 + 5, RECEIVE_STAGE_TIMERS, CHANGED_0406),
    whole(407, RECEIVED_0401 + 6, RECEIVE_STAGE_TIMERS, CHANGED_0407),
    whole(408, RECEIVED_0401 + 7, RECEIVE_STAGE_TIMERS, CHANGED_0408),
    whole(501, RECEIVED_0501, SYSTEM_STAGE, CHANGED_0501),
    whole(502, RECEIVED_0502, SYSTEM_STAGE, CHANGED_0502, 6),
    whole(503, RECEIVED_0503, SYSTEM_STAGE, CHANGED_0503, 3),
    whole(510, RECEIVED_0510, SYSTEM_STAGE, CHANGED_0510),
    whole(511, RECEIVED_0511, SYSTEM_STAGE, CHANGED_0511),
    level(0),
    level(1),
    level(2),
    level(3),
    level(4),
    level(5),
    whole(610, RECEIVED_0610, SYSTEM_STAGE, CHANGED_0610),
    whole(801, RECEIVED_0801, SYSTEM_STAGE, CHANGED_0801),
    trunk(1001, RECEIVED_1001, 44, TRUNK_ROW_1001, TRUNK_RECEIVED_1001),
    whole(1002, RECEIVED_1002, RECEIVE_STAGE_1002, CHANGED_1002),
    trunk(1003, RECEIVED_1003, 46, TRUNK_ROW_1003, TRUNK_RECEIVED_1003),
    trunk(1004, RECEIVED_1004, 47, TRUNK_ROW_1004, TRUNK_RECEIVED_1004),
    trunk(1005, RECEIVED_1005, 48, TRUNK_ROW_1005, TRUNK_RECEIVED_1005),
    trunk(1006, RECEIVED_1006, 49, TRUNK_ROW_1006, TRUNK_RECEIVED_1006),
    whole(1101, RECEIVED_1101, RECEIVE_STAGE_1101, CHANGED_1101),
    whole(1201, RECEIVED_1201, RECEIVE_STAGE_1201, CHANGED_1201),
    whole(1301, RECEIVED_1301, RECEIVE_STAGE_CALLER_ID, CHANGED_1301),
    whole(1302, RECEIVED_1301 + 1, RECEIVE_STAGE_CALLER_ID, CHANGED_1301 + 1),
    whole(1303, RECEIVED_1301 + 2, RECEIVE_STAGE_CALLER_ID, CHANGED_1301 + 2),
    whole(1304, RECEIVED_1301 + 3, RECEIVE_STAGE_CALLER_ID, CHANGED_1301 + 3),
    whole(1305, RECEIVED_1301 + 4, RECEIVE_STAGE_CALLER_ID, CHANGED_1301 + 4),
    whole(1401, RECEIVED_1401, RECEIVE_STAGE_DID, CHANGED_1401),
    whole(1402, RECEIVED_1401 + 1, RECEIVE_STAGE_DID, CHANGED_1402, 5),
    whole(1403, RECEIVED_1401 + 2, RECEIVE_STAGE_DID, CHANGED_1403, 5),
    station(1701, RECEIVED_1701, -1, STATION_ROW_1701, STATION_RECEIVED_1701),
    station(1705, RECEIVED_1705, -1, STATION_ROW_1705, STATION_RECEIVED_1705),
    station(1703, RECEIVED_1703, -1, STATION_ROW_1703, STATION_RECEIVED_1703),
    whole(1704, RECEIVED_1704, RECEIVE_STAGE_1704, CHANGED_1704, 8),
    station(1801, RECEIVED_1801, 81, STATION_ROW_1801, STATION_RECEIVED_1801),
    station(1802, RECEIVED_1802, 82, STATION_ROW_1802, STATION_RECEIVED_1802),
    station(1803, RECEIVED_1803, 83, STATION_ROW_1803, STATION_RECEIVED_1803),
    station(1804, RECEIVED_1804, 84, STATION_ROW_1804, STATION_RECEIVED_1804),
    station(1805, RECEIVED_1805, 85, STATION_ROW_1805, STATION_RECEIVED_1805),
    station(1806, RECEIVED_1806, 86, STATION_ROW_1806, STATION_RECEIVED_1806),
    station(1807, RECEIVED_1807, 87, STATION_ROW_1807, STATION_RECEIVED_1807),
    station(1808, RECEIVED_1808, 88, STATION_ROW_1808, STATION_RECEIVED_1808),
    whole(8001, RECEIVED_8001, RECEIVE_STAGE_VOICE_MAIL, CHANGED_8001),
    whole(8002, RECEIVED_8001 + 1, RECEIVE_STAGE_VOICE_MAIL, CHANGED_8001 + 1),
    whole(8003, RECEIVED_8001 + 2, RECEIVE_STAGE_VOICE_MAIL, CHANGED_8001 + 2),
    whole(8004, RECEIVED_8001 + 3, RECEIVE_STAGE_8004, CHANGED_8001 + 3),
    mailbox(8005, RECEIVE_STAGE_8005, MAILBOX_ROW_8005),
    mailbox(8006, RECEIVE_STAGE_8006, MAILBOX_ROW_8006),
    mailbox(8007, RECEIVE_STAGE_8007, MAILBOX_ROW_8007),
    mailbox(8008, RECEIVE_STAGE_8008, -1),
    whole(9803, RECEIVED_9803, SYSTEM_STAGE, CHANGED_9803),
    whole(9805, RECEIVED_9805, SYSTEM_STAGE, CHANGED_9805),
    whole(9902, RECEIVED_9902, SYSTEM_STAGE, CHANGED_9902, 8),
    whole(9903, RECEIVED_9903, SYSTEM_STAGE, CHANGED_9903, 8),
    whole(9904, RECEIVED_9904, SYSTEM_STAGE, CHANGED_9904, 8),
    whole(9905, RECEIVED_9905, SYSTEM_STAGE, CHANGED_9905),
};

// Null for a number outside the catalogue, such as 1702; the callers take that as nothing to clear
// or report. The pointer goes into the constant table and stays valid.
const Entry* findEntry(int program) {
  for (const Entry& e : kCatalogue)
    if (e.info.program == program) return &e;
  return nullptr;
}

// Summary flag of each row of g_station_modified (the two speed-dial rows raise both 1101
// summaries, so they are handled apart).
constexpr std::array<int, STATION_ROW_COUNT> kStationSummary = {STATION_SUMMARY_1701,
                                                                STATION_SUMMARY_1705,
                                                                -1,
                                                                -1,
                                                                STATION_SUMMARY_1703,
                                                                STATION_SUMMARY_1801,
                                                                STATION_SUMMARY_1802,
                                                                STATION_SUMMARY_1803,
                                                                STATION_SUMMARY_1804,
                                                                STATION_SUMMARY_1805,
                                                                STATION_SUMMARY_1807,
                                                                STATION_SUMMARY_1808,
                                                                STATION_SUMMARY_1806};

// Ask this before indexing with kStationSummary: both rows hold -1 there.
bool speedDialRow(std::size_t row) {
  return row == STATION_ROW_1702_BINS_1_10 || row == STATION_ROW_1702_BINS_11_20;
}

template <std::size_t N>
bool anyOne(const FlagArray<N>& a, std::size_t first = 0, std::size_t last = N) {
  // The range is half-open and cut off at the array's size, so a `last` beyond N reads nothing
  // outside. Only the value 1 counts as set.
  for (std::size_t i = first; i < last && i < N; ++i)
    if (a[i].load() == 1) return true;
  return false;
}

template <class Flags>
auto* mailboxSummary(Flags& c, int row) {
  // Rows other than the three named ones end at the dial action flag, which is how 8008 with its
  // row of -1 finds its summary. Being a template, the function gives a pointer to const for const
  // flags and a writable one otherwise.
  switch (row) {
    case MAILBOX_ROW_8005:
      return &c.g_vm_master_mailbox_modified;
    case MAILBOX_ROW_8006:
      return &c.g_vm_routing_mailbox_modified;
    case MAILBOX_ROW_8007:
      return &c.g_vm_answer_schedule_modified;
    default:
      return &c.g_vm_dial_action_modified;
  }
}

// The program summary flags of 8001-8008 (each the program's own page flag); nullptr otherwise.
template <class Flags>
auto* programSummary(Flags& c, int program) {
  // The deduced return type has to be the same pointer type at each return, const or not. A bare
  // nullptr would have a type of its own and fail to compile, hence this typed null.
  decltype(&c.g_vm_setup_modified) none = nullptr;
  switch (program) {
    case 8001:
      return &c.g_vm_setup_modified;
    case 8002:
      return &c.g_vm_port_options_modified;
    case 8003:
      return &c.g_vm_trunk_line_access_modified;
    case 8004:
      return &c.g_vm_options_modified;
    case 8005:
      return mailboxSummary(c, MAILBOX_ROW_8005);
    case 8006:
      return mailboxSummary(c, MAILBOX_ROW_8006);
    case 8007:
      return mailboxSummary(c, MAILBOX_ROW_8007);
    case 8008:
      return mailboxSummary(c, -1);
    default:
      return none;
  }
}

// Raises the summary of every station program one of whose ports is modified; never lowers one.
void summariseStations(ChangeFlags& c) {
  // The scan of a row ends at its first modified port, since one is enough to raise the summary.
  for (std::size_t row = 0; row < STATION_ROW_COUNT; ++row) {
    bool any = false;
    for (std::size_t p = 0; p < STATION_PORT_COUNT && !any; ++p)
      any = c.g_station_modified[row][p].load() == 1;
    // Passing over the speed dial rows keeps their -1 from being cast to a huge index on the next
    // line.
    if (speedDialRow(row) || !any) continue;
    c.g_station_program_modified[static_cast<std::size_t>(kStationSummary[row])] = 1;
  }
  // An edit in either bin range raises both summaries: a port changed only in bins 11-20 marks
  // bins 1-10 as well.
  bool speed = false;
  for (std::size_t p = 0; p < STATION_PORT_COUNT && !speed; ++p)
    speed = c.g_station_modified[STATION_ROW_1702_BINS_1_10][p].load() == 1 ||
            c.g_station_modified[STATION_ROW_1702_BINS_11_20][p].load() == 1;
  if (!speed) return;
  for (int s : {STATION_SUMMARY_1702_BINS_1_10, STATION_SUMMARY_1702_BINS_11_20})
    c.g_station_program_modified[static_cast<std::size_t>(s)] = 1;
}

// The same for rows of per-index flags (toll levels, trunks) and their summaries.
template <std::size_t R, std::size_t C, std::size_t N>
void summariseRows(const FlagTable<R, C>& modified, FlagArray<N>& summary) {
  // A row and its summary share the same index, so the two enumerations must stay in step. The
  // loop ends with the shorter of the two.
  for (std::size_t row = 0; row < R && row < N; ++row)
    if (anyOne(modified[row])) summary[row] = 1;
}

// A slot program owns SLOT_COUNT consecutive change entries from `first` on, and they are set or
// cleared together.
void setSlotEntries(ChangeFlags& c, int first, int value) {
  for (int i = 0; i < static_cast<int>(SLOT_COUNT); ++i) c.g_program_changed.set(first + i, value);
}

// This goes by position, so it holds only while the entries of 9902, 9903 and 9904 lie together
// directly before CHANGED_9905.
bool slotEntry(int i) { return i >= CHANGED_9902 && i < CHANGED_9905; }

int stations(int model) {
  // A model other than MODEL_QX2000 is counted as a QX1000, here and in trunks().
  return model == MODEL_QX2000 ? static_cast<int>(STATION_COUNT_QX2000)
                               : static_cast<int>(STATION_COUNT_QX1000);
}
int trunks(int model) {
  return model == MODEL_QX2000 ? static_cast<int>(TRUNK_COUNT)
                               : static_cast<int>(TRUNK_COUNT_QX1000);
}

// A program's page flags and change entries (not its per-index flags).
bool programFlagged(const ChangeFlags& c, int program, int model) {
  // Four sources are asked in turn, and the first one set decides: the program definition's own
  // flags, the catalogue's change entries, the voice mail summary, and the single flags of the
  // switch. The definition may be null and is then passed over; a program that none of them knows
  // gives false.
  const qx::programs::ProgramDef* def = qx::programs::systemProgramDef(program, model);
  if (def && qx::programs::changeFlagsSet(*def, c)) return true;
  const Entry* e = findEntry(program);
  if (e && e->changedFirst >= 0) {
    for (int i = e->changedFirst; i < e->changedFirst + e->changedCount; ++i)
      if (c.g_program_changed.get(i) == 1) return true;
  }
  if (const Flag* summary = programSummary(c, program))
    if (summary->load() == 1) return true;
  switch (program) {
    case 9803:
      return c.g_ring_tones_modified.load() == 1;
    case 9805:
      return c.g_ring_sets_modified.load() == 1;
    case 9905:
      return c.g_passwords_modified.load() == 1;
    default:
      return false;
  }
}

void clearWholeFlags(ChangeFlags& c, const Entry& e, int model) {
  // The definition and the catalogue each name change entries, so both sets are cleared; an entry
  // named by both is simply cleared twice.
  if (const auto* def = qx::programs::systemProgramDef(e.info.program, model)) {
    // These ranges include `last`, unlike the catalogue's first-and-count pairs. A negative
    // `first` means no range, and the `i >= 0` test then ends the loop before its first pass.
    for (int i = def->pageModified.first; i >= 0 && i <= def->pageModified.last; ++i)
      c.g_page_modified.set(i, 0);
    for (int i = def->programChanged.first; i >= 0 && i <= def->programChanged.last; ++i)
      c.g_program_changed.set(i, 0);
  }
  for (int i = e.changedFirst; e.changedFirst >= 0 && i < e.changedFirst + e.changedCount; ++i)
    c.g_program_changed.set(i, 0);
  // Null except for 8001 to 8008. For 8005 to 8008 this is where the summary goes down, as
  // clearIndexFlags leaves it alone.
  if (Flag* summary = programSummary(c, e.info.program)) *summary = 0;
}

// The per-index modified and change flags of a program with its summary, and (for a new
// download) its per-index received flags.
void clearIndexFlags(ChangeFlags& c, const Entry& e, bool received) {
  // A row of -1 becomes a huge value here, so the cases below may use a row only for the kinds
  // that have one.
  const auto row = static_cast<std::size_t>(e.row);
  const auto receivedRow = static_cast<std::size_t>(e.receivedRow);
  switch (e.kind) {
    case Kind::Station:
      c.g_station_modified[row].fill(0);
      c.g_station_changed[row].fill(0);
      c.g_station_program_modified[static_cast<std::size_t>(kStationSummary[row])] = 0;
      if (received) c.g_station_received[receivedRow].fill(0);
      // 1806 keeps a second received row, which ReceiveBlockCount reads together with the first,
      // so a new download resets both.
      if (received && e.info.program == 1806)
        c.g_station_received[STATION_RECEIVED_1806_COPY].fill(0);
      break;
    case Kind::Trunk:
      c.g_trunk_modified[row].fill(0);
      c.g_trunk_changed[row].fill(0);
      c.g_trunk_program_modified[row] = 0;
      if (received) c.g_trunk_received[receivedRow].fill(0);
      break;
    case Kind::Level:
      c.g_toll_level_modified[row].fill(0);
      c.g_toll_level_changed[row].fill(0);
      c.g_toll_table_modified[row] = 0;
      if (received) c.g_toll_level_received[row].fill(0);
      break;
    // Only the per-mailbox flags are cleared. Both callers run clearWholeFlags first, and that
    // lowers the summary.
    case Kind::Mailbox:
      c.g_mailbox_modified.mailbox[row].fill(0);
      c.g_mailbox_changed.mailbox[row].fill(0);
      break;
    case Kind::DialAction:
      c.g_mailbox_modified.dial_action.fill(0);
      c.g_mailbox_changed.dial_action.fill(0);
      break;
    case Kind::Whole:
      break;
  }
}

// The mailboxes' programs have their pages' flags for summaries: raised, never cleared here.
void summariseMailboxes(ChangeFlags& c) {
  // The summary raised here is the same flag programSummary returns for the program, so folding
  // also makes programFlagged true for it.
  for (int row : {MAILBOX_ROW_8005, MAILBOX_ROW_8006, MAILBOX_ROW_8007})
    if (anyOne(c.g_mailbox_modified.mailbox[static_cast<std::size_t>(row)]))
      *mailboxSummary(c, row) = 1;
  if (anyOne(c.g_mailbox_modified.dial_action)) c.g_vm_dial_action_modified = 1;
}

}  // namespace

const CatalogueProgram* findCatalogueProgram(int program) {
  const Entry* e = findEntry(program);
  return e ? &e->info : nullptr;
}

// Folding only raises summaries. One that is already up stays up even when no per-index flag is
// left under it, until a clearing function lowers it. ChangedProgramCount also relies on this step
// for the speed dial, which it counts from the summaries.
void FoldStationChangeFlags(ChangeFlags& c) {
  summariseStations(c);
  summariseMailboxes(c);
  summariseRows(c.g_toll_level_modified, c.g_toll_table_modified);
  summariseRows(c.g_trunk_modified, c.g_trunk_program_modified);
}

// Marks everything for sending except the slot programs 9902 to 9904, which have their own
// SetSendFlags functions. The fixed total of ChangedProgramCount therefore applies only once those
// three are marked as well.
void SetAllChangeFlags(ChangeFlags& c) {
  c.g_station_changed.fill(1);
  c.g_trunk_changed.fill(1);
  c.g_toll_level_changed.fill(1);
  c.g_mailbox_changed.mailbox.fill(1);
  c.g_mailbox_changed.dial_action.fill(1);
  for (int i = 0; i < static_cast<int>(PROGRAM_CHANGED_COUNT); ++i)
    if (!slotEntry(i)) c.g_program_changed.set(i, 1);
}

// Unlike SetAllChangeFlags, this takes in the slot entries too.
void ClearProgramChangeFlags(ChangeFlags& c) { c.g_program_changed.fill(0); }

// Lowers only the per-index changed flags. The modified flags and the summaries keep their values,
// so edits still count as pending.
void ClearStationChangeFlags(ChangeFlags& c) {
  c.g_station_changed.fill(0);
  c.g_mailbox_changed.mailbox.fill(0);
  c.g_mailbox_changed.dial_action.fill(0);
  c.g_toll_level_changed.fill(0);
  c.g_trunk_changed.fill(0);
}

// The send flags are the slot programs' entries in g_program_changed. The SetSlotChangeFlags
// functions below raise separate modified flags, and ChangedProgramCount counts a slot program
// once whether one or both are up.
void SetSendFlags9902(ChangeFlags& c) { setSlotEntries(c, CHANGED_9902, 1); }
void SetSendFlags9903(ChangeFlags& c) { setSlotEntries(c, CHANGED_9903, 1); }
void SetSendFlags9904(ChangeFlags& c) { setSlotEntries(c, CHANGED_9904, 1); }
void ClearSendFlags9902(ChangeFlags& c) { setSlotEntries(c, CHANGED_9902, 0); }
void ClearSendFlags9903(ChangeFlags& c) { setSlotEntries(c, CHANGED_9903, 0); }
void ClearSendFlags9904(ChangeFlags& c) { setSlotEntries(c, CHANGED_9904, 0); }
// These modified flags make anyChangePending true even when its caller leaves g_program_changed
// out.
void SetSlotChangeFlags9902(ChangeFlags& c) { c.g_slot_station_modified.fill(1); }
void SetSlotChangeFlags9903(ChangeFlags& c) { c.g_slot_trunk_modified.fill(1); }
void SetSlotChangeFlags9904(ChangeFlags& c) { c.g_slot_t1e1_modified.fill(1); }

// The entries of 1004 and 1006 keep their values. PrepareReReceive reads them, so whether it
// resets these two programs depends on what they held before.
void ClearReceivedFlags(ChangeFlags& c) {
  for (int i = 0; i < static_cast<int>(PROGRAM_RECEIVED_COUNT); ++i)
    if (i != RECEIVED_1004 && i != RECEIVED_1006) c.g_program_received.set(i, 0);
}

// Besides 1004 and 1006, the entry of 1403 (RECEIVED_1401 + 2) keeps its value. ReceiveBlockCount
// reads it for the QX2000, so a 1403 not yet received goes on counting as one block.
void SetSectionReceivedFlags(ChangeFlags& c) {
  for (int i = 0; i < static_cast<int>(PROGRAM_RECEIVED_COUNT); ++i)
    if (i != RECEIVED_1004 && i != RECEIVED_1006 && i != RECEIVED_1401 + 2)
      c.g_program_received.set(i, 1);
}

// Covers trunks and toll levels as well as stations; with SetSectionReceivedFlags it settles both
// the whole-program and the per-index side of the block count.
void SetStationReceivedFlags(ChangeFlags& c) {
  c.g_station_received.fill(1);
  c.g_trunk_received.fill(1);
  c.g_toll_level_received.fill(1);
}

void SelectAllProgramsForImport(ChangeFlags& c) { c.g_import_selected.fill(1); }
void ClearImportSelection(ChangeFlags& c) { c.g_import_selected.fill(0); }

namespace {
// The converted value, or `current` where the conversion knows none (-1).
int orKept(int converted, int current) { return converted < 0 ? current : converted; }
}  // namespace

void SlotComboToCardCodes(SystemDatabase& db) {
  // The lock is held over the whole pass, so that a thread taking the same mutex cannot find some
  // slots converted and others not. A slot whose choice has no code keeps the code it had: a
  // conversion of -1 over a current 3 leaves 3.
  std::lock_guard lock(databaseMutex());
  for (std::size_t s = 0; s < SLOT_COUNT; ++s) {
    db.g_slot_station_card_code[s] = orKept(
        qx::core::stationCardCode(db.g_slot_station_card_type[s]), db.g_slot_station_card_code[s]);
    db.g_slot_trunk_card_code[s] =
        orKept(qx::core::trunkCardCode(db.g_slot_trunk_card_type[s]), db.g_slot_trunk_card_code[s]);
  }
}

void SlotCardCodesToCombo(SystemDatabase& db) {
  std::lock_guard lock(databaseMutex());
  for (std::size_t s = 0; s < SLOT_COUNT; ++s) {
    db.g_slot_station_card_type[s] =
        orKept(qx::core::stationCardChoice(db.g_slot_station_card_type[s]),
               db.g_slot_station_card_type[s]);
    db.g_slot_trunk_card_type[s] = orKept(qx::core::trunkCardChoice(db.g_slot_trunk_card_type[s]),
                                          db.g_slot_trunk_card_type[s]);
  }
}

// Any value but 0 counts here, whereas the counting functions look for exactly 1. Per-index flags
// are not read, only their summaries.
bool anyChangePending(const ChangeFlags& c, bool withProgramChanged,
                      std::span<const int> leftOutPages) {
  for (std::size_t i = 0; i < c.g_page_modified.size(); ++i) {
    // `leftOutPages` holds indexes into g_page_modified. With an empty list the search ends at
    // once at end(), and each page counts.
    const bool counted = std::find(leftOutPages.begin(), leftOutPages.end(), static_cast<int>(i)) ==
                         leftOutPages.end();
    if (counted && c.g_page_modified[i] != 0) return true;
  }
  if (c.g_station_program_modified.any() || c.g_trunk_program_modified.any() ||
      c.g_toll_table_modified.any())
    return true;
  for (const Flag* f :
       {&c.g_vm_setup_modified, &c.g_vm_port_options_modified, &c.g_vm_trunk_line_access_modified,
        &c.g_vm_options_modified, &c.g_vm_master_mailbox_modified, &c.g_vm_routing_mailbox_modified,
        &c.g_vm_answer_schedule_modified, &c.g_vm_dial_action_modified, &c.g_ring_tones_modified,
        &c.g_ring_sets_modified, &c.g_passwords_modified})
    if (f->load() != 0) return true;
  if (c.g_slot_station_modified.any() || c.g_slot_trunk_modified.any() ||
      c.g_slot_t1e1_modified.any())
    return true;
  // Asked last and only on request: with false, a program merely marked for sending does not count
  // as pending, while an edited one still does.
  return withProgramChanged && c.g_program_changed.any();
}

// Adds one block for each received flag still at 0, over the programs, ports and trunks the model
// has, so the total shrinks as a download goes on.
int ReceiveBlockCount(const ChangeFlags& c, int model) {
  const bool big = model == MODEL_QX2000;
  int total = 0;
  // When all programs are selected the total is a fixed number for the model, and no received flag
  // is read.
  if (g_program_select_download_all.load() != 0) {
    total = big ? 2000 : 525;
  } else {
    auto missing = [&](int received) { return c.g_program_received.get(received) == 0 ? 1 : 0; };
    for (int r : std::initializer_list<int>{
             RECEIVED_0101, RECEIVED_0201, RECEIVED_0202, RECEIVED_0203, RECEIVED_0301,
             RECEIVED_0302, RECEIVED_0401, RECEIVED_0401 + 1, RECEIVED_0401 + 2, RECEIVED_0401 + 3,
             RECEIVED_0501, RECEIVED_0502, RECEIVED_0503, RECEIVED_0510, RECEIVED_0511,
             RECEIVED_0601})
      total += missing(r);
    // Offsets 4 to 7 are the timer programs 405 to 408, counted only for the QX2000; the list
    // above stops at 404.
    if (big)
      for (int k = 4; k < 8; ++k) total += missing(RECEIVED_0401 + k);
    // Counted for each level and toll program, on top of the single block that RECEIVED_0601 may
    // add above.
    for (std::size_t l = 0; l < TOLL_LEVEL_COUNT; ++l)
      for (std::size_t k = 0; k < TOLL_PROGRAM_COUNT; ++k)
        total += c.g_toll_level_received[k][l].load() == 0 ? 1 : 0;
    for (int r : {RECEIVED_0610, RECEIVED_0801, RECEIVED_1002}) total += missing(r);
    // Trunk programs go by their per-trunk flags. The whole-program entries of 1001 and 1003 to
    // 1006 are not read here, so setting those does not lower the count.
    for (int t = 0; t < trunks(model); ++t)
      for (std::size_t row = 0; row < TRUNK_PROGRAM_COUNT; ++row)
        total += c.g_trunk_received.get(static_cast<long long>(row), t) == 0 ? 1 : 0;
    for (int r : std::initializer_list<int>{RECEIVED_1101, RECEIVED_1201, RECEIVED_1301,
                                            RECEIVED_1301 + 1, RECEIVED_1301 + 2, RECEIVED_1301 + 3,
                                            RECEIVED_1301 + 4, RECEIVED_1704})
      total += missing(r);
    // 1401 to 1403 count only for the QX2000, like 9904 further down.
    if (big)
      for (int k = 0; k < 3; ++k) total += missing(RECEIVED_1401 + k);
    for (int p = 0; p < stations(model); ++p) {
      for (int row : {STATION_RECEIVED_1701, STATION_RECEIVED_1705, STATION_RECEIVED_1703,
                      STATION_RECEIVED_1801, STATION_RECEIVED_1802, STATION_RECEIVED_1803,
                      STATION_RECEIVED_1804, STATION_RECEIVED_1805, STATION_RECEIVED_1807,
                      STATION_RECEIVED_1808})
        total += c.g_station_received.get(row, p) == 0 ? 1 : 0;
      // The two rows of 1806 stand for one block: a port lacking either row adds 1, and a port
      // lacking both still adds 1.
      if (c.g_station_received.get(STATION_RECEIVED_1806, p) == 0 ||
          c.g_station_received.get(STATION_RECEIVED_1806_COPY, p) == 0)
        ++total;
    }
    for (int k = 0; k < 8; ++k) total += missing(RECEIVED_8001 + k);
    for (int r : {RECEIVED_9803, RECEIVED_9805, RECEIVED_9902, RECEIVED_9903, RECEIVED_9905})
      total += missing(r);
    if (big) total += missing(RECEIVED_9904);
  }
  return total;
}

// Stores the total and leaves g_receive_blocks_left alone, so the progress of a running download
// is not disturbed.
int CountReceiveBlocks(const ChangeFlags& c, CommState& comm, int model) {
  const int total = ReceiveBlockCount(c, model);
  comm.g_receive_blocks_total = total;
  return total;
}

// Starts the progress afresh: left and total become equal, which reads as nothing received yet out
// of what is still missing.
int RecountReceiveProgress(const ChangeFlags& c, CommState& comm, int model) {
  const int total = CountReceiveBlocks(c, comm, model);
  comm.g_receive_blocks_left = total;
  return total;
}

int ChangedProgramCount(const ChangeFlags& c, int model) {
  const bool big = model == MODEL_QX2000;
  bool everything = true;
  // One entry that is not 1 ends the loop and leads to the detailed count; only a full set takes
  // the fixed number for the model.
  for (std::size_t i = 0; i < PROGRAM_CHANGED_COUNT && everything; ++i)
    everything = c.g_program_changed[i].load() == 1;
  int count = 0;
  if (everything) {
    count = big ? 1885 : 560;
  } else {
    auto flagged = [&](int program) { return programFlagged(c, program, model) ? 1 : 0; };
    // Programs with per-index flags are missing from this list because they are counted by port,
    // trunk, level, mailbox or table below. 9902 to 9904 are left out as well, since their slot
    // flags have to be asked too.
    for (int p :
         {101,  201,  202,  203,  301,  302,  401,  402,  403,  404,  405,  406,  407,  408,
          501,  502,  503,  510,  511,  610,  801,  1002, 1101, 1201, 1301, 1302, 1303, 1304,
          1305, 1401, 1402, 1403, 1704, 8001, 8002, 8003, 8004, 9803, 9805, 9905})
      count += flagged(p);
    // Both bin ranges together count as one program, however many ports were edited.
    if (c.g_station_program_modified[STATION_SUMMARY_1702_BINS_1_10].load() == 1 ||
        c.g_station_program_modified[STATION_SUMMARY_1702_BINS_11_20].load() == 1)
      ++count;
    if (c.g_slot_station_modified.any() || programFlagged(c, 9902, model)) ++count;
    if (c.g_slot_trunk_modified.any() || programFlagged(c, 9903, model)) ++count;
    if (c.g_slot_t1e1_modified.any() || programFlagged(c, 9904, model)) ++count;
    // Each pair of port and program counts once: a port with three edited programs adds 3, and a
    // program that is both modified and changed on that port adds 1. The speed dial rows are
    // passed over, having been counted above.
    for (int p = 0; p < stations(model); ++p)
      for (std::size_t row = 0; row < STATION_ROW_COUNT; ++row)
        if (!speedDialRow(row) &&
            (c.g_station_modified[row][static_cast<std::size_t>(p)].load() == 1 ||
             c.g_station_changed[row][static_cast<std::size_t>(p)].load() == 1))
          ++count;
    for (int t = 0; t < trunks(model); ++t)
      for (std::size_t row = 0; row < TRUNK_PROGRAM_COUNT; ++row)
        if (c.g_trunk_modified[row][static_cast<std::size_t>(t)].load() == 1 ||
            c.g_trunk_changed[row][static_cast<std::size_t>(t)].load() == 1)
          ++count;
    for (std::size_t l = 0; l < TOLL_LEVEL_COUNT; ++l)
      for (std::size_t k = 0; k < TOLL_PROGRAM_COUNT; ++k)
        if (c.g_toll_level_modified[k][l].load() == 1 || c.g_toll_level_changed[k][l].load() == 1)
          ++count;
    for (std::size_t row = 0; row < 3; ++row)
      for (std::size_t m = 0; m < MAILBOX_COUNT; ++m)
        if (c.g_mailbox_modified.mailbox[row][m].load() == 1 ||
            c.g_mailbox_changed.mailbox[row][m].load() == 1)
          ++count;
    for (std::size_t t = 0; t < DIAL_ACTION_TABLE_COUNT; ++t)
      if (c.g_mailbox_modified.dial_action[t].load() == 1 ||
          c.g_mailbox_changed.dial_action[t].load() == 1)
        ++count;
  }
  return count;
}

int SentProgramCount(const CommState& comm) {
  // With 10 changed and 3 left the result is 7. With 2 changed and 5 left it is 0 instead of -3,
  // so a progress display gets no negative number.
  return std::max(0, comm.g_changed_program_count.load() - comm.g_programs_left_to_send.load());
}

// The switch lowers flags that the catalogue does not describe; the common clearing after it
// handles the rest. Received flags stay as they are, since sending a program does not make it
// missing.
void ClearSentProgramFlags(ChangeFlags& c, int program, int model) {
  switch (program) {
    case 9902:
      c.g_slot_station_modified.fill(0);
      break;
    case 9903:
      c.g_slot_trunk_modified.fill(0);
      break;
    case 9904:
      c.g_slot_t1e1_modified.fill(0);
      break;
    case 9803:
      c.g_ring_tones_modified = 0;
      break;
    case 9805:
      c.g_ring_sets_modified = 0;
      break;
    case 9905:
      c.g_passwords_modified = 0;
      break;
    case 1101:
      // The personal speed dial travels in the blocks of 1101.
      for (std::size_t row : {STATION_ROW_1702_BINS_1_10, STATION_ROW_1702_BINS_11_20}) {
        // 1702 has no catalogue entry, so its two rows and both summaries have to be cleared here;
        // the common clearing below would not reach them.
        c.g_station_modified[row].fill(0);
        c.g_station_changed[row].fill(0);
      }
      c.g_station_program_modified[STATION_SUMMARY_1702_BINS_1_10] = 0;
      c.g_station_program_modified[STATION_SUMMARY_1702_BINS_11_20] = 0;
      break;
    default:
      break;
  }
  const Entry* e = findEntry(program);
  if (!e) return;
  clearWholeFlags(c, *e, model);
  clearIndexFlags(c, *e, /*received=*/false);
}

// Tells whether single ports, trunks, levels, mailboxes or tables of a program are still flagged,
// modified or changed. Whole programs and unknown numbers give false; 1101 is a whole program, so
// speed dial flags that are still up do not show here.
bool IndexFlagsLeft(const ChangeFlags& c, int program) {
  const Entry* e = findEntry(program);
  if (!e) return false;
  const auto row = static_cast<std::size_t>(e->row);
  switch (e->kind) {
    case Kind::Station:
      return c.g_station_modified[row].any() || c.g_station_changed[row].any();
    case Kind::Trunk:
      return c.g_trunk_modified[row].any() || c.g_trunk_changed[row].any();
    case Kind::Level:
      return c.g_toll_level_modified[row].any() || c.g_toll_level_changed[row].any();
    case Kind::Mailbox:
      return c.g_mailbox_modified.mailbox[row].any() || c.g_mailbox_changed.mailbox[row].any();
    case Kind::DialAction:
      return c.g_mailbox_modified.dial_action.any() || c.g_mailbox_changed.dial_action.any();
    case Kind::Whole:
      return false;
  }
  return false;
}

// Readies the state for fetching only what is missing. A program already received keeps its flags,
// edits included; each of the others loses its change flags, and its per-index received flags
// where it has them, so that it is fetched from its first index.
void PrepareReReceive(ChangeFlags& c, CommState& comm, int model) {
  comm.g_receive_busy = 1;
  for (const Entry& e : kCatalogue) {
    // A received flag that is not 0 means the program is already here.
    if (e.info.received < 0 || c.g_program_received.get(e.info.received) != 0) continue;
    clearWholeFlags(c, e, model);
    clearIndexFlags(c, e, /*received=*/true);
    // The station and trunk stages count as done by their fetched ports.
    if (e.info.stage >= 0 && e.kind != Kind::Station && e.kind != Kind::Trunk)
      comm.g_stage_done.set(e.info.stage, 0);
    // The fetched marks are shared by all station programs, so a single missing one resets them
    // for each port. The trunk marks on the next line work the same way.
    if (e.kind == Kind::Station) comm.g_station_fetched.fill(0);
    if (e.kind == Kind::Trunk) comm.g_trunk_fetched.fill(0);
    comm.g_all_ports_received = 0;
    // The system stage is -1 and cannot index g_stage_done, so it is made due through a flag of
    // its own.
    if (e.info.stage == SYSTEM_STAGE) comm.g_system_stage_due = 1;
  }
}

}  // namespace qx::session
