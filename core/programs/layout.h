#pragma once
// Declarative program layouts: one table of fields drives both the receiver (reply items into
// the database tables) and the sender (tables into the write frame's items).
//
// How to declare a program:
//   1. List its fields. Each field names the item it lives in, its wire form, its byte offset
//      in the item and the table cell it maps to (QX_INT_CELL / QX_TEXT_CELL, written against
//      `db` and the cell index `c`: c.group is the reply group or frame index, c.element the
//      repetition's element, c.param a constant of the field). `.repeat(n, stride, first)`
//      lays n elements `stride` bytes apart, numbered from `first`; `.mapped(map)` converts
//      values (wire code <-> stored value); `.receiveOnly()` / `.sendOnly()` restrict a field
//      to one direction.
//        constexpr Field kFields[] = {
//            byteField(0, 0, QX_INT_CELL(db.g_system_options.call_waiting_tone)),
//            extensionField(1, 0, QX_TEXT_CELL(db.g_station_ext_number[c.element]))
//                .repeat(128, 2),
//        };
//   2. Items are sent in the order their first field appears; an item's length is the end of
//      its last field unless an ItemShape says otherwise (a longer item with fill bytes, or
//      a length written in the two-byte form).
//   3. Put the fields into a ProgramDef (program_def.h) with the reply header, the stream
//      shape (flat, or grouped with one frame per group), the received flag and the sender's
//      frame facts (head length, run-length coding, frame form, answer length, the change
//      flags it clears); the entry points ReceiveProgramNNNN / SendProgramNNNN then call
//      receiveProgram / sendProgram with it (a per-index program passes its index).
//   4. Add the entry points to the program table (program_table.cpp), which the dispatchers
//      and the per-port receive look up, and a row to the send table (send_table.cpp) with the
//      trigger flags, at the program's place in the send order.
//   5. A wire form of a program's own is an ElementCodec (Wire::Custom). A list whose length
//      travels as the item length is `.counted(cell)`: the receiver stores how many elements
//      arrived, the sender sends that many (never more than the field's count).
//   Programs that are genuinely special add a hook (program_def.h) or hand-written code.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/database/held_code.h"
#include "core/database/table_cells.h"
#include "core/programs/program_database.h"
#include "core/programs/wire_values.h"

namespace qx::programs {

using qx::core::SystemDatabase;

enum class Wire : std::uint8_t {
  Byte,        // one byte; sent as the value's low byte
  Word,        // 16 bits, high byte first
  Extension,   // 16 bits; 0xFFFF is "UND", other values decimal text
  NumberText,  // 16 bits as decimal text, no undefined value
  Text,        // `width` bytes of characters padded with zero bytes
  DialDigits,  // `width` bytes of dial-digit codes, 0 ends the text
  DigitPair,   // one byte, two dial-digit codes by nibble, high nibble first
  Bit,         // one bit of a byte; sent set when the stored value's low nibble is 1
  Custom,      // `width` bytes in a form of the field's own ElementCodec
};

enum class Way : std::uint8_t { Both, ReceiveOnly, SendOnly };

// Converts a number between its wire code and the stored value. fromWire gives the value of a
// code the table knows and nothing for one it does not know: that code is kept as it came
// (qx::core::heldCell: marked where its number is a value of the table). It also sees the
// cell's current value, so a code without a meaning can leave the cell as it was. toWire gives
// the code of a value the table knows and nothing for one it does not know: that value goes as
// it is held (qx::core::heldWireCode).
struct ValueMap {
  std::optional<int> (*fromWire)(int wire, int current);
  std::optional<int> (*toWire)(int value);

  int received(int wire, int current) const {
    if (const std::optional<int> value = fromWire(wire, current)) return *value;
    return qx::core::heldCell(wire, toWire(wire).has_value());
  }
  int sent(int value, int wireMax) const {
    return qx::core::heldWireCode(toWire(value), value, wireMax);
  }
};

struct Field;

// An element form of its own: reads the element's bytes into the cell, writes the cell into
// the element's bytes (they start cleared).
struct ElementCodec {
  void (*decode)(const Field& f, SystemDatabase& db, const Cell& cell, ByteView bytes);
  void (*encode)(const Field& f, SystemDatabase& db, const Cell& cell,
                 std::span<std::uint8_t> bytes);
};

struct Field {
  std::uint16_t item = 0;
  Wire wire = Wire::Byte;
  std::uint16_t offset = 0;
  IntCell intCell = nullptr;
  TextCell textCell = nullptr;
  std::uint16_t width = 1;  // bytes of one element
  std::uint16_t count = 1;
  std::uint16_t stride = 0;  // 0: the element width
  std::int16_t first = 0;
  std::int16_t param = 0;
  std::uint8_t bit = 0;
  const ValueMap* map = nullptr;
  Way way = Way::Both;
  const ElementCodec* codec = nullptr;
  IntCell countCell = nullptr;  // counted list: the number of elements (cell of element `first`)

  constexpr Field repeat(std::uint16_t n, std::uint16_t step, std::int16_t firstElement = 0) const {
    Field f = *this;
    f.count = n;
    f.stride = step;
    f.first = firstElement;
    return f;
  }
  constexpr Field element(std::int16_t e) const {
    Field f = *this;
    f.first = e;
    return f;
  }
  constexpr Field withParam(std::int16_t p) const {
    Field f = *this;
    f.param = p;
    return f;
  }
  constexpr Field mapped(const ValueMap& m) const {
    Field f = *this;
    f.map = &m;
    return f;
  }
  constexpr Field receiveOnly() const {
    Field f = *this;
    f.way = Way::ReceiveOnly;
    return f;
  }
  constexpr Field sendOnly() const {
    Field f = *this;
    f.way = Way::SendOnly;
    return f;
  }
  constexpr Field counted(IntCell cell) const {
    Field f = *this;
    f.countCell = cell;
    return f;
  }
  constexpr Field atBit(std::uint8_t b) const {
    Field f = *this;
    f.bit = b;
    return f;
  }
  constexpr std::uint16_t step() const { return stride ? stride : width; }
  constexpr std::size_t extent() const {
    return static_cast<std::size_t>(offset) + static_cast<std::size_t>(count - 1) * step() + width;
  }
};

constexpr Field byteField(std::uint16_t item, std::uint16_t offset, IntCell cell) {
  return Field{.item = item, .wire = Wire::Byte, .offset = offset, .intCell = cell};
}
constexpr Field wordField(std::uint16_t item, std::uint16_t offset, IntCell cell) {
  return Field{.item = item, .wire = Wire::Word, .offset = offset, .intCell = cell, .width = 2};
}
constexpr Field bitField(std::uint16_t item, std::uint16_t offset, std::uint8_t bit, IntCell cell) {
  return Field{.item = item, .wire = Wire::Bit, .offset = offset, .intCell = cell, .bit = bit};
}
constexpr Field extensionField(std::uint16_t item, std::uint16_t offset, TextCell cell) {
  return Field{
      .item = item, .wire = Wire::Extension, .offset = offset, .textCell = cell, .width = 2};
}
constexpr Field numberTextField(std::uint16_t item, std::uint16_t offset, TextCell cell) {
  return Field{
      .item = item, .wire = Wire::NumberText, .offset = offset, .textCell = cell, .width = 2};
}
constexpr Field textField(std::uint16_t item, std::uint16_t offset, std::uint16_t width,
                          TextCell cell) {
  return Field{
      .item = item, .wire = Wire::Text, .offset = offset, .textCell = cell, .width = width};
}
constexpr Field dialDigitsField(std::uint16_t item, std::uint16_t offset, std::uint16_t width,
                                TextCell cell) {
  return Field{
      .item = item, .wire = Wire::DialDigits, .offset = offset, .textCell = cell, .width = width};
}
constexpr Field digitPairField(std::uint16_t item, std::uint16_t offset, TextCell cell) {
  return Field{.item = item, .wire = Wire::DigitPair, .offset = offset, .textCell = cell};
}

constexpr Field customIntField(std::uint16_t item, std::uint16_t offset, std::uint16_t width,
                               const ElementCodec& codec, IntCell cell) {
  return Field{.item = item,
               .wire = Wire::Custom,
               .offset = offset,
               .intCell = cell,
               .width = width,
               .codec = &codec};
}
constexpr Field customTextField(std::uint16_t item, std::uint16_t offset, std::uint16_t width,
                                const ElementCodec& codec, TextCell cell) {
  return Field{.item = item,
               .wire = Wire::Custom,
               .offset = offset,
               .textCell = cell,
               .width = width,
               .codec = &codec};
}

// An item whose sent form differs from what its fields cover.
struct ItemShape {
  std::uint16_t number = 0;
  std::uint16_t length = 0;  // 0: the end of its last field
  std::uint8_t fill = 0;     // value of the bytes no field covers
  bool longLength = false;   // length in the two-byte form even below 128
};

struct Layout {
  std::span<const Field> fields;
  std::span<const ItemShape> shapes = {};
};

// Decodes one reply item into the tables. Only fields that lie wholly inside the item's
// bytes are stored; the rest keep their values.
void decodeItem(const Layout& layout, SystemDatabase& db, int group, std::uint16_t number,
                ByteView data);

// Appends the items of one frame (item number, length, value bytes) in declaration order.
void encodeItems(const Layout& layout, SystemDatabase& db, int group, Bytes& out);

}  // namespace qx::programs
