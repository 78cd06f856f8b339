#pragma once
// Element forms shared by the toll, caller-ID, trunk, DID, speed-dial and account-code
// programs, for fields declared with Wire::Custom.
#include <span>
#include <string>

#include "core/programs/layout.h"

namespace qx::programs {

// Toll and caller-ID dial codes. Three digits in 2 bytes: the high nibble of byte 0 carries
// nothing, then one toll digit code per nibble. Six digits in 4 bytes: two such halves, the
// first byte sent with its top bit set. The code ends at the first nibble without a digit.
// The field's width (2 or 4) picks the size.
extern const ElementCodec kTollCode;
std::string tollCodeText(ByteView bytes);
void writeTollCode(std::span<std::uint8_t> bytes, const std::string& text);

// A dial-code list item (toll and caller-ID tables): at most 96 codes are read, and how many
// came is stored in `count`; `sent` slots go out, or with countedSend the stored count of them.
inline constexpr std::uint16_t DIAL_CODES_RECEIVED_MAX = 96;

struct DialCodeList {
  Field received;
  Field sent;
};
constexpr DialCodeList dialCodeList(std::uint16_t item, std::uint16_t width, TextCell cell,
                                    IntCell count, std::uint16_t sent, bool countedSend,
                                    std::int16_t param = 0) {
  Field base = customTextField(item, 0, width, kTollCode, cell).withParam(param);
  Field out = base.repeat(sent, width).sendOnly();
  return {base.repeat(DIAL_CODES_RECEIVED_MAX, width).counted(count).receiveOnly(),
          countedSend ? out.counted(count) : out};
}

// Dial digits two to a byte, high nibble first (`width` bytes hold 2 x width digits); the
// number ends at the first code 0, digits past the field are not sent.
extern const ElementCodec kPackedDigits;
std::string packedDigitsText(ByteView bytes);
void writePackedDigits(std::span<std::uint8_t> bytes, const std::string& text);

// A DID number: eight digit codes in 4 bytes, standing at the right end. A code 0 reads as a
// blank, leading blanks are dropped; a text of more than eight characters goes as empty.
extern const ElementCodec kDidNumber;
std::string didNumberText(ByteView bytes);
void writeDidNumber(std::span<std::uint8_t> bytes, const std::string& text);

// Two bits of a byte from bit position `Field::bit` (0, 2, 4, 6); values above 3 send their
// low two bits, so a neighbour is never touched.
extern const ElementCodec kBitPair;

}  // namespace qx::programs
