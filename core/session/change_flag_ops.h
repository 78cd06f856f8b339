#pragma once
// What the session does with the change and receive flags as a whole: folding the per-index
// modified flags into the per-program summaries, setting and clearing whole sets, counting what
// is still to receive and what is to send, and preparing a new download of the programs whose
// received flag was cleared. The flags themselves live in core/database/change_flags.h.
#include <span>

#include "core/database/change_flags.h"
#include "core/database/database.h"

namespace qx::core {
struct CommState;
}  // namespace qx::core

namespace qx::session {

using qx::core::ChangeFlags;
using qx::core::CommState;

// Raises the summary flag of every per-index program of which some index is modified: the 13
// station programs over ports 0-207 (either speed-dial row raises both 1101 summaries), the 16
// mailboxes of 8005-8007, the 8 dial action pages of 8008, the 7 toll levels and the 64 trunks.
// Only sets.
void FoldStationChangeFlags(ChangeFlags& c);

// Every change flag except the per-slot entries of g_program_changed (a whole database loaded).
void SetAllChangeFlags(ChangeFlags& c);
void ClearProgramChangeFlags(ChangeFlags& c);
// The per-station, per-mailbox, per-level and per-trunk change flags.
void ClearStationChangeFlags(ChangeFlags& c);
void SetSendFlags9902(ChangeFlags& c);
void SetSendFlags9903(ChangeFlags& c);
void SetSendFlags9904(ChangeFlags& c);
void ClearSendFlags9902(ChangeFlags& c);
void ClearSendFlags9903(ChangeFlags& c);
void ClearSendFlags9904(ChangeFlags& c);
void SetSlotChangeFlags9902(ChangeFlags& c);
void SetSlotChangeFlags9903(ChangeFlags& c);
void SetSlotChangeFlags9904(ChangeFlags& c);

// Program received flags; those of 1004 and 1006 are never touched (and 1403 is not set).
void ClearReceivedFlags(ChangeFlags& c);
void SetSectionReceivedFlags(ChangeFlags& c);
// Every per-station, per-trunk and per-level received flag.
void SetStationReceivedFlags(ChangeFlags& c);
// Import's selection of programs: all of them, or none.
void SelectAllProgramsForImport(ChangeFlags& c);
void ClearImportSelection(ChangeFlags& c);

// The slot pages' card choices as card codes and back (qx::core::stationCardCode and its kin);
// a value outside the table stays.
void SlotComboToCardCodes(qx::core::SystemDatabase& db);
void SlotCardCodesToCombo(qx::core::SystemDatabase& db);

// Some flag of a program says it must be sent: page and summary flags, ring, password and slot
// flags, and (for Send, not for Receive-all) the g_program_changed entries. Call after the fold.
// The g_page_modified entries in leftOutPages do not count.
bool anyChangePending(const ChangeFlags& c, bool withProgramChanged,
                      std::span<const int> leftOutPages = {});

// A program went through without a failure: every flag that marks it as still to be sent is
// cleared (page, summary and change flags, its per-index flags, for the slot programs the slot
// flags), as its sender may leave the whole-load ones.
void ClearSentProgramFlags(ChangeFlags& c, int program, int model);
// Some per-index flag of the program (station, trunk, level, mailbox) still marks an item.
bool IndexFlagsLeft(const ChangeFlags& c, int program);

// The blocks still to receive (2000 or 525 when the download set is ALL).
int ReceiveBlockCount(const ChangeFlags& c, int model);
// The same, set as g_receive_blocks_total and returned.
int CountReceiveBlocks(const ChangeFlags& c, CommState& comm, int model);
// The receive progress starts again from the blocks still to receive: they are the total and
// all of them are left. Returns them.
int RecountReceiveProgress(const ChangeFlags& c, CommState& comm, int model);
// The send steps of the changed programs (1885 or 560 for a whole database).
int ChangedProgramCount(const ChangeFlags& c, int model);
// Of the send progress's total, the programs gone (sent or failed): the total less what is left;
// none while more is left than counted (before the first count).
int SentProgramCount(const CommState& comm);

// Before the download again of every program whose received flag is clear: forgets their edits
// and the thread's bookkeeping of them, so the next passes receive them anew; the reception is
// busy from then.
void PrepareReReceive(ChangeFlags& c, CommState& comm, int model);

// The programs in catalogue order and what the flag functions know of each.
struct CatalogueProgram {
  int program;
  int received;  // entry of g_program_received, -1 none
  int stage;     // ReceiveStage, -1 the system-program stage, -2 none
};
const CatalogueProgram* findCatalogueProgram(int program);

}  // namespace qx::session
