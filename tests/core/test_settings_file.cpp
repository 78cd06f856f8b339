#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "core/database/settings_file.h"
#include "temp_dir.h"

namespace qx::core {
// Readable failures: the values in the order of their lines.
void PrintTo(const AppSettings& s, std::ostream* os) { *os << "\n" << formatSettings(s); }
}  // namespace qx::core

namespace {

using qx::core::AppSettings;
using qx::core::formatSettings;
using qx::core::readSettingsFile;
using qx::core::writeSettingsFile;

std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void spit(const std::filesystem::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

std::string joinLines(const std::vector<std::string>& lines, const char* end = "\r\n") {
  std::string out;
  for (const auto& l : lines) out += l + end;
  return out;
}

// The lines of a settings file, with every value told apart from its neighbours.
std::vector<std::string> sampleLines() {
  return {"7", "123456789", "-42", "1",  "1", "3",       "1",
          "1", "1",         "1",   "12", "4", "5551234", "1-800-555-0199",
          "",  "W9P#*",     "",    "",   "",  "",        "",
          "",  "2",         "1",   "0",  "1", "1",       "4",
          "1", "2",         "1",   "1",  "1"};
}

AppSettings sampleSettings() {
  AppSettings s;
  s.com_port = 7;
  s.cfg_spare_1 = 123456789;
  s.cfg_spare_2 = -42;
  s.hide_online_note = 1;
  s.hide_remote_note = 1;
  s.baud_index = 3;
  s.region_preference = 1;
  s.region_preference_set = 1;
  s.region = 1;
  s.toll_region = 1;
  s.modem_com_port = 12;
  s.recent_number_count = 4;
  s.recent_numbers = {"5551234", "1-800-555-0199", "", "W9P#*", "", "", "", "", "", ""};
  s.recent_number_selected = 2;
  s.disable_download_dialog = 1;
  s.download_all_on_connect = 0;
  s.save_on_navigation = 1;
  s.disable_save_dialog = 1;
  s.modem_baud_index = 4;
  s.modem_data_bits_index = 1;
  s.modem_parity_index = 2;
  s.modem_stop_bits_index = 1;
  s.softkey_option = 1;
  s.remember_password = 1;
  return s;
}

TEST(SettingsFile, EachLineHoldsItsValueInBothDirections) {
  qx::test::TempDir dir;
  spit(dir / "QXAdmin.cfg", joinLines(sampleLines()));
  EXPECT_EQ(readSettingsFile(dir / "QXAdmin.cfg"), sampleSettings());
  EXPECT_EQ(formatSettings(sampleSettings()), joinLines(sampleLines()));
}

TEST(SettingsFile, RoundTripKeepsAllValues) {
  qx::test::TempDir dir;
  AppSettings s = sampleSettings();
  s.recent_number_count = 10;
  s.recent_number_selected = 9;
  for (int i = 0; i < 10; ++i) s.recent_numbers[i] = std::to_string(9000 + i);
  s.recent_numbers[4] = std::string(39, '5');
  s.cfg_spare_2 = -99999999;
  s.softkey_option = 0;
  s.remember_password = 0;

  ASSERT_TRUE(writeSettingsFile(dir / "QXAdmin.cfg", s).ok());
  EXPECT_EQ(readSettingsFile(dir / "QXAdmin.cfg"), s);
  ASSERT_TRUE(writeSettingsFile(dir / "QXAdmin.cfg", AppSettings{}).ok());
  EXPECT_EQ(readSettingsFile(dir / "QXAdmin.cfg"), AppSettings{});
}

TEST(SettingsFile, MissingOrShortFileGivesDefaults) {
  qx::test::TempDir dir;
  const auto path = dir / "QXAdmin.cfg";

  const AppSettings first = readSettingsFile(path);
  EXPECT_EQ(first, AppSettings{});
  EXPECT_EQ(first.com_port, 0);
  EXPECT_EQ(first.baud_index, 6);
  EXPECT_EQ(first.region_preference_set, 0);
  EXPECT_EQ(first.modem_baud_index, 0);

  // The file a first run leaves: 33 lines, the dial-out numbers empty.
  ASSERT_TRUE(writeSettingsFile(path, first).ok());
  std::vector<std::string> expected(33, "0");
  expected[5] = "6";
  for (int i = 12; i < 22; ++i) expected[i] = "";
  EXPECT_EQ(slurp(path), joinLines(expected));

  struct Case {
    const char* name;
    std::string text;
    std::function<void(AppSettings&)> expect;
  };
  const std::vector<Case> cases = {
      {"empty file", "", [](AppSettings&) {}},
      {"baud index 0 becomes 6", joinLines({"2", "0", "0", "0", "0", "0"}),
       [](AppSettings& s) { s.com_port = 2; }},
      {"older file with five lines", joinLines({"4", "8", "9", "1", "1"}),
       [](AppSettings& s) {
         s.com_port = 4;
         s.cfg_spare_1 = 8;
         s.cfg_spare_2 = 9;
         s.hide_online_note = 1;
         s.hide_remote_note = 1;
       }},
      {"last line without its end", "5\r\n0\r\n0\r\n0\r\n0\r\n2",
       [](AppSettings& s) {
         s.com_port = 5;
         s.baud_index = 2;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    spit(path, c.text);
    AppSettings want;
    c.expect(want);
    EXPECT_EQ(readSettingsFile(path), want);
  }
}

TEST(SettingsFile, LongLinesAreCutAndLaterLinesStillCount) {
  qx::test::TempDir dir;
  const auto path = dir / "QXAdmin.cfg";
  struct Case {
    const char* name;
    int line;  // 1-based
    std::string text;
    std::function<void(AppSettings&)> expect;
  };
  const std::string longNumber = "0123456789012345678901234567890123456789012345678901234567";
  const std::vector<Case> cases = {
      {"number line of 13 characters", 2, "1234567890123",
       [](AppSettings& s) { s.cfg_spare_1 = 123456789; }},
      {"number line of exactly 9 characters", 3, "-12345678",
       [](AppSettings& s) { s.cfg_spare_2 = -12345678; }},
      {"huge number line", 3, std::string(100000, '7'),
       [](AppSettings& s) { s.cfg_spare_2 = 777777777; }},
      {"dial-out number of 58 characters", 14, longNumber,
       [&](AppSettings& s) { s.recent_numbers[1] = longNumber.substr(0, 39); }},
      {"digits then letters", 2, "12abc", [](AppSettings& s) { s.cfg_spare_1 = 12; }},
      {"letters only", 2, "abc", [](AppSettings& s) { s.cfg_spare_1 = 0; }},
      {"blanks and a sign", 2, "  +31", [](AppSettings& s) { s.cfg_spare_1 = 31; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* end : {"\r\n", "\n"}) {
      SCOPED_TRACE(end[0] == '\r' ? "CR LF" : "LF");
      std::vector<std::string> lines = sampleLines();
      lines[c.line - 1] = c.text;
      spit(path, joinLines(lines, end));
      AppSettings want = sampleSettings();
      c.expect(want);
      EXPECT_EQ(readSettingsFile(path), want);
    }
  }
}

TEST(SettingsFile, OutOfRangeIndexesTakeTheirDefaults) {
  qx::test::TempDir dir;
  const auto path = dir / "QXAdmin.cfg";
  struct Case {
    int line;
    const char* text;
    int AppSettings::*field;
    int expected;
    const char* selected = "2";  // line 23, so that a changed count keeps the selection valid
  };
  const std::vector<Case> cases = {
      {1, "20", &AppSettings::com_port, 0},
      {1, "-1", &AppSettings::com_port, 0},
      {1, "19", &AppSettings::com_port, 19},
      {6, "7", &AppSettings::baud_index, 6},
      {6, "-3", &AppSettings::baud_index, 6},
      {6, "0", &AppSettings::baud_index, 6},
      {7, "2", &AppSettings::region_preference, 0},
      {9, "5", &AppSettings::region, 0},
      {9, "-1", &AppSettings::region, 0},
      {10, "2", &AppSettings::toll_region, 0},
      {11, "99999", &AppSettings::modem_com_port, 0},
      {12, "11", &AppSettings::recent_number_count, 0, "0"},
      {12, "-1", &AppSettings::recent_number_count, 0, "0"},
      {12, "10", &AppSettings::recent_number_count, 10},
      {23, "10", &AppSettings::recent_number_selected, 0},
      {23, "-2", &AppSettings::recent_number_selected, 0},
      {23, "4", &AppSettings::recent_number_selected, 0},  // only four numbers stored
      {23, "3", &AppSettings::recent_number_selected, 3},
      {28, "6", &AppSettings::modem_baud_index, 0},
      {28, "5", &AppSettings::modem_baud_index, 5},
      {29, "2", &AppSettings::modem_data_bits_index, 0},
      {30, "3", &AppSettings::modem_parity_index, 0},
      {31, "2", &AppSettings::modem_stop_bits_index, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("line " + std::to_string(c.line) + " = " + c.text);
    std::vector<std::string> lines = sampleLines();
    if (c.line != 23) lines[22] = c.selected;
    lines[c.line - 1] = c.text;
    spit(path, joinLines(lines));
    const AppSettings got = readSettingsFile(path);
    EXPECT_EQ(got.*c.field, c.expected);
    AppSettings rest = got;
    AppSettings want = sampleSettings();
    want.recent_number_selected = c.line == 23 ? 0 : std::stoi(c.selected);
    rest.recent_number_selected = c.line == 23 ? 0 : rest.recent_number_selected;
    rest.*c.field = 0;
    want.*c.field = 0;
    EXPECT_EQ(rest, want) << "only the checked value may change";
  }

  // A selection inside a list that has no entries stays at the first place.
  std::vector<std::string> lines = sampleLines();
  lines[11] = "0";
  lines[22] = "1";
  spit(path, joinLines(lines));
  EXPECT_EQ(readSettingsFile(path).recent_number_selected, 0);
}

TEST(SettingsFile, WriterKeepsEveryValueOnItsLine) {
  qx::test::TempDir dir;
  const auto path = dir / "QXAdmin.cfg";
  AppSettings s = sampleSettings();
  s.recent_numbers[0] = "555\r\n12";  // a pasted line break must not shift the lines below
  s.recent_numbers[1] = std::string(45, '9');
  ASSERT_TRUE(writeSettingsFile(path, s).ok());
  const AppSettings back = readSettingsFile(path);
  EXPECT_EQ(back.recent_numbers[0], "555");
  EXPECT_EQ(back.recent_numbers[1], std::string(39, '9'));
  AppSettings want = s;
  want.recent_numbers[0] = "555";
  want.recent_numbers[1] = std::string(39, '9');
  EXPECT_EQ(back, want);
}

TEST(SettingsFile, WrittenPrivatelyAndFolderCreated) {
  qx::test::TempDir dir;
  const auto path = dir / "config" / "QXAdmin.cfg";
  ASSERT_TRUE(writeSettingsFile(path, sampleSettings()).ok());
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  ASSERT_EQ(::stat(path.parent_path().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);

  // An old file readable by others is replaced by a private one.
  ::chmod(path.c_str(), 0644);
  ASSERT_TRUE(writeSettingsFile(path, AppSettings{}).ok());
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1)
      << "no temporary file left behind";
}

// Runs `body` in a child process so that dropped rights or limits end with it.
int inChild(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

TEST(SettingsFile, FailedWriteIsReportedAndOldFileStaysWhole) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path& folder)> breakIt;
  };
  const std::vector<Case> cases = {
      {"folder not writable",
       [](const std::filesystem::path& folder) {
         ::chmod(folder.c_str(), 0555);
         if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(101);
       }},
      {"disk full",
       [](const std::filesystem::path&) {
         std::signal(SIGXFSZ, SIG_IGN);
         const rlimit limit{10, 10};
         ::setrlimit(RLIMIT_FSIZE, &limit);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    qx::test::TempDir dir;
    const auto path = dir / "QXAdmin.cfg";
    ASSERT_TRUE(writeSettingsFile(path, sampleSettings()).ok());
    const std::string before = slurp(path);

    const int rc = inChild([&] {
      c.breakIt(dir.path());
      const qx::core::Status st = writeSettingsFile(path, AppSettings{});
      if (st.ok()) return 1;
      if (st.message.find(path.string()) == std::string::npos) return 2;
      return 0;
    });
    EXPECT_EQ(rc, 0) << "1: reported success, 2: message does not name the file";
    ::chmod(dir.path().c_str(), 0700);
    EXPECT_EQ(slurp(path), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1)
        << "no temporary file left behind";
  }
}

}  // namespace
