#pragma once
// Bounded reading of a reply record's item stream.
//
// Every read stays inside the reply: an ItemNumber that straddles the end reads as nothing,
// an item longer than what remains yields only the bytes that arrived, and a group number
// outside the receiver's range ends the walk. Nothing is ever read beyond the reply.
#include <cstdint>
#include <optional>

#include "core/programs/wire_values.h"

namespace qx::programs {

class ReplyReader {
 public:
  explicit ReplyReader(ByteView stream) : m_stream(stream) {}

  std::size_t remaining() const { return m_stream.size() - m_pos; }
  bool atEnd() const { return m_pos >= m_stream.size(); }

  // One ItemNumber; nothing (and the reader at its end) when it does not fit.
  std::optional<std::uint16_t> readItemNumber();
  // The next n bytes, or what is left of them.
  ByteView take(std::size_t n);

 private:
  ByteView m_stream;
  std::size_t m_pos = 0;
};

// One decoded item: its number, the group it belongs to (-1 in a flat stream) and its data.
struct ItemView {
  int group = -1;
  std::uint16_t number = 0;
  ByteView data;
};

// Flat stream: items one after another to the end of the reply.
template <typename OnItem>
void walkFlatItems(ByteView stream, int group, OnItem&& onItem) {
  ReplyReader reader(stream);
  while (!reader.atEnd()) {
    auto number = reader.readItemNumber();
    if (!number) return;
    auto length = reader.readItemNumber();
    if (!length) return;
    onItem(ItemView{group, *number, reader.take(*length)});
  }
}

// Grouped stream: a group number, its items, GROUP_ITEM_END, the next group number...
// A group number outside [firstGroup, lastGroup] ends the walk.
template <typename OnItem>
void walkGroupedItems(ByteView stream, int firstGroup, int lastGroup, OnItem&& onItem) {
  ReplyReader reader(stream);
  while (!reader.atEnd()) {
    auto group = reader.readItemNumber();
    if (!group || *group < firstGroup || *group > lastGroup) return;
    while (!reader.atEnd()) {
      auto number = reader.readItemNumber();
      if (!number || *number == GROUP_ITEM_END) break;
      auto length = reader.readItemNumber();
      if (!length) return;
      onItem(ItemView{*group, *number, reader.take(*length)});
    }
  }
}

}  // namespace qx::programs
