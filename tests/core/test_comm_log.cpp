/*
 * Follows the communication log from memory to file and back: append and appendReadFailure fill
 * the bounded list g_comm_log, WriteCommLogIfDue and FlushCommLog save it as text, and
 * readCommLogView parses that text for the viewer. g_comm_log_written holds WriteCommLogIfDue to
 * one write until it is set to 0 again, while a flush goes by whether entries are still unwritten.
 * List and flag are globals, so the tests that change them use a fixture that resets both.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/database/comm_state.h"
#include "core/database/paths.h"
#include "core/link/comm_log.h"
#include "isolated_text.h"
#include "temp_dir.h"

namespace {

using namespace qx::link;
using qx::test::isolated;
using qx::test::TempDir;

// Binary mode keeps the CR LF line ends, which the comparisons below check byte for byte.
std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void spit(const std::filesystem::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

// Starts each test with an empty list, a folder of its own and the flag at 0, which means the next
// WriteCommLogIfDue will write.
class CommLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_comm_log.reset();
    g_comm_log_written = 0;
  }
  // Resets once more, so that no entries or set flag reach a later test in the same process.
  void TearDown() override { SetUp(); }
  TempDir m_dir;
};

TEST(CommResultText, EveryCodeOfTheTableAndNothingElse) {
  const std::vector<std::pair<int, std::string>> table = {
      {1, "Send Acknowledge Never Received"},
      {2, "Send Enquire Never Received"},
      {3, "Send End Transmission Never Received"},
      {4, "Other Send Error"},
      {5, "Incorrect Access Level"},
      {6, "Option Invalid Port Number"},
      {7, "Option Invalid Password"},
      {8, "Option Initialization Failed"},
      {9, "Send Unsupported Program"},
      {10, "Send Command Error"},
      {21, "Reading Acknowledge Error"},
      {22, "Reading Enquiry Error"},
      {24, "Reading Program Failed"},
  };
  for (const auto& [code, text] : table) EXPECT_EQ(commResultText(code), text) << code;
  // The codes have gaps; values inside them, next to the table's ends and far outside give empty
  // text.
  for (int code : {0, -1, 11, 20, 23, 25, 255, 100000}) EXPECT_EQ(commResultText(code), "") << code;
}

// The file is a count line followed by two lines per entry, each ended by CR LF. An empty list
// still gives its count line.
TEST(CommLogFormat, CountLineThenProgramAndResultPerEntry) {
  EXPECT_EQ(formatCommLog({}), "0\r\n");
  const std::vector<CommLogEntry> one = {{1802, 10}};
  EXPECT_EQ(formatCommLog(one), "1\r\n1802\r\n10\r\n");
  // Program 0101 is written without its leading zero.
  const std::vector<CommLogEntry> two = {{101, 24}, {0, 7}};
  EXPECT_EQ(formatCommLog(two), "2\r\n101\r\n24\r\n0\r\n7\r\n");
}

TEST(CommLogFormat, WhatIsWrittenReadsBackEntryForEntry) {
  std::vector<CommLogEntry> entries;
  // The results include 0, which the table does not know (i = 22 gives 22 % 11 = 0): the round
  // trip must not depend on a code having a text.
  for (int i = 0; i < 300; ++i) entries.push_back({(i * 37) % 9906, (i % 3 == 0) ? 24 : i % 11});
  const CommLogView view = readCommLogView(formatCommLog(entries), COMM_LOG_CAPACITY);
  ASSERT_EQ(view.lines.size(), entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(view.lines[i].program, std::to_string(entries[i].program)) << i;
    EXPECT_EQ(view.lines[i].result, entries[i].result) << i;
  }
}

TEST_F(CommLogTest, FullListPushesOutTheOldestAndNeverGrowsPastItsCapacity) {
  const int extra = 7;
  // Each program number is the position of its append. After seven too many, programs 0 to 6 are
  // gone and the oldest left is 7, with result 1 + 7 % 10 = 8.
  for (int i = 0; i < COMM_LOG_CAPACITY + extra; ++i) g_comm_log.append(i, 1 + i % 10);
  ASSERT_EQ(g_comm_log.count(), COMM_LOG_CAPACITY);
  const auto entries = g_comm_log.entries();
  ASSERT_EQ(entries.size(), static_cast<std::size_t>(COMM_LOG_CAPACITY));
  EXPECT_EQ(entries.front(), (CommLogEntry{extra, 1 + extra % 10}));
  EXPECT_EQ(entries.back().program, COMM_LOG_CAPACITY + extra - 1);
  // An unbroken run of numbers shows that dropping the oldest neither lost nor reordered anything
  // in the middle.
  for (std::size_t i = 1; i < entries.size(); ++i)
    ASSERT_EQ(entries[i].program, entries[i - 1].program + 1) << i;

  const auto path = m_dir / "comm.log";
  ASSERT_TRUE(g_comm_log.writeTo(path).ok());
  const std::string text = slurp(path);
  EXPECT_EQ(text.substr(0, 7), "10000\r\n");
  // With the capacity of 10000 that is 1 + 2 * 10000 = 20001 line ends.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 2 * COMM_LOG_CAPACITY);
  EXPECT_EQ(readCommLogView(text, COMM_LOG_CAPACITY).lines.front().program, std::to_string(extra));
}

// appendReadFailure compares the program with the newest entry only, whatever result or kind of
// failure that entry holds. So 101 is logged again at the end although it is already further up
// the list.
TEST_F(CommLogTest, ReadFailureIsLoggedOnceWhileTheSameProgramFails) {
  struct Step {
    bool read_failure;
    int program;
    int result;
  };
  const std::vector<Step> steps = {
      {true, 101, 21},   // first failure of 0101
      {true, 101, 22},   // its retry: no second entry
      {true, 102, 24},   // another program
      {false, 102, 10},  // a send result is always logged
      {true, 102, 24},   // the newest entry is 102 already
      {true, 101, 5},
  };
  for (const Step& s : steps) {
    if (s.read_failure) {
      g_comm_log.appendReadFailure(s.program, s.result);
    } else {
      g_comm_log.append(s.program, s.result);
    }
  }
  // Of the six steps, the second and the fifth add nothing.
  const std::vector<CommLogEntry> expected = {{101, 21}, {102, 24}, {102, 10}, {101, 5}};
  EXPECT_EQ(g_comm_log.entries(), expected);
  EXPECT_EQ(g_comm_log.lastProgram(), 101);
  g_comm_log.reset();
  EXPECT_EQ(g_comm_log.lastProgram(), std::nullopt);
}

TEST_F(CommLogTest, PassWriteHappensOncePerClearedFlagAndReplacesTheFile) {
  const auto path = m_dir / "state" / "comm.log";
  spit(m_dir / "unrelated", "x");
  // spit does not create folders, so the state folder has to exist before the old log is put
  // there.
  ASSERT_TRUE(qx::core::ensureDir(path.parent_path()));
  spit(path, "3\r\n1\r\n1\r\n2\r\n2\r\n3\r\n3\r\n");  // the previous run's log

  // A session without failures: the file becomes the single line "0".
  ASSERT_TRUE(WriteCommLogIfDue(path).ok());
  // WriteCommLogIfDue writes even an empty list, so the old entries go. FlushCommLog, tested
  // below, leaves the file alone in that case.
  EXPECT_EQ(slurp(path), "0\r\n");
  EXPECT_EQ(g_comm_log_written.load(), 1);

  // Until the flag is cleared again the pass does not write.
  g_comm_log.append(1802, 10);
  ASSERT_TRUE(WriteCommLogIfDue(path).ok());
  EXPECT_EQ(slurp(path), "0\r\n");
  // Appending marks the list as unwritten but does not clear the flag; the entry waits in memory
  // until the flag is cleared or a flush comes.
  EXPECT_TRUE(g_comm_log.hasUnwritten());

  g_comm_log_written = 0;  // Send
  ASSERT_TRUE(WriteCommLogIfDue(path).ok());
  EXPECT_EQ(slurp(path), "1\r\n1802\r\n10\r\n");
  EXPECT_FALSE(g_comm_log.hasUnwritten());

  // Nothing but the log itself is left in its folder (no temporary files).
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(path.parent_path()))
    names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"comm.log"});
}

TEST_F(CommLogTest, FlushAtSessionEndOrExitWritesOnlyWhatTheFileLacks) {
  const auto path = m_dir / "comm.log";
  spit(path, "1\r\n610\r\n24\r\n");

  // A run that logged nothing keeps the previous run's file.
  ASSERT_TRUE(FlushCommLog(path).ok());
  EXPECT_EQ(slurp(path), "1\r\n610\r\n24\r\n");

  // Entries appended after the thread's last write (the session ended before another pass)
  // reach the file at the flush.
  g_comm_log_written = 0;
  g_comm_log.append(101, 24);
  ASSERT_TRUE(WriteCommLogIfDue(path).ok());
  g_comm_log.append(5, 6);
  // The write above set the flag, so another WriteCommLogIfDue would do nothing here. The flush
  // ignores the flag, finds the second entry unwritten and writes the whole list again, hence the
  // count of 2.
  ASSERT_TRUE(FlushCommLog(path).ok());
  EXPECT_EQ(slurp(path), "2\r\n101\r\n24\r\n5\r\n6\r\n");
}

TEST_F(CommLogTest, FailedWriteKeepsTheEntriesForTheNextFlush) {
  // A regular file in the place of the parent folder makes the write fail whatever rights the
  // tests run with.
  spit(m_dir / "blocker", "a file where a folder should be");
  const auto bad = m_dir / "blocker" / "comm.log";
  const auto good = m_dir / "comm.log";

  g_comm_log.append(1802, 1);
  const qx::core::Status status = WriteCommLogIfDue(bad);
  EXPECT_FALSE(status.ok());
  EXPECT_FALSE(status.message.empty());
  EXPECT_EQ(g_comm_log_written.load(), 1);  // the pass goes on; it does not retry every pass
  EXPECT_TRUE(g_comm_log.hasUnwritten());

  // The failed attempt must not have marked the entry as saved, or this flush would find nothing
  // to write.
  ASSERT_TRUE(FlushCommLog(good).ok());
  EXPECT_EQ(slurp(good), "1\r\n1802\r\n1\r\n");
}

// A log that cannot be written (a folder in its place, a read-only file) is told once: the
// first failed write gives the message, its retries nothing; a good write ends the failure, and
// a later one is told again. The viewer's reading says why a file could not be read.
TEST_F(CommLogTest, ALogThatCannotBeWrittenIsToldOnce) {
  const auto folder = m_dir / "comm.log";
  std::filesystem::create_directory(folder);
  // The file inside keeps the folder from being replaced as an empty one could be, and shows at
  // the end that it was left alone.
  spit(folder / "inside", "kept");
  const auto readOnly = m_dir / "readonly.log";
  spit(readOnly, "0\r\n");
  ::chmod(readOnly.c_str(), 0444);
  EXPECT_EQ(g_comm_log.takeFailureToTell(), "");
  // Both paths share one g_comm_log, so the good write that closes the first round is also what
  // allows the second path's failure to be told.
  for (const auto& bad : {folder, readOnly}) {
    SCOPED_TRACE(bad.string());
    // A flush writes only when something is unwritten, so each round needs a new entry to make it
    // try.
    g_comm_log.append(1802, 1);
    const qx::core::Status first = FlushCommLog(bad);
    ASSERT_FALSE(first.ok());
    // writeFailure can be read repeatedly and lasts until a write succeeds; takeFailureToTell
    // hands its message out once and is then empty.
    EXPECT_EQ(g_comm_log.writeFailure().message, first.message);
    EXPECT_EQ(g_comm_log.takeFailureToTell(),
              first.message +
                  "\nThe Communication Events Log cannot list what failed until the file can be "
                  "written.");
    EXPECT_EQ(g_comm_log.takeFailureToTell(), "");
    // With the flag cleared and the entry still unwritten, both calls below really try to write
    // again.
    g_comm_log_written = 0;
    EXPECT_FALSE(WriteCommLogIfDue(bad).ok());
    EXPECT_FALSE(FlushCommLog(bad).ok());
    EXPECT_EQ(g_comm_log.takeFailureToTell(), "") << "a retry says nothing more";
    EXPECT_FALSE(g_comm_log.writeFailure().ok());

    // The success counts although it goes to another path: the failure belongs to the log, not to
    // the file.
    ASSERT_TRUE(FlushCommLog(m_dir / "good.log").ok());
    EXPECT_TRUE(g_comm_log.writeFailure().ok());
    EXPECT_EQ(g_comm_log.takeFailureToTell(), "");
  }
  EXPECT_EQ(slurp(folder / "inside"), "kept");
  EXPECT_EQ(slurp(readOnly), "0\r\n");

  const auto unreadable = readCommLogViewFile(folder, 1000);
  EXPECT_TRUE(unreadable.lines.empty());
  EXPECT_EQ(unreadable.problem, "The file \"" + isolated(folder.string()) +
                                    "\" is not a regular file and was not read.");
  // A missing file is not a problem to report, since it just means an empty list; a folder in its
  // place is.
  EXPECT_EQ(readCommLogViewFile(m_dir / "missing.log", 1000).problem, "");
  EXPECT_EQ(readCommLogViewFile(readOnly, 1000).problem, "");
}

TEST_F(CommLogTest, DefaultPathIsTheStateFolder) {
  ::setenv("QX_HOME", m_dir.path().c_str(), 1);
  // Without an argument the flush takes its path from QX_HOME and creates the state folder itself,
  // as the test folder starts out empty.
  g_comm_log.append(9902, 4);
  ASSERT_TRUE(FlushCommLog().ok());
  EXPECT_EQ(slurp(m_dir / "state" / "comm.log"), "1\r\n9902\r\n4\r\n");
  ::unsetenv("QX_HOME");
}

TEST_F(CommLogTest, AppendsFromTwoThreadsWhileWritingLoseNothing) {
  const auto path = m_dir / "comm.log";
  constexpr int kPerThread = 3000;
  auto appender = [](int base) {
    // The result tells which thread appended an entry, and the program counts up within that
    // thread. Together they make 6000 entries, below the capacity of 10000, so a missing one
    // cannot have been pushed out.
    for (int i = 0; i < kPerThread; ++i) g_comm_log.append(base + i, base == 0 ? 1 : 2);
  };
  std::thread a(appender, 0);
  std::thread b(appender, 100000);
  std::thread writer([&] {
    // These writes overlap the appends, and what each one saves depends on timing, so only the
    // final file is checked.
    for (int i = 0; i < 20; ++i) (void)g_comm_log.writeTo(path);
  });
  a.join();
  b.join();
  writer.join();
  // Had an overlapping write marked an entry as saved that it did not contain, the entry could be
  // missing from the file after this flush.
  ASSERT_TRUE(FlushCommLog(path).ok());

  const CommLogView view = readCommLogView(slurp(path), COMM_LOG_CAPACITY);
  ASSERT_EQ(view.lines.size(), static_cast<std::size_t>(2 * kPerThread));
  int next_a = 0, next_b = 100000;
  // How the two threads interleave is left open; only the order within each is fixed, so each has
  // its own counter.
  for (const auto& line : view.lines) {
    const int program = std::stoi(line.program);
    if (line.result == 1) {
      ASSERT_EQ(program, next_a++);
    } else {
      ASSERT_EQ(program, next_b++);
    }
  }
  EXPECT_EQ(next_a, kPerThread);
  EXPECT_EQ(next_b, 100000 + kPerThread);
}

// The expected lines pair the program as text with the result as a number, since the viewer keeps
// the program as it stands in the file.
struct ViewCase {
  const char* name;
  std::string text;
  std::vector<std::pair<std::string, int>> lines;
};

// The count line decides how many lines are listed: a count of 3 with two entries in the file
// gives a third line with no program and result 0. A line is cut to nine characters, so
// 12345678901 becomes 123456789. Count and result are read as leading numbers, so 24abc is 24, and
// a count that is negative or no number lists nothing.
TEST(CommLogView, DamagedAndShortFilesReadAsTheViewerShowsThem) {
  const std::vector<ViewCase> cases = {
      {"empty file", "", {}},
      {"count zero", "0\r\n", {}},
      {"count not a number", "abc\r\n101\r\n24\r\n", {}},
      {"negative count", "-3\r\n101\r\n24\r\n", {}},
      {"one entry", "1\r\n101\r\n24\r\n", {{"101", 24}}},
      {"code outside the table", "1\r\n1802\r\n11\r\n", {{"1802", 11}}},
      {"fewer entries than the count", "3\r\n1\r\n2\r\n3\r\n4\r\n", {{"1", 2}, {"3", 4}, {"", 0}}},
      {"LF line ends", "2\n5\n6\n0\n7\n", {{"5", 6}, {"0", 7}}},
      {"no line end at the end", "1\r\n9906\r\n21", {{"9906", 21}}},
      {"long lines cut to nine", "1\r\n12345678901\r\n24abc\r\n", {{"123456789", 24}}},
      {"count with blanks and text after it", " 1 entries\r\n7\r\n8\r\n", {{"7", 8}}},
  };
  for (const ViewCase& c : cases) {
    const CommLogView view = readCommLogView(c.text, 1000);
    std::vector<std::pair<std::string, int>> got;
    for (const auto& l : view.lines) got.emplace_back(l.program, l.result);
    EXPECT_EQ(got, c.lines) << c.name;
  }
}

// Of 1500 entries with a limit of 1000, the first 500 are left out, so the list starts at program
// 500.
TEST(CommLogView, OfMoreThanTheLimitTheNewestAreListed) {
  std::vector<CommLogEntry> entries;
  for (int i = 0; i < 1500; ++i) entries.push_back({i, 24});
  const CommLogView view = readCommLogView(formatCommLog(entries), 1000);
  ASSERT_EQ(view.lines.size(), 1000u);
  EXPECT_EQ(view.lines.front().program, "500");
  EXPECT_EQ(view.lines.back().program, "1499");

  // A count line far above what the file holds lists the newest positions of that count.
  const CommLogView huge = readCommLogView("99999999999\r\n1\r\n2\r\n", 1000);
  // The limit bounds the list even when the count claims far more and the file holds a single
  // entry.
  EXPECT_EQ(huge.lines.size(), 1000u);

  TempDir dir;
  EXPECT_TRUE(readCommLogViewFile(dir / "missing.log", 1000).lines.empty());
}

}  // namespace
