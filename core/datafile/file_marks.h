#pragma once
// What the file commands mark once a file has been read and taken: the received flags (the
// pages allow editing) and the change flags (the next Send transmits the file's data).
#include <span>

#include "core/database/database.h"

namespace qx::datafile {

// The import selection entry of a check box of the Programs dialog, or -1 (the hidden 0504 box).
int importEntryOfControl(int control);

// Import selection entries of the dial-code programs (0602 to 0606, 1303 to 1305): an import
// whose codes exceed the system's capacity takes none of them.
bool isDialCodeProgram(int entry);

// Open while connected: every program, index and slot counts as changed, so that Send sends
// the whole file, and no station or trunk is downloaded over the file's data.
void markWholeFileForSending();

// Open while connected: every program, station, trunk and toll level counts as received.
void markEverythingReceived();

// Import: the received and change marks of every program taken (entries of `taken` that are
// 1). The change marks already set for unsent edits stay.
void markImportedPrograms(std::span<const int> taken);

// True when the cards that `db` configures are those the system reports: slot 1 by its
// station card, slots 2 to 8 by their station or their trunk card.
bool slotCardsMatchReported(const core::SystemDatabase& db);

// Sets the card codes of every slot from its card choices.
void slotChoicesToCardCodes(core::SystemDatabase& db);

}  // namespace qx::datafile
