#pragma once
// "Speed Dial" (dialog 631), the page of the System Speed Dial group: the 1000 system bins of
// program 1101, ten at a time, dialled as 20-29, 200-299 or 2000-2999 by the numbering plan of
// program 0301 ("System Speed Dial Setup (1101)").
//
// Every showing takes the page's working copy of every bin from the speed-dial blocks of the
// plan (the system bins past them), then shows ten of them; showing writes no table. A store
// writes the rows into the working copy and pushes the whole plan on into the system bins and
// the blocks that program 1101 sends; an edit marks the page (g_page_modified 39) and the block
// of the rows shown. A number of 17 to 32 characters takes two bins (speed_dial_rows.h).
#include <array>

#include "core/rules/common/speed_dial_bins.h"
#include "gui/pages/common/field_page.h"
#include "gui/pages/common/speed_dial_rows.h"

namespace qx::gui {

class SpeedDialOptionsPPage : public FieldPage {
  Q_OBJECT
 public:
  SpeedDialOptionsPPage();
  static constexpr int IDD = 631;
  static constexpr int kPageModifiedEntry = 39;
  static constexpr int IDC_BIN_ENTRY = 3282;

  static const SpeedDialRowIdTable& rowIds();
  static int binEditId(int row) { return 1024 + row; }

  bool OnInitDialog() override;
  bool OnSetActive() override;
  bool StoreToDatabase() override;
  void UndoChanges() override;

  // `item` is the first bin of the rows as the workspace counts it (its bin field less the
  // plan's base). False when the rows could not be settled: the page stays where it is.
  bool OnFirst(int item) override;
  bool OnNext(int item) override;
  bool OnPrev(int item) override;
  bool OnGoto(int item) override;

  // The system bin shown in row 1.
  int firstBin() const { return m_first; }

 protected:
  void CreateControls(QWidget* window) override;
  int currentItem() const override { return m_first; }
  bool itemDataArrived(int item) const override;
  bool checkPage() override;
  void storeExtra() override;
  void afterLoad() override;
  void onUserEdit(int id) override;

 private:
  enum class Move { First, Next, Prev, Goto };
  explicit SpeedDialOptionsPPage(int buffer);
  bool navigate(Move move, int item);
  // The rows' change check, the keep-changes question and, when kept, the store.
  bool settleRows();
  void showBins(int first);
  void showBlank();
  int planDigits() const;
  int planBins() const;

  SpeedDialRows m_rows;
  qx::core::SystemSpeedDialEdits m_edits;
  int m_first = 0;
  int m_binEntry = 0;  // the hidden bin entry: the first bin of the last move
  std::array<int, qx::core::kSpeedDialRows> m_labels{};
  bool m_blank = false;  // connected, program 1101 not received: nothing shown
};

}  // namespace qx::gui
