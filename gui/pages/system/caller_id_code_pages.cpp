#include "gui/pages/system/caller_id_code_pages.h"

#include "core/database/change_flags.h"

namespace qx::gui {

using namespace qx::core;

namespace {

DialCodeTableDescriptor callerIdTable(int dialog, const char* caption, const char* box,
                                      std::size_t table, DialCodeType type, int shown, int entry83,
                                      DialCodeLastColumn last) {
  return DialCodeTableDescriptor{
      .dialog = dialog,
      .caption = caption,
      .groupBox = box,
      .callerIdTable = table,
      .type = type,
      .shown = shown,
      .entry83 = entry83,
      .last = last,
      // 1303 to 1305 follow 1301 and 1302.
      .pageModified = PAGE_MODIFIED_1301 + 2 + static_cast<int>(table - DIAL_CODE_HNPA),
      // Tab walks the entries first on these pages.
      .tabOrder = DialCodeTabOrder::EntriesFirst};
}

DialCodeTableDescriptor hnpaTable() {
  DialCodeTableDescriptor descriptor =
      callerIdTable(740, "HNPA", "HNPA Codes (1303)", DIAL_CODE_HNPA, DialCodeType::None, 16, 1351,
                    DialCodeLastColumn::From1353);
  descriptor.plainLabel = 4;  // this page's label of entry 4 reads "4"
  return descriptor;
}

DialCodeTableDescriptor hnpaExceptionTable() {
  DialCodeTableDescriptor descriptor = callerIdTable(
      741, "HNPA Exceptions", "HNPA + NXX Exception Codes (1304)", DIAL_CODE_HNPA_EXCEPTION,
      DialCodeType::LocalToll, 96, 1352, DialCodeLastColumn::From1355);
  descriptor.clearWaits = true;  // the emptied codes reach the table with the page's store
  return descriptor;
}

}  // namespace

TollRestrictCallerIDHNPAPPage::TollRestrictCallerIDHNPAPPage() : DialCodeTablePage(hnpaTable()) {}

TollRestrictCallerIDHNPANXXPPage::TollRestrictCallerIDHNPANXXPPage()
    : DialCodeTablePage(hnpaExceptionTable()) {}

TollRestrictCallerIDFNPAPPage::TollRestrictCallerIDFNPAPPage()
    : DialCodeTablePage(callerIdTable(742, "FNPA Exceptions", "FNPA + NXX Exception Codes (1305)",
                                      DIAL_CODE_FNPA_EXCEPTION, DialCodeType::None, 96, 1351,
                                      DialCodeLastColumn::From1353)) {}

}  // namespace qx::gui
