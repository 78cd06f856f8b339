#pragma once
// The number that a stored code or number text holds. Every page that shows such a text by what
// it names and every sender that puts it on the wire read it here, so that what a page shows is
// what the system receives.
#include <string_view>

namespace qx::core {

// Optional leading blanks and one sign, then the decimal digits up to the first other character.
// A text that does not begin with a number, the empty text included, reads as 0; a number beyond
// the int range reads as the nearest end of that range.
int leadingNumber(std::string_view text);

// True when the text is the decimal form of its own number, as an entered code must be: "12",
// "0" and "-5" pass; "", "012", " 5", "+5", "12a" and numbers beyond the int range fail.
bool isDecimalForm(std::string_view text);

}  // namespace qx::core
