#pragma once
// The texts of the system's tables are single bytes with no character set. On screen each byte is
// one Latin-1 character, so a name read from a data file shows every byte it holds, and a typed
// character is stored as exactly one byte. A character outside Latin-1 has no byte: it is refused.
#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace qx::gui {

// A table text for the screen: byte b becomes the character U+00bb.
QString tableTextToScreen(const std::string& bytes);

// A text from the screen for a table: one byte per character; nothing when a character lies
// outside Latin-1.
std::optional<std::string> screenToTableText(const QString& text);

// Position of the first character outside Latin-1, or -1 when every one has its byte.
qsizetype firstNonLatin1(const QString& text);

// The message that refuses the character of `text` at `at` (a pair of surrogates is one).
QString textCharacterNotStorable(const QString& text, qsizetype at);

// A number cell for the screen. A code the system sent and the cell keeps marked (its number
// is also a value of the table, core::heldCell) shows as "UND": never as that other value.
QString tableNumberToScreen(int value);

// A text of the system's own, for a message box.
inline QString messageText(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace qx::gui
