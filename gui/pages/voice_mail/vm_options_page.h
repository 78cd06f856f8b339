#pragma once
// The built-in voice mail's options (dialog 821 "Options", program 8004): message lengths,
// backup/advance time, fax transfer extension, notification and pager notification options.
//
// A number field is range-checked as it loses the focus, and again before a store that finds a
// value still outside its range: the value takes the page's replacement with the field's message.
// The fax transfer extension is typed as an extension (a port, an ACD/UCD or ring-group pilot, or
// a mailbox "0" to "15") and kept as its destination code; one lookup, over the model's ports,
// serves the field, the leave and the commit. The store writes only what the user changed, and
// online nothing until program 8004 has come.
#include <QString>
#include <string>

#include "gui/pages/common/field_page.h"

namespace qx::gui {

class VoiceMailConfigPPage : public FieldPage {
  Q_OBJECT
 public:
  VoiceMailConfigPPage();
  static constexpr int IDD = 821;
  static constexpr int IDC_FAX = 1063;

  bool OnInitDialog() override;
  void readPageControls() override;

 protected:
  void CreateControls(QWidget* window) override;
  void DoDataExchange(DataExchange& dx) override;
  bool checkPage() override;
  void loadExtra(bool keepEdits) override;
  void storeExtra() override;
  void captureExtra() override;
  void afterLoad() override;

 private:
  bool checkNumber(int id);
  bool checkPager();
  bool checkFax();
  // The fax field against the tables; a malformed entry becomes UND with `badForm`, one that
  // names nothing shows the stored value again with its message.
  enum class FaxEntry { Keep, Store, BadForm, NoMatch };
  FaxEntry enterFax(const char* badForm);
  void showFax();

  QString m_fax;
  QString m_loadedFax;
  std::string m_faxCode;
  bool m_storeFax = false;
};

}  // namespace qx::gui
