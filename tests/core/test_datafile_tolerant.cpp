// Older files end before the last six groups; the values they lack take their factory defaults.
#include <gtest/gtest.h>

#include <array>

#include "core/datafile/data_file.h"
#include "temp_dir.h"
#include "test_datafile_fixture.h"
#include "test_datafile_support.h"

namespace {

using namespace qx::datafile;
using qx::testing::Database;

// What the six tolerant groups hold, so that a cut can be checked group by group.
struct Tolerant {
  // One entry per class of service, copied from the call-screening row of the option table. It is
  // the first of the groups to go when a file is cut.
  std::array<int, COS_COUNT> callScreening{};
  std::array<int, STATION_PORT_COUNT> directory{};
  std::array<int, MAILBOX_COUNT> masterDirectory{};   // field 25
  std::array<std::string, MAILBOX_COUNT> masterNext;  // field 27
  std::array<int, MAILBOX_COUNT> routingMinimum{};    // field 17
  // Compared port by port in the test below, because a cut can fall inside this group and leave
  // the first ports to the file and the rest to the defaults.
  std::array<std::array<int, SOFT_KEY_COUNT>, STATION_PORT_COUNT> softKeys{};
  int volume = 0;
  int nameFormat = 0;
};

// Copies the tolerant values out of a database into plain members. The same extraction serves the
// saved, the factory and the reopened database, so any two results compare value by value, and a
// later change to the database does not reach a copy already taken.
Tolerant tolerantOf(const Database& d) {
  Tolerant t;
  for (std::size_t c = 0; c < COS_COUNT; ++c)
    t.callScreening[c] = d.t->g_cos_option[COS_CALL_SCREENING][c];
  t.directory = d.t->g_mailbox_directory;
  for (std::size_t m = 0; m < MAILBOX_COUNT; ++m) {
    t.masterDirectory[m] = d.t->g_vm_master_mailbox.value[25][m];
    t.masterNext[m] = d.t->g_vm_master_mailbox.text[27][m];
    t.routingMinimum[m] = d.t->g_vm_routing_mailbox.value[17][m];
  }
  for (std::size_t p = 0; p < STATION_PORT_COUNT; ++p) {
    for (std::size_t k = 0; k < SOFT_KEY_COUNT; ++k)
      t.softKeys[p][k] = d.t->g_station_soft_key[p][k];
  }
  t.volume = d.t->g_ring_over_page.volume;
  t.nameFormat = d.t->g_system_options.name_format;
  return t;
}

// Saves a full file, rebuilds it shorter at several points and opens each piece. Each group must
// come wholly from the file when its lines are there and wholly from the factory defaults when
// they are not; the open itself must succeed at every one of these lengths.
TEST(DatafileTolerant, AFileEndingInTheLastGroupsTakesFactoryDefaultsThere) {
  struct Cut {
    long lines;
    bool screening, directory, mailboxes;
    std::size_t softKeyPorts;  // ports whose soft keys the file still holds
    bool volume, nameFormat;
  } cuts[] = {
      {qx::testing::kWithoutTolerantLines, false, false, false, 0, false, false},
      {105799, true, false, false, 0, false, false},
      {106279, true, true, true, 0, false, false},
      {106279 + 12 * 3, true, true, true, 3, false, false},
      {108776, true, true, true, STATION_PORT_COUNT, true, false},
      {qx::testing::kFullFileLines, true, true, true, STATION_PORT_COUNT, true, true},
  };
  qx::test::TempDir dir;
  Database saved;
  qx::testing::scribble(saved, 2);
  const auto full = dir / "full.qxx";
  ASSERT_TRUE(writeDataFile(full, *saved.t, saved.s, "FILE").ok());
  const auto lines = qx::testing::splitLines(qx::testing::readBytes(full));
  const Tolerant file = tolerantOf(saved);
  // The defaults are those of a QX2000 because the saved database is one.
  const Tolerant defaults = tolerantOf(qx::testing::factoryDatabase(MODEL_QX2000));
  // Defaults that equal the file's values would hide a missing default.
  ASSERT_NE(file.softKeys[100][3], defaults.softKeys[100][3]);
  ASSERT_NE(file.nameFormat, defaults.nameFormat);

  for (const auto& c : cuts) {
    SCOPED_TRACE(c.lines);
    std::string bytes;
    for (long n = 0; n < c.lines; ++n) bytes += lines[static_cast<std::size_t>(n)] + "\r\n";
    const auto path = dir / "cut.qxx";
    qx::testing::writeBytes(path, bytes);

    Database opened;
    // With a third set of values in place, a group the reader merely skipped would show seed 7's
    // values and fail against both possible expectations.
    qx::testing::scribble(opened, 7);  // not the defaults and not the file
    ReadResult r = openDataFile(path, *opened.t, opened.s, {});
    ASSERT_TRUE(r.status.ok()) << r.status.message;
    const Tolerant got = tolerantOf(opened);
    EXPECT_EQ(got.callScreening, c.screening ? file.callScreening : defaults.callScreening);
    EXPECT_EQ(got.directory, c.directory ? file.directory : defaults.directory);
    EXPECT_EQ(got.masterDirectory, c.mailboxes ? file.masterDirectory : defaults.masterDirectory);
    EXPECT_EQ(got.masterNext, c.mailboxes ? file.masterNext : defaults.masterNext);
    EXPECT_EQ(got.routingMinimum, c.mailboxes ? file.routingMinimum : defaults.routingMinimum);
    for (std::size_t p = 0; p < STATION_PORT_COUNT; ++p) {
      EXPECT_EQ(got.softKeys[p], p < c.softKeyPorts ? file.softKeys[p] : defaults.softKeys[p])
          << "port " << p;
    }
    EXPECT_EQ(got.volume, c.volume ? file.volume : defaults.volume);
    EXPECT_EQ(got.nameFormat, c.nameFormat ? file.nameFormat : defaults.nameFormat);
    // Everything before the cut is the file's.
    EXPECT_EQ(opened.s.g_file_properties, saved.s.g_file_properties);
    EXPECT_EQ(opened.t->g_station_language, saved.t->g_station_language);
  }
}

// Importing from a file without the tolerant groups must reset only what the selection covers.
// Entry 0 covers call screening, so that group falls to its defaults, while the soft keys, the
// directory and the name format keep the open database's values.
TEST(DatafileTolerant, ImportTakesDefaultsOnlyForTheSelectedPrograms) {
  qx::test::TempDir dir;
  qx::testing::FixtureFile f;
  f.truncate(qx::testing::kWithoutTolerantLines);
  const std::string path = f.writeTo((dir / "old.qxx").string());
  Database db;
  qx::testing::scribble(db, 4);
  // The import changes db in place, so the values to be kept are copied first.
  const Database before = db.copy();
  std::array<int, 71> selection{};
  selection[0] = 1;  // 0101
  ReadResult r = importDataFile(path, *db.t, db.s, ImportOptions{selection, false});
  ASSERT_TRUE(r.status.ok()) << r.status.message;
  const Tolerant defaults = tolerantOf(qx::testing::factoryDatabase(MODEL_QX2000));
  const Tolerant got = tolerantOf(db);
  const Tolerant kept = tolerantOf(before);
  EXPECT_EQ(got.callScreening, defaults.callScreening);
  EXPECT_EQ(got.softKeys, kept.softKeys);
  EXPECT_EQ(got.directory, kept.directory);
  EXPECT_EQ(got.nameFormat, kept.nameFormat);
}

}  // namespace
