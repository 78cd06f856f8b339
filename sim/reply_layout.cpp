/*
 * Builds the bytes of the system's answers as plain bodies, without framing. Read replies consist
 * of a header and an item stream; the header length depends on the program and must match what its
 * receiver skips. The other answers are short fixed fields, mostly padded with zeros to the length
 * the PC reads. Offsets given as wire bytes count two bytes ahead of the body, so body byte 4 is
 * wire byte 6. The functions keep no state beyond a constant table.
 */
#include "sim/reply_layout.h"

#include <algorithm>
#include <map>

namespace qx::sim {

int programFromBcd(std::uint8_t high, std::uint8_t low) {
  // Both nibbles must be decimal digits: 0x1A is refused because its low nibble is 10.
  auto digits = [](std::uint8_t b) { return (b >> 4) <= 9 && (b & 0x0F) <= 9; };
  if (!digits(high) || !digits(low)) return -1;
  // Bytes 0x17 and 0x04 give (10 + 7) * 100 + 0 + 4 = 1704.
  return ((high >> 4) * 10 + (high & 0x0F)) * 100 + (low >> 4) * 10 + (low & 0x0F);
}

// The reverse of programFromBcd(): 1704 splits into 17 and 4 and becomes 0x17, 0x04. Only the last
// four decimal digits are kept.
std::pair<std::uint8_t, std::uint8_t> bcdFromProgram(int program) {
  auto bcd = [](int two) { return static_cast<std::uint8_t>(((two / 10) << 4) | (two % 10)); };
  return {bcd(program / 100 % 100), bcd(program % 100)};
}

void appendItemNumber(Bytes& out, std::uint16_t value) {
  if (value < 0x80) {
    out.push_back(static_cast<std::uint8_t>(value));
  } else {
    // The top bit marks the two-byte form, which leaves 15 bits for the number: 0x0123 becomes 81
    // 23, and 0x80 becomes 80 80. Values above 0x7FFF do not fit.
    out.push_back(static_cast<std::uint8_t>(0x80 | ((value >> 8) & 0x7F)));
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  }
}

std::size_t replyHeaderLength(int program) {
  switch (program) {
    case 510:
    case 511:
    case 601:
    case 602:
    case 603:
    case 604:
    case 605:
    case 606:
    case 1002:
    case 1704:
    case 8005:
    case 8006:
    case 8007:
    case 8008:
    case 9803:
    case 9805:
    case 9900:
    case 9901:
    case 9902:
    case 9903:
    case 9904:
    case 9905:
      return 4;
    default:
      return 6;
  }
}

Bytes readReplyRecord(int program, std::uint16_t index, std::uint8_t level,
                      std::span<const std::uint8_t> items) {
  const auto [high, low] = bcdFromProgram(program);
  Bytes record{kReplyAccepted,
               level,
               high,
               low,
               static_cast<std::uint8_t>(index >> 8),
               static_cast<std::uint8_t>(index & 0xFF)};
  // A single slot of the hardware programs comes back with the full six-byte header.
  const bool single_slot = index != 0xFFFF && program >= 9902 && program <= 9904;
  // Cutting the record to four bytes removes the index, so the items follow the program number
  // directly. Program 9902 has a four-byte header when read whole, but six bytes for index 3.
  record.resize(single_slot ? 6 : replyHeaderLength(program));
  record.insert(record.end(), items.begin(), items.end());
  return record;
}

Bytes refusedReplyRecord(int program, std::uint8_t level, std::uint8_t reason) {
  const auto [high, low] = bcdFromProgram(program);
  // Six bytes for every program, even those whose accepted replies have a four-byte header. The
  // reason takes the place of the index's high byte.
  return {kReplyFailed, level, high, low, reason, 0x00};
}

Bytes groupedStream(std::span<const std::pair<std::uint16_t, Bytes>> groups) {
  Bytes out;
  for (const auto& [group, items] : groups) {
    appendItemNumber(out, group);
    out.insert(out.end(), items.begin(), items.end());
    // The last group is closed as well, and a group without items still sends its number and FF
    // FF. No groups at all give an empty stream.
    out.insert(out.end(), {0xFF, 0xFF});
  }
  return out;
}

std::size_t writeAnswerLength(int program, bool qx1000) {
  static const std::map<int, std::size_t> lengths = {
      {9902, 11}, {9903, 11}, {9904, 21}, {101, 13},  {201, 36},  {202, 15},  {301, 30},
      {302, 13},  {401, 47},  {402, 67},  {403, 35},  {404, 44},  {405, 44},  {406, 43},
      {407, 44},  {408, 43},  {501, 11},  {502, 20},  {503, 20},  {510, 20},  {511, 19},
      {601, 21},  {602, 16},  {603, 16},  {604, 16},  {605, 16},  {606, 16},  {1401, 11},
      {1402, 51}, {1403, 11}, {610, 32},  {801, 12},  {1001, 59}, {1002, 13}, {1003, 37},
      {1004, 16}, {1005, 13}, {1006, 11}, {1101, 51}, {1201, 11}, {1301, 14}, {1302, 11},
      {1303, 11}, {1304, 12}, {1305, 11}, {1701, 11}, {1705, 11}, {1703, 11}, {1704, 12},
      {1801, 11}, {1802, 52}, {1803, 11}, {1804, 14}, {1805, 15}, {1807, 32}, {1808, 32},
      {1806, 27}, {8001, 11}, {8002, 32}, {8003, 11}, {8004, 38}, {8005, 53}, {8006, 31},
      {8007, 38}, {8008, 39}, {9803, 14}, {9805, 22}, {9905, 11}};
  // The one program whose length depends on the model, so it is settled before the table is
  // searched.
  if (program == 203) return qx1000 ? 11 : 13;
  auto it = lengths.find(program);
  return it == lengths.end() ? 12 : it->second;
}

namespace {

// A frame of body length n takes n + 6 wire bytes; pad so that the wire holds at least
// `wireLength` bytes.
void padBody(Bytes& body, std::size_t wireLength) {
  // Only ever lengthens: 50 wire bytes make a body of 44, while 11 or 12 leave a six-byte body as
  // it is. The test also keeps wireLength - 6 from wrapping below zero.
  if (wireLength > body.size() + 6) body.resize(wireLength - 6, 0x00);
}

}  // namespace

Bytes writeAnswerBody(std::uint8_t level, bool accepted, std::uint8_t error6, std::uint8_t error7,
                      std::size_t answerLength) {
  Bytes body{accepted ? kReplyAccepted : kReplyFailed, level, 0x00, 0x00, error6, error7};
  padBody(body, answerLength);
  return body;
}

Bytes utilityReplyBody(std::uint8_t level, std::uint8_t op, std::uint8_t result,
                       std::size_t wireLength) {
  // Only result 0xFF counts as accepted; any other value sends 'F' with the result as its reason.
  Bytes body{result == 0xFF ? kReplyAccepted : kReplyFailed, level, 0x00, op, result, 0xFF};
  padBody(body, wireLength);
  return body;
}

Bytes logonReplyBody(bool accepted, std::uint8_t level, std::uint8_t reason,
                     std::uint8_t voiceMailPorts) {
  // A refusal puts 0xFF in place of the level, whatever level the caller passed.
  Bytes body{accepted ? kReplyAccepted : kReplyFailed,
             accepted ? level : std::uint8_t{0xFF},
             0x00,
             0x00,
             reason,
             voiceMailPorts};
  padBody(body, 50);
  return body;
}

// Unlike the other answers, this has no 'A' or 'F' in front and no padding; the result itself is
// sent twice.
Bytes cardCompletionBody(std::uint8_t result) { return {result, result}; }

}  // namespace qx::sim
