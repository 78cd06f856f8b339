#pragma once
// The communication log: every failed or refused exchange with the telephone system, as
// (program code, result code) pairs, kept for the whole run and written to comm.log. The
// communication thread and the dialog's utilities both append, the writer and the event viewer
// read, so the list has its own lock. The file is a count line, then a program line and a result
// line per entry, CR LF line ends; it is always replaced as a whole (written to a temporary file
// and renamed), so a crash never leaves half a log.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/database/status.h"

namespace qx::link {

inline constexpr int COMM_LOG_CAPACITY = 10000;

enum CommResult : int {
  COMM_RESULT_SEND_ACK_NEVER_RECEIVED = 1,
  COMM_RESULT_SEND_ENQ_NEVER_RECEIVED = 2,
  COMM_RESULT_SEND_EOT_NEVER_RECEIVED = 3,
  COMM_RESULT_OTHER_SEND_ERROR = 4,
  COMM_RESULT_INCORRECT_ACCESS_LEVEL = 5,
  COMM_RESULT_INVALID_PORT_NUMBER = 6,
  COMM_RESULT_INVALID_PASSWORD = 7,
  COMM_RESULT_INIT_FAILED = 8,
  COMM_RESULT_UNSUPPORTED_PROGRAM = 9,
  COMM_RESULT_COMMAND_ERROR = 10,
  COMM_RESULT_READ_ACK_ERROR = 21,
  COMM_RESULT_READ_ENQ_ERROR = 22,
  COMM_RESULT_READ_PROGRAM_FAILED = 24,
};

// The text the event viewer shows for a result code; empty for a code outside the table.
std::string_view commResultText(int result);

struct CommLogEntry {
  int program = 0;  // program number without leading zeros (101 for 0101), or a utility's op
  int result = 0;
  bool operator==(const CommLogEntry&) const = default;
};

// The file's bytes for these entries.
std::string formatCommLog(std::span<const CommLogEntry> entries);

// What the event viewer lists of a comm.log text: the program lines as they stand and the
// result codes. The reading forgives what a damaged file holds: a count that is not a number
// reads as 0, missing entry lines read as empty, lines are cut to their field widths. Of more
// than `limit` entries only the newest `limit` are listed.
struct CommLogView {
  struct Line {
    std::string program;  // as read, at most 9 characters
    int result = 0;       // 0 when the line is empty or not a number
  };
  std::vector<Line> lines;  // oldest first; empty when the log holds no entry
  std::string problem;      // why the file could not be read; empty when read or missing
};
CommLogView readCommLogView(std::string_view file_text, int limit);
// The same from the file; a file that cannot be read lists nothing and says why (a missing
// file is a log that was never written: nothing to say).
CommLogView readCommLogViewFile(const std::filesystem::path& path, int limit);

// The in-memory list. Nothing clears it during a run; once it holds COMM_LOG_CAPACITY entries
// each new entry pushes out the oldest, so the newest failures are never the ones lost.
class CommLog {
 public:
  void append(int program, int result);
  // A read failure: nothing when the newest entry already has this program code, so that the
  // retries of one read leave one entry.
  void appendReadFailure(int program, int result);

  int count() const;
  // Entries ever appended (also past the capacity): a change tells that an exchange failed.
  std::uint64_t appended() const;
  std::optional<int> lastProgram() const;
  std::optional<CommLogEntry> last() const;
  std::vector<CommLogEntry> entries() const;  // oldest first

  // The reads whose last attempt failed, by program code and index: a read that goes through
  // later is no longer missing, while the entry of its failed attempt stays in the list.
  void noteRead(int program, int index, bool received);
  // True when the program had reads fail and none of them is missing now.
  bool readsRecovered(int program) const;

  // True while some entry has not yet reached the file.
  bool hasUnwritten() const;
  // Replaces the file with the whole list. On success the list counts as written; on failure
  // it does not, so the next flush tries again.
  core::Status writeTo(const std::filesystem::path& path);
  // The failure of the last write while it stands (a good write ends it): the file then lacks
  // what the list holds.
  core::Status writeFailure() const;
  // What to tell the user of a file that cannot be written, once: the first write that fails
  // after a good one (or after none) gives it, its retries nothing; empty when nothing is due.
  std::string takeFailureToTell();

  // Empties the list; for tests, which share one process-wide log.
  void reset();
  void clear() { reset(); }

 private:
  void appendLocked(int program, int result);
  CommLogEntry entryLocked(int i) const;

  mutable std::mutex m_mutex;
  std::mutex m_write_mutex;  // one file write at a time, so an older list never lands last
  // The parallel lists, kept as a ring once full: entry i is at (m_first + i) % capacity.
  std::array<int, COMM_LOG_CAPACITY> g_comm_log_program{};
  std::array<int, COMM_LOG_CAPACITY> g_comm_log_result{};
  int g_comm_log_count = 0;
  int m_first = 0;
  std::uint64_t m_appended = 0;  // entries ever appended
  std::uint64_t m_written = 0;   // m_appended when the file was last written
  core::Status m_writeFailure;   // of the last write
  bool m_failureToTell = false;
  // Per program code that had a read fail, the indexes whose last read failed.
  std::map<int, std::set<int>> m_missingReads;
};

using CommLogList = CommLog;

}  // namespace qx::link

inline qx::link::CommLog g_comm_log;

namespace qx::link {

// The communication thread, at the end of a pass: writes comm.log when g_comm_log_written is 0
// (connect and Send clear it; the pass in hand of a closed session writes it however it stands),
// then sets it. A failed write leaves the entries unwritten
// and the next flush retries; the log's takeFailureToTell says it once.
core::Status WriteCommLogIfDue(const std::filesystem::path& path);
core::Status WriteCommLogIfDue();  // to commLogFilePath()

// At the end of a session and at exit: writes comm.log when some entry has not reached it, so
// that no entry is lost; a run that logged nothing leaves the previous run's file alone.
core::Status FlushCommLog(const std::filesystem::path& path);
core::Status FlushCommLog();

}  // namespace qx::link
