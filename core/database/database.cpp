#include "core/database/database.h"

#include <memory>

namespace qx::core {

const SystemDatabase& loadValueImage() {
  // Built once on the heap: the image is too large for a stack.
  static const std::unique_ptr<const SystemDatabase> image = std::make_unique<SystemDatabase>();
  return *image;
}

void resetToLoadValues(SystemDatabase& db) { db = loadValueImage(); }

std::recursive_mutex& databaseMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

}  // namespace qx::core
