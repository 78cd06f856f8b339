#pragma once
// The PC card operations of the online session: reading the card's directory (program 9906),
// saving the system's database into a location, loading one from a location, reformatting the
// card. Each operation is one conversation over a CardLink, the same for the PC card dialog and
// the Utilities page; what the dialog shows on the way goes to a CardUi. No Qt here, so the
// conversations are tested against a scripted link and against the simulated system.
#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/session/card_link.h"
#include "core/session/system_file_requests.h"

namespace qx::session {

// 1 once a card load has been sent; the PC Card command closes the session after the dialog.
inline std::atomic<int> g_card_load_sent{0};

inline constexpr int CARD_PROGRAM_DIRECTORY = 9906;
inline constexpr int CARD_NAME_MAX = static_cast<int>(CARD_SAVE_NAME_BYTES);

// Start results of a card save or reformat; UTILITY_CARD_STARTED_ALT and UTILITY_CARD_FAILED
// (also the failed completion) come with the card requests.
inline constexpr int CARD_RESULT_NO_CARD = 0x00;
inline constexpr int CARD_RESULT_WRITE_PROTECTED = 0x01;
inline constexpr int CARD_RESULT_INCOMPATIBLE_CARD = 0x02;
inline constexpr int CARD_RESULT_BIN_OUT_OF_RANGE = 0x05;
inline constexpr int CARD_RESULT_INVALID_PASSWORD = 0x0E;
inline constexpr int CARD_RESULT_STARTED = 0xFF;

// A name the card may carry: printable ASCII only (it travels in a frame as it is).
bool isCardNameAcceptable(const std::string& name);

class CardUi {
 public:
  virtual ~CardUi() = default;
  // Shows a message and returns once it has been dismissed.
  virtual void message(const std::string& text) = 0;
};

// What the system said to the frame of card work (a save or a reformat), step by step.
struct CardWorkAnswer {
  bool acknowledged = false;  // the frame was answered with DLE ACK
  bool start_enq = false;     // the system announced its start reply
  std::optional<std::uint8_t> start;
  bool eot = false;  // the start reply was closed with DLE EOT
  bool completion_enq = false;
  std::optional<std::uint8_t> completion;

  bool started() const;    // the start reply accepted the work
  bool completed() const;  // started, and the completion reported no failure
};

// Told of the answer while the conversation still runs: the start comes minutes before the
// completion of a save.
class CardWorkObserver {
 public:
  virtual ~CardWorkObserver() = default;
  // The start reply, or nothing when none came whole.
  virtual void started(std::optional<std::uint8_t> /*result*/) {}
  // The start reply was not closed with DLE EOT; the conversation goes on.
  virtual void eotMissing() {}
};

// Sends the frame of card work and follows the system's two-stage answer: the start reply, then,
// once the card work is done (up to completion_timeout_ms), the completion. The completion is
// awaited whatever the start said, so that the line is left with nothing pending. Holds the line.
CardWorkAnswer RunCardWork(CardLink& link, std::span<const std::uint8_t> body,
                           int completion_timeout_ms, CardWorkObserver& observer);

// A request of the Utilities page over the same conversation: card work for a save or a
// reformat, the frame alone for a load.
UtilityAnswer RunSystemFileRequest(CardLink& link, const Bytes& body, UtilityReply reply);
// The page's rows of the card directory; nothing when it cannot be read.
std::optional<SystemFileDirectory> ReadSystemFileDirectory(CardLink& link);

// Reads the directory when the dialog opens. A failed read is reported and leaves the
// directory empty with its controls enabled.
void ReadCardDirectory(CardLink& link, CardUi& ui, CardDirectory& directory);

// The conversations after the password (and for a save the name) were accepted. True when the
// system reported the operation complete; the directory then shows its result.
bool RunCardSave(CardLink& link, CardUi& ui, int location, const std::string& name,
                 const std::string& password, CardDirectory& directory);
bool RunCardReformat(CardLink& link, CardUi& ui, const std::string& password,
                     CardDirectory& directory);
// Sends the load; the system resets afterwards and nothing more is read. True when the system
// acknowledged the frame.
bool RunCardLoad(CardLink& link, CardUi& ui, int location, const std::string& password);

// Texts of the conversations.
inline constexpr const char* kCardEnqNeverReceived =
    "Enquire Never Recevied From The System.  Aborting Upload.";
inline constexpr const char* kCardEotNeverReceived =
    "End Transmission Signal Never Received from the System.";
inline constexpr const char* kCardFrameNotAcknowledged =
    "Acknowledge Never Received from the System.  Aborting Upload.";
inline constexpr const char* kCardLoadSent =
    "The system will reset after the database load.  Please re-establish connection with the "
    "system";
inline constexpr const char* kCardReadFailed = "Read request failed.";

}  // namespace qx::session
