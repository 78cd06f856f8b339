#pragma once
// The desktop's secret store (the Secret Service of the session bus) through QtKeychain. Every
// call waits for the store's answer in a local event loop, bounded by a time-out, and never
// blocks longer; user input is held back meanwhile. Call it from the GUI thread.
#include <QString>
#include <chrono>
#include <memory>

#include "core/database/secret_store.h"

namespace qx::gui {

inline constexpr const char* kSecretServiceName = "qx-administrator";
// Long enough for the desktop to ask the user to unlock the keyring.
inline constexpr std::chrono::milliseconds kSecretStoreTimeout{30000};

// The store the program uses: the desktop's, or one that keeps nothing where the program is
// built without QtKeychain.
std::unique_ptr<qx::core::SecretStore> makeDesktopSecretStore();

#ifdef QX_HAVE_KEYCHAIN
class KeychainSecretStore final : public qx::core::SecretStore {
 public:
  explicit KeychainSecretStore(QString service = kSecretServiceName,
                               std::chrono::milliseconds timeout = kSecretStoreTimeout);

  qx::core::SecretStatus store(const std::string& key, const std::string& value) override;
  qx::core::SecretLoad load(const std::string& key) override;
  qx::core::SecretStatus erase(const std::string& key) override;

 private:
  QString m_service;
  std::chrono::milliseconds m_timeout;
};
#endif

}  // namespace qx::gui
