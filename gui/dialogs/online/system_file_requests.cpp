#include "gui/dialogs/online/system_file_requests.h"

#include <algorithm>

namespace qx::gui {

namespace {
constexpr std::uint8_t kFrameUtility = 0x4F;  // 'O'
constexpr std::uint8_t kOpCardSave = 0x01;
constexpr std::uint8_t kOpCardLoad = 0x02;
constexpr std::uint8_t kOpCardReformat = 0x03;

Bytes header(int accessLevel, std::uint8_t op) {
  return {kFrameUtility, static_cast<std::uint8_t>(accessLevel & 0xFF), 0x00, op};
}

void append(Bytes& body, const std::array<std::uint8_t, 8>& field) {
  body.insert(body.end(), field.begin(), field.end());
}
}  // namespace

std::array<std::uint8_t, 8> utilityPasswordField(const std::string& password) {
  std::array<std::uint8_t, 8> field{};
  const std::size_t n = std::min(password.size(), field.size());
  for (std::size_t i = 0; i < n; ++i) field[i] = static_cast<std::uint8_t>(password[i]);
  return field;
}

Bytes cardLoadBody(int accessLevel, int location, const std::string& password) {
  Bytes body = header(accessLevel, kOpCardLoad);
  body.push_back(static_cast<std::uint8_t>(location & 0xFF));
  append(body, utilityPasswordField(password));
  return body;
}

Bytes cardReformatBody(int accessLevel, const std::string& password) {
  Bytes body = header(accessLevel, kOpCardReformat);
  append(body, utilityPasswordField(password));
  return body;
}

Bytes cardSaveBody(int accessLevel, int location, const std::string& name,
                   const std::string& password) {
  Bytes body = header(accessLevel, kOpCardSave);
  body.push_back(static_cast<std::uint8_t>(location & 0xFF));
  for (std::size_t i = 0; i < CARD_SAVE_NAME_BYTES; ++i) {
    body.push_back(i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0x00);
  }
  append(body, utilityPasswordField(password));
  return body;
}

}  // namespace qx::gui
