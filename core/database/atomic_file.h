#pragma once
// Replaces a file in one step, so that a crash or a full disk never leaves half a file: the
// bytes go to a temporary file in the same folder, are flushed to the disk, and the temporary
// file is then renamed over the old one. On any failure the old file stays as it was. The
// temporary file's name is fixed by the file's, so that one a killed save left is removed by
// the next save of that file.
#include <filesystem>
#include <string_view>

#include "core/database/status.h"

namespace qx::core {

inline constexpr int kFileWriteFailed = 1;

enum class MissingFolder { Create, Refuse };

inline constexpr std::filesystem::perms kPrivateFileMode =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

// The temporary file a save of path writes first, hidden beside it: ".<name>.qx.tmp", or for
// a name too long for the folder to take that, its start and a hash of the whole name.
std::filesystem::path temporaryFileFor(const std::filesystem::path& path);

// The failure writeFileAtomically reports when writing path failed with errno err.
Status fileWriteFailure(const std::filesystem::path& path, int err);

// Writes `bytes` as the whole new content of `path` with the given permission bits (the
// settings files are private to the user: 0600). A missing folder is created (0700) for the
// program's own files and refused for a file the user named. A file that exists but that the
// user may not write (no write permission bit for them, even for root) is not replaced. No
// temporary file is left behind, whatever fails, and what a killed save left at the temporary
// name is removed first (a link or a FIFO there is not written through, a folder goes only
// when empty). A temporary file another save is writing at that moment is left alone and the
// save fails, the file unchanged. A write past the file size limit fails here like one onto a
// full disk only where SIGXFSZ is ignored (the program ignores it from its start); otherwise
// that signal ends the process in the middle of the write.
Status writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                           std::filesystem::perms mode = kPrivateFileMode,
                           MissingFolder folder = MissingFolder::Create);

}  // namespace qx::core
