#pragma once
// The binary link as the telephone system runs it: the line request (DLE ENQ / DLE ACK), frames
// acknowledged or refused, and after the PC's DLE EOT the system's DLE ENQ and its answer.
// Logon, reads from the store, writes into it, utilities, the PC card and the end of session.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sim/faults.h"
#include "sim/line.h"
#include "sim/pc_card.h"
#include "sim/program_store.h"
#include "sim/sim_config.h"
#include "sim/sim_log.h"

namespace qx::sim {

class SystemLink {
 public:
  SystemLink(const SimConfig& config, Line& line, ProgramStore& store, Faults& faults, SimLog& log);

  void onControl(std::uint8_t control);
  void onFrame(ReceivedFrame frame);
  // Forget the exchange in hand and end the session.
  void reset();

  bool sessionActive() const { return m_session; }
  int accessLevel() const { return m_session ? m_level : -1; }

  // The decoded reply record of a read request, as the store holds it.
  Bytes readRecord(int program, std::uint16_t index, std::uint8_t level) const;

 private:
  enum class Await {
    Nothing,
    MoreBlocks,   // a write whose last block has not come yet
    Eot,          // the PC's DLE EOT after an acknowledged frame
    Ack,          // the PC's DLE ACK to the system's DLE ENQ
    ReplyBlocks,  // DLE ACK or NAK to a reply block
    FinalAck,     // DLE ACK to an accepted logon or write answer
    UtilityFinalAck,
    CardStartAck,       // DLE ACK to the start reply of a card save or reformat
    CardCompletionAck,  // DLE ACK to the DLE ENQ of the completion
    CardFinalAck,
  };
  enum class Then { Nothing, Restart, InitializeRestart, CardWork, CardLoad };

  void clearExchange();
  void endSession();
  void finish();
  void expectEot(std::uint8_t kind, std::vector<Bytes> answer);
  void prepareLogon(const Bytes& body);
  void prepareRead(const Bytes& body);
  void prepareWrite();
  void prepareUtility(const Bytes& body);
  void sendAnswer();
  std::uint8_t utility(const Bytes& body, std::uint8_t op, std::size_t& replyLength);
  bool levelRefused(std::uint8_t level) const;

  const SimConfig& m_config;
  Line& m_line;
  ProgramStore& m_store;
  Faults& m_faults;
  SimLog& m_log;
  PcCard m_card;

  bool m_session = false;
  int m_level = 0;
  std::string m_sessionPassword;
  bool m_phoneProgramming;

  Await m_await = Await::Nothing;
  std::uint8_t m_kind = 0;
  std::vector<Bytes> m_answer;  // one frame, or the blocks of a read reply
  std::size_t m_block = 0;
  bool m_answerAccepted = true;
  Then m_then = Then::Nothing;
  Bytes m_writeBody;
  Bytes m_cardCompletion;
  int m_cardLocation = 0;
  std::string m_cardPassword;
};

}  // namespace qx::sim
