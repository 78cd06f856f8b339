// Program 0101 and the groups 02XX, 03XX and 04XX; the T1/E1, T1 and E1 timer sections that
// follow the slot configuration.
#include "core/datafile/layout_fields.h"

namespace qx::datafile {
namespace {

using namespace fields;
using core::AnalogStationTimersRecord;
using core::E1TimersRecord;
using core::StationTimersRecord;
using core::SystemOptions1Record;
using core::SystemOptionsRecord;
using core::SystemTimersRecord;
using core::T1E1TimersRecord;
using core::T1TimersRecord;
using core::TrunkTimersRecord;

// Lines for each class in kCosClass. The first option of class 1 is thus the 55th value of the
// block; a larger number here would push every later line of the file down.
constexpr int kCosRowsInSection = 54;  // rows 54 to 56 travel at the end of the file

// Group and program line, once, ahead of the repeated classes.
constexpr Field kCosSectionLines[] = {section(placeholder::g01XX), section(placeholder::p0101)};
// The repetition r is the class and i the option, while the table has options as rows: one class
// is read down a column, rows 0 to 53.
constexpr Field kCosClass[] = {
    number(QX_INT(d.t.g_cos_option[static_cast<std::size_t>(i)][static_cast<std::size_t>(r)]),
           "class of service option", entry::p0101, kCosRowsInSection)};

using SysOpt = int SystemOptionsRecord::*;
// Members in the order of their lines. QX_AT picks the pointer for line i and .* applies it to the
// record, so the order here decides the file, whatever the order of the record. The list ends
// where the voice mail master comes in: that is a text, and an int member pointer cannot name it.
constexpr SysOpt kSystemOptionsA[] = {
    &SystemOptionsRecord::call_waiting_tone,  &SystemOptionsRecord::handsfree_reply_icm,
    &SystemOptionsRecord::voice_announce_icm, &SystemOptionsRecord::auto_handsfree,
    &SystemOptionsRecord::music_on_hold,      &SystemOptionsRecord::music_on_hold_on_transfer,
    &SystemOptionsRecord::background_music,   &SystemOptionsRecord::voice_mail_installed};
// The nine options behind the voice mail master. As a field of its own the list starts again at i
// = 0, so account_code_in_speed_dial is the tenth line of 0201: eight options, the text, then
// this.
constexpr SysOpt kSystemOptionsB[] = {&SystemOptionsRecord::account_code_in_speed_dial,
                                      &SystemOptionsRecord::voice_mail_type,
                                      &SystemOptionsRecord::pound_key_account_code,
                                      &SystemOptionsRecord::account_code_toll_level,
                                      &SystemOptionsRecord::view_account_codes,
                                      &SystemOptionsRecord::relay1_type,
                                      &SystemOptionsRecord::relay1_page_zone,
                                      &SystemOptionsRecord::relay2_type,
                                      &SystemOptionsRecord::relay2_page_zone};

using SysOpt1 = int SystemOptions1Record::*;
// The two options ahead of the four operator extensions.
constexpr SysOpt1 kSystemOptions1A[] = {&SystemOptions1Record::cpu_port_baud,
                                        &SystemOptions1Record::operator_count};
constexpr SysOpt1 kSystemOptions1B[] = {
    &SystemOptions1Record::smdr_print_header, &SystemOptions1Record::smdr_port,
    &SystemOptions1Record::speed_dial_digits, &SystemOptions1Record::cpu_port_fixed,
    &SystemOptions1Record::modem_installed};

using SysTimer = int SystemTimersRecord::*;
// Nineteen lines of 0401. countOf takes the length of the field from this list, so a member added
// or dropped changes the number of lines and moves all that follows.
constexpr SysTimer kSystemTimers[] = {&SystemTimersRecord::park_recall,
                                      &SystemTimersRecord::modem_reserve,
                                      &SystemTimersRecord::transfer_recall,
                                      &SystemTimersRecord::intercom_interdigit,
                                      &SystemTimersRecord::meet_me_conference,
                                      &SystemTimersRecord::dialing_pause,
                                      &SystemTimersRecord::page_duration,
                                      &SystemTimersRecord::door_unlock,
                                      &SystemTimersRecord::dil_no_answer,
                                      &SystemTimersRecord::trunk_revert,
                                      &SystemTimersRecord::trunk_delay_ring,
                                      &SystemTimersRecord::trunk_overflow,
                                      &SystemTimersRecord::centrex_feature_key_delay,
                                      &SystemTimersRecord::acd_ucd_overflow,
                                      &SystemTimersRecord::password_attempts,
                                      &SystemTimersRecord::program_lockout_time,
                                      &SystemTimersRecord::forced_program_exit,
                                      &SystemTimersRecord::repeat_dial_retry_time,
                                      &SystemTimersRecord::repeat_dial_busy_time};

using TrunkTimer = int TrunkTimersRecord::*;
// Twenty-eight lines of 0402. Should the members not lie at even distances in the order given
// here, layoutPlan() finds no pattern and the field is read through its accessor; the order can
// follow the file without regard to the record.
constexpr TrunkTimer kTrunkTimers[] = {&TrunkTimersRecord::camp_on,
                                       &TrunkTimersRecord::line_response,
                                       &TrunkTimersRecord::dial_tone_detect,
                                       &TrunkTimersRecord::pbx_centrex_flash,
                                       &TrunkTimersRecord::flash_disconnect,
                                       &TrunkTimersRecord::forced_idle,
                                       &TrunkTimersRecord::pbx_pause,
                                       &TrunkTimersRecord::min_ring_detection,
                                       &TrunkTimersRecord::dial_pulse_make,
                                       &TrunkTimersRecord::dial_pulse_break,
                                       &TrunkTimersRecord::dial_pulse_interdigit,
                                       &TrunkTimersRecord::manual_dtmf_on,
                                       &TrunkTimersRecord::manual_dtmf_off,
                                       &TrunkTimersRecord::speed_dial_dtmf_on,
                                       &TrunkTimersRecord::speed_dial_dtmf_off,
                                       &TrunkTimersRecord::loop_current_detection,
                                       &TrunkTimersRecord::codec_method,
                                       &TrunkTimersRecord::country,
                                       &TrunkTimersRecord::far_end_disconnect,
                                       &TrunkTimersRecord::min_single_ring_detect,
                                       &TrunkTimersRecord::min_double_ring_off,
                                       &TrunkTimersRecord::max_double_ring_off,
                                       &TrunkTimersRecord::ring_signal_end_detect,
                                       &TrunkTimersRecord::caller_id_detection,
                                       &TrunkTimersRecord::ground_start,
                                       &TrunkTimersRecord::pause,
                                       &TrunkTimersRecord::dial_pulse_mute,
                                       &TrunkTimersRecord::pf_recovery_detect};

using StationTimer = int StationTimersRecord::*;
// Twelve lines of 0403. Its camp_on is a member of the station timers and has nothing to do with
// the one that opens kTrunkTimers.
constexpr StationTimer kStationTimers[] = {&StationTimersRecord::hold_recall,
                                           &StationTimersRecord::exclusive_hold,
                                           &StationTimersRecord::camp_on,
                                           &StationTimersRecord::call_forward_no_answer,
                                           &StationTimersRecord::call_wait_tone_interval,
                                           &StationTimersRecord::call_coverage_delay,
                                           &StationTimersRecord::hook_flash_transfer,
                                           &StationTimersRecord::hook_flash_disconnect,
                                           &StationTimersRecord::extended_rings,
                                           &StationTimersRecord::drop_pulse_send,
                                           &StationTimersRecord::dtmf_detect,
                                           &StationTimersRecord::ring_no_answer_hunt};

// Not in item order: items 1, 2, 3, 0, then 4 to 15.
using AnalogTimer = int AnalogStationTimersRecord::*;
constexpr AnalogTimer kAnalogTimers[] = {&AnalogStationTimersRecord::country,
                                         &AnalogStationTimersRecord::loop_current,
                                         &AnalogStationTimersRecord::ringing_frequency,
                                         &AnalogStationTimersRecord::rotary_dial_type,
                                         &AnalogStationTimersRecord::min_break,
                                         &AnalogStationTimersRecord::max_break,
                                         &AnalogStationTimersRecord::min_make,
                                         &AnalogStationTimersRecord::max_make,
                                         &AnalogStationTimersRecord::min_hook_flash,
                                         &AnalogStationTimersRecord::max_hook_flash,
                                         &AnalogStationTimersRecord::min_ground_flash,
                                         &AnalogStationTimersRecord::min_off_hook,
                                         &AnalogStationTimersRecord::off_hook_guard,
                                         &AnalogStationTimersRecord::dial_pulse_guard,
                                         &AnalogStationTimersRecord::loop_disconnect,
                                         &AnalogStationTimersRecord::ring_message_wait_period};

// Program 0201 has 32 values: 8 options, the voice mail master, 9 options and 14 reserved ones.
// The reserved cells are read and written like the others, which keeps both their contents and the
// place of the lines behind them. Program 0202 adds 4 values and 0203 adds 64.
constexpr Field kGroup02[] = {
    section(placeholder::g02XX),
    section(placeholder::p0201),
    number(QX_INT(d.t.g_system_options.*QX_AT(kSystemOptionsA)), "system option", entry::p0201,
           countOf(kSystemOptionsA)),
    text(QX_TEXT(d.t.g_system_options.voice_mail_master), "voice mail master", entry::p0201, 10),
    number(QX_INT(d.t.g_system_options.*QX_AT(kSystemOptionsB)), "system option", entry::p0201,
           countOf(kSystemOptionsB)),
    number(QX_INT(QX_AT(d.t.g_system_options_reserved)), "reserved system option", entry::p0201,
           14),
    section(placeholder::p0202),
    number(QX_INT(d.t.g_ring_over_page.bgm_over_page), "ring over page option", entry::p0202),
    number(QX_INT(d.t.g_ring_over_page.doorchime_over_page), "ring over page option", entry::p0202),
    number(QX_INT(d.t.g_ring_over_page.ring_source_type), "ring source type", entry::p0202),
    text(QX_TEXT(d.t.g_ring_over_page.ring_source_number), "ring source number", entry::p0202, 50),
    section(placeholder::p0203),
    number(QX_INT(QX_AT(d.t.g_trunk_una_mode)), "UNA mode", entry::p0203, 64),
};

// The 12 values of 0301 come from one record in four pieces: two options, four operator
// extensions, five options and the modem string. The extensions are an array walked by i, and
// their items are numbered i + 1, so the first is operator 1.
constexpr Field kGroup03[] = {
    section(placeholder::g03XX),
    section(placeholder::p0301),
    number(QX_INT(d.t.g_system_options_1.*QX_AT(kSystemOptions1A)), "system option", entry::p0301,
           countOf(kSystemOptions1A)),
    of(text(QX_TEXT(QX_AT(d.t.g_system_options_1.operator_ext)), "operator extension", entry::p0301,
            50, 4),
       QX_ITEM(item::numbered("operator", i + 1))),
    number(QX_INT(d.t.g_system_options_1.*QX_AT(kSystemOptions1B)), "system option", entry::p0301,
           countOf(kSystemOptions1B)),
    text(QX_TEXT(d.t.g_system_options_1.modem_init_string), "modem initialisation string",
         entry::p0301, 50),
    section(placeholder::p0302),
    // The system's identity reply brings up to 24 characters: the long limit keeps a downloaded
    // name and phone, and reads every file the short one did.
    text(QX_TEXT(d.t.g_system_identification.name), "system name", entry::p0302, 50),
    text(QX_TEXT(d.t.g_system_identification.phone), "system phone number", entry::p0302, 50),
    number(QX_INT(d.t.g_system_identification.auto_dst), "automatic daylight saving", entry::p0302),
    number(QX_INT(d.t.g_system_identification.time_date_format), "time and date format",
           entry::p0302),
};

// Four programs of 19, 28, 12 and 16 timers, each a section line and one field over a member list.
// The sections have no length of their own here; it comes from the lists above.
constexpr Field kGroup04[] = {
    section(placeholder::g04XX),
    section(placeholder::p0401),
    number(QX_INT(d.t.g_system_timers.*QX_AT(kSystemTimers)), "system timer", entry::p0401,
           countOf(kSystemTimers)),
    section(placeholder::p0402),
    number(QX_INT(d.t.g_trunk_timers.*QX_AT(kTrunkTimers)), "trunk timer", entry::p0402,
           countOf(kTrunkTimers)),
    section(placeholder::p0403),
    number(QX_INT(d.t.g_station_timers.*QX_AT(kStationTimers)), "station timer", entry::p0403,
           countOf(kStationTimers)),
    section(placeholder::p0404),
    number(QX_INT(d.t.g_analog_station_timers.*QX_AT(kAnalogTimers)), "analog station timer",
           entry::p0404, countOf(kAnalogTimers)),
};

using T1E1Timer = int T1E1TimersRecord::*;
// The first 13 lines of 0405. The split from kT1E1TimersB makes room for g_t1e1_timer_spare, the
// 14th line, which is a value of the tables and not a member of this record.
constexpr T1E1Timer kT1E1TimersA[] = {&T1E1TimersRecord::loop_detect,
                                      &T1E1TimersRecord::pause_time,
                                      &T1E1TimersRecord::transmit_dp_break,
                                      &T1E1TimersRecord::transmit_dp_make,
                                      &T1E1TimersRecord::transmit_dp_interdigit,
                                      &T1E1TimersRecord::receive_dp_make_min,
                                      &T1E1TimersRecord::receive_dp_make_max,
                                      &T1E1TimersRecord::receive_dp_break_min,
                                      &T1E1TimersRecord::receive_dp_break_max,
                                      &T1E1TimersRecord::transmit_answer,
                                      &T1E1TimersRecord::receive_answer_min,
                                      &T1E1TimersRecord::receive_answer_max,
                                      &T1E1TimersRecord::receive_clear_signal};
constexpr T1E1Timer kT1E1TimersB[] = {&T1E1TimersRecord::transmit_flash,
                                      &T1E1TimersRecord::receive_flash_min,
                                      &T1E1TimersRecord::receive_flash_max};

using T1Timer = int T1TimersRecord::*;
// Eight of the nine T1 timers, all that 0406 holds. transmit_remove_ring is left out on purpose,
// as it has its own field in the 0407 section; listed here too, it would add a line to 0406 and be
// read twice.
constexpr T1Timer kT1Timers[] = {
    &T1TimersRecord::ring_detect,         &T1TimersRecord::single_ring_detect_min,
    &T1TimersRecord::double_ring_off_min, &T1TimersRecord::double_ring_off_max,
    &T1TimersRecord::ring_stop_detect,    &T1TimersRecord::transmit_wink,
    &T1TimersRecord::receive_wink_min,    &T1TimersRecord::receive_wink_max};

using E1Timer = int E1TimersRecord::*;
// The first 14 lines of 0407. The 15th is a T1 timer from another record, which is why the E1
// members are in two lists.
constexpr E1Timer kE1TimersA[] = {
    &E1TimersRecord::transmit_force_release,    &E1TimersRecord::transmit_double_answer,
    &E1TimersRecord::receive_double_answer_min, &E1TimersRecord::receive_double_answer_max,
    &E1TimersRecord::transmit_seize_ack,        &E1TimersRecord::receive_seize_ack_min,
    &E1TimersRecord::receive_seize_ack_max,     &E1TimersRecord::transmit_digit_ack,
    &E1TimersRecord::receive_digit_ack_min,     &E1TimersRecord::receive_digit_ack_max,
    &E1TimersRecord::receive_meter_pulse_min,   &E1TimersRecord::receive_meter_pulse_max,
    &E1TimersRecord::receive_line_block_min,    &E1TimersRecord::receive_line_block_recover};
constexpr E1Timer kE1TimersB[] = {&E1TimersRecord::transmit_clear_signal,
                                  &E1TimersRecord::transmit_seize_signal};

// The ninth T1 timer travels inside the E1 section, and with it on import.
constexpr Field kTimerSections[] = {
    section(placeholder::p0405),
    number(QX_INT(d.t.g_t1e1_timers.*QX_AT(kT1E1TimersA)), "T1/E1 timer", entry::p0405,
           countOf(kT1E1TimersA)),
    number(QX_INT(d.t.g_t1e1_timer_spare), "T1/E1 timer", entry::p0405),
    number(QX_INT(d.t.g_t1e1_timers.*QX_AT(kT1E1TimersB)), "T1/E1 timer", entry::p0405,
           countOf(kT1E1TimersB)),
    section(placeholder::p0406),
    number(QX_INT(d.t.g_t1_timers.*QX_AT(kT1Timers)), "T1 timer", entry::p0406, countOf(kT1Timers)),
    section(placeholder::p0407),
    number(QX_INT(d.t.g_e1_timers.*QX_AT(kE1TimersA)), "E1 timer", entry::p0407,
           countOf(kE1TimersA)),
    number(QX_INT(d.t.g_t1_timers.transmit_remove_ring), "T1 timer", entry::p0407),
    number(QX_INT(d.t.g_e1_timers.*QX_AT(kE1TimersB)), "E1 timer", entry::p0407,
           countOf(kE1TimersB)),
};

constexpr Block kCosSectionLinesBlock{1, kCosSectionLines};
// Repeated for each class, so a class's 54 options stay together. The other blocks of this stretch
// run once and walk their values by i alone.
constexpr Block kCosBlock{static_cast<int>(COS_COUNT), kCosClass};
constexpr Block kGroup02Block{1, kGroup02};
constexpr Block kGroup03Block{1, kGroup03};
constexpr Block kGroup04Block{1, kGroup04};
// Holds 0405, 0406 and 0407, with 17, 8 and 17 values, in one run.
constexpr Block kTimerBlock{1, kTimerSections};

}  // namespace

// Appends in the order of the file: the class of service lines, then groups 02XX, 03XX and 04XX.
// None of these steps needs a hook, as their values go straight to their cells.
void appendSystemSteps(std::vector<Step>& steps) {
  for (const Block* b :
       {&kCosSectionLinesBlock, &kCosBlock, &kGroup02Block, &kGroup03Block, &kGroup04Block}) {
    steps.push_back(Step{b});
  }
}

// Separate from appendSystemSteps because these timers come only after the slot configuration. The
// caller has to run it after appendSlotSteps; called along with the other system steps, it would
// put 0405 directly behind 0404 and every line from there on would be taken for another.
void appendTimerSteps(std::vector<Step>& steps) { steps.push_back(Step{&kTimerBlock}); }

}  // namespace qx::datafile
