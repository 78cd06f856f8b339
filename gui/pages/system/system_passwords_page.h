#pragma once
// The three programming passwords of program 9905 ("Passwords", a tab of the System group's
// Options sheet). A password typed into is checked when its edit is left and, still unchecked,
// before it is stored: a refused one is reported and replaced by its level's factory password,
// so none the user typed reaches the tables unchecked. A stored password nobody typed into is
// kept as it is, whatever it holds.
#include <array>

#include "gui/pages/common/field_page.h"

namespace qx::gui {

class SystemPasswordsPPage : public FieldPage {
  Q_OBJECT
 public:
  SystemPasswordsPPage();

  // The edit of access level 1 to 3.
  static int passwordEditId(int level);

  bool OnSetActive() override;

 protected:
  void CreateControls(QWidget* window) override;
  bool checkPage() override;
  void onUserEdit(int id) override;

 private:
  // The check of one level's edit; false never: a refused password is replaced.
  void checkPassword(int level);

  std::array<bool, 3> m_unchecked{};  // typed into since the edit's last check
};

}  // namespace qx::gui
