// Program 0101, the class-of-service option bits: four bytes per class in each of two items.
#include <array>

#include "core/programs/system_programs.h"

namespace qx::programs {
namespace {

// CosOption row of each bit, by item and byte of the class's four bytes; -1 no option.
constexpr int kRowOfBit[2][4][8] = {
    {{24, 25, 26, 27, 28, 29, 30, 31},
     {16, 17, 18, 19, 20, 21, 22, 23},
     {8, 2, 10, 11, 12, 13, 14, 15},
     {0, 1, 9, 3, 4, 5, 6, 7}},
    {{-1, -1, -1, -1, -1, -1, -1, -1},
     {51, 49, 50, 52, 53, 54, 55, 56},
     {40, 41, 48, 42, 43, 47, 45, 46},
     {32, 33, 34, 35, 36, 37, 38, 39}},
};

// Flattens kRowOfBit at compile time into one bit field per option. The size 56 must equal the
// number of table entries that are not -1 (32 in item 0, 24 in item 1): one more would write past
// the array and fail the build, one fewer would leave an empty Field in the layout. Item 0, byte
// 2, bit 1 gives row 2; repeated for 15 classes four bytes apart, class index 3 has it in byte 14.
constexpr auto kFields = [] {
  std::array<Field, 56> fields{};
  std::size_t n = 0;
  for (int item = 0; item < 2; ++item)
    for (int byte = 0; byte < 4; ++byte)
      for (int bit = 0; bit < 8; ++bit) {
        int row = kRowOfBit[item][byte][bit];
        if (row < 0) continue;
        // The row travels as the field's param: the cell expression reads it back as c.param,
        // while c.element is the class.
        fields[n++] = bitField(static_cast<std::uint16_t>(item), static_cast<std::uint16_t>(byte),
                               static_cast<std::uint8_t>(bit),
                               QX_INT_CELL(db.g_cos_option[c.param][c.element]))
                          .repeat(15, 4)
                          .withParam(static_cast<std::int16_t>(row));
      }
  return fields;
}();

constexpr ProgramDef kDef0101{
    .program = {101},
    .layout = {kFields},
    .receivedFlag = qx::core::RECEIVED_0101,
    .headLength = 5,
    .runLength = true,
    .answerLength = 13,
    .pageModified = {qx::core::PAGE_MODIFIED_0101, qx::core::PAGE_MODIFIED_0101 + 9},
    .programChanged = {qx::core::CHANGED_0101, qx::core::CHANGED_0101 + 9}};

}  // namespace

const ProgramDef* cosOptionsDef(int program, int) { return program == 101 ? &kDef0101 : nullptr; }

ReceiveOutcome ReceiveProgram0101(ProgramSession& s) { return receiveProgram(s, kDef0101); }
SendOutcome SendProgram0101(ProgramSession& s) { return sendProgram(s, kDef0101); }

}  // namespace qx::programs
