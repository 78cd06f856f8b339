#pragma once
// The Stations group's "Soft Keys" page (dialog 959): the twelve soft keys beside the screen of
// one station's display telephone, program 1705, on a picture of the telephone whose screen
// shows each key's label. The installer chooses a function (and for a personal speed dial a
// bin) and clicks keys; a personal speed dial advances the bin, so that consecutive keys take
// consecutive bins. Only a "34 Btn Super Display" station can be edited; others show their
// labels with every control disabled.
//
// The working copy of the twelve values is a row of the field table (hidden edits 2401 to
// 2412); the labels are built from it (core/rules/stations/soft_keys.h), never stored. Function,
// Bin and "Show Program 1702 Names Here" are the page's own and no station's.
#include <QString>

#include "core/database/enums.h"
#include "gui/pages/stations/station_page.h"

namespace qx::gui {

class ExtensionSoftKeyAssignPPage : public StationPage {
  Q_OBJECT
 public:
  ExtensionSoftKeyAssignPPage();
  static constexpr int IDD = 959;
  static constexpr int kKeys = static_cast<int>(SOFT_KEY_COUNT);
  static constexpr int IDC_FUNCTION = 2400;
  static constexpr int IDC_BIN = 5671;
  static constexpr int IDC_SHOW_NAMES = 1035;
  static constexpr int IDC_WORKING_COPY = 2401;  // key k (0..11): 2401 + k, hidden
  // Key k's button and label edit (k = 0..11).
  static int keyButtonId(int key);
  static int labelId(int key);

  bool OnInitDialog() override;

  int m_function = 0;
  int m_bin = 1;
  int m_show_names = 0;

  // Key 0..11: its value in the working copy, and the label the screen shows.
  int softKey(int key) const;
  QString keyLabel(int key) const;

  void OnSoftKey(int key);
  void OnSelchangeFunction();
  void OnKillfocusBin();
  void OnShowNames();

 protected:
  void CreateControls(QWidget* window) override;
  void DoDataExchange(DataExchange& dx) override;
  void loadExtra(bool keepEdits) override;
  void captureExtra() override;
  void afterLoad() override;
  std::vector<int> dataControls() const override;

 private:
  // The bin as typed: false when it is no integer (said, and m_bin stays).
  bool readBin();
  void refreshLabels();
  void applyEnabling();

  int m_stationType = 0;
  std::vector<std::string> m_blockNames;
};

}  // namespace qx::gui
