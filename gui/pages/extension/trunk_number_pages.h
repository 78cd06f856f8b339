#pragma once
// The pages that give the trunks their extension numbers and names (program 0503): on the
// QX2000 trunks 1-48 and 49-64, on the QX1000 trunks 1-6. One design; each given class only
// chooses its parameters.
//
// Names are kept twice: g_trunk_name, and g_trunk_name_copy, which the QX1000 sends in 0503. A
// name the user stores goes to both; the QX1000 page shows and edits the copy as it is (looking
// at it changes neither table).
#include "gui/pages/extension/extension_number_page.h"

namespace qx::gui {

struct ExtTrunkPageDef {
  int templateId;
  const char* caption;
  int firstTrunk;
  int rows;
  int rowsPerColumn;
  int pageModifiedEntry;
  qx::core::ExtDuplicatesEntry duplicatesEntry;
  qx::core::DuplicateWording wording;
  bool qx1000;         // the QX1000 page: the names shown from the copy
  int numberMaxChars;  // 0: no limit
  // The store before Save, Save As and Send sets every bad number to "UND", each with its
  // message, and goes on; leaving the page still stops at the first.
  bool numbersCorrectedOnCommit;
  EnableRule numberEnabling;
  ControlIdOf numberId;  // by row, from 0
  ControlIdOf nameId;
};

inline constexpr int kExtTrunkNameMaxChars = 15;

class TrunkNumberPage : public ExtensionNumberPage {
  Q_OBJECT
 public:
  explicit TrunkNumberPage(const ExtTrunkPageDef& def);

  const ExtTrunkPageDef& def() const { return m_def; }
  int numberId(int trunk) const { return m_def.numberId(trunk - m_def.firstTrunk); }
  int nameId(int trunk) const { return m_def.nameId(trunk - m_def.firstTrunk); }

 protected:
  void CreateControls(QWidget* window) override;
  int numberEditId(int row) const override { return m_def.numberId(row); }
  bool checkPage() override;
  void storeExtra() override;

 private:
  ExtTrunkPageDef m_def;
  std::vector<bool> m_namesStored;  // by row: the store writes this name
};

class TrunkAssignmentsPPage : public TrunkNumberPage {
  Q_OBJECT
 public:
  TrunkAssignmentsPPage();
};

class TrunkAssignmentsPPage2 : public TrunkNumberPage {
  Q_OBJECT
 public:
  TrunkAssignmentsPPage2();
};

class TrunkPortAssignmentsQX1000PPage : public TrunkNumberPage {
  Q_OBJECT
 public:
  TrunkPortAssignmentsQX1000PPage();
};

}  // namespace qx::gui
