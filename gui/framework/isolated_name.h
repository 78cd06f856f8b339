#pragma once
// The window's form of the core's isolatedName, for the names the window itself quotes into its
// texts (a chosen file, the manual's path, a folder): the same isolates, the same balancing.
#include <QString>

#include "core/database/isolated_name.h"

namespace qx::gui {

inline QString isolatedName(const QString& name) {
  return QString::fromStdString(core::isolatedName(name.toStdString()));
}

}  // namespace qx::gui
