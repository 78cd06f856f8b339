#include "core/app/vm_field_checks.h"

#include "core/app/extension_numbers.h"

namespace qx::core {

bool VmFieldChecks::isPlainNumber(std::string_view text) {
  return text != kExtensionUnd && isValidExtensionNumber(text);
}

bool VmFieldChecks::isUndOrPlainNumber(std::string_view text) {
  return isValidExtensionNumber(text);
}

std::string vmPortName(std::string_view name, int port) {
  std::string out(name);
  const std::size_t at = out.rfind('#');
  if (at == std::string::npos || at == 0) return out;
  out[at] = static_cast<char>('1' + port);
  return out;
}

}  // namespace qx::core
