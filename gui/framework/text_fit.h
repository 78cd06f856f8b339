#pragma once
// Edits whose text is never cut: the edit is always at least as wide as the text it holds (at
// its own font), on top of whatever minimum width it was given.
class QLineEdit;
class QString;

namespace qx::gui {

// Width an edit needs to show `text` whole: the text, the edit's inner margins and its frame.
int lineEditWidthFor(const QLineEdit& edit, const QString& text);

// From now on the edit's minimum width follows its text and font.
void keepTextWhole(QLineEdit* edit);

}  // namespace qx::gui
