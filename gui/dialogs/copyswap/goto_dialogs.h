#pragma once
// The Goto dialogs of the navigable pages and the protocol a page runs around them.
//
// Station pages:   if (runStationGoto(station)) -> g_goto_station holds the station to show.
// Other pages:     if (runGotoEntry(GotoMode::Trunk, trunk, 1, lastTrunk)) -> g_goto_entry.
// The page's keep-changes step (keep_changes_dialog.h) comes first; the reload after.
#include <optional>

#include "gui/framework/dialog.h"

namespace qx::gui {

// The kinds of item the generic dialog asks for; each is one of its nine mode flags.
enum class GotoMode {
  Station,         // g_entry_dialog_mode
  Trunk,           // g_entry_dialog_flags[0]
  Entry,           // [1]
  CosNumber,       // [2]
  AccessLevel,     // [3]
  Level,           // [4]
  SpeedDialBin,    // [5]
  SpeedDialBlock,  // [6]
  AccountCode,     // [7]
  None,            // no flag: "Goto Entry" without labels
};

// Sets the nine mode flags: 1 for `mode`, 0 for the others.
void setGotoMode(GotoMode mode);

// OK asks before it takes a changed number, Cancel before it drops one.
class GotoEntryDialog : public Dialog {
  Q_OBJECT
 public:
  int m_entry = 0;
  int m_startEntry = 0;

  void OnOK() override;
  void OnCancel() override;

 protected:
  using Dialog::Dialog;
  void DoDataExchange(DataExchange& dx) override;
};

// The generic Goto: the set mode flag chooses caption and labels.
class EntryNumberClass : public GotoEntryDialog {
  Q_OBJECT
 public:
  explicit EntryNumberClass(QWidget* parent = nullptr);
  static constexpr int IDD = 562;
  bool OnInitDialog() override;

 protected:
  void CreateControls() override;
};

// "Goto Entry" of the verified account codes on the QX1000 ("of 500").
class EntryDialogAccountCodesQX1000 : public GotoEntryDialog {
  Q_OBJECT
 public:
  explicit EntryDialogAccountCodesQX1000(QWidget* parent = nullptr);
  static constexpr int IDD = 793;
  bool OnInitDialog() override;

 protected:
  void CreateControls() override;
};

// A station page's Goto from `station`: true when the installer chose a station, which is then
// in g_goto_station (1 to the model's last station; with `voiceMailPorts`, also 201 to 208
// while voice-mail ports are in the navigation); false leaves g_goto_station unchanged.
bool runStationGoto(int station, bool voiceMailPorts = true);
// The same for a page that reads no workspace state: the station chosen, or nullopt. Only the
// Setup page's Goto reaches the voice-mail ports; every other station page's stops at the
// model's last station.
std::optional<int> chooseGotoStation(int station);
std::optional<int> chooseGotoStationOrPort(int station);

// The generic Goto in `mode` from `current`; after OK the number is clamped to first..last.
// True when the page is to show g_goto_entry.
bool runGotoEntry(GotoMode mode, int current, int first, int last);
// The same with the QX1000 account-code dialog.
bool runAccountCodeGotoQx1000(int current, int first, int last);

}  // namespace qx::gui
