#pragma once
// The trunk group pages "Group 90" to "Group 98" of System > Groups (program 1002): the order in
// which each group takes its trunks, 64 order positions (6 on a QX1000) holding a trunk 1 to 64
// or 0. One class over the group's column 0 to 8 of g_trunk_group_order.
//
// Leaving an order field refuses a trunk typed there that the page holds at another position.
// "Data Check" asks about every trunk of the list wherever another group holds it, compacts the
// other groups' lists unless it reports a duplicate, and refuses a list holding a trunk twice;
// leaving or committing a page that holds edits judges only the trunks typed, so a trunk the
// list was loaded with twice stands. Both compact the page's own list
// (core/rules/system/trunk_group_order.h), and both write what a Yes cleared in another group, also
// when the page's own list is refused. The nine pages share the flag of program 1002; each stores
// only its own column, and only when it holds edits of its own.
#include <optional>

#include "core/rules/system/trunk_group_order.h"
#include "gui/pages/common/field_page.h"
#include "gui/pages/common/page_catalog.h"

namespace qx::gui {

class TrunkGroupOrderPage : public FieldPage {
  Q_OBJECT
 public:
  TrunkGroupOrderPage(int column, int dialogId);

  static constexpr int kDataCheckButton = 1044;
  static constexpr int kGroupCombo = 1043;
  // The edit and the number label (0: none) of order position 1 to 64.
  static int orderEditId(int position);
  static int orderLabelId(int position);

  int column() const { return m_column; }

  void OnDataCheck();
  // The hidden group list's choice: keeps the shown list in the page's own column of the page
  // copy when the installer says so, and shows that column again.
  void OnSelchangeGroup();

 protected:
  void CreateControls(QWidget* window) override;
  bool checkPage() override;
  void loadExtra(bool keepEdits) override;
  void storeExtra() override;
  void afterLoad() override;

 private:
  qx::core::OrderPositions members() const;
  void setMembers(const qx::core::OrderPositions& positions);
  // The fields as whole numbers 0 to 64; false after the refusal of the first that is not.
  bool readOrderFields();
  bool checkOrderField(int position);
  // Runs the Data Check on the members (`typedOnly`: on the positions the installer changed);
  // the other columns it changed wait in m_otherColumns.
  qx::core::DataCheckResult runDataCheck(bool typedOnly);
  void writeOtherColumns();

  int m_column;
  // The table the Data Check was run on, and what it left there.
  std::optional<qx::core::TrunkGroupOrderTable> m_checkedFrom, m_otherColumns;
};

class TrunkGroupAssignPPage : public TrunkGroupOrderPage {
  Q_OBJECT
 public:
  TrunkGroupAssignPPage() : TrunkGroupOrderPage(0, 739) {}
};
class TrunkGroupAssignPPage2 : public TrunkGroupOrderPage {
  Q_OBJECT
 public:
  TrunkGroupAssignPPage2() : TrunkGroupOrderPage(1, 746) {}
};
class TrunkGroupAssignPPage3 : public TrunkGroupOrderPage {
  Q_OBJECT
 public:
  TrunkGroupAssignPPage3() : TrunkGroupOrderPage(2, 747) {}
};
class TrunkGroupAssignPPage4 : public TrunkGroupOrderPage {
  Q_OBJECT
 public:
  TrunkGroupAssignPPage4() : TrunkGroupOrderPage(3, 748) {}
};
class TrunkGroupAssignPPage5 : public TrunkGroupOrderPage {
  Q_OBJECT
 public:
  TrunkGroupAssignPPage5() : TrunkGroupOrderPage(4, 749) {}
};
class TrunkGroupAssignPPage6 : public TrunkGroupOrderPage {
  Q_OBJECT
 public:
  TrunkGroupAssignPPage6() : TrunkGroupOrderPage(5, 750) {}
};
class TrunkGroupAssignPPage7 : public TrunkGroupOrderPage {
  Q_OBJECT
 public:
  TrunkGroupAssignPPage7() : TrunkGroupOrderPage(6, 751) {}
};
class TrunkGroupAssignPPage8 : public TrunkGroupOrderPage {
  Q_OBJECT
 public:
  TrunkGroupAssignPPage8() : TrunkGroupOrderPage(7, 752) {}
};
class TrunkGroupAssignPPage9 : public TrunkGroupOrderPage {
  Q_OBJECT
 public:
  TrunkGroupAssignPPage9() : TrunkGroupOrderPage(8, 753) {}
};

// The nine groups' pages, Group 90 to Group 98.
std::vector<PagePlacement> trunkGroupPlacements();

}  // namespace qx::gui
