#pragma once
// Whole-file reads of the data files.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace qx::datafile {

struct IoResult {
  bool ok = false;
  bool tooLarge = false;
  std::string error;  // the system's reason when not ok
};

// Reads the whole file into out; refuses (tooLarge) a file longer than maxBytes.
IoResult readWholeFile(const std::filesystem::path& path, std::string& out, std::size_t maxBytes);

}  // namespace qx::datafile
