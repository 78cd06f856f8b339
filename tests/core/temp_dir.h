/*
 * Creates a uniquely named folder on construction and deletes it with everything in it on
 * destruction, so a test's files live as long as the object.
 */
#pragma once
// A fresh folder per test, removed afterwards; tests run in parallel processes.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace qx::test {

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "qx-test-XXXXXX").string();
    m_path = ::mkdtemp(tmpl.data());
  }
  ~TempDir() {
    std::error_code ec;
    // A test may have taken write permission from the folder itself, which would block removal of
    // its entries.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_path, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return m_path; }
  std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

 private:
  std::filesystem::path m_path;
};

}  // namespace qx::test
