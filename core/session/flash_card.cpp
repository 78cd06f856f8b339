#include "core/session/flash_card.h"

#include <algorithm>
#include <optional>

#include "core/database/session_state.h"
#include "core/link/conversions.h"
#include "core/link/link_codes.h"
#include "core/session/system_file_requests.h"

namespace qx::session {

using link::LINK_ACK_TIMEOUT_MS;
using link::READ_OK;
namespace {

// The start reply: 'A' or 'F', level, 00, operation, result. The completion: the result first.
constexpr std::size_t kStartResultByte = 4;
constexpr std::size_t kCompletionResultByte = 0;

int locationByte(int location) { return std::clamp(location, 0, CARD_LOCATION_COUNT - 1); }

// Reads a reply block; its byte at `index`, or nothing when no good block came or it is shorter.
std::optional<std::uint8_t> readReplyByte(CardLink& link, std::size_t index) {
  std::vector<std::uint8_t> block;
  if (!link.ReadReplyBlock(block, UTILITY_REPLY_READ_MS) || block.size() <= index)
    return std::nullopt;
  return block[index];
}

const char* saveStartMessage(int result) {
  switch (result) {
    case CARD_RESULT_STARTED:
    case UTILITY_CARD_STARTED_ALT:
      return "Start of Data Save is Successful.  This may take several minutes to complete, "
             "Please Wait!";
    case UTILITY_CARD_FAILED:
      return "Data Save Failed";
    case CARD_RESULT_INVALID_PASSWORD:
      return "Invalid Password";
    case CARD_RESULT_BIN_OUT_OF_RANGE:
      return "Bin Number Out of Range";
    case CARD_RESULT_INCOMPATIBLE_CARD:
      return "Incompatible Flash Card";
    case CARD_RESULT_WRITE_PROTECTED:
      return "Flash Card Write Protected";
    case CARD_RESULT_NO_CARD:
      return "No Flash Card Installed";
    default:
      return nullptr;
  }
}

const char* reformatStartMessage(int result) {
  switch (result) {
    case CARD_RESULT_STARTED:
    case UTILITY_CARD_STARTED_ALT:
      return "Start of Re-Format is Successful.  Please wait, this will only take a moment.";
    case UTILITY_CARD_FAILED:
      return "Re-Format Failed";
    case CARD_RESULT_INVALID_PASSWORD:
      return "Invalid Password";
    case CARD_RESULT_NO_CARD:
      return "No Flash Card Installed";
    default:
      return nullptr;
  }
}

// The card dialog's part of card work: each answer's message as soon as it came.
class MessagingObserver final : public CardWorkObserver {
 public:
  MessagingObserver(CardUi& ui, const char* (*start_message)(int))
      : m_ui(ui), m_start_message(start_message) {}
  void started(std::optional<std::uint8_t> result) override {
    if (!result) return;
    if (const char* text = m_start_message(*result)) m_ui.message(text);
  }
  void eotMissing() override { m_ui.message(kCardEotNeverReceived); }

 private:
  CardUi& m_ui;
  const char* (*m_start_message)(int);
};

// A save or a reformat as the card dialog tells it. True only when the system started the work
// and then reported it complete.
bool runReportedCardWork(CardLink& link, CardUi& ui, const Bytes& body, int completion_timeout_ms,
                         const char* (*start_message)(int), const char* failed,
                         const char* completed) {
  MessagingObserver observer(ui, start_message);
  const CardWorkAnswer answer = RunCardWork(link, body, completion_timeout_ms, observer);
  if (!answer.acknowledged) {
    ui.message(kCardFrameNotAcknowledged);
    return false;
  }
  if (!answer.start_enq || !answer.completion_enq) {
    ui.message(kCardEnqNeverReceived);
    return false;
  }
  // A completion that did not arrive, or that follows a refused start, is no success.
  ui.message(answer.completed() ? completed : failed);
  return answer.completed();
}

}  // namespace

bool isCardNameAcceptable(const std::string& name) {
  return std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

bool CardWorkAnswer::started() const {
  return start && (*start == CARD_RESULT_STARTED || *start == UTILITY_CARD_STARTED_ALT);
}

bool CardWorkAnswer::completed() const {
  return started() && completion && *completion != UTILITY_CARD_FAILED;
}

// Input is never cleared between a send and the answer it calls for (DLE ACK clears it before it
// goes out): the system answers at once, and a clear after the send could drop that answer.
CardWorkAnswer RunCardWork(CardLink& link, std::span<const std::uint8_t> body,
                           int completion_timeout_ms, CardWorkObserver& observer) {
  const auto hold = link.holdLine();
  CardWorkAnswer answer;
  answer.acknowledged = link.SendUtilityFrame(body);
  if (!answer.acknowledged) return answer;
  answer.start_enq = link.WaitDleEnq(LINK_ACK_TIMEOUT_MS);
  if (!answer.start_enq) return answer;
  link.SendDleAck();
  answer.start = readReplyByte(link, kStartResultByte);
  observer.started(answer.start);

  link.SendDleAck();
  answer.eot = link.WaitDleEot(LINK_ACK_TIMEOUT_MS);
  if (!answer.eot) observer.eotMissing();

  // The system sends its completion whatever the start result was.
  answer.completion_enq = link.WaitDleEnq(completion_timeout_ms);
  if (!answer.completion_enq) return answer;
  link.SendDleAck();
  answer.completion = readReplyByte(link, kCompletionResultByte);
  link.SendDleAck();
  return answer;
}

UtilityAnswer RunSystemFileRequest(CardLink& link, const Bytes& body, UtilityReply reply) {
  UtilityAnswer answer;
  if (reply == UtilityReply::None) {
    const auto hold = link.holdLine();
    answer.answered = link.SendUtilityFrame(body);  // the system loads and restarts
    return answer;
  }
  CardWorkObserver quiet;
  const CardWorkAnswer work =
      RunCardWork(link, body,
                  reply == UtilityReply::CardSave ? CARD_SAVE_COMPLETION_TIMEOUT_MS
                                                  : CARD_REFORMAT_COMPLETION_TIMEOUT_MS,
                  quiet);
  if (!work.start) return answer;
  answer.result = *work.start;
  if (work.completion) answer.completion = *work.completion;
  // A refused start is the answer even when no completion follows it.
  answer.answered = work.completion.has_value() || !work.started();
  return answer;
}

std::optional<SystemFileDirectory> ReadSystemFileDirectory(CardLink& link) {
  const auto hold = link.holdLine();
  std::vector<std::uint8_t> reply;
  if (link.ReadProgram(CARD_PROGRAM_DIRECTORY, reply) != READ_OK) return std::nullopt;
  return decodeCardDirectory(reply);
}

void ReadCardDirectory(CardLink& link, CardUi& ui, CardDirectory& directory) {
  g_card_load_sent = 0;
  const auto hold = link.holdLine();
  std::vector<std::uint8_t> reply;
  const int result = link.ReadProgram(CARD_PROGRAM_DIRECTORY, reply);
  if (result != 0) {
    const std::string& text = qx::core::readErrorMessage(g_session_state, result);
    ui.message(text.empty() ? kCardReadFailed : text);
    return;
  }
  if (!reply.empty() && reply[0] == 'F') {
    ui.message(kCardReadFailed);
    return;
  }
  applyCardDirectory(reply, directory);
}

bool RunCardSave(CardLink& link, CardUi& ui, int location, const std::string& name,
                 const std::string& password, CardDirectory& directory) {
  const bool completed = runReportedCardWork(
      link, ui, cardSaveBody(link.accessLevel(), locationByte(location), name, password),
      CARD_SAVE_COMPLETION_TIMEOUT_MS, saveStartMessage, "Data Save Failed",
      "Data Save Completed Successfully");
  if (completed) {
    const auto row = static_cast<std::size_t>(locationByte(location));
    directory.name[row] = name.substr(0, CARD_NAME_MAX);
    directory.type[row] = "DBv3";
  }
  return completed;
}

bool RunCardReformat(CardLink& link, CardUi& ui, const std::string& password,
                     CardDirectory& directory) {
  const bool completed = runReportedCardWork(
      link, ui, cardReformatBody(link.accessLevel(), password), CARD_REFORMAT_COMPLETION_TIMEOUT_MS,
      reformatStartMessage, "Card Format Failed", "Card Format Completed Successfully");
  if (completed) {
    directory.name.fill({});
    directory.type.fill({});
    directory.time.fill({});
  }
  return completed;
}

bool RunCardLoad(CardLink& link, CardUi& ui, int location, const std::string& password) {
  g_card_load_sent = 1;
  bool acknowledged = false;
  {
    const auto hold = link.holdLine();
    acknowledged =
        link.SendUtilityFrame(cardLoadBody(link.accessLevel(), locationByte(location), password));
  }
  // Broken off before the frame went out: nothing reached the system, which does not restart.
  if (link.brokenOff()) {
    g_card_load_sent = 0;
    return false;
  }
  ui.message(acknowledged ? kCardLoadSent : kCardFrameNotAcknowledged);
  return acknowledged;
}

}  // namespace qx::session
