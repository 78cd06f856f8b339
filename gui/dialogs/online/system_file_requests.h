#pragma once
// The requests of the Utilities page for the system's stored data locations, and what the page
// needs of the session's line to send them. No Qt: the bodies are tested byte for byte.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qx::gui {

inline constexpr int SYSTEM_FILE_LOCATIONS = 8;  // data locations 00 to 07
inline constexpr int SYSTEM_FILE_NAME_CHARS = 10;
inline constexpr int SYSTEM_FILE_TIME_CHARS = 15;
inline constexpr std::size_t CARD_SAVE_NAME_BYTES = 15;

using Bytes = std::vector<std::uint8_t>;

// The password field of a utility request: the first eight characters, zero bytes after them.
std::array<std::uint8_t, 8> utilityPasswordField(const std::string& password);

// Bodies as they go between DLE STX and DLE ETX (the channel frames them).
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

enum class LineState {
  Idle,       // a session is open and nothing else uses the line
  Busy,       // the communication thread is transferring
  NoSession,  // no serial line is open
};

struct UtilityAnswer {
  LineState line = LineState::Idle;
  bool answered = false;  // the system acknowledged the request (and sent its result if asked)
  int result = -1;        // the system's result code, when one was read
};

// The session's line as the page uses it. The implementation holds the line for the whole
// exchange, so that a page request and a thread transfer never mix on the wire.
class SystemFileChannel {
 public:
  virtual ~SystemFileChannel() = default;
  virtual LineState lineState() = 0;
  // The access level the system granted at logon; it goes into every request.
  virtual int accessLevel() = 0;
  // Sends one utility request; with wantResult the system's result code is read as well.
  virtual UtilityAnswer request(const Bytes& body, bool wantResult) = 0;
  // The directory of the data locations; nothing when it cannot be read.
  virtual std::optional<SystemFileDirectory> readDirectory() = 0;
};

}  // namespace qx::gui
