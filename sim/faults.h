#pragma once
// Scripted misbehaviour of the simulated system. Tests arm a fault before the exchange it
// should hit; the simulator consults it each time it is about to answer. Safe to use from any
// thread.
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "sim/clock.h"

namespace qx::sim {

// The points at which the system answers the PC.
enum class Step {
  Any,
  Echo,        // console echo of a typed character
  Prompt,      // "\r\n>" after ESC or a command
  BaudChange,  // what follows "baud d": the optional "Boot" banner
  Inform,      // "inform" and the 80-byte identity
  LineGrant,   // DLE ACK to the PC's DLE ENQ
  FrameAck,    // DLE ACK (or NAK) to a frame or block
  SystemEnq,   // DLE ENQ after the PC's DLE EOT: the answer is ready
  LogonReply,
  ReplyBlock,  // a block of a read reply
  WriteAnswer,
  UtilityReply,    // also the first answer of a card save or reformat
  CardCompletion,  // DLE ENQ and answer when a card save or reformat has finished
  ClosingEot,      // the system's DLE EOT that ends an exchange
  ModemReply,      // echo and "OK"
  ModemConnect,    // "CONNECT ..." or "NO CARRIER"
};

inline constexpr int kAlways = -1;

struct WriteAnswer {
  bool accepted = true;        // wire byte 2 'A', else 'F'
  std::uint8_t error6 = 0xFF;  // wire bytes 6 and 7: 0xFF no error, 0x0F command error
  std::uint8_t error7 = 0xFF;
};

// What to do with one answer.
struct FaultDecision {
  bool dropLine = false;
  bool silent = false;
  SimDuration delay{};
  std::optional<std::size_t> keepBytes;
  bool badCrc = false;
  std::optional<std::vector<std::uint8_t>> noise;  // what arrives in place of the answer
};

class Faults {
 public:
  // Frame kinds filter the rules: 'P' logon, 'R' read, 'W' write, 'O' utility, 'T' end of
  // session; 0 matches every kind. The kind of SystemEnq, the answers and ClosingEot is the
  // kind of the exchange they belong to.
  void nak(int frames);  // NAK the next frames although their CRC is right
  void silence(Step step, int times = 1, std::uint8_t kind = 0);
  void delay(Step step, SimDuration by, int times = 1, std::uint8_t kind = 0);
  void shortAnswer(Step step, std::size_t keepBytes, int times = 1, std::uint8_t kind = 0);
  void badCrc(int frames);  // the next frames the system sends carry a wrong CRC
  // Noise on the line: what the PC sent before the step's answer did not reach the system whole,
  // so it does not answer (as under silence), and these bytes arrive in place of the answer.
  void noise(Step step, std::vector<std::uint8_t> junk, int times = 1, std::uint8_t kind = 0);
  // Hang up (close the line) the occurrence-th time the step is reached, before answering.
  void dropLine(Step step, int occurrence = 1, std::uint8_t kind = 0);
  // Hang up instead of answering the first read of the program (at the index, or at any index
  // with kAnyIndex), however many reads came before it: a test keyed on the program does not
  // depend on how often a slow machine made the PC ask again.
  static constexpr int kAnyIndex = -1;
  void dropLineOnRead(int program, int index = kAnyIndex);
  void refuseReads(std::uint8_t reason, int times = 1);  // 'F' replies with this reason
  // The same for the next reads of the program at the index only, whatever is read between;
  // with kAlways every such read until clear(): a program the system never gives.
  void refuseRead(int program, int index, std::uint8_t reason, int times = 1);
  void writeAnswer(WriteAnswer answer, int times = 1);
  // The answer to the next writes of the program only, whatever is written between; with
  // kAlways every such write until clear(): a program the system never takes.
  void writeAnswer(int program, WriteAnswer answer, int times = 1);
  void utilityResult(std::uint8_t result, int times = 1);
  void clear();

  // Used by the simulator.
  FaultDecision decide(Step step, std::uint8_t kind, bool isFrame);
  bool takeNak();
  std::optional<std::uint8_t> takeReadRefusal();
  std::optional<std::uint8_t> takeReadRefusal(int program, int index);
  // True once for the read that dropLineOnRead named.
  bool takeReadDrop(int program, int index);
  std::optional<WriteAnswer> takeWriteAnswer();
  std::optional<WriteAnswer> takeWriteAnswer(int program);
  std::optional<std::uint8_t> takeUtilityResult();

 private:
  enum class Kind { Silence, Delay, Short, Drop, Noise };
  struct Rule {
    Kind kind;
    Step step;
    std::uint8_t frameKind;
    int remaining;  // answers still affected; kAlways for all
    int skip = 0;   // matches to let pass first (dropLine's occurrence)
    SimDuration delay{};
    std::size_t keep = 0;
    std::vector<std::uint8_t> junk{};
  };
  template <typename T>
  struct Counted {
    T value;
    int remaining;
  };
  template <typename T>
  static std::optional<T> take(std::vector<Counted<T>>& list);
  static bool consume(int& remaining);

  std::mutex m_mutex;
  std::vector<Rule> m_rules;
  int m_naks = 0;
  int m_badCrcs = 0;
  std::vector<Counted<std::uint8_t>> m_readRefusals;
  std::vector<Counted<WriteAnswer>> m_writeAnswers;
  std::vector<Counted<std::uint8_t>> m_utilityResults;
  std::vector<std::pair<int, int>> m_readDrops;  // (program, index)
  struct KeyedRefusal {
    int program;
    int index;
    std::uint8_t reason;
    int remaining;
  };
  std::vector<KeyedRefusal> m_keyedRefusals;
  struct KeyedAnswer {
    int program;
    WriteAnswer answer;
    int remaining;
  };
  std::vector<KeyedAnswer> m_keyedAnswers;
};

}  // namespace qx::sim
