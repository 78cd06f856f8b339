#include "core/session/system_file_requests.h"

#include <algorithm>

#include "core/link/conversions.h"

namespace qx::gui {

namespace {
constexpr std::uint8_t kFrameUtility = 0x4F;  // 'O'
constexpr std::uint8_t kOpCardSave = 0x01;
constexpr std::uint8_t kOpCardLoad = 0x02;
constexpr std::uint8_t kOpCardReformat = 0x03;
constexpr std::uint8_t kReplyFailed = 0x46;  // 'F'
constexpr int kDirectoryHeader = 6;
constexpr int kBinItemLength = 23;
constexpr int kBinStateEmpty = 3;

std::string field(const std::uint8_t* item, int offset, int length) {
  std::string text;
  for (int i = 0; i < length && item[offset + i] != 0; ++i) {
    text.push_back(static_cast<char>(item[offset + i]));
  }
  return text;
}

std::string twoChars(const std::uint8_t* item, int offset) {
  return {static_cast<char>(item[offset]), static_cast<char>(item[offset + 1])};
}

// A saved location shows its time as the card keeps it: three date fields, the hour and minute.
SystemFileRow binRow(const std::uint8_t* item) {
  SystemFileRow row;
  row.name = field(item, 1, SYSTEM_FILE_NAME_CHARS);
  if (item[0] > kBinStateEmpty) {
    row.time = twoChars(item, 17) + "\\" + twoChars(item, 19) + "\\" + twoChars(item, 21) + "   " +
               twoChars(item, 15) + ":" + twoChars(item, 13);
  }
  return row;
}

Bytes header(int accessLevel, std::uint8_t op) {
  return {kFrameUtility, static_cast<std::uint8_t>(accessLevel & 0xFF), 0x00, op};
}

void append(Bytes& body, const std::array<std::uint8_t, 8>& field) {
  body.insert(body.end(), field.begin(), field.end());
}
}  // namespace

std::optional<SystemFileDirectory> decodeCardDirectory(std::span<const std::uint8_t> record) {
  if (record.empty() || record[0] == kReplyFailed) return std::nullopt;
  SystemFileDirectory rows;
  if (record.size() <= kDirectoryHeader) return rows;
  const std::uint8_t* cursor = record.data() + kDirectoryHeader;
  int remaining = static_cast<int>(record.size()) - kDirectoryHeader;
  while (remaining > 0) {
    const int item = qx::link::ReadItemNumber(cursor, remaining);
    const int length = qx::link::ReadItemNumber(cursor, remaining);
    if (item < 0 || length < 0 || length > remaining) break;
    if (item >= 1 && item <= SYSTEM_FILE_LOCATIONS && length >= kBinItemLength) {
      rows[static_cast<std::size_t>(item - 1)] = binRow(cursor);
    }
    cursor += length;
    remaining -= length;
  }
  return rows;
}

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
