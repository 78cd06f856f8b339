#pragma once
// The Trunks group's "Options" page (dialog 906): one trunk's program 1003 ("Trunk Options
// (1003)") and its caller-ID groups (program 1005, "Trunk Caller ID Groups (1005)").
//
// Every control is a row of the field table. The fields whose table holds something other than
// what is shown take a shown form: the Operator and the four ring destinations (extension
// numbers on screen, destination codes in the tables, "Key Ring" for "UND"; a kind is written
// with its destination) and the Music On Hold source (a recorded message's code is the AIU
// Extension). A field the user did not edit keeps its table value, also one the page cannot
// show; looking at a trunk writes nothing.
//
// An edited destination is looked up when it is stored: one that names nothing is said and
// shows the stored one again; the store before Save, Send and leaving the page also sets a
// destination that is no clean number to "UND", with its message, and stores the rest. Leaving
// the trunk looks the entries up only, except that Next refuses to leave a Night Overflow
// Destination that is no clean number: it becomes "UND" and the page and workspace stay.
#include <array>

#include "gui/pages/trunks/trunk_page.h"

namespace qx::gui {

class TrunkAdditionalOptionsPPage : public TrunkPage {
  Q_OBJECT
 public:
  TrunkAdditionalOptionsPPage();
  static constexpr int IDD = 906;

  static constexpr int IDC_OPERATOR = 5597;
  static constexpr int IDC_MOH_SOURCE = 1672;
  static constexpr int IDC_AIU_EXTENSION = 5441;
  // By TrunkDestination (core/rules/trunks/trunk_options.h): the kind list and the extension edit.
  static constexpr std::array<int, 4> kKindIds = {5424, 5427, 5426, 5428};
  static constexpr std::array<int, 4> kExtensionIds = {5416, 5417, 5418, 5419};
  // "Group 1" .. "Group 8" (group index 0..7).
  static int callerIdGroupId(int group);

 protected:
  void CreateControls(QWidget* window) override;
  void afterLoad() override;
  void storeExtra() override;
  void onUserEdit(int id) override;
  bool storeOnLeave(NavMove move) override;

 private:
  void applyEnabling();
};

}  // namespace qx::gui
