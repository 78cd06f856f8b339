#include "core/programs/layout.h"

#include <algorithm>
#include <vector>

namespace qx::programs {
namespace {

bool receives(const Field& f) { return f.way != Way::SendOnly; }
bool sends(const Field& f) { return f.way != Way::ReceiveOnly; }

int readNumber(const Field& f, ByteView bytes) {
  switch (f.wire) {
    case Wire::Word:
      return (bytes[0] << 8) | bytes[1];
    case Wire::Bit:
      return GetBit(f.bit, bytes[0]);
    default:
      return bytes[0];
  }
}

void decodeElement(const Field& f, SystemDatabase& db, const Cell& cell, ByteView bytes) {
  switch (f.wire) {
    case Wire::Byte:
    case Wire::Word:
    case Wire::Bit: {
      int& value = f.intCell(db, cell);
      int wire = readNumber(f, bytes);
      value = f.map ? f.map->received(wire, value) : wire;
      return;
    }
    case Wire::Extension:
      f.textCell(db, cell) = extensionText(static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]));
      return;
    case Wire::NumberText:
      f.textCell(db, cell) = std::to_string((bytes[0] << 8) | bytes[1]);
      return;
    case Wire::Text:
      f.textCell(db, cell) = fieldText(bytes);
      return;
    case Wire::DialDigits:
      f.textCell(db, cell) = fieldDialDigits(bytes);
      return;
    case Wire::DigitPair: {
      std::string text;
      char first = DigitCodeToChar(GetNibble(8, bytes, 0));
      if (first != '\0') {
        text.push_back(first);
        char second = DigitCodeToChar(GetNibble(0, bytes, 0));
        if (second != '\0') text.push_back(second);
      }
      f.textCell(db, cell) = text;
      return;
    }
    case Wire::Custom:
      f.codec->decode(f, db, cell, bytes);
      return;
  }
}

void encodeElement(const Field& f, SystemDatabase& db, const Cell& cell,
                   std::span<std::uint8_t> bytes) {
  switch (f.wire) {
    case Wire::Byte:
    case Wire::Word:
    case Wire::Bit: {
      int value = f.intCell(db, cell);
      int wire = f.map ? f.map->sent(value, f.wire == Wire::Word ? 0xFFFF : 0xFF) : value;
      if (f.wire == Wire::Word) {
        bytes[0] = static_cast<std::uint8_t>((wire >> 8) & 0xFF);
        bytes[1] = static_cast<std::uint8_t>(wire & 0xFF);
      } else if (f.wire == Wire::Bit) {
        if ((wire & 0x0F) == 1) bytes[0] = static_cast<std::uint8_t>(OrBitInto(f.bit, bytes[0], 1));
      } else {
        bytes[0] = static_cast<std::uint8_t>(wire & 0xFF);
      }
      return;
    }
    case Wire::Extension:
    case Wire::NumberText: {
      const std::string& text = f.textCell(db, cell);
      std::uint16_t wire = f.wire == Wire::Extension ? extensionWire(text) : numberTextWire(text);
      bytes[0] = static_cast<std::uint8_t>(wire >> 8);
      bytes[1] = static_cast<std::uint8_t>(wire & 0xFF);
      return;
    }
    case Wire::Text:
      writeFieldText(bytes, f.textCell(db, cell));
      return;
    case Wire::DialDigits:
      writeFieldDialDigits(bytes, f.textCell(db, cell));
      return;
    case Wire::DigitPair: {
      const std::string& text = f.textCell(db, cell);
      auto first = static_cast<std::uint8_t>(text.empty() ? 0 : CharToDigitCode(text[0]));
      auto second =
          static_cast<std::uint8_t>(first != 0 && text.size() > 1 ? CharToDigitCode(text[1]) : 0);
      bytes[0] = packDigitPair(first, second);
      return;
    }
    case Wire::Custom:
      f.codec->encode(f, db, cell, bytes);
      return;
  }
}

// Elements a sender sends: all of them, or for a counted list the stored count (kept inside
// the field's elements, so a count from a file never reaches past the table).
int sentCount(const Field& f, SystemDatabase& db, int group) {
  if (!f.countCell) return f.count;
  int n = f.countCell(db, Cell{group, f.first, f.param});
  return std::clamp(n, 0, static_cast<int>(f.count));
}

std::size_t sentExtent(const Field& f, SystemDatabase& db, int group) {
  int n = sentCount(f, db, group);
  return n == 0 ? f.offset : f.offset + static_cast<std::size_t>(n - 1) * f.step() + f.width;
}

struct ItemPlan {
  std::uint16_t number;
  std::size_t length;
  std::uint8_t fill;
  bool longLength;
};

std::vector<ItemPlan> planItems(const Layout& layout, SystemDatabase& db, int group) {
  std::vector<ItemPlan> items;
  for (const Field& f : layout.fields) {
    if (!sends(f)) continue;
    std::size_t extent = sentExtent(f, db, group);
    auto it = std::find_if(items.begin(), items.end(),
                           [&](const ItemPlan& p) { return p.number == f.item; });
    if (it == items.end()) {
      items.push_back({f.item, extent, 0, false});
    } else {
      it->length = std::max(it->length, extent);
    }
  }
  for (const ItemShape& shape : layout.shapes) {
    for (ItemPlan& p : items) {
      if (p.number != shape.number) continue;
      if (shape.length) p.length = shape.length;
      p.fill = shape.fill;
      p.longLength = shape.longLength;
    }
  }
  return items;
}

template <typename Fn>
void forEachSentElement(const Layout& layout, SystemDatabase& db, int group, std::uint16_t number,
                        Fn&& fn, std::span<std::uint8_t> data) {
  for (const Field& f : layout.fields) {
    if (f.item != number || !sends(f)) continue;
    int n = sentCount(f, db, group);
    for (int k = 0; k < n; ++k) {
      std::size_t at = f.offset + static_cast<std::size_t>(k) * f.step();
      if (at + f.width > data.size()) break;
      fn(f, k, data.subspan(at, f.width));
    }
  }
}

}  // namespace

void decodeItem(const Layout& layout, SystemDatabase& db, int group, std::uint16_t number,
                ByteView data) {
  for (const Field& f : layout.fields) {
    if (f.item != number || !receives(f)) continue;
    int k = 0;
    for (; k < f.count; ++k) {
      std::size_t at = f.offset + static_cast<std::size_t>(k) * f.step();
      if (at + f.width > data.size()) break;
      decodeElement(f, db, Cell{group, f.first + k, f.param}, data.subspan(at, f.width));
    }
    if (f.countCell) f.countCell(db, Cell{group, f.first, f.param}) = k;
  }
}

void encodeItems(const Layout& layout, SystemDatabase& db, int group, Bytes& out) {
  for (const ItemPlan& item : planItems(layout, db, group)) {
    appendItemNumber(out, item.number);
    appendItemNumber(out, static_cast<unsigned>(item.length), item.longLength);
    std::size_t start = out.size();
    out.resize(start + item.length, item.fill);
    std::span<std::uint8_t> data(out.data() + start, item.length);
    // Bytes a field covers start clear (bits are OR-ed in); the fill is for the others.
    forEachSentElement(
        layout, db, group, item.number,
        [&](const Field&, int, std::span<std::uint8_t> b) {
          std::fill(b.begin(), b.end(), std::uint8_t{0});
        },
        data);
    forEachSentElement(
        layout, db, group, item.number,
        [&](const Field& f, int k, std::span<std::uint8_t> b) {
          encodeElement(f, db, Cell{group, f.first + k, f.param}, b);
        },
        data);
  }
}

}  // namespace qx::programs
