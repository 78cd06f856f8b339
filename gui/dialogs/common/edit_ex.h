#pragma once
// An edit with its own background colour (the text keeps the window text colour), its own font
// and an optional check of every typed character.
#include <QColor>
#include <QLineEdit>
#include <memory>

namespace qx::gui {

class CharCheck {
 public:
  virtual ~CharCheck() = default;
  virtual bool IsValidChar(QChar ch) const = 0;
};

class CEditEx : public QLineEdit {
  Q_OBJECT
 public:
  explicit CEditEx(QWidget* parent = nullptr);

  // Returns the previous colour.
  QColor SetBackgroundColor(const QColor& color);
  QColor backgroundColor() const { return m_backgroundColor; }
  QColor textColor() const { return m_textColor; }

  // A character height (negative, as the pages pass it) or cell height, weight 400. A face
  // the machine lacks gives way to the default sans-serif face.
  void SetFont(int height, int pitchAndFamily, const QString& faceName);
  bool hasOwnFont() const { return m_hasFont; }
  // The family actually drawn with.
  QString fontFamilyInUse() const;

  void SetCharCheck(std::unique_ptr<CharCheck> check) { m_charCheck = std::move(check); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void applyColors();

  QColor m_backgroundColor;
  QColor m_textColor;
  std::unique_ptr<CharCheck> m_charCheck;
  bool m_hasFont = false;
};

}  // namespace qx::gui
