#pragma once
// "Flash Save Load": the PC card's directory, and Save, Load and Reformat Flash, each behind the
// card utility password. The serial conversations run off the window's thread, so the window
// stays responsive through a save's minutes of waiting, and the dialog's Cancel is taken while
// one waits. A session whose system has gone reaches no card: each operation says so before it
// asks anything, and again after each of its prompts.
#include <functional>

#include "core/session/card_link.h"
#include "core/session/flash_card.h"
#include "gui/framework/dialog.h"

namespace qx::gui {

inline constexpr const char* kCardWrongPassword =
    "This password is not correct.  Please try to save the database again.";
inline constexpr const char* kCardReformatConfirm =
    "Reformatting the PC card erases every database saved on it.\nDo you want to reformat the "
    "card?";
inline constexpr const char* kCardNameRefused =
    "The database name may hold only letters, digits, blanks and punctuation.";

class FlashSaveLoadDialog : public Dialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 743;
  explicit FlashSaveLoadDialog(session::CardLink& link, QWidget* parent = nullptr);

  const session::CardDirectory& directory() const { return m_directory; }
  int m_location = 0;  // 1069, 0 to 15

  bool OnInitDialog() override;
  void OnChangeLocation();
  void OnSave();
  void OnLoad();
  void OnReformat();

  // The resource numbers of row r's three texts.
  static int nameId(int row);
  static int typeId(int row);
  static int timeId(int row);

 protected:
  void CreateControls() override;
  void DoDataExchange(DataExchange& dx) override;
  void closeEvent(QCloseEvent* event) override;
  // While a conversation runs: its wait ends at once unless its frame has gone out (the system
  // may have the work), and the dialog closes once the conversation has returned.
  void OnCancel() override;

 private:
  // The card utility password; false (after its message) when cancelled or wrong, or when the
  // system went while the prompt was up.
  bool checkPassword(std::string& password);
  // Runs a conversation off the window's thread, its messages shown on it. Only Cancel stays
  // enabled meanwhile.
  void converse(const std::function<void(session::CardUi&)>& work);
  void showDirectory();

  session::CardLink& m_link;
  session::CardDirectory m_directory;
  bool m_opened = false;  // the directory's first read is done
  bool m_conversing = false;
  bool m_cancelTaken = false;  // pressed during the conversation
};

}  // namespace qx::gui
