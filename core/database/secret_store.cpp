#include "core/database/secret_store.h"

namespace qx::core {

SecretStatus MemorySecretStore::store(const std::string& key, const std::string& value) {
  std::lock_guard lock(m_mutex);
  if (!m_available) return SecretStatus::NotAvailable;
  m_secrets[key] = value;
  return SecretStatus::Ok;
}

SecretLoad MemorySecretStore::load(const std::string& key) {
  std::lock_guard lock(m_mutex);
  if (!m_available) return {};
  auto it = m_secrets.find(key);
  if (it == m_secrets.end()) return {SecretStatus::NotFound, {}};
  return {SecretStatus::Ok, it->second};
}

SecretStatus MemorySecretStore::erase(const std::string& key) {
  std::lock_guard lock(m_mutex);
  if (!m_available) return SecretStatus::NotAvailable;
  m_secrets.erase(key);
  return SecretStatus::Ok;
}

void MemorySecretStore::setAvailable(bool available) {
  std::lock_guard lock(m_mutex);
  m_available = available;
}

std::string MemorySecretStore::raw(const std::string& key) const {
  std::lock_guard lock(m_mutex);
  auto it = m_secrets.find(key);
  return it == m_secrets.end() ? std::string() : it->second;
}

bool MemorySecretStore::contains(const std::string& key) const {
  std::lock_guard lock(m_mutex);
  return m_secrets.count(key) != 0;
}

}  // namespace qx::core
