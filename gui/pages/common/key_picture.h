#pragma once
// What the key assignment pages (key_assign_page.h) have alike on screen: the page's frame, a
// titled group box with the entry row above the drawn keys; the entry's number edit; and the
// drawn key field as far as every such picture is the same, one button and one label per key.
// How a picture lays out and draws its keys is its own (the telephone's key field, the console).
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "gui/framework/control_id.h"

class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QVBoxLayout;

namespace qx::gui {

// The frame of a key assignment page: its titled group box at the page's top, holding the entry
// row above what the page puts below. `centred`: the entry's fields stand in the row's middle
// (the page adds them, then a stretch); otherwise they start at its left.
struct KeyPageFrame {
  QGroupBox* box;
  QVBoxLayout* body;
  QHBoxLayout* entry;
};
KeyPageFrame makeKeyPageFrame(QWidget* window, const QString& title, bool centred = true);
// A short centred number edit of an entry row, wide enough for `digits` digits.
QLineEdit* makeEntryNumberEdit(QWidget* parent, int id, int digits);

// A key's number as the pictures draw it beside its button: "  1" to "  9", then "10" on.
QString drawnKeyNumber(int number);

class KeyPicture : public QWidget {
  Q_OBJECT
 public:
  // `keys` keys 1..keys, drawn with the numbers firstKey, firstKey + 1, ...
  KeyPicture(int keys, int firstKey, QWidget* parent);

  int keyCount() const { return static_cast<int>(m_buttons.size()); }
  int firstKey() const { return m_firstKey; }

  // The button of key 1..keys: the picture places it.
  void setKeyButton(int key, QPushButton* button);
  QPushButton* keyButton(int key) const;
  void setLabel(int key, const QString& text);
  QString label(int key) const;

  // A picture is never drawn smaller than it asks to be.
  QSize minimumSizeHint() const override { return sizeHint(); }

  // A button of class `Button` for every key, with the control id idOf(key) and the name
  // "Key n" by the number drawn beside it; a click calls clicked(key).
  template <class Button = QPushButton>
  void addKeyButtons(int (*idOf)(int key), const std::function<void(int key)>& clicked) {
    for (int key = 1; key <= keyCount(); ++key)
      takeKeyButton(key, makeControl<Button>(this, idOf(key)), clicked);
  }

 protected:
  // Key `key` has a new button.
  virtual void keyButtonSet(int key, QPushButton* button) = 0;

 private:
  void takeKeyButton(int key, QPushButton* button, const std::function<void(int)>& clicked);

  int m_firstKey;
  std::vector<QString> m_labels;
  std::vector<QPushButton*> m_buttons;
};

}  // namespace qx::gui
