/*
 * Holds the flash card conversations over a CardLink and turns the system's bytes into a
 * CardDirectory. ReadCardDirectory fetches the directory reply, and applyCardDirectory splits it
 * into numbered items for applyCardStatus and applyBin. A save or a reformat builds its body,
 * sends it through sendFrame and then waits in awaitTwoStageAnswer for a start and a completion; a
 * load ends once its frame is acknowledged. A save or a reformat changes the directory only on
 * success. The global g_card_load_sent is cleared by a directory read and set by a load.
 */
#include "gui/dialogs/comm/flash_card.h"

#include <algorithm>
#include <optional>

#include "core/app/session_state.h"

namespace qx::gui {
namespace {

constexpr std::size_t kReplyHeader = 6;
constexpr std::size_t kBinTimeEnd = 23;  // a bin item holds its time fields up to offset 22
constexpr std::size_t kBinNameLength = 10;
constexpr int kSaveStartReplyLength = 10;
constexpr int kReformatStartReplyLength = 44;
constexpr int kStartResultByte = 6;
constexpr int kCompletionReplyLength = 6;
// The completion reply is 6 bytes long; like the other 6-byte card reply it carries its result
// in byte 4 (byte 6 would lie past its end).
constexpr int kCompletionResultByte = 4;

// Reads one item number at pos; nothing when the reply ends inside it.
std::optional<int> readItemNumber(std::span<const std::uint8_t> data, std::size_t& pos) {
  // A first byte below 0x80 is the number itself; otherwise its low seven bits are the high part
  // of a two-byte number. So 0x17 gives 23 and moves pos by one, while 0x81 0x05 gives (1 << 8) |
  // 5 = 261 and moves it by two. When the number is cut off, pos stays where it was.
  if (pos >= data.size()) return std::nullopt;
  const std::uint8_t first = data[pos];
  if (first < 0x80) {
    ++pos;
    return first;
  }
  if (pos + 1 >= data.size()) return std::nullopt;
  const int value = ((first & 0x7F) << 8) | data[pos + 1];
  pos += 2;
  return value;
}

// The caller must already know that offset + 2 bytes exist.
std::string twoChars(std::span<const std::uint8_t> item, std::size_t offset) {
  return std::string(reinterpret_cast<const char*>(item.data() + offset), 2);
}

// Byte 0 decides first: 0xFF and 0x80 settle the status, and only 0x00 goes on to byte 1, which
// may replace the OK just set. The item 0x00 0xFF thus ends as "Bad Card Type" with the controls
// disabled. An unlisted first byte changes nothing; an unlisted second byte keeps the OK.
void applyCardStatus(std::span<const std::uint8_t> item, CardDirectory& d) {
  if (item.empty()) return;
  switch (item[0]) {
    case 0x00:
      d.card_status = "OK";
      d.controls_enabled = true;
      break;
    case 0xFF:
      d.card_status = "No Card Installed";
      d.controls_enabled = false;
      return;
    case 0x80:
      d.card_status = "Write Protected";
      d.controls_enabled = false;
      return;
    default:
      return;
  }
  if (item.size() < 2) return;
  switch (item[1]) {
    case 0xFF:
      d.card_status = "Bad Card Type";
      d.controls_enabled = false;
      break;
    case 0x01:
      d.card_status = "OK";
      d.controls_enabled = true;
      break;
    case 0x00:
      d.card_status = "Old Card (8 Locations)";
      d.controls_enabled = false;
      break;
    default:
      break;
  }
}

// Byte 0 is the location's state and bytes 1 to 10 its name, which ends early at a zero byte. The
// row counts from zero and must be below CARD_LOCATION_COUNT. An empty item leaves the row as it
// was.
void applyBin(std::span<const std::uint8_t> item, int row, CardDirectory& d) {
  if (item.empty()) return;
  const auto r = static_cast<std::size_t>(row);
  // A short item ends the name with its own last byte: 5 bytes give name_end 5, so at most 4
  // characters are taken.
  const std::size_t name_end = std::min(item.size(), 1 + kBinNameLength);
  std::string name;
  for (std::size_t i = 1; i < name_end && item[i] != 0; ++i)
    name.push_back(static_cast<char>(item[i]));
  d.name[r] = name;
  const std::uint8_t state = item[0];
  d.type[r] = state <= 2 ? "INVALID" : state == 3 ? "EMPTY" : "DBv3";
  // The last pair occupies bytes 21 and 22, hence the 23 bytes required. With "05" at 13, "14" at
  // 15, "03" at 17, "09" at 19 and "24" at 21 the text becomes 03\09\24   14:05. Any other row
  // loses its earlier time, so none is shown beside an empty location.
  if (d.type[r] == "DBv3" && item.size() >= kBinTimeEnd) {
    d.time[r] = twoChars(item, 17) + "\\" + twoChars(item, 19) + "\\" + twoChars(item, 21) + "   " +
                twoChars(item, 15) + ":" + twoChars(item, 13);
  } else {
    d.time[r].clear();
  }
}

// Writes exactly width bytes, so the field after it keeps its offset: "AB" in a width of 4 becomes
// 41 42 00 00. Longer text is cut, and text that fills the field has no zero behind it.
void appendPadded(std::vector<std::uint8_t>& body, const std::string& text, std::size_t width) {
  for (std::size_t i = 0; i < width; ++i)
    body.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
}

std::vector<std::uint8_t> utilityHead(std::uint8_t level, UtilityOp op) {
  return {0x4F, level, 0x00, op};
}

std::uint8_t locationByte(int location) {
  return static_cast<std::uint8_t>(std::clamp(location, 0, CARD_LOCATION_COUNT - 1));
}

// Reads a reply of `count` bytes; the byte at `index`, or nothing when the reply was shorter.
std::optional<std::uint8_t> readReplyByte(CardLink& link, int count, int index) {
  std::vector<std::uint8_t> reply(static_cast<std::size_t>(count));
  const int got = link.GetBuffer(reply.data(), count, UTILITY_REPLY_READ_MS);
  // This also covers a count of zero or below. The reply need not be complete, only long enough: 7
  // of a save's 10 start bytes already hold byte 6.
  if (got <= index) return std::nullopt;
  return reply[static_cast<std::size_t>(index)];
}

// Null means that this code has no text and nothing is shown for it. Whether the work started is
// judged apart, in awaitTwoStageAnswer.
const char* saveStartMessage(std::uint8_t result) {
  switch (result) {
    case CARD_RESULT_STARTED:
    case CARD_RESULT_STARTED_ALT:
      return "Start of Data Save is Successful.  This may take several minutes to complete, "
             "Please Wait!";
    case CARD_RESULT_FAILED:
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

const char* reformatStartMessage(std::uint8_t result) {
  switch (result) {
    case CARD_RESULT_STARTED:
    case CARD_RESULT_STARTED_ALT:
      return "Start of Re-Format is Successful.  Please wait, this will only take a moment.";
    case CARD_RESULT_FAILED:
      return "Re-Format Failed";
    case CARD_RESULT_INVALID_PASSWORD:
      return "Invalid Password";
    case CARD_RESULT_NO_CARD:
      return "No Flash Card Installed";
    default:
      return nullptr;
  }
}

// What differs between a save and a reformat in their common wait. The start reply length must
// exceed kStartResultByte, or the result could never be read; start_message may return null.
struct TwoStageTexts {
  int start_reply_length;
  const char* (*start_message)(std::uint8_t);
  int completion_timeout_ms;
  const char* failed;
  const char* completed;
};

// The two-stage answer of a save or a reformat, after its frame went out: a start reply, then,
// once the card work is done, a completion reply. True only when the system started the work
// and then reported it complete.
bool awaitTwoStageAnswer(CardLink& link, CardUi& ui, const TwoStageTexts& t) {
  if (!link.WaitDleEnq(CARD_ACK_TIMEOUT_MS)) {
    ui.message(kCardEnqNeverReceived);
    return false;
  }
  link.SendDleAck();
  link.RXFlush();
  const std::optional<std::uint8_t> start =
      readReplyByte(link, t.start_reply_length, kStartResultByte);
  // A start reply too short to hold its result counts as not started. It gets no message here, but
  // the closing failure text still tells of it.
  const bool started =
      start && (*start == CARD_RESULT_STARTED || *start == CARD_RESULT_STARTED_ALT);
  if (start) {
    if (const char* text = t.start_message(*start)) ui.message(text);
  }

  link.SendDleAck();
  link.RXFlush();
  // A missing end is told without giving up, because the completion can still arrive and it
  // decides the outcome.
  if (!link.WaitDleEot(CARD_ACK_TIMEOUT_MS)) ui.message(kCardEotNeverReceived);

  // The system sends its completion whatever the start result was.
  link.RXFlush();
  if (!link.WaitDleEnq(t.completion_timeout_ms)) {
    ui.message(kCardEnqNeverReceived);
    return false;
  }
  link.SendDleAck();
  link.RXFlush();
  const std::optional<std::uint8_t> done =
      readReplyByte(link, kCompletionReplyLength, kCompletionResultByte);
  // A completion that did not arrive, or that follows a refused start, is no success.
  const bool completed = started && done && *done != CARD_RESULT_FAILED;
  // After a refused start the user sees two messages, for example "No Flash Card Installed" and
  // then "Data Save Failed".
  ui.message(completed ? t.completed : t.failed);
  link.SendDleAck();
  return completed;
}

// On false the user has already been told, so callers just return.
bool sendFrame(CardLink& link, CardUi& ui, const std::vector<std::uint8_t>& body) {
  if (link.SendUtilityFrame(body)) return true;
  ui.message(kCardFrameNotAcknowledged);
  return false;
}

}  // namespace

// Behind the six header bytes each item is a number, a length and that many bytes of content. Item
// 0 is the card's status and item n describes row n - 1. Rows without an item in the reply keep
// what they held.
void applyCardDirectory(std::span<const std::uint8_t> reply, CardDirectory& d) {
  if (reply.size() <= kReplyHeader) return;
  std::size_t pos = kReplyHeader;
  while (pos < reply.size()) {
    const std::optional<int> item = readItemNumber(reply, pos);
    if (!item) return;
    const std::optional<int> length = readItemNumber(reply, pos);
    if (!length) return;
    const std::size_t available = reply.size() - pos;
    // A length reaching past the end is cut to what is left: 23 announced with 9 remaining passes
    // on 9 bytes, and the loop then ends. This is why applyCardStatus and applyBin check sizes
    // themselves.
    const std::size_t take = std::min<std::size_t>(static_cast<std::size_t>(*length), available);
    const auto bytes = reply.subspan(pos, take);
    if (*item == 0) {
      applyCardStatus(bytes, d);
    } else if (*item <= CARD_LOCATION_COUNT) {
      applyBin(bytes, *item - 1, d);
    }
    // Items numbered above the last location are stepped over by their length too, which keeps the
    // next number aligned. A zero length cannot stall the loop, since the number and the length
    // have already moved pos.
    pos += take;
  }
}

// The body is the four head bytes, the location, the name and the password, in that order. A
// location out of range is clamped to the nearest valid one.
std::vector<std::uint8_t> cardSaveBody(std::uint8_t level, int location, const std::string& name,
                                       const std::string& password) {
  std::vector<std::uint8_t> body = utilityHead(level, UTILITY_OP_CARD_SAVE);
  body.push_back(locationByte(location));
  appendPadded(body, name, CARD_NAME_MAX);
  appendPadded(body, password, CARD_PASSWORD_FIELD);
  return body;
}

std::vector<std::uint8_t> cardLoadBody(std::uint8_t level, int location,
                                       const std::string& password) {
  std::vector<std::uint8_t> body = utilityHead(level, UTILITY_OP_CARD_LOAD);
  body.push_back(locationByte(location));
  appendPadded(body, password, CARD_PASSWORD_FIELD);
  return body;
}

std::vector<std::uint8_t> cardReformatBody(std::uint8_t level, const std::string& password) {
  std::vector<std::uint8_t> body = utilityHead(level, UTILITY_OP_CARD_REFORMAT);
  appendPadded(body, password, CARD_PASSWORD_FIELD);
  return body;
}

// Accepts the blank through the tilde of ASCII. An empty name passes. A byte above 0x7F fails even
// where char is signed: 0xE9 is then -23, below 0x20.
bool isCardNameAcceptable(const std::string& name) {
  return std::all_of(name.begin(), name.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

void ReadCardDirectory(CardLink& link, CardUi& ui, CardDirectory& directory) {
  g_card_load_sent = 0;
  std::vector<std::uint8_t> reply;
  const int result = link.ReadProgram(CARD_PROGRAM_DIRECTORY, reply);
  if (result != 0) {
    const std::string& text = qx::core::readErrorMessage(g_session_state, result);
    ui.message(text.empty() ? kCardReadFailed : text);
    return;
  }
  // A transfer that worked can still carry a refusal: a reply starting with 'F' is reported and
  // not parsed, and the directory stays as it was.
  if (!reply.empty() && reply[0] == 'F') {
    ui.message(kCardReadFailed);
    return;
  }
  applyCardDirectory(reply, directory);
}

bool RunCardSave(CardLink& link, CardUi& ui, int location, const std::string& name,
                 const std::string& password, CardDirectory& directory) {
  if (!sendFrame(link, ui, cardSaveBody(link.accessLevel(), location, name, password)))
    return false;
  link.RXFlush();
  const bool completed =
      awaitTwoStageAnswer(link, ui,
                          {kSaveStartReplyLength, saveStartMessage, CARD_SAVE_COMPLETION_TIMEOUT_MS,
                           "Data Save Failed", "Data Save Completed Successfully"});
  // The row is filled from what was sent, without reading the card again. The name is cut as in
  // the frame and locationByte gives the same row, so both agree; the time text is not touched.
  if (completed) {
    const auto row = static_cast<std::size_t>(locationByte(location));
    directory.name[row] = name.substr(0, CARD_NAME_MAX);
    directory.type[row] = "DBv3";
  }
  return completed;
}

bool RunCardReformat(CardLink& link, CardUi& ui, const std::string& password,
                     CardDirectory& directory) {
  if (!sendFrame(link, ui, cardReformatBody(link.accessLevel(), password))) return false;
  link.RXFlush();
  const bool completed = awaitTwoStageAnswer(
      link, ui,
      {kReformatStartReplyLength, reformatStartMessage, CARD_REFORMAT_COMPLETION_TIMEOUT_MS,
       "Card Format Failed", "Card Format Completed Successfully"});
  // Only the row texts are emptied; the card status and controls_enabled keep their values.
  if (completed) {
    directory.name.fill({});
    directory.type.fill({});
    directory.time.fill({});
  }
  return completed;
}

// True means only that the frame was acknowledged. No reply is awaited, so the result of the load
// itself is not known here.
bool RunCardLoad(CardLink& link, CardUi& ui, int location, const std::string& password) {
  g_card_load_sent = 1;
  if (!sendFrame(link, ui, cardLoadBody(link.accessLevel(), location, password))) return false;
  ui.message(kCardLoadSent);
  return true;
}

}  // namespace qx::gui
