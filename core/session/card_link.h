#pragma once
// What the PC card conversations need of the serial link: the read exchange, the utility frame,
// the control-pair waits and the reply blocks. LinkCardLink carries them over the session's link;
// tests give a scripted fake. Each call may block for its time-out; the PC card dialog and the
// Utilities page call them off the window's thread, one conversation at a time, holding the line
// throughout. The window's thread may break the waits off meanwhile (the dialog's Cancel).
#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

namespace qx::link {
class Link;
}  // namespace qx::link

namespace qx::session {

using link::Link;

class CardLink {
 public:
  virtual ~CardLink() = default;
  // Held for a whole conversation, so that no transfer of the communication thread mixes in.
  virtual std::unique_lock<std::recursive_mutex> holdLine() { return {}; }
  // The access level granted at logon; every frame carries it.
  virtual int accessLevel() const = 0;
  // The read exchange of a whole program (index FF FF). Returns 0 and the decoded reply, or the
  // exchange's error code (1 to 5).
  virtual int ReadProgram(int program, std::vector<std::uint8_t>& reply) = 0;
  // Clears the input, sends DLE ENQ and takes its answer unexamined, sends the frame (DLE STX, the
  // body, DLE ETX, CRC), takes its answer, sends DLE EOT. True when the frame was answered with DLE
  // ACK.
  virtual bool SendUtilityFrame(std::span<const std::uint8_t> body) = 0;
  virtual bool WaitDleEnq(int timeout_ms) = 0;
  virtual bool WaitDleEot(int timeout_ms) = 0;
  virtual void SendDleAck() = 0;
  // One reply block, its DLE coding undone; false when none came whole with a good CRC.
  virtual bool ReadReplyBlock(std::vector<std::uint8_t>& block, int timeout_ms) = 0;
  // From any thread while a conversation runs: its wait in hand ends at once, and so does every
  // wait after it, unless its frame has gone out. From then the system may have the work (a save
  // or a reformat writes the card, a load restarts the system) and the conversation runs to its
  // end. True when broken off.
  virtual bool breakOff() { return false; }
  // The conversation in hand was broken off: its frame did not go out.
  virtual bool brokenOff() const { return false; }
  // Once the conversation has returned: the next one starts whole.
  virtual void conversationEnded() {}
};

// The card conversations over the session's link.
class LinkCardLink final : public CardLink {
 public:
  explicit LinkCardLink(Link& link);
  std::unique_lock<std::recursive_mutex> holdLine() override;
  int accessLevel() const override;
  int ReadProgram(int program, std::vector<std::uint8_t>& reply) override;
  bool SendUtilityFrame(std::span<const std::uint8_t> body) override;
  bool WaitDleEnq(int timeout_ms) override;
  bool WaitDleEot(int timeout_ms) override;
  void SendDleAck() override;
  bool ReadReplyBlock(std::vector<std::uint8_t>& block, int timeout_ms) override;
  bool breakOff() override;
  bool brokenOff() const override;
  void conversationEnded() override;

 private:
  Link& m_link;
  mutable std::mutex m_breakMutex;  // the break and the frame's going out, one after the other
  bool m_broken = false;
  bool m_frameSent = false;
};

}  // namespace qx::session
