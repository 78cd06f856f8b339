#pragma once
// A database of its own with a model's factory defaults, for tests that leave g_database alone.
#include <memory>

#include "core/app/database.h"
#include "core/app/factory_defaults.h"

namespace qx::test {

inline std::unique_ptr<qx::core::SystemDatabase> factoryDatabase(int model) {
  auto db = std::make_unique<qx::core::SystemDatabase>();
  qx::core::writeFactoryDefaults(*db, model, qx::core::FactoryPasswords{});
  return db;
}

}  // namespace qx::test
