#pragma once
// The Trunks group's "Options" page (dialog 906): one trunk's program 1003 ("Trunk Options
// (1003)") and its caller-ID groups (program 1005, "Trunk Caller ID Groups (1005)").
//
// The switches and lists are rows of the field table. The page's own members are the fields
// whose table holds something other than what is shown: the Operator and the four ring
// destinations (extension numbers on screen, destination codes in the tables, "Key Ring" for
// "UND") and the Music On Hold source (a recorded message's code is the AIU Extension). A field
// the user did not edit keeps its table value, also one the page cannot show.
//
// An edited destination is looked up when it is stored: one that names nothing is said and
// shows the stored one again; the store before Save, Send and leaving the page also sets a
// destination that is no clean number to "UND", with its message, and stores the rest. Leaving
// the trunk looks the entries up only, except that Next refuses to leave a Night Overflow
// Destination that is no clean number: it becomes "UND" and the page and workspace stay.
#include <QString>
#include <array>
#include <string>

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
  // By TrunkDestination (core/app/trunk_options.h): the kind list and the extension edit.
  static constexpr std::array<int, 4> kKindIds = {5424, 5427, 5426, 5428};
  static constexpr std::array<int, 4> kExtensionIds = {5416, 5417, 5418, 5419};
  // "Group 1" .. "Group 8" (group index 0..7).
  static int callerIdGroupId(int group);

  bool OnInitDialog() override;

 protected:
  void CreateControls(QWidget* window) override;
  void exchangeExtra(DataExchange& dx) override;
  bool checkPage() override;
  void loadExtra(bool keepEdits) override;
  void storeExtra() override;
  void afterLoad() override;
  bool differsFromTables() override;
  std::vector<int> dataControls() const override;
  bool storeOnLeave(NavMove move) override;

 private:
  struct Own {
    QString operatorText;
    int moh = -1;  // Music On Hold Source item, -1 none
    QString aiu;
    std::array<int, 4> kind{-1, -1, -1, -1};
    std::array<QString, 4> destination;
    bool operator==(const Own&) const = default;
  };
  // What checkPage found for the store to write.
  struct Pending {
    bool operatorStore = false;
    std::string operatorCode;
    bool mohStore = false;
    int mohCode = 0;
    std::array<bool, 4> destinationStore{};
    std::array<std::string, 4> destinationCode;
  };

  void markOwn();
  void showOwn();
  void applyEnabling();
  bool mohEdited() const;
  void kindChosen(int destination);
  void mohChosen();

  Own m_own;
  Own m_loaded;
  Pending m_pending;
  bool m_lookupOnly = false;  // the store of a move: no format check
};

}  // namespace qx::gui
