#pragma once
// The class-of-service sheet of the System group: ten grid pages over program 0101, each a
// grid of check boxes with one row per option (a line of g_cos_option) and one column per
// class of service 1 to 15, and an All and a None box at the end of each row. One page class
// drives all ten from a descriptor; the given class names are thin subclasses.
//
// A click on a cell or on an All or None box changes the page's members and raises the page's
// entry of g_page_modified (the request to send 0101); the store writes the page's own rows
// and no other line of the table. All and None are derived from the cells whenever the page
// is loaded and are never stored.
#include <array>
#include <string_view>
#include <vector>

#include "core/database/enums.h"
#include "core/rules/system/cos_grid.h"
#include "gui/pages/common/field_page.h"

namespace qx::gui {

struct CosGridRowDef {
  CosOption option;
  const char* caption;
  std::array<int, COS_COUNT> cells;  // control ids, class 1 to 15
  int allBox;
  int noneBox;
  bool cellTabStops = true;
  bool qx2000Only = false;  // shown on both models, editable on the QX2000 only
};

struct CosGridPageDef {
  const char* className;
  int dialogId;
  const char* caption;
  const char* sectionLabel;         // left of the first row
  int pageModified;                 // entry of g_page_modified
  bool markTabStops;                // the All and None boxes are tab stops, after the cells
  std::vector<CosGridRowDef> rows;  // top to bottom
};

// The ten pages in the sheet's tab order.
const std::vector<CosGridPageDef>& cosGridPages();
// The descriptor of a page class; the first page for an unknown name.
const CosGridPageDef& cosGridPage(std::string_view className);

// The family numbering of the grid templates: position p of class k + 1 (k = 0 to 14).
constexpr int cosFamilyId(int k, int position) {
  return k < 10 ? 1869 + 16 * k + position : 2187 + 16 * (k - 10) + position;
}

class CosGridPage : public FieldPage {
  Q_OBJECT
 public:
  explicit CosGridPage(const CosGridPageDef& def);

  const CosGridPageDef& def() const { return m_def; }
  bool OnSetActive() override;

  // Row r as the members hold it: the cells and the All and None states.
  qx::core::CosGridRow row(std::size_t r) const;

 protected:
  void CreateControls(QWidget* window) override;
  void afterLoad() override;
  void onUserEdit(int id) override;

 private:
  void onMarkClicked(std::size_t r, bool allBox);
  void setRow(std::size_t r, const qx::core::CosGridRow& row);
  bool rowEnabled(std::size_t r) const;

  const CosGridPageDef& m_def;
};

// The given page classes, in the sheet's tab order.
class ClassOfServicePart1PPageTry2 : public CosGridPage {  // "Attendant"
  Q_OBJECT
 public:
  ClassOfServicePart1PPageTry2();
};
class ClassOfServicePart2aPPageTry1 : public CosGridPage {  // "Stations"
  Q_OBJECT
 public:
  ClassOfServicePart2aPPageTry1();
};
class ClassOfServicePart2bPPageTry1 : public CosGridPage {  // "SLTs"
  Q_OBJECT
 public:
  ClassOfServicePart2bPPageTry1();
};
class ClassOfServicePart3aPPageTry1 : public CosGridPage {  // "Caller ID"
  Q_OBJECT
 public:
  ClassOfServicePart3aPPageTry1();
};
class ClassOfServicePart3bPPageTry1 : public CosGridPage {  // "Distinctive Ring"
  Q_OBJECT
 public:
  ClassOfServicePart3bPPageTry1();
};
class ClassOfServicePart3cPPageTry1 : public CosGridPage {  // "Call Forwarding"
  Q_OBJECT
 public:
  ClassOfServicePart3cPPageTry1();
};
class ClassOfServicePart4aPPageTry1 : public CosGridPage {  // "Toll Restriction"
  Q_OBJECT
 public:
  ClassOfServicePart4aPPageTry1();
};
class ClassOfServicePart4bPPageTry1 : public CosGridPage {  // "Account Codes"
  Q_OBJECT
 public:
  ClassOfServicePart4bPPageTry1();
};
class ClassOfServicePart4cPPageTry1 : public CosGridPage {  // "Trunks"
  Q_OBJECT
 public:
  ClassOfServicePart4cPPageTry1();
};
class ClassOfServicePart1PPageTry1 : public CosGridPage {  // "Paging"
  Q_OBJECT
 public:
  ClassOfServicePart1PPageTry1();
};

}  // namespace qx::gui
