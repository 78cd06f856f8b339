#pragma once
// "Ring Over Page", a page of the System group's Options sheet: program 0202 (music and door
// chime over paging, the page ring volume and the ring source) and program 0203 (each trunk's
// UNA mode: 64 on the QX2000, trunks 1 to 6 shown on the QX1000). Each program has its own
// edit flag.
//
// The ring source is kept as a station port index ("65535" for none) and shown as that port's
// extension number (its form); the edit takes an extension only while the type is Extension.
#include "core/rules/system/system_option_pages.h"
#include "gui/pages/common/field_page.h"

namespace qx::gui {

class SystemPagingOptions : public FieldPage {
  Q_OBJECT
 public:
  SystemPagingOptions();

  static constexpr int IDC_SOURCE_TYPE = 1082;
  static constexpr int IDC_SOURCE_EXTENSION = 1058;
  static constexpr int IDC_VOLUME = 1095;
  static constexpr int IDC_DISABLE_ALL = 1382;
  // The UNA list of trunk 1..64, and the number label of trunks 7..64.
  static int unaListId(int trunk);
  static int trunkLabelId(int trunk) { return 1204 + trunk; }

  bool OnInitDialog() override;

 protected:
  void CreateControls(QWidget* window) override;
  void afterLoad() override;
  void onUserEdit(int id) override;

 private:
  void enableSource(int type);
  void disableAll();
};

}  // namespace qx::gui
