/*
 * Holds the constant tables that describe the station and trunk cards, and answers lookups on
 * them. Two kinds of key are in use: a choice is a position in a card list and indexes the info
 * tables directly, while a card code has gaps between its values and is searched for. Keys without
 * an entry come back as nullopt, -1, nullptr or false, so callers have to test the result.
 */
#include "core/rules/ports/slot_cards.h"

namespace qx::core {
namespace {

constexpr std::array<const char*, STATION_CARD_CHOICES> kStationItems = {
    "Unassigned", "16 DSTU", "4 ASTU", "8 ASTU", "16 ASTU", "Vandrelux 4 Port", "Vandrelux 8 Port"};
constexpr std::array<const char*, TRUNK_CARD_CHOICES> kTrunkItems = {"Unassigned", "4 ATRU/Loop",
                                                                     "8 ATRU/Loop", "T1", "E1"};

// Row order must follow the choice numbering, since stationCardInfo indexes by choice. A
// voice-mail card has a pool count of 0 and puts its circuits in the last column, because its
// ports are fixed numbers.
constexpr std::array<StationCardInfo, STATION_CARD_CHOICES> kStationCards = {{
    {CARD_NONE, kStationItems[0], 0, false, 0, 0},
    {CARD_16_DSTU, kStationItems[1], 16, true, 16, 0},
    {CARD_4_ASTU, kStationItems[2], 4, false, 4, 0},
    {CARD_8_ASTU, kStationItems[3], 8, false, 8, 0},
    {CARD_16_ASTU, kStationItems[4], 16, false, 16, 0},
    {CARD_VANDRELUX_4_PORT, kStationItems[5], 4, false, 0, 4},
    {CARD_VANDRELUX_8_PORT, kStationItems[6], 8, false, 0, 8},
}};

constexpr std::array<TrunkCardInfo, TRUNK_CARD_CHOICES> kTrunkCards = {{
    {CARD_NONE, kTrunkItems[0], 0, false},
    {CARD_4_ATRU, kTrunkItems[1], 4, false},
    {CARD_8_ATRU, kTrunkItems[2], 8, false},
    {CARD_T1, kTrunkItems[3], 24, true},
    {CARD_E1, kTrunkItems[4], 30, true},
}};

struct CodeText {
  int code;
  const char* text;
};
// Keyed by code, so the order is free here, and one table serves both station and trunk cards.
constexpr CodeText kCardTexts[] = {
    {CARD_NONE, "None"},
    {CARD_16_DSTU, "16 DSTU"},
    {CARD_4_ASTU, "4 ASTU"},
    {CARD_8_ASTU, "8 ASTU"},
    {CARD_16_ASTU, "16 ASTU"},
    {CARD_4_ATRU, "4 ATRU"},
    {CARD_8_ATRU, "8 ATRU"},
    {CARD_T1, "T1"},
    {CARD_E1, "E1"},
    {CARD_VANDRELUX_4_PORT, "Vandrelux 4 Port"},
    {CARD_VANDRELUX_8_PORT, "Vandrelux 8 Port"},
};

constexpr std::array<const char*, 2> kClockItems = {"Master", "Slave"};
constexpr std::array<const char*, 6> kLoopbackItems = {"None",   "Metallic", "Digital",
                                                       "Remote", "PCM",      "Payload"};
constexpr std::array<const char*, 8> kLineBuildOutItems = {
    "    0-133 Ft.", "133-266 Ft.", "266-399 Ft.", "399-533 Ft.",
    "533-655 Ft.",   "  -7.5 dB",   "-15.0 dB",    "-22.5 dB"};

}  // namespace

std::optional<StationCardInfo> stationCardInfo(int choice) {
  // The cast below would turn a negative choice into a huge index, so the range test has to come
  // first.
  if (choice < 0 || choice >= STATION_CARD_CHOICES) return std::nullopt;
  return kStationCards[static_cast<std::size_t>(choice)];
}

std::optional<TrunkCardInfo> trunkCardInfo(int choice) {
  if (choice < 0 || choice >= TRUNK_CARD_CHOICES) return std::nullopt;
  return kTrunkCards[static_cast<std::size_t>(choice)];
}

// -1 and 0 differ: trimToCards in slot_commit.cpp leaves the trunk rows alone on -1, but sets all
// of them to "UND" on 0, the Unassigned card. With T1, 12 channels give 12, while 0 or 25 fall
// back to 24; an 8 ATRU/Loop card gives 8 whatever the channels.
int trunkFieldsInUse(int choice, int channels) {
  const std::optional<TrunkCardInfo> card = trunkCardInfo(choice);
  if (!card) return -1;
  if (card->t1e1 && channels >= 1 && channels <= card->circuits) return channels;
  return card->circuits;
}

std::span<const char* const> stationCardItems() { return kStationItems; }
std::span<const char* const> trunkCardItems() { return kTrunkItems; }

const char* cardTypeText(int code) {
  for (const CodeText& c : kCardTexts)
    if (c.code == code) return c.text;
  return nullptr;
}

const char* slotStatusText(int status) {
  if (status == SLOT_STATUS_INSTALLED) return "Installed";
  if (status == SLOT_STATUS_NOT_INSTALLED) return "Not Installed";
  return nullptr;
}

// CARD_NONE heads both card lists, so it is excluded explicitly before the choice lookup.
bool isStationCardCode(int code) { return code != CARD_NONE && stationCardChoice(code) >= 0; }
bool isTrunkCardCode(int code) { return code != CARD_NONE && trunkCardChoice(code) >= 0; }
bool isVoiceMailCardCode(int code) {
  return code == CARD_VANDRELUX_4_PORT || code == CARD_VANDRELUX_8_PORT;
}
bool isVoiceMailCardChoice(int choice) {
  return choice == STATION_CARD_VANDRELUX_4_PORT || choice == STATION_CARD_VANDRELUX_8_PORT;
}

std::span<const char* const> t1e1ClockItems() { return kClockItems; }
std::span<const char* const> t1e1LoopbackItems() { return kLoopbackItems; }
std::span<const char* const> t1e1LineBuildOutItems() { return kLineBuildOutItems; }

}  // namespace qx::core
