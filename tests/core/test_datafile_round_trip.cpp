/*
 * Saves databases with writeDataFile into a temporary folder, opens the result with openDataFile
 * and compares databases, lines or bytes, so that both directions of the file format are held
 * fast. The databases come from scribble or the factory defaults, and the model set in the session
 * before the save decides what is written. A save also changes the database it is given, so
 * comparisons made after it see the state it left.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "core/database/key_code_translation.h"
#include "core/datafile/data_file.h"
#include "temp_dir.h"
#include "test_datafile_fixture.h"
#include "test_datafile_support.h"

namespace {

using namespace qx::datafile;
using qx::testing::Database;
using qx::testing::readBytes;
using qx::testing::scribble;
using qx::testing::splitLines;

struct Model {
  int model;
  const char* name;
};
// The constants have to be 0 and 1, since the first test gets the other model as 1 - model.
const Model kModels[] = {{MODEL_QX2000, "QX2000"}, {MODEL_QX1000, "QX1000"}};

TEST(DatafileRoundTrip, EveryCarriedValueComesBackForBothModels) {
  for (const auto& m : kModels) {
    SCOPED_TRACE(m.name);
    qx::test::TempDir dir;
    Database saved;
    // The constructor sets a QX2000 and scribble leaves the model alone, so it is set by hand
    // before the save reads it.
    scribble(saved, m.model + 3);
    saved.s.g_system_model = m.model;
    const auto path = dir / "all.qxx";
    ASSERT_TRUE(writeDataFile(path, *saved.t, saved.s, "FILE").ok());

    Database opened;
    opened.s.g_system_model = 1 - m.model;  // the file decides the model offline
    ReadResult r = openDataFile(path, *opened.t, opened.s, OpenOptions{});
    ASSERT_TRUE(r.status.ok()) << r.status.message;
    EXPECT_FALSE(r.capacityExceeded);
    // saved is compared as the save left it: for a QX1000, the names and numbers of the ports and
    // trunks it lacks are already reset there.
    EXPECT_TRUE(opened == saved);

    // Saving what was opened gives the same bytes again (a QX1000's first save still carries,
    // in its 0502 lines, the names it then resets).
    const auto again = dir / "again.qxx";
    ASSERT_TRUE(writeDataFile(again, *opened.t, opened.s, "FILE").ok());
    if (m.model == MODEL_QX2000) {
      EXPECT_EQ(qx::testing::firstDifference(readBytes(path), readBytes(again)), "");
    }
    const auto third = dir / "third.qxx";
    // By the second save the resets are already in the data, so the second and third files match
    // on either model.
    ASSERT_TRUE(openDataFile(again, *opened.t, opened.s, {}).status.ok());
    ASSERT_TRUE(writeDataFile(third, *opened.t, opened.s, "FILE").ok());
    EXPECT_EQ(qx::testing::firstDifference(readBytes(again), readBytes(third)), "");
  }
}

TEST(DatafileRoundTrip, FileHasItsLineCountAndCrLfEndsForBothModels) {
  for (const auto& m : kModels) {
    SCOPED_TRACE(m.name);
    qx::test::TempDir dir;
    Database db = qx::testing::factoryDatabase(m.model);
    const auto path = dir / "defaults.qxx";
    ASSERT_TRUE(writeDataFile(path, *db.t, db.s, "FILE").ok());
    const std::string bytes = readBytes(path);
    std::size_t lf = 0, crlf = 0;
    // Equal totals mean that no line feed stands alone: "a\r\nb\n" would give lf 2 and crlf 1. The
    // i > 0 test keeps a leading line feed from reading before the string.
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] != '\n') continue;
      ++lf;
      if (i > 0 && bytes[i - 1] == '\r') ++crlf;
    }
    EXPECT_EQ(lf, static_cast<std::size_t>(qx::testing::kFullFileLines));
    EXPECT_EQ(crlf, lf);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

    // Every carried value of the defaults comes back over other values; the rest is untouched.
    // The function key labels are rebuilt from the functions.
    Database opened = db.copy();
    // Other values go in first, so that one the reader skipped would stay scribbled and break the
    // comparison below.
    scribble(opened, 9);
    ASSERT_TRUE(openDataFile(path, *opened.t, opened.s, {}).status.ok());
    Database expected = db.copy();
    // The labels depend on these two settings, so they are taken from the defaults the file brings
    // back, not from the scribbled values.
    const qx::programs::KeyLabelContext labels{expected.t->g_system_options_1.speed_dial_digits,
                                               expected.t->g_acd_master_ext};
    for (std::size_t p = 0; p < STATION_COUNT_QX2000; ++p) {
      auto& rec = expected.t->g_station_function_key[p];
      for (std::size_t k = 0; k < STATION_KEYS_USED; ++k) {
        rec.label[k] = qx::programs::functionKeyLabel(rec.function[k], rec.data[k], labels);
      }
    }
    EXPECT_TRUE(opened == expected);
  }
}

TEST(DatafileRoundTrip, LandmarksStandAtTheirLines) {
  for (const auto& m : kModels) {
    SCOPED_TRACE(m.name);
    qx::test::TempDir dir;
    Database db = qx::testing::factoryDatabase(m.model);
    const auto path = dir / "landmarks.qxx";
    ASSERT_TRUE(writeDataFile(path, *db.t, db.s, "FILE").ok());
    const auto lines = splitLines(readBytes(path));
    ASSERT_EQ(static_cast<long>(lines.size()), qx::testing::kFullFileLines);
    EXPECT_EQ(lines[0], m.model == MODEL_QX2000 ? "2000" : "1000");
    EXPECT_EQ(lines[1], "QX2000");
    EXPECT_EQ(lines[2], "Version 3.00.00");
    for (const auto& l : qx::testing::landmarks()) {
      EXPECT_EQ(lines[static_cast<std::size_t>(l.line - 1)], l.text) << "line " << l.line;
    }
  }
}

TEST(DatafileRoundTrip, VersionLineFollowsTheConnectedSystem) {
  // The version box, line 3, and whether the readers take the file again.
  struct Case {
    const char* versionBox;
    const char* line3;
    bool opens;
  };
  // Whatever precedes the first digit is dropped: " A3.00.05" loses its blank and its letter, and
  // "ab", without a digit, leaves nothing after "Version ". "FILE" is the exception and gives
  // 3.00.00.
  const Case cases[] = {
      {"FILE", "Version 3.00.00", true},
      {" 3.00.00 U         ", "Version 3.00.00 U         ", true},  // a QX2000's 19 characters
      {"3.00.00", "Version 3.00.00", true},
      {" A3.00.05", "Version 3.00.05", true},
      {" 2.10.00", "Version 2.10.00", false},
      {"ab", "Version ", false},
      {"", "Version ", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.versionBox);
    qx::test::TempDir dir;
    Database db;
    const auto path = dir / "v.qxx";
    // The save succeeds for each of these texts, even the empty one; it is the reader that refuses
    // a version.
    ASSERT_TRUE(writeDataFile(path, *db.t, db.s, c.versionBox).ok());
    EXPECT_EQ(splitLines(readBytes(path))[2], c.line3);
    EXPECT_EQ(db.s.g_file_version_text, c.line3);
    EXPECT_EQ(db.s.g_file_model_number, 2000);
    Database opened;
    const ReadResult r = openDataFile(path, *opened.t, opened.s, OpenOptions{});
    EXPECT_EQ(r.status.ok(), c.opens) << r.status.message;
  }
}

// The bytes the writer has always produced for these databases, as digests (FNV-1a, 64 bits)
// with their lengths: a writer that changes a single byte of any line shows here.
TEST(DatafileRoundTrip, SavedBytesAreTheFormatsOwn) {
  struct Case {
    int seed;
    qx::testing::Fill fill;
    int model;
    std::size_t size;
    std::uint64_t digest;
  };
  // Size and digest belong to scribble's exact values, so a change to its picks or to the order of
  // the layout moves them just as a change in the writer does.
  const Case cases[] = {
      {1, qx::testing::Fill::Full, MODEL_QX2000, 750131, 0x04ad0a1e1b98c8f4u},
      {2, qx::testing::Fill::Full, MODEL_QX1000, 743630, 0x663fac3b979aac84u},
      {3, qx::testing::Fill::Short, MODEL_QX2000, 566231, 0xd8962b62f3de21adu},
  };
  // Each byte goes in by xor and then a multiplication that wraps at 64 bits, so the order of the
  // bytes counts. They are read as unsigned char, since a negative char would be sign-extended and
  // flip the upper bits of h.
  auto digest = [](const std::string& bytes) {
    std::uint64_t h = 1469598103934665603u;
    for (const unsigned char c : bytes) {
      h ^= c;
      h *= 1099511628211u;
    }
    return h;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seed);
    qx::test::TempDir dir;
    Database db;
    scribble(db, c.seed, c.fill);
    db.s.g_system_model = c.model;
    const auto path = dir / "digest.qxx";
    ASSERT_TRUE(writeDataFile(path, *db.t, db.s, "FILE").ok());
    const std::string bytes = readBytes(path);
    EXPECT_EQ(bytes.size(), c.size);
    EXPECT_EQ(digest(bytes), c.digest);
    // Read back and written again, the file is the same line for line (a QX1000's first save
    // carries names it then resets, as above).
    if (c.model != MODEL_QX2000) continue;
    Database opened;
    ASSERT_TRUE(openDataFile(path, *opened.t, opened.s, OpenOptions{}).status.ok());
    const auto again = dir / "again.qxx";
    ASSERT_TRUE(writeDataFile(again, *opened.t, opened.s, "FILE").ok());
    EXPECT_EQ(qx::testing::firstDifference(bytes, readBytes(again)), "");
  }
}

}  // namespace
