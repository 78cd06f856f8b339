#pragma once
// The remembered logon password ("Remember password" of the logon prompt). The settings file
// keeps only the flag; the password goes to the desktop's secret store, never into a file.
// Where no store runs, the password is not remembered and the user is told so.
#include <optional>
#include <string>

#include "core/database/secret_store.h"
#include "core/database/status.h"

namespace qx::core {

inline constexpr const char* kRememberedPasswordKey = "logon-password";
inline constexpr std::size_t kRememberedPasswordMaxChars = 39;
inline constexpr int kSecretStoreMissing = 2;
inline constexpr int kSecretStoreRefused = 3;

// What the user reads when the password cannot be remembered.
const char* cannotRememberPasswordMessage();

// The form kept in the store: a tag and the password in base64, so that anything else found
// under the name (an entry of another version, a damaged value) is never taken for a password.
std::string encodeRememberedPassword(const std::string& password);
// The password, or nothing when `stored` is not a value that encodeRememberedPassword gives.
std::optional<std::string> decodeRememberedPassword(const std::string& stored);

struct RememberedPassword {
  std::string password;         // empty when none is remembered
  bool store_available = true;  // false: no store answered
};

// At start: with the flag set, the password kept in the store; otherwise none is loaded.
RememberedPassword loadRememberedPassword(SecretStore& store, int remember_flag);

// At exit: with the flag set, keeps the password; with it clear, erases a password kept
// earlier. Without a store, or when the store refuses, the status carries the message.
Status saveRememberedPassword(SecretStore& store, int remember_flag, const std::string& password);

// Whether a store answers at all; the logon prompt asks before it offers to remember.
bool secretStoreAnswers(SecretStore& store);

}  // namespace qx::core
