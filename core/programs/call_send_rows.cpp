// The send pass's rows of the toll, DID, trunk, speed-dial, account-code and caller-ID
// programs: what makes each one due, and how its sender is called.
#include "core/programs/call_programs.h"
#include "core/programs/send_table.h"

namespace qx::programs {
namespace {

constexpr int kLevels = static_cast<int>(TOLL_LEVEL_COUNT);

// The callback is optional; without one, progress simply goes untold.
void progressed(const SendProgress& p) {
  if (p.sent) p.sent();
}
// The loops ask this before each call to a sender, so a stop lets no further call begin.
bool closing(const ProgramSession& s) { return s.stopped(Transfer::Sending); }

// ---- Toll levels (row 0 is 0601 ... row 5 is 0606) -----------------------------------------

bool levelDue(const ProgramSession& s, int row, int level) {
  // Either of the two flags is enough, and only the value 1 counts as set.
  return s.changes.g_toll_level_modified.get(row, level) == 1 ||
         s.changes.g_toll_level_changed.get(row, level) == 1;
}
bool anyLevelDue(const ProgramSession& s, int row) {
  for (int l = 0; l < kLevels; ++l)
    if (levelDue(s, row, l)) return true;
  return false;
}

using LevelSender = SendOutcome (*)(ProgramSession&, int);

// 0601: one call per marked level.
void sendMarkedLevels(ProgramSession& s, const SendProgress& p, int row, LevelSender send) {
  // The outcome of a send is not looked at: after a refused level the loop goes on with the next
  // one, and progress is told all the same.
  for (int l = 0; l < kLevels && !closing(s); ++l) {
    if (!levelDue(s, row, l)) continue;
    send(s, l);
    progressed(p);
  }
}

// The dial-code tables: progress for every marked level, then all levels go, in one call
// (-1) or one call per level.
void sendAllLevels(ProgramSession& s, const SendProgress& p, int row, LevelSender send,
                   bool perLevel) {
  // Progress is told before anything is sent because the senders clear the change flags, and the
  // marks could not be counted afterwards. With levels 1 and 4 marked it is told twice, though all
  // seven levels then go.
  for (int l = 0; l < kLevels; ++l)
    if (levelDue(s, row, l)) progressed(p);
  if (!perLevel) {
    // The -1 has to be written out: a default argument of the sender does not apply to a call
    // through a function pointer.
    if (!closing(s)) send(s, -1);
    return;
  }
  // Unmarked levels go too. A stop is noticed between two levels, whereas the single call above is
  // checked only once.
  for (int l = 0; l < kLevels && !closing(s); ++l) send(s, l);
}

// ---- Trunks (rows of g_trunk_modified: 0 1001, 1 1003, 2 1005, 3 1004, 4 1006) -------------

int trunkCount(const ProgramSession& s) {
  // The smaller model has fewer trunks, so flags beyond its last trunk neither make a program due
  // nor cause a send. Every other model gets the full count.
  return s.model() == MODEL_QX1000 ? static_cast<int>(TRUNK_COUNT_QX1000)
                                   : static_cast<int>(TRUNK_COUNT);
}
bool trunkDue(const ProgramSession& s, int row, int trunk) {
  return s.changes.g_trunk_modified.get(row, trunk) == 1 ||
         s.changes.g_trunk_changed.get(row, trunk) == 1;
}
bool anyTrunkDue(const ProgramSession& s, int row) {
  for (int t = 0; t < trunkCount(s); ++t)
    if (trunkDue(s, row, t)) return true;
  return false;
}
// LevelSender fits here as well, since the trunk senders take the session and one index. Unlike
// the dial-code tables, only marked trunks go.
void sendMarkedTrunks(ProgramSession& s, const SendProgress& p, int row, LevelSender send) {
  for (int t = 0; t < trunkCount(s) && !closing(s); ++t) {
    if (!trunkDue(s, row, t)) continue;
    send(s, t);
    progressed(p);
  }
}

// ---- Speed dial ----------------------------------------------------------------------------

constexpr int kBinRows[] = {qx::core::STATION_ROW_1702_BINS_1_10,
                            qx::core::STATION_ROW_1702_BINS_11_20};

int stationCount(const ProgramSession& s) {
  return s.model() == MODEL_QX1000 ? static_cast<int>(STATION_COUNT_QX1000)
                                   : static_cast<int>(STATION_COUNT_QX2000);
}
// Each station has one row for bins 1 to 10 and another for 11 to 20; the first flag found in
// either ends the search.
bool personalSpeedDialChanged(const ProgramSession& s) {
  for (int st = 0; st < stationCount(s); ++st)
    for (int row : kBinRows)
      if (s.changes.g_station_modified.get(row, st) == 1 ||
          s.changes.g_station_changed.get(row, st) == 1)
        return true;
  return false;
}
// Any of three sources is enough: the flags of single stations, the two summary flags, or the
// change flags of 1101 itself. A summary flag raised earlier thus keeps the program due even when
// no station is marked.
bool speedDialDue(const ProgramSession& s) {
  return personalSpeedDialChanged(s) ||
         s.changes.g_station_program_modified.get(qx::core::STATION_SUMMARY_1702_BINS_1_10) == 1 ||
         s.changes.g_station_program_modified.get(qx::core::STATION_SUMMARY_1702_BINS_11_20) == 1 ||
         changeFlagsSet(*callProgramDef(1101, s.model()), s.changes);
}
// A station's personal speed-dial edits raise the program's summary flags first.
void sendSpeedDial(ProgramSession& s, const SendProgress& p) {
  // Both summary flags are raised even if only one half of the bins changed. This has to come
  // before SendProgram1101, so that the sender finds them set.
  if (personalSpeedDialChanged(s)) {
    s.changes.g_station_program_modified.set(qx::core::STATION_SUMMARY_1702_BINS_1_10, 1);
    s.changes.g_station_program_modified.set(qx::core::STATION_SUMMARY_1702_BINS_11_20, 1);
  }
  SendProgram1101(s);
  progressed(p);
}

// ---- Whole programs ------------------------------------------------------------------------

bool flagsDue(const ProgramSession& s, int program) {
  // The declaration is used without a test for nullptr, so the program must be one that
  // callProgramDef knows for this model.
  return changeFlagsSet(*callProgramDef(program, s.model()), s.changes);
}
bool didDue(const ProgramSession& s, int program) {
  // The model is tested first, so on other models the declaration is not even looked up.
  return s.model() == MODEL_QX2000 && flagsDue(s, program);
}

using WholeSender = SendOutcome (*)(ProgramSession&);
void sendOnce(ProgramSession& s, const SendProgress& p, WholeSender send) {
  send(s);
  progressed(p);
}

}  // namespace

template <int Program>
bool callProgramDue(const ProgramSession& s) {
  // The level rows follow the program numbers, 601 being row 0 and 606 row 5. callProgramSend
  // writes the same rows as plain numbers, and the two must agree.
  if constexpr (Program >= 601 && Program <= 606) {
    return anyLevelDue(s, Program - 601);
  } else if constexpr (Program >= 1401 && Program <= 1403) {
    return didDue(s, Program);
  } else if constexpr (Program == 1001) {
    // Trunk rows do not follow the program numbers (1005 is row 2, 1004 row 3), so they are named
    // instead of computed.
    return anyTrunkDue(s, qx::core::TRUNK_ROW_1001);
  } else if constexpr (Program == 1003) {
    return anyTrunkDue(s, qx::core::TRUNK_ROW_1003);
  } else if constexpr (Program == 1004) {
    return anyTrunkDue(s, qx::core::TRUNK_ROW_1004);
  } else if constexpr (Program == 1005) {
    return anyTrunkDue(s, qx::core::TRUNK_ROW_1005);
  } else if constexpr (Program == 1006) {
    return anyTrunkDue(s, qx::core::TRUNK_ROW_1006);
  } else if constexpr (Program == 1101) {
    return speedDialDue(s);
  } else {
    // What is left, such as 1002, 1201 and the caller-ID programs, is judged by the flags in its
    // declaration alone.
    return flagsDue(s, Program);
  }
}

template <int Program>
void callProgramSend(ProgramSession& s, const SendProgress& p) {
  // Nothing here asks whether the program is due; that is for callProgramDue to tell beforehand.
  // The last argument of sendAllLevels is true for 604 and 606, whose senders are called level by
  // level.
  if constexpr (Program == 601) {
    sendMarkedLevels(s, p, 0, SendProgram0601);
  } else if constexpr (Program == 602) {
    sendAllLevels(s, p, 1, SendProgram0602, false);
  } else if constexpr (Program == 603) {
    sendAllLevels(s, p, 2, SendProgram0603, false);
  } else if constexpr (Program == 604) {
    sendAllLevels(s, p, 3, SendProgram0604, true);
  } else if constexpr (Program == 605) {
    sendAllLevels(s, p, 4, SendProgram0605, false);
  } else if constexpr (Program == 606) {
    sendAllLevels(s, p, 5, SendProgram0606, true);
  } else if constexpr (Program == 1001) {
    sendMarkedTrunks(s, p, qx::core::TRUNK_ROW_1001, SendProgram1001);
  } else if constexpr (Program == 1003) {
    sendMarkedTrunks(s, p, qx::core::TRUNK_ROW_1003, SendProgram1003);
  } else if constexpr (Program == 1004) {
    sendMarkedTrunks(s, p, qx::core::TRUNK_ROW_1004, SendProgram1004);
  } else if constexpr (Program == 1005) {
    sendMarkedTrunks(s, p, qx::core::TRUNK_ROW_1005, SendProgram1005);
  } else if constexpr (Program == 1006) {
    sendMarkedTrunks(s, p, qx::core::TRUNK_ROW_1006, SendProgram1006);
  } else if constexpr (Program == 1101) {
    sendSpeedDial(s, p);
  } else {
    // The two arrays are paired by position: 1301 stands third in kPrograms, so the third sender
    // is called. A new program must go into both at the same place; one absent from kPrograms
    // would compile and send nothing.
    static constexpr WholeSender kSenders[] = {
        SendProgram1002, SendProgram1201, SendProgram1301, SendProgram1302, SendProgram1303,
        SendProgram1304, SendProgram1305, SendProgram1401, SendProgram1402, SendProgram1403};
    static constexpr int kPrograms[] = {1002, 1201, 1301, 1302, 1303, 1304, 1305, 1401, 1402, 1403};
    for (std::size_t i = 0; i < std::size(kPrograms); ++i)
      if (kPrograms[i] == Program) sendOnce(s, p, kSenders[i]);
  }
}

// The header only declares the two templates and their bodies are in this file, so each program
// used elsewhere needs its instances made here. A program left out fails at link time.
#define QX_SEND_ROW(n)                                    \
  template bool callProgramDue<n>(const ProgramSession&); \
  template void callProgramSend<n>(ProgramSession&, const SendProgress&)

// The order of these rows has no effect on the order in which programs are sent.
QX_SEND_ROW(601);
QX_SEND_ROW(602);
QX_SEND_ROW(603);
QX_SEND_ROW(604);
QX_SEND_ROW(605);
QX_SEND_ROW(606);
QX_SEND_ROW(1401);
QX_SEND_ROW(1402);
QX_SEND_ROW(1403);
QX_SEND_ROW(1001);
QX_SEND_ROW(1002);
QX_SEND_ROW(1003);
QX_SEND_ROW(1004);
QX_SEND_ROW(1005);
QX_SEND_ROW(1006);
QX_SEND_ROW(1101);
QX_SEND_ROW(1201);
QX_SEND_ROW(1301);
QX_SEND_ROW(1302);
QX_SEND_ROW(1303);
QX_SEND_ROW(1304);
QX_SEND_ROW(1305);

#undef QX_SEND_ROW

}  // namespace qx::programs
