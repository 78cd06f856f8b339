/*
 * Turns a selection of programs taken from a data file into flags in process-wide tables that say
 * what was received and what was changed. The marks table holds one record per import selection
 * entry, and marking an import walks the caller's selection and raises the flags of each record
 * taken. Two other functions raise flags wholesale, one for the changed and fetched side, one for
 * the received side. Nothing here clears a flag. The last two functions work only on the slot
 * cards of the database passed in: one compares them with the reported codes, the other converts
 * choices to codes.
 */
#include "core/datafile/file_marks.h"

#include <array>
#include <cstddef>

#include "core/database/change_flags.h"
#include "core/database/comm_state.h"

namespace qx::datafile {
namespace {

using namespace qx::core;

// What one import entry marks received and changed.
struct Marks {
  // None is -1 and not 0 because 0 is a usable row: entry 20 marks toll level row 0.
  int received = -1;              // g_program_received entry, -1 none
  int changed = -1;               // first g_program_changed entry, -1 none
  int changedCount = 1;           // entries from `changed` on
  int stationReceived = -1;       // g_station_received row
  int stationChanged = -1;        // g_station_changed row
  int stationChanged2 = -1;       // a second row (1702 keeps two)
  int trunkReceived = -1;         // g_trunk_received row
  int trunkChanged = -1;          // g_trunk_changed row
  int tollLevels = -1;            // row of g_toll_level_received and g_toll_level_changed
  int mailboxRow = -1;            // row of g_mailbox_changed.mailbox
  bool dialActionTables = false;  // g_mailbox_changed.dial_action
  bool speedDialBlocks = false;   // every speed-dial block
  int slotFlags = -1;             // first per-slot g_program_changed entry (8 of them)
};

constexpr Marks program(int received, int changed, int count = 1) {
  Marks m;
  m.received = received;
  m.changed = changed;
  m.changedCount = count;
  return m;
}
constexpr Marks stations(int received, int stationReceived, int stationChanged) {
  Marks m;
  m.received = received;
  m.stationReceived = stationReceived;
  m.stationChanged = stationChanged;
  return m;
}
constexpr Marks trunks(int received, int trunkReceived, int trunkChanged) {
  Marks m;
  m.received = received;
  m.trunkReceived = trunkReceived;
  m.trunkChanged = trunkChanged;
  return m;
}
// Both toll level tables share the row number p, and the received entry is found by offset, so the
// entries from RECEIVED_0601 on must stay consecutive.
constexpr Marks tollLevel(int p) {
  Marks m;
  m.received = RECEIVED_0601 + p;
  m.tollLevels = p;
  return m;
}
// Adds the rarer marks to a record one of the helpers above has built; the record is taken by
// value and the edited copy returned.
constexpr Marks with(Marks m, void (*edit)(Marks&)) {
  edit(m);
  return m;
}

// By entry of the import selection.
const std::array<Marks, IMPORT_PROGRAM_COUNT> kMarks = [] {
  // An entry not assigned below keeps the defaults and marks nothing. That is the case for 17,
  // which has no check box either.
  std::array<Marks, IMPORT_PROGRAM_COUNT> t{};
  t[0] = program(RECEIVED_0101, CHANGED_0101, 10);
  t[1] = program(RECEIVED_0201, CHANGED_0201);
  t[2] = program(RECEIVED_0202, CHANGED_0202);
  t[3] = program(RECEIVED_0203, CHANGED_0203);
  t[4] = program(RECEIVED_0301, CHANGED_0301);
  t[5] = program(RECEIVED_0302, CHANGED_0302);
  t[6] = program(RECEIVED_0401, CHANGED_0401);
  // Received entries of this group are reached by offset from RECEIVED_0401, while each changed
  // entry has its own name; reordering the received constants would mark the wrong program.
  t[7] = program(RECEIVED_0401 + 1, CHANGED_0402);
  t[8] = program(RECEIVED_0401 + 2, CHANGED_0403);
  t[9] = program(RECEIVED_0401 + 3, CHANGED_0404);
  t[10] = program(RECEIVED_0401 + 4, CHANGED_0405);
  t[11] = program(RECEIVED_0401 + 5, CHANGED_0406);
  t[12] = program(RECEIVED_0401 + 6, CHANGED_0407);
  t[13] = program(RECEIVED_0401 + 7, CHANGED_0408);
  t[14] = program(RECEIVED_0501, CHANGED_0501);
  t[15] = program(RECEIVED_0502, CHANGED_0502, 6);
  t[16] = program(RECEIVED_0503, CHANGED_0503, 3);
  t[18] = program(RECEIVED_0510, CHANGED_0510);
  t[19] = program(RECEIVED_0511, CHANGED_0511);
  for (int p = 0; p < 6; ++p) t[static_cast<std::size_t>(20 + p)] = tollLevel(p);
  t[26] = program(RECEIVED_0610, CHANGED_0610);
  t[27] = program(RECEIVED_0801, CHANGED_0801);
  t[28] = trunks(RECEIVED_1001, TRUNK_RECEIVED_1001, TRUNK_ROW_1001);
  t[29] = program(RECEIVED_1002, CHANGED_1002);
  t[30] = trunks(RECEIVED_1003, TRUNK_RECEIVED_1003, TRUNK_ROW_1003);
  t[31] = trunks(RECEIVED_1005, TRUNK_RECEIVED_1005, TRUNK_ROW_1005);
  t[32] = trunks(-1, TRUNK_RECEIVED_1004, TRUNK_ROW_1004);  // 1004 and 1006: the trunks only
  t[33] = trunks(-1, TRUNK_RECEIVED_1006, TRUNK_ROW_1006);
  t[34] = with(program(RECEIVED_1101, CHANGED_1101), [](Marks& m) { m.speedDialBlocks = true; });
  t[35] = program(RECEIVED_1201, CHANGED_1201);
  for (int p = 0; p < 5; ++p) {
    t[static_cast<std::size_t>(36 + p)] = program(RECEIVED_1301 + p, CHANGED_1301 + p);
  }
  t[41] = program(RECEIVED_1401, CHANGED_1401);
  // Received and changed entries do not run in parallel: this program has one received entry but
  // five changed ones, starting at CHANGED_1402.
  t[42] = program(RECEIVED_1401 + 1, CHANGED_1402, 5);
  t[43] = program(RECEIVED_1401 + 2, CHANGED_1403, 5);
  t[44] = stations(RECEIVED_1701, STATION_RECEIVED_1701, STATION_ROW_1701);
  t[45] = stations(RECEIVED_1705, STATION_RECEIVED_1705, STATION_ROW_1705);
  // There is no program-wide received entry here, only a station row. The change is spread over
  // two station rows and the speed-dial blocks, which entry 34 marks as well.
  t[46] = with(stations(-1, STATION_RECEIVED_SPEED_DIAL, STATION_ROW_1702_BINS_1_10), [](Marks& m) {
    m.stationChanged2 = STATION_ROW_1702_BINS_11_20;
    m.speedDialBlocks = true;
  });
  t[47] = stations(RECEIVED_1703, STATION_RECEIVED_1703, STATION_ROW_1703);
  t[48] = program(RECEIVED_1704, CHANGED_1704, 8);
  t[49] = stations(RECEIVED_1801, STATION_RECEIVED_1801, STATION_ROW_1801);
  t[50] = stations(RECEIVED_1802, STATION_RECEIVED_1802, STATION_ROW_1802);
  t[51] = stations(RECEIVED_1803, STATION_RECEIVED_1803, STATION_ROW_1803);
  t[52] = stations(RECEIVED_1804, STATION_RECEIVED_1804, STATION_ROW_1804);
  t[53] = stations(RECEIVED_1805, STATION_RECEIVED_1805, STATION_ROW_1805);
  t[54] = stations(RECEIVED_1807, STATION_RECEIVED_1807, STATION_ROW_1807);
  t[55] = stations(RECEIVED_1808, STATION_RECEIVED_1808, STATION_ROW_1808);
  t[56] = stations(RECEIVED_1806, STATION_RECEIVED_1806, STATION_ROW_1806);
  // Entries 57 to 64 take consecutive constants: p = 4 gives entry 61, RECEIVED_8001 + 4 and
  // CHANGED_8001 + 4.
  for (int p = 0; p < 8; ++p) {
    t[static_cast<std::size_t>(57 + p)] = program(RECEIVED_8001 + p, CHANGED_8001 + p);
  }
  // These additions must follow the loop, which assigns whole records and would wipe them out.
  t[61].mailboxRow = MAILBOX_ROW_8005;
  t[62].mailboxRow = MAILBOX_ROW_8006;
  t[63].mailboxRow = MAILBOX_ROW_8007;
  t[64].dialActionTables = true;
  t[65] = program(RECEIVED_9803, CHANGED_9803);
  t[66] = program(RECEIVED_9805, CHANGED_9805);
  // The slot programs that follow pass -1 as the changed entry and use slotFlags instead, so one
  // received flag goes with a changed flag for each slot.
  t[67] = with(program(RECEIVED_9902, -1), [](Marks& m) { m.slotFlags = CHANGED_9902; });
  t[68] = with(program(RECEIVED_9903, -1), [](Marks& m) { m.slotFlags = CHANGED_9903; });
  t[69] = with(program(RECEIVED_9904, -1), [](Marks& m) { m.slotFlags = CHANGED_9904; });
  t[70] = program(RECEIVED_9905, CHANGED_9905);
  return t;
}();

// The check boxes of the Programs dialog by import selection entry (17 has none).
constexpr std::array<int, IMPORT_PROGRAM_COUNT> kImportControls = {
    5407, 5408, 5454, 5455, 5409, 5410, 5411, 5412, 5413, 5414, 5462, 5463, 5464, 5465, 5415,
    5416, 5417, 0,    5419, 5420, 5421, 5422, 5423, 5424, 5425, 5426, 5456, 5427, 5428, 5429,
    5430, 5431, 5458, 5459, 5432, 5433, 5449, 5450, 5451, 5452, 5453, 5460, 5461, 5466, 5434,
    5467, 5435, 5436, 5437, 5438, 5439, 5440, 5441, 5442, 5443, 1036, 5447, 1042, 1043, 1044,
    1037, 1038, 1039, 1040, 1041, 1035, 5448, 5444, 5445, 5457, 5446};

// Covers first to first + count - 1: entry 0, with a count of 10, sets CHANGED_0101 to
// CHANGED_0101 + 9.
void setRange(FlagArray<PROGRAM_CHANGED_COUNT>& flags, int first, int count) {
  for (int i = first; i < first + count; ++i) flags.set(i, 1);
}

// Each kind of mark is applied independently, and row marks fill the entire row, whichever
// stations or trunks the file altered. Since flags are only set to 1, records that share a target
// can be applied in any order.
void apply(const Marks& m) {
  if (m.received >= 0) g_program_received.set(m.received, 1);
  if (m.changed >= 0) setRange(g_program_changed, m.changed, m.changedCount);
  if (m.slotFlags >= 0) setRange(g_program_changed, m.slotFlags, static_cast<int>(SLOT_COUNT));
  if (m.stationReceived >= 0)
    g_station_received[static_cast<std::size_t>(m.stationReceived)].fill(1);
  for (int row : {m.stationChanged, m.stationChanged2}) {
    if (row >= 0) g_station_changed[static_cast<std::size_t>(row)].fill(1);
  }
  if (m.trunkReceived >= 0) g_trunk_received[static_cast<std::size_t>(m.trunkReceived)].fill(1);
  if (m.trunkChanged >= 0) g_trunk_changed[static_cast<std::size_t>(m.trunkChanged)].fill(1);
  if (m.tollLevels >= 0) {
    g_toll_level_received[static_cast<std::size_t>(m.tollLevels)].fill(1);
    g_toll_level_changed[static_cast<std::size_t>(m.tollLevels)].fill(1);
  }
  if (m.mailboxRow >= 0) g_mailbox_changed.mailbox[static_cast<std::size_t>(m.mailboxRow)].fill(1);
  if (m.dialActionTables) g_mailbox_changed.dial_action.fill(1);
  if (m.speedDialBlocks) g_speed_dial_block_modified.fill(1);
}

}  // namespace

// Gives the index of the check box in the table, so 5454 gives 2. Control 0 must give -1, or it
// would match the filler at entry 17.
int importEntryOfControl(int control) {
  for (std::size_t e = 0; e < kImportControls.size(); ++e) {
    if (kImportControls[e] == control && control != 0) return static_cast<int>(e);
  }
  return -1;
}

// Entries 21 to 25 are toll level rows 1 to 5, row 0 (entry 20) being left out; 38 to 40 are the
// last three of the five programs starting at RECEIVED_1301.
bool isDialCodeProgram(int entry) {
  return (entry >= 21 && entry <= 25) || (entry >= 38 && entry <= 40);
}

// Leaves the received tables alone; markEverythingReceived fills those.
void markWholeFileForSending() {
  for (int i = 0; i < static_cast<int>(PROGRAM_CHANGED_COUNT); ++i) g_program_changed.set(i, 1);
  g_station_changed.fill(1);
  g_trunk_changed.fill(1);
  g_toll_level_changed.fill(1);
  g_mailbox_changed.mailbox.fill(1);
  g_mailbox_changed.dial_action.fill(1);
  g_speed_dial_block_modified.fill(1);
  // The file's stations and trunks are not downloaded over.
  g_station_fetched.fill(1);
  g_station_port_done.fill(1);
  g_trunk_fetched.fill(1);
  g_trunk_port_done.fill(1);
}

void markEverythingReceived() {
  g_program_received.fill(1);
  g_station_received.fill(1);
  g_trunk_received.fill(1);
  g_toll_level_received.fill(1);
}

// Only the value 1 counts as taken. A selection shorter than the table leaves the remaining
// entries unmarked, and anything beyond the table is ignored.
void markImportedPrograms(std::span<const int> taken) {
  for (std::size_t e = 0; e < taken.size() && e < kMarks.size(); ++e) {
    if (taken[e] == 1) apply(kMarks[e]);
  }
}

// A slot matches when its reported code equals that of either its station or its trunk choice, and
// the first slot matching neither ends the check. Slot 0 can match by its station choice only.
bool slotCardsMatchReported(const core::SystemDatabase& db) {
  for (std::size_t s = 0; s < SLOT_COUNT; ++s) {
    const int reported = db.g_slot_reported_card_code[s];
    const bool station = reported == stationCardCode(db.g_slot_station_card_type[s]);
    const bool trunk = s > 0 && reported == trunkCardCode(db.g_slot_trunk_card_type[s]);
    if (!station && !trunk) return false;
  }
  return true;
}

// The two choices of a slot are converted separately. A negative code means there is nothing to
// store, so the card code already in the database stays.
void slotChoicesToCardCodes(core::SystemDatabase& db) {
  for (std::size_t s = 0; s < SLOT_COUNT; ++s) {
    if (int c = stationCardCode(db.g_slot_station_card_type[s]); c >= 0) {
      db.g_slot_station_card_code[s] = c;
    }
    if (int c = trunkCardCode(db.g_slot_trunk_card_type[s]); c >= 0)
      db.g_slot_trunk_card_code[s] = c;
  }
}

}  // namespace qx::datafile
