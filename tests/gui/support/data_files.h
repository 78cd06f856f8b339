#pragma once
// The data folder as the file commands see it, and an answer to their file dialogs.
#include <QDialog>
#include <QFileDialog>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "core/database/database.h"
#include "core/database/paths.h"
#include "core/datafile/data_file.h"
#include "core/datafile/file_session.h"

namespace qx::test {

inline QString dataFolder() {
  qx::core::ensureDir(qx::core::dataDir());
  return QString::fromStdString(qx::core::dataDir().string());
}

inline QString inData(const QString& name) { return dataFolder() + "/" + name; }

// Writes a data file `file` in the data folder of the current database, its system named `name`.
inline QString writeFile(const QString& file, const std::string& name) {
  auto db = std::make_unique<qx::core::SystemDatabase>(g_database);
  db->g_system_identification.name = name;
  qx::datafile::FileSession s = qx::datafile::currentFileSession();
  s.g_system_model = MODEL_QX2000;
  const QString path = inData(file);
  if (!qx::datafile::writeDataFile(path.toStdString(), *db, s, "FILE").ok()) qFatal("no file");
  return path;
}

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
