#pragma once
// The Stations group's "Options" page (dialog 904): one station's entries of program 1802
// ("Station Options Part 1 (1802)") and program 1807 ("Station Options Part 2 (1807)").
//
// Most controls are rows of the field table. The page's own members are the fields whose table
// holds something other than what is shown: the Operator and the two Destinations (extension
// numbers on screen, destination codes in the tables) and the Prime Line (type, key and line or
// group in two table entries). A field the user did not edit keeps its table value, also one the
// page cannot show ("UND" for a code that names nothing). The field checks run when a field
// loses the focus; the store runs the same rules (core/app/station_options.h).
#include <QString>
#include <optional>

#include "core/app/station_options.h"
#include "gui/pages/stations/station_page.h"

namespace qx::gui {

class ExtensionOptionsPPage : public StationPage {
  Q_OBJECT
 public:
  ExtensionOptionsPPage();
  static constexpr int IDD = 904;

  bool OnInitDialog() override;

  // The page's own members (the rows' members are FieldPage's).
  QString m_operator;
  QString m_ring_down_destination;
  QString m_hunt_destination;
  int m_prime_line_type = 0;  // PrimeLineChoice
  int m_prime_line_key = 0;   // "ICM Key", "Fkey 1".."Fkey 24"; -1 none
  QString m_prime_line_number;

  void readPageControls() override;
  bool checkBeforeMove(StationCommand command, const qx::core::StationProgramSet& ticked,
                       int station) override;
  // The page shows the display language among the options of 1807: its commands carry it.
  qx::core::StationLanguage displayLanguage() const override {
    return qx::core::StationLanguage::TravelsWith1807;
  }

 protected:
  void CreateControls(QWidget* window) override;
  void DoDataExchange(DataExchange& dx) override;
  bool checkPage() override;
  void loadExtra(bool keepEdits) override;
  void storeExtra() override;
  void captureExtra() override;
  void afterLoad() override;
  void onUserEdit(int id) override;
  bool differsFromTables() override;
  std::vector<int> dataControls() const override;

 private:
  struct Loaded {
    QString operator_;
    QString ringDownDestination;
    QString huntDestination;
    int primeLineType = 0;
    int primeLineKey = 0;
    QString primeLineNumber;
  };
  // What checkPage found for the store to write.
  struct Pending {
    bool operatorStore = false;
    std::string operator_;
    bool ringDownStore = false;
    std::string ringDownDestination;
    bool huntStore = false;
    std::string huntDestination;
    bool primeLine = false;
    int primeLineNumber = 0;
  };

  void exchangeOwn(DataExchange& dx);
  void revertProgram(int program);
  bool ringDownEdited() const;
  bool primeLineEdited() const;
  void markOwn(int row);
  void applyEnabling();
  void showOwn(int id, const QString& text);
  // A row's edit takes the correction, and says why (refocus: the edit gets the focus back).
  void correctField(int id, const std::optional<qx::core::Correction>& c, bool refocus = false);
  // The field checks (kill focus); each corrects, says why and passes.
  bool checkCidRecords();
  bool checkSpeedDialBlock();
  bool checkLineGroup();
  bool checkHuntDestination();
  bool checkRingDownDestination();
  bool checkAniId();
  bool checkPinCode();
  void primeLineTypeChosen();

  Loaded m_loaded;
  Pending m_pending;
};

}  // namespace qx::gui
