/*
 * Changes whole columns of the slot tables and then rebuilds the used-number flags from them. The
 * operations that follow a reported card first empty rows, then put in the card's voice-mail ports
 * if it has them, and last let AllocateRuns fill the rows that are still UND. That order matters,
 * because the pool is read from the tables at the moment of numbering. Functions here hold
 * databaseMutex() while calling others that lock it again, which takes a recursive mutex.
 */
#include "core/rules/ports/slot_tables.h"

#include <mutex>
#include <vector>

#include "core/rules/ports/slot_numbering.h"

namespace qx::core {
namespace {

std::size_t at(int column) { return static_cast<std::size_t>(column); }

void clearStationSide(SystemDatabase& db, int column) {
  db.g_slot_station_card_type[at(column)] = STATION_CARD_UNASSIGNED;
  db.g_slot_station_card_code[at(column)] = CARD_NONE;
  for (auto& row : db.g_slot_station_port) row[at(column)] = SLOT_PORT_UND;
}

void clearTrunkSide(SystemDatabase& db, int column) {
  db.g_slot_trunk_card_type[at(column)] = TRUNK_CARD_UNASSIGNED;
  db.g_slot_trunk_card_code[at(column)] = CARD_NONE;
  for (auto& row : db.g_slot_trunk_port) row[at(column)] = SLOT_PORT_UND;
}

// Numbers the empty rows among circuits 1..count of one column of a port table (stations:
// the first numbers) from the pool of every column.
template <class PortTable>
void numberEmptyRows(SystemDatabase& db, PortTable& table, PoolKind kind, int column, int count) {
  // AllocateRuns numbers a gapless list, so the UND rows are gathered first and circuit c of that
  // list is mapped back to its row. With circuits 1, 3 and 4 of 4 empty, the list is 0, 2, 3 and
  // its second number goes to row 2. Rows left without a number stay UND.
  std::vector<std::size_t> empty;
  for (int k = 0; k < count; ++k)
    if (table[at(k)][at(column)] == SLOT_PORT_UND) empty.push_back(at(k));
  // Every column is read, this one included, so numbers it still holds are not given out twice.
  NumberPool pool = NumberPool::fromTables(db);
  AllocateRuns(pool, kind, 0, static_cast<int>(empty.size()),
               [&](int c, int number) { table[empty[at(c - 1)]][at(column)] = number; });
}

void numberEmptyStations(SystemDatabase& db, int column, int count) {
  numberEmptyRows(db, db.g_slot_station_port, POOL_STATIONS, column, count);
}
void numberEmptyTrunks(SystemDatabase& db, int column, int count) {
  numberEmptyRows(db, db.g_slot_trunk_port, POOL_TRUNKS, column, count);
}

void setStationCard(SystemDatabase& db, int column, int code) {
  db.g_slot_station_card_code[at(column)] = code;
  db.g_slot_station_card_type[at(column)] = stationCardChoice(code);
}

// The card's voice-mail ports into circuits 1..ports.
void writeVoiceMailPorts(SystemDatabase& db, int column, int ports) {
  for (int k = 0; k < ports; ++k)
    db.g_slot_station_port[at(k)][at(column)] = VOICE_MAIL_PORT_FIRST_NUMBER + k;
}

}  // namespace

void ClearSlotCards(SystemDatabase& db) {
  std::lock_guard lock(databaseMutex());
  for (int c = 0; c < static_cast<int>(SLOT_COUNT); ++c) {
    clearStationSide(db, c);
    if (c > 0) clearTrunkSide(db, c);
  }
  RewritePortUsed(db);
}

void InitializeSlotsOffline(SystemDatabase& db) {
  std::lock_guard lock(databaseMutex());
  ClearSlotCards(db);
  // ClearSlotCards leaves the trunk side of slot 1 as it is, so the offline layout empties it
  // here.
  clearTrunkSide(db, 0);
  setStationCard(db, 0, CARD_16_DSTU);
  for (int k = 0; k < 16; ++k) db.g_slot_station_port[at(k)][0] = k + 1;
  RewritePortUsed(db);
}

void InitializeSlotStations(SystemDatabase& db, int column) {
  std::lock_guard lock(databaseMutex());
  // Clearing comes first so that the slot's old numbers are free for its new circuits. Numbers in
  // the other columns stay taken, so the order in which slots are initialized decides which
  // numbers each gets.
  clearStationSide(db, column);
  const int reported = db.g_slot_reported_card_code[at(column)];
  if (column == 0 && reported == CARD_NONE) {
    // Slot 1 reporting no card gets the 16 DSTU on stations 1-16; its code stays the reported
    // "no card". A trunk card reported there leaves slot 1 without a station card.
    db.g_slot_station_card_type[0] = STATION_CARD_16_DSTU;
    for (int k = 0; k < 16; ++k) db.g_slot_station_port[at(k)][0] = k + 1;
    RewritePortUsed(db);
    return;
  }
  const int code = isStationCardCode(reported) ? reported : CARD_NONE;
  setStationCard(db, column, code);
  // Dereferenced without a test: stationCardInfo must know the choice for each code that reaches
  // this line, CARD_NONE included.
  const StationCardInfo card = *stationCardInfo(stationCardChoice(code));
  writeVoiceMailPorts(db, column, card.voiceMailPorts);
  numberEmptyStations(db, column, card.poolCircuits);
  RewritePortUsed(db);
}

void InitializeSlotTrunks(SystemDatabase& db, int column) {
  if (column < 1) return;  // slot 1 holds no trunk card
  std::lock_guard lock(databaseMutex());
  clearTrunkSide(db, column);
  const int code = db.g_slot_reported_card_code[at(column)];
  if (!isTrunkCardCode(code)) {
    // Clearing may have freed trunk numbers, so the flags are rewritten even without a new card.
    RewritePortUsed(db);
    return;
  }
  db.g_slot_trunk_card_code[at(column)] = code;
  db.g_slot_trunk_card_type[at(column)] = trunkCardChoice(code);
  numberEmptyTrunks(db, column, trunkCardInfo(trunkCardChoice(code))->circuits);
  RewritePortUsed(db);
}

void SyncSlotStations(SystemDatabase& db, int column) {
  std::lock_guard lock(databaseMutex());
  const int code = db.g_slot_reported_card_code[at(column)];
  const int choice = isStationCardCode(code) ? stationCardChoice(code) : STATION_CARD_UNASSIGNED;
  const StationCardInfo card = *stationCardInfo(choice);
  // A voice-mail card left behind takes its ports with it.
  if (isVoiceMailCardChoice(db.g_slot_station_card_type[at(column)]) && card.voiceMailPorts == 0)
    for (int k = 0; k < 8; ++k)
      if (db.g_slot_station_port[at(k)][at(column)] == VOICE_MAIL_PORT_FIRST_NUMBER + k)
        db.g_slot_station_port[at(k)][at(column)] = SLOT_PORT_UND;
  setStationCard(db, column, card.code);
  // Rows beyond the card are emptied before the numbering, which puts their numbers back into the
  // pool for circuits that are still empty. A card with 8 first fields empties rows 8 to 15.
  for (int k = card.firstFields; k < 16; ++k)
    db.g_slot_station_port[at(k)][at(column)] = SLOT_PORT_UND;
  if (!card.secondFields)
    for (int k = 16; k < 32; ++k) db.g_slot_station_port[at(k)][at(column)] = SLOT_PORT_UND;
  // These overwrite whatever the first rows hold; being filled, they are then passed over by
  // numberEmptyStations.
  writeVoiceMailPorts(db, column, card.voiceMailPorts);
  numberEmptyStations(db, column, card.poolCircuits);
  RewritePortUsed(db);
}

void SyncSlotTrunks(SystemDatabase& db, int column) {
  if (column < 1) return;
  std::lock_guard lock(databaseMutex());
  const int code = db.g_slot_reported_card_code[at(column)];
  const int choice = isTrunkCardCode(code) ? trunkCardChoice(code) : TRUNK_CARD_UNASSIGNED;
  const TrunkCardInfo card = *trunkCardInfo(choice);
  db.g_slot_trunk_card_code[at(column)] = card.code;
  db.g_slot_trunk_card_type[at(column)] = choice;
  // Starts at the row after the last circuit, so a change from 8 circuits to 4 frees rows 4 and up
  // and keeps the numbers in rows 0 to 3.
  for (int k = card.circuits; k < static_cast<int>(TRUNK_SLOT_ROWS); ++k)
    db.g_slot_trunk_port[at(k)][at(column)] = SLOT_PORT_UND;
  numberEmptyTrunks(db, column, card.circuits);
  RewritePortUsed(db);
}

void SwapSlotColumns(SystemDatabase& db, int a, int b, bool stations, bool trunks,
                     T1E1Values t1e1) {
  if (a == b) return;
  std::lock_guard lock(databaseMutex());
  auto swapCell = [&](auto& table) { std::swap(table[at(a)], table[at(b)]); };
  auto swapRows = [&](auto& table) {
    for (auto& row : table) std::swap(row[at(a)], row[at(b)]);
  };
  if (stations) {
    swapCell(db.g_slot_station_card_type);
    swapCell(db.g_slot_station_card_code);
    swapRows(db.g_slot_station_port);
  }
  if (trunks) {
    swapCell(db.g_slot_trunk_card_type);
    swapCell(db.g_slot_trunk_card_code);
    swapRows(db.g_slot_trunk_port);
  }
  // Move has an effect only together with the trunk sides; a swap of stations alone leaves the
  // T1/E1 values.
  if (trunks && t1e1 == T1E1Values::Move) {
    swapCell(db.g_slot_t1e1_channels);
    swapCell(db.g_slot_t1e1_clock);
    swapCell(db.g_slot_t1e1_loopback);
    swapCell(db.g_slot_t1e1_line_build_out);
    swapCell(db.g_slot_t1e1_esf_crc4);
    swapCell(db.g_slot_t1e1_b8zs_hdb3);
  }
  RewritePortUsed(db);
}

}  // namespace qx::core
