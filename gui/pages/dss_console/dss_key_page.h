#pragma once
// The DSS Console group's key pages (program 1704, "DSS Key Assignments (1704)"): one page class
// for the eight pages, "Keys 1-60" and "Keys 61-110" of consoles 1 to 4. The installer chooses a
// function (combo 2400) and its value (edit 5671) and clicks key buttons laid out like the
// console's keys; each click gives its key the function, the value and a label, and the drawn
// console shows every key's label. The page loads its half of the console when it is shown and
// writes it back, turning typed extensions into station ports and pilots, when it is stored or
// left; it never refuses to be left for its own checks (a bad entry is corrected in place).
//
// The keys' state lives in the page's members (core/app/dss_keys.h gives the rules); the eight
// pages share only the function last chosen, g_dss_selected_function.
#include <QPointer>
#include <QString>
#include <array>

#include "core/app/dss_keys.h"
#include "gui/pages/common/programming_page.h"
#include "gui/pages/dss_console/dss_console_picture.h"

namespace qx::gui {

// What differs between the eight pages.
struct DssPageTraits {
  int console = 1;    // 1..4
  int firstSlot = 0;  // 0 (keys 1-60) or 60 (keys 61-110)
  int keyCount = 60;  // 60 or 50: a page of 50 keys never shows its sixth row
  int dialogId = 0;
  const char* caption = "";
  bool functionFirst = true;  // tab order: combo, value, keys; else keys, value, combo
  // Texts of a page of its own (nullptr: the shared ones): the Delay Ring coverage label a
  // click builds, and the pickup caption a choice in the combo shows.
  const char* clickCoverageDelayLabel = nullptr;
  const char* selectionPickupCaption = nullptr;
  int pageModifiedEntry = 0;  // its g_page_modified entry (57 + 2c, 58 + 2c)
};

// The function last chosen on any DSS page when one was stored or left (KEY_UNDEFINED at start).
inline int g_dss_selected_function = 0;

class DssKeyPage : public ProgrammingPage {
  Q_OBJECT
 public:
  explicit DssKeyPage(const DssPageTraits& traits);

  static constexpr int kPageKeys = 60;
  static constexpr int IDC_FUNCTION = 2400;
  static constexpr int IDC_VALUE = 5671;
  static constexpr int IDC_VALUE_CAPTION = 5672;
  // The button of page key 1..60 (key = (row - 1) * 10 + column).
  static int keyButtonId(int key);

  const DssPageTraits& traits() const { return m_traits; }

  bool OnInitDialog() override;
  bool OnSetActive() override;
  bool OnKillActive() override;
  bool StoreToDatabase() override;

  // A click on page key 1..keyCount's button.
  void OnKey(int key);
  void OnSelchangeKeyFunction();
  void OnKillfocusKeyValue();

  // Page key 1..60 as the page holds it.
  const qx::core::DssWorkingKey& key(int key) const;
  const DssConsolePicture* picture() const { return m_picture; }

  // The entry.
  int m_function = 0;
  int m_value = 0;
  QString m_value_caption;

 protected:
  void CreateControls(QWidget* window) override;
  void DoDataExchange(DataExchange& dx) override;

 private:
  bool online() const;
  bool dataArrived() const;
  int model() const;
  qx::core::DssCodec codec(const qx::core::NumberSpace& numbers) const;
  void setEntryDefaults(int function, bool selection);
  void readEntry();
  void showEntry();
  void enableControls(bool enabled);
  void refreshPicture();
  void load();
  std::size_t slotOf(int key) const;

  DssPageTraits m_traits;
  std::array<qx::core::DssWorkingKey, kPageKeys> m_keys{};
  bool m_valueEnabled = false;
  bool m_loaded = false;
  QPointer<DssConsolePicture> m_picture;  // null while the page has no window
};

// The eight pages, console 1 to 4, "Keys 1-60" then "Keys 61-110".
class DSSFKeyProgrammingPPage1 : public DssKeyPage {
  Q_OBJECT
 public:
  DSSFKeyProgrammingPPage1();
};
class DSSFKeyProgrammingPPage2 : public DssKeyPage {
  Q_OBJECT
 public:
  DSSFKeyProgrammingPPage2();
};
class DSSFKeyProgrammingPPage3 : public DssKeyPage {
  Q_OBJECT
 public:
  DSSFKeyProgrammingPPage3();
};
class DSSFKeyProgrammingPPage4 : public DssKeyPage {
  Q_OBJECT
 public:
  DSSFKeyProgrammingPPage4();
};
class DSSFKeyProgrammingPPage5 : public DssKeyPage {
  Q_OBJECT
 public:
  DSSFKeyProgrammingPPage5();
};
class DSSFKeyProgrammingPPage6a : public DssKeyPage {
  Q_OBJECT
 public:
  DSSFKeyProgrammingPPage6a();
};
class DSSFKeyProgrammingPPage7 : public DssKeyPage {
  Q_OBJECT
 public:
  DSSFKeyProgrammingPPage7();
};
class DSSFKeyProgrammingPPage8 : public DssKeyPage {
  Q_OBJECT
 public:
  DSSFKeyProgrammingPPage8();
};

// The traits of page 1..8 (console 1 keys 1-60 first).
const DssPageTraits& dssPageTraits(int page);

}  // namespace qx::gui
