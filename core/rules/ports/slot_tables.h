#pragma once
// Whole-column operations on the slot tables: numbering a slot afresh from the card the system
// reports (Init), numbering only what a reported card adds (Auto-ID), the offline layout, and
// the exchange of two slots' data (Swap). Each takes the database lock and leaves the
// used-number flags equal to the tables.
#include <cstdint>

#include "core/database/database.h"

namespace qx::core {

// Every slot empty; slot 1 a 16 DSTU on stations 1-16. The T1/E1 values stay.
void InitializeSlotsOffline(SystemDatabase& db);

// Empties every slot's station side and the trunk sides of slots 2-8 (cards and numbers), as
// Init does before it numbers the slots in order. Slot 1 holds no trunk card: its trunk
// entries stay as they are (and their numbers taken).
void ClearSlotCards(SystemDatabase& db);
// Slot `column` takes its reported station card and numbers from the pool of the other
// columns: a voice-mail card its ports 201-204 or 201-208. Slot 1 reporting no card gets a 16
// DSTU on stations 1-16 (its code stays CARD_NONE). A reported trunk card or an unknown code
// leaves the station side empty, in slot 1 too.
void InitializeSlotStations(SystemDatabase& db, int column);
// Slot `column` (1-7) takes its reported trunk card and numbers for every circuit.
void InitializeSlotTrunks(SystemDatabase& db, int column);
// The reported station card replaces the slot's; the rows it lacks are freed, its empty
// circuits numbered, held numbers kept. A voice-mail card frees what its ports replace.
void SyncSlotStations(SystemDatabase& db, int column);
// The same for the trunk side of slot `column` (1-7).
void SyncSlotTrunks(SystemDatabase& db, int column);

// Whether a swap of the trunk sides takes the six T1/E1 values along: the Ports group's Swap
// does; the hidden trunk Swap button of a slot page leaves them in their slots.
enum class T1E1Values : std::uint8_t { Move, Stay };

// Exchanges the station sides (card, code, 32 rows) and/or the trunk sides (card, code, 30
// rows, and by `t1e1` the six T1/E1 values) of two columns.
void SwapSlotColumns(SystemDatabase& db, int a, int b, bool stations, bool trunks,
                     T1E1Values t1e1 = T1E1Values::Move);

}  // namespace qx::core
