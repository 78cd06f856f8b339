#pragma once
// The desktop's secret store, seen from the core: named secrets that can be stored, loaded and
// erased. An implementation may block, but only for a bounded time, and says when no store
// answers, so that the caller can tell the user the secret cannot be kept.
#include <map>
#include <mutex>
#include <string>

namespace qx::core {

enum class SecretStatus {
  Ok,
  NotFound,      // the store answers but holds nothing under that name
  NotAvailable,  // no store is running, or it did not answer in time
  Failed,        // the store answered with an error (access refused, ...)
};

struct SecretLoad {
  SecretStatus status = SecretStatus::NotAvailable;
  std::string value;  // only meaningful when status is Ok
};

class SecretStore {
 public:
  virtual ~SecretStore() = default;
  virtual SecretStatus store(const std::string& key, const std::string& value) = 0;
  virtual SecretLoad load(const std::string& key) = 0;
  // Erasing a secret that is not there is Ok.
  virtual SecretStatus erase(const std::string& key) = 0;
};

// Used where the program is built without a secret store: nothing can be kept.
class NoSecretStore final : public SecretStore {
 public:
  SecretStatus store(const std::string&, const std::string&) override {
    return SecretStatus::NotAvailable;
  }
  SecretLoad load(const std::string&) override { return {}; }
  SecretStatus erase(const std::string&) override { return SecretStatus::NotAvailable; }
};

// An in-memory store for tests; it can be switched off to act as a desktop without a store.
class MemorySecretStore final : public SecretStore {
 public:
  SecretStatus store(const std::string& key, const std::string& value) override;
  SecretLoad load(const std::string& key) override;
  SecretStatus erase(const std::string& key) override;

  void setAvailable(bool available);
  // What the store holds under `key`, as a desktop tool would show it; empty when nothing.
  std::string raw(const std::string& key) const;
  bool contains(const std::string& key) const;

 private:
  mutable std::mutex m_mutex;
  bool m_available = true;
  std::map<std::string, std::string> m_secrets;
};

}  // namespace qx::core
