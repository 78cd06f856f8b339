// Saving: the QX1000 resets, values that would not read back, failed writes, the file name.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <functional>
#include <thread>

#include "core/database/atomic_file.h"
#include "core/datafile/data_file.h"
#include "core/datafile/layout_engine.h"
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
      {"system name of 20 characters",
       [](Database& d) { d.t->g_system_identification.name = std::string(20, 's'); }, 935},
      {"password of 10 characters", [](Database& d) { d.t->g_level1_password = "1234567890"; },
       98277},
      {"line feed in a text", [](Database& d) { d.t->g_display_message[0] = "two\nlines"; }, 5230},
      {"carriage return in a text", [](Database& d) { d.t->g_trunk_name[0] = "cr\r"; }, 5248},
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
  qx::core::waitForReplacedFiles();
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

// Parts of a save are laid out on several threads: a refusal names the first line that would
// not read back, whichever part was done first, and a QX1000 is reset exactly as far as a save
// laid out line after line resets it.
TEST(DatafileSave, ARefusalIsTheFirstAndResetsNoFurtherThanALayoutInOrder) {
  struct Spoil {
    const char* what;
    int model;
    std::function<void(Database&)> spoil;
    long line;
  };
  // A station whose 1801 lines begin a part, so that the part before ends with the lines of
  // the station before; the two are laid out at the same time.
  std::size_t edge = 0;
  for (const LayoutPart& part : layoutParts()) {
    if (part.from.rep > 0 && part.line > 48946 &&
        part.line < 48946 + 23 * static_cast<long>(STATION_PORT_COUNT)) {
      edge = static_cast<std::size_t>(part.from.rep);
    }
  }
  ASSERT_GT(edge, 0u);
  constexpr long kLineAccessFirst = 58101;  // port 0's access to trunk 0
  const Spoil cases[] = {
      {"two values, far apart", MODEL_QX2000,
       [](Database& d) {
         d.t->g_level1_password = "1234567890";
         d.t->g_station_name[5] = std::string(50, 'n');
       },
       1256},
      {"the last line of a part and the second of the next", MODEL_QX2000,
       [edge](Database& d) {
         d.t->g_station_relay_owner[edge - 1] = 1000000000;
         d.t->g_station_type[edge] = 1000000000;
       },
       48946 + 23 * static_cast<long>(edge)},
      // The table of every station with every trunk is one long repetition cut between lines:
      // port 100's trunk 3 and port 200's trunk 7 lie in different parts of it.
      {"two values in one long repetition", MODEL_QX2000,
       [](Database& d) {
         d.t->g_station_trunk_ring_assign[7][200] = 4;
         d.t->g_station_trunk_line_access[3][100] = 4;
       },
       kLineAccessFirst + 100 * static_cast<long>(TRUNK_COUNT) + 3},
      {"a value late in a long repetition", MODEL_QX2000,
       [](Database& d) { d.t->g_station_trunk_ring_assign[7][200] = 4; },
       kLineAccessFirst +
           static_cast<long>(STATION_PORT_COUNT) * (TRUNK_COUNT + TRUNK_GROUP_COUNT) + 2 +
           200 * static_cast<long>(TRUNK_COUNT) + 7},
      {"a QX1000 refused between its resets", MODEL_QX1000,
       [](Database& d) { d.t->g_display_message[0] = "two\nlines"; }, 5230},
      {"a QX1000 refused after its last reset", MODEL_QX1000,
       [](Database& d) { d.t->g_level1_password = "1234567890"; }, 98277},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    qx::test::TempDir dir;
    Database db;
    qx::testing::scribble(db, 4, qx::testing::Fill::Full);
    db.s.g_system_model = c.model;
    c.spoil(db);
    Database inOrder = db.copy();
    std::string bytes;
    Fault fault;
    ASSERT_FALSE(dataFileBytes(*inOrder.t, inOrder.s, "FILE", bytes, fault));
    EXPECT_EQ(fault.line, c.line);
    // Which part is done first changes from one save to the next.
    for (int round = 0; round < 4; ++round) {
      Database saved = db.copy();
      const qx::core::Status st = writeDataFile(dir / "refused.qxx", *saved.t, saved.s, "FILE");
      EXPECT_EQ(st.code, kValueDoesNotFit);
      EXPECT_NE(st.message.find("Line " + std::to_string(c.line) + " "), std::string::npos)
          << st.message;
      EXPECT_TRUE(*saved.t == *inOrder.t);
    }
  }
}

// Two saves at the same time: one has the helper threads, the other lays out alone; both
// files are whole and right.
TEST(DatafileSave, TwoSavesAtOnceBothWriteTheirFiles) {
  qx::test::TempDir dir;
  std::array<Database, 2> dbs;
  std::array<std::string, 2> expected;
  for (std::size_t k = 0; k < dbs.size(); ++k) {
    qx::testing::scribble(dbs[k], static_cast<int>(k) + 7, qx::testing::Fill::Full);
    Database copy = dbs[k].copy();
    Fault fault;
    ASSERT_TRUE(dataFileBytes(*copy.t, copy.s, "FILE", expected[k], fault)) << fault.reason;
  }
  ASSERT_NE(expected[0], expected[1]);
  for (int round = 0; round < 4; ++round) {
    std::array<bool, 2> ok{};
    std::array<std::thread, 2> savers;
    for (std::size_t k = 0; k < savers.size(); ++k) {
      savers[k] = std::thread([&, k] {
        ok[k] = writeDataFile(dir / ("at_once" + std::to_string(k) + ".qxx"), *dbs[k].t, dbs[k].s,
                              "FILE")
                    .ok();
      });
    }
    for (auto& t : savers) t.join();
    for (std::size_t k = 0; k < savers.size(); ++k) {
      EXPECT_TRUE(ok[k]);
      EXPECT_EQ(readBytes(dir / ("at_once" + std::to_string(k) + ".qxx")), expected[k])
          << "file " << k << " round " << round;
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

}  // namespace
