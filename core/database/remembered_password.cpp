#include "core/database/remembered_password.h"

#include <string_view>

namespace qx::core {
namespace {

constexpr std::string_view kTag = "qxpw1:";
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string base64(std::string_view in) {
  std::string out;
  std::size_t i = 0;
  for (; i + 2 < in.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(in[i]) << 16 |
                       static_cast<unsigned char>(in[i + 1]) << 8 |
                       static_cast<unsigned char>(in[i + 2]);
    for (int shift = 18; shift >= 0; shift -= 6) out += kAlphabet[(v >> shift) & 63];
  }
  if (const std::size_t rest = in.size() - i; rest > 0) {
    unsigned v = static_cast<unsigned char>(in[i]) << 16;
    if (rest == 2) v |= static_cast<unsigned char>(in[i + 1]) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// Strict: only the canonical text that base64() gives decodes.
std::optional<std::string> unbase64(std::string_view in) {
  if (in.size() % 4 != 0) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < in.size(); i += 4) {
    const bool last = i + 4 == in.size();
    int pad = 0;
    unsigned v = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const char c = in[i + k];
      if (c == '=' && last && k >= 2) {
        ++pad;
        v <<= 6;
        continue;
      }
      const auto pos = kAlphabet.find(c);
      if (pos == std::string_view::npos || pad > 0) return std::nullopt;
      v = v << 6 | static_cast<unsigned>(pos);
    }
    out += static_cast<char>(v >> 16 & 0xFF);
    if (pad < 2) out += static_cast<char>(v >> 8 & 0xFF);
    if (pad < 1) out += static_cast<char>(v & 0xFF);
    if ((pad == 1 && (v & 0xFF) != 0) || (pad == 2 && (v & 0xFFFF) != 0)) return std::nullopt;
  }
  return out;
}

}  // namespace

const char* cannotRememberPasswordMessage() {
  return "The password cannot be remembered: no secret store (keyring) is running on this "
         "desktop.  Please type the password at each logon.";
}

std::string encodeRememberedPassword(const std::string& password) {
  return std::string(kTag) + base64(password);
}

std::optional<std::string> decodeRememberedPassword(const std::string& stored) {
  if (stored.compare(0, kTag.size(), kTag) != 0) return std::nullopt;
  auto password = unbase64(std::string_view(stored).substr(kTag.size()));
  if (!password || password->size() > kRememberedPasswordMaxChars) return std::nullopt;
  for (const char c : *password)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
  return password;
}

RememberedPassword loadRememberedPassword(SecretStore& store, int remember_flag) {
  if (remember_flag == 0) return {};
  const SecretLoad loaded = store.load(kRememberedPasswordKey);
  RememberedPassword out;
  out.store_available = loaded.status != SecretStatus::NotAvailable;
  if (loaded.status == SecretStatus::Ok)
    out.password = decodeRememberedPassword(loaded.value).value_or(std::string());
  return out;
}

Status saveRememberedPassword(SecretStore& store, int remember_flag, const std::string& password) {
  if (remember_flag == 0) {
    // Nothing can be kept where no store runs, so there is nothing to erase either.
    const SecretStatus erased = store.erase(kRememberedPasswordKey);
    if (erased == SecretStatus::Failed)
      return Status::failure(kSecretStoreRefused,
                             "The remembered password could not be removed from the desktop's "
                             "secret store.");
    return Status::success();
  }
  switch (store.store(kRememberedPasswordKey, encodeRememberedPassword(password))) {
    case SecretStatus::Ok:
      return Status::success();
    case SecretStatus::NotAvailable:
      return Status::failure(kSecretStoreMissing, cannotRememberPasswordMessage());
    default:
      return Status::failure(kSecretStoreRefused,
                             "The password could not be remembered: the desktop's secret store "
                             "refused it.");
  }
}

bool secretStoreAnswers(SecretStore& store) {
  return store.load(kRememberedPasswordKey).status != SecretStatus::NotAvailable;
}

}  // namespace qx::core
