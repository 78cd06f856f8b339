/*
 * Builds the frame and number edit of a key assignment page and keeps the button and label of each
 * drawn key. Keys count from 1 and the vectors from 0, so each access checks the range and
 * subtracts 1. takeKeyButton names a button, stores it through setKeyButton, which tells the
 * derived picture, and then connects its click.
 */
#include "gui/pages/common/key_picture.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/framework/text_fit.h"

namespace qx::gui {

KeyPageFrame makeKeyPageFrame(QWidget* window, const QString& title, bool centred) {
  auto* outer = new QVBoxLayout(window);
  outer->setContentsMargins(4, 4, 4, 4);
  auto* box = new QGroupBox(title, window);
  outer->addWidget(box);
  // The stretch takes the spare height, which keeps the group box at the top.
  outer->addStretch();
  auto* body = new QVBoxLayout(box);
  auto* entry = new QHBoxLayout;
  body->addLayout(entry);
  if (centred) entry->addStretch();
  return {box, body, entry};
}

QLineEdit* makeEntryNumberEdit(QWidget* parent, int id, int digits) {
  auto* edit = makeControl<QLineEdit>(parent, id);
  edit->setAlignment(Qt::AlignHCenter);
  fitEditToText(edit, digitSample(digits));
  return edit;
}

QString drawnKeyNumber(int number) {
  return number < 10 ? QStringLiteral("  %1").arg(number) : QString::number(number);
}

// A negative count becomes 0; cast unchanged to an unsigned size it would ask for a huge vector.
KeyPicture::KeyPicture(int keys, int firstKey, QWidget* parent)
    : QWidget(parent),
      m_firstKey(firstKey),
      m_labels(static_cast<std::size_t>(std::max(keys, 0))),
      m_buttons(static_cast<std::size_t>(std::max(keys, 0)), nullptr) {}

void KeyPicture::setKeyButton(int key, QPushButton* button) {
  if (key < 1 || key > keyCount()) return;
  // Stored before the hook runs, so that keyButton(key) already returns the new button inside
  // keyButtonSet.
  m_buttons[static_cast<std::size_t>(key - 1)] = button;
  keyButtonSet(key, button);
}

QPushButton* KeyPicture::keyButton(int key) const {
  if (key < 1 || key > keyCount()) return nullptr;
  return m_buttons[static_cast<std::size_t>(key - 1)];
}

void KeyPicture::setLabel(int key, const QString& text) {
  if (key < 1 || key > keyCount()) return;
  QString& held = m_labels[static_cast<std::size_t>(key - 1)];
  // Pages set all labels again after a click; only those that changed cause a repaint.
  if (held == text) return;
  held = text;
  update();
}

QString KeyPicture::label(int key) const {
  if (key < 1 || key > keyCount()) return {};
  return m_labels[static_cast<std::size_t>(key - 1)];
}

void KeyPicture::takeKeyButton(int key, QPushButton* button,
                               const std::function<void(int)>& clicked) {
  // The name follows the drawn number, while the click reports the key's position: with firstKey
  // 25, key 3 is named "Key 27" and calls clicked(3).
  button->setAccessibleName(QStringLiteral("Key %1").arg(m_firstKey - 1 + key));
  setKeyButton(key, button);
  connect(button, &QPushButton::clicked, this, [clicked, key] { clicked(key); });
}

}  // namespace qx::gui
