#include "core/rules/ports/slot_commit.h"

#include <cstdio>
#include <mutex>

#include "core/rules/ports/slot_duplicates.h"
#include "core/rules/ports/slot_tables.h"

namespace qx::core {
namespace {

const std::string kUnd = "UND";

bool isVoiceMailPortText(const std::string& text) {
  return text.size() == 3 && text >= "201" && text <= "208";
}

bool stationInRange(const std::string& text) {
  if (PortText::isUnd(text) || isVoiceMailPortText(text)) return true;
  const int n = PortText::value(text);
  return n >= 1 && n <= STATION_PORT_MAX;
}

// The silent correction of the commit: every number is judged on its own value.
bool stationValueInRange(const std::string& text) {
  const int n = PortText::value(text);
  return PortText::isUnd(text) || (n >= 1 && n <= STATION_PORT_MAX) ||
         (n >= VOICE_MAIL_PORT_FIRST_NUMBER && n <= VOICE_MAIL_PORT_FIRST_NUMBER + 7);
}

bool trunkInRange(const std::string& text) {
  const int n = PortText::value(text);
  return PortText::isUnd(text) || (n >= 1 && n <= TRUNK_PORT_MAX);
}

std::string& fieldText(SlotWorkingCopy& page, int field) {
  return field < SLOT_TRUNK_FIELD_FIRST
             ? page.station[static_cast<std::size_t>(field)]
             : page.trunk[static_cast<std::size_t>(field - SLOT_TRUNK_FIELD_FIRST)];
}

bool hasTrunkSide(const SlotWorkingCopy& page) { return page.slot != 0; }

// A voice-mail card in one of slots 2 to 8 other than `slot` takes the voice-mail port numbers.
// Slot 1's card does not: the ports it holds stand in its column, where the duplicate check
// finds them.
bool voiceMailCardInSlotsTwoToEight(const SystemDatabase& db, int slot) {
  for (int c = 1; c < static_cast<int>(SLOT_COUNT); ++c)
    if (c != slot &&
        isVoiceMailCardChoice(db.g_slot_station_card_type[static_cast<std::size_t>(c)]))
      return true;
  return false;
}

// Which sides of the page a step takes: a commit both, a swap those it exchanges.
struct Sides {
  bool stations;
  bool trunks;  // never on slot 1's page
};
Sides sidesOf(const SlotWorkingCopy& page, bool stations, bool trunks) {
  return {stations, trunks && hasTrunkSide(page)};
}

// Circuits the chosen cards lack become "UND"; a voice-mail card keeps every station row as it
// stands.
void trimToCards(SlotWorkingCopy& page, Sides sides) {
  if (const std::optional<StationCardInfo> card = stationCardInfo(page.stationChoice);
      sides.stations && card && !isVoiceMailCardChoice(page.stationChoice)) {
    for (int k = card->firstFields + 1; k <= 16; ++k) page.first(k) = kUnd;
    if (!card->secondFields)
      for (int k = 1; k <= 16; ++k) page.second(k) = kUnd;
  }
  if (!sides.trunks) return;
  const int kept = trunkFieldsInUse(page.trunkChoice, page.t1e1.channels);
  if (kept < 0) return;
  for (int t = kept; t < static_cast<int>(TRUNK_SLOT_ROWS); ++t)
    page.trunk[static_cast<std::size_t>(t)] = kUnd;
}

// The commit's corrections and form check of the given sides; reads and writes no table.
SlotCommitResult checkSides(SlotWorkingCopy& page, Sides sides) {
  if (sides.trunks && (page.t1e1.channels < 0 || page.t1e1.channels > T1E1_CHANNELS_MAX))
    return {SlotCommitResult::Refused, -1, {}};
  if (sides.stations)
    for (std::string& t : page.station)
      if (!stationValueInRange(t)) t = kUnd;
  if (sides.trunks)
    for (std::string& t : page.trunk)
      if (!trunkInRange(t)) t = kUnd;
  trimToCards(page, sides);

  for (int f = 0; f < SLOT_FIELD_COUNT; ++f) {
    if (!(f < SLOT_TRUNK_FIELD_FIRST ? sides.stations : sides.trunks)) continue;
    std::string& t = fieldText(page, f);
    if (PortText::isPlain(t)) continue;
    t = kUnd;
    return {SlotCommitResult::Refused, f, slotFieldInvalidMessage(f)};
  }
  return {};
}

// The given sides of the page's column: cards with their codes, 32 station rows; 30 trunk rows
// and the six T1/E1 values.
void writeSides(SystemDatabase& db, const SlotWorkingCopy& page, Sides sides) {
  std::lock_guard lock(databaseMutex());
  const auto col = static_cast<std::size_t>(page.slot);
  if (sides.stations) {
    if (const int code = stationCardCode(page.stationChoice); code >= 0) {
      db.g_slot_station_card_type[col] = page.stationChoice;
      db.g_slot_station_card_code[col] = code;
    }
    for (std::size_t r = 0; r < STATION_SLOT_ROWS; ++r)
      db.g_slot_station_port[r][col] = PortText::value(page.station[r]);
  }
  if (sides.trunks) {
    if (const int code = trunkCardCode(page.trunkChoice); code >= 0) {
      db.g_slot_trunk_card_type[col] = page.trunkChoice;
      db.g_slot_trunk_card_code[col] = code;
    }
    for (std::size_t r = 0; r < TRUNK_SLOT_ROWS; ++r)
      db.g_slot_trunk_port[r][col] = PortText::value(page.trunk[r]);
    db.g_slot_t1e1_channels[col] = page.t1e1.channels;
    db.g_slot_t1e1_clock[col] = page.t1e1.clock;
    db.g_slot_t1e1_loopback[col] = page.t1e1.loopback;
    db.g_slot_t1e1_line_build_out[col] = page.t1e1.lineBuildOut;
    db.g_slot_t1e1_esf_crc4[col] = page.t1e1.esfCrc4;
    db.g_slot_t1e1_b8zs_hdb3[col] = page.t1e1.b8zsHdb3;
  }
  RewritePortUsed(db);
}

// Slot 1's voice-mail card and the one that slots 2 to 8 may hold beside it both take the ports
// from 201 (Init gives them so when the system reports both): a port they share is reported
// and stored, or neither page could ever be stored again. The page's column counts its choice.
bool sharedVoiceMailPort(const SystemDatabase& db, const SlotWorkingCopy& page,
                         const std::vector<int>& cells, const SlotPair& pair) {
  const int first = (pair.first - 1) / 32;
  const int second = (pair.second - 1) / 32;
  if (first != 0 || second == 0) return false;
  const int port = cells[static_cast<std::size_t>(pair.first - 1)];
  if (port < VOICE_MAIL_PORT_FIRST_NUMBER || port > VOICE_MAIL_PORT_FIRST_NUMBER + 7) return false;
  const auto card = [&](int column) {
    return column == page.slot ? page.stationChoice
                               : db.g_slot_station_card_type[static_cast<std::size_t>(column)];
  };
  return isVoiceMailCardChoice(card(first)) && isVoiceMailCardChoice(card(second));
}

}  // namespace

std::optional<SlotFieldCorrection> checkStationField(const SystemDatabase& db,
                                                     const SlotWorkingCopy& page, int index) {
  const std::string& text = page.station[static_cast<std::size_t>(index)];
  if (!stationInRange(text)) return SlotFieldCorrection{kUnd, kPortOutOfRange, false};
  if (PortText::isUnd(text)) return std::nullopt;

  for (int i = 0; i < static_cast<int>(STATION_SLOT_ROWS); ++i)
    if (i != index && page.station[static_cast<std::size_t>(i)] == text)
      return SlotFieldCorrection{kUnd, kPortAlreadyUsed, true};
  std::lock_guard lock(databaseMutex());
  const int n = PortText::value(text);
  for (std::size_t c = 0; c < SLOT_COUNT; ++c) {
    if (static_cast<int>(c) == page.slot) continue;
    for (const auto& row : db.g_slot_station_port)
      if (row[c] == n) return SlotFieldCorrection{kUnd, kPortAlreadyUsed, true};
  }
  if (isVoiceMailPortText(text) && (db.g_system_options.voice_mail_type == VOICE_MAIL_BUILT_IN ||
                                    voiceMailCardInSlotsTwoToEight(db, page.slot)))
    return SlotFieldCorrection{kUnd, kPortVoiceMailRefused, false};
  return std::nullopt;
}

// A negative number is refused like any other number outside 1-64, not left for the commit.
std::optional<SlotFieldCorrection> checkTrunkField(const SlotWorkingCopy& page, int index) {
  if (trunkInRange(page.trunk[static_cast<std::size_t>(index)])) return std::nullopt;
  return SlotFieldCorrection{kUnd, kPortVoiceMailRefused, false};
}

std::string slotFieldInvalidMessage(int field) {
  std::string what;
  if (field < 16)
    what = "Station " + std::to_string(field + 1);
  else if (field < SLOT_TRUNK_FIELD_FIRST)
    what = "Station " + std::to_string(field - 15) + " Sec";
  else
    what = "Trunk " + std::to_string(field - SLOT_TRUNK_FIELD_FIRST + 1);
  return "The Data entered for " + what + " is invalid and will be set to UND";
}

std::string slotDuplicateMessage(int firstPosition, int secondPosition) {
  auto part = [](int p, int& slot, int& circuit) {
    slot = (p - 1) / 32 + 1;
    const int row = (p - 1) % 32;
    circuit = row < 16 ? row + 1 : row - 15;
    return row < 16 ? " Extension " : " Sec. Extension ";
  };
  int s1 = 0, c1 = 0, s2 = 0, c2 = 0;
  const char* l1 = part(firstPosition, s1, c1);
  const char* l2 = part(secondPosition, s2, c2);
  char text[128];
  std::snprintf(text, sizeof text,
                "Duplicates have been found between Slot %3d%s%3d and Slot %3d%s%3d", s1, l1, c1,
                s2, l2, c2);
  return text;
}

SlotCommitResult checkSlotPage(SlotWorkingCopy& page) {
  return checkSides(page, sidesOf(page, true, true));
}

void writeSlotColumn(SystemDatabase& db, const SlotWorkingCopy& page) {
  writeSides(db, page, sidesOf(page, true, true));
}

SlotCommitResult commitSlot(SystemDatabase& db, SlotWorkingCopy& page) {
  if (SlotCommitResult checked = checkSlotPage(page); !checked.ok()) return checked;

  std::lock_guard lock(databaseMutex());
  std::vector<int> cells = stationSlotCells(db);
  for (int r = 0; r < static_cast<int>(STATION_SLOT_ROWS); ++r)
    cells[static_cast<std::size_t>(stationSlotPosition(page.slot, r))] =
        PortText::value(page.station[static_cast<std::size_t>(r)]);
  const std::vector<SlotPair> pairs = slotDuplicatePairs(cells);
  auto inPage = [&](int position) { return (position - 1) / 32 == page.slot; };
  for (const SlotPair& p : pairs) {
    if (!inPage(p.first) && !inPage(p.second)) continue;
    if (sharedVoiceMailPort(db, page, cells, p)) continue;
    g_duplicates_found = 1;
    return {SlotCommitResult::Refused, (inPage(p.second) ? p.second : p.first) - 1 - page.slot * 32,
            slotDuplicateMessage(p.first, p.second)};
  }
  g_duplicates_found = pairs.empty() ? 0 : 1;
  writeSlotColumn(db, page);
  if (!pairs.empty())
    return {SlotCommitResult::Ok, -1, slotDuplicateMessage(pairs[0].first, pairs[0].second)};
  return {};
}

SlotCommitResult swapSlotData(SystemDatabase& db, SlotWorkingCopy& page, int withColumn,
                              bool stations, bool trunks, T1E1Values t1e1) {
  if (trunks && withColumn != page.slot && (page.slot == 0 || withColumn == 0))
    return {SlotCommitResult::Refused, -1, kTrunkSwapRefused};
  // Only the sides exchanged are checked, written and shown again; the others keep what the
  // page holds for its own commit.
  const Sides sides = sidesOf(page, stations, trunks);
  if (!sides.stations && !sides.trunks) return {};
  if (SlotCommitResult checked = checkSides(page, sides); !checked.ok()) return checked;
  std::lock_guard lock(databaseMutex());
  writeSides(db, page, sides);
  SwapSlotColumns(db, page.slot, withColumn, sides.stations, sides.trunks, t1e1);
  const SlotWorkingCopy stored = SlotWorkingCopy::load(db, page.slot);
  if (sides.stations) {
    page.stationChoice = stored.stationChoice;
    page.station = stored.station;
    page.stationTyped = stored.stationTyped;
  }
  if (sides.trunks) {
    page.trunkChoice = stored.trunkChoice;
    page.trunk = stored.trunk;
    page.t1e1 = stored.t1e1;
  }
  return {};
}

}  // namespace qx::core
