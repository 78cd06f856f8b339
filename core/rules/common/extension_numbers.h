#pragma once
// The one number space of the telephone system: station ports (voice-mail ports included),
// trunks, ring groups and ACD/UCD groups. What an extension number may be, and the duplicate
// search that every page entering such numbers runs before it stores them.
//
// A search works on one snapshot: the stored numbers with the numbers that pages hold entered
// and not yet stored laid over them (each such page registers an EnteredNumbers source).
// Numbers match only as identical texts, and "UND" or an empty entry never matches anything.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/database/atomic_flags.h"
#include "core/database/change_flags.h"
#include "core/database/database.h"

namespace qx::core {

inline constexpr std::string_view kExtensionUnd = "UND";

// Digits without a leading zero ("0" itself is fine) up to 2147483647, or exactly "UND".
bool isValidExtensionNumber(std::string_view text);

// The number a held entry stands for, as the system takes it: its digits in decimal, leading
// zeros and all ("0105" is 105). "UND", an empty entry, any other text and a number beyond
// 2147483647 stand for none. A typed number reaches the entries that stand for it.
std::optional<int> extensionNumberOf(std::string_view text);

enum class NumberKind { Station, Trunk, RingGroup, Acd };

struct NumberSpace {
  // Entries of ports the model does not have are empty and take part in nothing.
  StationTexts station{};  // entry = station port - 1
  Array<Text, TRUNK_COUNT> trunk{};
  Array<Text, GROUP_COUNT> ringGroup{};
  Array<Text, GROUP_COUNT> acd{};

  Text* entry(NumberKind kind, int number);  // 1-based; null outside the kind's range
  const Text* entry(NumberKind kind, int number) const;
  static int count(NumberKind kind);
};

// The stored numbers of the ports, trunks and groups that `model` has.
NumberSpace storedNumberSpace(const SystemDatabase& db, int model);

// A page that holds numbers entered and not yet stored lays them over a snapshot.
class EnteredNumbers {
 public:
  virtual ~EnteredNumbers() = default;
  virtual void overlayEntered(NumberSpace& space) const = 0;

 protected:
  EnteredNumbers() = default;
  EnteredNumbers(const EnteredNumbers&) = default;
  EnteredNumbers& operator=(const EnteredNumbers&) = default;
};

// Sources are registered by the objects themselves for their whole life (dialog thread only).
void registerEnteredNumbers(const EnteredNumbers* source);
void unregisterEnteredNumbers(const EnteredNumbers* source);

// Stored numbers of g_database (under the database lock) with every registered source's
// entered numbers over them, in the order of registration.
NumberSpace currentNumberSpace(int model);

// The entries a checking page holds: `first` to `last` (1-based) of one kind.
struct NumberRange {
  NumberKind kind;
  int first;
  int last;
  bool contains(NumberKind k, int number) const {
    return k == kind && number >= first && number <= last;
  }
};

struct DuplicatePair {
  NumberKind firstKind;
  int first;  // 1-based
  NumberKind secondKind;
  int second;
  bool operator==(const DuplicatePair&) const = default;
};

// The order in which the entries of one kind are compared: each entry of `owner`, in order,
// first with the later entries of its own kind, then with every entry of `others` kinds, in
// the order given. The first pair that matches and touches `scope` is the answer.
std::optional<DuplicatePair> findDuplicate(const NumberSpace& space, NumberKind owner,
                                           std::span<const NumberKind> others,
                                           const NumberRange& scope);

// The orders of the station and of the ring group searches.
inline constexpr NumberKind kStationSearchOthers[] = {NumberKind::Trunk, NumberKind::RingGroup,
                                                      NumberKind::Acd};
inline constexpr NumberKind kRingGroupSearchOthers[] = {NumberKind::Trunk, NumberKind::Station,
                                                        NumberKind::Acd};
inline constexpr NumberKind kAcdSearchOthers[] = {NumberKind::Trunk, NumberKind::Station,
                                                  NumberKind::RingGroup};
inline constexpr NumberKind kTrunkSearchOthers[] = {NumberKind::Station, NumberKind::RingGroup,
                                                    NumberKind::Acd};
// The search order of the entries of `owner`.
std::span<const NumberKind> searchOthers(NumberKind owner);

// How a page words a duplicate: the first text for a pair of its own kind and for a pair with
// another kind (with a station port its own, when given); the numbers are written as "%3d"
// writes them.
struct DuplicateWording {
  std::string_view sameKindFirst;
  std::string_view otherKindFirst;
  std::string_view stationFirst = {};
};

inline constexpr DuplicateWording kStationPortsWording{
    "Duplicates have been found between Extension ports ",
    "Duplicates have been found between Extension port "};
inline constexpr DuplicateWording kInPortsWording{
    "Duplicates have been found in ports ", "Duplicates have been found between Extension port "};
inline constexpr DuplicateWording kTrunkPortsWording{
    "Duplicates have been found between Trunk ports ",
    "Duplicates have been found between Trunk port "};
inline constexpr DuplicateWording kTrunkInPortsWording{
    "Duplicates have been found in ports ", "Duplicates have been found between Trunk port "};
inline constexpr DuplicateWording kRingGroupWording{
    "Duplicates have been found between Ring Group ports ",
    "Duplicates have been found between Ring Group port "};
// The station text holds a tab, as the system's own text does.
inline constexpr DuplicateWording kAcdWording{"Duplicates have been found between ACD ports ",
                                              "Duplicates have been found between ACD port ",
                                              "Duplicates have been found between\tACD port "};

std::string duplicateMessage(const DuplicatePair& pair, const DuplicateWording& wording);

// "%3d": right-aligned in three characters, longer numbers in full.
std::string format3d(int value);

// The messages of an invalid number, which is then replaced by "UND".
std::string invalidPortMessage(int port);
std::string invalidRingGroupMessage(int group);
std::string invalidHuntGroupMessage(int group);

// Per extension number page: 1 after its last duplicate search found a duplicate, 0 after a
// clean one. The communication thread reads them after a send (see remarkPagesWithDuplicates).
enum ExtDuplicatesEntry : int {
  EXT_DUP_STATIONS_1_48 = 0,
  EXT_DUP_STATIONS_49_96,
  EXT_DUP_STATIONS_97_128,
  EXT_DUP_STATIONS_QX1000,
  EXT_DUP_ANALOG_QX1000,
  EXT_DUP_VOICE_MAIL_QX2000,
  EXT_DUP_VOICE_MAIL_QX1000,
  EXT_DUP_VOICE_MAIL_STATION_PORTS,
  EXT_DUP_RING_GROUPS,
  EXT_DUP_ACD,
  EXT_DUP_TRUNKS_1_48,  // the QX1000 trunk page's too
  EXT_DUP_TRUNKS_49_64,
  EXT_DUP_COUNT
};

// Entries of g_page_modified of the extension number pages (program 0502 owns 24 to 29; the
// QX1000 station page, the QX2000 voice-mail page and the voice-mail station port page, which
// never share a sheet, share one of them).
enum ExtPageModifiedEntry : int {
  EXT_PM_STATIONS_1_48 = PAGE_MODIFIED_0502,
  EXT_PM_STATIONS_49_96 = PAGE_MODIFIED_0502 + 1,
  EXT_PM_STATIONS_97_128 = PAGE_MODIFIED_0502 + 2,
  EXT_PM_ANALOG_QX1000 = PAGE_MODIFIED_0502 + 3,
  EXT_PM_VOICE_MAIL_QX1000 = PAGE_MODIFIED_0502 + 4,
  EXT_PM_SHARED_STATIONS_QX1000 = PAGE_MODIFIED_0502 + 5,
  EXT_PM_TRUNKS_1_48 = PAGE_MODIFIED_0503,  // the QX1000 trunk page's too
  EXT_PM_TRUNKS_49_64 = PAGE_MODIFIED_0503 + 1,
  EXT_PM_NUMBERING_PLAN = PAGE_MODIFIED_0501,
  EXT_PM_ACD = PAGE_MODIFIED_0510,
  EXT_PM_RING_GROUPS = PAGE_MODIFIED_0511,
};

int pageModifiedEntryOf(ExtDuplicatesEntry entry);

// After a send: every page whose last search found a duplicate is marked modified again, so that
// its numbers are checked and sent once more.
void remarkPagesWithDuplicates(ChangeFlags& flags);

}  // namespace qx::core

inline qx::core::FlagArray<qx::core::EXT_DUP_COUNT> g_ext_duplicates_found;
