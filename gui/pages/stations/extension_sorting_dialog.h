#pragma once
// "Extension Sorting" (dialog 497): a filter of the physical extensions by port type and by
// page, ring and hunt/ACD group, each with a check box. Only the Setup page's hidden "Sort
// Group&s" button would run it, and nothing shows that button; navigation always visits the
// stations in port order, and no table, data file or settings line holds the filter.
#include "gui/framework/dialog.h"

namespace qx::gui {

// The dialog's eight values, process-wide; they change only when the dialog ends with OK.
struct ExtensionSortFilter {
  int portType = 0;
  int portTypeCheck = 1;
  int pageGroup = 1;
  int pageGroupCheck = 0;
  int ringGroup = 1;
  int ringGroupCheck = 0;
  int huntGroup = 1;
  int huntGroupCheck = 0;

  bool operator==(const ExtensionSortFilter&) const = default;
};
inline ExtensionSortFilter g_extension_sort_filter;

class ExtensionSortingDialog : public Dialog {
  Q_OBJECT
 public:
  explicit ExtensionSortingDialog(QWidget* parent = nullptr);
  static constexpr int IDD = 497;
  static constexpr int IDC_PORT_TYPE = 1151;
  static constexpr int IDC_PAGE_GROUP = 1152;
  static constexpr int IDC_RING_GROUP = 1153;
  static constexpr int IDC_HUNT_GROUP = 1154;
  static constexpr int IDC_PORT_TYPE_CHECK = 1155;
  static constexpr int IDC_PAGE_GROUP_CHECK = 1156;
  static constexpr int IDC_RING_GROUP_CHECK = 1157;
  static constexpr int IDC_HUNT_GROUP_CHECK = 1158;

  // In before DoModal, out after OK.
  ExtensionSortFilter m_values;

  bool OnInitDialog() override;
  // With a value changed, each asks first; No keeps the dialog open.
  void OnOK() override;
  void OnCancel() override;

 protected:
  void CreateControls() override;
  void DoDataExchange(DataExchange& dx) override;

 private:
  ExtensionSortFilter m_given;
};

}  // namespace qx::gui
