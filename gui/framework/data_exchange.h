#pragma once
// Transfer between a dialog's members and its controls, with the framework's own checks and texts.
// Loading (saveAndValidate false) fills the controls; saving reads and checks them and stops at
// the first bad field: its message is shown, it gets the focus, and later fields are left alone.
#include <QString>
#include <initializer_list>

class QWidget;

namespace qx::gui {

class DataExchange {
 public:
  DataExchange(QWidget* window, bool saveAndValidate);

  const bool m_bSaveAndValidate;

  QWidget* window() const { return m_window; }
  // The control `id` below the window, remembered as the one later checks refer to; null when the
  // exchange has already failed or the control does not exist.
  QWidget* PrepareCtrl(int id);
  QWidget* lastControl() const { return m_lastControl; }
  // Gives the last control the focus and ends the exchange.
  void Fail();
  bool failed() const { return m_failed; }

 private:
  QWidget* m_window;
  QWidget* m_lastControl = nullptr;
  bool m_failed = false;
};

// Edits (QLineEdit, QPlainTextEdit), editable combo boxes and labels (as plain text).
void DDX_Text(DataExchange& dx, int id, int& value);
void DDX_Text(DataExchange& dx, int id, QString& value);
// Check box state: 0 clear, 1 checked, 2 indeterminate.
void DDX_Check(DataExchange& dx, int id, int& value);
// Index of the selected combo box item, -1 for none.
void DDX_CBIndex(DataExchange& dx, int id, int& index);
// Index of the checked button of a radio group, -1 for none.
void DDX_Radio(DataExchange& dx, std::initializer_list<int> ids, int& value);

// Checks of the value just exchanged; they refer to the last control prepared.
void DDV_MinMaxInt(DataExchange& dx, int value, int minValue, int maxValue);
// Also limits what can be typed into the edit when loading.
void DDV_MaxChars(DataExchange& dx, const QString& value, int maxChars);

// The framework's texts.
QString textPleaseEnterInteger();
QString textPleaseEnterIntegerBetween(int minValue, int maxValue);
QString textPleaseEnterNoMoreThan(int maxChars);

// Parses an integer as the framework did: blanks around it, an optional sign, digits, in range.
bool parseInteger(const QString& text, int& value);

}  // namespace qx::gui
