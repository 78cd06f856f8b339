#pragma once
// What the QX2000 slot pages, the conflict dialog and the slot commands know of each card: the
// texts shown, the item lists of the card and T1/E1 lists, how many circuits a card has, which
// number fields it enables and which it keeps. An index or code outside a list has no entry.
#include <array>
#include <optional>
#include <span>

#include "core/database/enums.h"

namespace qx::core {

// One station card choice (StationCardChoice order).
struct StationCardInfo {
  int code;              // CardType
  const char* itemText;  // the station card list's item
  int firstFields;       // "1st" fields enabled and kept: circuits 1..firstFields
  bool secondFields;     // the "2nd" fields of circuits 1-16 enabled and kept (16 DSTU)
  int poolCircuits;      // circuits numbered from the pool (0 for a voice-mail card)
  int voiceMailPorts;    // 4 or 8 fixed ports 201.. for a voice-mail card, else 0
};

// One trunk card choice (TrunkCardChoice order).
struct TrunkCardInfo {
  int code;              // CardType
  const char* itemText;  // the trunk card list's item
  int circuits;          // trunk fields enabled and numbered
  bool t1e1;             // the T1/E1 group shown and its inputs enabled
};

inline constexpr int STATION_CARD_CHOICES = 7;
inline constexpr int TRUNK_CARD_CHOICES = 5;

std::optional<StationCardInfo> stationCardInfo(int choice);
std::optional<TrunkCardInfo> trunkCardInfo(int choice);

// The trunk fields 1..k that a card enables and a commit keeps: the card's circuits, and for a
// T1 or E1 card the "Channels" count when it is 1 to the card's circuits. -1 for no card choice.
int trunkFieldsInUse(int choice, int channels);

// The item texts of the two card lists, in list order.
std::span<const char* const> stationCardItems();
std::span<const char* const> trunkCardItems();

// The "Card Type" text of a code ("4 ATRU", shorter than the list's "4 ATRU/Loop"), or nullptr.
const char* cardTypeText(int code);
// "Installed" / "Not Installed", or nullptr.
const char* slotStatusText(int status);

bool isStationCardCode(int code);  // 17, 34, 35, 36, 178, 180
bool isTrunkCardCode(int code);    // 48, 49, 144, 148
bool isVoiceMailCardCode(int code);
bool isVoiceMailCardChoice(int choice);

// The T1/E1 list items, in list order ("    0-133 Ft." with its four blanks).
std::span<const char* const> t1e1ClockItems();
std::span<const char* const> t1e1LoopbackItems();
std::span<const char* const> t1e1LineBuildOutItems();

// The six T1/E1 values of a slot (program 9904).
struct T1E1Settings {
  int channels = 0;
  int clock = 2;  // no list item: the factory value, sent as system code 0
  int loopback = T1E1_LOOPBACK_NONE;
  int lineBuildOut = T1E1_LBO_0_133_FT;
  int esfCrc4 = 1;
  int b8zsHdb3 = 1;
  bool operator==(const T1E1Settings&) const = default;
};
inline constexpr int T1E1_CHANNELS_MAX = 30;

}  // namespace qx::core
