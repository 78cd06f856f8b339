/*
 * Describes ten dial-code table pages as data: each constructor builds a DialCodeTableDescriptor
 * and hands it to DialCodeTablePage, and no page adds code of its own. The five table families
 * each serve one United States page and one Latin America page, so both regions work on the same
 * tables and differ in dialog, captions and a few switches.
 */
#include "gui/pages/toll/toll_code_pages.h"

namespace qx::gui {

namespace {

using L = DialCodeLastColumn;

using T = DialCodeTabOrder;

// Six Digit A and Three Digit B take a Sort that moves a shown code as a change of the level.
constexpr bool kSortMarks = true;

// Fills the descriptor fields that both regions need. The room check and the sort marks are not
// named here, so a United States page keeps the descriptor's own defaults for them.
DialCodeTableDescriptor usTable(int dialog, const char* caption, const char* box, int family,
                                int entry83, L last, T tabs = T::ButtonsFirst,
                                DialCodeType type = DialCodeType::DenyAllow) {
  return DialCodeTableDescriptor{.dialog = dialog,
                                 .caption = caption,
                                 .groupBox = box,
                                 .family = family,
                                 .type = type,
                                 .entry83 = entry83,
                                 .last = last,
                                 .tabOrder = tabs};
}

// Starts from usTable and then sets the two Latin America switches. It passes no type on, so its
// pages are DenyAllow throughout, even where the United States page of the same family hides the
// type.
DialCodeTableDescriptor laTable(int dialog, const char* caption, const char* box, int family,
                                int entry83, L last, T tabs = T::ButtonsFirst,
                                bool sortMarks = false) {
  DialCodeTableDescriptor descriptor = usTable(dialog, caption, box, family, entry83, last, tabs);
  descriptor.roomCheck = true;
  descriptor.sortMarks = sortMarks;
  return descriptor;
}

}  // namespace

TollRestrictionEqualAccessPPage::TollRestrictionEqualAccessPPage()
    : DialCodeTablePage(usTable(310, "Equal Access", "Equal Access Dial Codes (0602)",
                                TOLL_FAMILY_EQUAL_ACCESS, 1351, L::From1353)) {}

TollRestrictionNPATablePPage::TollRestrictionNPATablePPage()
    : DialCodeTablePage(usTable(654, "1 + NPA", "1 + NPA Dial Codes (0603)", TOLL_FAMILY_NPA, 1351,
                                L::From1355)) {}

TollRestrictionSixDigitAnalysisPPage::TollRestrictionSixDigitAnalysisPPage()
    : DialCodeTablePage(usTable(655, "1+ Six Digit", "1 + Six Digit Dial Codes (0604)",
                                TOLL_FAMILY_SIX_DIGIT_ANALYSIS, 1351, L::From1356)) {}

// This page differs from the other four of its region in two settings: entry 1352 instead of 1351,
// and the Sort button last in the tab order. Three Digit B, on the same family, repeats both.
TollRestrictionNxxTablePPage::TollRestrictionNxxTablePPage()
    : DialCodeTablePage(usTable(653, "NPA/NXX", "NPA/NXX Dial Codes (0605)", TOLL_FAMILY_NXX, 1352,
                                L::From1356, T::SortLast)) {}

// The table type of the six-digit table is not shown on this page: it passes through.
TollRestrictionNon1PlusSixDigitPPage::TollRestrictionNon1PlusSixDigitPPage()
    : DialCodeTablePage(usTable(735, "Six Digit", "Six Digit Dial Codes (0606)",
                                TOLL_FAMILY_NON1_PLUS_SIX_DIGIT, 1351, L::From1356, T::ButtonsFirst,
                                DialCodeType::Hidden)) {}

TollRestrictLASCLocal::TollRestrictLASCLocal()
    : DialCodeTablePage(laTable(937, "Local", "Local Dial Codes (0602)", TOLL_FAMILY_EQUAL_ACCESS,
                                1351, L::From1353)) {}

TollRestrictLASCThreeDigitA::TollRestrictLASCThreeDigitA()
    : DialCodeTablePage(laTable(938, "Three Digit A", "Three Digit Dial Codes Table A (0603)",
                                TOLL_FAMILY_NPA, 1351, L::From1355)) {}

// The tab order is the default one, but has to be written out because the sort switch comes after
// it in the argument list.
TollRestrictLASCSixDigitA::TollRestrictLASCSixDigitA()
    : DialCodeTablePage(laTable(939, "Six Digit A", "Six Digit Dial Codes Table A (0604)",
                                TOLL_FAMILY_SIX_DIGIT_ANALYSIS, 1351, L::From1356, T::ButtonsFirst,
                                kSortMarks)) {}

TollRestrictLASCThreeDigitB::TollRestrictLASCThreeDigitB()
    : DialCodeTablePage(laTable(935, "Three Digit B", "Three Digit Dial Codes Table B (0605)",
                                TOLL_FAMILY_NXX, 1352, L::From1356, T::SortLast, kSortMarks)) {}

// Sort marks stay off here, unlike Six Digit A. The type is DenyAllow, while the United States
// page of this family passes Hidden.
TollRestrictLASCSixDigitB::TollRestrictLASCSixDigitB()
    : DialCodeTablePage(laTable(936, "Six Digit B", "Six Digit Dial Codes Table B (0606)",
                                TOLL_FAMILY_NON1_PLUS_SIX_DIGIT, 1351, L::From1356)) {}

}  // namespace qx::gui
