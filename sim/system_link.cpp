/*
 * Holds the system's end of one exchange at a time as a state machine driven by frames and control
 * characters. onFrame acknowledges a request, lets a prepare method carry it out or put it off,
 * and leaves the encoded answer in m_answer. onControl then walks the answer out: the PC's EOT
 * brings the ENQ, its ACK brings sendAnswer, and later ACKs lead to finish. m_await tells
 * onControl what an EOT, ACK or NAK means at that moment, and m_then holds an effect, such as a
 * restart, that is put off past the preparation. A new ENQ clears the exchange but leaves the
 * session.
 */
#include "sim/system_link.h"

#include <algorithm>

#include "sim/reply_layout.h"
#include "sim/stored_records.h"

namespace qx::sim {

using namespace ctl;

namespace {

constexpr std::size_t kPasswordField = 8;
constexpr std::uint8_t kRefusedPassword = 0xFF;
constexpr std::uint8_t kRefusedPhoneProgramming = 0x02;
constexpr std::uint8_t kReadAbort = 0xFF;
constexpr std::uint8_t kReadAccessDenied = 0x20;
constexpr std::uint8_t kUtilityOk = 0xFF;
constexpr std::uint8_t kUtilityInvalidPassword = 0x0E;
constexpr std::uint8_t kUtilityFailed = 0x0F;
constexpr std::uint8_t kUtilityAccessLevel = 0x20;
constexpr std::uint8_t kCommandError = 0x0F;
constexpr std::size_t kUtilityReplyLength = 10;
constexpr std::size_t kReformatReplyLength = 44;

// A zero-padded text field as the text it holds.
std::string fieldText(const Bytes& body, std::size_t offset, std::size_t width) {
  std::string text;
  // Stops at the first zero or at the end of the body, whichever comes first, so a short body
  // gives a shorter text: offset 4 and width 8 on a 6-byte body read at most two characters.
  for (std::size_t i = offset; i < offset + width && i < body.size() && body[i] != 0; ++i) {
    text.push_back(static_cast<char>(body[i]));
  }
  return text;
}

}  // namespace

SystemLink::SystemLink(const SimConfig& config, Line& line, ProgramStore& store, Faults& faults,
                       SimLog& log)
    : m_config(config),
      m_line(line),
      m_store(store),
      m_faults(faults),
      m_log(log),
      m_card(config),
      m_phoneProgramming(config.phoneProgramming) {}

// Leaves the session and the m_card fields alone; a card load or completion sets its own fields
// again before they are used.
void SystemLink::clearExchange() {
  m_await = Await::Nothing;
  m_kind = 0;
  m_answer.clear();
  m_block = 0;
  m_answerAccepted = true;
  m_then = Then::Nothing;
  m_writeBody.clear();
}

// m_level may keep its old value, because levelRefused and accessLevel look at m_session first.
void SystemLink::endSession() {
  clearExchange();
  m_session = false;
  m_sessionPassword.clear();
}

void SystemLink::reset() { endSession(); }

bool SystemLink::levelRefused(std::uint8_t level) const {
  // The level must equal the one logged on with; a lower one is refused as well. Without
  // requireLogon no level is refused.
  return m_config.requireLogon && (!m_session || level != m_level);
}

// The answer needs at least one frame, since sendAnswer takes the front one. m_then is left as it
// is because prepareUtility sets it before calling here.
void SystemLink::expectEot(std::uint8_t kind, std::vector<Bytes> answer) {
  m_kind = kind;
  m_answer = std::move(answer);
  m_block = 0;
  m_await = Await::Eot;
}

void SystemLink::onFrame(ReceivedFrame frame) {
  // Taken before anything changes m_await: a later block of a write has no header, so its first
  // byte is data and must not be read as a kind.
  const bool continuation = m_await == Await::MoreBlocks;
  frame.continuation = continuation;
  const std::uint8_t kind = continuation ? 'W' : frame.kind();
  const bool known =
      continuation || kind == 'P' || kind == 'R' || kind == 'W' || kind == 'O' || kind == 'T';
  const bool etbAllowed = continuation || kind == 'W';
  const bool good =
      frame.crcOk && frame.wellFormed && known && (frame.terminator == ETX || etbAllowed);
  m_log.addFrame(frame);
  // takeNak is asked only about a good frame, so a frame refused on its own account does not use
  // up a scripted NAK. m_await stays as it was, which lets the repeated block still count as a
  // continuation.
  if (!good || m_faults.takeNak()) {
    // A refused block of a write is sent again; the blocks before it stand.
    m_line.send(Step::FrameAck, kind, controlPair(NAK));
    return;
  }
  // If the ACK could not be sent, the frame is not acted on and the exchange in hand stays
  // unchanged.
  if (!m_line.send(Step::FrameAck, kind, controlPair(ACK))) return;

  if (continuation) {
    m_writeBody.insert(m_writeBody.end(), frame.data.begin(), frame.data.end());
    if (frame.terminator == ETX) prepareWrite();
    return;
  }
  // Comes after the continuation branch, because clearing earlier would throw away the blocks
  // gathered in m_writeBody.
  clearExchange();
  switch (kind) {
    case 'P':
      prepareLogon(frame.data);
      break;
    case 'R':
      prepareRead(frame.data);
      break;
    case 'W':
      m_writeBody = std::move(frame.data);
      if (frame.terminator == ETB) {
        m_kind = 'W';
        m_await = Await::MoreBlocks;
      } else {
        prepareWrite();
      }
      break;
    case 'O':
      prepareUtility(frame.data);
      break;
    case 'T':
      endSession();
      break;
    default:
      break;
  }
}

void SystemLink::onControl(std::uint8_t control) {
  m_log.addControl(control);
  switch (control) {
    case ENQ:
      // A line request always starts afresh: the PC gave up whatever was in hand.
      clearExchange();
      m_line.send(Step::LineGrant, 0, controlPair(ACK));
      return;
    case EOT:
      if (m_await != Await::Eot) return;
      if (m_then == Then::CardLoad) {
        // A card that cannot be loaded leaves both the store and the session as they were, and the
        // PC is sent nothing in either case.
        if (auto data = m_card.load(m_cardLocation, m_cardPassword)) {
          m_store.restore(std::move(*data));
          endSession();  // the system restarts on the loaded database
        } else {
          clearExchange();
        }
        return;
      }
      if (m_config.restartAtOnce &&
          (m_then == Then::Restart || m_then == Then::InitializeRestart)) {
        finish();  // the restart, before the answer could be said
        return;
      }
      // If the line fails here, the exchange is dropped together with m_then, so a restart still
      // pending does not take place.
      if (m_line.send(Step::SystemEnq, m_kind, controlPair(ENQ))) {
        m_await = Await::Ack;
      } else {
        clearExchange();
      }
      return;
    case NAK:
      // Only a block of a read reply is repeated, and m_block does not move. A NAK in another
      // state is ignored.
      if (m_await == Await::ReplyBlocks) {
        m_line.send(Step::ReplyBlock, m_kind, m_answer[m_block], true);
      }
      return;
    case ACK:
      break;
    default:
      return;
  }

  switch (m_await) {
    case Await::Ack:
      sendAnswer();
      break;
    case Await::ReplyBlocks:
      // With three blocks, sendAnswer has sent block 0; the first two ACKs send blocks 1 and 2,
      // and the third raises m_block to 3 and closes the exchange.
      if (++m_block < m_answer.size()) {
        m_line.send(Step::ReplyBlock, m_kind, m_answer[m_block], true);
      } else {
        m_line.send(Step::ClosingEot, m_kind, controlPair(EOT));
        finish();
      }
      break;
    case Await::FinalAck:
      m_line.send(Step::ClosingEot, m_kind, controlPair(EOT));
      finish();
      break;
    // These two endings send no closing EOT, unlike the logon, read and write answers.
    case Await::UtilityFinalAck:
    case Await::CardFinalAck:
      finish();
      break;
    // The start reply is closed first, then the system asks for the line again after cardWorkTime.
    // The completion frame itself waits for the ACK to that second ENQ.
    case Await::CardStartAck:
      m_line.send(Step::ClosingEot, m_kind, controlPair(EOT));
      m_line.send(Step::CardCompletion, m_kind, controlPair(ENQ), false, m_config.cardWorkTime);
      m_await = Await::CardCompletionAck;
      break;
    case Await::CardCompletionAck:
      m_line.send(Step::CardCompletion, m_kind, encodeFrame(m_cardCompletion, ETX, false), true);
      m_await = Await::CardFinalAck;
      break;
    default:
      break;
  }
}

void SystemLink::sendAnswer() {
  switch (m_kind) {
    case 'P':
      m_line.send(Step::LogonReply, m_kind, m_answer.front(), true);
      m_await = Await::FinalAck;
      break;
    case 'R':
      m_line.send(Step::ReplyBlock, m_kind, m_answer.front(), true);
      m_await = Await::ReplyBlocks;
      break;
    case 'W':
      m_line.send(Step::WriteAnswer, m_kind, m_answer.front(), true);
      if (m_answerAccepted) {
        m_await = Await::FinalAck;
      } else {
        // The PC acknowledges only an accepted answer; it waits for the DLE EOT either way.
        m_line.send(Step::ClosingEot, m_kind, controlPair(EOT));
        finish();
      }
      break;
    case 'O':
      m_line.send(Step::UtilityReply, m_kind, m_answer.front(), true);
      // A pending restart also waits in UtilityFinalAck, so it happens in finish, after the PC has
      // acknowledged the reply.
      m_await = m_then == Then::CardWork ? Await::CardStartAck : Await::UtilityFinalAck;
      break;
    default:
      clearExchange();
      break;
  }
}

void SystemLink::finish() {
  // Copied first, because clearExchange sets m_then back to Nothing.
  const Then then = m_then;
  clearExchange();
  if (then == Then::InitializeRestart) m_store.clear();
  if (then == Then::Restart || then == Then::InitializeRestart) endSession();
}

void SystemLink::prepareLogon(const Bytes& body) {
  // Both bytes must be FF to override; one alone does not count.
  const bool override = body.size() >= 4 && body[2] == 0xFF && body[3] == 0xFF;
  const std::string typed = fieldText(body, 4, kPasswordField);
  std::optional<int> level;
  // The body must reach the end of the password field, 4 + 8 = 12 bytes; a shorter one is answered
  // as a wrong password.
  if (body.size() >= 4 + kPasswordField) {
    for (const auto& [candidate, password] : m_config.passwords) {
      // A configured password longer than the field is compared by its first 8 characters, and the
      // first match in the order of m_config.passwords decides the level.
      if (password.substr(0, kPasswordField) == typed) {
        level = candidate;
        break;
      }
    }
  }
  Bytes reply;
  if (!level) {
    reply = logonReplyBody(false, 0, kRefusedPassword, m_config.voiceMailPorts);
  } else if (m_phoneProgramming && !override) {
    reply = logonReplyBody(false, 0, kRefusedPhoneProgramming, m_config.voiceMailPorts);
  } else {
    if (override) m_phoneProgramming = false;  // the handset programmer is put off
    m_session = true;
    m_level = *level;
    // Kept for the initialise and reset utility, which asks for the same password again.
    m_sessionPassword = typed;
    reply = logonReplyBody(true, static_cast<std::uint8_t>(*level), 0x00, m_config.voiceMailPorts);
  }
  expectEot('P', {encodeFrame(reply, ETX, false)});
}

Bytes SystemLink::readRecord(int program, std::uint16_t index, std::uint8_t level) const {
  // The card directory stands in only while the store holds neither a whole-program record nor an
  // indexed one for 9906; a stored record takes precedence.
  if (index == ProgramStore::kWhole && program == 9906 && !m_store.find(program, index) &&
      m_store.indexed(program).empty()) {
    return readReplyRecord(program, index, level, m_card.directory());
  }
  return storedReadRecord(m_store, program, index, level);
}

void SystemLink::prepareRead(const Bytes& body) {
  const std::uint8_t level = body.size() > 1 ? body[1] : 0;
  const int program = body.size() >= 4 ? programFromBcd(body[2], body[3]) : -1;
  // A read is exactly six bytes: kind, level, two of program and two of index, high byte first, so
  // index bytes 01 2C mean 300.
  const bool wellFormed = body.size() == 6 && program >= 0;
  const auto index = wellFormed ? static_cast<std::uint16_t>((body[4] << 8) | body[5]) : 0;
  Bytes record;
  std::optional<std::uint8_t> keyed;
  // The order matters: a request refused for its level uses up no scripted refusal, and the
  // refusal keyed by program and index comes last because it needs both to be valid. A program of
  // -1 goes into a refusal as 0.
  if (levelRefused(level)) {
    record = refusedReplyRecord(std::max(program, 0), level, kReadAccessDenied);
  } else if (auto reason = m_faults.takeReadRefusal()) {
    record = refusedReplyRecord(std::max(program, 0), level, *reason);
  } else if (!wellFormed) {
    record = refusedReplyRecord(std::max(program, 0), level, kReadAbort);
  } else if ((keyed = m_faults.takeReadRefusal(program, index))) {
    record = refusedReplyRecord(program, level, *keyed);
  } else {
    // The line drops where the system would have said its answer is ready.
    if (m_faults.takeReadDrop(program, index)) m_faults.dropLine(Step::SystemEnq, 1, 'R');
    record = readRecord(program, index, level);
  }
  expectEot('R', encodeReply(record, m_config.replyBlockBytes, m_config.replyRunLength));
}

void SystemLink::prepareWrite() {
  const Bytes body = std::move(m_writeBody);
  m_writeBody.clear();
  const std::uint8_t level = body.size() > 1 ? body[1] : 0;
  const int program = body.size() >= 6 ? programFromBcd(body[2], body[3]) : -1;
  const std::size_t answerLength = writeAnswerLength(program, m_config.model == "QX1000");
  WriteAnswer answer;
  if (levelRefused(level)) {
    // The level is checked before the scripted answers, so a write refused for it leaves them for
    // a later one.
    answer = {false, kReadAccessDenied, 0xFF};
  } else if (auto scripted = m_faults.takeWriteAnswer()) {
    answer = *scripted;
  } else if (auto keyed = program >= 0 ? m_faults.takeWriteAnswer(program) : std::nullopt) {
    answer = *keyed;
  } else if (program < 0) {
    answer = {false, kCommandError, kCommandError};
  }
  // A program of 0 or more implies at least six bytes, which makes the index and the data start
  // below valid. An accepting scripted answer to an unreadable program therefore stores nothing. A
  // body of exactly six bytes stores an empty record.
  if (answer.accepted && program >= 0) {
    const auto index = static_cast<std::uint16_t>((body[4] << 8) | body[5]);
    // Stored before the answer is sent and not undone if the exchange breaks off afterwards.
    m_store.put(program, index, Bytes(body.begin() + 6, body.end()));
    shareNames(m_store, program, index);
  }
  m_answerAccepted = answer.accepted;
  expectEot('W', {encodeFrame(writeAnswerBody(level, answer.accepted, answer.error6, answer.error7,
                                              answerLength),
                              ETX, false)});
}

// Carries out the utility, or sets m_then for what must follow the exchange, and returns the
// result byte. The arguments start at byte 4; replyLength is changed only by the reformat.
std::uint8_t SystemLink::utility(const Bytes& body, std::uint8_t op, std::size_t& replyLength) {
  switch (op) {
    case 0:  // initialise (FF) or reset (00) the system
      if (body.size() < 5 + kPasswordField) return kUtilityFailed;
      if (fieldText(body, 5, kPasswordField) != m_sessionPassword) return kUtilityInvalidPassword;
      // Only noted here: finish clears the store or ends the session later. A byte other than FF
      // means a plain reset.
      m_then = body[4] == 0xFF ? Then::InitializeRestart : Then::Restart;
      return kUtilityOk;
    case 1: {  // card save
      // The location is byte 4, a 15-byte text fills 5 to 19 and the password 20 to 27, so 28
      // bytes are needed.
      if (body.size() < 20 + kPasswordField) return kUtilityFailed;
      // Set even if the save fails, because the PC is still led through the completion, which then
      // carries the failure.
      m_then = Then::CardWork;
      const std::uint8_t result = m_card.save(
          body[4], fieldText(body, 5, 15), fieldText(body, 20, kPasswordField), m_store.snapshot());
      m_cardCompletion =
          cardCompletionBody(result == PcCard::kResultStarted ? kUtilityOk : PcCard::kResultFailed);
      return result;
    }
    case 2:  // card load: the PC reads no answer; the system loads once the PC's DLE EOT came
      m_then = Then::CardLoad;
      // A missing location byte becomes -1. The load itself runs in onControl, which returns
      // before the answer prepared for this utility could be sent.
      m_cardLocation = body.size() > 4 ? body[4] : -1;
      m_cardPassword = fieldText(body, 5, kPasswordField);
      return kUtilityOk;
    case 3: {  // card reformat
      replyLength = kReformatReplyLength;
      m_then = Then::CardWork;
      const std::uint8_t result = m_card.reformat(fieldText(body, 4, kPasswordField));
      m_cardCompletion =
          cardCompletionBody(result == PcCard::kResultStarted ? kUtilityOk : PcCard::kResultFailed);
      return result;
    }
    case 4:  // toll restriction and caller-ID code tables emptied
      // Takes effect at once, before the reply, unlike the restart and the card load.
      for (int program : {601, 602, 603, 604, 605, 606, 1303, 1304, 1305}) m_store.erase(program);
      return kUtilityOk;
    case 5:  // reset a station port, by extension number
      return body.size() >= 6 ? kUtilityOk : kUtilityFailed;
    case 7:  // caller-ID log emptied
      return kUtilityOk;
    default:
      return kUtilityFailed;
  }
}

void SystemLink::prepareUtility(const Bytes& body) {
  const std::uint8_t level = body.size() > 1 ? body[1] : 0;
  // A body too short to name a utility gets FF, which utility answers as failed.
  const std::uint8_t op = body.size() > 3 ? body[3] : 0xFF;
  std::size_t replyLength = kUtilityReplyLength;
  std::uint8_t result;
  if (levelRefused(level)) {
    result = kUtilityAccessLevel;
  } else if (auto scripted = m_faults.takeUtilityResult()) {
    result = *scripted;
    if (op == 1 || op == 3) {
      m_then = Then::CardWork;
      m_cardCompletion = cardCompletionBody(result == kUtilityOk ? kUtilityOk : kUtilityFailed);
      if (op == 3) replyLength = kReformatReplyLength;
    }
  } else {
    result = utility(body, op, replyLength);
  }
  // A failed result must leave no effect pending, except the card work, whose completion follows
  // either way.
  if (result != kUtilityOk && m_then != Then::CardWork) m_then = Then::Nothing;
  const bool card = op == 1 || op == 2 || op == 3;
  if (m_config.utilityReplyTenBytes && !card) {
    // This form is written out as wire bytes and has no CRC, so it does not go through
    // encodeFrame.
    expectEot('O', {Bytes{DLE, STX, 'O', level, 0x00, op, result, 0xFF, DLE, ETX}});
    return;
  }
  expectEot('O', {encodeFrame(utilityReplyBody(level, op, result, replyLength), ETX, false)});
}

}  // namespace qx::sim
