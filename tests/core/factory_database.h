#pragma once
// A database with the factory defaults of a model, on the heap (it is large).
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
