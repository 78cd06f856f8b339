#pragma once
// The QX2000 slot page, one design for the eight slots of the Ports sheet. A page shows what the
// system reports for its slot (9900), edits the slot's station card and the numbers of its
// circuits (9902), its trunk card and trunk numbers (9903) and, for a T1 or E1 card, the card's
// settings (9904). Slot s is column s - 1 of every slot table; slot 1 holds station cards only,
// so its trunk side stays hidden, disabled, and is neither loaded nor stored.
//
// Activation always shows the tables; only the user's own edits raise the slot's change flags:
// a port field its program's flag, a T1/E1 control 9904's, Channels all three.
//
// The rows of the page's field table address its working copy of the slot (SlotWorkingCopy):
// the fields show the copy, the copy follows every read of the fields, and the page's commit
// writes the copy to the slot tables.
#include <QPointer>
#include <QString>
#include <span>

#include "core/rules/ports/slot_numbering.h"
#include "gui/pages/common/field_page.h"
#include "gui/pages/common/page_catalog.h"

class QGroupBox;

namespace qx::gui {

struct SlotTraits {
  int slot;  // 1 to 8
  int dialogId;
  bool hasTrunkSide;
};

inline constexpr int kSlotStationCircuits = 16;
inline constexpr int kSlotTrunkCircuits = 30;

// Controls of a slot page.
enum SlotControl : int {
  IDC_SLOT_STATUS_GROUP = 1362,
  IDC_SLOT_CARD_TYPE_LABEL = 1363,
  IDC_SLOT_CARD_TYPE_TEXT = 1407,
  IDC_SLOT_FIRMWARE_TEXT = 1408,
  IDC_SLOT_STATUS_TEXT = 1409,
  IDC_SLOT_REFRESH = 1029,
  IDC_SLOT_STATION_CARD = 1096,
  IDC_SLOT_TRUNK_CARD = 1097,
  IDC_SLOT_STATION_SWAP = 1141,
  IDC_SLOT_TRUNK_SWAP = 1142,
  IDC_T1E1_GROUP = 1356,
  IDC_T1E1_CHANNELS_LABEL = 1357,
  IDC_T1E1_CLOCK_LABEL = 1358,
  IDC_T1E1_LOOPBACK_LABEL = 1359,
  IDC_T1E1_LINE_BUILD_OUT_LABEL = 1360,
  IDC_T1E1_CHANNELS = 1353,
  IDC_T1E1_CLOCK = 5584,
  IDC_T1E1_LOOPBACK = 1351,
  IDC_T1E1_LINE_BUILD_OUT = 1352,
  IDC_T1E1_ESF_CRC4 = 1035,
  IDC_T1E1_B8ZS_HDB3 = 1036,
};

// The edits of circuit k (from 0): its first and second station number, its trunk number.
constexpr int stationFirstId(int k) { return k == 9 ? 1068 : k == 10 ? 1067 : 1058 + k; }
constexpr int stationSecondId(int k) { return k < 6 ? 1090 + k : 1092 + k; }
constexpr int trunkPortId(int k) { return k < 16 ? 1074 + k : 1108 + k; }

// The page's field table, in exchange order: station card, the 32 station numbers (16 first,
// then 16 second), trunk card, the 30 trunk numbers, the six T1/E1 values, each over its member
// of the working copy; what each control's user edit raises for the slot (c.group its column).
std::span<const FieldRow> slotPageFields();

// The three texts of "Slot Status (9900)" and whether "Refresh" shows.
struct SlotStatusView {
  QString cardType;
  QString firmware;
  QString status;
  bool refreshShown = false;
};
// What activation shows for `column`; `previous` gives the texts a code or status without a text
// leaves in place. A Refresh or Auto-ID shows what the tables hold (`afterReading`): a refused
// status request shows "Unavailable", and hides Refresh, from the next activation on.
SlotStatusView slotStatusView(int column, const SlotStatusView& previous,
                              bool afterReading = false);

class SlotPageBase : public FieldPage {
  Q_OBJECT
 public:
  explicit SlotPageBase(const SlotTraits& traits);

  const SlotTraits& traits() const { return m_traits; }
  int column() const { return m_traits.slot - 1; }

  bool OnSetActive() override;
  void UndoChanges() override;
  void OnSwap(int item) override;
  bool InitializeSlots() override;
  bool SyncSystemCardTypes() override;

  // The working copy: the fields' cells, taking what the fields show at each read of them.
  const qx::core::SlotWorkingCopy& workingCopy() const { return m_copy; }
  qx::core::SlotWorkingCopy& workingCopy() { return m_copy; }
  // The copy with the port numbers the fields hold now (a field's check judges against them).
  qx::core::SlotWorkingCopy shownCopy() const;

 protected:
  void CreateControls(QWidget* window) override;
  int currentItem() const override { return column(); }
  void exchangeExtra(DataExchange& dx) override;
  void afterLoad() override;
  void onUserEdit(int id) override;
  // The commit Save, Send, a tab change and leaving the group run (slot_commit.cpp).
  bool commitRows() override;
  // A Channels count outside 0 to 30 stops a commit and a swap: says so, focuses the field.
  bool refuseChannels();

  // "Refresh" 1029 and the hidden trunk "Swap" button 1142 (slot_commands.cpp).
  void OnRefresh();
  void OnSwapTrunks();
  // After a status read (Refresh, an Auto-ID that leaves the tables): the status shows and the
  // page keeps the installer's choices and entries.
  void showReadStatus();
  // Swap with another slot through dialog 802, or 803 for the trunks alone (slot_commands.cpp).
  void swapSlots(bool trunksOnly);

 private:
  // A card chosen renumbers the slot at once; Channels enables the trunk fields it counts.
  void OnSelchangeStationCardType();
  void OnSelchangeTrunkCardType();
  void OnChangeT1E1Channels();
  // The edit of port field `field` in the commit's order (core/rules/ports/slot_commit.h).
  int portFieldId(int field) const;
  void loadFromTables();
  void applyCards();
  void applyChannelRule();
  void showStatus(bool afterReading = false);
  qx::core::Flag& stationFlag() const;
  qx::core::Flag& trunkFlag() const;
  qx::core::Flag& t1e1Flag() const;

  SlotTraits m_traits;
  SlotStatusView m_status;
  qx::core::SlotWorkingCopy m_copy;
  QPointer<QGroupBox> m_trunkGroup;
};

class SystemHardwareConfigSlot1PPage : public SlotPageBase {
  Q_OBJECT
 public:
  SystemHardwareConfigSlot1PPage() : SlotPageBase({1, 807, false}) {}
};
class SystemHardwareConfigSlot2PPage : public SlotPageBase {
  Q_OBJECT
 public:
  SystemHardwareConfigSlot2PPage() : SlotPageBase({2, 952, true}) {}
};
class SystemHardwareConfigSlot3PPage : public SlotPageBase {
  Q_OBJECT
 public:
  SystemHardwareConfigSlot3PPage() : SlotPageBase({3, 809, true}) {}
};
class SystemHardwareConfigSlot4PPage : public SlotPageBase {
  Q_OBJECT
 public:
  SystemHardwareConfigSlot4PPage() : SlotPageBase({4, 810, true}) {}
};
class SystemHardwareConfigSlot5PPage : public SlotPageBase {
  Q_OBJECT
 public:
  SystemHardwareConfigSlot5PPage() : SlotPageBase({5, 811, true}) {}
};
class SystemHardwareConfigSlot6PPage : public SlotPageBase {
  Q_OBJECT
 public:
  SystemHardwareConfigSlot6PPage() : SlotPageBase({6, 812, true}) {}
};
class SystemHardwareConfigSlot7PPage : public SlotPageBase {
  Q_OBJECT
 public:
  SystemHardwareConfigSlot7PPage() : SlotPageBase({7, 813, true}) {}
};
class SystemHardwareConfigSlot8PPage : public SlotPageBase {
  Q_OBJECT
 public:
  SystemHardwareConfigSlot8PPage() : SlotPageBase({8, 814, true}) {}
};

// The large model's eight slots; the small model's port pages share their flags by position.
std::vector<PagePlacement> slotPlacements();

}  // namespace qx::gui
