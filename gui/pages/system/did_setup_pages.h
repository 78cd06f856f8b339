#pragma once
// The five pages of the System group's DID sheet (programs 1401 to 1403): page k shows DID
// entries 20k - 19 to 20k, each with its Input, Output Day and Output Night numbers and its MFC
// category; page 1 also the number of DID digits.
//
// Each part of a page raises its own change flag, and only when the user edits it: the numbers
// g_page_modified[46 + k], the categories [51 + k], page 1's digits [46]. Online, each part is
// enabled once its own program has arrived. Every number field keeps only 0-9 and * when the
// user leaves it, and says so when it removed something.
#include "gui/pages/common/field_page.h"
#include "gui/pages/common/page_catalog.h"

namespace qx::gui {

class DidSetupPage : public FieldPage {
  Q_OBJECT
 public:
  explicit DidSetupPage(int page);

  int pageNumber() const { return m_page; }

 protected:
  void CreateControls(QWidget* window) override;

 private:
  bool checkEntry(int id);

  int m_page;
};

class TrunkDIDSetupPPage1 : public DidSetupPage {
 public:
  TrunkDIDSetupPPage1() : DidSetupPage(1) {}
};

class TrunkDIDSetupPPage2 : public DidSetupPage {
 public:
  TrunkDIDSetupPPage2() : DidSetupPage(2) {}
};

class TrunkDIDSetupPPage3 : public DidSetupPage {
 public:
  TrunkDIDSetupPPage3() : DidSetupPage(3) {}
};

class TrunkDIDSetupPPage4 : public DidSetupPage {
 public:
  TrunkDIDSetupPPage4() : DidSetupPage(4) {}
};

class TrunkDIDSetupPPage5 : public DidSetupPage {
 public:
  TrunkDIDSetupPPage5() : DidSetupPage(5) {}
};

// DID Setup 1/5 to 5/5.
std::vector<PagePlacement> didSetupPlacements();

}  // namespace qx::gui
