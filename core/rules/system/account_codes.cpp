#include "core/rules/system/account_codes.h"

#include <algorithm>

#include "core/database/enums.h"

namespace qx::core {

int accountCodeCount(int model) {
  return static_cast<int>(model == MODEL_QX1000 ? ACCOUNT_CODE_COUNT_QX1000 : ACCOUNT_CODE_COUNT);
}

int accountBlockStart(int entry, int model) {
  return std::clamp(entry, 1, accountCodeCount(model) - kAccountCodesShown + 1);
}

bool filterAccountCode(std::string& code) {
  const auto kept = std::remove_if(code.begin(), code.end(),
                                   [](char c) { return !((c >= '0' && c <= '9') || c == '*'); });
  const bool dropped = kept != code.end();
  code.erase(kept, code.end());
  return dropped;
}

}  // namespace qx::core
