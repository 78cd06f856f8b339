// Saving: the QX1000 resets, values that would not read back, failed writes, the file name.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/database/atomic_file.h"
#include "core/database/database.h"
#include "core/database/factory_defaults.h"
#include "core/database/session_state.h"
#include "core/datafile/data_file.h"
#include "core/datafile/layout_engine.h"
#include "core/datafile/program_file.h"
#include "isolated_text.h"
#include "temp_dir.h"
#include "test_datafile_fixture.h"
#include "test_datafile_support.h"

namespace {

using namespace qx::datafile;
using qx::testing::Database;
using qx::testing::readBytes;
using qx::testing::splitLines;

TEST(DatafileSave, AQx1000IsResetWhereTheModelHasNoPortsOrTrunks) {
  qx::test::TempDir dir;
  Database db;
  qx::testing::scribble(db, 3);
  db.s.g_system_model = MODEL_QX1000;
  db.t->g_station_ext_number[40] = "140";
  const Database before = db.copy();
  const auto path = dir / "small.qxx";
  ASSERT_TRUE(writeDataFile(path, *db.t, db.s, "FILE").ok());
  const auto lines = splitLines(readBytes(path));
  ASSERT_EQ(lines.size(), 108777u);
  EXPECT_EQ(lines[0], "1000");
  EXPECT_EQ(lines[1082], "UND");  // port index 40 in the 0502 lines
  // The 0502 names come before the names are reset, and are written as held.
  ASSERT_FALSE(before.t->g_station_name[40].empty());
  EXPECT_EQ(lines[1042 + STATION_PORT_COUNT + 40], before.t->g_station_name[40]);
  EXPECT_EQ(lines[5367], "");  // the name of trunk 7 in the 1001 lines

  for (std::size_t p = 0; p < STATION_PORT_COUNT; ++p) {
    const bool lacking = p >= 34 && p < 200;
    EXPECT_EQ(db.t->g_station_ext_number[p], lacking ? "UND" : before.t->g_station_ext_number[p]);
    EXPECT_EQ(db.t->g_station_name[p], lacking ? "" : before.t->g_station_name[p]);
    // The 1801 name lines carry the reset names.
    EXPECT_EQ(lines[static_cast<std::size_t>(48946 + 23 * p)], db.t->g_station_name[p]) << p;
  }
  for (std::size_t t = 0; t < TRUNK_COUNT; ++t) {
    const bool lacking = t >= 6;
    EXPECT_EQ(db.t->g_trunk_ext_number[t], lacking ? "UND" : before.t->g_trunk_ext_number[t]);
    EXPECT_EQ(db.t->g_trunk_name_copy[t], lacking ? "" : before.t->g_trunk_name_copy[t]);
    EXPECT_EQ(db.t->g_trunk_name[t], lacking ? "" : before.t->g_trunk_name[t]);
    // Every other value of those trunks is written as held.
    EXPECT_EQ(db.t->g_trunk_cos[t], before.t->g_trunk_cos[t]);
  }

  // A QX2000 is written as held and keeps every value.
  Database big;
  qx::testing::scribble(big, 3);
  const Database bigBefore = big.copy();
  ASSERT_TRUE(writeDataFile(dir / "big.qxx", *big.t, big.s, "FILE").ok());
  EXPECT_TRUE(*big.t == *bigBefore.t);
}

struct Unreadable {
  const char* what;
  std::function<void(Database&)> spoil;
  long line;
};

TEST(DatafileSave, ValuesThatWouldNotReadBackAreRefusedBeforeWriting) {
  const Unreadable cases[] = {
      {"station name of 50 characters",
       [](Database& d) { d.t->g_station_name[5] = std::string(50, 'n'); }, 1256},
      {"system name of 50 characters",
       [](Database& d) { d.t->g_system_identification.name = std::string(50, 's'); }, 935},
      {"password of 10 characters", [](Database& d) { d.t->g_level1_password = "1234567890"; },
       98277},
      {"display message of 50 characters",
       [](Database& d) { d.t->g_display_message[0] = std::string(50, 'm'); }, 5230},
      {"trunk name of 50 characters",
       [](Database& d) { d.t->g_trunk_name[0] = std::string(50, 't'); }, 5248},
      {"number of ten characters",
       [](Database& d) { d.t->g_system_timers.park_recall = 1000000000; }, 941},
      {"negative number of ten characters",
       [](Database& d) { d.t->g_system_timers.park_recall = -100000000; }, 941},
      {"line access out of range", [](Database& d) { d.t->g_station_trunk_line_access[0][0] = 4; },
       58101},
      {"line access of the third station",
       [](Database& d) { d.t->g_station_trunk_line_access[0][2] = 4; }, 58229},
      {"section text too long",
       [](Database& d) { d.s.g_program_placeholder_text[1] = std::string(50, 'p'); }, 816},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    qx::test::TempDir dir;
    const auto path = dir / "kept.qxx";
    qx::testing::writeBytes(path, "the old file\r\n");
    Database db;
    qx::testing::scribble(db, 6);
    c.spoil(db);
    const Database before = db.copy();
    qx::core::Status st = writeDataFile(path, *db.t, db.s, "FILE");
    EXPECT_FALSE(st.ok());
    EXPECT_EQ(st.code, kValueDoesNotFit);
    EXPECT_NE(st.message.find("Line " + std::to_string(c.line) + " "), std::string::npos)
        << st.message;
    EXPECT_EQ(readBytes(path), "the old file\r\n");
    EXPECT_TRUE(db == before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
  }
}

TEST(DatafileSave, AFailedWriteIsReportedAndLeavesTheOldFile) {
  qx::test::TempDir dir;
  qx::testing::writeBytes(dir / "plain", "x");
  std::filesystem::create_directory(dir / "folder.qxx");
  qx::testing::writeBytes(dir / "folder.qxx" / "inside", "kept");
  const std::filesystem::path cases[] = {
      dir / "plain" / "under_a_file.qxx",  // its folder is a file
      dir / "folder.qxx",                  // a folder stands where the file would go
  };
  for (const auto& path : cases) {
    Database db;
    const Database before = db.copy();
    qx::core::Status st = writeDataFile(path, *db.t, db.s, "FILE");
    EXPECT_EQ(st.code, kCannotSave) << path;
    EXPECT_NE(st.message.find(path.string()), std::string::npos) << st.message;
    EXPECT_TRUE(db == before);
  }
  EXPECT_EQ(readBytes(dir / "folder.qxx" / "inside"), "kept");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            2);
}

// A disk that fills while the file is written: the save says so, and neither the old file nor
// any part of the new one is left changed or behind.
TEST(DatafileSave, AWriteThatFailsHalfWayLeavesTheOldFile) {
  qx::test::TempDir dir;
  const auto path = dir / "kept.qxx";
  qx::testing::writeBytes(path, "the old file\r\n");
  Database db;
  qx::testing::scribble(db, 2);
  // A file size limit far below the file's stands in for the full disk.
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  void (*oldHandler)(int) = ::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 200000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const qx::core::Status st = writeDataFile(path, *db.t, db.s, "FILE");
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(st.code, kCannotSave);
  EXPECT_NE(st.message.find("File too large"), std::string::npos) << st.message;
  EXPECT_EQ(readBytes(path), "the old file\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
}

// The files of this process that were removed from dir but are still open.
int openRemovedFiles(const std::filesystem::path& dir) {
  int n = 0;
  for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    const std::string target = std::filesystem::read_symlink(fd.path(), ec).string();
    if (!ec && target.starts_with(dir.string()) && target.ends_with(" (deleted)")) ++n;
  }
  return n;
}

// The file a save replaces is let go of once the new one is in place, not kept open.
TEST(DatafileSave, AReplacedFileIsClosed) {
  qx::test::TempDir dir;
  const auto path = dir / "twice.qxx";
  qx::testing::writeBytes(path, "the old file\r\n");
  Database db;
  ASSERT_TRUE(writeDataFile(path, *db.t, db.s, "FILE").ok());
  ASSERT_TRUE(writeDataFile(path, *db.t, db.s, "FILE").ok());
  EXPECT_EQ(openRemovedFiles(dir.path()), 0);
  EXPECT_EQ(splitLines(readBytes(path)).size(), 108777u);
}

TEST(DatafileSave, AnExistingFileKeepsItsPermissionsAndLinks) {
  qx::test::TempDir dir;
  const auto target = dir / "real.qxx";
  qx::testing::writeBytes(target, "old");
  ::chmod(target.c_str(), 0640);
  std::filesystem::create_symlink(target, dir / "link.qxx");
  Database db;
  ASSERT_TRUE(writeDataFile(dir / "link.qxx", *db.t, db.s, "FILE").ok());
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.qxx"));
  EXPECT_EQ(splitLines(readBytes(target)).size(), 108777u);
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// The names in dir, links included, sorted.
std::vector<std::string> entries(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    names.push_back(e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The temporary file of a save takes no room from the name: any name the folder takes saves, and
// one it does not take is a message that leaves nothing behind.
TEST(DatafileSave, EveryNameTheFolderTakesCanBeSaved) {
  for (const std::size_t length : {249u, 252u, 255u, 256u}) {
    SCOPED_TRACE(length);
    qx::test::TempDir dir;
    const std::string name = std::string(length - 4, 'n') + ".qxx";
    Database db;
    qx::testing::scribble(db, 1);
    const Database before = db.copy();
    const qx::core::Status st = writeDataFile(dir / name, *db.t, db.s, "FILE");
    if (length <= 255) {
      ASSERT_TRUE(st.ok()) << st.message;
      EXPECT_EQ(entries(dir.path()), std::vector<std::string>{name});
      Database back;
      ASSERT_TRUE(openDataFile(dir / name, *back.t, back.s, OpenOptions{}).status.ok());
      EXPECT_TRUE(*back.t == *db.t);
    } else {
      EXPECT_EQ(st.code, kCannotSave);
      EXPECT_NE(st.message.find("File name too long"), std::string::npos) << st.message;
      EXPECT_TRUE(db == before);
      EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
    }
  }
}

// A save through a symbolic link writes the file the link names and keeps the link, whether or
// not that file exists yet; a link it cannot write through is a message, and every link stays.
TEST(DatafileSave, ALinkIsWrittenThroughToTheFileItNames) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, std::string>> links;  // name, target ("@" = the folder)
    const char* written;  // the file the save creates, or null when it is refused
    std::string message;  // what the refusal says
  };
  const Case cases[] = {
      {"to a file not yet there", {{"link.qxx", "new.qxx"}}, "new.qxx", {}},
      {"a chain, the last absolute",
       {{"link.qxx", "second"}, {"second", "@/sub/deep"}},
       "sub/deep",
       {}},
      {"into a folder that is missing",
       {{"link.qxx", "gone/new.qxx"}},
       nullptr,
       "/gone" + qx::test::kIsolateEnd + "\" does not exist"},
      {"in a loop",
       {{"link.qxx", "second"}, {"second", "link.qxx"}},
       nullptr,
       "Too many levels of symbolic links"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    qx::test::TempDir dir;
    std::filesystem::create_directory(dir / "sub");
    for (const auto& [name, target] : c.links) {
      std::string to = target;
      if (to.starts_with("@")) to = dir.path().string() + to.substr(1);
      std::filesystem::create_symlink(to, dir / name);
    }
    const auto namesBefore = entries(dir.path());
    Database db;
    const Database before = db.copy();
    const qx::core::Status st = writeDataFile(dir / "link.qxx", *db.t, db.s, "FILE");
    for (const auto& [name, target] : c.links) {
      EXPECT_TRUE(std::filesystem::is_symlink(dir / name)) << name;
    }
    if (c.written) {
      ASSERT_TRUE(st.ok()) << st.message;
      EXPECT_EQ(splitLines(readBytes(dir / "link.qxx")).size(), 108777u);
      struct stat sb {};
      ASSERT_EQ(::stat((dir / c.written).c_str(), &sb), 0);
      EXPECT_EQ(sb.st_mode & 0777, 0600u) << "a new file is the user's alone";
    } else {
      EXPECT_EQ(st.code, kCannotSave);
      EXPECT_NE(st.message.find((dir / "link.qxx").string()), std::string::npos) << st.message;
      EXPECT_NE(st.message.find(c.message), std::string::npos) << st.message;
      EXPECT_TRUE(db == before);
      EXPECT_EQ(entries(dir.path()), namesBefore);
      EXPECT_TRUE(std::filesystem::is_empty(dir / "sub"));
    }
  }
}

// A save through a link writes its temporary file beside the file the link names, so that is
// where what a killed save left is removed; the file a leftover link names is not written.
TEST(DatafileSave, ASaveThroughALinkClearsTheLeftoverBesideTheFileItNames) {
  qx::test::TempDir dir;
  std::filesystem::create_directory(dir / "sub");
  const auto target = dir / "sub" / "real.qxx";
  qx::testing::writeBytes(target, "old");
  qx::testing::writeBytes(dir / "other", "another file");
  std::filesystem::create_symlink(target, dir / "link.qxx");
  std::filesystem::create_symlink(dir / "other", qx::core::temporaryFileFor(target));
  Database db;
  const qx::core::Status st = writeDataFile(dir / "link.qxx", *db.t, db.s, "FILE");
  ASSERT_TRUE(st.ok()) << st.message;
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.qxx"));
  EXPECT_EQ(entries(dir / "sub"), std::vector<std::string>{"real.qxx"});
  EXPECT_EQ(splitLines(readBytes(target)).size(), 108777u);
  EXPECT_EQ(readBytes(dir / "other"), "another file");
}

// The bytes laid out without a file are a saved file's: the long speed-dial numbers split, the
// QX1000 resets made, the header a save writes; the session is left as it was.
TEST(DatafileSave, TheBytesLaidOutInMemoryAreTheSavedFile) {
  qx::test::TempDir dir;
  for (const int model : {MODEL_QX1000, MODEL_QX2000}) {
    Database db;
    qx::testing::scribble(db, 5, qx::testing::Fill::Full);
    db.s.g_system_model = model;
    db.s.g_file_version_text = "Version 1.00.00";
    db.t->g_system_speed_dial_number[62] = "12345678901234567890";
    db.t->g_system_speed_dial_status[62] = 20;
    db.t->g_system_speed_dial_number[63].clear();
    db.t->g_system_speed_dial_status[63] = SPEED_DIAL_EMPTY_BIN;
    Database inMemory = db.copy();
    std::string bytes = "kept";
    Fault fault;
    ASSERT_TRUE(dataFileBytes(*inMemory.t, inMemory.s, "FILE", bytes, fault)) << fault.reason;
    EXPECT_EQ(inMemory.s, db.s) << "the session is left as it was";
    const auto path = dir / "saved.qxx";
    ASSERT_TRUE(writeDataFile(path, *db.t, db.s, "FILE").ok());
    const auto laidOut = splitLines(bytes.substr(4));
    const auto saved = splitLines(readBytes(path));
    ASSERT_EQ(bytes.substr(0, 4), "kept");
    ASSERT_EQ(laidOut.size(), saved.size());
    const auto differ = std::mismatch(laidOut.begin(), laidOut.end(), saved.begin());
    EXPECT_TRUE(differ.first == laidOut.end())
        << "model " << model << " line " << (differ.first - laidOut.begin() + 1) << ": \""
        << *differ.first << "\" laid out, \"" << *differ.second << "\" saved";
    EXPECT_EQ(bytes.size(), 4 + readBytes(path).size());
    EXPECT_TRUE(*inMemory.t == *db.t) << "the same resets";
  }
}

// A save that meets two values that would not read back names the first of them in file order,
// and resets a QX1000 no further than the lines before that value: the resets after it have not
// run.
TEST(DatafileSave, ARefusalIsTheFirstInFileOrderAndResetsNothingAfterIt) {
  struct Spoil {
    const char* what;
    int model;
    std::function<void(Database&)> spoil;
    long line;
    bool stationNamesReset;  // the QX1000 reset of the 1801 station names has run
  };
  const Spoil cases[] = {
      {"two values, far apart, the later set first", MODEL_QX2000,
       [](Database& d) {
         d.t->g_level1_password = "1234567890";
         d.t->g_station_name[5] = std::string(50, 'n');
       },
       1256, false},
      {"two texts of one block", MODEL_QX2000,
       [](Database& d) {
         d.t->g_trunk_name[3] = std::string(50, 'a');
         d.t->g_trunk_name[0] = std::string(50, 'b');
       },
       5248, false},
      {"a QX1000 refused between its resets", MODEL_QX1000,
       [](Database& d) { d.t->g_display_message[0] = std::string(50, 'm'); }, 5230, false},
      {"a QX1000 refused after its last reset", MODEL_QX1000,
       [](Database& d) { d.t->g_level1_password = "1234567890"; }, 98277, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    qx::test::TempDir dir;
    Database db;
    qx::testing::scribble(db, 4, qx::testing::Fill::Full);
    db.s.g_system_model = c.model;
    c.spoil(db);
    const Database before = db.copy();
    Database inMemory = db.copy();
    std::string bytes = "kept";
    Fault fault;
    ASSERT_FALSE(dataFileBytes(*inMemory.t, inMemory.s, "FILE", bytes, fault));
    EXPECT_EQ(fault.line, c.line);
    EXPECT_EQ(bytes, "kept") << "a refused layout leaves the bytes as they were";
    const qx::core::Status st = writeDataFile(dir / "refused.qxx", *db.t, db.s, "FILE");
    EXPECT_EQ(st.code, kValueDoesNotFit);
    EXPECT_NE(st.message.find("Line " + std::to_string(c.line) + " "), std::string::npos)
        << st.message;
    EXPECT_TRUE(*db.t == *inMemory.t) << "the save and the layout in memory reset alike";
    EXPECT_FALSE(std::filesystem::exists(dir / "refused.qxx"));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << "no temporary file is left";
    if (c.model == MODEL_QX1000) {
      // Port 40 lies beyond the QX1000's stations: its number is reset by the 05XX lines, its
      // name only by the 1801 lines, which come after the display messages.
      EXPECT_EQ(db.t->g_station_ext_number[40], "UND");
      EXPECT_EQ(db.t->g_station_name[40].empty(),
                c.stationNamesReset || before.t->g_station_name[40].empty());
    }
  }
}

TEST(DatafileSave, TheFileNameGetsItsExtensionUnlessItEndsInItExactly) {
  const std::pair<const char*, const char*> cases[] = {
      {"site", "site.qxx"},
      {"site.qxx", "site.qxx"},
      {"site.QXX", "site.QXX.qxx"},
      {"site.txt", "site.txt.qxx"},
      {"site..qxx", "site..qxx.qxx"},
      {"site.qx", "site.qx.qxx"},
      {"site.qxx.bak", "site.qxx.bak.qxx"},
      {"old.qxx/site", "old.qxx/site.qxx"},
      {"/home/me/ZAN Data/site.qxx", "/home/me/ZAN Data/site.qxx"},
      {"a.qxxq", "a.qxxq.qxx"},
      {"", ".qxx"},
  };
  for (const auto& [name, written] : cases) EXPECT_EQ(dataFileName(name), written) << name;

  qx::test::TempDir dir;
  Database db;
  ASSERT_TRUE(writeDataFile(dir / "plain", *db.t, db.s, "FILE").ok());
  EXPECT_TRUE(std::filesystem::exists(dir / "plain.qxx"));
  EXPECT_FALSE(std::filesystem::exists(dir / "plain"));
}

// Online a save leaves its changes marked for the send: what tells that every one is in a file is
// the database itself, written again, against the current file as the program saved it.
TEST(DatafileSave, TheDatabaseIsAsLastSavedWhileNothingChangedAndTheFileIsCurrent) {
  qx::test::TempDir dir;
  qx::core::ResetDatabaseToDefaults();
  const std::string path = (dir / "saved.qxx").string();
  const std::string other = (dir / "other.qxx").string();
  EXPECT_FALSE(databaseAsLastSaved());  // nothing saved yet

  ASSERT_TRUE(saveProgramFile(path, "3.00.00 U").ok());
  EXPECT_FALSE(databaseAsLastSaved());  // saved, but the session's file is another
  g_status_no_data_file = path;
  EXPECT_TRUE(databaseAsLastSaved());

  const std::string held = g_station_ext_number[1];
  g_station_ext_number[1] = "2901";
  EXPECT_FALSE(databaseAsLastSaved());
  g_station_ext_number[1] = held;  // typed back as the file has it
  EXPECT_TRUE(databaseAsLastSaved());

  // A save that failed wrote nothing: the file saved last is still the one.
  ASSERT_FALSE(saveProgramFile((dir / "missing" / "x.qxx").string(), "FILE").ok());
  EXPECT_TRUE(databaseAsLastSaved());
  // Another file saved: it is the one the session's file must be.
  g_station_ext_number[1] = "2901";
  ASSERT_TRUE(saveProgramFile(other, "3.00.00 U").ok());
  EXPECT_FALSE(databaseAsLastSaved());
  g_status_no_data_file = other;
  EXPECT_TRUE(databaseAsLastSaved());
  // The session ended: the file is no longer the session's.
  qx::core::ResetDatabaseToDefaults();
  EXPECT_FALSE(databaseAsLastSaved());
}

}  // namespace
