/*
 * Works out which station and trunk numbers are taken and hands free ones to the circuits of a
 * slot. A NumberPool is filled from the slot tables, or from the other columns plus the texts of
 * an open page; AllocateRuns then asks FindFreeRun for runs in it and marks each number it gives
 * away. SlotWorkingCopy loads one column as texts and measures a card choice against the stored
 * card, numbering only the circuits that the choice adds. Functions holding databaseMutex() call
 * others that lock it too, so that mutex has to be recursive.
 */
#include "core/rules/ports/slot_numbering.h"

#include <mutex>

#include "core/rules/ports/slot_duplicates.h"

namespace qx::core {

int PortText::value(const std::string& text) {
  return isUnd(text) ? SLOT_PORT_UND : portNumberValue(text);
}
bool PortText::isUnd(const std::string& text) { return isUndText(text); }
bool PortText::isPlain(const std::string& text) {
  return isUnd(text) || text == std::to_string(portNumberValue(text));
}
std::string PortText::of(int cell) { return portNumberText(cell); }

NumberPool NumberPool::fromTables(const SystemDatabase& db, int exceptColumn) {
  std::lock_guard lock(databaseMutex());
  NumberPool pool;
  for (int c = 0; c < static_cast<int>(SLOT_COUNT); ++c) {
    if (c == exceptColumn) continue;
    const auto col = static_cast<std::size_t>(c);
    for (const auto& row : db.g_slot_station_port) pool.take(POOL_STATIONS, row[col]);
    for (const auto& row : db.g_slot_trunk_port) pool.take(POOL_TRUNKS, row[col]);
  }
  return pool;
}

NumberPool NumberPool::withPage(const SystemDatabase& db, const SlotWorkingCopy& page) {
  // The page's own column is left out because the texts below stand for it; otherwise a number
  // already removed on the page would still count as taken.
  NumberPool pool = fromTables(db, page.slot);
  for (const std::string& t : page.station) pool.takeText(POOL_STATIONS, t);
  for (const std::string& t : page.trunk) pool.takeText(POOL_TRUNKS, t);
  return pool;
}

// A number outside the arrays answers false, the same as a free one, so a caller has to keep to
// the limits itself. FindFreeRun does so by stopping at 128 or 64.
bool NumberPool::used(PoolKind kind, int number) const {
  if (kind == POOL_STATIONS)
    return number >= 1 && number <= static_cast<int>(m_stations.size()) &&
           m_stations[static_cast<std::size_t>(number - 1)] != 0;
  return number >= 1 && number <= static_cast<int>(m_trunks.size()) &&
         m_trunks[static_cast<std::size_t>(number - 1)] != 0;
}

void NumberPool::take(PoolKind kind, int number) {
  if (kind == POOL_STATIONS) {
    if (number >= 1 && number <= static_cast<int>(m_stations.size()))
      m_stations[static_cast<std::size_t>(number - 1)] = 1;
  } else if (number >= 1 && number <= static_cast<int>(m_trunks.size())) {
    m_trunks[static_cast<std::size_t>(number - 1)] = 1;
  }
}

void NumberPool::takeText(PoolKind kind, const std::string& text) {
  if (!PortText::isUnd(text)) take(kind, PortText::value(text));
}

// Tries the starts in steps and counts free entries from each until the run is complete or a taken
// one ends it. With stations 1 to 16 taken, step 16 and count 16, start 0 fails at once and start
// 16 holds, so 16 is returned and the run's numbers are 17 to 32.
int FindFreeRun(const NumberPool& pool, int kind, int step, int count) {
  const PoolKind k = kind != 0 ? POOL_TRUNKS : POOL_STATIONS;
  const int limit = k == POOL_TRUNKS ? TRUNK_POOL_LIMIT : STATION_POOL_LIMIT;
  if (count < 1) return 0;
  // A step of 0 would leave s where it is, and the loop would not end while that start is blocked.
  if (step < 1) return NO_FREE_RUN;
  for (int s = 0; s < limit; s += step) {
    int free = 0;
    while (free < count) {
      if (s + free >= limit) return NO_FREE_RUN;  // every later start crosses the limit too
      if (pool.used(k, s + free + 1)) break;
      ++free;
    }
    if (free == count) return s;
  }
  return NO_FREE_RUN;
}

int runStep(int kind, int count) {
  const int largest = kind != 0 ? 8 : 16;
  for (int step = largest; step >= 1; step /= 2)
    if (count >= step) return step;
  return 0;
}

// Tries the whole remainder as one run first. For 12 new stations the step is 8; if no 12 free
// numbers in a row start at 1, 9, 17 and so on, the run shrinks to 8, then 4, 2 and 1. Once a run
// of 8 is given, the remaining 4 are tried as a run of 4 on step 4.
void AllocateRuns(NumberPool& pool, int kind, int numbered, int count,
                  const std::function<void(int circuit, int number)>& give) {
  if (count <= numbered) return;
  const PoolKind k = kind != 0 ? POOL_TRUNKS : POOL_STATIONS;
  int remaining = count - numbered;
  int chunk = remaining;
  int step = runStep(kind, chunk);
  while (remaining > 0 && chunk > 0) {
    const int first = FindFreeRun(pool, kind, step, chunk);
    if (first == NO_FREE_RUN) {
      // A run longer than its step first drops to the step size, which keeps the same alignment;
      // only then are both halved. At 1 the halving gives 0, which ends the loop with circuits
      // left over.
      if (chunk > step) {
        chunk = step;
      } else {
        chunk /= 2;
        step = chunk;
      }
      continue;
    }
    for (int i = 0; i < chunk; ++i) {
      give(numbered + i + 1, first + i + 1);
      pool.take(k, first + i + 1);
    }
    numbered += chunk;
    if (remaining > chunk) {
      remaining -= chunk;
      if (chunk > remaining) {
        chunk = remaining;
        step = runStep(kind, chunk);
      }
    } else {
      remaining = 0;
    }
  }
}

void RewritePortUsed(SystemDatabase& db) {
  std::lock_guard lock(databaseMutex());
  const NumberPool pool = NumberPool::fromTables(db);
  std::copy(pool.stations().begin(), pool.stations().end(), db.g_station_port_used.begin());
  std::copy(pool.trunks().begin(), pool.trunks().end(), db.g_trunk_port_used.begin());
}

bool voiceMailCardElsewhere(const SystemDatabase& db, int slot) {
  std::lock_guard lock(databaseMutex());
  for (int c = 1; c < static_cast<int>(SLOT_COUNT); ++c)
    if (c != slot &&
        isVoiceMailCardChoice(db.g_slot_station_card_type[static_cast<std::size_t>(c)]))
      return true;
  return false;
}

SlotWorkingCopy SlotWorkingCopy::load(const SystemDatabase& db, int slot) {
  std::lock_guard lock(databaseMutex());
  const auto c = static_cast<std::size_t>(slot);
  SlotWorkingCopy w;
  w.slot = slot;
  w.stationChoice = db.g_slot_station_card_type[c];
  w.trunkChoice = db.g_slot_trunk_card_type[c];
  w.previousStationChoice = w.stationChoice;
  for (std::size_t r = 0; r < STATION_SLOT_ROWS; ++r)
    w.station[r] = PortText::of(db.g_slot_station_port[r][c]);
  for (std::size_t r = 0; r < TRUNK_SLOT_ROWS; ++r)
    w.trunk[r] = PortText::of(db.g_slot_trunk_port[r][c]);
  // Filled by position, so this order must match the order of the fields in T1E1Settings.
  w.t1e1 = {db.g_slot_t1e1_channels[c], db.g_slot_t1e1_clock[c],
            db.g_slot_t1e1_loopback[c], db.g_slot_t1e1_line_build_out[c],
            db.g_slot_t1e1_esf_crc4[c], db.g_slot_t1e1_b8zs_hdb3[c]};
  return w;
}

namespace {
const std::string kUnd = "UND";
}  // namespace

const char* SlotWorkingCopy::selectStationCard(const SystemDatabase& db, int choice) {
  std::lock_guard lock(databaseMutex());
  const auto c = static_cast<std::size_t>(slot);
  const int stored = db.g_slot_station_card_type[c];
  const bool leavingVoiceMail =
      isVoiceMailCardChoice(stored) || isVoiceMailCardChoice(previousStationChoice);
  // What the choice writes into a field replaces an entry typed there.
  const auto set = [this](std::size_t row, std::string text) {
    station[row] = std::move(text);
    stationTyped[row] = false;
  };
  const auto setFirst = [&set](int circuit, std::string text) {
    set(static_cast<std::size_t>(circuit - 1), std::move(text));
  };

  // Every choice starts again from the stored card and its numbers; an entry typed into one of
  // the stored card's fields stays.
  const std::optional<StationCardInfo> storedCard = stationCardInfo(stored);
  for (std::size_t r = 0; r < STATION_SLOT_ROWS; ++r) {
    const bool storedField = storedCard && (r < 16 ? static_cast<int>(r) < storedCard->firstFields
                                                   : storedCard->secondFields);
    if (!storedField || !stationTyped[r]) set(r, PortText::of(db.g_slot_station_port[r][c]));
  }
  int numbered = storedCard ? storedCard->poolCircuits : 0;

  const char* refused = nullptr;
  if (isVoiceMailCardChoice(choice) && voiceMailCardElsewhere(db, slot)) {
    refused = kVoiceMailCardTaken;
    // From here on the refused choice runs as Unassigned, so the fields end up as if Unassigned
    // had been chosen.
    choice = STATION_CARD_UNASSIGNED;
  }
  stationChoice = choice;
  previousStationChoice = choice;
  const std::optional<StationCardInfo> card = stationCardInfo(choice);

  // Voice-mail ports start at 201, above the 128 stations that are searched, so this branch needs
  // no pool and returns before the numbering.
  if (card && card->voiceMailPorts > 0) {
    for (std::size_t r = 0; r < STATION_SLOT_ROWS; ++r) set(r, kUnd);
    for (int k = 1; k <= card->voiceMailPorts; ++k)
      setFirst(k, std::to_string(VOICE_MAIL_PORT_FIRST_NUMBER + k - 1));
    return refused;
  }
  // A voice-mail card left behind takes only its own port texts with it.
  if (leavingVoiceMail || !card || choice == STATION_CARD_UNASSIGNED)
    for (int k = 1; k <= 8; ++k)
      if (first(k) == std::to_string(VOICE_MAIL_PORT_FIRST_NUMBER + k - 1)) setFirst(k, kUnd);

  // A choice for which stationCardInfo finds nothing keeps the stored count, so neither branch
  // below runs.
  const int wanted = card ? card->poolCircuits : numbered;
  if (wanted < numbered) {
    for (int k = wanted + 1; k <= numbered; ++k) setFirst(k, kUnd);
    if (choice != STATION_CARD_16_DSTU)
      for (int k = 1; k <= 16; ++k) set(static_cast<std::size_t>(15 + k), kUnd);
  } else if (wanted > numbered) {
    // Emptied before the pool is built, because withPage counts the numbers in the page's texts as
    // taken. Going from 8 circuits to 16 then asks for 8 numbers for circuits 9 to 16, and
    // circuits that get none stay UND.
    for (int k = numbered + 1; k <= wanted; ++k) setFirst(k, kUnd);
    NumberPool pool = NumberPool::withPage(db, *this);
    AllocateRuns(pool, POOL_STATIONS, numbered, wanted, [&setFirst](int circuit, int number) {
      setFirst(circuit, std::to_string(number));
    });
  }
  return refused;
}

void SlotWorkingCopy::selectTrunkCard(const SystemDatabase& db, int choice) {
  trunkChoice = choice;
  if (slot == 0) return;  // slot 1 takes station cards only
  std::lock_guard lock(databaseMutex());
  const auto c = static_cast<std::size_t>(slot);
  t1e1 = T1E1Settings{};

  // Every choice starts again from the stored card: the circuits beyond it are emptied, its own
  // keep what the page shows, typed entries included. Only what the new card drops or adds
  // changes.
  const std::optional<TrunkCardInfo> storedCard = trunkCardInfo(db.g_slot_trunk_card_type[c]);
  const int numbered = storedCard ? storedCard->circuits : 0;
  for (std::size_t r = static_cast<std::size_t>(numbered); r < TRUNK_SLOT_ROWS; ++r)
    trunk[r] = kUnd;

  const std::optional<TrunkCardInfo> card = trunkCardInfo(choice);
  const int wanted = card ? card->circuits : numbered;
  if (wanted < numbered) {
    // Circuits count from 1 and rows from 0: going from 8 circuits to 4 sets rows 4 to 7 to UND.
    for (int k = wanted + 1; k <= numbered; ++k) trunk[static_cast<std::size_t>(k - 1)] = kUnd;
  } else if (wanted > numbered) {
    NumberPool pool = NumberPool::withPage(db, *this);
    AllocateRuns(pool, POOL_TRUNKS, numbered, wanted, [this](int circuit, int number) {
      trunk[static_cast<std::size_t>(circuit - 1)] = std::to_string(number);
    });
  }
}

}  // namespace qx::core
