#pragma once
// Small pieces the Options sheet's pages lay their controls out with: titled group boxes holding
// a grid, and labelled rows in them.
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace qx::gui::options_layout {

// A group box under `parent` with a grid of its own.
inline QGridLayout* boxGrid(QWidget* parent, const char* title, QGroupBox** box = nullptr) {
  auto* b = new QGroupBox(QString::fromLatin1(title), parent);
  if (box != nullptr) *box = b;
  return new QGridLayout(b);
}

// `label` in column `column` and the control right of it.
inline QWidget* labelled(QGridLayout* grid, int row, int column, const char* label,
                         QWidget* control) {
  auto* text = new QLabel(QString::fromLatin1(label), grid->parentWidget());
  text->setBuddy(control);
  grid->addWidget(text, row, column);
  grid->addWidget(control, row, column + 1);
  return control;
}

// A short edit: never squeezed below `chars` characters of text, nor stretched far beyond.
inline QLineEdit* keepChars(QLineEdit* edit, int chars) {
  const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
  const int width =
      edit->fontMetrics().horizontalAdvance(QString(chars + 1, QLatin1Char('0'))) + 2 * frame + 4;
  edit->setMinimumWidth(width);
  edit->setMaximumWidth(2 * width);
  return edit;
}

}  // namespace qx::gui::options_layout
