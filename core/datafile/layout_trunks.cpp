// Group 10XX: trunk setup (1001), trunk groups (1002), trunk options (1003), group access (1004),
// caller-ID groups (1005) and line access (1006), with the page values the trunk pages keep.
#include "core/datafile/layout_checks.h"
#include "core/datafile/layout_engine.h"
#include "core/datafile/layout_fields.h"

namespace qx::datafile {
namespace {

using namespace fields;

// Lays out group 10XX, with one set of tables serving both saving and reading. Setup and options
// repeat once for each trunk with r as the trunk, while the group order and the access tables are
// flattened into single runs counted by i. Section lines sit in tables that occur once, even when
// they announce a repeated one. Two hooks empty the names of trunks a QX1000 does not have, one
// before the names are written and one after they are read, so both must keep their place among
// the steps.
#define QX_TRUNK_INT(member) QX_INT(QX_AT_R(d.t.member))
#define QX_TRUNK_TEXT(member) QX_TEXT(QX_AT_R(d.t.member))

// Kept apart from kTrunkSetup, which repeats for each trunk and would repeat these lines with it.
constexpr Field kSectionLines[] = {section(placeholder::g10XX), section(placeholder::p1001)};

// The count of 1 is spelled out only because the check comes after it in the argument list.
constexpr Field n1001(IntCell cell, const char* what, const ValueCheck* check = nullptr) {
  return number(cell, what, entry::p1001, 1, check);
}
constexpr Field n1003(IntCell cell, const char* what) { return number(cell, what, entry::p1003); }

// All values of one trunk come before the name of the next, so a field added or moved here shifts
// every line that follows it in the file.
constexpr Field kTrunkSetup[] = {
    of(text(QX_TRUNK_TEXT(g_trunk_name), "trunk name", entry::p1001, 50), QX_ITEM(item::trunk(r))),
    n1001(QX_TRUNK_INT(g_trunk_pbx_line), "PBX line option"),
    n1001(QX_TRUNK_INT(g_trunk_print_smdr), "print SMDR option"),
    n1001(QX_TRUNK_INT(g_trunk_toll_override), "toll override option"),
    n1001(QX_TRUNK_INT(g_trunk_installed_radio), "trunk circuit"),
    n1001(QX_TRUNK_INT(g_trunk_cos), "trunk class of service"),
    n1001(QX_TRUNK_INT(g_trunk_loop_length), "loop length"),
    n1001(QX_TRUNK_INT(g_trunk_toll_level), "trunk toll level"),
    n1001(QX_TRUNK_INT(g_trunk_type), "trunk type", &checks::kTrunkType),
    n1001(QX_TRUNK_INT(g_trunk_transmit_gain), "transmit gain"),
    n1001(QX_TRUNK_INT(g_trunk_receive_gain), "receive gain"),
    n1001(QX_TRUNK_INT(g_trunk_caller_id_type), "caller ID type"),
    n1001(QX_TRUNK_INT(g_trunk_forward_to_voice_mail), "forward to voice mail option"),
    n1001(QX_TRUNK_INT(g_trunk_disable_forced_account_codes), "forced account code option"),
    n1001(QX_TRUNK_INT(g_trunk_dial_tone_detect), "dial tone detect option"),
    n1001(QX_TRUNK_INT(g_trunk_ani_delimiter), "ANI delimiter"),
    n1001(QX_TRUNK_INT(g_trunk_ani_digits), "ANI digits"),
    n1001(QX_TRUNK_INT(g_trunk_ani_format), "ANI format"),
    n1001(QX_TRUNK_INT(g_trunk_mfc_type), "MFC type"),
    n1001(QX_TRUNK_INT(g_trunk_mfc_signal_type), "MFC signal type"),
};

constexpr int kPositions = static_cast<int>(TRUNK_GROUP_POSITIONS);
constexpr int kGroups = static_cast<int>(TRUNK_GROUP_COUNT);
constexpr int kTrunks = static_cast<int>(TRUNK_COUNT);

// The row comes from core::trunkGroupOrderRow and is not the position itself: i = 130 is position
// 3 of group 2, counting groups from 0. The closing section line belongs to the trunk options,
// whose own table repeats for each trunk and cannot hold it.
constexpr Field kTrunkGroups[] = {
    section(placeholder::p1001 + 1),
    number(QX_INT(d.t.g_trunk_group_hidden_index), "trunk group page choice", entry::p1002, 1,
           &checks::kTrunkGroupIndex),
    // Group after group, each with its order positions 1 to 64.
    number(QX_INT(d.t.g_trunk_group_order[static_cast<std::size_t>(core::trunkGroupOrderRow(
               i % kPositions + 1))][static_cast<std::size_t>(i / kPositions)]),
           "trunk in a trunk group", entry::p1002, kGroups* kPositions),
    section(placeholder::p1001 + 2),
};

// Types, extensions and active flags of one route do not stand side by side: both overflow flags
// come first, the overflow types only after the direct extensions. Keep this order, since the
// position alone ties a line to its value.
constexpr Field kTrunkOptions[] = {
    n1003(QX_TRUNK_INT(g_trunk_moh_source), "music on hold source"),
    n1003(QX_TRUNK_INT(g_trunk_pickup_group), "pickup group"),
    n1003(QX_TRUNK_INT(g_trunk_hidden_number), "distinctive ring"),
    n1003(QX_TRUNK_INT(g_trunk_day_overflow_active), "day overflow option"),
    n1003(QX_TRUNK_INT(g_trunk_night_overflow_active), "night overflow option"),
    n1003(QX_TRUNK_INT(g_trunk_tandem), "tandem option"),
    n1003(QX_TRUNK_INT(g_trunk_day_direct_type), "day direct type"),
    n1003(QX_TRUNK_INT(g_trunk_night_direct_type), "night direct type"),
    of(text(QX_TRUNK_TEXT(g_trunk_day_direct_extension), "day direct extension", entry::p1003, 50),
       QX_ITEM(item::trunk(r))),
    of(text(QX_TRUNK_TEXT(g_trunk_night_direct_extension), "night direct extension", entry::p1003,
            50),
       QX_ITEM(item::trunk(r))),
    n1003(QX_TRUNK_INT(g_trunk_day_overflow_type), "day overflow type"),
    n1003(QX_TRUNK_INT(g_trunk_night_overflow_type), "night overflow type"),
    of(text(QX_TRUNK_TEXT(g_trunk_day_overflow_extension), "day overflow extension", entry::p1003,
            50),
       QX_ITEM(item::trunk(r))),
    of(text(QX_TRUNK_TEXT(g_trunk_night_overflow_extension), "night overflow extension",
            entry::p1003, 50),
       QX_ITEM(item::trunk(r))),
    n1003(QX_TRUNK_INT(g_trunk_ring_type_day), "day ring type"),
    n1003(QX_TRUNK_INT(g_trunk_ring_type_night), "night ring type"),
    n1003(QX_TRUNK_INT(g_trunk_ring_type_delay), "delay ring type"),
    n1003(QX_TRUNK_INT(g_trunk_page_value), "trunk page option"),
    n1003(QX_TRUNK_INT(g_trunk_dial9_group), "dial 9 group"),
    n1003(QX_TRUNK_INT(g_trunk_vm_answer_table), "voice mail answer table"),
};

// Trunk after trunk, each with all its groups (1004, 1005) or lines (1006).
constexpr Field kAccess[] = {
    section(placeholder::p1001 + 3),
    number(QX_INT(d.t.g_trunk_group_access[static_cast<std::size_t>(i % kGroups)]
                                          [static_cast<std::size_t>(i / kGroups)]),
           "trunk group access", entry::p1004, kTrunks* kGroups),
    section(placeholder::p1001 + 4),
    number(QX_INT(d.t.g_trunk_caller_id_group[static_cast<std::size_t>(i % 8)]
                                             [static_cast<std::size_t>(i / 8)]),
           "caller ID group", entry::p1005, kTrunks * 8),
    section(placeholder::p1001 + 5),
    number(QX_INT(d.t.g_trunk_line_access[static_cast<std::size_t>(i % kTrunks)]
                                         [static_cast<std::size_t>(i / kTrunks)]),
           "trunk line access", entry::p1006, kTrunks* kTrunks, &checks::kLineAccess),
};

constexpr Block kSectionLinesBlock{1, kSectionLines};
constexpr Block kTrunkSetupBlock{kTrunks, kTrunkSetup};
constexpr Block kTrunkGroupsBlock{1, kTrunkGroups};
constexpr Block kTrunkOptionsBlock{kTrunks, kTrunkOptions};
// Runs once, as its fields flatten whole tables. The databases's first index is the group or line
// and the second the trunk, while the file goes trunk by trunk, so the remainder picks the first
// index: caller-ID value i = 19 is group 3 of trunk 2, both counted from 0.
constexpr Block kAccessBlock{1, kAccess};

void clearQx1000Names(core::SystemDatabase& t) {
  // The count of a QX1000 is also the index of the first trunk it lacks, so the trunks below it
  // keep their names. Only names are emptied; the other settings of those trunks stay.
  for (std::size_t n = TRUNK_COUNT_QX1000; n < TRUNK_COUNT; ++n) t.g_trunk_name[n].clear();
}

// Saving a QX1000 empties the names of the trunks it lacks, in the database itself.
void resetQx1000TrunkNames(Db& d) {
  // Saving goes by the model stored in the database, whereas reading goes by the flag in the read
  // context.
  if (d.s.g_system_model == MODEL_QX1000) clearQx1000Names(d.t);
}

// Reading for a QX1000 drops the names a file holds for those trunks, imported or not.
bool dropQx1000TrunkNames(Db& d, ReadContext& ctx) {
  // This also empties names the database already held for those trunks before the read.
  if (ctx.qx1000) clearQx1000Names(d.t);
  return true;
}

}  // namespace

void appendTrunkSteps(std::vector<Step>& steps) {
  // Hooked to the first step so that the names are gone before kTrunkSetup writes them.
  steps.push_back(Step{.block = &kSectionLinesBlock, .beforeWrite = resetQx1000TrunkNames});
  // The names can be dropped only after their block has been read, or the file would fill them in
  // again.
  steps.push_back(Step{&kTrunkSetupBlock, nullptr, dropQx1000TrunkNames});
  steps.push_back(Step{&kTrunkGroupsBlock});
  steps.push_back(Step{&kTrunkOptionsBlock});
  steps.push_back(Step{&kAccessBlock});
}

}  // namespace qx::datafile
