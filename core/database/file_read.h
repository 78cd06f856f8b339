#pragma once
// Whole-file reads of the program's own files and the data files: only regular files are read
// (a FIFO or a device would block or never end), and never more than the caller's cap.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace qx::core {

enum class FileReadState { Read, Missing, NotRegular, TooLarge, Failed };

struct FileReadResult {
  FileReadState state = FileReadState::Failed;
  std::string error;  // the system's reason when Failed

  bool ok() const { return state == FileReadState::Read; }
};

// Reads the whole regular file into out (emptied on any refusal).
FileReadResult readRegularFile(const std::filesystem::path& path, std::string& out,
                               std::size_t maxBytes);

// "The file "..." is not a regular file and was not read." and its siblings; empty for Read and
// Missing (a missing settings file is normal).
std::string refusalText(const std::filesystem::path& path, const FileReadResult& result);

// Files the program refused to read at start-up, told to the user once the window is up.
void noteRefusedFile(std::string message);
std::vector<std::string> takeRefusedFileNotes();

}  // namespace qx::core
