#include "sim/stored_records.h"

#include <map>
#include <optional>

#include "sim/reply_layout.h"

namespace qx::sim {
namespace {

// The grouped stream of a whole program: group number, items, FF FF, group after group.
std::optional<std::map<std::uint16_t, Bytes>> parseGroups(const Bytes& stream) {
  std::map<std::uint16_t, Bytes> groups;
  std::size_t pos = 0;
  auto number = [&](std::uint16_t& value) {
    if (pos >= stream.size()) return false;
    if (stream[pos] < 0x80) {
      value = stream[pos++];
      return true;
    }
    if (pos + 1 >= stream.size()) return false;
    value = static_cast<std::uint16_t>(((stream[pos] & 0x7F) << 8) | stream[pos + 1]);
    pos += 2;
    return true;
  };
  while (pos < stream.size()) {
    std::uint16_t group = 0;
    if (!number(group)) return std::nullopt;
    const std::size_t start = pos;
    for (;;) {
      const std::size_t itemStart = pos;
      std::uint16_t item = 0;
      if (!number(item)) return std::nullopt;
      if (item == 0x7FFF) {
        groups[group] = Bytes(stream.begin() + start, stream.begin() + itemStart);
        break;
      }
      std::uint16_t length = 0;
      if (!number(length) || pos + length > stream.size()) return std::nullopt;
      pos += length;
    }
  }
  return groups;
}

}  // namespace

Bytes storedReadRecord(const ProgramStore& store, int program, std::uint16_t index,
                       std::uint8_t level) {
  if (index == ProgramStore::kWhole) {
    const auto indexed = store.indexed(program);
    if (!indexed.empty()) {
      const auto whole = store.find(program, index);
      std::map<std::uint16_t, Bytes> groups;
      if (whole && !whole->wholeRecord) {
        if (auto parsed = parseGroups(whole->bytes)) groups = std::move(*parsed);
      }
      for (const auto& [group, entry] : indexed) groups[group] = entry.bytes;
      const std::vector<std::pair<std::uint16_t, Bytes>> list(groups.begin(), groups.end());
      return readReplyRecord(program, index, level, groupedStream(list));
    }
  }
  if (const auto entry = store.find(program, index)) {
    if (entry->wholeRecord) return entry->bytes;
    return readReplyRecord(program, index, level, entry->bytes);
  }
  return readReplyRecord(program, index, level, {});  // nothing stored: an empty program
}

}  // namespace qx::sim
