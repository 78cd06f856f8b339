#pragma once
// What every extension number page shares: one number per row, the digits-or-UND rule, the one
// duplicate search, and a store that refuses (false) rather than writes what it refused.
//
// The pages are field pages (gui/pages/common/field_page.h): they hold the user's edits from the
// first keystroke until they are stored or dropped (by Undo, or when shown again after their
// page-modified entry was cleared: File New, Open, a whole download), show them again in a new
// window, and write back only the rows that differ from what was loaded. While a page holds
// edits it lays them over the number space that every page's duplicate search sees.
#include <QString>
#include <span>
#include <vector>

#include "core/rules/common/extension_numbers.h"
#include "gui/pages/common/field_page.h"

namespace qx::gui {

struct ExtensionNumberRows {
  qx::core::NumberKind kind;
  int firstNumber;  // 1-based port, or group, of row 1
  int rows;
  int pageModifiedEntry;  // entry of g_page_modified
  qx::core::ExtDuplicatesEntry duplicatesEntry;
  qx::core::DuplicateWording wording;
};

// The rows of a page of numbers and names: in columns of `rowsPerColumn`, under the headings,
// each row its item's number, its number edit and its name edit.
struct NumberNameLayout {
  enum class Names { Editable, ReadOnly, ReadOnlyFocusable };
  const char* groupTitle;
  const char* itemHeading;  // "Station", "Trunk"
  const char* numberHeading;
  int firstNumber;
  int rows;
  int rowsPerColumn;
  ControlIdOf numberId;  // by row, from 0
  ControlIdOf nameId;
  Names names;
};

class ExtensionNumberPage : public FieldPage, public qx::core::EnteredNumbers {
  Q_OBJECT
 public:
  // `fields` holds the numbers' row (numbersField) among the page's others.
  ExtensionNumberPage(int templateId, QString caption, const ExtensionNumberRows& rows,
                      std::span<const FieldRow> fields);
  ~ExtensionNumberPage() override;

  bool OnSetActive() override;
  void overlayEntered(qx::core::NumberSpace& space) const override;

  // The row of the numbers: digits or "UND", a bad one set to "UND" with the row's message.
  static FieldRow numbersField(const ExtensionNumberRows& rows, ControlIdOf numberIds);

 protected:
  // The duplicate search, after every row has passed its own check.
  bool checkPage() override;
  virtual int numberEditId(int row) const = 0;
  // Builds the rows' controls (CreateControls of a page of numbers and names).
  static void createNumberNameRows(QWidget* window, const NumberNameLayout& layout);

 private:
  ExtensionNumberRows m_rows;
};

}  // namespace qx::gui
