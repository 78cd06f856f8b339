// Group 05XX: system numbering, extension numbers and names of stations, trunks, ACD/UCD groups
// and ring groups.
#include "core/datafile/layout_fields.h"

namespace qx::datafile {
namespace {

using namespace fields;

// The two lists of ten stand one after the other, all functions before the first expected digits,
// rather than in pairs.
constexpr Field kNumberingPlan[] = {
    section(placeholder::g05XX),
    section(placeholder::p0501),
    number(QX_INT(d.t.g_numbering_plan.single_digit_access), "single digit access", entry::p0501),
    number(QX_INT(QX_AT(d.t.g_numbering_plan.digit_function)), "digit function", entry::p0501, 10),
    number(QX_INT(QX_AT(d.t.g_numbering_plan.expected_digits)), "expected digits", entry::p0501,
           10),
};

// Each list runs over i within a single repetition, so all extension numbers precede the first
// name.
constexpr Field kStations[] = {
    section(placeholder::p0502),
    of(text(QX_TEXT(QX_AT(d.t.g_station_ext_number)), "station extension number", entry::p0502, 50,
            static_cast<int>(STATION_PORT_COUNT)),
       QX_ITEM(item::station(i))),
    of(text(QX_TEXT(QX_AT(d.t.g_station_name)), "station name", entry::p0502, 50,
            static_cast<int>(STATION_PORT_COUNT)),
       QX_ITEM(item::station(i))),
};

// The section line has a block of its own because the trunk block repeats per trunk and would
// write it each time.
constexpr Field kTrunkSection[] = {section(placeholder::p0503)};
// These cells are indexed by r, not i, so number and name alternate trunk by trunk, unlike the
// station lists.
constexpr Field kTrunk[] = {
    of(text(QX_TEXT(QX_AT_R(d.t.g_trunk_ext_number)), "trunk extension number", entry::p0503, 50),
       QX_ITEM(item::trunk(r))),
    of(text(QX_TEXT(QX_AT_R(d.t.g_trunk_name_copy)), "trunk name", entry::p0503, 50),
       QX_ITEM(item::trunk(r))),
};

// An item name has to follow the order of its cell. In the descending list i = 0 takes index 7 and
// is named group 8, so a message points at the right group.
constexpr Field kGroups[] = {
    section(placeholder::p0510),
    of(text(QX_TEXT(QX_AT(d.t.g_acd_name)), "ACD/UCD group name", entry::p0510, 50, 8),
       QX_ITEM(item::numbered("ACD/UCD group", i + 1))),
    // The one list of the file in descending order: group 8 first.
    of(text(QX_TEXT(d.t.g_acd_master_ext[static_cast<std::size_t>(7 - i)]),
            "ACD/UCD master extension", entry::p0510, 50, 8),
       QX_ITEM(item::numbered("ACD/UCD group", 8 - i))),
    of(text(QX_TEXT(QX_AT(d.t.g_acd_overflow)), "ACD/UCD overflow", entry::p0510, 50, 8),
       QX_ITEM(item::numbered("ACD/UCD group", i + 1))),
    number(QX_INT(QX_AT(d.t.g_acd_ring_type)), "ACD/UCD ring type", entry::p0510, 8),
    section(placeholder::p0511),
    of(text(QX_TEXT(QX_AT(d.t.g_ring_group_name)), "ring group name", entry::p0511, 50, 8),
       QX_ITEM(item::numbered("ring group", i + 1))),
    of(text(QX_TEXT(QX_AT(d.t.g_ring_group_master_ext)), "ring group master extension",
            entry::p0511, 50, 8),
       QX_ITEM(item::numbered("ring group", i + 1))),
    number(QX_INT(QX_AT(d.t.g_ring_group_ring_type)), "ring group ring type", entry::p0511, 8),
};

constexpr Block kNumberingPlanBlock{1, kNumberingPlan};
constexpr Block kStationsBlock{1, kStations};
constexpr Block kTrunkSectionBlock{1, kTrunkSection};
constexpr Block kTrunkBlock{static_cast<int>(TRUNK_COUNT), kTrunk};
constexpr Block kGroupsBlock{1, kGroups};

// Saving a QX1000 clears, in the database itself, the numbers of ports and trunks it lacks.
void resetQx1000StationNumbers(Db& d) {
  if (d.s.g_system_model != MODEL_QX1000) return;
  // The loop stops before the voice-mail ports, which keep their numbers on a QX1000 as well.
  // Station names are left alone.
  for (std::size_t p = STATION_COUNT_QX1000; p < VOICE_MAIL_PORT_FIRST; ++p) {
    d.t.g_station_ext_number[p] = "UND";
  }
}

void resetQx1000TrunkNumbers(Db& d) {
  if (d.s.g_system_model != MODEL_QX1000) return;
  // Unlike the stations, the trunks lose their names along with their numbers.
  for (std::size_t t = TRUNK_COUNT_QX1000; t < TRUNK_COUNT; ++t) {
    d.t.g_trunk_ext_number[t] = "UND";
    d.t.g_trunk_name_copy[t].clear();
  }
}

}  // namespace

void appendNumberingSteps(std::vector<Step>& steps) {
  steps.push_back(Step{&kNumberingPlanBlock});
  // The reset hangs on the step that writes the numbers, since it runs just before that step's
  // lines and they must already show "UND".
  steps.push_back(Step{.block = &kStationsBlock, .beforeWrite = resetQx1000StationNumbers});
  // Attached to the section line, the trunk reset runs once, ahead of the trunk lines in the next
  // step. If writing stops at a bad station text, this reset has not run and the trunks are
  // unchanged.
  steps.push_back(Step{.block = &kTrunkSectionBlock, .beforeWrite = resetQx1000TrunkNumbers});
  steps.push_back(Step{&kTrunkBlock});
  steps.push_back(Step{&kGroupsBlock});
}

}  // namespace qx::datafile
