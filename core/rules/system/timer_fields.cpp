/*
 * Describes the timer setup pages as constant tables and holds the rules that work on them. Each
 * field ties a control id to a database cell, its table entry and, for most visible fields, a
 * range with a replacement value; fields are grouped into boxes, and boxes with a list of hidden
 * fields into pages. Callers fetch a page through its accessor or walk them all through
 * timerPages, then use timerAccepts and timerCorrected on a field's range. timerPageEnabled
 * decides whether a page may be used, and timerPageEntries lists the table entries a page touches.
 */
#include "core/rules/system/timer_fields.h"

#include <algorithm>

#include "core/database/change_flags.h"
#include "core/database/enums.h"

namespace qx::core {
namespace {

using K = TimerControl;

// Builds one visible edit field. `record` and `name` are pasted into db.record.name, so `name`
// must be a member of that record and a misspelt one does not compile. Only three range values are
// passed, so a field that needs zeroAccepted has to be written out in full, as Transmit Remove
// Ring is.
#define QX_TIMER_EDIT(id, entry, record, name, lo, hi, onError, label, unit) \
  TimerField { id, K::Edit, entry, QX_INT_CELL(db.record.name), {lo, hi, onError}, label, unit }
// Builds a field that is not a visible edit: its range and unit are empty, and `kind` says which
// hidden control it is. The optional last argument is the list of choices; __VA_OPT__ adds the
// comma before it only when a list is given.
#define QX_TIMER_HIDDEN(id, kind, entry, record, name, label, ...)                         \
  TimerField {                                                                             \
    id, kind, entry, QX_INT_CELL(db.record.name), {}, label, "" __VA_OPT__(, ) __VA_ARGS__ \
  }

// The order matters: it is the one the trunk field's label spells out, 0 for US, 1 for Norway and
// 2 for Sweden. The trunk and the analog station country fields share this list, so a change here
// reaches both pages.
constexpr const char* kCountries[] = {"US", "Norway", "Sweden"};
constexpr const char* kLoopCurrents[] = {"25 mA", "35 mA"};
constexpr const char* kRingingFrequencies[] = {"25 Hz", "20 Hz", "16 Hz"};

// ---- 0401 System Timers --------------------------------------------------------------------
#define SYS(id, name, lo, hi, onError, label, unit) \
  QX_TIMER_EDIT(id, TIMER_ENTRY_0401, g_system_timers, name, lo, hi, onError, label, unit)
// Text for the screen only. The limits that are enforced are the numbers in each field's row, so a
// changed range needs its unit text changed with it.
constexpr const char* kSec9999 = "Sec. (0-9999)";
// The three numbers of a row are the lowest value, the highest value and the replacement for a
// refused one. Program Lockout Time, for example, takes 30 to 9999, and an entered 29 becomes 30;
// Forced Program Exit has the same limits, but there 29 becomes 120.
const TimerField kSystemFields[] = {
    SYS(1215, park_recall, 0, 9999, 60, "Park Recall", kSec9999),
    SYS(5407, modem_reserve, 0, 9999, 30, "Modem Reserve", kSec9999),
    SYS(1217, transfer_recall, 0, 9999, 20, "Transfer Recall", kSec9999),
    SYS(1218, intercom_interdigit, 0, 9999, 6, "Intercom Inter-Digit", "Sec. (1-9999)"),
    SYS(1219, meet_me_conference, 0, 9999, 30, "Meet Me Conference", kSec9999),
    SYS(1225, dialing_pause, 0, 9999, 1, "Dialing Pause", kSec9999),
    SYS(1226, page_duration, 0, 9999, 30, "Page Duration", kSec9999),
    SYS(1227, door_unlock, 0, 9999, 30, "Door Unlock", kSec9999),
    SYS(5419, dil_no_answer, 0, 9999, 15, "DIL No Answer", kSec9999),
    SYS(5420, trunk_revert, 0, 9999, 15, "Trunk Revert", kSec9999),
    SYS(5421, trunk_delay_ring, 0, 9999, 10, "Trunk Delay Ring", kSec9999),
    SYS(5422, trunk_overflow, 0, 9999, 20, "Trunk Overflow", kSec9999),
    SYS(5423, centrex_feature_key_delay, 0, 9999, 50, "Centrex Feature Key Delay ", kSec9999),
    SYS(1228, acd_ucd_overflow, 0, 9999, 60, "ACD/UCD Overflow", kSec9999),
    SYS(1230, program_lockout_time, 30, 9999, 30, "Program Lockout Time", "Sec. (30-9999)"),
    SYS(1231, forced_program_exit, 30, 9999, 120, "Forced Program Exit", "Sec. (30-9999)"),
    SYS(1232, repeat_dial_retry_time, 1, 99, 30, "Repeat Dial Retry Time", "Sec. (1-99)"),
    SYS(1233, repeat_dial_busy_time, 1, 99, 6, "Repeat Dial Busy Time", "Sec. (1-99)"),
};
#undef SYS
// Hidden fields still name a real cell and entry, so unlike the Inert ones further down they count
// in timerPageEntries.
const TimerField kSystemHidden[] = {
    QX_TIMER_HIDDEN(1229, K::HiddenEdit, TIMER_ENTRY_0401, g_system_timers, password_attempts,
                    "Number of Password Attempts (1-9999)"),
};
// The number closing each box is half its field count, rounded up: 18 fields give 9 here, and the
// 9 fields of the T1 box give 5. Keep the two in step when adding or removing a field.
const TimerBox kSystemBoxes[] = {{"System Timers (0401)", kSystemFields, 9}};

// ---- 0402 Trunk Timers ---------------------------------------------------------------------
#define TRK(id, name, lo, hi, onError, label, unit) \
  QX_TIMER_EDIT(id, TIMER_ENTRY_0402, g_trunk_timers, name, lo, hi, onError, label, unit)
// Values are held in the unit of their row, and the units differ: Forced Idle's 10 counts steps of
// 100 mS and so means one second, while PBX/Centrex Flash's 800 is plain milliseconds. Control ids
// are unique within a page but not across pages; 1488 is Camp On here and Hold Recall on the
// station page, so an id means nothing without its page.
const TimerField kTrunkFields[] = {
    TRK(1488, camp_on, 0, 9999, 60, "Camp On", "Sec. (0-9999)"),
    TRK(1489, line_response, 4, 1020, 100, "Line Response", "x100 mS (4-1020)"),
    TRK(1490, dial_tone_detect, 0, 9999, 10, "Dial Tone Detect", "x100 mS (0-9999)"),
    TRK(1491, pbx_centrex_flash, 16, 4080, 800, "PBX/Centrex Flash", "mS (16-4080)"),
    TRK(1492, flash_disconnect, 16, 4080, 2496, "Flash Disconnect", "mS (16-4080)"),
    TRK(1493, forced_idle, 10, 9999, 10, "Forced Idle", "x100 mS (10-9999)"),
    TRK(1494, pbx_pause, 0, 9999, 0, "PBX Pause", "Sec. (0-9999)"),
    TRK(1495, min_ring_detection, 8, 2040, 104, "Minimum Ring Detection", "mS (8-2040)"),
    TRK(1496, dial_pulse_make, 4, 1020, 40, "Dial Pulse Make", "mS (4-1020)"),
    TRK(1497, dial_pulse_break, 4, 1020, 60, "Dial Pulse Break", "mS (4-1020)"),
    TRK(1508, dial_pulse_interdigit, 100, 9999, 800, "Dial Pulse Interdigit", "mS (100-9999)"),
    TRK(1509, manual_dtmf_on, 10, 2550, 150, "Manual DTMF Tone ON", "mS (10-2550)"),
    TRK(1512, manual_dtmf_off, 10, 2550, 100, "Manual DTMF Tone OFF", "mS (10-2550)"),
    TRK(1513, speed_dial_dtmf_on, 10, 2550, 100, "Speed Dial DTMF Tone ON ", "mS (10-2550)"),
    TRK(1498, speed_dial_dtmf_off, 10, 2550, 100, "Speed Dial DTMF Tone OFF ", "mS (10-2550)"),
    TRK(1499, loop_current_detection, 4, 1020, 800, "Loop Current Detection", "mS (4-1020)"),
    TRK(1502, far_end_disconnect, 4, 1020, 300, "Far End Disconnect", "mS (4-1020)"),
    TRK(1503, min_single_ring_detect, 8, 2040, 1216, "Min. Single Ring Detection", "mS (8-2040)"),
    TRK(1504, min_double_ring_off, 8, 2040, 288, "Min. Double Ring Detection Off", "mS (8-2040)"),
    TRK(1505, max_double_ring_off, 8, 2040, 576, "Max. Double Ring Detection Off", "mS (8-2040)"),
    TRK(1506, ring_signal_end_detect, 64, 16320, 6016, "Ringing Signal End Detect ",
        "mS (64-16320)"),
    TRK(1507, caller_id_detection, 64, 16320, 2944, "Caller ID Detection", "mS (64-16320)"),
    TRK(1510, ground_start, 16, 4080, 800, "Ground Start", "mS (16-4080)"),
    TRK(1511, pause, 64, 16320, 3008, "Pause", "mS (64-16320)"),
    TRK(1514, dial_pulse_mute, 4, 1020, 8, "Dial Pulse Mute", "mS (4-1020)"),
    TRK(1515, pf_recovery_detect, 64, 16320, 3008, "P.F. Recovery Detect", "mS (64-16320)"),
};
#undef TRK
// The check field needs no choices, as its label explains both values; the list field takes its
// choices from kCountries.
const TimerField kTrunkHidden[] = {
    QX_TIMER_HIDDEN(1500, K::HiddenCheck, TIMER_ENTRY_0402, g_trunk_timers, codec_method,
                    "                    CODEC Digitizing Method (0=Mu law, 1=A law)"),
    QX_TIMER_HIDDEN(1501, K::HiddenList, TIMER_ENTRY_0402, g_trunk_timers, country,
                    "Int'l Rotary Disk Setting  (0=US, 1=Norsk, 2= Svensk)", kCountries),
};
const TimerBox kTrunkBoxes[] = {{"Trunk Timers (0402)", kTrunkFields, 13}};

// ---- 0403 Station Timers, 0404 Analog Station Timers --------------------------------------
#define STN(id, name, lo, hi, onError, label, unit) \
  QX_TIMER_EDIT(id, TIMER_ENTRY_0403, g_station_timers, name, lo, hi, onError, label, unit)
// This table and kAnalogFields end up on the same page, so their control ids must not collide with
// each other or with those in kStationHidden, although they belong to two different records.
const TimerField kStationFields[] = {
    STN(1488, hold_recall, 0, 9999, 60, "Hold Recall", kSec9999),
    STN(1489, exclusive_hold, 0, 9999, 90, "Exclusive Hold", kSec9999),
    STN(1490, camp_on, 0, 9999, 60, "Camp On", kSec9999),
    STN(1491, call_forward_no_answer, 0, 9999, 10, "Call Forward Ring No Answer", kSec9999),
    STN(1492, call_wait_tone_interval, 0, 9999, 10, "Call Wait Tone Interval", kSec9999),
    STN(1493, call_coverage_delay, 0, 9999, 10, "Call Coverage Delay", kSec9999),
    STN(1494, hook_flash_transfer, 0, 9999, 2, "Hook Flash Transfer", kSec9999),
    STN(1495, hook_flash_disconnect, 0, 9999, 12, "Hook Flash Disconnect", kSec9999),
    STN(1496, extended_rings, 0, 9999, 20, "Number of Extended Rings ", kSec9999),
    STN(1497, drop_pulse_send, 0, 9999, 300, "Drop Pulse Send", "mS (0-9999)"),
    STN(1508, dtmf_detect, 0, 9999, 70, "DTMF Detect", "mS (0-9999)"),
    STN(1509, ring_no_answer_hunt, 0, 9999, 10, "Ring No Answer Hunt", kSec9999),
};
#undef STN
#define ANA(id, name, lo, hi, onError, label, unit) \
  QX_TIMER_EDIT(id, TIMER_ENTRY_0404, g_analog_station_timers, name, lo, hi, onError, label, unit)
// Unit texts shared by several rows, each matching one pair of limits: rows with kMs1275 run from
// 5 to 1275, and rows with kMs12750 from 50 to 12750.
constexpr const char* kMs1275 = "mS (5-1275)";
constexpr const char* kMs12750 = "mS (50-12750)";
const TimerField kAnalogFields[] = {
    ANA(1499, min_break, 5, 1275, 10, "Minimum Break", kMs1275),
    ANA(1500, max_break, 5, 1275, 100, "Maximum Break", kMs1275),
    ANA(1501, min_make, 5, 1275, 10, "Minimum Make", kMs1275),
    ANA(1502, max_make, 5, 1275, 100, "Maximum Make", kMs1275),
    ANA(5589, dial_pulse_guard, 5, 1275, 350, "Dial Pulse Guard", kMs1275),
    ANA(1512, loop_disconnect, 50, 12750, 2000, "Loop Disconnect", kMs12750),
    ANA(1503, min_hook_flash, 5, 1275, 105, "Minimum Hook Flash", kMs1275),
    ANA(1504, max_hook_flash, 5, 1275, 1000, "Maximum Hook Flash", kMs1275),
    ANA(1511, min_off_hook, 5, 1275, 105, "Minimum Off-Hook", kMs1275),
    ANA(5588, off_hook_guard, 5, 1275, 300, "Off-Hook Guard", kMs1275),
    ANA(1513, ring_message_wait_period, 50, 12750, 750, "Ring Message Wait Period", kMs12750),
};
#undef ANA
// Passes a choice list on as the variadic argument of QX_TIMER_HIDDEN. Without one, __VA_OPT__
// drops the comma as well, so the field simply has no choices.
#define ANA_HIDDEN(id, kind, name, label, ...)                               \
  QX_TIMER_HIDDEN(id, kind, TIMER_ENTRY_0404, g_analog_station_timers, name, \
                  label __VA_OPT__(, ) __VA_ARGS__)
// One hidden list serves the whole station page, but its fields all belong to the analog record
// and entry 0404.
const TimerField kStationHidden[] = {
    ANA_HIDDEN(1498, K::HiddenEdit, rotary_dial_type, "02 - Rotary Dial Type"),
    ANA_HIDDEN(1096, K::HiddenList, country, "01 - Country Data", kCountries),
    ANA_HIDDEN(1097, K::HiddenList, loop_current, "Loop Current", kLoopCurrents),
    ANA_HIDDEN(1098, K::HiddenList, ringing_frequency, "04 - Ringing Frequency",
               kRingingFrequencies),
    ANA_HIDDEN(1510, K::HiddenEdit, min_ground_flash, "Minimum Ground Flash"),
};
#undef ANA_HIDDEN
// Two boxes with two different entries on one page, so timerPageEntries returns both 0403 and 0404
// for it. The boxes hold 12 and 11 fields, and both come to 6 by the halving rule.
const TimerBox kStationBoxes[] = {{"Station Timers (0403)", kStationFields, 6},
                                  {"Analog Station Timers (0404)", kAnalogFields, 6}};

// ---- 0405 T1/E1 Timers ---------------------------------------------------------------------
#define T1E1(id, name, lo, hi, onError, label, unit) \
  QX_TIMER_EDIT(id, TIMER_ENTRY_0405, g_t1e1_timers, name, lo, hi, onError, label, unit)
// Each unit text goes with one pair of limits in the three tables that use them: 4 to 1020, 8 to
// 2040, 16 to 4080 and 64 to 16320. Changing a row's limits therefore means choosing another text
// too.
constexpr const char* kMs1020 = "mS (4-1020)";
constexpr const char* kMs2040 = "mS (8-2040)";
constexpr const char* kMs4080 = "mS (16-4080)";
constexpr const char* kMs16320 = "mS (64-16320)";
// Minimum and maximum of a pair are independent rows, each checked against its own limits only;
// Receive Flash Min. and Max., for example, are not compared with each other by timerAccepts.
const TimerField kT1E1Fields[] = {
    T1E1(1488, loop_detect, 16, 4080, 48, "Loop Detect", kMs4080),
    T1E1(1489, pause_time, 64, 16320, 3008, "Pause Time", kMs16320),
    T1E1(1497, transmit_answer, 8, 2040, 304, "Transmit Answer", kMs2040),
    T1E1(1508, receive_answer_min, 8, 2040, 200, "Receive Answer Min.", kMs2040),
    T1E1(1509, receive_answer_max, 8, 2040, 400, "Receive Answer Max.", kMs2040),
    T1E1(1498, transmit_flash, 16, 4080, 800, "Transmit Flash", kMs4080),
    T1E1(1499, receive_flash_min, 16, 4080, 640, "Receive Flash Min.", kMs4080),
    T1E1(1502, receive_flash_max, 16, 4080, 1008, "Receive Flash Max.", kMs4080),
    T1E1(1490, transmit_dp_break, 4, 1020, 60, "Transmit DP Break", kMs1020),
    T1E1(1491, transmit_dp_make, 4, 1020, 40, "Transmit DP Make", kMs1020),
    T1E1(1492, transmit_dp_interdigit, 16, 4080, 800, "Transmit DP Interdigit", kMs4080),
    T1E1(1493, receive_dp_make_min, 4, 1020, 12, "Receive DP Make Min.", kMs1020),
    T1E1(1494, receive_dp_make_max, 4, 1020, 76, "Receive DP Make Max.", kMs1020),
    T1E1(1495, receive_dp_break_min, 4, 1020, 20, "Receive DP Break Min.", kMs1020),
    T1E1(1496, receive_dp_break_max, 4, 1020, 104, "Receive DP Break Max.", kMs1020),
    T1E1(1512, receive_clear_signal, 16, 4080, 400, "Receive Clear Signal", kMs4080),
};
#undef T1E1
// Not carried by the wire: it lives in the data file only.
const TimerField kT1E1Hidden[] = {
    {1513,
     K::HiddenEdit,
     TIMER_ENTRY_0405,
     QX_INT_CELL(db.g_t1e1_timer_spare),
     {},
     "Transmit Clear Signal (16-4080 mS.)",
     ""},
};
const TimerBox kT1E1Boxes[] = {{"T1/E1 Timers (0405)", kT1E1Fields, 8}};

// ---- 0406 T1 Timers ------------------------------------------------------------------------
#define T1(id, name, lo, hi, onError, label, unit) \
  QX_TIMER_EDIT(id, TIMER_ENTRY_0406, g_t1_timers, name, lo, hi, onError, label, unit)
// The last row is spelled out because it needs the fourth range value, zeroAccepted. Its limits
// are 4 to 1020 with 0 allowed besides, and refused values become 0: an entered 0 or 4 stays,
// while 2 and 1021 both turn into 0.
const TimerField kT1Fields[] = {
    T1(1500, ring_detect, 8, 2040, 104, "Ring Detect", kMs2040),
    T1(1501, single_ring_detect_min, 8, 2040, 504, "Single Ring Detect Min.", kMs2040),
    T1(1506, double_ring_off_min, 4, 1020, 104, "Double Ring Off Min.", kMs1020),
    T1(1510, double_ring_off_max, 4, 1020, 304, "Double Ring Off Max.", kMs1020),
    T1(1511, ring_stop_detect, 64, 16320, 6016, "Ring Stop Detect", kMs16320),
    T1(1503, transmit_wink, 4, 1020, 152, "Transmit Wink", kMs1020),
    T1(1504, receive_wink_min, 4, 1020, 100, "Receive Wink Min.", kMs1020),
    T1(1505, receive_wink_max, 4, 1020, 300, "Receive Wink Max.", kMs1020),
    {1498,
     K::Edit,
     TIMER_ENTRY_0406,
     QX_INT_CELL(db.g_t1_timers.transmit_remove_ring),
     {4, 1020, 0, true},
     "Transmit Remove Ring",
     "mS (0, 4-1020)"},
};
#undef T1
const TimerBox kT1Boxes[] = {{"T1 Timers (0406)", kT1Fields, 5}};

// ---- 0407 E1 Timers, 0408 MFC Timers -------------------------------------------------------
#define E1(id, name, lo, hi, onError, label, unit) \
  QX_TIMER_EDIT(id, TIMER_ENTRY_0407, g_e1_timers, name, lo, hi, onError, label, unit)
const TimerField kE1Fields[] = {
    E1(1488, transmit_force_release, 16, 4080, 800, "Transmit Force Release", kMs4080),
    E1(1514, transmit_clear_signal, 16, 4080, 1008, "Transmit Clear Signal", kMs4080),
    E1(1515, transmit_seize_signal, 8, 2040, 800, "Transmit Seize Signal", kMs2040),
    E1(1489, transmit_double_answer, 64, 16320, 2048, "Transmit Double Answer", kMs16320),
    E1(1490, receive_double_answer_min, 64, 16320, 1536, "Receive Double Answer Min.", kMs16320),
    E1(1491, receive_double_answer_max, 64, 16320, 3008, "Receive Double Answer Max .", kMs16320),
    E1(1512, receive_line_block_min, 64, 16320, 2048, "Receive Line Block Min.", kMs16320),
    E1(1513, receive_line_block_recover, 64, 16320, 2048, "Receive Line Block Recover", kMs16320),
    E1(1492, transmit_seize_ack, 4, 1020, 100, "Transmit Seize Ack.", kMs1020),
    E1(1493, receive_seize_ack_min, 4, 1020, 100, "Receive Seize Ack. Min.", kMs1020),
    E1(1494, receive_seize_ack_max, 4, 1020, 300, "Receive Seize Ack. Max.", kMs1020),
    E1(1495, transmit_digit_ack, 4, 1020, 100, "Transmit Digit Ack.", kMs1020),
    E1(1496, receive_digit_ack_min, 4, 1020, 100, "Receive Digit Ack. Min.", kMs1020),
    E1(1497, receive_digit_ack_max, 4, 1020, 300, "Receive Digit Ack. Max.", kMs1020),
    E1(1508, receive_meter_pulse_min, 4, 1020, 100, "Receive Meter Pulse Min.", kMs1020),
    E1(1509, receive_meter_pulse_max, 4, 1020, 300, "Receive Meter Pulse Max.", kMs1020),
};
#undef E1
// Takes no replacement value, because the rows built with it share 12, which lies inside their 1
// to 32 range.
#define MFC(id, name, lo, hi, label, unit) \
  QX_TIMER_EDIT(id, TIMER_ENTRY_0408, g_mfc_timers, name, lo, hi, 12, label, unit)
constexpr const char* kSec32 = "Sec. (1-32)";
// GA Pulse Time bypasses the MFC macro since 12 would fall outside its 50 to 600 range; it is in
// milliseconds and falls back to 100, so an entered 40 becomes 100.
const TimerField kMfcFields[] = {
    MFC(1502, ga_response, 1, 32, "GA Response", kSec32),
    MFC(1507, ga_tone_complete, 1, 32, "GA Tone Complete", kSec32),
    MFC(1516, gb_response, 1, 32, "GB Response", kSec32),
    MFC(1517, gb_tone_complete, 1, 32, "GB Tone Complete", kSec32),
    MFC(1518, gc_response, 1, 32, "GC Response", kSec32),
    MFC(1519, gc_tone_complete, 1, 32, "GC Tone Complete", kSec32),
    MFC(1520, gi_signal, 1, 32, "GI Signal", kSec32),
    MFC(1521, gi_tone_complete, 1, 32, "GI Tone Complete", kSec32),
    MFC(1522, gii_signal, 1, 32, "GII Signal", kSec32),
    QX_TIMER_EDIT(1523, TIMER_ENTRY_0408, g_mfc_timers, ga_pulse_time, 50, 600, 100,
                  "GA Pulse Time", "mS (50-600)"),
};
#undef MFC
// The T1 Timers page's numbers, hidden on this page: they hold nothing of any table.
#define INERT(id) \
  TimerField { id, K::Inert, TIMER_ENTRY_0406, nullptr, {}, "", "" }
// These have a null cell, so code that walks a page's fields must test for K::Inert before it uses
// the cell. Their entry reads 0406 although the page shows 0407 and 0408, which is why
// timerPageEntries leaves them out.
const TimerField kE1Hidden[] = {INERT(1498), INERT(1499), INERT(1500), INERT(1501), INERT(1503),
                                INERT(1504), INERT(1505), INERT(1506), INERT(1510), INERT(1511)};
#undef INERT
const TimerBox kE1Boxes[] = {{"E1 Timers (0407)", kE1Fields, 8},
                             {"MFC Timers (0408)", kMfcFields, 5}};

#undef QX_TIMER_EDIT
#undef QX_TIMER_HIDDEN

// The enabling rule is ByModel for the pages of entries 0401 to 0404 and AllEight for those of
// 0405 to 0408; timerPageEnabled gives the two their meaning. The closing number of a ByModel page
// is the control id of its first field, here 1215 for Park Recall, and 0 on the AllEight pages.
const TimerPageDef kSystemPage{628,           "System Timers",        kSystemBoxes,
                               kSystemHidden, TimerEnabling::ByModel, 1215};
const TimerPageDef kTrunkPage{434,          "Trunk Timers",         kTrunkBoxes,
                              kTrunkHidden, TimerEnabling::ByModel, 1488};
const TimerPageDef kStationPage{
    632, "Station Timers", kStationBoxes, kStationHidden, TimerEnabling::ByModel, 1488};
const TimerPageDef kT1E1Page{806,         "T1/E1 Timers",          kT1E1Boxes,
                             kT1E1Hidden, TimerEnabling::AllEight, 0};
// The only page without hidden fields, hence the empty list.
const TimerPageDef kT1Page{921, "T1 Timers", kT1Boxes, {}, TimerEnabling::AllEight, 0};
const TimerPageDef kE1Page{816, "E1 Timers", kE1Boxes, kE1Hidden, TimerEnabling::AllEight, 0};

// Holds pointers to the page objects above, so the accessors and timerPages hand out the very same
// objects. The order follows the entry numbers, from 0401 to 0408.
const TimerPageDef* const kPages[] = {&kSystemPage, &kTrunkPage, &kStationPage,
                                      &kT1E1Page,   &kT1Page,    &kE1Page};

}  // namespace

// This accessor and those below return references to constants with static lifetime, so callers
// may keep them, as they may keep the span from timerPages.
const TimerPageDef& systemTimersPage() { return kSystemPage; }
const TimerPageDef& trunkTimersPage() { return kTrunkPage; }
const TimerPageDef& stationTimersPage() { return kStationPage; }
const TimerPageDef& t1e1TimersPage() { return kT1E1Page; }
const TimerPageDef& t1TimersPage() { return kT1Page; }
const TimerPageDef& e1TimersPage() { return kE1Page; }
std::span<const TimerPageDef* const> timerPages() { return kPages; }

// Both limits are inclusive, and zeroAccepted adds 0 as a single value below the range. With {4,
// 1020, 0, true}, 0, 4 and 1020 pass, while 3 does not.
bool timerAccepts(const TimerRange& range, int value) {
  return (value >= range.min && value <= range.max) || (range.zeroAccepted && value == 0);
}

// A refused value is replaced by onError, not moved to the nearest limit: with 16 to 4080 and 800,
// both 10 and 5000 become 800. In the tables above each onError is itself accepted by its range,
// so correcting a value twice changes nothing more; a new row should keep to that.
int timerCorrected(const TimerRange& range, int value) {
  return timerAccepts(range, value) ? value : range.onError;
}

// Decides from the page's rule, the model and the connection whether a page can be used. The order
// of the tests matters: the model is ruled out first, so an AllEight page stays disabled on
// MODEL_QX1000 even offline, and the received flags count only while online.
bool timerPageEnabled(TimerEnabling rule, int model, bool online) {
  if (rule == TimerEnabling::AllEight && model == MODEL_QX1000) return false;
  if (!online) return true;
  // The smaller count applies only to ByModel pages on MODEL_QX1000, which wait for 0401 to 0404;
  // on other models even the System Timers page waits for all eight entries.
  const int count = rule == TimerEnabling::ByModel && model == MODEL_QX1000 ? 4 : 8;
  for (int i = 0; i < count; ++i) {
    // Relies on the flags of 0401 to 0408 having consecutive numbers from RECEIVED_0401, so that i
    // = 7 reaches 0408. A flag with a value other than 1 counts as not received, and one such flag
    // disables the page.
    if (g_program_received.get(RECEIVED_0401 + i) != 1) return false;
  }
  return true;
}

// Collects the entry of each field and reduces the list to distinct entries in ascending order.
// The system page's 18 edits and its hidden field yield the single entry 0401.
std::vector<int> timerPageEntries(const TimerPageDef& page) {
  std::vector<int> entries;
  forEachTimerField(page, [&](const TimerField& f) {
    // Without this test the E1 page would also report 0406, which its Inert fields carry but do
    // not use.
    if (f.kind != TimerControl::Inert) entries.push_back(f.entry);
  });
  // std::unique drops only neighbouring duplicates, so the list has to be sorted first.
  std::sort(entries.begin(), entries.end());
  entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
  return entries;
}

}  // namespace qx::core
