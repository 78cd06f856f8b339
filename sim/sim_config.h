#pragma once
// What the simulated telephone system is and how it behaves. Copied when the simulator is
// built; the scripted misbehaviour lives in Faults instead.
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "sim/clock.h"

namespace qx::sim {

struct SimConfig {
  // Identity record of the console's "inform" command.
  std::string model = "QX2000";      // 6 characters at offset 40
  std::string version = " 3.00.00";  // at offset 50 (19 characters at most)
  char region = 'U';                 // offset 59: 'L' is Latin America

  // Console rate the system answers at; the PC's line must run at it (see emulateBaud).
  int baud = 9600;
  // Compare the PC's termios speed with the console rate, both ways: ignore what arrives at
  // another rate, and hold back from a PC at another rate what the system sends, as a real line
  // would garble it.
  bool emulateBaud = true;
  bool bootBanner = false;  // "Boot" and 22 more bytes after a "baud d" command

  // Logon: access level -> password. The first level whose password matches is granted.
  std::map<int, std::string> passwords = {{0, "518846"}};
  bool phoneProgramming = false;    // a handset programming session refuses a normal logon
  std::uint8_t voiceMailPorts = 0;  // logon reply byte 7
  bool requireLogon = true;         // reads, writes and utilities need a logged-on session

  // Hayes modem in front of the console.
  bool modem = false;
  bool modemNoCarrier = false;      // dialling answers "NO CARRIER"
  SimDuration modemConnectDelay{};  // time from the dial command to its answer

  // Pacing of both directions at this line rate (ten bits per byte); 0 sends at once.
  int pacingBaud = 0;
  // Without pacingBaud: pace at the console's rate of the moment, as the line between a PC and
  // a system runs (it follows a "baud d" change). qxsim does; the tests answer at once.
  bool paceAtLineRate = false;

  // Reply blocks: at most this many wire bytes of data per block, run-length coded or not.
  std::size_t replyBlockBytes = 256;
  bool replyRunLength = true;

  // The reply to Initialize/Reset System, Initialize Toll Restriction, Initialize CID Log and
  // Reset Station Port: a whole frame with its CRC, or the ten bytes DLE STX 'O' level 00
  // operation result FF DLE ETX with no CRC.
  bool utilityReplyTenBytes = false;
  // Initialize and Reset System: the system restarts as soon as the PC's DLE EOT follows the
  // frame it took, without its DLE ENQ and reply; the session is gone when the PC next speaks.
  bool restartAtOnce = false;

  // PC card.
  std::string cardPassword = "518846";
  bool cardInstalled = true;
  bool cardWriteProtected = false;
  std::uint8_t cardFormat = 0x01;  // 0x01 16 locations, 0x00 old card of 8, 0xFF bad card
  SimDuration cardWorkTime = std::chrono::milliseconds(20);

  // A frame that stalls for this long is forgotten.
  SimDuration frameTimeout = std::chrono::seconds(2);

  std::shared_ptr<Clock> clock;  // null: the steady clock
};

}  // namespace qx::sim
