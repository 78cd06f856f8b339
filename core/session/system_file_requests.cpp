#include "core/session/system_file_requests.h"

#include "core/session/flash_card.h"

namespace qx::session {

namespace {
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
