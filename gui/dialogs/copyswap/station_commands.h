#pragma once
// The station Copy, Swap and Default commands. One engine for every station page: it asks for
// the programs and stations, checks online that the data is there (and has the communication
// thread fetch what is not), marks what it changes for the upload, and moves, exchanges or
// defaults what the catalogue (core/rules/copyswap/station_copy_catalogue.h) lists for the ticked
// programs.
//
// A page takes part through its hooks, each with a default that does nothing:
//
//   readPageControls()        the page's controls into its fields, as each command starts
//   storeBeforeMove(...)      Copy and Swap, only when they go ahead and before any data moves
//                             or any station is marked: the page's own store for `station`,
//                             with its checks and messages (a Copy passes the ticked programs:
//                             a page may store only what the Copy carries); like every store,
//                             only the station the page loaded, and nothing online before that
//                             station's data has arrived; false when the page refused what it
//                             shows (it has said why): the command then ends with the fields
//                             shown again
//   reloadAfterCommand(...)   the page shows its station again after a command that wrote the
//                             tables: a Copy or Swap that went ahead, a Default of some program;
//                             it keeps what was typed and not stored, but for the programs a
//                             Default has just written; page-specific side effects of a Default
//                             go here too
//   refreshPageControls()     a command that did not go ahead (cancelled, None, a resume answered
//                             No) or that the page's store refused: the fields, as read, shown in
//                             the controls again
//   displayLanguage()         whether this page's commands carry the display language with
//                             program 1807 (core/rules/copyswap/station_copy_catalogue.h); most do
//                             not
//
// Every station page takes part through ItemCommandPage (gui/pages/common/item_page.h), which
// gives the hooks their store and reload.
#include "core/rules/copyswap/station_copy_catalogue.h"
#include "gui/dialogs/copyswap/item_command.h"

namespace qx::gui {

using StationCommand = ItemCommand;

class StationCommandHooks {
 public:
  virtual ~StationCommandHooks() = default;
  virtual void readPageControls() {}
  virtual bool storeBeforeMove(StationCommand /*command*/,
                               const qx::core::StationProgramSet& /*ticked*/, int /*station*/) {
    return true;
  }
  virtual void reloadAfterCommand(StationCommand /*command*/,
                                  const qx::core::StationProgramSet& /*ticked*/, int /*station*/) {}
  virtual void refreshPageControls() {}
  virtual qx::core::StationLanguage displayLanguage() const {
    return qx::core::StationLanguage::Stays;
  }
};

// `station` is the main dialog's current station (1-based): the page's store writes it and the
// closing reload shows it.
void StationCopy(StationCommandHooks& page, int station);
void StationSwap(StationCommandHooks& page, int station);
void StationDefault(StationCommandHooks& page, int station);

}  // namespace qx::gui
