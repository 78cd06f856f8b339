#include "core/session/system_file_requests.h"

#include <algorithm>

#include "core/link/conversions.h"

namespace qx::session {

using link::ReadItemNumber;

namespace {

constexpr int kReplyHeader = 6;
constexpr std::size_t kBinTimeEnd = 23;  // a bin item holds its time fields up to offset 22
constexpr std::size_t kBinNameLength = SYSTEM_FILE_NAME_CHARS;

std::string twoChars(std::span<const std::uint8_t> item, std::size_t offset) {
  return std::string(reinterpret_cast<const char*>(item.data() + offset), 2);
}

void applyCardStatus(std::span<const std::uint8_t> item, CardDirectory& d) {
  if (item.empty()) return;
  switch (item[0]) {
    case 0x00:
      d.card_status = "OK";
      d.controls_enabled = true;
      break;
    case 0xFF:
      d.card_status = "No Card Installed";
      d.controls_enabled = false;
      return;
    case 0x80:
      d.card_status = "Write Protected";
      d.controls_enabled = false;
      return;
    default:
      return;
  }
  if (item.size() < 2) return;
  switch (item[1]) {
    case 0xFF:
      d.card_status = "Bad Card Type";
      d.controls_enabled = false;
      break;
    case 0x01:
      d.card_status = "OK";
      d.controls_enabled = true;
      break;
    case 0x00:
      d.card_status = "Old Card (8 Locations)";
      d.controls_enabled = false;
      break;
    default:
      break;
  }
}

void applyBin(std::span<const std::uint8_t> item, int row, CardDirectory& d) {
  if (item.empty()) return;
  const auto r = static_cast<std::size_t>(row);
  const std::size_t name_end = std::min(item.size(), 1 + kBinNameLength);
  std::string name;
  for (std::size_t i = 1; i < name_end && item[i] != 0; ++i)
    name.push_back(static_cast<char>(item[i]));
  d.name[r] = name;
  const std::uint8_t state = item[0];
  d.type[r] = state <= 2 ? "INVALID" : state == 3 ? "EMPTY" : "DBv3";
  if (d.type[r] == "DBv3" && item.size() >= kBinTimeEnd) {
    d.time[r] = twoChars(item, 17) + "\\" + twoChars(item, 19) + "\\" + twoChars(item, 21) + "   " +
                twoChars(item, 15) + ":" + twoChars(item, 13);
  } else {
    d.time[r].clear();
  }
}

constexpr std::uint8_t kFrameUtility = 0x4F;  // 'O'
constexpr std::uint8_t kReplyFailed = 0x46;   // 'F'

Bytes header(int accessLevel, UtilityOp op) {
  return {kFrameUtility, static_cast<std::uint8_t>(accessLevel & 0xFF), 0x00, op};
}

void appendPassword(Bytes& body, const std::string& password) {
  const std::vector<std::uint8_t> field = utilityPasswordField(password);
  body.insert(body.end(), field.begin(), field.end());
}
}  // namespace

void applyCardDirectory(std::span<const std::uint8_t> reply, CardDirectory& d) {
  if (reply.size() <= static_cast<std::size_t>(kReplyHeader)) return;
  const std::uint8_t* cursor = reply.data() + kReplyHeader;
  int remaining = static_cast<int>(reply.size()) - kReplyHeader;
  while (remaining > 0) {
    const int item = ReadItemNumber(cursor, remaining);
    const int length = ReadItemNumber(cursor, remaining);
    if (item < 0 || length < 0) return;
    // An item that runs past the reply is read as far as it goes.
    const int take = std::min(length, remaining);
    const std::span<const std::uint8_t> bytes(cursor, static_cast<std::size_t>(take));
    if (item == 0) {
      applyCardStatus(bytes, d);
    } else if (item <= CARD_LOCATION_COUNT) {
      applyBin(bytes, item - 1, d);
    }
    cursor += take;
    remaining -= take;
  }
}

std::optional<SystemFileDirectory> decodeCardDirectory(std::span<const std::uint8_t> record) {
  if (record.empty() || record[0] == kReplyFailed) return std::nullopt;
  CardDirectory card;
  applyCardDirectory(record, card);
  SystemFileDirectory rows;
  for (std::size_t k = 0; k < rows.size(); ++k) rows[k] = {card.name[k], card.time[k]};
  return rows;
}

Bytes cardLoadBody(int accessLevel, int location, const std::string& password) {
  Bytes body = header(accessLevel, UTILITY_OP_CARD_LOAD);
  body.push_back(static_cast<std::uint8_t>(location & 0xFF));
  appendPassword(body, password);
  return body;
}

Bytes cardReformatBody(int accessLevel, const std::string& password) {
  Bytes body = header(accessLevel, UTILITY_OP_CARD_REFORMAT);
  appendPassword(body, password);
  return body;
}

Bytes cardSaveBody(int accessLevel, int location, const std::string& name,
                   const std::string& password) {
  Bytes body = header(accessLevel, UTILITY_OP_CARD_SAVE);
  body.push_back(static_cast<std::uint8_t>(location & 0xFF));
  for (std::size_t i = 0; i < CARD_SAVE_NAME_BYTES; ++i) {
    body.push_back(i < name.size() ? static_cast<std::uint8_t>(name[i]) : 0x00);
  }
  appendPassword(body, password);
  return body;
}

}  // namespace qx::session
