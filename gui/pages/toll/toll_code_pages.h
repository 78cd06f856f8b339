#pragma once
// The five dial-code table pages of the Toll Restriction group (programs 0602 to 0606, one table
// per toll level) in the United States region.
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

}  // namespace qx::gui
