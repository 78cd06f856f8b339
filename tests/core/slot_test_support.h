#pragma once
// A database of its own with eight empty slots: no card, every port cell "UND".
#include <memory>

#include "core/database/database.h"

namespace qx::test {

inline std::unique_ptr<qx::core::SystemDatabase> emptySlots() {
  auto db = std::make_unique<qx::core::SystemDatabase>();
  for (auto& row : db->g_slot_station_port) row.fill(SLOT_PORT_UND);
  for (auto& row : db->g_slot_trunk_port) row.fill(SLOT_PORT_UND);
  return db;
}

}  // namespace qx::test
