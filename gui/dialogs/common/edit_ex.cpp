#include "gui/dialogs/common/edit_ex.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QPalette>

namespace qx::gui {

CEditEx::CEditEx(QWidget* parent)
    : QLineEdit(parent),
      m_backgroundColor(QApplication::palette().color(QPalette::Button)),
      m_textColor(QApplication::palette().color(QPalette::WindowText)) {
  applyColors();
}

void CEditEx::applyColors() {
  QPalette p = palette();
  p.setColor(QPalette::Base, m_backgroundColor);
  p.setColor(QPalette::Text, m_textColor);
  setPalette(p);
}

QColor CEditEx::SetBackgroundColor(const QColor& color) {
  const QColor previous = m_backgroundColor;
  m_backgroundColor = color;
  applyColors();
  update();
  return previous;
}

void CEditEx::SetFont(int height, int /*pitchAndFamily*/, const QString& faceName) {
  QFont f = font();
  if (QFontDatabase::hasFamily(faceName)) {
    f.setFamilies({faceName});
  } else {
    f.setFamilies({QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()});
    f.setStyleHint(QFont::SansSerif);
  }
  if (height != 0) f.setPixelSize(std::abs(height));
  f.setWeight(QFont::Normal);
  setFont(f);
  m_hasFont = true;
}

QString CEditEx::fontFamilyInUse() const { return QFontInfo(font()).family(); }

void CEditEx::keyPressEvent(QKeyEvent* event) {
  if (m_charCheck != nullptr && !event->text().isEmpty() && event->text().at(0).isPrint()) {
    for (QChar ch : event->text()) {
      if (!m_charCheck->IsValidChar(ch)) {
        QApplication::beep();
        event->accept();
        return;
      }
    }
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace qx::gui
