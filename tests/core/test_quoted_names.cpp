// Every message that quotes a file, a folder or a port's device holds it between the isolates,
// the words around it as they were: a right-to-left mark in a name cannot turn them around.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>

#include "core/database/atomic_file.h"
#include "core/database/file_read.h"
#include "core/database/settings_file.h"
#include "core/datafile/data_file.h"
#include "core/link/port_map.h"
#include "core/link/serial_port.h"
#include "isolated_text.h"
#include "temp_dir.h"
#include "test_datafile_support.h"

namespace {

namespace fs = std::filesystem;
using qx::test::isolated;

struct Row {
  const char* what;
  // Brings the message about for names under `folder`; `expected` is what it must read.
  std::function<std::string(const fs::path& folder, std::string& expected)> message;
};

std::string shown(const fs::path& p) { return isolated(p.string()); }

const Row kRows[] = {
    {"a settings file that is a folder",
     [](const fs::path& folder, std::string& expected) {
       const fs::path file = folder / "QXAdmin.cfg";
       fs::create_directories(file);
       (void)qx::core::takeRefusedFileNotes();
       (void)qx::core::readSettingsFile(file);
       expected = "The file \"" + shown(file) +
                  "\" is not a regular file and was not read. The settings take their default "
                  "values.";
       const auto notes = qx::core::takeRefusedFileNotes();
       return notes.empty() ? std::string() : notes.front();
     }},
    {"a port map that is a folder",
     [](const fs::path& folder, std::string& expected) {
       const fs::path file = folder / "ports.conf";
       fs::create_directories(file);
       (void)qx::core::takeRefusedFileNotes();
       qx::link::PortMap map;
       map.loadFile(file);
       expected = "The file \"" + shown(file) +
                  "\" is not a regular file and was not read. The COM ports keep their default "
                  "devices.";
       const auto notes = qx::core::takeRefusedFileNotes();
       return notes.empty() ? std::string() : notes.front();
     }},
    {"a file that cannot be written",
     [](const fs::path& folder, std::string& expected) {
       const fs::path file = folder / "comm.log";
       expected = "The file \"" + shown(file) + "\" could not be written (Permission denied).";
       return qx::core::fileWriteFailure(file, EACCES).message;
     }},
    {"a file in a folder that is missing",
     [](const fs::path& folder, std::string& expected) {
       const fs::path file = folder / "gone" / "QXAdmin.cfg";
       expected = "The file \"" + shown(file) + "\" could not be written (the folder \"" +
                  shown(folder / "gone") + "\" does not exist).";
       return qx::core::writeFileAtomically(file, "x", fs::perms::owner_read,
                                            qx::core::MissingFolder::Refuse)
           .message;
     }},
    {"a folder that cannot be made",
     [](const fs::path& folder, std::string& expected) {
       qx::testing::writeBytes(folder / "plain", "x");
       const fs::path file = folder / "plain" / "sub" / "comm.log";
       expected = "The folder \"" + shown(folder / "plain" / "sub") + "\" could not be created.";
       return qx::core::writeFileAtomically(file, "x", fs::perms::owner_read,
                                            qx::core::MissingFolder::Create)
           .message;
     }},
    {"a data file that is missing",
     [](const fs::path& folder, std::string& expected) {
       const fs::path file = folder / "Site.qxx";
       expected =
           "The data file \"" + shown(file) + "\" cannot be opened: No such file or directory.";
       qx::testing::Database db;
       return qx::datafile::openDataFile(file, *db.t, db.s, {}).status.message;
     }},
    {"a data file that was not saved",
     [](const fs::path& folder, std::string& expected) {
       const fs::path file = folder / "gone" / "Site.qxx";
       expected = "The data file \"" + shown(file) + "\" was not saved.\nThe file \"" +
                  shown(file) + "\" could not be written (the folder \"" + shown(folder / "gone") +
                  "\" does not exist).\nAny earlier file of that name is unchanged.";
       qx::testing::Database db;
       return qx::datafile::writeDataFile(file, *db.t, db.s, "FILE").message;
     }},
    {"a port that does not exist",
     [](const fs::path& folder, std::string& expected) {
       const fs::path device = folder / "ttyUSB0";
       expected = "The selected communications port COM1 (" + shown(device) +
                  ") does not exist on this computer.";
       return qx::link::SerialPort::Probe(device.string(), "COM1").message;
     }},
    {"a port that is a regular file, its name unknown",
     [](const fs::path& folder, std::string& expected) {
       const fs::path device = folder / "ttyS0";
       qx::testing::writeBytes(device, "x");
       expected = "The selected communications port (" + shown(device) +
                  ") is not a serial port: it is a regular file.";
       return qx::link::SerialPort::Probe(device.string()).message;
     }},
};

TEST(QuotedNames, AMarkInANameStaysInsideItsIsolate) {
  // An override, an embedding left open and an isolate left open, each in a folder's name.
  const char* const kMarks[] = {"\xE2\x80\xAE", "\xE2\x80\xAB", "\xE2\x81\xA7"};
  for (const char* mark : kMarks) {
    for (const Row& row : kRows) {
      SCOPED_TRACE(row.what);
      qx::test::TempDir dir;
      const fs::path folder = dir / (std::string("ab") + mark + "cd");
      fs::create_directories(folder);
      std::string expected;
      std::string said = row.message(folder, expected);
      // An isolate the name leaves open is closed inside the name's own.
      if (std::string(mark) == "\xE2\x81\xA7") {
        for (std::size_t at = 0; (at = expected.find("\xE2\x81\xA9", at)) != std::string::npos;
             at += 6)
          expected.insert(at, "\xE2\x81\xA9");
      }
      EXPECT_EQ(said, expected);
    }
  }
}

}  // namespace
