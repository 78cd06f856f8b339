#pragma once
// The voice-mail port setup page (dialog 794 "Setup"): name, toll levels, class of service,
// options, trunk group access and hunting of one voice-mail port. The main dialog holds it, but
// no sheet shows it: the voice-mail ports are set up on the ordinary station pages. Its store is
// the one the station Copy and Swap would run for it, with the hunting destination checked before
// any station is marked.
#include "gui/pages/stations/station_page.h"

namespace qx::gui {

class ExtensionVoiceMailPortSetup : public StationPage {
  Q_OBJECT
 public:
  ExtensionVoiceMailPortSetup();
  static constexpr int IDD = 794;

  // A hunting destination that is no number is set to UND, said, and ends the command before
  // anything is stored; otherwise the page stores as every station page does.
  bool storeBeforeMove(StationCommand command, const qx::core::StationProgramSet& ticked,
                       int station) override;

 protected:
  void CreateControls(QWidget* window) override;
};

}  // namespace qx::gui
