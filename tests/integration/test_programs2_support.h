/*
 * Runs the program codecs against a simulated telephone system over a real link. A codec calls the
 * ProgramLink interface; the adapter here turns that call into link requests and hands back a
 * reply or one verdict per frame. The session struct owns the simulator, the link and the tables,
 * and the ProgramSession refers to them, so declaration order matters and that object must be
 * rebuilt whenever its tables are replaced. Tests have to check started before they use the line.
 */
#pragma once
// The program codecs over the real link against the simulated telephone system on a pty: a
// ProgramLink that carries the read requests and write calls through qx::link::Link, and a
// session of fresh tables and flags for one model.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/link/frame_coder.h"
#include "core/link/link.h"
#include "core/programs/call_programs.h"
#include "sim/simulator.h"

namespace qx::programs::test {

using Bytes = std::vector<std::uint8_t>;

// Holds the link by reference, so the link has to outlive this object.
class SimProgramLink : public ProgramLink {
 public:
  explicit SimProgramLink(qx::link::Link& link) : m_link(link) {}

  // The index travels as two bytes, high then low: 0x0102 goes out as 1 and 2. The buffer is
  // longer than the reply, so on READ_OK just the first replyLength() bytes are copied out; with
  // another result the reply stays empty and the code tells the outcome.
  ReadReply requestProgram(ProgramCode program, std::uint16_t index) override {
    std::vector<std::uint8_t> buffer(100000);
    int result =
        m_link.RequestProgram(program.high(), program.low(), static_cast<std::uint8_t>(index >> 8),
                              static_cast<std::uint8_t>(index & 0xFF), buffer, program.number);
    ReadReply out{result, {}};
    if (result == READ_OK)
      out.reply.assign(buffer.begin(),
                       buffer.begin() + static_cast<std::ptrdiff_t>(m_link.replyLength()));
    return out;
  }

  // Frames go out one by one in the order of the call, and a failed one does not stop those after
  // it, so verdicts[i] belongs to frames[i].
  WriteResult writeFrames(const WriteCall& call) override {
    WriteResult result;
    for (const WriteFrame& frame : call.frames) {
      FrameParts parts = splitFrame(call, frame, 0);
      qx::link::WriteRequest request;
      request.header = parts.head;
      request.data = call.runLength ? qx::link::CompressRepeats(parts.tail)
                                    : qx::link::uncodedData(parts.tail);
      // The shape depends on the coded length, so the data has to be coded before this line.
      request.shape = shape(call.form, request.data.size());
      request.reply_length = call.answerLength;
      request.log_code = call.logCode;
      shapes.push_back(request.shape);
      result.verdicts.push_back(m_link.WriteProgram(request).accepted() ? FrameVerdict::Accepted
                                                                        : FrameVerdict::Failed);
    }
    return result;
  }

  std::optional<int> lastLoggedProgram() const override { return m_link.commLog().lastProgram(); }
  void appendLog(int programCode, int resultCode) override {
    m_link.commLog().append(programCode, resultCode);
  }
  void postNotice(const std::string& text) override { notices.push_back(text); }

  std::vector<qx::link::WriteShape> shapes;
  std::vector<std::string> notices;

 private:
  // ChunkedIfLong switches at 255 coded bytes: 254 still go as a single frame, 255 go as chunks.
  // The other forms ignore the length.
  static qx::link::WriteShape shape(FrameForm form, std::size_t coded) {
    switch (form) {
      case FrameForm::Single:
        return qx::link::WriteShape::SingleFrame;
      case FrameForm::ChunkedIfLong:
        return coded < 255 ? qx::link::WriteShape::SingleFrame : qx::link::WriteShape::Chunks;
      case FrameForm::TwoBlock:
        return qx::link::WriteShape::TwoBlocks;
      case FrameForm::Chunked:
        return qx::link::WriteShape::Chunks;
    }
    // Reached just for a value outside the enumerators, which would otherwise leave the function
    // without a result.
    return qx::link::WriteShape::SingleFrame;
  }

  qx::link::Link& m_link;
};

// A simulated system of the given model, no logon needed, and the PC's link open on it.
struct Programs2SimSession {
  explicit Programs2SimSession(int model) {
    qx::sim::SimConfig config;
    config.model = model == MODEL_QX1000 ? "QX1000" : "QX2000";
    config.requireLogon = false;
    sim = std::make_unique<qx::sim::Simulator>(config);
    // The simulator starts first because the link opens the device path it provides; if the start
    // fails, the && leaves the link unopened.
    started = static_cast<bool>(sim->start()) && link->open(sim->devicePath()).ok();
    session->g_system_model = model;
  }
  ~Programs2SimSession() {
    // The PC's end of the line is released while the simulator still serves the other end.
    link->ReleaseSerialObjects();
    sim->stop();
  }
  Programs2SimSession(const Programs2SimSession&) = delete;
  Programs2SimSession& operator=(const Programs2SimSession&) = delete;

  // A fresh set of tables and flags on the same line (the PC after a restart).
  void freshTables() {
    db = std::make_unique<qx::core::SystemDatabase>();
    changes = std::make_unique<qx::core::ChangeFlags>();
    comm = std::make_unique<qx::core::CommState>();
    // Built last, since it refers to the objects just made; until then the old one refers to
    // tables already destroyed. The session flags, and with them the model, are kept.
    s = std::make_unique<ProgramSession>(
        ProgramSession{*db, *changes, *comm, *session, programLink});
  }

  std::unique_ptr<qx::sim::Simulator> sim;
  std::unique_ptr<qx::link::Link> link = std::make_unique<qx::link::Link>();
  bool started = false;
  std::unique_ptr<qx::core::SystemDatabase> db = std::make_unique<qx::core::SystemDatabase>();
  std::unique_ptr<qx::core::ChangeFlags> changes = std::make_unique<qx::core::ChangeFlags>();
  std::unique_ptr<qx::core::CommState> comm = std::make_unique<qx::core::CommState>();
  std::unique_ptr<qx::core::SessionFlags> session = std::make_unique<qx::core::SessionFlags>();
  // Binds to *link, so it must stay declared after link, and s after all the members it refers to.
  SimProgramLink programLink{*link};
  std::unique_ptr<ProgramSession> s =
      std::make_unique<ProgramSession>(ProgramSession{*db, *changes, *comm, *session, programLink});
};

}  // namespace qx::programs::test
