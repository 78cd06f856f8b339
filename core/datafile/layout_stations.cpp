// Group 18XX: station setup (1801), station options (1802, 1807), trunk line and group access
// and ring assignments (1803 to 1805), ring sets (1806) and mailbox options (1808).
#include "core/datafile/layout_checks.h"
#include "core/datafile/layout_engine.h"
#include "core/datafile/layout_fields.h"

namespace qx::datafile {
namespace {

using namespace fields;

// Station blocks repeat this often, with the port as r. In kAccess the port is worked out from the
// line instead, as i / kTrunks or i / kGroups.
constexpr int kPorts = static_cast<int>(STATION_PORT_COUNT);
// Divisor of the 1803 and 1805 lines: i % kTrunks is the trunk, i / kTrunks the port. Line kTrunks
// + 2 is thus trunk 2 of port 1, cell [2][1]. Within a port the walk goes down the rows; at each
// multiple of kTrunks it returns to row 0, one column on.
constexpr int kTrunks = static_cast<int>(TRUNK_COUNT);
// Does for the 1804 lines what kTrunks does for the other two: line kGroups is group 0 of port 1.
constexpr int kGroups = static_cast<int>(TRUNK_GROUP_COUNT);

// A macro because the argument is the bare name of a table, which is put behind d.t. and indexed
// by the repetition r. It can only be used in a block that repeats for each port or station.
#define QX_PORT_INT(member) QX_INT(QX_AT_R(d.t.member))
#define QX_PORT_TEXT(member) QX_TEXT(QX_AT_R(d.t.member))

// Short form for one value per repetition, with number()'s own defaults for count and check. A
// field that runs over i or needs a check has to call number() itself.
constexpr Field n(IntCell cell, const char* what, std::int8_t entry) {
  return number(cell, what, entry);
}

// Section lines stand in blocks of their own here, as the block after them repeats for each port.
constexpr Field kSetupSection[] = {section(placeholder::g18XX), section(placeholder::p1801)};
// All 23 lines of port r come before the first of port r + 1. The order is that of the file, not
// of the item numbers: item 17 stands before item 16, and item 3 comes after item 19. Writer and
// readers share this table, so moving a field would still agree with itself but would misread the
// files already written.
constexpr Field kSetup[] = {
    of(text(QX_PORT_TEXT(g_station_name), "station name", entry::p1801, 50),
       QX_ITEM(item::station(r))),
    n(QX_PORT_INT(g_station_type), "station type", entry::p1801),
    n(QX_PORT_INT(g_station_toll_level_day), "day toll level", entry::p1801),
    n(QX_PORT_INT(g_station_toll_level_night), "night toll level", entry::p1801),
    n(QX_PORT_INT(g_station_setup_item11), "station setup value", entry::p1801),
    n(QX_PORT_INT(g_station_setup_item12), "station setup value", entry::p1801),
    n(QX_PORT_INT(g_station_setup_item13), "station setup value", entry::p1801),
    n(QX_PORT_INT(g_station_access_level), "access level", entry::p1801),
    n(QX_PORT_INT(g_station_cos), "station class of service", entry::p1801),
    n(QX_PORT_INT(g_station_did_intercept), "DID intercept", entry::p1801),
    n(QX_PORT_INT(g_station_setup_item17), "station setup value", entry::p1801),
    n(QX_PORT_INT(g_station_setup_item16), "station setup value", entry::p1801),
    of(text(QX_PORT_TEXT(g_station_overflow_destination), "intercept destination", entry::p1801,
            10),
       QX_ITEM(item::station(r))),
    n(QX_PORT_INT(g_station_setup_item19), "station setup value", entry::p1801),
    n(QX_PORT_INT(g_station_port_ext_radio), "port or extension choice", entry::p1801),
    n(QX_PORT_INT(g_station_second_channel), "second channel option", entry::p1801),
    n(QX_PORT_INT(g_station_dci_type), "DCI type", entry::p1801),
    n(QX_PORT_INT(g_station_dss_type), "DSS console type", entry::p1801),
    n(QX_PORT_INT(g_station_setup_item3), "station setup value", entry::p1801),
    n(QX_PORT_INT(g_station_dss_block_number), "DSS block number", entry::p1801),
    n(QX_PORT_INT(g_station_door_box_chime), "door box chime", entry::p1801),
    n(QX_PORT_INT(g_station_setup_hidden_value), "station setup value", entry::p1801),
    n(QX_PORT_INT(g_station_relay_owner), "relay owner", entry::p1801),
};

constexpr Field kOptionsSection[] = {section(placeholder::p1802)};
// Twenty-one lines for each port. The three off-hook signalling fields share one description but
// are different tables and do not stand together: the dial 9 group comes between the first and the
// second. The operator is limited to 10 where the ring down destination has 50.
constexpr Field kOptions[] = {
    n(QX_PORT_INT(g_station_auto_handsfree), "auto handsfree option", entry::p1802),
    n(QX_PORT_INT(g_station_background_music), "background music option", entry::p1802),
    n(QX_PORT_INT(g_station_busy_lamp_field), "busy lamp field option", entry::p1802),
    n(QX_PORT_INT(g_station_dnd), "do not disturb option", entry::p1802),
    n(QX_PORT_INT(g_station_handsfree_reply_icm), "handsfree reply option", entry::p1802),
    n(QX_PORT_INT(g_station_line_dial_up), "line dial up option", entry::p1802),
    n(QX_PORT_INT(g_station_key_access_outbound), "key access option", entry::p1802),
    n(QX_PORT_INT(g_station_page_zone), "page zone", entry::p1802),
    n(QX_PORT_INT(g_station_retain_trunk_volume), "retain trunk volume option", entry::p1802),
    n(QX_PORT_INT(g_station_answering_machine), "answering machine option", entry::p1802),
    n(QX_PORT_INT(g_station_pickup_group), "pickup group", entry::p1802),
    n(QX_PORT_INT(g_station_offhook_signal_co), "off-hook signalling", entry::p1802),
    n(QX_PORT_INT(g_station_dial9_group), "dial 9 group", entry::p1802),
    n(QX_PORT_INT(g_station_offhook_signal_hotline), "off-hook signalling", entry::p1802),
    n(QX_PORT_INT(g_station_offhook_signal_icm), "off-hook signalling", entry::p1802),
    of(text(QX_PORT_TEXT(g_station_operator), "station operator", entry::p1802, 10),
       QX_ITEM(item::station(r))),
    n(QX_PORT_INT(g_station_privacy_release_group), "privacy release group", entry::p1802),
    of(text(QX_PORT_TEXT(g_station_ring_down_destination), "ring down destination", entry::p1802,
            50),
       QX_ITEM(item::station(r))),
    n(QX_PORT_INT(g_station_ring_group), "ring group", entry::p1802),
    n(QX_PORT_INT(g_station_speed_dial_block), "speed dial block", entry::p1802),
    n(QX_PORT_INT(g_station_ring_down_type), "ring down type", entry::p1802),
};

// Port after port, each with all its trunks (groups); the tables hold them the other way round.
constexpr Field kAccess[] = {
    section(placeholder::p1803),
    number(QX_INT(d.t.g_station_trunk_line_access[static_cast<std::size_t>(i % kTrunks)]
                                                 [static_cast<std::size_t>(i / kTrunks)]),
           "station trunk line access", entry::p1803, kPorts* kTrunks, &checks::kLineAccess),
    section(placeholder::p1804),
    number(QX_INT(d.t.g_station_trunk_group_access[static_cast<std::size_t>(i % kGroups)]
                                                  [static_cast<std::size_t>(i / kGroups)]),
           "station trunk group access", entry::p1804, kPorts* kGroups),
    section(placeholder::p1805),
    number(QX_INT(d.t.g_station_trunk_ring_assign[static_cast<std::size_t>(i % kTrunks)]
                                                 [static_cast<std::size_t>(i / kTrunks)]),
           "trunk ring assignment", entry::p1805, kPorts* kTrunks, &checks::kLineAccess),
    section(placeholder::p1807),
};

// Fifteen lines for each port. Their section line, 1807, is the last field of kAccess, because
// that block runs once and this one does not.
constexpr Field kOptions2[] = {
    n(QX_PORT_INT(g_station_voice_announce_icm), "voice announce option", entry::p1807),
    n(QX_PORT_INT(g_station_page_via_speaker), "page via speaker option", entry::p1807),
    n(QX_PORT_INT(g_station_headset), "headset option", entry::p1807),
    n(QX_PORT_INT(g_station_ringing_line_preference), "ringing line preference", entry::p1807),
    n(QX_PORT_INT(g_station_headset_voice_announce_icm), "headset voice announce option",
      entry::p1807),
    of(text(QX_PORT_TEXT(g_station_hunt_destin_master), "hunting master number", entry::p1807, 50),
       QX_ITEM(item::station(r))),
    of(text(QX_PORT_TEXT(g_station_hunt_destination), "hunting destination", entry::p1807, 50),
       QX_ITEM(item::station(r))),
    of(text(QX_PORT_TEXT(g_station_intercom_text), "intercom text", entry::p1807, 50),
       QX_ITEM(item::station(r))),
    n(QX_PORT_INT(g_station_hunt_type), "hunting type", entry::p1807),
    n(QX_PORT_INT(g_station_prime_line_key), "prime line key", entry::p1807),
    n(QX_PORT_INT(g_station_options_hidden_value), "station option value", entry::p1807),
    n(QX_PORT_INT(g_station_prime_line_type), "prime line type", entry::p1807),
    of(text(QX_PORT_TEXT(g_station_pin_code), "PIN code", entry::p1807, 50),
       QX_ITEM(item::station(r))),
    n(QX_PORT_INT(g_station_cid_log_type), "caller ID log type", entry::p1807),
    n(QX_PORT_INT(g_station_cid_log_records), "caller ID log records", entry::p1807),
};

// One line between the 1807 and the 1806 blocks. Its value lies in the session values d.s and not
// in the tables, and it carries kAlways where the other fields name a program.
constexpr Field kCurrentStationType[] = {
    number(QX_INT(d.s.g_current_station_type), "station type shown", kAlways)};

// Program 1806 has no section line: its lines follow the 1807 blocks.
constexpr int kToneRows = 12;
// Port r takes 15 lines from one table, whose rows are the lines and whose columns are the ports.
// The first field covers rows 0 to 11; in the second i starts again at 0, so kToneRows + i gives
// rows 12 to 14.
constexpr Field kRingSet[] = {
    number(QX_INT(d.t.g_station_ring_set[static_cast<std::size_t>(i)][static_cast<std::size_t>(r)]),
           "ring set tone or cadence", entry::p1806, kToneRows),
    number(QX_INT(d.t.g_station_ring_set[static_cast<std::size_t>(kToneRows + i)]
                                        [static_cast<std::size_t>(r)]),
           "ring set ring type", entry::p1806, 3),
};

constexpr Field kMailboxSection[] = {section(placeholder::p1808)};
// Sixteen lines for each mailbox. The two "next call mailbox" texts fill different tables:
// g_mailbox_next_call_rte_mbox_bulk is the eighth line, g_mailbox_next_call_rte_mbox the eleventh.
constexpr Field kMailbox[] = {
    n(QX_PORT_INT(g_mailbox_next_call_rte_dial_option), "mailbox dialing option", entry::p1808),
    n(QX_PORT_INT(g_mailbox_aa_dnd), "mailbox DND option", entry::p1808),
    n(QX_PORT_INT(g_mailbox_auto_save_erase), "mailbox save option", entry::p1808),
    n(QX_PORT_INT(g_mailbox_auto_time_stamp), "mailbox time stamp option", entry::p1808),
    n(QX_PORT_INT(g_mailbox_type), "mailbox type", entry::p1808),
    of(text(QX_PORT_TEXT(g_mailbox_extension_text), "mailbox extension", entry::p1808, 10),
       QX_ITEM(item::station(r))),
    n(QX_PORT_INT(g_mailbox_force_unscreened_transfer), "mailbox transfer option", entry::p1808),
    of(text(QX_PORT_TEXT(g_mailbox_next_call_rte_mbox_bulk), "next call mailbox", entry::p1808, 10),
       QX_ITEM(item::station(r))),
    n(QX_PORT_INT(g_mailbox_subscriber_type), "mailbox subscriber type", entry::p1808),
    n(QX_PORT_INT(g_mailbox_retention_days), "message retention", entry::p1808),
    of(text(QX_PORT_TEXT(g_mailbox_next_call_rte_mbox), "next call mailbox", entry::p1808, 10),
       QX_ITEM(item::station(r))),
    n(QX_PORT_INT(g_mailbox_max_messages), "number of messages", entry::p1808),
    n(QX_PORT_INT(g_mailbox_record_beep), "record beep option", entry::p1808),
    n(QX_PORT_INT(g_mailbox_playback_order), "message playback", entry::p1808),
    n(QX_PORT_INT(g_mailbox_sys_admin), "administrator mailbox option", entry::p1808),
    n(QX_PORT_INT(g_mailbox_update_mw_lamp), "message waiting lamp option", entry::p1808),
};

constexpr Block kSetupSectionBlock{1, kSetupSection};
constexpr Block kSetupBlock{kPorts, kSetup};
constexpr Block kOptionsSectionBlock{1, kOptionsSection};
constexpr Block kOptionsBlock{kPorts, kOptions};
// One repetition although it covers all ports: each of its three programs lists every port before
// the next section line. Repeating the block for each port would mix the three programs and repeat
// their section lines.
constexpr Block kAccessBlock{1, kAccess};
constexpr Block kOptions2Block{kPorts, kOptions2};
constexpr Block kCurrentStationTypeBlock{1, kCurrentStationType};
constexpr Block kRingSetBlock{kPorts, kRingSet};
constexpr Block kMailboxSectionBlock{1, kMailboxSection};
// Repeats for the stations of a QX2000 and not for kPorts. The count fixes how many lines the
// mailbox section has, so it cannot be swapped for the port count unless the two are equal.
constexpr Block kMailboxBlock{static_cast<int>(STATION_COUNT_QX2000), kMailbox};

// Empties names only; the other settings of these ports stay. The range is half open: the first
// port a QX1000 lacks is cleared, the first voice mail port and those behind it keep their names.
void clearQx1000Names(core::SystemDatabase& t) {
  for (std::size_t p = STATION_COUNT_QX1000; p < VOICE_MAIL_PORT_FIRST; ++p) {
    t.g_station_name[p].clear();
  }
}

// Saving a QX1000 empties the names of the ports it lacks, in the database itself.
void resetQx1000StationNames(Db& d) {
  // Saving goes by the model of the open database, reading by the context's qx1000.
  if (d.s.g_system_model == MODEL_QX1000) clearQx1000Names(d.t);
}

// Reading for a QX1000 drops the names a file holds for those ports, imported or not.
bool dropQx1000StationNames(Db& d, ReadContext& ctx) {
  // Runs as the hook of the step that reads the names. Any earlier, the block would fill them
  // again.
  if (ctx.qx1000) clearQx1000Names(d.t);
  return true;
}

}  // namespace

void appendStationSteps(std::vector<Step>& steps) {
  // The names are emptied on the section step, one step ahead of kSetupBlock, so that they are
  // already blank when that block writes them.
  steps.push_back(Step{.block = &kSetupSectionBlock, .beforeWrite = resetQx1000StationNames});
  steps.push_back(Step{&kSetupBlock, nullptr, dropQx1000StationNames});
  // These need no hook. The order is fixed by the lines: the ring sets have no section line to
  // mark them, so their place after the current station type is all that tells where they begin.
  for (const Block* b :
       {&kOptionsSectionBlock, &kOptionsBlock, &kAccessBlock, &kOptions2Block,
        &kCurrentStationTypeBlock, &kRingSetBlock, &kMailboxSectionBlock, &kMailboxBlock}) {
    steps.push_back(Step{b});
  }
}

}  // namespace qx::datafile
