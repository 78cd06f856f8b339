#pragma once
// Where the program keeps its files: XDG locations. QX_HOME, when set, moves every one of them
// below one folder (tests use it).
#include <filesystem>
#include <string>

namespace qx::core {

std::filesystem::path configDir();     // settings file
std::filesystem::path stateDir();      // communication log
std::filesystem::path documentsDir();  // the user's documents folder
std::filesystem::path dataDir();       // default folder of data files ("ZAN Data")

std::filesystem::path settingsFilePath();  // QXAdmin.cfg
std::filesystem::path commLogFilePath();   // comm.log

// Why the program cannot know where the user's own folders are (HOME unset or not absolute,
// and no QX_HOME); empty when it can.
std::string userFoldersProblem();

// Creates the folder (and its parents) with mode 0700 where it is new; false when that fails.
bool ensureDir(const std::filesystem::path& dir);

}  // namespace qx::core
