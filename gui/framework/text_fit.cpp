#include "gui/framework/text_fit.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace qx::gui {
namespace {

// A line edit keeps two pixels on each side of its text, and one for the cursor.
constexpr int kInnerMargin = 2;
constexpr int kCursor = 1;

class TextWidthKeeper : public QObject {
 public:
  explicit TextWidthKeeper(QLineEdit* edit)
      : QObject(edit), m_edit(edit), m_base(edit->minimumWidth()) {
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textChanged, this, &TextWidthKeeper::apply);
    apply();
  }

  void apply() {
    const int width = std::max(m_base, lineEditWidthFor(*m_edit, m_edit->text()));
    if (m_edit->maximumWidth() < width) m_edit->setMaximumWidth(width);
    if (m_edit->minimumWidth() != width) m_edit->setMinimumWidth(width);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == m_edit &&
        (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
      apply();
    return false;
  }

 private:
  QLineEdit* m_edit;
  int m_base;
};

}  // namespace

int lineEditWidthFor(const QLineEdit& edit, const QString& text) {
  const QFontMetrics metrics(edit.font());
  const QMargins text_margins = edit.textMargins();
  const QMargins contents = edit.contentsMargins();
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

void keepTextWhole(QLineEdit* edit) { new TextWidthKeeper(edit); }

}  // namespace qx::gui
