#pragma once
// "Flash Save Load": the PC card's directory, and Save, Load and Reformat Flash, each behind the
// card utility password. The serial conversations run off the window's thread, so the window
// stays responsive through a save's minutes of waiting.
#include <QDialog>
#include <array>
#include <optional>

#include "gui/dialogs/comm/card_link.h"
#include "gui/dialogs/comm/flash_card.h"

class QLineEdit;
class QPushButton;

namespace qx::gui {

inline constexpr const char* kCardWrongPassword =
    "This password is not correct.  Please try to save the database again.";
inline constexpr const char* kCardReformatConfirm =
    "Reformatting the PC card erases every database saved on it.\nDo you want to reformat the "
    "card?";
inline constexpr const char* kCardNameRefused =
    "The database name may hold only letters, digits, blanks and punctuation.";

class FlashSaveLoadDialog : public QDialog {
  Q_OBJECT
 public:
  static constexpr int IDD = 743;
  explicit FlashSaveLoadDialog(CardLink& link, QWidget* parent = nullptr);

  const CardDirectory& directory() const { return m_directory; }
  int location() const { return m_location; }

  void OnChangeLocation();
  void OnSave();
  void OnLoad();
  void OnReformat();

  // The resource numbers of row r's three texts.
  static int nameId(int row);
  static int typeId(int row);
  static int timeId(int row);

 public slots:
  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void OnInitDialog();
  // The Location field as the framework's integer exchange takes it (0 to 15, with its
  // messages); nothing when it is refused.
  std::optional<int> takeLocation();
  // The card utility password; false (after its message) when cancelled or wrong.
  bool checkPassword(std::string& password);
  // Runs a conversation off the window's thread, its messages shown on it.
  void converse(const std::function<void(CardUi&)>& work);
  void showDirectory();

  CardLink& m_link;
  CardDirectory m_directory;
  int m_location = 0;
  bool m_initialised = false;
  bool m_busy = false;
  QLineEdit* m_location_edit = nullptr;  // 1069
  QLineEdit* m_status = nullptr;         // 1084
  std::array<QLineEdit*, CARD_LOCATION_COUNT> m_name{};
  std::array<QLineEdit*, CARD_LOCATION_COUNT> m_type{};
  std::array<QLineEdit*, CARD_LOCATION_COUNT> m_time{};
  QPushButton* m_reformat = nullptr;  // 1078
  QPushButton* m_save = nullptr;      // 1211
  QPushButton* m_load = nullptr;      // 1142
};

}  // namespace qx::gui
