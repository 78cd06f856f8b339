#pragma once
// Fields sized to what they hold. An edit is never narrower than the text it holds (at its own
// font), and a field given its longest allowed text is as wide as that text needs and no wider:
// the layout puts spare room beside it, not into it.
class QComboBox;
class QLineEdit;
class QString;

namespace qx::gui {

// The property under which a fitted edit keeps the longest text it is sized for.
inline constexpr char kLongestTextProperty[] = "longestText";

// Width an edit needs to show `text` whole: the text, the edit's inner margins and its frame.
int lineEditWidthFor(const QLineEdit& edit, const QString& text);

// From now on the edit's minimum width follows its text and font.
void keepTextWhole(QLineEdit* edit);

// The edit is as wide as `longest` needs at its font, following font changes; a longer text it
// is given widens it as far as that text needs.
void fitEditToText(QLineEdit* edit, const QString& longest);
// An edit whose longest text is not known: never wider than its natural width (or the text it
// holds), and shrinking to its minimum only where room is short.
void keepNaturalWidth(QLineEdit* edit);
// A sample of the longest text of `chars` letters, and of `digits` digits.
QString letterSample(int chars);
QString digitSample(int digits);
// The digits of the widest value in [minValue, maxValue], with its sign.
QString numberSample(int minValue, int maxValue);

// The list is as wide as its widest item, whatever items it holds later.
void fitComboToItems(QComboBox* combo);

}  // namespace qx::gui
