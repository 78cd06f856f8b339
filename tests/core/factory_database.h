#pragma once
// A database of its own with a model's factory defaults, for tests that leave g_database alone.
#include <memory>

#include "core/database/database.h"
#include "core/database/factory_defaults.h"

namespace qx::test {

inline std::unique_ptr<qx::core::SystemDatabase> factoryDatabase(int model) {
  auto db = std::make_unique<qx::core::SystemDatabase>();
  qx::core::writeFactoryDefaults(*db, model, qx::core::FactoryPasswords{});
  return db;
}

}  // namespace qx::test
