#pragma once
// A station page with the Copy, Swap and Default commands of the engine (station_commands.h).
// The defaults of the hooks: the data exchange reads the controls; the reload is the page's
// activation, after which the page agrees with the tables again; a command that did not go
// ahead shows the fields again. A page overrides storeBeforeMove with its own store, and whatever
// else it does differently.
#include "gui/dialogs/copyswap/station_commands.h"
#include "gui/pages/common/programming_page.h"

namespace qx::gui {

class StationCommandPage : public ProgrammingPage, public StationCommandHooks {
  Q_OBJECT
 public:
  using ProgrammingPage::ProgrammingPage;

  void OnCopy(int station) override { StationCopy(*this, station); }
  void OnSwap(int station) override { StationSwap(*this, station); }
  void OnDefault(int station) override { StationDefault(*this, station); }

  void readPageControls() override;
  void reloadAfterCommand(StationCommand command, const qx::core::StationProgramSet& ticked,
                          int station) override;
  void refreshPageControls() override;
};

}  // namespace qx::gui
