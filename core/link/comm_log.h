#pragma once
// The in-memory communication list: one entry per failed or refused exchange (program code and
// result code), kept for the whole run. The exchanges append to it; the communication thread
// writes it to comm.log and the events viewer shows it. Both threads append, so it has a lock.
#include <cstddef>
#include <mutex>
#include <optional>
#include <vector>

namespace qx::link {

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

inline constexpr std::size_t COMM_LOG_CAPACITY = 10000;

struct CommLogEntry {
  int program = 0;  // program number in decimal (101 for 0101), or a utility's operation
  int result = 0;   // a CommResult
  bool operator==(const CommLogEntry&) const = default;
};

class CommLogList {
 public:
  // Appends unless the list is full (then the entry is dropped; the list never grows past its
  // capacity). False when dropped.
  bool append(int program, int result);
  std::optional<CommLogEntry> last() const;
  std::size_t count() const;
  std::vector<CommLogEntry> entries() const;
  void clear();  // tests only: the program keeps every entry of the run

 private:
  mutable std::mutex m_mutex;
  std::vector<CommLogEntry> m_entries;
};

}  // namespace qx::link

inline qx::link::CommLogList g_comm_log;
