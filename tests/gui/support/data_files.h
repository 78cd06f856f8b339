#pragma once
// The data folder as the file commands see it, and an answer to their file dialogs.
#include <QDialog>
#include <QFileDialog>
#include <QString>
#include <functional>

#include "core/database/paths.h"

namespace qx::test {

inline QString dataFolder() {
  qx::core::ensureDir(qx::core::dataDir());
  return QString::fromStdString(qx::core::dataDir().string());
}

inline QString inData(const QString& name) { return dataFolder() + "/" + name; }

// Answers a file dialog with `path`, or cancels it when empty.
inline std::function<void(QDialog&)> chooseFile(const QString& path) {
  return [path](QDialog& d) {
    auto& files = static_cast<QFileDialog&>(d);
    if (path.isEmpty()) {
      files.reject();
      return;
    }
    files.selectFile(path);
    static_cast<QDialog&>(files).accept();
  };
}

}  // namespace qx::test
