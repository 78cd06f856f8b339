#pragma once
// The bodies of what the system sends back: read reply records, write, logon and utility
// answers. Only the bytes the PC looks at carry meaning; the rest is padding that keeps those
// bytes at their offsets on the wire.
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "sim/wire.h"

namespace qx::sim {

inline constexpr std::uint8_t kReplyAccepted = 'A';
inline constexpr std::uint8_t kReplyFailed = 'F';

// Program number from its two BCD bytes (01 01 -> 101); -1 when a nibble is not a digit.
int programFromBcd(std::uint8_t high, std::uint8_t low);
std::pair<std::uint8_t, std::uint8_t> bcdFromProgram(int program);

// Item and group numbers: one byte below 0x80, else 0x80 | high byte, low byte.
void appendItemNumber(Bytes& out, std::uint16_t value);

// Length of the header the program's receiver skips: 4 or 6 bytes.
std::size_t replyHeaderLength(int program);

// Header ('A', level, program, index) followed by the item stream.
Bytes readReplyRecord(int program, std::uint16_t index, std::uint8_t level,
                      std::span<const std::uint8_t> items);
// 'F', level, program, then the reason at byte 4.
Bytes refusedReplyRecord(int program, std::uint8_t level, std::uint8_t reason);
// Groups as the receivers of grouped programs walk them: group number, items, FF FF.
Bytes groupedStream(std::span<const std::pair<std::uint16_t, Bytes>> groups);

// How many bytes the PC reads of the answer to a write of the program (at least 12 are sent).
std::size_t writeAnswerLength(int program, bool qx1000);
// Wire byte 2 'A' or 'F', wire bytes 6 and 7 the two error indicators.
Bytes writeAnswerBody(std::uint8_t level, bool accepted, std::uint8_t error6, std::uint8_t error7,
                      std::size_t answerLength);
// Wire byte 6 the result; wireLength bytes at least.
Bytes utilityReplyBody(std::uint8_t level, std::uint8_t op, std::uint8_t result,
                       std::size_t wireLength);
// 50 bytes on the wire: byte 3 the level (0xFF refused), byte 6 the reason, byte 7 voice mail.
Bytes logonReplyBody(bool accepted, std::uint8_t level, std::uint8_t reason,
                     std::uint8_t voiceMailPorts);
// Completion of a card save or reformat: the result at wire bytes 2 and 3.
Bytes cardCompletionBody(std::uint8_t result);

}  // namespace qx::sim
