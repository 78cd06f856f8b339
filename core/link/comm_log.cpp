/*
 * Keeps failed exchanges in a bounded ring, writes them out as text and reads such text back for
 * display. Appends and queries take one state lock; the helpers ending in Locked expect it to be
 * held already, since one thread cannot take the mutex twice. A write copies the ring under that
 * lock, releases it for the file work and takes it again to record the outcome. Two running
 * counters, appended and written, tell whether a flush has anything to do.
 */
#include "core/link/comm_log.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <sstream>

#include "core/database/atomic_file.h"
#include "core/database/comm_state.h"
#include "core/database/file_read.h"
#include "core/database/paths.h"

namespace qx::link {
namespace {

// 10,000 entries of two short lines each, with room to spare.
constexpr std::size_t kMaxCommLogFileBytes = 1u << 20;

constexpr std::size_t kCountLineChars = 49;  // the viewer's line buffers
constexpr std::size_t kEntryLineChars = 9;

// Decimal value of a line's leading digits (after an optional sign); 0 when it has none.
int leadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  int value = 0;
  const char* first = text.data() + i;
  const auto [ptr, ec] = std::from_chars(first, text.data() + text.size(), value);
  // On overflow ptr stands past the digits, so the sign can still be read: a huge negative count
  // becomes -1, which the view takes as no entries, and a huge positive one INT32_MAX.
  if (ec == std::errc::result_out_of_range) return first < ptr && *first == '-' ? -1 : INT32_MAX;
  return ec == std::errc() ? value : 0;
}

// Splits text into lines at LF, dropping a CR before it; a last line without LF counts.
std::vector<std::string_view> splitLines(std::string_view text) {
  // The views point into text, which must outlive them. Empty text gives no lines, and a final LF
  // adds no empty one.
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

}  // namespace

std::string_view commResultText(int result) {
  switch (result) {
    case COMM_RESULT_SEND_ACK_NEVER_RECEIVED:
      return "Send Acknowledge Never Received";
    case COMM_RESULT_SEND_ENQ_NEVER_RECEIVED:
      return "Send Enquire Never Received";
    case COMM_RESULT_SEND_EOT_NEVER_RECEIVED:
      return "Send End Transmission Never Received";
    case COMM_RESULT_OTHER_SEND_ERROR:
      return "Other Send Error";
    case COMM_RESULT_INCORRECT_ACCESS_LEVEL:
      return "Incorrect Access Level";
    case COMM_RESULT_INVALID_PORT_NUMBER:
      return "Option Invalid Port Number";
    case COMM_RESULT_INVALID_PASSWORD:
      return "Option Invalid Password";
    case COMM_RESULT_INIT_FAILED:
      return "Option Initialization Failed";
    case COMM_RESULT_UNSUPPORTED_PROGRAM:
      return "Send Unsupported Program";
    case COMM_RESULT_COMMAND_ERROR:
      return "Send Command Error";
    case COMM_RESULT_READ_ACK_ERROR:
      return "Reading Acknowledge Error";
    case COMM_RESULT_READ_ENQ_ERROR:
      return "Reading Enquiry Error";
    case COMM_RESULT_READ_PROGRAM_FAILED:
      return "Reading Program Failed";
    default:
      return {};
  }
}

std::string formatCommLog(std::span<const CommLogEntry> entries) {
  std::string out;
  out.reserve(8 + entries.size() * 12);
  out += std::to_string(entries.size());
  out += "\r\n";
  for (const CommLogEntry& e : entries) {
    out += std::to_string(e.program);
    out += "\r\n";
    out += std::to_string(e.result);
    out += "\r\n";
  }
  return out;
}

CommLogView readCommLogView(std::string_view file_text, int limit) {
  CommLogView view;
  const std::vector<std::string_view> lines = splitLines(file_text);
  if (lines.empty() || limit <= 0) return view;
  const int count = leadingNumber(lines[0].substr(0, kCountLineChars));
  if (count <= 0) return view;

  // The newest entries are the ones an installer looks for; older ones stay in the file.
  const long long first = count > limit ? static_cast<long long>(count) - limit : 0;
  // A count larger than the file holds yields empty lines here instead of a read past the end;
  // long long keeps 2 * i from overflowing when the count is INT32_MAX.
  auto lineAt = [&](long long index) -> std::string_view {
    return index < static_cast<long long>(lines.size()) ? lines[static_cast<std::size_t>(index)]
                                                        : std::string_view{};
  };
  view.lines.reserve(static_cast<std::size_t>(count - first));
  for (long long i = first; i < count; ++i) {
    CommLogView::Line line;
    // Entry i stands at indexes 1 + 2i and 2 + 2i, after the count line at 0. With a count of 5
    // and a limit of 2, i is 3 and then 4, so indexes 7 to 10 are read.
    line.program = std::string(lineAt(1 + 2 * i).substr(0, kEntryLineChars));
    line.result = leadingNumber(lineAt(2 + 2 * i).substr(0, kEntryLineChars));
    view.lines.push_back(std::move(line));
  }
  return view;
}

CommLogView readCommLogViewFile(const std::filesystem::path& path, int limit) {
  // Only the count line and the entries the view lists are needed, but the newest are at the
  // end; the file is at most 10,000 entries of two short lines, so reading it whole is cheap.
  std::string text;
  const core::FileReadResult read = core::readRegularFile(path, text, kMaxCommLogFileBytes);
  if (!read.ok()) {
    CommLogView view;
    view.problem = core::refusalText(path, read);
    return view;
  }
  return readCommLogView(text, limit);
}

// Until the ring is full m_first is 0 and the slots fill in order. After that the oldest slot is
// overwritten and m_first moves on: entry 10,001 lands in slot 0, m_first becomes 1, and the
// newest index 9,999 maps to (1 + 9,999) % 10,000 = 0.
void CommLog::appendLocked(int program, int result) {
  int slot;
  if (g_comm_log_count < COMM_LOG_CAPACITY) {
    slot = (m_first + g_comm_log_count) % COMM_LOG_CAPACITY;
    ++g_comm_log_count;
  } else {
    slot = m_first;
    m_first = (m_first + 1) % COMM_LOG_CAPACITY;
  }
  g_comm_log_program[static_cast<std::size_t>(slot)] = program;
  g_comm_log_result[static_cast<std::size_t>(slot)] = result;
  ++m_appended;
}

CommLogEntry CommLog::entryLocked(int i) const {
  const auto slot = static_cast<std::size_t>((m_first + i) % COMM_LOG_CAPACITY);
  return {g_comm_log_program[slot], g_comm_log_result[slot]};
}

void CommLog::append(int program, int result) {
  std::lock_guard lock(m_mutex);
  appendLocked(program, result);
}

void CommLog::appendReadFailure(int program, int result) {
  std::lock_guard lock(m_mutex);
  // Check and append share one lock, so no other thread's entry slips in between. The result codes
  // are not compared: a retry that fails differently still adds nothing.
  if (g_comm_log_count > 0 && entryLocked(g_comm_log_count - 1).program == program) return;
  appendLocked(program, result);
}

void CommLog::noteRead(int program, int index, bool received) {
  std::lock_guard lock(m_mutex);
  if (!received) {
    m_missingReads[program].insert(index);
  } else if (const auto it = m_missingReads.find(program); it != m_missingReads.end()) {
    // The program's set stays in the map even when this empties it; that is how readsRecovered
    // tells a program whose failures were made good from one that never failed.
    it->second.erase(index);
  }
}

bool CommLog::readsRecovered(int program) const {
  std::lock_guard lock(m_mutex);
  const auto it = m_missingReads.find(program);
  return it != m_missingReads.end() && it->second.empty();
}

int CommLog::count() const {
  std::lock_guard lock(m_mutex);
  return g_comm_log_count;
}

std::optional<int> CommLog::lastProgram() const {
  std::lock_guard lock(m_mutex);
  if (g_comm_log_count == 0) return std::nullopt;
  return entryLocked(g_comm_log_count - 1).program;
}

std::optional<CommLogEntry> CommLog::last() const {
  std::lock_guard lock(m_mutex);
  if (g_comm_log_count == 0) return std::nullopt;
  return entryLocked(g_comm_log_count - 1);
}

std::vector<CommLogEntry> CommLog::entries() const {
  std::lock_guard lock(m_mutex);
  std::vector<CommLogEntry> out;
  out.reserve(static_cast<std::size_t>(g_comm_log_count));
  for (int i = 0; i < g_comm_log_count; ++i) out.push_back(entryLocked(i));
  return out;
}

std::uint64_t CommLog::appended() const {
  std::lock_guard lock(m_mutex);
  return m_appended;
}

bool CommLog::hasUnwritten() const {
  std::lock_guard lock(m_mutex);
  return m_appended != m_written;
}

core::Status CommLog::writeTo(const std::filesystem::path& path) {
  std::lock_guard write_lock(m_write_mutex);
  std::vector<CommLogEntry> snapshot;
  std::uint64_t mark;
  {
    std::lock_guard lock(m_mutex);
    // The mark belongs to this snapshot. If 7 entries had been appended by now and an eighth comes
    // during the file write, m_written becomes 7 against m_appended 8, and hasUnwritten stays
    // true.
    mark = m_appended;
    snapshot.reserve(static_cast<std::size_t>(g_comm_log_count));
    for (int i = 0; i < g_comm_log_count; ++i) snapshot.push_back(entryLocked(i));
  }
  core::Status status = core::writeFileAtomically(path, formatCommLog(snapshot));
  std::lock_guard lock(m_mutex);
  if (status.ok()) {
    m_written = std::max(m_written, mark);
    m_failureToTell = false;
  } else if (m_writeFailure.ok()) {
    // m_writeFailure still holds the previous write's outcome here, so it may be replaced only
    // after this test. A success above also withdraws a message nobody has taken yet.
    m_failureToTell = true;
  }
  m_writeFailure = status;
  return status;
}

core::Status CommLog::writeFailure() const {
  std::lock_guard lock(m_mutex);
  return m_writeFailure;
}

std::string CommLog::takeFailureToTell() {
  std::lock_guard lock(m_mutex);
  if (!m_failureToTell) return {};
  m_failureToTell = false;
  return m_writeFailure.message +
         "\nThe Communication Events Log cannot list what failed until the file can be written.";
}

void CommLog::reset() {
  std::lock_guard lock(m_mutex);
  // Old values stay in the arrays but cannot be reached with a count of 0.
  g_comm_log_count = 0;
  m_first = 0;
  m_appended = 0;
  m_written = 0;
  m_writeFailure = {};
  m_failureToTell = false;
  m_missingReads.clear();
}

core::Status WriteCommLogIfDue(const std::filesystem::path& path) {
  // Unlike FlushCommLog, this looks only at the flag, so a due write with an empty list replaces
  // the file with a count line of 0.
  if (g_comm_log_written.load() != 0) return core::Status::success();
  core::Status status = g_comm_log.writeTo(path);
  g_comm_log_written = 1;
  return status;
}

core::Status WriteCommLogIfDue() { return WriteCommLogIfDue(core::commLogFilePath()); }

core::Status FlushCommLog(const std::filesystem::path& path) {
  if (!g_comm_log.hasUnwritten()) return core::Status::success();
  return g_comm_log.writeTo(path);
}

core::Status FlushCommLog() { return FlushCommLog(core::commLogFilePath()); }

}  // namespace qx::link
