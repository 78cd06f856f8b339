#pragma once
// The caller-ID code tables of the System group's Caller ID sheet: the home area codes (1303,
// entries 1 to 16 shown), the home area exceptions with their Local/Toll type (1304) and the
// foreign area exceptions (1305). One table each, without toll levels, counted in the 600 units
// that all dial-code tables share.
#include "gui/pages/common/dial_code_table_page.h"

namespace qx::gui {

class TollRestrictCallerIDHNPAPPage : public DialCodeTablePage {  // "HNPA"
  Q_OBJECT
 public:
  TollRestrictCallerIDHNPAPPage();
};
class TollRestrictCallerIDHNPANXXPPage : public DialCodeTablePage {  // "HNPA Exceptions"
  Q_OBJECT
 public:
  TollRestrictCallerIDHNPANXXPPage();
};
class TollRestrictCallerIDFNPAPPage : public DialCodeTablePage {  // "FNPA Exceptions"
  Q_OBJECT
 public:
  TollRestrictCallerIDFNPAPPage();
};

}  // namespace qx::gui
