// Programs 0401 to 0408, the timers: one item per timer, 16 bits high byte first, a few
// one-byte choices among them.
#include "core/database/comm_state.h"
#include "core/programs/system_programs.h"

namespace qx::programs {
namespace {

// Ties eight groups of database settings to their places in the frames exchanged with the system,
// and gives each group a receive and a send entry point. A constant field table lists the cells of
// one record, timer() joins it with its flags and answer length into a ProgramDef, and kTimers
// holds the results in number order. An entry point looks up its definition through def() and
// hands it, with the session, to receiveProgram or sendProgram. The tables never change at run
// time; the settings and the receive error are reached through the database and the session.
#define QX_TIMER(record, item, name) wordField(item, 0, QX_INT_CELL(db.record.name))
// The 0 is the byte offset within the item, as each item here holds a single value. One byte can
// carry 0 to 255 and a timer's word 0 to 65535, so changing an entry from one macro to the other
// changes both its range and the item's size in the frame.
#define QX_CHOICE(record, item, name) byteField(item, 0, QX_INT_CELL(db.record.name))

// The item number is written out in each entry, so it is this number, not the member name, that
// ties a cell to its place in the frame. A value of 300 is 0x012C and travels as 01 2C. The
// nineteen items here are all words, 38 bytes of values.
constexpr Field kFields0401[] = {
    QX_TIMER(g_system_timers, 0, park_recall),
    QX_TIMER(g_system_timers, 1, modem_reserve),
    QX_TIMER(g_system_timers, 2, transfer_recall),
    QX_TIMER(g_system_timers, 3, intercom_interdigit),
    QX_TIMER(g_system_timers, 4, meet_me_conference),
    QX_TIMER(g_system_timers, 5, dialing_pause),
    QX_TIMER(g_system_timers, 6, page_duration),
    QX_TIMER(g_system_timers, 7, door_unlock),
    QX_TIMER(g_system_timers, 8, dil_no_answer),
    QX_TIMER(g_system_timers, 9, trunk_revert),
    QX_TIMER(g_system_timers, 10, trunk_delay_ring),
    QX_TIMER(g_system_timers, 11, trunk_overflow),
    QX_TIMER(g_system_timers, 12, centrex_feature_key_delay),
    QX_TIMER(g_system_timers, 13, acd_ucd_overflow),
    QX_TIMER(g_system_timers, 14, password_attempts),
    QX_TIMER(g_system_timers, 15, program_lockout_time),
    QX_TIMER(g_system_timers, 16, forced_program_exit),
    QX_TIMER(g_system_timers, 17, repeat_dial_retry_time),
    QX_TIMER(g_system_timers, 18, repeat_dial_busy_time),
};

// Items 16 and 17 are single bytes in the middle of the words, so a value's position is not simply
// twice its item number: 16 words and 2 bytes, 34 bytes of values, come before item 18.
constexpr Field kFields0402[] = {
    QX_TIMER(g_trunk_timers, 0, camp_on),
    QX_TIMER(g_trunk_timers, 1, line_response),
    QX_TIMER(g_trunk_timers, 2, dial_tone_detect),
    QX_TIMER(g_trunk_timers, 3, pbx_centrex_flash),
    QX_TIMER(g_trunk_timers, 4, flash_disconnect),
    QX_TIMER(g_trunk_timers, 5, forced_idle),
    QX_TIMER(g_trunk_timers, 6, pbx_pause),
    QX_TIMER(g_trunk_timers, 7, min_ring_detection),
    QX_TIMER(g_trunk_timers, 8, dial_pulse_make),
    QX_TIMER(g_trunk_timers, 9, dial_pulse_break),
    QX_TIMER(g_trunk_timers, 10, dial_pulse_interdigit),
    QX_TIMER(g_trunk_timers, 11, manual_dtmf_on),
    QX_TIMER(g_trunk_timers, 12, manual_dtmf_off),
    QX_TIMER(g_trunk_timers, 13, speed_dial_dtmf_on),
    QX_TIMER(g_trunk_timers, 14, speed_dial_dtmf_off),
    QX_TIMER(g_trunk_timers, 15, loop_current_detection),
    QX_CHOICE(g_trunk_timers, 16, codec_method),
    QX_CHOICE(g_trunk_timers, 17, country),
    QX_TIMER(g_trunk_timers, 18, far_end_disconnect),
    QX_TIMER(g_trunk_timers, 19, min_single_ring_detect),
    QX_TIMER(g_trunk_timers, 20, min_double_ring_off),
    QX_TIMER(g_trunk_timers, 21, max_double_ring_off),
    QX_TIMER(g_trunk_timers, 22, ring_signal_end_detect),
    QX_TIMER(g_trunk_timers, 23, caller_id_detection),
    QX_TIMER(g_trunk_timers, 24, ground_start),
    QX_TIMER(g_trunk_timers, 25, pause),
    QX_TIMER(g_trunk_timers, 26, dial_pulse_mute),
    QX_TIMER(g_trunk_timers, 27, pf_recovery_detect),
};

// The camp_on of item 2 is a cell of g_station_timers, separate from the camp_on that 0402 keeps
// in g_trunk_timers; setting one leaves the other as it was.
constexpr Field kFields0403[] = {
    QX_TIMER(g_station_timers, 0, hold_recall),
    QX_TIMER(g_station_timers, 1, exclusive_hold),
    QX_TIMER(g_station_timers, 2, camp_on),
    QX_TIMER(g_station_timers, 3, call_forward_no_answer),
    QX_TIMER(g_station_timers, 4, call_wait_tone_interval),
    QX_TIMER(g_station_timers, 5, call_coverage_delay),
    QX_TIMER(g_station_timers, 6, hook_flash_transfer),
    QX_TIMER(g_station_timers, 7, hook_flash_disconnect),
    QX_TIMER(g_station_timers, 8, extended_rings),
    QX_TIMER(g_station_timers, 9, drop_pulse_send),
    QX_TIMER(g_station_timers, 10, dtmf_detect),
    QX_TIMER(g_station_timers, 11, ring_no_answer_hunt),
};

// Items 1 to 3 are the one-byte entries; item 0 is a full word although it is named a type. The
// country here is a different cell from the country of 0402.
constexpr Field kFields0404[] = {
    QX_TIMER(g_analog_station_timers, 0, rotary_dial_type),
    QX_CHOICE(g_analog_station_timers, 1, country),
    QX_CHOICE(g_analog_station_timers, 2, loop_current),
    QX_CHOICE(g_analog_station_timers, 3, ringing_frequency),
    QX_TIMER(g_analog_station_timers, 4, min_break),
    QX_TIMER(g_analog_station_timers, 5, max_break),
    QX_TIMER(g_analog_station_timers, 6, min_make),
    QX_TIMER(g_analog_station_timers, 7, max_make),
    QX_TIMER(g_analog_station_timers, 8, min_hook_flash),
    QX_TIMER(g_analog_station_timers, 9, max_hook_flash),
    QX_TIMER(g_analog_station_timers, 10, min_ground_flash),
    QX_TIMER(g_analog_station_timers, 11, min_off_hook),
    QX_TIMER(g_analog_station_timers, 12, off_hook_guard),
    QX_TIMER(g_analog_station_timers, 13, dial_pulse_guard),
    QX_TIMER(g_analog_station_timers, 14, loop_disconnect),
    QX_TIMER(g_analog_station_timers, 15, ring_message_wait_period),
};

// The lower and upper limits of a received signal are separate items, such as 5 and 6, and the
// table sets no rule between the two values.
constexpr Field kFields0405[] = {
    QX_TIMER(g_t1e1_timers, 0, loop_detect),
    QX_TIMER(g_t1e1_timers, 1, pause_time),
    QX_TIMER(g_t1e1_timers, 2, transmit_dp_break),
    QX_TIMER(g_t1e1_timers, 3, transmit_dp_make),
    QX_TIMER(g_t1e1_timers, 4, transmit_dp_interdigit),
    QX_TIMER(g_t1e1_timers, 5, receive_dp_make_min),
    QX_TIMER(g_t1e1_timers, 6, receive_dp_make_max),
    QX_TIMER(g_t1e1_timers, 7, receive_dp_break_min),
    QX_TIMER(g_t1e1_timers, 8, receive_dp_break_max),
    QX_TIMER(g_t1e1_timers, 9, transmit_answer),
    QX_TIMER(g_t1e1_timers, 10, receive_answer_min),
    QX_TIMER(g_t1e1_timers, 11, receive_answer_max),
    QX_TIMER(g_t1e1_timers, 12, receive_clear_signal),
    QX_TIMER(g_t1e1_timers, 13, transmit_flash),
    QX_TIMER(g_t1e1_timers, 14, receive_flash_min),
    QX_TIMER(g_t1e1_timers, 15, receive_flash_max),
};

// Nine words, 18 bytes of values, the shortest table of the eight.
constexpr Field kFields0406[] = {
    QX_TIMER(g_t1_timers, 0, ring_detect),
    QX_TIMER(g_t1_timers, 1, single_ring_detect_min),
    QX_TIMER(g_t1_timers, 2, double_ring_off_min),
    QX_TIMER(g_t1_timers, 3, double_ring_off_max),
    QX_TIMER(g_t1_timers, 4, ring_stop_detect),
    QX_TIMER(g_t1_timers, 5, transmit_wink),
    QX_TIMER(g_t1_timers, 6, receive_wink_min),
    QX_TIMER(g_t1_timers, 7, receive_wink_max),
    QX_TIMER(g_t1_timers, 8, transmit_remove_ring),
};

// Items 12 and 13 sit together like the min and max pairs above them, but the second is a recover
// time and not an upper limit.
constexpr Field kFields0407[] = {
    QX_TIMER(g_e1_timers, 0, transmit_force_release),
    QX_TIMER(g_e1_timers, 1, transmit_double_answer),
    QX_TIMER(g_e1_timers, 2, receive_double_answer_min),
    QX_TIMER(g_e1_timers, 3, receive_double_answer_max),
    QX_TIMER(g_e1_timers, 4, transmit_seize_ack),
    QX_TIMER(g_e1_timers, 5, receive_seize_ack_min),
    QX_TIMER(g_e1_timers, 6, receive_seize_ack_max),
    QX_TIMER(g_e1_timers, 7, transmit_digit_ack),
    QX_TIMER(g_e1_timers, 8, receive_digit_ack_min),
    QX_TIMER(g_e1_timers, 9, receive_digit_ack_max),
    QX_TIMER(g_e1_timers, 10, receive_meter_pulse_min),
    QX_TIMER(g_e1_timers, 11, receive_meter_pulse_max),
    QX_TIMER(g_e1_timers, 12, receive_line_block_min),
    QX_TIMER(g_e1_timers, 13, receive_line_block_recover),
    QX_TIMER(g_e1_timers, 14, transmit_clear_signal),
    QX_TIMER(g_e1_timers, 15, transmit_seize_signal),
};

// Two entries share a source line, yet each is still an item of its own, numbered 0 to 9.
constexpr Field kFields0408[] = {
    QX_TIMER(g_mfc_timers, 0, ga_response), QX_TIMER(g_mfc_timers, 1, ga_tone_complete),
    QX_TIMER(g_mfc_timers, 2, gb_response), QX_TIMER(g_mfc_timers, 3, gb_tone_complete),
    QX_TIMER(g_mfc_timers, 4, gc_response), QX_TIMER(g_mfc_timers, 5, gc_tone_complete),
    QX_TIMER(g_mfc_timers, 6, gi_signal),   QX_TIMER(g_mfc_timers, 7, gi_tone_complete),
    QX_TIMER(g_mfc_timers, 8, gii_signal),  QX_TIMER(g_mfc_timers, 9, ga_pulse_time),
};

#undef QX_TIMER
#undef QX_CHOICE

// One family: the record, the answer length and the flag entries differ. The change-flag
// entries of 0406 and 0408 are the ones the send table tests.
constexpr ProgramDef timer(int number, std::span<const Field> fields, std::uint16_t answer,
                           int page, int changed) {
  // The received flag is found by distance from the first one, so 0408 gets RECEIVED_0401 + 7;
  // this holds only while the eight flags stay consecutive and in program order. The page and
  // change entries are pairs, and both halves take the same flag because one program has one of
  // each. The answer length is passed in and not worked out from the fields: 0406 with 18 bytes of
  // values and 0408 with 20 both give 43, so a new field does not adjust it.
  return ProgramDef{.program = {number},
                    .layout = {fields},
                    .receivedFlag = qx::core::RECEIVED_0401 + (number - 401),
                    .answerLength = answer,
                    .pageModified = {page, page},
                    .programChanged = {changed, changed}};
}

// The order matters, because def() finds an entry by its position: 404 must stay at index 3. The
// page flags count up from PAGE_MODIFIED_0401 and so must be consecutive as well, while the change
// flags are named one by one and need not be.
constexpr ProgramDef kTimers[] = {
    timer(401, kFields0401, 47, qx::core::PAGE_MODIFIED_0401, qx::core::CHANGED_0401),
    timer(402, kFields0402, 67, qx::core::PAGE_MODIFIED_0401 + 1, qx::core::CHANGED_0402),
    timer(403, kFields0403, 35, qx::core::PAGE_MODIFIED_0401 + 2, qx::core::CHANGED_0403),
    timer(404, kFields0404, 44, qx::core::PAGE_MODIFIED_0401 + 3, qx::core::CHANGED_0404),
    timer(405, kFields0405, 44, qx::core::PAGE_MODIFIED_0401 + 4, qx::core::CHANGED_0405),
    timer(406, kFields0406, 43, qx::core::PAGE_MODIFIED_0401 + 5, qx::core::CHANGED_0406),
    timer(407, kFields0407, 44, qx::core::PAGE_MODIFIED_0401 + 6, qx::core::CHANGED_0407),
    timer(408, kFields0408, 43, qx::core::PAGE_MODIFIED_0401 + 7, qx::core::CHANGED_0408),
};

// There is no range check, so the number must be 401 to 408: 400 would give index -1 and 409 would
// give 8, one past the last entry. The callers here pass fixed numbers or test the range first.
const ProgramDef& def(int number) { return kTimers[number - 401]; }

// The T1/E1 and MFC timers exist on the QX2000 only; the QX1000 is never asked for them.
ReceiveOutcome receiveLargeModelTimer(ProgramSession& s, int number) {
  // Once a receive error is set, the program is skipped before the model is looked at and before
  // anything is asked of the system.
  if (s.comm.g_receive_error.load()) return ReceiveOutcome::Skipped;
  if (s.model() == MODEL_QX1000) return ReceiveOutcome::Skipped;
  return receiveProgram(s, def(number));
}

}  // namespace

// The range test comes before def(), which relies on it. A number outside the family gives a null
// pointer, so the caller can tell that the program is not a timer. The second argument is ignored,
// since the definitions do not differ by model. The pointer leads into the constant table, stays
// valid for the whole run and is not the caller's to free.
const ProgramDef* timerDef(int program, int) {
  return (program >= 401 && program <= 408) ? &def(program) : nullptr;
}

// Programs 0401 to 0404 go straight to receiveProgram on either model.
ReceiveOutcome ReceiveProgram0401(ProgramSession& s) { return receiveProgram(s, def(401)); }
ReceiveOutcome ReceiveProgram0402(ProgramSession& s) { return receiveProgram(s, def(402)); }
ReceiveOutcome ReceiveProgram0403(ProgramSession& s) { return receiveProgram(s, def(403)); }
ReceiveOutcome ReceiveProgram0404(ProgramSession& s) { return receiveProgram(s, def(404)); }
// From here on the number itself is passed, because the helper decides whether to skip before it
// looks up the definition.
ReceiveOutcome ReceiveProgram0405(ProgramSession& s) { return receiveLargeModelTimer(s, 405); }
ReceiveOutcome ReceiveProgram0406(ProgramSession& s) { return receiveLargeModelTimer(s, 406); }
ReceiveOutcome ReceiveProgram0407(ProgramSession& s) { return receiveLargeModelTimer(s, 407); }
ReceiveOutcome ReceiveProgram0408(ProgramSession& s) { return receiveLargeModelTimer(s, 408); }

// The model test belongs to the receive side only; all eight sends take the same direct path, and
// the outcome of sendProgram is returned unchanged.
SendOutcome SendProgram0401(ProgramSession& s) { return sendProgram(s, def(401)); }
SendOutcome SendProgram0402(ProgramSession& s) { return sendProgram(s, def(402)); }
SendOutcome SendProgram0403(ProgramSession& s) { return sendProgram(s, def(403)); }
SendOutcome SendProgram0404(ProgramSession& s) { return sendProgram(s, def(404)); }
SendOutcome SendProgram0405(ProgramSession& s) { return sendProgram(s, def(405)); }
SendOutcome SendProgram0406(ProgramSession& s) { return sendProgram(s, def(406)); }
SendOutcome SendProgram0407(ProgramSession& s) { return sendProgram(s, def(407)); }
SendOutcome SendProgram0408(ProgramSession& s) { return sendProgram(s, def(408)); }

}  // namespace qx::programs
