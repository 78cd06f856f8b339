/*
 * Picks the programs with changes to send and sends them in one pass. Each row pairs a test of the
 * session's change flags with a function that calls the sender and reports progress; the pass runs
 * the second only when the first holds. Templates cover the common cases, and named functions
 * those where the model or an online session matters. Flags are not cleared here, so one that a
 * sender leaves set makes its program due again in the next pass.
 */
#include "core/programs/send_table.h"

#include "core/programs/call_programs.h"
#include "core/programs/station_codecs.h"
#include "core/programs/station_programs.h"
#include "core/programs/system_programs.h"
#include "core/programs/voice_mail_programs.h"

namespace qx::programs {
namespace {

template <std::size_t N>
bool any(const qx::core::FlagArray<N>& flags) {
  return flags.any();
}
// Tests the flags from first to first + count - 1; only the value 1 counts as changed. The slot
// programs pass 8, while 9803, 9805 and 9905 pass 1.
bool anyChanged(const ProgramSession& s, int first, int count) {
  for (int i = first; i < first + count; ++i)
    if (s.changes.g_program_changed.get(i) == 1) return true;
  return false;
}
void sent(const SendProgress& p) {
  if (p.sent) p.sent();
}

// Programs whose trigger is their own page and program change flags.
template <int Program>
bool dueByFlags(const ProgramSession& s) {
  // The definition is dereferenced unchecked, so use this test only for a program that
  // systemProgramDef knows on the session's model.
  return changeFlagsSet(*systemProgramDef(Program, s.model()), s.changes);
}
// The outcome of Send is not looked at: progress counts programs tried, so a failed one is
// reported too.
template <SendOutcome (*Send)(ProgramSession&)>
void sendOnce(ProgramSession& s, const SendProgress& p) {
  Send(s);
  sent(p);
}

bool due9902(const ProgramSession& s) {
  return any(s.changes.g_slot_station_modified) || anyChanged(s, qx::core::CHANGED_9902, 8);
}
bool due9903(const ProgramSession& s) {
  return any(s.changes.g_slot_trunk_modified) || anyChanged(s, qx::core::CHANGED_9903, 8);
}
bool due9904(const ProgramSession& s) {
  return s.model() == MODEL_QX2000 &&
         (any(s.changes.g_slot_t1e1_modified) || anyChanged(s, qx::core::CHANGED_9904, 8));
}
// The QX1000 keeps its Digital Ports, Analog Ports and Door Boxes in station columns 0, 1 and 3
// and its Trunk Ports in trunk column 2.
void run9902(ProgramSession& s, const SendProgress& p) {
  if (s.model() == MODEL_QX1000) {
    // A sender call takes one slot or, with -1, all eight, so three columns need three calls; the
    // single report below still counts 9902 as one program.
    for (int column : {0, 1, 3}) SendProgram9902(s, column);
  } else {
    SendProgram9902(s, -1);
  }
  sent(p);
}
void run9903(ProgramSession& s, const SendProgress& p) {
  SendProgram9903(s, s.model() == MODEL_QX1000 ? 2 : -1);
  sent(p);
}
// Needs no model test, since due9904 lets only the QX2000 through.
void run9904(ProgramSession& s, const SendProgress& p) {
  SendProgram9904(s, -1);
  sent(p);
}

// 0201 goes only while a local or remote session is online.
bool due0201(const ProgramSession& s) { return s.online && dueByFlags<201>(s); }

bool due9803(const ProgramSession& s) {
  return s.changes.g_ring_tones_modified.load() == 1 || anyChanged(s, qx::core::CHANGED_9803, 1);
}
bool due9805(const ProgramSession& s) {
  return s.changes.g_ring_sets_modified.load() == 1 || anyChanged(s, qx::core::CHANGED_9805, 1);
}
bool due9905(const ProgramSession& s) {
  return s.changes.g_passwords_modified.load() == 1 || anyChanged(s, qx::core::CHANGED_9905, 1);
}
// Calls allSent in place of sent: as the last row it brings the count to 0 whatever earlier rows
// left. Neither is called when 9905 is not due.
void run9905(ProgramSession& s, const SendProgress& p) {
  SendProgram9905(s);
  if (p.allSent) p.allSent();
}

// The function name needs the leading zero and the number must lose it: 0610 becomes 10610 - 10000
// = 610.
#define QX_ONCE(n) \
  SendRow { (1##n) - 10000, dueByFlags<(1##n) - 10000>, sendOnce<SendProgram##n> }

// Write n without a leading zero here, since 0601 would be read as octal 385.
#define QX_CALL_ROW(n) \
  SendRow { n, callProgramDue<n>, callProgramSend<n> }

// The pass follows array order, so a row's place decides when its program goes out; 9905 stays
// last because its run ends the count.
constexpr SendRow kRows[] = {
    {9902, due9902, run9902},
    {9903, due9903, run9903},
    {9904, due9904, run9904},
    QX_ONCE(0101),
    {201, due0201, sendOnce<SendProgram0201>},
    QX_ONCE(0202),
    QX_ONCE(0203),
    QX_ONCE(0301),
    QX_ONCE(0302),
    QX_ONCE(0401),
    QX_ONCE(0402),
    QX_ONCE(0403),
    QX_ONCE(0404),
    QX_ONCE(0405),
    QX_ONCE(0406),
    QX_ONCE(0407),
    QX_ONCE(0408),
    QX_ONCE(0501),
    QX_ONCE(0502),
    QX_ONCE(0503),
    QX_ONCE(0510),
    QX_ONCE(0511),
    // toll restriction 0601-0606 and DID 1401-1403 come here
    QX_CALL_ROW(601),
    QX_CALL_ROW(602),
    QX_CALL_ROW(603),
    QX_CALL_ROW(604),
    QX_CALL_ROW(605),
    QX_CALL_ROW(606),
    QX_CALL_ROW(1401),
    QX_CALL_ROW(1402),
    QX_CALL_ROW(1403),
    QX_ONCE(0610),
    QX_ONCE(0801),
    // trunks, speed dial, account codes, caller ID, keys, stations and voice mail come here
    QX_CALL_ROW(1001),
    QX_CALL_ROW(1002),
    QX_CALL_ROW(1003),
    QX_CALL_ROW(1004),
    QX_CALL_ROW(1005),
    QX_CALL_ROW(1006),
    QX_CALL_ROW(1101),
    QX_CALL_ROW(1201),
    QX_CALL_ROW(1301),
    QX_CALL_ROW(1302),
    QX_CALL_ROW(1303),
    QX_CALL_ROW(1304),
    QX_CALL_ROW(1305),
    {1701, stationsDue<1701>, sendMarkedStations<1701>},
    {1705, stationsDue<1705>, sendMarkedStations<1705>},
    {1703, stationsDue<1703>, sendMarkedStations<1703>},
    {1704, due1704, run1704},
    {1801, stationsDue<1801>, sendMarkedStations<1801>},
    {1802, stationsDue<1802>, sendMarkedStations<1802>},
    {1803, stationsDue<1803>, sendMarkedStations<1803>},
    {1804, stationsDue<1804>, sendMarkedStations<1804>},
    {1805, stationsDue<1805>, sendMarkedStations<1805>},
    {1807, stationsDue<1807>, sendMarkedStations<1807>},
    {1808, stationsDue<1808>, sendMarkedStations<1808>},
    {1806, stationsDue<1806>, sendMarkedStations<1806>},
    {8001, voiceMailDue<8001>, sendVoiceMail<8001>},
    {8002, voiceMailDue<8002>, sendVoiceMail<8002>},
    {8003, voiceMailDue<8003>, sendVoiceMail<8003>},
    {8004, voiceMailDue<8004>, sendVoiceMail<8004>},
    {8005, voiceMailDue<8005>, sendVoiceMail<8005>},
    {8006, voiceMailDue<8006>, sendVoiceMail<8006>},
    {8007, voiceMailDue<8007>, sendVoiceMail<8007>},
    {8008, voiceMailDue<8008>, sendVoiceMail<8008>},
    {9803, due9803, sendOnce<SendProgram9803>},
    {9805, due9805, sendOnce<SendProgram9805>},
    {9905, due9905, run9905},
};

#undef QX_ONCE
#undef QX_CALL_ROW

}  // namespace

std::span<const SendRow> sendTable() { return kRows; }

void runSendPass(ProgramSession& s, const SendProgress& progress) {
  for (const SendRow& row : kRows) {
    // Checked between rows, so a sender already at work returns first and no further one starts.
    // Each trigger is tested at its turn and sees the flags as earlier senders left them.
    if (s.stopped(Transfer::Sending)) return;
    if (row.due(s)) row.run(s, progress);
  }
}

}  // namespace qx::programs
