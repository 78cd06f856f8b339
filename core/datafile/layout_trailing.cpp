// The groups at the end of the file: five opened by marker lines, then groups without any
// marker. The last six are missing from older files and are read tolerantly. The dial-code
// capacity is checked here.
#include <array>

#include "core/datafile/dial_code_capacity.h"
#include "core/datafile/layout_checks.h"
#include "core/datafile/layout_engine.h"
#include "core/datafile/layout_fields.h"
#include "core/datafile/speed_dial_file_form.h"

namespace qx::datafile {
namespace {

using namespace fields;

// Lays out the last groups of the data file as constant tables of fields and queues them as steps,
// in the order the groups stand in the file. Inside a cell, i counts the repeats of one field, r
// the repeats of the whole table, and p is the field number handed to a mailbox field. Two hooks
// work on what has been read: one checks the dial-code capacity once the speed-dial statuses are
// in, the next rejoins long speed-dial numbers. The order of the steps therefore matters as much
// as the order of the fields.
constexpr int kTrunks = static_cast<int>(TRUNK_COUNT);
constexpr int kPorts = static_cast<int>(STATION_PORT_COUNT);
constexpr int kBins = static_cast<int>(SPEED_DIAL_BINS);

// The marker texts are not the program numbers: 8091, 8092 and 8093 open the fields of programs
// 8001, 8002 and 8003, and the space at their end is part of the text. The ANI IDs of program 1802
// follow the line access values directly, with no marker between them.
constexpr Field kMarkerGroups[] = {
    marker("Program Group 9905"),
    text(QX_TEXT(d.t.g_level3_password), "installer password", entry::p9905, 10),
    text(QX_TEXT(d.t.g_level2_password), "level 2 password", entry::p9905, 10),
    text(QX_TEXT(d.t.g_level1_password), "level 1 password", entry::p9905, 10),
    marker("Program Group 1003 Operator"),
    of(text(QX_TEXT(QX_AT(d.t.g_trunk_operator_extension)), "trunk operator extension",
            entry::p1003, 10, kTrunks),
       QX_ITEM(item::trunk(i))),
    marker("Program Group 8091 "),
    text(QX_TEXT(d.t.g_vm_master_extension), "voice mail master extension", entry::p8001, 10),
    number(QX_INT(d.t.g_vm_type), "voice mail type", entry::p8001),
    marker("Program Group 8092 "),
    text(QX_TEXT(d.t.g_vm_port_options.name), "voice mail port name", entry::p8002, 50),
    number(QX_INT(d.t.g_vm_port_options.reserved), "voice mail port value", entry::p8002),
    number(QX_INT(d.t.g_vm_port_options.toll_level_day), "voice mail day toll level", entry::p8002),
    number(QX_INT(d.t.g_vm_port_options.toll_level_night), "voice mail night toll level",
           entry::p8002),
    number(QX_INT(d.t.g_vm_port_options.cos), "voice mail class of service", entry::p8002),
    number(QX_INT(d.t.g_vm_port_options.dial9_group), "voice mail dial 9 group", entry::p8002),
    number(QX_INT(d.t.g_vm_port_options.retain_trunk_volume), "retain trunk volume option",
           entry::p8002),
    text(QX_TEXT(d.t.g_vm_port_options.operator_extension), "voice mail operator", entry::p8002,
         10),
    number(QX_INT(QX_AT(d.t.g_vm_port_options.trunk_group_access)), "voice mail trunk group access",
           entry::p8002, static_cast<int>(TRUNK_GROUP_COUNT)),
    marker("Program Group 8093 "),
    number(QX_INT(QX_AT(d.t.g_vm_trunk_line_access)), "voice mail trunk line access", entry::p8003,
           kTrunks, &checks::kLineAccess),
    of(text(QX_TEXT(QX_AT(d.t.g_station_ani_id)), "ANI ID", entry::p1802, 10, kPorts),
       QX_ITEM(item::station(i))),
};

using MfcTimer = int core::MfcTimersRecord::*;
// Pointers to members let one repeated field walk through separately named timers. The array order
// is the file order, so moving an entry shifts values between timers without any error: i = 8 is
// gii_signal and i = 9 is ga_pulse_time, which stands apart from the other ga timers.
constexpr MfcTimer kMfcTimers[] = {
    &core::MfcTimersRecord::ga_response, &core::MfcTimersRecord::ga_tone_complete,
    &core::MfcTimersRecord::gb_response, &core::MfcTimersRecord::gb_tone_complete,
    &core::MfcTimersRecord::gc_response, &core::MfcTimersRecord::gc_tone_complete,
    &core::MfcTimersRecord::gi_signal,   &core::MfcTimersRecord::gi_tone_complete,
    &core::MfcTimersRecord::gii_signal,  &core::MfcTimersRecord::ga_pulse_time};

constexpr Field kBeforeBlocks[] = {
    number(QX_INT(d.t.g_mfc_timers.*QX_AT(kMfcTimers)), "MFC timer", entry::p0408,
           countOf(kMfcTimers)),
    number(QX_INT(d.t.g_system_options_1.companding), "companding", entry::p0301),
    number(QX_INT(QX_AT(d.t.g_trunk_mfc_group_b)), "MFC group B option", entry::p1001, kTrunks),
};

// The speed-dial blocks in the form program 1101 sends them; 1101 and 1702 both take them.
constexpr Field speedDial(Field f) { return alsoTakenBy(f, entry::p1702); }
// Usable only inside a cell, where d and r are in scope. It turns the flat row number into a block
// and a bin, so row 1005 is bin 5 of block 50.
#define QX_BLOCK_BIN(member)                                  \
  d.t.g_speed_dial_block[static_cast<std::size_t>(r / kBins)] \
      .member[static_cast<std::size_t>(r % kBins)]

// Bin r % 20 of block r / 20: blocks 0 to 49 are the system bins 0 to 999, named as the system
// speed dial page shows them; the others are personal blocks only.
std::string blockBinName(const Db& d, int r) {
  // Row 999 is the last to get a system bin name; row 1000, bin 0 of block 50, is the first to be
  // named by block and bin.
  return r < static_cast<int>(SYSTEM_SPEED_DIAL_BINS)
             ? item::systemBin(d, r)
             : item::speedDialBlockBin(r / kBins, r % kBins);
}

// Takes the field by value and returns the marked copy, which lets it be used inside a constant
// table.
constexpr Field groupLine(Field f) {
  f.groupLine = true;
  return f;
}

// The four values of a bin stand together before the next bin begins. The status is not among
// them: it comes in kBlockStatus after the last bin, so a bin is complete only after both blocks
// have been read.
constexpr Field kBlockBin[] = {
    speedDial(of(text(QX_TEXT(QX_BLOCK_BIN(name)), "speed dial name", entry::p1101, 50),
                 QX_ITEM(blockBinName(d, r)))),
    speedDial(of(text(QX_TEXT(QX_BLOCK_BIN(number)), "speed dial number", entry::p1101, 50),
                 QX_ITEM(blockBinName(d, r)))),
    speedDial(number(QX_INT(QX_BLOCK_BIN(type)), "speed dial type", entry::p1101)),
    groupLine(speedDial(number(QX_INT(QX_BLOCK_BIN(line)), "speed dial line", entry::p1101))),
};

constexpr int kBlocks = static_cast<int>(SPEED_DIAL_BLOCKS);
// Here i, not r, runs over the bins, because the statuses form one long run of a single field: i =
// 41 is bin 1 of block 2.
constexpr Field kBlockStatus[] = {
    speedDial(number(QX_INT(d.t.g_speed_dial_block_status[static_cast<std::size_t>(i / kBins)]
                                                         [static_cast<std::size_t>(i % kBins)]),
                     "speed dial status", entry::p1101, kBlocks* kBins))};

constexpr int kLevels = static_cast<int>(TOLL_LEVEL_COUNT);
// Fields marked kAlways name no program of their own. The region choice is one of them, while the
// region value right after it belongs to program 0601.
constexpr Field kAfterBlocks[] = {
    number(QX_INT(QX_AT(d.t.g_station_port_used)), "station port used", kAlways,
           static_cast<int>(STATION_PORT_USED_COUNT)),
    number(QX_INT(QX_AT(d.t.g_trunk_port_used)), "trunk port used", kAlways,
           static_cast<int>(TRUNK_PORT_USED_COUNT)),
    number(QX_INT(QX_AT(d.t.g_did_mfc_category)), "MFC category", entry::p1403,
           static_cast<int>(DID_ENTRY_COUNT)),
    number(QX_INT(d.t.g_toll_region_selected), "toll region choice", kAlways),
    number(QX_INT(d.t.g_toll_region), "toll region", entry::p0601),
};

// One toll level: the ten 0+N pairs (dialing, offset), then the emergency number.
constexpr Field kZeroPlusLevel[] = {
    number(QX_INT(d.t.g_toll_zero_plus_n_dialing[static_cast<std::size_t>(
               i / 2)][static_cast<std::size_t>(i % 2)][static_cast<std::size_t>(r)]),
           "0+N dialing", entry::p0601, 20),
    of(text(QX_TEXT(QX_AT_R(d.t.g_toll_emergency_number)), "emergency number", entry::p0601, 20),
       QX_ITEM(item::numbered("toll level", r + 1))),
};

// The two class of service options alternate class by class: i = 5 gives the option after
// COS_ALLOW_NAME_PROGRAMMING for class 2. The last two fields are already tolerant, because a file
// from before call screening ends in front of them. Whatever is added behind them has to be
// tolerant as well.
constexpr Field kBeforeTolerant[] = {
    number(QX_INT(QX_AT(d.t.g_station_language)), "station language", entry::p1807, kPorts),
    number(QX_INT(QX_AT(d.t.g_trunk_store_and_forward)), "store and forward option", entry::p1001,
           kTrunks),
    number(QX_INT(d.t.g_system_options_1.smdr_language), "SMDR language", entry::p0301),
    number(QX_INT(d.t.g_cos_option[static_cast<std::size_t>(COS_ALLOW_NAME_PROGRAMMING + i % 2)]
                                  [static_cast<std::size_t>(i / 2)]),
           "class of service option", entry::p0101, 2 * static_cast<int>(COS_COUNT)),
    of(text(QX_TEXT(QX_AT(d.s.g_file_properties)), "file property", kAlways, 50,
            static_cast<int>(FILE_PROPERTY_COUNT)),
       QX_ITEM(item::fileProperty(i))),
    tolerant(number(QX_INT(d.t.g_cos_option[COS_CALL_SCREENING][static_cast<std::size_t>(i)]),
                    "class of service option", entry::p0101, static_cast<int>(COS_COUNT))),
    tolerant(
        number(QX_INT(QX_AT(d.t.g_mailbox_directory)), "mailbox directory", entry::p1808, kPorts)),
};

// Column m: master fields 25 to 33, then routing fields 10 to 17.
constexpr std::array<Field, 17> directoryColumn() {
  // These fields continue the mailbox columns of the voice-mail section, which stops at master
  // field 24 and routing field 9. The 17 slots are nine master fields and eight routing fields.
  std::array<Field, 17> a{};
  for (int f = 25; f <= 33; ++f) {
    // The core rule decides whether a field lives in the text or the value array, and both arms
    // must give the same kind of Field. The number f goes in as the last argument and comes back
    // as p when the cell runs.
    a[static_cast<std::size_t>(f - 25)] = tolerant(
        core::vmMasterMailboxFieldIsText(static_cast<std::size_t>(f))
            ? of(text(QX_TEXT(d.t.g_vm_master_mailbox
                                  .text[static_cast<std::size_t>(p)][static_cast<std::size_t>(r)]),
                      "directory mailbox", entry::p8005, 50, 1, f),
                 QX_ITEM(item::masterMailbox(r, p)))
            : number(QX_INT(d.t.g_vm_master_mailbox
                                .value[static_cast<std::size_t>(p)][static_cast<std::size_t>(r)]),
                     "directory option", entry::p8005, 1, nullptr, f));
  }
  for (int f = 10; f <= 17; ++f) {
    // Routing fields follow the nine master slots: field 10 lands in slot 9 and field 17 in slot
    // 16, the last one.
    a[static_cast<std::size_t>(9 + f - 10)] = tolerant(
        core::vmRoutingMailboxFieldIsText(static_cast<std::size_t>(f))
            ? of(text(QX_TEXT(d.t.g_vm_routing_mailbox
                                  .text[static_cast<std::size_t>(p)][static_cast<std::size_t>(r)]),
                      "directory mailbox", entry::p8006, 50, 1, f),
                 QX_ITEM(item::routingMailbox(r, p)))
            : number(QX_INT(d.t.g_vm_routing_mailbox
                                .value[static_cast<std::size_t>(p)][static_cast<std::size_t>(r)]),
                     "directory option", entry::p8006, 1, nullptr, f));
  }
  return a;
}
// Built during compilation, so a slot outside the array would stop the build.
constexpr auto kDirectoryColumn = directoryColumn();

constexpr int kSoftKeys = static_cast<int>(SOFT_KEY_COUNT);
// Soft keys run station after station, each with all its keys. Every field here is tolerant, as an
// older file may end before any of them.
constexpr Field kLast[] = {
    tolerant(number(QX_INT(d.t.g_station_soft_key[static_cast<std::size_t>(i / kSoftKeys)]
                                                 [static_cast<std::size_t>(i % kSoftKeys)]),
                    "soft key", entry::p1705, kPorts* kSoftKeys)),
    tolerant(number(QX_INT(d.t.g_ring_over_page.volume), "ring over page volume", entry::p0202)),
    tolerant(number(QX_INT(d.t.g_system_options.name_format), "name format", entry::p0201)),
};

// Reading the file must not bring more dial codes than the system holds: the code tables then
// keep what they held before the read.
bool checkDialCodeCapacity(Db& d, ReadContext& ctx) {
  // Filling the capacity exactly is still allowed.
  if (dialCodeUnits(d.t) <= DIAL_CODE_CAPACITY_UNITS) return true;
  ctx.capacityExceeded = true;
  // Without a copy from before the read there is nothing to go back to: the tables keep what was
  // read and only the flag tells of the excess. The result is true either way, so the excess is
  // reported through ctx and not as a failed step.
  if (ctx.before) restoreDialCodeTables(d.t, *ctx.before);
  return true;
}

// Once the statuses are in: a long number read split goes back whole into its first bin.
bool joinLongBlockNumbers(Db& d, ReadContext& ctx) {
  // Both programs take the speed-dial blocks, so either one is reason enough to join. When neither
  // is imported, the blocks did not come from this file and are left as they are.
  if (ctx.takes(entry::p1101) || ctx.takes(entry::p1702)) joinSpeedDialBlockNumbers(d.t);
  return true;
}

// A count of 1 is for tables whose fields repeat by themselves through i. A larger count repeats
// the whole table with r as the row, which is how values of one bin, toll level or mailbox stay
// together.
constexpr Block kMarkerGroupsBlock{1, kMarkerGroups};
constexpr Block kBeforeBlocksBlock{1, kBeforeBlocks};
constexpr Block kBlockBinBlock{kBlocks * kBins, kBlockBin};
constexpr Block kBlockStatusBlock{1, kBlockStatus};
constexpr Block kAfterBlocksBlock{1, kAfterBlocks};
constexpr Block kZeroPlusBlock{kLevels, kZeroPlusLevel};
constexpr Block kBeforeTolerantBlock{1, kBeforeTolerant};
constexpr Block kDirectoryBlock{static_cast<int>(MAILBOX_COUNT), kDirectoryColumn};
constexpr Block kLastBlock{1, kLast};

}  // namespace

void appendTrailingSteps(std::vector<Step>& steps) {
  steps.push_back(Step{&kMarkerGroupsBlock});
  steps.push_back(Step{&kBeforeBlocksBlock});
  steps.push_back(Step{&kBlockBinBlock});
  // The check hangs on the status step because the speed-dial bins and their statuses have all
  // been read by then.
  steps.push_back(Step{&kBlockStatusBlock, nullptr, checkDialCodeCapacity});
  // A step without a block moves nothing to or from the file and exists for its hook. It must stay
  // behind the capacity check, so that joining happens after any restore.
  steps.push_back(Step{nullptr, nullptr, joinLongBlockNumbers});
  // The steps keep only pointers, which stay valid because the blocks are constants of this
  // namespace and outlive the list.
  for (const Block* b : {&kAfterBlocksBlock, &kZeroPlusBlock, &kBeforeTolerantBlock,
                         &kDirectoryBlock, &kLastBlock}) {
    steps.push_back(Step{b});
  }
}

}  // namespace qx::datafile
