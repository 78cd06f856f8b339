#pragma once
// A scripted stand-in for the serial link and small builders of reply records, shared by
// the program codec tests.
#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/programs/program_spec.h"

namespace qx::programs::test {

inline Bytes bytesOf(std::initializer_list<int> values) {
  Bytes out;
  for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
  return out;
}

inline Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline Bytes repeated(std::size_t n, int value) {
  return Bytes(n, static_cast<std::uint8_t>(value));
}

// Item number, length (ItemNumber encoding) and data.
inline Bytes item(unsigned number, const Bytes& data) {
  Bytes out;
  appendItemNumber(out, number);
  appendItemNumber(out, static_cast<unsigned>(data.size()));
  return out + data;
}

inline Bytes groupStart(unsigned group) {
  Bytes out;
  appendItemNumber(out, group);
  return out;
}

inline const Bytes kGroupEnd = {0xFF, 0xFF};

// A successful reply record: status byte 'R' and header padding, then the stream.
inline Bytes reply(std::size_t header, const Bytes& stream) {
  Bytes out(header, 0x00);
  out[0] = 'R';
  return out + stream;
}

inline Bytes refusal(int reason) {
  Bytes out = {REPLY_FAILED, 0, 0, 0, static_cast<std::uint8_t>(reason), 0};
  return out;
}

class FakeProgramLink : public ProgramLink {
 public:
  struct Request {
    int program;
    std::uint16_t index;
  };

  // Replies are served in order for their program and index; without one the read fails.
  void addReply(int program, std::uint16_t index, ReadReply r) {
    m_replies[{program, index}].push_back(std::move(r));
  }
  void addReply(int program, std::uint16_t index, Bytes bytes) {
    addReply(program, index, ReadReply{REQUEST_RESULT_OK, std::move(bytes)});
  }
  void addWholeReply(int program, Bytes bytes) {
    addReply(program, PROGRAM_INDEX_WHOLE, std::move(bytes));
  }
  // Verdicts for the next write calls; without one every frame is accepted.
  void addWriteVerdicts(std::vector<FrameVerdict> v) { m_verdicts.push_back(std::move(v)); }

  ReadReply requestProgram(ProgramCode program, std::uint16_t index) override {
    requests.push_back({program.number, index});
    auto it = m_replies.find({program.number, index});
    if (it == m_replies.end() || it->second.empty()) {
      appendLog(program.number, COMM_RESULT_READ_ACK_ERROR);
      return ReadReply{REQUEST_RESULT_ENQ_NOT_ACKNOWLEDGED, {}};
    }
    ReadReply r = std::move(it->second.front());
    it->second.pop_front();
    if (r.result != REQUEST_RESULT_OK) appendLog(program.number, COMM_RESULT_READ_ACK_ERROR);
    return r;
  }

  WriteResult writeFrames(const WriteCall& call) override {
    calls.push_back(call);
    WriteResult result;
    std::vector<FrameVerdict> verdicts;
    if (!m_verdicts.empty()) {
      verdicts = std::move(m_verdicts.front());
      m_verdicts.pop_front();
    }
    for (std::size_t i = 0; i < call.frames.size(); ++i) {
      FrameVerdict v = i < verdicts.size() ? verdicts[i] : FrameVerdict::Accepted;
      if (v != FrameVerdict::Accepted) appendLog(call.logCode, COMM_RESULT_SEND_ACK_NEVER_RECEIVED);
      result.verdicts.push_back(v);
    }
    return result;
  }

  std::optional<int> lastLoggedProgram() const override {
    if (log.empty()) return std::nullopt;
    return log.back().first;
  }
  void appendLog(int programCode, int resultCode) override {
    log.emplace_back(programCode, resultCode);
  }

  std::vector<Request> requests;
  std::vector<WriteCall> calls;
  std::vector<std::pair<int, int>> log;

 private:
  std::map<std::pair<int, std::uint16_t>, std::deque<ReadReply>> m_replies;
  std::deque<std::vector<FrameVerdict>> m_verdicts;
};

// Fresh tables, flags and link for one test; the database lives on the heap.
struct ProgramFixture {
  std::unique_ptr<qx::core::SystemDatabase> db = std::make_unique<qx::core::SystemDatabase>();
  std::unique_ptr<qx::core::SessionFlags> flags = std::make_unique<qx::core::SessionFlags>();
  FakeProgramLink link;
  ProgramSession session{*db, *flags, link};
};

}  // namespace qx::programs::test
