// The atomic writer's temporary file: its fixed name, what a killed save left there removed by
// the next save whatever it is, a save being written by another left alone, a real kill -9.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/database/atomic_file.h"
#include "isolated_text.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using qx::core::temporaryFileFor;
using qx::core::writeFileAtomically;
using qx::test::isolated;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void writeFile(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

mode_t modeOf(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return st.st_mode & 0777;
}

// The names in dir, links included, sorted.
std::vector<std::string> entries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(AtomicFile, TheTemporaryNameIsFixedByTheFilesName) {
  qx::test::TempDir dir;
  EXPECT_EQ(temporaryFileFor(dir / "site.qxx"), dir / ".site.qxx.qx.tmp");
  EXPECT_EQ(temporaryFileFor("site.qxx"), fs::path(".") / ".site.qxx.qx.tmp");

  // A name too long to take the dot and the suffix keeps its start and gains a hash of the
  // whole: two files that differ only past the cut still differ, and a character of several
  // bytes is never split.
  const std::string twoBytes = "\xc3\xa9";
  struct Case {
    std::string name;
    std::string start;  // what the temporary name starts with
  };
  const Case cases[] = {
      {std::string(243, 'a') + ".qxx", "." + std::string(243, 'a') + ".qxx.qx.tmp"},
      {std::string(244, 'a') + ".qxx", "." + std::string(230, 'a') + "~"},
      {std::string(250, 'a') + ".qxx", "." + std::string(230, 'a') + "~"},
      {std::string(250, 'a') + ".qxy", "." + std::string(230, 'a') + "~"},
      {std::string(229, 'n') + twoBytes + twoBytes + std::string(20, 'n'),
       "." + std::string(229, 'n') + "~"},
  };
  std::vector<fs::path> temps;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name.size());
    const fs::path temp = temporaryFileFor(dir / c.name);
    EXPECT_EQ(temp, temporaryFileFor(dir / c.name)) << "the same on every save";
    EXPECT_EQ(temp.parent_path(), dir.path());
    const std::string tempName = temp.filename().string();
    EXPECT_LE(tempName.size(), 255u);
    EXPECT_TRUE(tempName.starts_with(c.start)) << tempName;
    EXPECT_TRUE(tempName.ends_with(".qx.tmp")) << tempName;
    temps.push_back(temp);
  }
  std::sort(temps.begin(), temps.end());
  EXPECT_EQ(std::unique(temps.begin(), temps.end()), temps.end());
}

// Whatever a killed save left at the temporary name is gone after the next save, which writes
// the file right; nothing a link there names is touched.
TEST(AtomicFile, WhatAnEarlierSaveLeftIsRemovedByTheNext) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& temp, const fs::path& dir)> leave;
  };
  const Case cases[] = {
      {"half a file", [](const fs::path& t, const fs::path&) { writeFile(t, "half a fi"); }},
      {"a file without write permission",
       [](const fs::path& t, const fs::path&) {
         writeFile(t, "half");
         ::chmod(t.c_str(), 0400);
       }},
      {"an empty file", [](const fs::path& t, const fs::path&) { writeFile(t, ""); }},
      {"a link to another file",
       [](const fs::path& t, const fs::path& d) { fs::create_symlink(d / "other", t); }},
      {"a link to a file not there",
       [](const fs::path& t, const fs::path& d) { fs::create_symlink(d / "nowhere", t); }},
      {"a link to a folder",
       [](const fs::path& t, const fs::path& d) { fs::create_symlink(d / "sub", t); }},
      {"a hard link to another file",
       [](const fs::path& t, const fs::path& d) { fs::create_hard_link(d / "other", t); }},
      {"an empty folder", [](const fs::path& t, const fs::path&) { fs::create_directory(t); }},
      {"a FIFO",
       [](const fs::path& t, const fs::path&) { ASSERT_EQ(::mkfifo(t.c_str(), 0600), 0); }},
  };
  for (const auto& c : cases) {
    for (const bool existing : {false, true}) {
      for (const std::size_t length : {8u, 252u}) {
        SCOPED_TRACE(std::string(c.what) + (existing ? ", over a file" : ", a new file") +
                     ", name of " + std::to_string(length));
        qx::test::TempDir dir;
        const fs::path path = dir / (std::string(length - 4, 's') + ".cfg");
        writeFile(dir / "other", "another file");
        ::chmod((dir / "other").c_str(), 0644);
        fs::create_directory(dir / "sub");
        if (existing) {
          writeFile(path, "the old file");
          ::chmod(path.c_str(), 0640);
        }
        c.leave(temporaryFileFor(path), dir.path());
        // The mode an existing file keeps is the one its caller reads and passes on.
        const fs::perms mode =
            existing ? fs::status(path).permissions() : qx::core::kPrivateFileMode;
        const qx::core::Status st = writeFileAtomically(path, "the new file\r\n", mode);
        ASSERT_TRUE(st.ok()) << st.message;
        EXPECT_EQ(readFile(path), "the new file\r\n");
        EXPECT_EQ(modeOf(path), existing ? 0640u : 0600u);
        std::vector<std::string> expected = {path.filename().string(), "other", "sub"};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(entries(dir.path()), expected);
        EXPECT_EQ(readFile(dir / "other"), "another file");
        EXPECT_EQ(modeOf(dir / "other"), 0644u);
        EXPECT_TRUE(fs::is_empty(dir / "sub"));
      }
    }
  }
}

// A save that fails still removes what an earlier one left, and its own temporary file.
TEST(AtomicFile, AFailedSaveRemovesTheLeftoverToo) {
  struct Case {
    const char* what;
    std::function<qx::core::Status(const fs::path& path)> save;
    const char* reason;
  };
  const Case cases[] = {
      {"refused: the file is read-only",
       [](const fs::path& path) {
         ::chmod(path.c_str(), 0444);
         return writeFileAtomically(path, "the new file");
       },
       "Permission denied"},
      {"failed midway: the disk is full",
       [](const fs::path& path) {
         // A file size limit below the bytes stands in for the full disk.
         rlimit old{};
         ::getrlimit(RLIMIT_FSIZE, &old);
         void (*oldHandler)(int) = ::signal(SIGXFSZ, SIG_IGN);
         rlimit small = old;
         small.rlim_cur = 1000;
         ::setrlimit(RLIMIT_FSIZE, &small);
         const qx::core::Status st = writeFileAtomically(path, std::string(5000, 'n'));
         ::setrlimit(RLIMIT_FSIZE, &old);
         ::signal(SIGXFSZ, oldHandler);
         return st;
       },
       "File too large"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    qx::test::TempDir dir;
    const fs::path path = dir / "site.qxx";
    writeFile(path, "the old file");
    writeFile(temporaryFileFor(path), "left by a killed save");
    const qx::core::Status st = c.save(path);
    EXPECT_FALSE(st.ok());
    EXPECT_NE(st.message.find(c.reason), std::string::npos) << st.message;
    EXPECT_EQ(readFile(path), "the old file");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"site.qxx"});
  }
}

// What the save cannot take for a leftover stays, and the file with it: a folder that holds
// files, and the temporary file of a save another program is writing at this moment (it holds
// the lock). The save fails naming the temporary file; the next one, once the way is clear,
// goes through.
TEST(AtomicFile, WhatIsNotALeftoverIsLeftAndTheFileKept) {
  qx::test::TempDir dir;
  const fs::path path = dir / "site.qxx";
  const fs::path temp = temporaryFileFor(path);
  writeFile(path, "the old file");

  fs::create_directory(temp);
  writeFile(temp / "kept", "a file in it");
  qx::core::Status st = writeFileAtomically(path, "the new file");
  EXPECT_FALSE(st.ok());
  EXPECT_NE(st.message.find("\"" + isolated(temp.string()) + "\""), std::string::npos)
      << st.message;
  EXPECT_NE(st.message.find("Directory not empty"), std::string::npos) << st.message;
  EXPECT_EQ(readFile(path), "the old file");
  EXPECT_EQ(readFile(temp / "kept"), "a file in it");
  fs::remove_all(temp);

  writeFile(temp, "another save's half");
  const int other = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
  st = writeFileAtomically(path, "the new file");
  EXPECT_FALSE(st.ok());
  EXPECT_NE(st.message.find("\"" + isolated(temp.string()) + "\""), std::string::npos)
      << st.message;
  EXPECT_NE(st.message.find("Resource temporarily unavailable"), std::string::npos) << st.message;
  EXPECT_EQ(readFile(path), "the old file");
  EXPECT_EQ(readFile(temp), "another save's half");
  ::close(other);  // that save was killed: its lock went with it

  st = writeFileAtomically(path, "the new file");
  ASSERT_TRUE(st.ok()) << st.message;
  EXPECT_EQ(readFile(path), "the new file");
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"site.qxx"});
}

// Whether bytes are one whole save of the loop below: the size it writes, one letter throughout.
bool isWholeSave(const std::string& bytes, std::size_t size) {
  return bytes.size() == size &&
         std::all_of(bytes.begin(), bytes.end(), [&](char c) { return c == bytes[0]; }) &&
         bytes[0] >= 'a' && bytes[0] <= 'z';
}

// A child saves one file in a loop and is killed (kill -9) at random moments, half of them
// while its temporary file is there: the file is always one whole save, and one save after the
// last kill leaves nothing beside it.
TEST(AtomicFile, ASaveKilledMidwayLeavesNothingForGood) {
  qx::test::TempDir dir;
  const fs::path path = dir / "site.qxx";
  const fs::path temp = temporaryFileFor(path);
  constexpr std::size_t kSize = 1u << 20;
  std::vector<std::string> saves;
  for (char letter = 'a'; letter <= 'z'; ++letter) saves.emplace_back(kSize, letter);
  ASSERT_TRUE(writeFileAtomically(path, saves[0]).ok());

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  int leftovers = 0;
  for (int kill = 0; kill < 8; ++kill) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (std::size_t i = 1;; ++i) (void)writeFileAtomically(path, saves[i % saves.size()]);
    }
    // No child outlives a failed check.
    std::unique_ptr<const pid_t, void (*)(const pid_t*)> reap(&child, [](const pid_t* pid) {
      ::kill(*pid, SIGKILL);
      ::waitpid(*pid, nullptr, 0);
    });
    const auto start = std::chrono::steady_clock::now();
    if (kill % 2 == 0) {
      std::this_thread::sleep_for(
          std::chrono::microseconds(std::uniform_int_distribution<int>(0, 20000)(random)));
    } else {
      // Bounded: the loop makes its temporary file many times a second.
      while (!fs::exists(temp) &&
             std::chrono::steady_clock::now() - start < std::chrono::seconds(2))
        std::this_thread::yield();
    }
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    reap.release();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_TRUE(isWholeSave(readFile(path), kSize)) << "after kill " << kill;
    std::error_code ec;
    if (fs::symlink_status(temp, ec).type() != fs::file_type::not_found) ++leftovers;
  }
  RecordProperty("kills_that_left_a_temporary_file", leftovers);

  const qx::core::Status st = writeFileAtomically(path, saves[3]);
  ASSERT_TRUE(st.ok()) << st.message;
  EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"site.qxx"});
  EXPECT_EQ(readFile(path), saves[3]);
  EXPECT_EQ(modeOf(path), 0600u);
}

}  // namespace
