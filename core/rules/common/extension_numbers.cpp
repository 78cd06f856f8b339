/*
 * Validates extension numbers, gathers them into one snapshot, searches that snapshot for
 * duplicates and words the result. The snapshot is a copy of the stored numbers, over which the
 * registered sources then lay what their pages hold; the search works on the copy and needs no
 * lock. The result of each page's last search is read from g_ext_duplicates_found, which is turned
 * into page-modified marks after a send. The list of sources is shared state without a lock of its
 * own.
 */
#include "core/rules/common/extension_numbers.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <mutex>
#include <utility>
#include <vector>

namespace qx::core {

bool isValidExtensionNumber(std::string_view text) {
  if (text == kExtensionUnd) return true;
  if (text.empty() || text.size() > 10) return false;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  // "0105" is refused here, although extensionNumberOf reads a held "0105" as 105.
  if (text.size() > 1 && text.front() == '0') return false;
  // Two texts of ten digits compare as strings just as their numbers do, so no conversion is
  // needed: "2147483648" is refused, and nine digits always fit.
  return text.size() < 10 || text <= "2147483647";
}

std::optional<int> extensionNumberOf(std::string_view text) {
  if (text.empty()) return std::nullopt;
  long long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Testing after each digit keeps the sum small: it is at most 2147483647 * 10 + 9 before the
    // function gives up, so a text of any length cannot overflow long long.
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
  }
  return static_cast<int>(value);
}

Text* NumberSpace::entry(NumberKind kind, int number) {
  // Reuses the const lookup. Casting const away is allowed because this overload runs on an object
  // that is not const.
  return const_cast<Text*>(std::as_const(*this).entry(kind, number));
}

const Text* NumberSpace::entry(NumberKind kind, int number) const {
  if (number < 1 || number > count(kind)) return nullptr;
  const auto i = static_cast<std::size_t>(number - 1);
  switch (kind) {
    case NumberKind::Station:
      return &station[i];
    case NumberKind::Trunk:
      return &trunk[i];
    case NumberKind::RingGroup:
      return &ringGroup[i];
    case NumberKind::Acd:
      return &acd[i];
  }
  return nullptr;
}

// These are the array sizes, whatever the model. A search therefore also visits ports the model
// lacks, and skips them because their entries are empty.
int NumberSpace::count(NumberKind kind) {
  switch (kind) {
    case NumberKind::Station:
      return static_cast<int>(STATION_PORT_COUNT);
    case NumberKind::Trunk:
      return static_cast<int>(TRUNK_COUNT);
    case NumberKind::RingGroup:
    case NumberKind::Acd:
      return static_cast<int>(GROUP_COUNT);
  }
  return 0;
}

NumberSpace storedNumberSpace(const SystemDatabase& db, int model) {
  // Starts with all entries empty, so whatever the loops below leave out takes no part in a
  // search. A model other than MODEL_QX2000 gets the QX1000 counts.
  NumberSpace space;
  const bool qx2000 = model == MODEL_QX2000;
  const std::size_t stations = qx2000 ? STATION_COUNT_QX2000 : STATION_COUNT_QX1000;
  const std::size_t trunks = qx2000 ? TRUNK_COUNT : TRUNK_COUNT_QX1000;
  // Entries between the last station and the voice-mail ports belong to no port.
  for (std::size_t i = 0; i < stations; ++i) space.station[i] = db.g_station_ext_number[i];
  for (std::size_t i = VOICE_MAIL_PORT_FIRST; i < STATION_PORT_COUNT; ++i)
    space.station[i] = db.g_station_ext_number[i];
  for (std::size_t t = 0; t < trunks; ++t) space.trunk[t] = db.g_trunk_ext_number[t];
  space.ringGroup = db.g_ring_group_master_ext;
  space.acd = db.g_acd_master_ext;
  return space;
}

namespace {

std::vector<const EnteredNumbers*>& sources() {
  // Created on first use, so a source that registers during static initialisation finds the list
  // ready.
  static std::vector<const EnteredNumbers*> list;
  return list;
}

bool counts(const Text* text) {
  return text != nullptr && !text->empty() && *text != kExtensionUnd;
}

}  // namespace

void registerEnteredNumbers(const EnteredNumbers* source) {
  auto& list = sources();
  // A second registration changes nothing, so one unregister call is enough. The list holds plain
  // pointers that currentNumberSpace follows, so a source has to unregister before it is
  // destroyed.
  if (std::find(list.begin(), list.end(), source) == list.end()) list.push_back(source);
}

void unregisterEnteredNumbers(const EnteredNumbers* source) {
  auto& list = sources();
  list.erase(std::remove(list.begin(), list.end(), source), list.end());
}

NumberSpace currentNumberSpace(int model) {
  NumberSpace space;
  {
    // The lock covers just the copy of the stored numbers. The sources are called after it is
    // released and work on the local snapshot.
    std::lock_guard lock(databaseMutex());
    space = storedNumberSpace(g_database, model);
  }
  for (const auto* source : sources()) source->overlayEntered(space);
  return space;
}

std::optional<DuplicatePair> findDuplicate(const NumberSpace& space, NumberKind owner,
                                           std::span<const NumberKind> others,
                                           const NumberRange& scope) {
  const int ownCount = NumberSpace::count(owner);
  for (int i = 1; i <= ownCount; ++i) {
    const Text* mine = space.entry(owner, i);
    if (!counts(mine)) continue;
    // One side in scope is enough. With a scope of stations 49 to 96, equal numbers at stations 3
    // and 60 are reported, while a pair at 3 and 10 is passed over and the search goes on.
    const bool mineInScope = scope.contains(owner, i);
    const auto match = [&](NumberKind kind, int n) {
      const Text* other = space.entry(kind, n);
      return counts(other) && *other == *mine && (mineInScope || scope.contains(kind, n));
    };
    // Starting after i keeps an entry from matching itself and puts the lower number first in the
    // pair.
    for (int j = i + 1; j <= ownCount; ++j)
      if (match(owner, j)) return DuplicatePair{owner, i, owner, j};
    // The list must not name the owner's kind: this loop starts at 1, so each filled entry in
    // scope would match itself.
    for (const NumberKind kind : others)
      for (int n = 1; n <= NumberSpace::count(kind); ++n)
        if (match(kind, n)) return DuplicatePair{owner, i, kind, n};
  }
  return std::nullopt;
}

std::span<const NumberKind> searchOthers(NumberKind owner) {
  switch (owner) {
    case NumberKind::RingGroup:
      return kRingGroupSearchOthers;
    case NumberKind::Trunk:
      return kTrunkSearchOthers;
    case NumberKind::Acd:
      return kAcdSearchOthers;
    case NumberKind::Station:
      break;
  }
  return kStationSearchOthers;
}

std::string format3d(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%3d", value);
  return buffer;
}

std::string duplicateMessage(const DuplicatePair& pair, const DuplicateWording& wording) {
  const bool same = pair.firstKind == pair.secondKind;
  std::string_view middle = " and ";
  if (!same) {
    switch (pair.secondKind) {
      case NumberKind::Station:
        middle = " and Extension port ";
        break;
      case NumberKind::Trunk:
        middle = " and Trunk port ";
        break;
      case NumberKind::RingGroup:
        middle = " and Ring Group port ";
        break;
      case NumberKind::Acd:
        middle = " and ACD port ";
        break;
    }
  }
  // Of the wordings in the header only kAcdWording has a station text; with the others a station
  // pair falls back to otherKindFirst.
  const bool ownStationText =
      !same && pair.secondKind == NumberKind::Station && !wording.stationFirst.empty();
  std::string text(same             ? wording.sameKindFirst
                   : ownStationText ? wording.stationFirst
                                    : wording.otherKindFirst);
  // Station 5 and trunk 12 with kStationPortsWording end in "Extension port   5 and Trunk port
  // 12": the padding comes on top of the space in the texts.
  text += format3d(pair.first);
  text += middle;
  text += format3d(pair.second);
  return text;
}

std::string invalidPortMessage(int port) {
  return "The Data entered for port " + std::to_string(port) + " is invalid and will be set to UND";
}

std::string invalidRingGroupMessage(int group) {
  return "The Data entered for the Ring Group " + std::to_string(group) +
         " is invalid and will be set to UND";
}

std::string invalidHuntGroupMessage(int group) {
  return "The Data entered for the Hunt Group " + std::to_string(group) +
         " is invalid and will be set to UND";
}

int pageModifiedEntryOf(ExtDuplicatesEntry entry) {
  switch (entry) {
    case EXT_DUP_STATIONS_1_48:
      return EXT_PM_STATIONS_1_48;
    case EXT_DUP_STATIONS_49_96:
      return EXT_PM_STATIONS_49_96;
    case EXT_DUP_STATIONS_97_128:
      return EXT_PM_STATIONS_97_128;
    case EXT_DUP_ANALOG_QX1000:
      return EXT_PM_ANALOG_QX1000;
    case EXT_DUP_VOICE_MAIL_QX1000:
      return EXT_PM_VOICE_MAIL_QX1000;
    // Three searches share one page-modified entry, so a duplicate found by any of them marks that
    // entry.
    case EXT_DUP_STATIONS_QX1000:
    case EXT_DUP_VOICE_MAIL_QX2000:
    case EXT_DUP_VOICE_MAIL_STATION_PORTS:
      return EXT_PM_SHARED_STATIONS_QX1000;
    case EXT_DUP_RING_GROUPS:
      return EXT_PM_RING_GROUPS;
    case EXT_DUP_ACD:
      return EXT_PM_ACD;
    case EXT_DUP_TRUNKS_1_48:
      return EXT_PM_TRUNKS_1_48;
    case EXT_DUP_TRUNKS_49_64:
      return EXT_PM_TRUNKS_49_64;
    case EXT_DUP_COUNT:
      break;
  }
  // Not a usable index. The loop below stops before EXT_DUP_COUNT and so never passes it on.
  return -1;
}

void remarkPagesWithDuplicates(ChangeFlags& flags) {
  // Marks are set and never cleared here, so a page without duplicates keeps the mark it has.
  for (int e = 0; e < EXT_DUP_COUNT; ++e)
    if (g_ext_duplicates_found.get(e) == 1)
      flags.g_page_modified.set(pageModifiedEntryOf(static_cast<ExtDuplicatesEntry>(e)), 1);
}

}  // namespace qx::core
