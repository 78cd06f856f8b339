#pragma once
// The Stations group's "Function Keys" page (dialog 181): the 24 programmable keys of one
// station's telephone, program 1701. The user composes an entry (a function in combo 2400 and
// its data in edit 5671) and clicks keys: each click gives the key the entry, rebuilds its label
// and advances the data, so that Line 1, Line 2, ... take one click each.
//
// The keys' functions, labels and data are rows of the field table: the functions and labels
// in hidden edits 1065.. and 1129.., as the tables hold them, the data without a control in the
// form the user enters (a trunk, an extension), converted to and from the tables' form (a port
// index, a pilot code) by core/rules/stations/function_keys.h. A key written writes its data with
// it; a key whose extension names nothing at the store keeps its whole stored record.
#include <QString>
#include <array>
#include <vector>

#include "gui/pages/stations/station_page.h"

namespace qx::gui {

class KeyFieldPicture;

class ExtensionFunctionKeyMappingPPage : public StationPage {
  Q_OBJECT
 public:
  ExtensionFunctionKeyMappingPPage();
  static constexpr int IDD = 181;
  static constexpr int kKeys = 24;
  static constexpr int IDC_FUNCTION = 2400;
  static constexpr int IDC_DATA = 5671;
  static constexpr int IDC_DATA_PROMPT = 5673;
  static constexpr int IDC_KEY_FUNCTION = 1065;  // key k: 1064 + k
  static constexpr int IDC_KEY_LABEL = 1129;     // key k: 1128 + k
  // The key's data as the page holds it: a row without a control, key k: 1192 + k.
  static constexpr int IDC_KEY_DATA = 1193;
  // The button of key 1..24.
  static int keyButtonId(int key);

  bool OnInitDialog() override;

  // The entry.
  int m_function = -1;
  int m_data = 0;
  QString m_data_prompt;

  // Key 1..24: what the page holds now.
  int keyFunction(int key) const;
  QString keyLabel(int key) const;
  int keyData(int key) const;  // entry form; KEY_DATA_NONE for none
  const KeyFieldPicture* picture() const { return m_picture; }

  // A click on key 1..24's button.
  void OnKey(int key);
  void OnSelchangeFunction();
  void OnKillfocusData();

  void reloadAfterCommand(StationCommand command, const qx::core::StationProgramSet& ticked,
                          int station) override;

 protected:
  void CreateControls(QWidget* window) override;
  void DoDataExchange(DataExchange& dx) override;
  bool checkPage() override;
  void loadExtra(bool keepEdits) override;
  void captureExtra() override;
  void afterLoad() override;
  bool differsFromTables() override;
  std::vector<int> dataControls() const override;

 private:
  void setEntryDefaults(int function, bool voiceMailNone);
  void readEntry();
  void showEntry();
  void refreshPicture();

  int m_stationType = 0;
  bool m_dataEnabled = false;
  KeyFieldPicture* m_picture = nullptr;
};

}  // namespace qx::gui
