#pragma once
// The PC card requests (save, load and reformat of the system's stored data locations), the
// card's directory as both the PC card dialog and the Utilities page read it, and what the
// Utilities page needs of the session's line to send them. No Qt: the bodies are tested byte for
// byte.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/session/online_utilities.h"

namespace qx::session {

inline constexpr int SYSTEM_FILE_LOCATIONS = 8;  // data locations 00 to 07
inline constexpr int SYSTEM_FILE_NAME_CHARS = 10;
inline constexpr std::size_t CARD_SAVE_NAME_BYTES = 15;
inline constexpr int CARD_SAVE_COMPLETION_TIMEOUT_MS = 300000;
inline constexpr int CARD_REFORMAT_COMPLETION_TIMEOUT_MS = 200000;

using Bytes = std::vector<std::uint8_t>;

inline constexpr int CARD_LOCATION_COUNT = 16;

// The rows and the card status the dialog shows.
struct CardDirectory {
  std::array<std::string, CARD_LOCATION_COUNT> name{};
  std::array<std::string, CARD_LOCATION_COUNT> type{};
  std::array<std::string, CARD_LOCATION_COUNT> time{};
  std::string card_status;
  bool controls_enabled = true;  // Reformat Flash, Save, Load and Location
};

// Fills the directory from a decoded 9906 reply (header included). Items that run past the end
// of the reply are read as far as they go.
void applyCardDirectory(std::span<const std::uint8_t> reply, CardDirectory& directory);

// Bodies as they go between DLE STX and DLE ETX (the card link frames them). The password field
// is utilityPasswordField's.
Bytes cardLoadBody(int accessLevel, int location, const std::string& password);
Bytes cardReformatBody(int accessLevel, const std::string& password);
// The name fills a 15-byte field, padded with zero bytes.
Bytes cardSaveBody(int accessLevel, int location, const std::string& name,
                   const std::string& password);

// One row of the page per data location.
struct SystemFileRow {
  std::string name;
  std::string time;
};
using SystemFileDirectory = std::array<SystemFileRow, SYSTEM_FILE_LOCATIONS>;

// The page's rows of the card directory (the decoded record of program 9906, read as the PC card
// dialog reads it): the first eight locations. Nothing when the system refused the read.
std::optional<SystemFileDirectory> decodeCardDirectory(std::span<const std::uint8_t> record);

enum class LineState {
  Idle,       // a session is open and nothing else uses the line
  Busy,       // the communication thread is transferring
  NoSession,  // no serial line is open
};

// How the system answers a request once it has acknowledged it.
enum class UtilityReply {
  None,          // a load: the system takes it and restarts, it sends no result
  CardSave,      // a start result, then the completion when the card work is done
  CardReformat,  // the same, with a shorter wait for the completion
};

inline constexpr int UTILITY_CARD_STARTED_ALT = 0xF0;  // also means the card work has started
inline constexpr int UTILITY_CARD_FAILED = 0x0F;       // the completion of a failed card work

struct UtilityAnswer {
  LineState line = LineState::Idle;
  bool answered = false;  // the system acknowledged the request and sent what was due
  int result = -1;        // the start result of card work
  int completion = -1;    // the completion of card work
};

// The session's line as the page uses it. The implementation holds the line for the whole
// exchange, so that a page request and a thread transfer never mix on the wire.
class SystemFileChannel {
 public:
  virtual ~SystemFileChannel() = default;
  virtual LineState lineState() = 0;
  // The access level the system granted at logon; it goes into every request.
  virtual int accessLevel() = 0;
  virtual UtilityAnswer request(const Bytes& body, UtilityReply reply) = 0;
  // The directory of the data locations; nothing when it cannot be read.
  virtual std::optional<SystemFileDirectory> readDirectory() = 0;
};

}  // namespace qx::session
