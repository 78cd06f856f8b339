// A bad file is refused with a message naming it, its line and the reason, and changes nothing.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "core/datafile/data_file.h"
#include "temp_dir.h"
#include "test_datafile_fixture.h"
#include "test_datafile_support.h"

namespace {

using namespace qx::datafile;
using qx::testing::Database;
using qx::testing::FixtureFile;

// One way to spoil a good file and the refusal it must bring. `damage` is run on a new FixtureFile
// for each row, so the faults do not add up.
struct Refusal {
  const char* what;
  std::function<void(FixtureFile&)> damage;
  int code;
  long line;
};

const std::string kLong50(50, 'x');

const Refusal kRefusals[] = {
    {"empty file", [](FixtureFile& f) { f.truncate(0); }, kEndsEarly, 1},
    {"ends inside the header", [](FixtureFile& f) { f.truncate(2); }, kEndsEarly, 3},
    {"ends inside the stations", [](FixtureFile& f) { f.truncate(50000); }, kEndsEarly, 50001},
    {"ends just before the tolerant groups", [](FixtureFile& f) { f.truncate(105783); }, kEndsEarly,
     105784},
    {"station name too long", [](FixtureFile& f) { f.set(1256, kLong50); }, kLineTooLong, 1256},
    {"system name too long", [](FixtureFile& f) { f.set(935, std::string(50, 'n')); }, kLineTooLong,
     935},
    {"number line too long", [](FixtureFile& f) { f.set(1006, "1234567890"); }, kLineTooLong, 1006},
    {"text on a number line", [](FixtureFile& f) { f.set(1006, "12a"); }, kNotANumber, 1006},
    {"empty number line", [](FixtureFile& f) { f.set(919, ""); }, kNotANumber, 919},
    {"station line access 4", [](FixtureFile& f) { f.set(58424, "4"); }, kOutOfRange, 58424},
    {"station card 7", [](FixtureFile& f) { f.set(95190, "7"); }, kOutOfRange, 95190},
    {"key code past a byte", [](FixtureFile& f) { f.set(20202, "256"); }, kOutOfRange, 20202},
    {"trunk line access 4", [](FixtureFile& f) { f.set(9544, "4"); }, kOutOfRange, 9544},
    {"negative trunk type", [](FixtureFile& f) { f.set(5376, "-1"); }, kOutOfRange, 5376},
    {"bad line in the tolerant groups", [](FixtureFile& f) { f.set(106280, "abc"); }, kNotANumber,
     106280},
    {"too long in the tolerant groups", [](FixtureFile& f) { f.set(108777, "12345678901"); },
     kLineTooLong, 108777},
    {"model name with a blank", [](FixtureFile& f) { f.set(2, "QX2000 "); }, kNotThisSystem, 2},
    {"model name in lower case", [](FixtureFile& f) { f.set(2, "qx2000"); }, kNotThisSystem, 2},
    {"version 2", [](FixtureFile& f) { f.set(3, "Version 2.00.00"); }, kNotThisVersion, 3},
    {"version without a number", [](FixtureFile& f) { f.set(3, "Version "); }, kNotThisVersion, 3},
    // A text holding a CR would be refused by every later save.
    {"carriage return inside a name", [](FixtureFile& f) { f.set(1256, "Front\rDesk"); },
     kCarriageReturn, 1256},
    {"name ended CR CR LF", [](FixtureFile& f) { f.set(1256, "Desk\r"); }, kCarriageReturn, 1256},
    {"section line ended CR CR LF", [](FixtureFile& f) { f.set(816, "This is data for 02XX\r"); },
     kCarriageReturn, 816},
    {"version ended CR CR LF", [](FixtureFile& f) { f.set(3, "Version 3.00.00\r"); },
     kCarriageReturn, 3},
};

// The database a refused file must leave alone: not the defaults, so that a partial read shows.
Database startingDatabase() {
  Database db;
  qx::testing::scribble(db, 5);
  // The other model than that of the fixture, whose first line is 2000: a read that took over the
  // model before it met the bad line would show in these two fields.
  db.s.g_system_model = MODEL_QX1000;
  db.s.g_file_model_number = 1000;
  return db;
}

void expectRefused(const ReadResult& r, const Refusal& c, const std::string& path) {
  EXPECT_FALSE(r.status.ok());
  EXPECT_EQ(r.status.code, c.code);
  EXPECT_EQ(r.line, c.line);
  EXPECT_NE(r.status.message.find(path), std::string::npos) << r.status.message;
  // The first letter is left out so that both "Line" and "line" match.
  EXPECT_NE(r.status.message.find("ine " + std::to_string(c.line)), std::string::npos)
      << r.status.message;
}

TEST(DatafileRefusals, OpenAndImportRefuseABadFileAndChangeNothing) {
  // With all 71 entries switched on, the import cannot pass over the program that holds the
  // damaged line. The lambda is called on the spot, which lets the array be const.
  const std::array<int, 71> all = [] {
    std::array<int, 71> a{};
    a.fill(1);
    return a;
  }();
  for (const auto& c : kRefusals) {
    SCOPED_TRACE(c.what);
    qx::test::TempDir dir;
    FixtureFile f;
    c.damage(f);
    const std::string path = f.writeTo((dir / "bad.qxx").string());

    Database db = startingDatabase();
    const Database before = db.copy();
    expectRefused(openDataFile(path, *db.t, db.s, OpenOptions{}), c, path);
    EXPECT_TRUE(db == before);

    expectRefused(importDataFile(path, *db.t, db.s, ImportOptions{all, false}), c, path);
    EXPECT_TRUE(db == before);

    // Connected to a system of the file's model.
    db.s.g_system_model = MODEL_QX2000;
    // A new copy is needed because the model was just changed. The change matters too: a 2000 file
    // opened while connected to a QX1000 is refused for its model, which would hide the damage
    // this row is about.
    const Database connected = db.copy();
    expectRefused(openDataFile(path, *db.t, db.s, OpenOptions{true}), c, path);
    EXPECT_TRUE(db == connected);
  }
}

// A value a message quotes shows what the file holds: a control character by its name, a Latin-1
// letter as that letter.
TEST(DatafileRefusals, MessagesShowEveryCharacterOfAValue) {
  struct Case {
    const char* what;
    std::function<std::string(const std::filesystem::path& dir)> file;  // returns its path
    std::string shown;
  };
  const Case cases[] = {
      {"every line ended CR CR LF",
       [](const std::filesystem::path& dir) {
         return FixtureFile().writeTo((dir / "crcrlf.qxx").string(), "\r\r\n");
       },
       "Line 1: a number (model number) was expected, not \"2000<CR>\"."},
      {"carriage return inside a name",
       [](const std::filesystem::path& dir) {
         FixtureFile f;
         f.set(1256, "Front\rDesk");
         return f.writeTo((dir / "name.qxx").string());
       },
       "\"Front<CR>Desk\" holds a carriage return"},
      {"escape, a letter and a C1 control on a number line",
       [](const std::filesystem::path& dir) {
         FixtureFile f;
         // The literal is cut after \x1b because a hex escape takes in the hex digits that follow
         // it, and c, a and f are such digits. Byte e9 is a Latin-1 letter and must be shown as
         // its UTF-8 form c3 a9, while 85 is a control character shown by its number.
         f.set(1006,
               "\x1b"
               "caf\xe9\x85");
         return f.writeTo((dir / "number.qxx").string());
       },
       "not \"<ESC>caf\xc3\xa9<0x85>\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    qx::test::TempDir dir;
    const std::string path = c.file(dir.path());
    Database db = startingDatabase();
    const ReadResult r = openDataFile(path, *db.t, db.s, OpenOptions{});
    EXPECT_NE(r.status.message.find(c.shown), std::string::npos) << r.status.message;
  }

  // Saving quotes a value in the same form.
  qx::test::TempDir dir;
  Database db;
  // Unlike opening, saving does not fail on a carriage return in a name: it returns ok and tells
  // of the value in `notice`.
  db.t->g_trunk_name[0] = "cr\r";
  std::string notice;
  ASSERT_TRUE(writeDataFile(dir / "cr.qxx", *db.t, db.s, "FILE", &notice).ok());
  EXPECT_NE(notice.find("(\"cr<CR>\") holds a line break"), std::string::npos) << notice;
}

TEST(DatafileRefusals, FilesThatCannotBeReadAreRefused) {
  qx::test::TempDir dir;
  const std::string big = (dir / "big.qxx").string();
  qx::testing::writeBytes(big, std::string(kMaxDataFileBytes + 1, '0'));
  // The second path is the directory itself, which exists but is no file to read, and must give
  // the same code as a missing file.
  const std::pair<std::string, int> cases[] = {
      {(dir / "missing.qxx").string(), kCannotOpen},
      {dir.path().string(), kCannotOpen},
      {big, kTooLarge},
  };
  for (const auto& [path, code] : cases) {
    Database db = startingDatabase();
    const Database before = db.copy();
    ReadResult r = openDataFile(path, *db.t, db.s, {});
    EXPECT_EQ(r.status.code, code) << path;
    EXPECT_NE(r.status.message.find(path), std::string::npos);
    EXPECT_TRUE(db == before);
    // This reader must refuse the same paths with the same codes and leave the database alone as
    // well.
    ReadResult s = readFileSlotConfiguration(path, *db.t, db.s);
    EXPECT_EQ(s.status.code, code) << path;
    EXPECT_TRUE(db == before);
  }
}

TEST(DatafileRefusals, TheOtherModelIsRefusedOnlyWhileConnected) {
  // `model` is set before the open, and `modelAfter` is expected after it. Offline the file's
  // model is taken over, so a 1000 file opened on a QX2000 leaves QX1000. Connected, the same file
  // is refused and the model stays.
  struct Case {
    const char* line1;
    int model;
    bool connected;
    bool refused;
    int modelAfter;
  } cases[] = {
      {"1000", MODEL_QX2000, true, true, MODEL_QX2000},
      {"2000", MODEL_QX1000, true, true, MODEL_QX1000},
      {"2000", MODEL_QX2000, true, false, MODEL_QX2000},
      {"1000", MODEL_QX2000, false, false, MODEL_QX1000},
      {"2000", MODEL_QX1000, false, false, MODEL_QX2000},
      {"0", MODEL_QX1000, false, false, MODEL_QX1000},  // another number leaves the model
      {"0", MODEL_QX2000, true, false, MODEL_QX2000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.line1) + (c.connected ? " connected" : " offline"));
    qx::test::TempDir dir;
    FixtureFile f;
    f.set(1, c.line1);
    const std::string path = f.writeTo((dir / "model.qxx").string());
    Database db = startingDatabase();
    db.s.g_system_model = c.model;
    const Database before = db.copy();
    ReadResult r = openDataFile(path, *db.t, db.s, OpenOptions{c.connected});
    EXPECT_EQ(!r.status.ok(), c.refused) << r.status.message;
    if (c.refused) {
      EXPECT_EQ(r.status.code, kOtherModel);
      const std::string other = c.model == MODEL_QX2000 ? "QX1000" : "QX2000";
      EXPECT_NE(r.status.message.find("The file you are opening is for a " + other +
                                      " and is not compatible"),
                std::string::npos);
      EXPECT_TRUE(db == before);
    }
    EXPECT_EQ(db.s.g_system_model, c.modelAfter);
  }
}

TEST(DatafileRefusals, AnyVersionThreeIsAccepted) {
  // The number decides and not the word before it: "Release 3" is taken, while kRefusals has
  // "Version 2.00.00" and a "Version " without a number turned away.
  for (const char* v : {"Version 3", "Version 3.99.99", "Release 3"}) {
    qx::test::TempDir dir;
    FixtureFile f;
    f.set(3, v);
    const std::string path = f.writeTo((dir / "v.qxx").string());
    Database db;
    ReadResult r = openDataFile(path, *db.t, db.s, {});
    EXPECT_TRUE(r.status.ok()) << v << ": " << r.status.message;
    // The text is kept as it stands in the file, not rebuilt from the number.
    EXPECT_EQ(db.s.g_file_version_text, v);
  }
}

}  // namespace
