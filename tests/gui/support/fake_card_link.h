#pragma once
// A PC card link for widget tests: answers from a script and records every call as a short
// text ("frame 4f00...", "enq 20000", "ack", "block", "eot 20000", "read 9906").
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <deque>
#include <mutex>

#include "core/session/card_link.h"

namespace qx::test {

class FakeCardLink final : public session::CardLink {
 public:
  // Script.
  int read_result = 0;
  QByteArray directory;  // the decoded 9906 reply
  bool frame_acknowledged = true;
  std::deque<bool> enq;            // answers of WaitDleEnq; true when they run out
  std::deque<bool> eot;            // answers of WaitDleEot; true when they run out
  std::deque<QByteArray> replies;  // reply blocks, in order; none when they run out
  int level = 3;

  // Record.
  QStringList calls;
  std::vector<QByteArray> frames;
  int holds = 0;  // conversations that held the line

  std::unique_lock<std::recursive_mutex> holdLine() override {
    ++holds;
    return std::unique_lock<std::recursive_mutex>(m_line);
  }
  int accessLevel() const override { return level; }
  int ReadProgram(int program, std::vector<std::uint8_t>& reply) override {
    record(QString("read %1").arg(program));
    reply.assign(directory.begin(), directory.end());
    return read_result;
  }
  bool SendUtilityFrame(std::span<const std::uint8_t> body) override {
    QByteArray bytes(reinterpret_cast<const char*>(body.data()),
                     static_cast<qsizetype>(body.size()));
    record("frame " + QString::fromLatin1(bytes.toHex()));
    frames.push_back(bytes);
    return frame_acknowledged;
  }
  bool WaitDleEnq(int timeout_ms) override {
    record(QString("enq %1").arg(timeout_ms));
    return next(enq);
  }
  bool WaitDleEot(int timeout_ms) override {
    record(QString("eot %1").arg(timeout_ms));
    return next(eot);
  }
  void SendDleAck() override { record("ack"); }
  bool ReadReplyBlock(std::vector<std::uint8_t>& block, int) override {
    record("block");
    block.clear();
    if (replies.empty()) return false;
    const QByteArray r = replies.front();
    replies.pop_front();
    block.assign(r.begin(), r.end());
    return true;
  }

  // The start reply of card work ('A' or 'F', level, 00, operation, result) and its completion.
  static QByteArray startReply(int op, std::uint8_t result) {
    QByteArray r;
    r += result == 0xFF ? 'A' : 'F';
    r += char(3);
    r += char(0);
    r += char(op);
    r += char(result);
    r += char(0xFF);
    return r;
  }
  static QByteArray completion(std::uint8_t result) { return QByteArray(2, char(result)); }

 private:
  void record(const QString& call) {
    std::lock_guard lock(m_mutex);
    calls << call;
  }
  static bool next(std::deque<bool>& q) {
    if (q.empty()) return true;
    const bool v = q.front();
    q.pop_front();
    return v;
  }
  std::mutex m_mutex;
  std::recursive_mutex m_line;
};

}  // namespace qx::test
