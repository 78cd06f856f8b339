/*
 * Computes the pixel width a line edit needs for a text and attaches small follower objects that
 * reapply it. Each follower is a Qt child of its edit, so it is deleted with it, and it recomputes
 * through one virtual apply() when the text, font or style changes. TextWidthKeeper raises the
 * edit's minimum width and NaturalWidthKeeper limits its maximum; both measure with
 * lineEditWidthFor. The sample functions only make strings to be measured that way.
 */
#include "gui/framework/text_fit.h"

#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>
#include <algorithm>
#include <cstdlib>

namespace qx::gui {
namespace {

// A line edit keeps two pixels on each side of its text, and one for the cursor.
constexpr int kInnerMargin = 2;
constexpr int kCursor = 1;

// Keeps an edit's width following its text, its font and its style.
class WidthFollower : public QObject {
 public:
  // apply() is not called here: the derived part does not exist yet while the base is built, so
  // each derived constructor calls it.
  explicit WidthFollower(QLineEdit* edit) : QObject(edit), m_edit(edit) {
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this, [this] { apply(); });
  }
  virtual void apply() = 0;

 protected:
  // Returning false lets the edit handle the event itself as well.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == m_edit &&
        (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
      apply();
    return false;
  }

  QLineEdit* m_edit;
};

class TextWidthKeeper : public WidthFollower {
 public:
  // `fitted`: the edit is held to the width of its longest text (kLongestTextProperty).
  TextWidthKeeper(QLineEdit* edit, bool fitted)
      : WidthFollower(edit), m_base(fitted ? 0 : edit->minimumWidth()), m_fitted(fitted) {
    apply();
  }

  // With a base of 60, a text needing 80 sets the minimum to 80, and a text needing 40 brings it
  // back to 60. A fitted edit gets the same value as minimum and maximum.
  void apply() override {
    int width = std::max(m_base, lineEditWidthFor(*m_edit, m_edit->text()));
    if (m_fitted) {
      const QString longest = m_edit->property(kLongestTextProperty).toString();
      width = std::max(width, lineEditWidthFor(*m_edit, longest));
      if (m_edit->maximumWidth() != width) m_edit->setMaximumWidth(width);
    } else if (m_edit->maximumWidth() < width) {
      // Only raised here, never lowered, and done before the minimum so that the minimum does not
      // pass it.
      m_edit->setMaximumWidth(width);
    }
    if (m_edit->minimumWidth() != width) m_edit->setMinimumWidth(width);
  }

 private:
  // The minimum the page had set, as a floor; 0 for a fitted edit, where the texts alone decide.
  int m_base;
  bool m_fitted;
};

class NaturalWidthKeeper : public WidthFollower {
 public:
  explicit NaturalWidthKeeper(QLineEdit* edit) : WidthFollower(edit), m_cap(edit->maximumWidth()) {
    apply();
  }

  // With a cap of 200, a size hint of 120 and a minimum of 40, a text needing 150 gives 150 and
  // one needing 260 gives 200.
  void apply() override {
    // Never wider than the page made it either.
    const int width = std::min(m_cap, std::max({m_edit->sizeHint().width(), m_edit->minimumWidth(),
                                                lineEditWidthFor(*m_edit, m_edit->text())}));
    if (m_edit->maximumWidth() != width) m_edit->setMaximumWidth(width);
  }

 private:
  // The maximum width from before the first apply(), which overwrites it.
  int m_cap;
};

}  // namespace

void keepNaturalWidth(QLineEdit* edit) {
  edit->setSizePolicy(QSizePolicy::Preferred, edit->sizePolicy().verticalPolicy());
  new NaturalWidthKeeper(edit);
}

int lineEditWidthFor(const QLineEdit& edit, const QString& text) {
  const QFontMetrics metrics(edit.font());
  const QMargins text_margins = edit.textMargins();
  const QMargins contents = edit.contentsMargins();
  // A text 50 pixels wide without margins gives 50 + 4 + 1 = 55, to which the style then adds its
  // frame.
  const int inner = metrics.horizontalAdvance(text) + 2 * kInnerMargin + kCursor +
                    text_margins.left() + text_margins.right() + contents.left() + contents.right();
  QStyleOptionFrame option;
  option.initFrom(&edit);
  option.lineWidth =
      edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  const QSize contentsSize(inner, metrics.height());
  return edit.style()->sizeFromContents(QStyle::CT_LineEdit, &option, contentsSize, &edit).width();
}

void keepTextWhole(QLineEdit* edit) { new TextWidthKeeper(edit, false); }

void fitEditToText(QLineEdit* edit, const QString& longest) {
  // The property tells whether a keeper is already attached, so it is read before it is set. A
  // repeated call then refreshes that keeper instead of adding a second.
  const bool fitted = edit->property(kLongestTextProperty).isValid();
  edit->setProperty(kLongestTextProperty, longest);
  edit->setSizePolicy(QSizePolicy::Fixed, edit->sizePolicy().verticalPolicy());
  if (fitted) {
    for (auto* keeper : edit->findChildren<QObject*>(Qt::FindDirectChildrenOnly))
      if (auto* k = dynamic_cast<TextWidthKeeper*>(keeper)) k->apply();
    return;
  }
  new TextWidthKeeper(edit, true);
}

// Capitals are the widest letters the tables' texts use commonly; a few of them stand wider
// still, and an edit scrolls for them rather than every field being sized for the widest.
QString letterSample(int chars) { return QString(std::max(chars, 1), QLatin1Char('N')); }

QString digitSample(int digits) { return QString(std::max(digits, 1), QLatin1Char('0')); }

// From -5 to 120 the digit counts are 1 and 3, giving "-000". The values are widened first because
// the absolute value of the lowest int does not fit an int.
QString numberSample(int minValue, int maxValue) {
  const auto digits = [](long long v) { return static_cast<int>(QString::number(v).size()); };
  const long long lo = minValue;
  const long long hi = maxValue;
  const int width = std::max(digits(std::llabs(lo)), digits(std::llabs(hi)));
  return (lo < 0 ? QStringLiteral("-") : QString()) + digitSample(width);
}

void fitComboToItems(QComboBox* combo) {
  combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  combo->setSizePolicy(QSizePolicy::Fixed, combo->sizePolicy().verticalPolicy());
}

}  // namespace qx::gui
