/*
 * Converts table cells to screen text and typed text back to table bytes, one Latin-1 character
 * per byte. Typed text is scanned first, and a text that fails is refused whole.
 */
#include "gui/pages/common/table_text.h"

#include "core/database/held_code.h"

namespace qx::gui {

QString tableNumberToScreen(int value) {
  return qx::core::isMarkedHeldCode(value) ? QStringLiteral("UND") : QString::number(value);
}

QString tableTextToScreen(const std::string& bytes) {
  return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

qsizetype firstNonLatin1(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i)
    if (text[i].unicode() > 0xFF) return i;
  return -1;
}

std::optional<std::string> screenToTableText(const QString& text) {
  // toLatin1 substitutes characters it cannot map, so this check has to come before it.
  if (firstNonLatin1(text) >= 0) return std::nullopt;
  const QByteArray bytes = text.toLatin1();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString textCharacterNotStorable(const QString& text, qsizetype at) {
  // U+1F600 takes two UTF-16 units, so both are quoted; a high surrogate ending the text is quoted
  // alone.
  const qsizetype length = at + 1 < text.size() && text[at].isHighSurrogate() ? 2 : 1;
  return QStringLiteral(
             "The character \"%1\" cannot be stored in the telephone system.  Please use "
             "letters, digits and signs of the Latin-1 character set only.")
      .arg(text.mid(at, length));
}

}  // namespace qx::gui
