#pragma once
// The Stations group's "Options" page (dialog 904): one station's entries of program 1802
// ("Station Options Part 1 (1802)") and program 1807 ("Station Options Part 2 (1807)").
//
// Every control is a row of the field table. The fields whose table holds something other than
// what is shown take a shown form: the Operator and the two Destinations (extension numbers on
// screen, destination codes in the tables) and the Prime Line (type, key and line or group in
// two table entries). A field the user did not edit keeps its table value, also one the page
// cannot show ("UND" for a code that names nothing). The field checks run when a field that
// was typed into loses the focus; the store runs the same rules
// (core/rules/common/station_options.h).
#include "core/rules/common/station_options.h"
#include "gui/pages/stations/station_page.h"

namespace qx::gui {

class ExtensionOptionsPPage : public StationPage {
  Q_OBJECT
 public:
  ExtensionOptionsPPage();
  static constexpr int IDD = 904;

  // The store runs for a Copy or Swap, before any station is marked.
  bool storingForCommand() const { return m_commandStore; }

  bool storeBeforeMove(StationCommand command, const qx::core::StationProgramSet& ticked,
                       int station) override;

 protected:
  void CreateControls(QWidget* window) override;
  void afterLoad() override;
  void onUserEdit(int id) override;

 private:
  void applyEnabling();

  bool m_commandStore = false;
};

}  // namespace qx::gui
