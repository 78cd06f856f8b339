#include "core/database/paths.h"

#include <cstdlib>
#include <system_error>

namespace qx::core {
namespace {

constexpr const char* kAppFolder = "qx-administrator";

std::filesystem::path envPath(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return {};
  return std::filesystem::path(v);
}

// Without HOME there is no folder of the user's own; userFoldersProblem() stops the program
// before anything is written.
std::filesystem::path homeDir() { return envPath("HOME"); }

std::filesystem::path qxHome() { return envPath("QX_HOME"); }

}  // namespace

std::filesystem::path configDir() {
  if (auto q = qxHome(); !q.empty()) return q / "config";
  auto x = envPath("XDG_CONFIG_HOME");
  return (x.empty() ? homeDir() / ".config" : x) / kAppFolder;
}

std::filesystem::path stateDir() {
  if (auto q = qxHome(); !q.empty()) return q / "state";
  auto x = envPath("XDG_STATE_HOME");
  return (x.empty() ? homeDir() / ".local" / "state" : x) / kAppFolder;
}

std::filesystem::path documentsDir() {
  if (auto q = qxHome(); !q.empty()) return q / "documents";
  auto x = envPath("XDG_DOCUMENTS_DIR");
  return x.empty() ? homeDir() / "Documents" : x;
}

std::filesystem::path dataDir() { return documentsDir() / "ZAN Data"; }

std::filesystem::path settingsFilePath() { return configDir() / "QXAdmin.cfg"; }

std::filesystem::path commLogFilePath() { return stateDir() / "comm.log"; }

std::string userFoldersProblem() {
  if (!qxHome().empty()) return {};
  const auto home = envPath("HOME");
  if (home.empty() || !home.is_absolute())
    return "QX Administrator cannot start: the HOME environment variable is not set to your "
           "home folder, so there is no private place for its settings, log and data files. "
           "Set HOME (or QX_HOME to a folder of your own) and start it again.";
  return {};
}

bool ensureDir(const std::filesystem::path& dir) {
  std::error_code ec;
  if (std::filesystem::is_directory(dir, ec)) return true;
  std::filesystem::create_directories(dir, ec);
  if (ec) return false;
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace, ec);
  return std::filesystem::is_directory(dir, ec);
}

}  // namespace qx::core
