#include "sim/stored_records.h"

#include <algorithm>
#include <map>
#include <optional>

#include "sim/reply_layout.h"

namespace qx::sim {
namespace {

// The grouped stream of a whole program: group number, items, FF FF, group after group.
// One group, item or length number at `pos`: one byte below 0x80, else two (high bit cleared).
bool readNumber(const Bytes& stream, std::size_t& pos, std::uint16_t& value) {
  if (pos >= stream.size()) return false;
  if (stream[pos] < 0x80) {
    value = stream[pos++];
    return true;
  }
  if (pos + 1 >= stream.size()) return false;
  value = static_cast<std::uint16_t>(((stream[pos] & 0x7F) << 8) | stream[pos + 1]);
  pos += 2;
  return true;
}

std::optional<std::map<std::uint16_t, Bytes>> parseGroups(const Bytes& stream) {
  std::map<std::uint16_t, Bytes> groups;
  std::size_t pos = 0;
  auto number = [&](std::uint16_t& value) { return readNumber(stream, pos, value); };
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

// Where the data of item `number` lies in a flat item stream: its offset and length.
struct ItemSpan {
  std::size_t offset = 0;
  std::size_t length = 0;
};
std::optional<ItemSpan> findItem(const Bytes& stream, std::uint16_t number) {
  std::size_t pos = 0;
  auto read = [&](std::uint16_t& value) { return readNumber(stream, pos, value); };
  while (pos < stream.size()) {
    std::uint16_t item = 0;
    std::uint16_t length = 0;
    if (!read(item) || !read(length) || pos + length > stream.size()) return std::nullopt;
    if (item == number) return ItemSpan{pos, length};
    pos += length;
  }
  return std::nullopt;
}

// A name the system holds once per port and two programs carry: the whole program's `item`
// holds the names of ports first..first+count-1 one after another, and the port program's
// `portItem` the one name of its port (index = port).
struct SharedName {
  int program;
  std::uint16_t item;
  int first;
  int count;
  int portProgram;
  std::uint16_t portItem;
};
constexpr std::size_t kNameBytes = 20;
constexpr SharedName kSharedNames[] = {
    {502, 2, 0, 128, 1801, 4},   // stations
    {502, 3, 200, 8, 1801, 4},   // voice-mail ports
    {503, 1, 216, 64, 1001, 2},  // trunks (216 + trunk index)
};

// Where a port's name lies in the whole program's stream, or nothing.
std::optional<std::size_t> nameInWhole(const SharedName& n, const Bytes& stream, int port) {
  if (port < n.first || port >= n.first + n.count) return std::nullopt;
  const auto span = findItem(stream, n.item);
  const auto at = static_cast<std::size_t>(port - n.first);
  if (!span || (at + 1) * kNameBytes > span->length) return std::nullopt;
  return span->offset + at * kNameBytes;
}
std::optional<std::size_t> nameInPort(const SharedName& n, const Bytes& stream) {
  const auto span = findItem(stream, n.portItem);
  if (!span || span->length < kNameBytes) return std::nullopt;
  return span->offset;
}

void copyName(const Bytes& from, std::size_t fromAt, Bytes& to, std::size_t toAt) {
  std::copy_n(from.begin() + static_cast<std::ptrdiff_t>(fromAt), kNameBytes,
              to.begin() + static_cast<std::ptrdiff_t>(toAt));
}

// The whole program was written: each stored port record takes its port's name from it.
void nameToPorts(ProgramStore& store, const SharedName& n) {
  const auto whole = store.find(n.program, ProgramStore::kWhole);
  if (!whole || whole->wholeRecord) return;
  for (auto& [port, entry] : store.indexed(n.portProgram)) {
    const auto from = nameInWhole(n, whole->bytes, port);
    const auto to = nameInPort(n, entry.bytes);
    if (entry.wholeRecord || !from || !to) continue;
    copyName(whole->bytes, *from, entry.bytes, *to);
    store.put(n.portProgram, port, std::move(entry.bytes));
  }
}

// One port's record was written: the whole program takes that port's name from it.
void nameToWhole(ProgramStore& store, const SharedName& n, std::uint16_t port) {
  const auto record = store.find(n.portProgram, port);
  auto whole = store.find(n.program, ProgramStore::kWhole);
  if (!record || record->wholeRecord || !whole || whole->wholeRecord) return;
  const auto from = nameInPort(n, record->bytes);
  const auto to = nameInWhole(n, whole->bytes, port);
  if (!from || !to) return;
  copyName(record->bytes, *from, whole->bytes, *to);
  store.put(n.program, ProgramStore::kWhole, std::move(whole->bytes));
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

void shareNames(ProgramStore& store, int program, std::uint16_t index) {
  for (const SharedName& n : kSharedNames) {
    if (program == n.program && index == ProgramStore::kWhole) nameToPorts(store, n);
    if (program == n.portProgram && index != ProgramStore::kWhole) nameToWhole(store, n, index);
  }
}

}  // namespace qx::sim
