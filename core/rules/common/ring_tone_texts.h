#pragma once
// The texts of the ring tone codes of program 9803 and of the cadences of program 9805: the
// drop-down lists of the Ring Tones and Ring Sets pages, whose values are truncated, and the
// reference tables of the tone information sheet, whose values are rounded (halves upward).
#include <array>
#include <string>

namespace qx::core {

inline constexpr int kFrequencyCodeFirst = 1;
inline constexpr int kFrequencyCodeLast = 97;
inline constexpr int kModulationCodeFirst = 1;
inline constexpr int kModulationCodeLast = 255;

// Code c is 32000 / (c + 9) Hz: "3200 Hz" for code 1 ... "301 Hz" for code 97.
std::string frequencyItemText(int code);
// Code m is 2000 / (m + 1) Hz: whole hertz to code 19 ("100 Hz"), two decimals from code 20
// ("95.23 Hz" ... "7.81 Hz").
std::string modulationItemText(int code);

// Without the unit, rounded: whole hertz ("302" for code 97).
std::string frequencyReferenceText(int code);
// Whole hertz to code 19, one decimal to code 132, two decimals beyond ("31.3" for 63).
std::string modulationReferenceText(int code);

// The cadences in list order (RingCadence 0 to 9).
inline constexpr std::array<const char*, 10> kRingCadenceNames = {
    "Single Long",  "Single  Med.", "Single Short", "Double Long", "Double Med.",
    "Double Short", "Triple Long",  "Triple Short", "Quad Long",   "Quad Short"};

}  // namespace qx::core
