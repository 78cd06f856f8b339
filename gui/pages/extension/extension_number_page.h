#pragma once
// What every extension number page shares: one number per row, the digits-or-UND rule, the one
// duplicate search, and a store that refuses (false) rather than writes what it refused.
//
// The page holds edits of its own from the user's first keystroke until they are stored or
// dropped: by Undo, or when it is shown again after its page-modified entry was cleared (File
// New, Open, a whole download). While it holds them it shows them again when it is shown again,
// also in a new window after its sheet was closed, and lays them over the number space that
// every page's duplicate search sees.
// Rows are written back only where the page's value differs from what it loaded, so a table
// entry changed meanwhile elsewhere is not overwritten with the page's old copy.
#include <QString>
#include <vector>

#include "core/app/extension_numbers.h"
#include "gui/workspace/programming_page.h"

class QLineEdit;
class QComboBox;

namespace qx::gui {

struct ExtensionNumberRows {
  qx::core::NumberKind kind;
  int firstNumber;  // 1-based port, or group, of row 1
  int rows;
  int pageModifiedEntry;  // entry of g_page_modified
  qx::core::ExtDuplicatesEntry duplicatesEntry;
  qx::core::DuplicateWording wording;
};

class ExtensionNumberPage : public ProgrammingPage, public qx::core::EnteredNumbers {
  Q_OBJECT
 public:
  ExtensionNumberPage(int templateId, QString caption, const ExtensionNumberRows& rows);
  ~ExtensionNumberPage() override;

  bool OnInitDialog() override;
  bool OnSetActive() override;
  // Checks and stores the edits it holds; false keeps the page (its message has been shown).
  bool OnKillActive() override;
  // The same for Save, Save As and Send; false stops them. Without edits it writes nothing.
  bool StoreToDatabase() override;
  // Drops the edits and shows the tables again.
  void UndoChanges() override;

  bool holdsEdits() const { return isModified(); }
  void overlayEntered(qx::core::NumberSpace& space) const override;

  // The number of row r (0-based) as entered.
  std::vector<QString> m_ext_number;

 protected:
  // The page's own members besides the numbers, from and to the tables (under the lock).
  virtual void loadOtherMembers() {}
  virtual void storeOtherMembers() {}
  // Enables the controls as the model and the connection say; called on every activation.
  virtual void applyEnabling() {}
  virtual int numberEditId(int row) const = 0;

  // Connects the control's user signal to the modified marks.
  void watchEdits(QLineEdit* edit);
  void watchSelection(QComboBox* combo);
  void markEdited();

  qx::core::Text* tableEntry(int row) const;

 private:
  bool checkAndStore();
  void load();
  void focusNumber(int row);

  ExtensionNumberRows m_rows;
  std::vector<QString> m_loaded_number;
};

}  // namespace qx::gui
