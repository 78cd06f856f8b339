#pragma once
// The five dial-code table pages of the Toll Restriction group (programs 0602 to 0606, one table
// per toll level): the United States pages, and the Latin America pages, which edit the same
// tables and refuse a store that does not fit into the units still free.
#include "gui/pages/common/dial_code_table_page.h"

namespace qx::gui {

class TollRestrictionEqualAccessPPage : public DialCodeTablePage {  // "Equal Access"
  Q_OBJECT
 public:
  TollRestrictionEqualAccessPPage();
};
class TollRestrictionNPATablePPage : public DialCodeTablePage {  // "1 + NPA"
  Q_OBJECT
 public:
  TollRestrictionNPATablePPage();
};
class TollRestrictionSixDigitAnalysisPPage : public DialCodeTablePage {  // "1+ Six Digit"
  Q_OBJECT
 public:
  TollRestrictionSixDigitAnalysisPPage();
};
class TollRestrictionNxxTablePPage : public DialCodeTablePage {  // "NPA/NXX"
  Q_OBJECT
 public:
  TollRestrictionNxxTablePPage();
};
class TollRestrictionNon1PlusSixDigitPPage : public DialCodeTablePage {  // "Six Digit"
  Q_OBJECT
 public:
  TollRestrictionNon1PlusSixDigitPPage();
};

// Latin America.
class TollRestrictLASCLocal : public DialCodeTablePage {  // "Local"
  Q_OBJECT
 public:
  TollRestrictLASCLocal();
};
class TollRestrictLASCThreeDigitA : public DialCodeTablePage {  // "Three Digit A"
  Q_OBJECT
 public:
  TollRestrictLASCThreeDigitA();
};
class TollRestrictLASCSixDigitA : public DialCodeTablePage {  // "Six Digit A"
  Q_OBJECT
 public:
  TollRestrictLASCSixDigitA();
};
class TollRestrictLASCThreeDigitB : public DialCodeTablePage {  // "Three Digit B"
  Q_OBJECT
 public:
  TollRestrictLASCThreeDigitB();
};
class TollRestrictLASCSixDigitB : public DialCodeTablePage {  // "Six Digit B"
  Q_OBJECT
 public:
  TollRestrictLASCSixDigitB();
};

}  // namespace qx::gui
