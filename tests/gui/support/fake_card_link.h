#pragma once
// A PC card link for widget tests: answers from a script and records every call as a short
// text ("frame 4f00...", "enq 20000", "ack", "flush", "get 10", "eot 20000", "read 9906").
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <deque>
#include <mutex>

#include "gui/dialogs/comm/card_link.h"

namespace qx::test {

class FakeCardLink final : public gui::CardLink {
 public:
  // Script.
  int read_result = 0;
  QByteArray directory;  // the decoded 9906 reply
  bool frame_acknowledged = true;
  std::deque<bool> enq;            // answers of WaitDleEnq; true when they run out
  std::deque<bool> eot;            // answers of WaitDleEot; true when they run out
  std::deque<QByteArray> replies;  // answers of GetBuffer, in order; empty when they run out
  std::uint8_t level = 3;

  std::uint8_t accessLevel() const override { return level; }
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
  void RXFlush() override { record("flush"); }
  int GetBuffer(std::uint8_t* buffer, int count, int) override {
    record(QString("get %1").arg(count));
    if (replies.empty()) return 0;
    const QByteArray r = replies.front();
    replies.pop_front();
    const int n = std::min<int>(count, static_cast<int>(r.size()));
    std::copy_n(r.constData(), n, reinterpret_cast<char*>(buffer));
    return n;
  }

  // Record.
  QStringList calls;
  std::vector<QByteArray> frames;

  // A reply whose byte `index` is `value` (the other bytes zero).
  static QByteArray reply(int length, int index, std::uint8_t value) {
    QByteArray r(length, '\0');
    r[index] = static_cast<char>(value);
    return r;
  }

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
};

}  // namespace qx::test
