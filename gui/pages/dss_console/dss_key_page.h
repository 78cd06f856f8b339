#pragma once
// The DSS Console group's key pages (program 1704, "DSS Key Assignments (1704)"): one page class
// for the eight pages, "Keys 1-60" and "Keys 61-110" of consoles 1 to 4. The installer chooses a
// function (combo 2400) and its value (edit 5671) and clicks key buttons laid out like the
// console's keys (key_assign_page.h); each click gives its key the function, the value and a
// label, and the drawn console shows every key's label. The page loads its half of the console
// when it is shown and writes it back, turning typed extensions into station ports and pilots,
// when it is stored (Save, Save As, Send: the voice-mail record keys follow their numbers then,
// changed page or not) or left after a change; it never refuses to be left for its own checks
// (a bad entry is corrected in place).
//
// The keys' function codes and labels are rows of the field table (hidden edits 1075.. and
// 1130.., as the console holds them); the keys' values are the page's own, in the form the
// installer enters (an extension, a trunk, a master number), turned into the data codes the
// console keeps and back by core/rules/dss_console/dss_keys.h. A key whose data shows no number
// keeps its whole slot until it is clicked. The eight pages share only the function last chosen,
// g_dss_selected_function.
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "core/rules/dss_console/dss_keys.h"
#include "gui/pages/common/key_assign_page.h"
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
  int secondLabelRow = 0;     // the row whose labels stand at the picture's second set of places
};

// The function last chosen on any DSS page when one was stored or left (KEY_UNDEFINED at start).
inline int g_dss_selected_function = 0;

class DssKeyPage : public KeyAssignPage<FieldPage> {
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

  void OnSelchangeKeyFunction();
  void OnKillfocusKeyValue();

  // Page key 1..60 as the page holds it; its value is in the installer's form.
  const qx::core::DssWorkingKey& key(int key) const;
  const DssConsolePicture* picture() const;

  // The entry: the function chosen and its value's caption (the value: m_entry).
  int m_function = 0;
  QString m_value_caption;

 protected:
  KeyTake assignKey(int key) override;
  std::vector<QString> refuseKeys() override;
  void readEntry() override;
  void showEntry() override;
  QString pictureLabel(int key) const override;
  void CreateControls(QWidget* window) override;
  void loadExtra(bool keepEdits) override;
  void storeExtra() override;
  void afterLoad() override;

 private:
  int model() const;
  qx::core::DssCodec codec(const qx::core::NumberSpace& numbers) const;
  void setEntryDefaults(int function, bool selection);
  void enableControls(bool enabled);
  std::size_t slotOf(int key) const;
  void passVoiceMail(DssConsoleRecord& rec);
  bool showKeysAsHeld();

  DssPageTraits m_traits;
  std::array<qx::core::DssWorkingKey, kPageKeys> m_keys{};
  std::array<qx::core::DssStore, kPageKeys> m_store{};  // a store's slots, from refuseKeys
  std::vector<QString> m_voiceMailRefusals;
  bool m_keysMoved = false;  // a store set keys back: their rows changed since the last show
  bool m_valueEnabled = false;
  bool m_keysLoaded = false;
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
