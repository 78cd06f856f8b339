#pragma once
// Program 1201, the verified account codes: up to 1000 codes (the QX1000 500) of at most 10
// characters, digits and the star only. The page shows 50 consecutive entries at a time.
#include <string>

namespace qx::core {

inline constexpr int kAccountCodesShown = 50;
inline constexpr int kAccountCodeMaxChars = 10;

inline constexpr const char* kAccountCodeInvalidCharacters =
    "There were invalid characters entered for this Account Code.  Valid characters are 0-9 and "
    "*.  All other characters have been removed.";
inline constexpr const char* kKeepAccountCodeChanges = "Keep Changes Made to These Account Codes?";

// The model's number of codes.
int accountCodeCount(int model);
// The first entry of a block of 50 shown from `entry`: clamped so that the block stays within
// the model's codes (1 to 951, QX1000 1 to 451).
int accountBlockStart(int entry, int model);
// Keeps the digits and the star, in order; true when anything else was dropped.
bool filterAccountCode(std::string& code);

}  // namespace qx::core
