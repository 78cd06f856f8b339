#include "gui/framework/page_look.h"

#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QVariant>
#include <algorithm>

#include "gui/framework/text_fit.h"

namespace qx::gui {
namespace {

constexpr int kNoLimit = 32767;  // QLineEdit's maxLength when none is set

bool isField(const QWidget* w) {
  return qobject_cast<const QLineEdit*>(w) != nullptr ||
         qobject_cast<const QComboBox*>(w) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(w) != nullptr;
}

// A combo's or a spin box's own edit is part of it; a combo's list is a window of its own.
bool isPartOfField(const QWidget* w, const QWidget* window) {
  for (const QWidget* p = w; p != nullptr && p != window; p = p->parentWidget()) {
    if (p->isWindow()) return true;
    if (p != w && isField(p)) return true;
  }
  return false;
}

QLabel* labelOf(const QWidget* field) {
  const QWidget* parent = field->parentWidget();
  if (parent == nullptr) return nullptr;
  const QList<QLabel*> labels = parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
  const auto it = std::find_if(labels.begin(), labels.end(),
                               [field](const QLabel* label) { return label->buddy() == field; });
  return it != labels.end() ? *it : nullptr;
}

// A ":" between an hour and its minutes names nothing.
bool names(const QString& text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// A label right before the field, of the same parent and labelling nothing else yet.
void labelFromNeighbour(QLayoutItem* before, QWidget* field) {
  if (before == nullptr || !isField(field) || !field->accessibleName().isEmpty() ||
      labelOf(field) != nullptr)
    return;
  auto* label = qobject_cast<QLabel*>(before->widget());
  if (label == nullptr || label->buddy() != nullptr || !names(label->text()) ||
      label->parentWidget() != field->parentWidget())
    return;
  label->setBuddy(field);
}

void labelFromNeighbours(QLayout* layout) {
  if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
    for (int i = 0; i < grid->count(); ++i) {
      int row = 0, column = 0, rows = 0, columns = 0;
      grid->getItemPosition(i, &row, &column, &rows, &columns);
      if (column > 0 && rows == 1)
        labelFromNeighbour(grid->itemAtPosition(row, column - 1), grid->itemAt(i)->widget());
    }
    return;
  }
  auto* box = qobject_cast<QBoxLayout*>(layout);
  if (box == nullptr ||
      (box->direction() != QBoxLayout::LeftToRight && box->direction() != QBoxLayout::RightToLeft))
    return;
  QLayoutItem* before = nullptr;
  for (int i = 0; i < box->count(); ++i) {
    QLayoutItem* item = box->itemAt(i);
    if (item->spacerItem() != nullptr) continue;  // a gap stands between a label and its field
    if (item->widget() != nullptr) labelFromNeighbour(before, item->widget());
    before = item;
  }
}

// A layout that nothing in it makes grow keeps its natural size at the top left of the room it
// is given: its labels stay beside their fields, its rows together, and the spare room lies
// beyond it, towards the page's edge.
void fitLayout(QLayout* layout) {
  for (int i = 0; i < layout->count(); ++i)
    if (QLayout* inner = layout->itemAt(i)->layout()) fitLayout(inner);
  labelFromNeighbours(layout);
  if (layout->alignment() == Qt::Alignment()) layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace

void fitPageLayout(QWidget* window) {
  for (QComboBox* combo : window->findChildren<QComboBox*>())
    if (!isPartOfField(combo, window)) fitComboToItems(combo);
  for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
    if (isPartOfField(edit, window) || edit->property(kLongestTextProperty).isValid()) continue;
    if (edit->maxLength() < kNoLimit) {
      fitEditToText(edit, letterSample(edit->maxLength()));
    } else if (edit->sizePolicy().horizontalPolicy() == QSizePolicy::Expanding) {
      // Its longest text is not known: it keeps its natural width rather than taking the room.
      keepNaturalWidth(edit);
    }
  }
  QList<QWidget*> holders = window->findChildren<QWidget*>();
  holders.prepend(window);
  for (QWidget* w : holders)
    if (w->layout() != nullptr && !isPartOfField(w, window)) fitLayout(w->layout());
}

void labelField(QLabel* label, QWidget* field) { label->setBuddy(field); }

namespace {

class ShownLabelName : public QObject {
 public:
  ShownLabelName(QWidget* field, QLabel* label) : QObject(label), m_field(field), m_label(label) {
    label->installEventFilter(this);
    if (!label->isHidden()) name();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == m_label && event->type() == QEvent::ShowToParent) name();
    return false;
  }

 private:
  void name() {
    if (m_field != nullptr) m_field->setAccessibleName(m_label->text());
  }

  QPointer<QWidget> m_field;
  QLabel* m_label;
};

}  // namespace

void nameByShownLabel(QWidget* field, std::initializer_list<QLabel*> labels) {
  field->setAccessibleName(labels.size() > 0 ? (*labels.begin())->text() : QString());
  for (QLabel* label : labels) new ShownLabelName(field, label);
}

void nameByCaption(QWidget* field, QLineEdit* caption, const QString& fallback) {
  const auto name = [field, fallback](const QString& text) {
    field->setAccessibleName(text.trimmed().isEmpty() ? fallback : text.trimmed());
  };
  name(caption->text());
  QObject::connect(caption, &QLineEdit::textChanged, field, name);
}

void nameGridCell(QWidget* field, const QString& name, QLabel* rowLabel) {
  field->setAccessibleName(name);
  QLabel* label = labelOf(field);
  if (label == nullptr && rowLabel != nullptr && rowLabel->buddy() == nullptr) {
    label = rowLabel;
    label->setBuddy(field);
  }
  if (qobject_cast<QComboBox*>(field) == nullptr) return;
  // A list without a label of its own is labelled by one that is never shown.
  const QString carrier = QStringLiteral("name of %1").arg(field->objectName());
  if (label == nullptr) {
    label = new QLabel(field->parentWidget());
    label->setObjectName(carrier);
    label->setBuddy(field);
    label->hide();
  }
  if (label->objectName() == carrier) label->setText(name);
  label->setAccessibleName(name);
}

QString gridCellName(const QString& row, const QString& column) {
  return row + QStringLiteral(", ") + column;
}

}  // namespace qx::gui
