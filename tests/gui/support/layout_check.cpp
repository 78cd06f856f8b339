/*
 * Measures the visible widgets below a page or window and returns one line of text for a fault,
 * with an empty result when none is found. layoutFaults walks the tree for too little room
 * (squeezed controls, cut texts), while pageLookFaults walks it for too much room, for controls
 * outside their holder and for poor accessible names. Both walks skip hidden widgets, windows and
 * inner parts of composites, so the page has to be shown first, and settleLayouts should have run
 * so that the sizes are final. The small checks return an empty string for a pass, and the walks
 * gather the rest, with the caller's `owner` in front. Nothing is kept between calls.
 */
#include "tests/gui/support/layout_check.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QWidget>
#include <algorithm>

#include "gui/framework/text_fit.h"

namespace qx::test {
namespace {

// The text seen now, used to quote a control in a message and to tell whether a narrow one cuts
// its text. A combo gives only its current item; comboItemFaults measures the whole list. Other
// kinds of widget give an empty string.
QString shownText(const QWidget* w) {
  if (const auto* label = qobject_cast<const QLabel*>(w)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(w)) return button->text();
  if (const auto* box = qobject_cast<const QGroupBox*>(w)) return box->title();
  if (const auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->text();
  if (const auto* combo = qobject_cast<const QComboBox*>(w)) return combo->currentText();
  return {};
}

// Controls carry their number as object name. A name that is no whole number gives -1, so callers
// test for `>= 0`.
int idOf(const QWidget* w) {
  bool ok = false;
  const int id = w->objectName().toInt(&ok);
  return ok ? id : -1;
}

// A numbered control is named by its number alone. Another one is found by its type, its text and
// the nearest numbered ancestor, as in: QLabel "Name" in 1204.
QString describe(const QWidget* w) {
  const QString type = QString::fromLatin1(w->metaObject()->className());
  if (const int id = idOf(w); id >= 0) return QStringLiteral("control %1 (%2)").arg(id).arg(type);
  QString where;
  for (const QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget()) {
    if (const int id = idOf(p); id >= 0) {
      where = QStringLiteral(" in %1").arg(id);
      break;
    }
  }
  return QStringLiteral("%1 \"%2\"%3").arg(type, shownText(w), where);
}

// Parts of composite controls (a combo's edit, a tab bar's arrows, a list's viewport) are the
// composite's business; Qt's own helper widgets are named qt_...
bool isInnerPart(const QWidget* w, const QWidget* root) {
  if (qobject_cast<const QScrollBar*>(w) != nullptr) return true;
  if (w->objectName().startsWith(QLatin1String("qt_"))) return true;
  // The walk stops below `root` and does not test it, so a root that itself sits in a list or tab
  // bar does not turn its whole content into inner parts.
  for (const QWidget* p = w->parentWidget(); p != nullptr && p != root; p = p->parentWidget()) {
    if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
        qobject_cast<const QTabBar*>(p) || qobject_cast<const QAbstractItemView*>(p) ||
        qobject_cast<const QScrollBar*>(p))
      return true;
  }
  return false;
}

// The least size a layout may give the control: its minimum size hint, or its size hint in a
// direction its size policy does not let it shrink, held to its maximum size; a control whose
// height follows its width needs the height for the width it has.
QSize requiredSize(const QWidget* w) {
  const QSize hint = w->sizeHint();
  const QSize min = w->minimumSizeHint();
  const QSizePolicy policy = w->sizePolicy();
  // A policy without the shrink flag, such as Fixed or Minimum, makes the size hint the lower
  // bound. Preferred may shrink, so there the minimum size hint counts.
  const bool shrinksAcross = (policy.horizontalPolicy() & QSizePolicy::ShrinkFlag) != 0;
  const bool shrinksDown = (policy.verticalPolicy() & QSizePolicy::ShrinkFlag) != 0;
  QSize need(shrinksAcross ? min.width() : hint.width(),
             shrinksDown ? min.height() : hint.height());
  // Ignored means the layout disregards the hint, and a need of 0 switches off sizeFault's test in
  // that direction.
  if (policy.horizontalPolicy() == QSizePolicy::Ignored) need.setWidth(0);
  if (policy.verticalPolicy() == QSizePolicy::Ignored) need.setHeight(0);
  // Has to come after the lines above: it replaces the height taken from the hints, which does not
  // know the present width.
  if (w->hasHeightForWidth()) need.setHeight(w->heightForWidth(w->width()));
  // A layout never gives more than the control's maximum, whatever its hint.
  return need.boundedTo(w->maximumSize());
}

QString sizeFault(const QWidget* w, const QString& owner) {
  const QSize need = requiredSize(w);
  // A need of 0 or less is no demand: an ignored direction gives 0, and a plain widget without a
  // layout has a minimum size hint of -1.
  const bool narrow = need.width() > 0 && w->width() < need.width();
  const bool low = need.height() > 0 && w->height() < need.height();
  if (!narrow && !low) return {};
  // A line edit scrolls its text, so being narrow does not prove a cut; editTextFault measures
  // that case.
  const bool text = !shownText(w).isEmpty() && qobject_cast<const QLineEdit*>(w) == nullptr;
  return QStringLiteral("%1: %2 is %3x%4, needs %5x%6%7")
      .arg(owner, describe(w))
      .arg(w->width())
      .arg(w->height())
      .arg(need.width())
      .arg(need.height())
      .arg(text && narrow ? QStringLiteral(" (its text is cut)") : QString());
}

// Checks the text held now, not the longest possible. Other echo modes are passed over because
// what they show is not the text itself. With a text of 50 px, a frame of 2 and no margins the
// need is 50 + 4 + 4 = 58 px.
QString editTextFault(const QLineEdit* edit, const QString& owner) {
  if (edit->text().isEmpty() || edit->echoMode() != QLineEdit::Normal) return {};
  const int frame = edit->hasFrame()
                        ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit)
                        : 0;
  const QMargins margins = edit->textMargins();
  // The edit keeps two pixels beside its text on each side.
  const int need = edit->fontMetrics().horizontalAdvance(edit->text()) + 4 + 2 * frame +
                   margins.left() + margins.right();
  if (edit->width() >= need) return {};
  return QStringLiteral("%1: %2 shows \"%3\" in %4 px, needs %5")
      .arg(owner, describe(edit), edit->text())
      .arg(edit->width())
      .arg(need);
}

// Measures all items, not just the current one, since a later choice must fit too. An item exactly
// as wide as the field passes.
QStringList comboItemFaults(const QComboBox* combo, const QString& owner) {
  QStyleOptionComboBox option;
  option.initFrom(combo);
  option.editable = combo->isEditable();
  option.frame = combo->hasFrame();
  option.subControls = QStyle::SC_All;
  // The style knows how much of the combo its frame and arrow take, so the room for text is asked
  // of it rather than derived from the widget's width.
  const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, combo);
  QStringList faults;
  for (int i = 0; i < combo->count(); ++i) {
    const int width = combo->fontMetrics().horizontalAdvance(combo->itemText(i));
    if (width <= field.width()) continue;
    faults << QStringLiteral("%1: %2 item \"%3\" is %4 px, its field %5")
                  .arg(owner, describe(combo), combo->itemText(i))
                  .arg(width)
                  .arg(field.width());
  }
  return faults;
}

// No text a page holds needs more than about 420 px at a desktop's usual font (30 lines of
// 14 px): a field wider than that at its font is stretched, whatever its longest text.
constexpr int kWidestFieldLines = 30;

// The width a field needs for the longest text it may hold (and for the text it holds now), or
// -1 for a control that is no field.
int fieldNeed(const QWidget* w) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
    // The page's own statement of the longest text goes first. Without it a length limit stands
    // in, as that many wide letters: a limit of 4 gives "MMMM". 32767 is QLineEdit's default
    // limit, which says nothing about the text, so then the size hint is used.
    QString longest = edit->property(qx::gui::kLongestTextProperty).toString();
    if (longest.isEmpty() && edit->maxLength() < 32767)
      longest = QString(edit->maxLength(), QLatin1Char('M'));
    const int declared =
        longest.isEmpty() ? edit->sizeHint().width() : qx::gui::lineEditWidthFor(*edit, longest);
    // The text held now may be wider than the declared one, and a field that fits it must not
    // count as stretched.
    return std::max(declared, qx::gui::lineEditWidthFor(*edit, edit->text()));
  }
  if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
    const QFontMetrics metrics = combo->fontMetrics();
    // An empty list has no item to measure, so four letters stand in for one.
    int widest = combo->count() == 0 ? metrics.horizontalAdvance(QStringLiteral("XXXX")) : 0;
    for (int i = 0; i < combo->count(); ++i)
      widest = std::max(widest, metrics.horizontalAdvance(combo->itemText(i)));
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    return combo->style()
        ->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, metrics.height()), combo)
        .width();
  }
  if (qobject_cast<const QAbstractSpinBox*>(w) != nullptr) return w->sizeHint().width();
  return -1;
}

QString fieldWidthFault(const QWidget* w, const QString& owner) {
  const int need = fieldNeed(w);
  if (need < 0) return {};
  const int widest = kWidestFieldLines * w->fontMetrics().height();
  // The slack is a fifth of the need but at least 16 px: a need of 50 allows 66, a need of 200
  // allows 240. The cap then applies: at a font height of 14 a need of 400 allows 420, not 480.
  const int allowed = std::min(need + std::max(16, need / 5), widest);
  if (w->width() <= allowed) return {};
  return QStringLiteral("%1: %2 is %3 px wide, its longest text needs %4")
      .arg(owner, describe(w))
      .arg(w->width())
      .arg(need);
}

// A label as high as its text (beside a taller field: as high as that row), and a wrapped one
// no narrower than a dozen letters.
QString labelFault(const QLabel* label, const QString& owner) {
  // Empty labels and those showing a picture have no text height to compare with.
  if (label->text().isEmpty() || !label->pixmap().isNull()) return {};
  const QFontMetrics metrics = label->fontMetrics();
  const int textHeight =
      label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
  // One font height of slack lets a label share a row with a somewhat taller field. A label that
  // fails here is not tested for narrow wrapping as well.
  if (label->height() > textHeight + metrics.height())
    return QStringLiteral("%1: %2 is %3 px high, its text needs %4")
        .arg(owner, describe(label))
        .arg(label->height())
        .arg(textHeight);
  // Whole lines only: a text height of 45 at a spacing of 15 gives 3. The lower bound of 1 keeps
  // the division from failing on a zero spacing.
  const int lines = label->wordWrap() ? textHeight / std::max(1, metrics.lineSpacing()) : 1;
  if (lines > 1 && label->width() < 12 * metrics.averageCharWidth())
    return QStringLiteral("%1: %2 is wrapped over %3 lines in %4 px")
        .arg(owner, describe(label))
        .arg(lines)
        .arg(label->width());
  return {};
}

// Tells which controls need a name that sets them apart. Read-only edits only show something and
// are left out; a disabled control still counts.
bool isEditable(const QWidget* w) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(w)) return !edit->isReadOnly();
  if (const auto* edit = qobject_cast<const QPlainTextEdit*>(w)) return !edit->isReadOnly();
  return qobject_cast<const QComboBox*>(w) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(w) != nullptr ||
         qobject_cast<const QCheckBox*>(w) != nullptr ||
         qobject_cast<const QRadioButton*>(w) != nullptr;
}

QStringList nameFaults(const QWidget* page, const std::vector<const QWidget*>& controls,
                       const QString& owner) {
  QStringList titles;
  for (const QGroupBox* box : page->findChildren<QGroupBox*>())
    if (!box->title().isEmpty()) titles << box->title();
  // Names are counted over the whole page first, because whether one is shared too often is known
  // only after the last control.
  QMap<QString, int> uses;
  std::vector<std::pair<const QWidget*, QString>> named;
  for (const QWidget* w : controls) {
    if (!isEditable(w)) continue;
    const QString name = accessibleName(w);
    named.emplace_back(w, name);
    ++uses[name];
  }
  QStringList faults;
  for (const auto& [w, name] : named) {
    // The first matching case wins, so a control yields at most one name fault. Up to three
    // controls may share a name; with a fourth, all four are reported, each "with 3 others".
    if (name.trimmed().isEmpty())
      faults << QStringLiteral("%1: %2 has no name").arg(owner, describe(w));
    else if (titles.contains(name))
      faults << QStringLiteral("%1: %2 is named by its box, \"%3\"").arg(owner, describe(w), name);
    else if (uses[name] > 3)
      faults << QStringLiteral("%1: %2 shares its name \"%3\" with %4 others")
                    .arg(owner, describe(w), name)
                    .arg(uses[name] - 1);
  }
  return faults;
}

// A control lies inside the widget that holds it (a scroll area's contents may be larger).
QString outsideFault(const QWidget* w, const QString& owner) {
  const QWidget* parent = w->parentWidget();
  // A child of a scroll area's viewport may reach past it, as scrolling brings the rest into view.
  if (parent == nullptr || qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()))
    return {};
  if (parent->rect().contains(w->geometry())) return {};
  return QStringLiteral("%1: %2 at %3,%4 %5x%6 leaves its holder (%7x%8)")
      .arg(owner, describe(w))
      .arg(w->x())
      .arg(w->y())
      .arg(w->width())
      .arg(w->height())
      .arg(parent->width())
      .arg(parent->height());
}

}  // namespace

QString accessibleName(const QWidget* control) {
  QAccessibleInterface* iface =
      QAccessible::queryAccessibleInterface(const_cast<QWidget*>(control));
  if (iface == nullptr) return {};
  // A drop-down list gives its current item (or its edit's text) as its name; it is announced
  // by its label.
  if (qobject_cast<const QComboBox*>(control) == nullptr) return iface->text(QAccessible::Name);
  // The widgets that label this one, of which the first gives the name. A list without any gets an
  // empty name, which nameFaults reports.
  const auto labels = iface->relations(QAccessible::Label);
  return labels.isEmpty() || labels.first().first == nullptr
             ? QString()
             : labels.first().first->text(QAccessible::Name);
}

QStringList pageLookFaults(const QWidget* page, const QString& owner) {
  QStringList faults;
  std::vector<const QWidget*> controls;
  for (const QWidget* w : page->findChildren<QWidget*>()) {
    if (!w->isVisible() || w->isWindow() || isInnerPart(w, page)) continue;
    // Kept so that nameFaults, which compares controls with one another, runs over the same set
    // once the walk is done.
    controls.push_back(w);
    if (QString f = fieldWidthFault(w, owner); !f.isEmpty()) faults << f;
    if (const auto* label = qobject_cast<const QLabel*>(w))
      if (QString f = labelFault(label, owner); !f.isEmpty()) faults << f;
    if (QString f = outsideFault(w, owner); !f.isEmpty()) faults << f;
  }
  faults << nameFaults(page, controls, owner);
  return faults;
}

// Stricter than nameFaults: two controls with one name are enough. Controls without a name fall
// together under the empty one. The map sorts by name, so the order of the result does not depend
// on the widget tree.
QStringList sharedNames(const QWidget* page) {
  QMap<QString, QStringList> holders;
  for (const QWidget* w : page->findChildren<QWidget*>())
    if (w->isVisible() && !w->isWindow() && !isInnerPart(w, page) && isEditable(w))
      holders[accessibleName(w)] << w->objectName();
  QStringList shared;
  for (auto it = holders.cbegin(); it != holders.cend(); ++it)
    if (it.value().size() > 1)
      shared << QStringLiteral("\"%1\": %2").arg(it.key(), it.value().join(QStringLiteral(", ")));
  return shared;
}

// One control can add several faults, for example a line edit that is below its required size and
// also cuts its present text.
QStringList layoutFaults(const QWidget* root, const QString& owner) {
  QStringList faults;
  for (const QWidget* w : root->findChildren<QWidget*>()) {
    if (!w->isVisible() || w->isWindow() || isInnerPart(w, root)) continue;
    if (QString f = sizeFault(w, owner); !f.isEmpty()) faults << f;
    if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
      if (QString f = editTextFault(edit, owner); !f.isEmpty()) faults << f;
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(w))
      faults << comboItemFaults(combo, owner);
  }
  return faults;
}

QString titleFault(const QWidget* window, const QString& owner) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  const QFontMetrics metrics(font);
  // Room beside the title is estimated as four squares, each the font height plus 6 px: a title of
  // 100 px at a height of 16 needs 100 + 4 * 22 = 188 px.
  const int need = metrics.horizontalAdvance(window->windowTitle()) + 4 * (metrics.height() + 6);
  // The title bar spans the outer frame, so the width is taken with the frame and not from the
  // client area.
  const int outer = window->frameGeometry().width();
  if (outer >= need) return {};
  return QStringLiteral("%1: title \"%2\" needs %3 px, the window is %4")
      .arg(owner, window->windowTitle())
      .arg(need)
      .arg(outer);
}

// Call it after showing or changing a page and before measuring. Handling one layout request can
// resize children or post a request to a parent, so a single round may leave old sizes; ten rounds
// bound the work. User input is held back so that a stray key or click cannot change the page
// meanwhile.
void settleLayouts() {
  for (int i = 0; i < 10; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
}

}  // namespace qx::test
