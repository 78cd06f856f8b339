#pragma once
// An edit with its own text and background colours, its own font, an optional context menu and
// an optional check of every typed character.
#include <QColor>
#include <QLineEdit>
#include <functional>
#include <memory>

class QMenu;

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

  // Each returns the previous colour.
  QColor SetBackgroundColor(const QColor& color);
  QColor SetTextColor(const QColor& color);
  QColor backgroundColor() const { return m_backgroundColor; }
  QColor textColor() const { return m_textColor; }

  // A character height (negative, as the pages pass it) or cell height, weight 400. A face
  // the machine lacks gives way to the default sans-serif face.
  void SetFont(int height, int pitchAndFamily, const QString& faceName);
  bool hasOwnFont() const { return m_hasFont; }
  // The family actually drawn with.
  QString fontFamilyInUse() const;

  void SetCharCheck(std::unique_ptr<CharCheck> check) { m_charCheck = std::move(check); }
  void SetContextMenuId(unsigned id) { m_contextMenuId = id; }

  // Builds the menu of a context menu id; null when there is no such menu.
  static void setMenuLoader(std::function<QMenu*(unsigned id, QWidget* parent)> loader);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void applyColors();

  QColor m_backgroundColor;
  QColor m_textColor;
  std::unique_ptr<CharCheck> m_charCheck;
  bool m_hasFont = false;
  unsigned m_contextMenuId = 0;
};

}  // namespace qx::gui
