/*
 * Turns ring tone codes into frequency texts by integer division, truncated for the lists and
 * rounded for the reference tables, so that no floating-point error can shift a last digit.
 */
#include "core/rules/common/ring_tone_texts.h"

namespace qx::core {

namespace {

// numerator / denominator at `decimals` places, truncated or rounded half up.
std::string fixed(long numerator, long denominator, int decimals, bool round) {
  long scale = 1;
  for (int i = 0; i < decimals; ++i) scale *= 10;
  // Adding half the denominator rounds halves up: code 63 at one decimal gives (2 * 2000 * 10 +
  // 64) / 128 = 313, hence "31.3".
  const long scaled = round ? (2 * numerator * scale + denominator) / (2 * denominator)
                            : numerator * scale / denominator;
  std::string text = std::to_string(scaled / scale);
  if (decimals == 0) return text;
  // The remainder loses its leading zeros, which the loop restores: 1005 at two decimals leaves
  // "5", shown as "10.05".
  std::string fraction = std::to_string(scaled % scale);
  while (static_cast<int>(fraction.size()) < decimals) fraction.insert(fraction.begin(), '0');
  return text + "." + fraction;
}

}  // namespace

std::string frequencyItemText(int code) { return fixed(32000, code + 9, 0, false) + " Hz"; }

std::string modulationItemText(int code) {
  return fixed(2000, code + 1, code < 20 ? 0 : 2, false) + " Hz";
}

std::string frequencyReferenceText(int code) { return fixed(32000, code + 9, 0, true); }

std::string modulationReferenceText(int code) {
  const int decimals = code < 20 ? 0 : (code <= 132 ? 1 : 2);
  return fixed(2000, code + 1, decimals, true);
}

}  // namespace qx::core
