// The user's files and folders: new data files private, read-only files, read-only file
// systems and missing folders respected, only regular files read and never without a cap, the
// model of a new session.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/database/atomic_file.h"
#include "core/database/file_read.h"
#include "core/database/paths.h"
#include "core/database/settings_file.h"
#include "core/datafile/data_file.h"
#include "core/link/comm_log.h"
#include "core/link/port_map.h"
#include "isolated_text.h"
#include "temp_dir.h"
#include "test_datafile_support.h"

namespace {

using namespace qx::datafile;
using qx::test::isolated;
using qx::testing::Database;
using qx::testing::readBytes;
using qx::testing::writeBytes;

// Keeps only the permission bits, dropping the file type that stat puts in the same field. A
// failed stat is recorded but does not end the calling test, as EXPECT goes on.
mode_t modeOf(const std::filesystem::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return st.st_mode & 0777;
}

TEST(FileProtections, ANewDataFileIsTheUsersAloneWhateverTheUmask) {
  qx::test::TempDir dir;
  // With a umask of 0 the system removes no permission, so 0600 can only come from the mode the
  // writer asks for. The mask belongs to the whole process and is restored before the ASSERT,
  // which would leave the test early.
  const mode_t old = ::umask(0);
  Database db;
  const auto st = writeDataFile(dir / "site.qxx", *db.t, db.s, "FILE");
  ::umask(old);
  ASSERT_TRUE(st.ok()) << st.message;
  EXPECT_EQ(modeOf(dir / "site.qxx"), 0600u);
}

TEST(FileProtections, AReadOnlyFileIsNotReplaced) {
  qx::test::TempDir dir;
  const auto path = dir / "kept.qxx";
  writeBytes(path, "old");
  ::chmod(path.c_str(), 0444);
  Database db;
  // Replacing a file by rename needs write access to the folder, not to the file. The refusal
  // therefore depends on the file's own permissions being looked at.
  const auto st = writeDataFile(path, *db.t, db.s, "FILE");
  EXPECT_EQ(st.code, kCannotSave);
  EXPECT_NE(st.message.find("could not be written (Permission denied)"), std::string::npos)
      << st.message;
  EXPECT_EQ(readBytes(path), "old");
  // The refused save must leave the permissions alone as well as the content.
  EXPECT_EQ(modeOf(path), 0444u);
}

// A file the system will not let be written is refused with the system's own reason: on a
// read-only file system that is what the message says, not a permission. The file system is
// mounted read-only in a mount namespace of a child process, which reports what the save said;
// where no namespace may be made (no privilege), the test is skipped.
TEST(FileProtections, AFileOnAReadOnlyFileSystemIsRefusedForThat) {
  qx::test::TempDir dir;
  const auto mountPoint = dir / "ro";
  std::filesystem::create_directory(mountPoint);
  const auto path = mountPoint / "kept.qxx";
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(pipeFds[0]);
    // Every path in the child ends here. _exit skips destructors and exit handlers, so the child
    // neither removes the folder that the parent still uses nor goes on running tests.
    auto report = [&](const std::string& text) {
      (void)!::write(pipeFds[1], text.data(), text.size());
      ::_exit(0);
    };
    // The mounts are made private first. On a system with shared mounts, the tmpfs could otherwise
    // spread to the parent's namespace.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=1m") != 0)
      report("skip");
    // The file has to exist before the remount, since nothing can be written afterwards.
    writeBytes(path, "old");
    if (::mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0)
      report("skip");
    Database db;
    const auto st = writeDataFile(path, *db.t, db.s, "FILE");
    // Sends code, message and file content in one string, as the parent cannot see the child's
    // mount. The content is read after the save, to show that it was left alone.
    report(std::to_string(st.code) + "|" + st.message + "|" + readBytes(path));
  }
  ::close(pipeFds[1]);
  // The parent has closed its own write end by now. If it stayed open, read would never report the
  // end of the data and the loop would hang.
  std::string said;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    said.append(buffer, static_cast<std::size_t>(n));
  ::close(pipeFds[0]);
  int status = 0;
  // Collects the child on every path, before a possible skip, so that no finished process is left
  // behind.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  if (said == "skip") GTEST_SKIP() << "no mount namespace for a read-only file system";
  EXPECT_EQ(said.substr(0, said.find('|')), std::to_string(kCannotSave));
  EXPECT_NE(said.find("could not be written (Read-only file system)"), std::string::npos) << said;
  // The content is what follows the last separator and the code what precedes the first, so a
  // separator inside the message does no harm.
  EXPECT_EQ(said.substr(said.rfind('|') + 1), "old");
}

TEST(FileProtections, SaveAsIntoAMissingFolderWritesNothing) {
  qx::test::TempDir dir;
  const auto path = dir / "no" / "such" / "site.qxx";
  Database db;
  const auto st = writeDataFile(path, *db.t, db.s, "FILE");
  EXPECT_EQ(st.code, kCannotSave);
  EXPECT_NE(st.message.find("does not exist"), std::string::npos) << st.message;
  // Looks at the outermost absent folder, so a partly created path would be caught too.
  EXPECT_FALSE(std::filesystem::exists(dir / "no"));
  // The program's own files still get their folder.
  EXPECT_TRUE(qx::core::writeFileAtomically(dir / "own" / "QXAdmin.cfg", "x").ok());
  // The folder made for the program's own files is open to its owner only.
  EXPECT_EQ(modeOf(dir / "own"), 0700u);
}

TEST(FileProtections, OnlyRegularFilesAreReadAndNeverPastTheirCap) {
  qx::test::TempDir dir;
  const auto fifo = dir / "fifo.qxx";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string out;
  // A FIFO with no writer would block a plain read forever.
  EXPECT_EQ(qx::core::readRegularFile(fifo, out, 100).state, qx::core::FileReadState::NotRegular);
  EXPECT_EQ(qx::core::readRegularFile(dir.path(), out, 100).state,
            qx::core::FileReadState::NotRegular);
  // One byte more than the cap of 100, the smallest size that must be refused.
  writeBytes(dir / "big", std::string(101, 'x'));
  EXPECT_EQ(qx::core::readRegularFile(dir / "big", out, 100).state,
            qx::core::FileReadState::TooLarge);
  // A refused read hands over nothing, not even the part that would have fitted.
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(qx::core::readRegularFile(dir / "none", out, 100).state,
            qx::core::FileReadState::Missing);

  Database db;
  // An open that fails must leave tables and session as they were, so the copy is taken first and
  // compared after the refusal.
  const Database before = db.copy();
  const ReadResult r = openDataFile(fifo, *db.t, db.s, {});
  EXPECT_EQ(r.status.code, kCannotOpen);
  EXPECT_NE(r.status.message.find("not a regular file"), std::string::npos) << r.status.message;
  EXPECT_TRUE(db == before);
}

TEST(FileProtections, RefusedSettingsPortMapAndLogFilesAreToldAndTakeDefaults) {
  qx::test::TempDir dir;
  // Empties the list of notes, which is kept between calls; entries from earlier tests would upset
  // the count of two below.
  qx::core::takeRefusedFileNotes();
  const auto fifo = dir / "QXAdmin.cfg";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const qx::core::AppSettings s = qx::core::readSettingsFile(fifo);
  // The defaults are taken from reading a file that does not exist. That read leaves no note, as
  // the count below confirms.
  EXPECT_EQ(s.com_port, qx::core::readSettingsFile(dir / "missing.cfg").com_port);

  // A settings-sized cap: a huge ports file is refused, not read line by line.
  const auto ports = dir / "ports.conf";
  // A valid mapping followed by 2 MiB of filler (2 << 20 = 2097152 bytes). If the start of the
  // file were used despite its size, COM1 would map to /dev/pts/9 instead of the default expected
  // below.
  writeBytes(ports, "COM1=/dev/pts/9\n" + std::string(2u << 20, '#'));
  qx::link::PortMap map;
  map.loadFile(ports);
  EXPECT_EQ(map.devicePath(0), "/dev/ttyS0");

  const auto notes = qx::core::takeRefusedFileNotes();
  // Notes come in the order in which the files were refused: settings first, then ports.
  ASSERT_EQ(notes.size(), 2u);
  EXPECT_NE(notes[0].find(isolated(fifo.string()) + "\" is not a regular file"), std::string::npos)
      << notes[0];
  EXPECT_NE(notes[1].find(isolated(ports.string()) + "\" is too large"), std::string::npos)
      << notes[1];

  ASSERT_EQ(::mkfifo((dir / "comm.log").c_str(), 0600), 0);
  EXPECT_TRUE(qx::link::readCommLogViewFile(dir / "comm.log", 1000).lines.empty());
}

TEST(FileProtections, ANewSessionTakesTheModelFromLineOneBeforeTheNames) {
  qx::test::TempDir dir;
  Database saved;
  saved.s.g_system_model = MODEL_QX2000;
  // Index 99 is past the 34 stations of a QX1000, so whether this name is loaded shows which model
  // was in force when the names were read.
  saved.t->g_station_name[99] = "Station 100";
  const auto path = dir / "zero.qxx";
  ASSERT_TRUE(writeDataFile(path, *saved.t, saved.s, "FILE").ok());
  std::string text = readBytes(path);
  text.replace(0, text.find('\r'), "0");  // line 1: neither 1000 nor 2000
  writeBytes(path, text);

  // With no usable model in the file, a new session takes QX2000 and keeps the name of station
  // 100. An existing QX1000 session keeps its own model, and the name stays empty.
  struct Case {
    bool newSession;
    int modelAfter;
    const char* name;
  } cases[] = {{true, MODEL_QX2000, "Station 100"}, {false, MODEL_QX1000, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.newSession ? "new session" : "over a QX1000 session");
    Database db;
    db.s.g_system_model = MODEL_QX1000;
    OpenOptions options;
    options.newSession = c.newSession;
    ASSERT_TRUE(openDataFile(path, *db.t, db.s, options).status.ok());
    EXPECT_EQ(db.s.g_system_model, c.modelAfter);
    EXPECT_EQ(db.t->g_station_name[99], c.name);
  }
}

TEST(FileProtections, WithoutHomeThereIsNoPlaceForTheUsersFiles) {
  const char* home = std::getenv("HOME");
  // Copied into a string because the pointer from getenv may become invalid once the environment
  // is changed.
  const std::string saved = home ? home : "";
  ::unsetenv("QX_HOME");
  ::unsetenv("HOME");
  EXPECT_FALSE(qx::core::userFoldersProblem().empty());
  ::setenv("HOME", "relative/home", 1);
  // A relative HOME counts as a problem just like an absent one.
  EXPECT_FALSE(qx::core::userFoldersProblem().empty());
  ::setenv("QX_HOME", "/tmp/qx-home-test", 1);
  // An absolute QX_HOME is enough by itself: HOME is still relative at this point.
  EXPECT_TRUE(qx::core::userFoldersProblem().empty());
  ::unsetenv("QX_HOME");
  ::setenv("HOME", "/home/someone", 1);
  EXPECT_TRUE(qx::core::userFoldersProblem().empty());
  if (home) ::setenv("HOME", saved.c_str(), 1);
}

}  // namespace
