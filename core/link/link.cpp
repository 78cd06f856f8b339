#include "core/link/link.h"

#include <algorithm>

#include "core/link/link_state.h"

namespace qx::link {

namespace {
// A wait passes over other bytes while it looks for its pair, but not for ever: a line that
// chatters without end counts as silent after this many.
constexpr int WAIT_SKIP_LIMIT = 4096;

// While a wait reads towards a control pair, what arrives is not the system's answer by itself:
// the wait says which pair it takes for one. Bytes it passes over, noise on the line, leave what
// was written unanswered, so that the long wait is told and the silence allowed runs on.
class JudgedReads {
 public:
  explicit JudgedReads(SerialPort& port) : m_port(port), m_before(port.answersJudged()) {
    port.setAnswersJudged(true);
  }
  ~JudgedReads() { m_port.setAnswersJudged(m_before); }
  JudgedReads(const JudgedReads&) = delete;
  JudgedReads& operator=(const JudgedReads&) = delete;

 private:
  SerialPort& m_port;
  bool m_before;
};
}  // namespace

Link::Link(const LinkClock& clock, CommLogList& log) : m_port(clock), m_log(log) {}

void Link::abortWaits() {
  m_abort = true;
  m_port.abortWaits();
}

void Link::clearAbort() {
  m_abort = false;
  m_port.clearAbort();
}

bool Link::brokenOff() const {
  return m_abort.load() || (m_abort_flag != nullptr && m_abort_flag->load() != 0);
}

bool Link::aborted() const {
  // A system that stopped answering ends the exchange like a break: no retry.
  return brokenOff() || m_port.silenceExceeded();
}

bool Link::lineDroppedNow() {
  std::unique_lock<std::recursive_mutex> line(m_line_mutex, std::try_to_lock);
  if (!line.owns_lock()) return m_port.lineDropped();
  return m_port.checkHangUp();
}

// ---- Primitives ----

void Link::sendDlePair(uint8_t control) {
  const uint8_t pair[2] = {DLE, control};
  sendBytes(pair);
}

void Link::sendBytes(std::span<const uint8_t> bytes) {
  m_port.RXFlush(0);
  m_port.PutBuffer(bytes.data(), static_cast<int>(bytes.size()));
}

int Link::SendDleAck() {
  sendDlePair(ACK);
  return 1;
}

int Link::SendDleEot() {
  sendDlePair(EOT);
  return 1;
}

int Link::SendDleEnqWaitAck() {
  sendDlePair(ENQ);
  return WaitDleAck(LINK_ACK_TIMEOUT_MS);
}

// Reads up to the next DLE and the byte after it. 1 with control set, 0 after a silence. The
// port is told how many bytes are on their way, so that it wakes once they are all in.
int Link::readControlPair(int timeout_ms, int& control, int following) {
  const JudgedReads judged(m_port);
  for (int skipped = 0; skipped < WAIT_SKIP_LIMIT; ++skipped) {
    const int c = m_port.ReadChar(timeout_ms, 2 + following);
    if (c == SERIAL_READ_TIMEOUT) return 0;
    if (c != DLE) continue;
    control = m_port.ReadChar(timeout_ms, 1 + following);
    // Judged only on what arrived: a DLE followed by silence is a silence.
    return control == SERIAL_READ_TIMEOUT ? 0 : 1;
  }
  return 0;
}

int Link::WaitDleAck(int timeout_ms) {
  int control = 0;
  if (!readControlPair(timeout_ms, control)) return WAIT_TIMEOUT;
  m_port.noteAnswered();  // any pair ends the wait
  return control == ACK ? WAIT_ACK : WAIT_OTHER;
}

int Link::WaitDleAckStrict(int timeout_ms) {
  int control = 0;
  if (!readControlPair(timeout_ms, control)) return WAIT_TIMEOUT;
  m_port.noteAnswered();
  return control == ACK ? WAIT_ACK : WAIT_OTHER_STRICT;
}

int Link::WaitDleChar(uint8_t character, int timeout_ms) {
  return waitDleChar(character, timeout_ms, 0);
}

int Link::waitDleChar(uint8_t character, int timeout_ms, int following) {
  for (int pairs = 0; pairs < WAIT_SKIP_LIMIT; ++pairs) {
    int control = 0;
    if (!readControlPair(timeout_ms, control, following)) return 0;
    if (control == character) {
      m_port.noteAnswered();
      return 1;
    }
  }
  return 0;
}

int Link::WaitDleAckOrNak(int timeout_ms) {
  for (int pairs = 0; pairs < WAIT_SKIP_LIMIT; ++pairs) {
    int control = 0;
    if (!readControlPair(timeout_ms, control)) return WAIT_TIMEOUT;
    if (control == ACK || control == NAK) {
      m_port.noteAnswered();
      return control == ACK ? WAIT_ACK : WAIT_NAK;
    }
  }
  return WAIT_TIMEOUT;
}

int Link::WaitForConsoleText(std::string_view text, int timeout_ms, int count) {
  const int length = static_cast<int>(text.size());
  int c = m_port.ReadChar(timeout_ms, length);
  size_t matched = 0;
  while (c != SERIAL_READ_TIMEOUT && count != 0 && matched < text.size()) {
    // A character that breaks the match is not tried again as the first one.
    matched = c == static_cast<uint8_t>(text[matched]) ? matched + 1 : 0;
    if (matched < text.size()) c = m_port.ReadChar(timeout_ms, length - static_cast<int>(matched));
    --count;
  }
  return c != SERIAL_READ_TIMEOUT && count != 0 ? 1 : 0;
}

// ---- Read exchange ----

int Link::ReadReplyBlock(std::vector<uint8_t>& block, int timeout_ms) {
  block.clear();
  // A block is at least its terminator pair and the two CRC bytes.
  constexpr int kCrcBytes = 2;
  if (waitDleChar(STX, LINK_REQUEST_WAIT_MS, 2 + kCrcBytes) != 1) return 0;
  BlockScanner scanner;
  while (block.size() < REPLY_BLOCK_MAX) {
    const auto reach =
        scanner.mayCloseNext() ? SerialPort::Reach::Exact : SerialPort::Reach::AtLeast;
    const int c = m_port.ReadChar(timeout_ms, scanner.leastToClose() + kCrcBytes, reach);
    if (c == SERIAL_READ_TIMEOUT) return 0;
    block.push_back(static_cast<uint8_t>(c));
    if (scanner.feed(static_cast<uint8_t>(c))) break;
  }
  if (!scanner.closed()) return 0;
  m_last_block_received = scanner.terminator() == ETX;
  const int high = m_port.ReadChar(timeout_ms, kCrcBytes);
  const int low = high == SERIAL_READ_TIMEOUT ? SERIAL_READ_TIMEOUT : m_port.ReadChar(timeout_ms);
  if (low == SERIAL_READ_TIMEOUT) return 0;  // a CRC that never came cannot be checked
  return receivedBlockCrc(block) == ((high << 8) | low) ? 1 : 0;
}

int Link::fail(int log_code, int comm_result, int read_result) {
  if (log_code != NO_LOG_ENTRY) m_log.append(log_code, comm_result);
  return read_result;
}

int Link::RequestProgram(uint8_t program_high, uint8_t program_low, uint8_t index_high,
                         uint8_t index_low, std::span<uint8_t> destination, int log_code,
                         int* reply_length) {
  auto line = lockLine();
  m_last_block_received = false;
  m_reply_length = 0;
  if (reply_length) *reply_length = 0;
  // A system that fell silent in this exchange has failed the program, which the list then
  // shows with the entry of the step it fell silent in; a break by the installer, or a silence
  // met before this exchange began (nothing went out), logs nothing.
  const bool silent_before = m_port.silenceExceeded();
  auto stopped = [&](int comm_result) {
    if (log_code != NO_LOG_ENTRY && !silent_before && m_port.silenceExceeded() && !brokenOff())
      m_log.append(log_code, comm_result);
    return static_cast<int>(READ_ABORTED);
  };
  const std::vector<uint8_t> request =
      buildReadRequest(static_cast<uint8_t>(g_access_level.load()), program_high, program_low,
                       index_high, index_low);
  std::vector<uint8_t> block;
  block.reserve(REPLY_BLOCK_MAX);

  // A few tries per step, not a hundred: a line that stays silent is given up within minutes.
  for (int attempt = 0; attempt < READ_ATTEMPT_LIMIT; ++attempt) {
    // Line request; a refusal counts as an acceptance.
    bool granted = false;
    for (int t = 0; t < READ_STEP_TRY_LIMIT && !granted; ++t) {
      if (aborted()) return stopped(COMM_RESULT_READ_ACK_ERROR);
      sendDlePair(ENQ);
      granted = WaitDleAckOrNak(LINK_REQUEST_WAIT_MS) != WAIT_TIMEOUT;
    }
    if (aborted()) return stopped(COMM_RESULT_READ_ACK_ERROR);
    if (!granted) return fail(log_code, COMM_RESULT_READ_ACK_ERROR, READ_ENQUIRY_NOT_ACKNOWLEDGED);

    // The request; after DLE NAK the system goes on without our DLE EOT.
    bool taken = false;
    for (int t = 0; t < READ_STEP_TRY_LIMIT && !taken; ++t) {
      if (aborted()) return stopped(COMM_RESULT_READ_ACK_ERROR);
      sendBytes(request);
      const int answer = WaitDleAckOrNak(LINK_REQUEST_WAIT_MS);
      if (answer == WAIT_ACK) SendDleEot();
      taken = answer != WAIT_TIMEOUT;
    }
    if (aborted()) return stopped(COMM_RESULT_READ_ACK_ERROR);
    if (!taken) return fail(log_code, COMM_RESULT_READ_ACK_ERROR, READ_COMMAND_NOT_ACKNOWLEDGED);

    if (WaitDleEnq(LINK_REQUEST_WAIT_MS) != 1) {
      if (aborted()) return stopped(COMM_RESULT_READ_ENQ_ERROR);
      continue;
    }
    SendDleAck();

    size_t length = 0;
    int failures = 0;
    m_last_block_received = false;
    while (!m_last_block_received) {
      if (aborted()) return stopped(COMM_RESULT_READ_ACK_ERROR);
      if (ReadReplyBlock(block, LINK_REQUEST_WAIT_MS) != 1) {
        m_last_block_received = false;
        if (aborted()) return stopped(COMM_RESULT_READ_ACK_ERROR);
        if (++failures >= READ_BLOCK_FAILURE_LIMIT)
          return fail(log_code, COMM_RESULT_READ_ACK_ERROR, READ_COMMAND_NOT_ACKNOWLEDGED);
        sendDlePair(NAK);
        continue;
      }
      const BlockDecode decoded = DecodeReplyBlock(block, destination.subspan(length));
      if (decoded.overflow) {
        // Longer than the program can be: end the exchange rather than store a part of it.
        SendDleEot();
        return fail(log_code, COMM_RESULT_READ_PROGRAM_FAILED, READ_INCORRECT_RESPONSE);
      }
      length += decoded.length;
      SendDleAck();
    }
    // The data are complete with the last block; a missing DLE EOT loses nothing.
    WaitDleEot(LINK_REQUEST_WAIT_MS);
    m_reply_length = static_cast<int>(length);
    if (reply_length) *reply_length = static_cast<int>(length);
    return READ_OK;
  }
  return fail(log_code, COMM_RESULT_READ_ENQ_ERROR, READ_NO_ENQUIRY_FROM_SYSTEM);
}

// ---- Write exchange ----

int Link::sendAndWait(const std::vector<uint8_t>& frame, bool strict) {
  sendBytes(frame);
  return strict ? WaitDleAckStrict(LINK_ACK_TIMEOUT_MS) : WaitDleAck(LINK_ACK_TIMEOUT_MS);
}

int Link::SendFrameBlock(std::span<const uint8_t> header, const CodedData& data, size_t n) {
  return sendAndWait(buildFrame(header, data, 0, n, n >= data.size() ? ETX : ETB), false);
}

int Link::SendFrameLastBlock(size_t from, size_t to, const CodedData& data) {
  return sendAndWait(buildFrame({}, data, from, to, ETX), false);
}

int Link::SendWriteFrame(std::span<const uint8_t> header, const CodedData& data) {
  const size_t n = NextChunkLength(data, 0, true);
  const int answer =
      sendAndWait(buildFrame(header, data, 0, n, n >= data.size() ? ETX : ETB), true);
  return answer == WAIT_ACK ? static_cast<int>(n) : answer;
}

int Link::SendNextChunk(const CodedData& data, size_t position) {
  const size_t n = NextChunkLength(data, position, false);
  const uint8_t terminator = position + n >= data.size() ? ETX : ETB;
  const int answer = sendAndWait(buildFrame({}, data, position, position + n, terminator), true);
  return answer == WAIT_ACK ? static_cast<int>(n) : answer;
}

WriteResult Link::WriteProgram(const WriteRequest& request) {
  NakAllowance allowance;
  return WriteProgram(request, allowance);
}

WriteResult Link::WriteProgram(const WriteRequest& request, NakAllowance& allowance) {
  auto line = lockLine();
  WriteResult result;
  // Nothing more goes out. A system that fell silent has failed the program, which the list
  // then shows; a break by the installer logs nothing.
  auto stopped = [&] {
    result.aborted = true;
    if (m_port.silenceExceeded() && !brokenOff())
      result.logged = LogProgramResult(WAIT_TIMEOUT, request.reply_length, request.log_code);
    return result;
  };

  // Line request: any pair ends it (an ACK, or a refusal that the frame then meets).
  int answer = WAIT_TIMEOUT;
  for (int t = 0; t < WRITE_LINE_REQUEST_LIMIT && answer == WAIT_TIMEOUT; ++t) {
    if (aborted()) break;
    answer = SendDleEnqWaitAck();
  }
  if (aborted()) return stopped();
  if (answer == WAIT_TIMEOUT) {
    result.logged = LogProgramResult(WAIT_TIMEOUT, request.reply_length, request.log_code);
    return result;
  }

  // The frames of the write as (from, to) ranges of the coded data; the first carries the header.
  struct Piece {
    size_t from, to;
  };
  std::vector<Piece> pieces;
  const CodedData& data = request.data;
  switch (request.shape) {
    case WriteShape::SingleFrame:
      pieces.push_back({0, data.size()});
      break;
    case WriteShape::TwoBlocks: {
      const size_t first = NextChunkLength(data, 0, true);
      pieces.push_back({0, first});
      if (first < data.size()) pieces.push_back({first, data.size()});
      break;
    }
    case WriteShape::Chunks: {
      size_t position = 0;
      do {
        const size_t n = NextChunkLength(data, position, position == 0);
        pieces.push_back({position, position + n});
        position += n;
      } while (position < data.size());
      break;
    }
  }

  // Each piece goes again after a silence (a few times) and after a refusal while the call has
  // its resend: the first piece meets what the call's earlier frames left of it, the pieces after
  // a first block share a fresh one.
  for (size_t p = 0; p < pieces.size(); ++p) {
    const Piece& piece = pieces[p];
    // One attempt at the piece, through the step of its shape.
    auto attempt = [&]() -> int {
      switch (request.shape) {
        case WriteShape::TwoBlocks:
          return p == 0 ? SendFrameBlock(request.header, data, piece.to)
                        : SendFrameLastBlock(piece.from, piece.to, data);
        case WriteShape::Chunks: {
          const int sent =
              p == 0 ? SendWriteFrame(request.header, data) : SendNextChunk(data, piece.from);
          return sent > 0 ? WAIT_ACK : sent;
        }
        case WriteShape::SingleFrame:
          break;
      }
      return SendFrameBlock(request.header, data, data.size());
    };
    if (p == 1) allowance.resends = 1;
    int silences = 0;
    for (;;) {
      if (aborted()) return stopped();
      answer = attempt();
      if (answer == WAIT_ACK) break;
      if (answer == WAIT_TIMEOUT) {
        if (++silences > WRITE_SILENCE_RESEND_LIMIT) break;
      } else {
        if (allowance.resends <= 0) break;
        --allowance.resends;
      }
    }
    result.wait_result = answer;
    // A piece that never got through fails the write: the closing logs it rather than asking
    // for the system's verdict on a program it did not receive whole.
    if (answer != WAIT_ACK) {
      result.first_block_refused = p == 0 && pieces.size() > 1 && answer != WAIT_TIMEOUT;
      break;
    }
  }
  if (aborted()) return stopped();
  result.logged =
      LogProgramResult(result.wait_result, request.reply_length, request.log_code, &result.reply);
  return result;
}

int Link::LogProgramResult(int last_wait_result, int reply_length, int program_code,
                           std::vector<uint8_t>* reply) {
  int first_logged = 0;
  auto log = [&](int code) {
    m_log.append(program_code, code);
    if (first_logged == 0) first_logged = code;
  };
  if (reply) reply->clear();
  if (last_wait_result != WAIT_ACK) {
    log(COMM_RESULT_SEND_ACK_NEVER_RECEIVED);
    return first_logged;
  }
  SendDleEot();
  if (WaitDleEnq(LINK_ACK_TIMEOUT_MS) != 1) {
    log(COMM_RESULT_SEND_ENQ_NEVER_RECEIVED);
    return first_logged;
  }
  SendDleAck();
  std::vector<uint8_t> answer(static_cast<size_t>(std::max(reply_length, 0)), 0);
  const int got =
      m_port.GetBuffer(answer.data(), static_cast<int>(answer.size()), WRITE_REPLY_READ_MS);
  answer.resize(static_cast<size_t>(got));
  // Judged only on bytes that arrived: a reply cut before its error bytes is not an acceptance.
  const bool marked_accepted = got > 2 && answer[2] == REPLY_ACCEPTED;
  const bool complete = got > 7;
  if (marked_accepted) SendDleAck();
  if (complete && answer[6] != WRITE_REPLY_NO_ERROR && answer[7] != WRITE_REPLY_NO_ERROR) {
    const auto previous = m_log.last();
    if (!(previous && previous->program == program_code &&
          previous->result == COMM_RESULT_UNSUPPORTED_PROGRAM))
      log(COMM_RESULT_UNSUPPORTED_PROGRAM);
    else if (first_logged == 0)
      first_logged = COMM_RESULT_UNSUPPORTED_PROGRAM;
  }
  if (complete &&
      (answer[6] == WRITE_REPLY_COMMAND_ERROR || answer[7] == WRITE_REPLY_COMMAND_ERROR))
    log(COMM_RESULT_COMMAND_ERROR);
  else if (!(marked_accepted && complete))
    log(COMM_RESULT_OTHER_SEND_ERROR);
  if (WaitDleEot(LINK_ACK_TIMEOUT_MS) != 1) log(COMM_RESULT_SEND_EOT_NEVER_RECEIVED);
  if (reply) *reply = std::move(answer);
  return first_logged;
}

}  // namespace qx::link
