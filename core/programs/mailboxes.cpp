// Programs 8005 (the master mailboxes of UCD groups 1 to 8 and ring groups 1 to 8) and 8006
// (routing mailboxes 0 to 15): one group or frame per mailbox, numbered by the mailbox's
// destination code. Items 2 to 5 belong to the row that the mailbox's type selects.
#include <array>
#include <optional>

#include "core/database/held_code.h"
#include "core/programs/station_codecs.h"
#include "core/programs/value_maps.h"
#include "core/programs/voice_mail_programs.h"

namespace qx::programs {
namespace {

using namespace qx::core;

constexpr int kUcdPilotFirst = 312;
constexpr int kRingGroupPilotFirst = 328;
constexpr int kRoutingMailboxFirst = 344;
constexpr int kMailboxes = static_cast<int>(MAILBOX_COUNT);

// A row chosen by the mailbox's type for one of items 2 to 5.
struct TypeChoice {
  int type = -1;
  int row = -1;
};
using TypedItem = std::array<TypeChoice, 3>;

// What differs between the two tables: the column of a destination code (-1: none), the table,
// the type row and the rows items 2 to 5 go to.
struct MasterBoxes {
  static int column(int code) {
    if (code >= kUcdPilotFirst && code < kUcdPilotFirst + 8) return code - kUcdPilotFirst;
    if (code >= kRingGroupPilotFirst && code < kRingGroupPilotFirst + 8)
      return code - kRingGroupPilotFirst + 8;
    return -1;
  }
  static VmMasterMailboxTable& table(SystemDatabase& db) { return db.g_vm_master_mailbox; }
  static constexpr int kTypeRow = 10;
  static constexpr std::array<TypedItem, 4> kTyped = {{
      {{{1, 19}, {4, 28}}},
      {{{1, 20}, {4, 29}}},
      {{{1, 0}, {4, 26}}},
      {{{2, 22}, {3, 16}, {4, 27}}},
  }};
};
struct RoutingBoxes {
  static int column(int code) {
    return code >= kRoutingMailboxFirst && code < kRoutingMailboxFirst + kMailboxes
               ? code - kRoutingMailboxFirst
               : -1;
  }
  static VmRoutingMailboxTable& table(SystemDatabase& db) { return db.g_vm_routing_mailbox; }
  static constexpr int kTypeRow = 3;  // the stored type: Directory is 3 here
  static constexpr std::array<TypedItem, 4> kTyped = {{
      {{{1, 6}, {3, 12}}},
      {{{1, 7}, {3, 13}}},
      {{{1, 0}, {3, 10}}},
      {{{2, 8}, {3, 11}}},
  }};
};

// One byte into row f.param of the mailbox's column. Groups between the UCD and ring-group
// pilots name no mailbox: their items are passed over.
template <class Boxes>
void decodeByte(const Field& f, SystemDatabase& db, const Cell& cell, ByteView bytes) {
  const int column = Boxes::column(cell.group);
  if (column < 0) return;
  int& value =
      Boxes::table(db).value[static_cast<std::size_t>(f.param)][static_cast<std::size_t>(column)];
  value = f.map ? f.map->received(bytes[0], value) : bytes[0];
}

template <class Boxes>
void encodeByte(const Field& f, SystemDatabase& db, const Cell& cell,
                std::span<std::uint8_t> bytes) {
  const int column = Boxes::column(cell.group);
  if (column < 0) return;
  const int value =
      Boxes::table(db).value[static_cast<std::size_t>(f.param)][static_cast<std::size_t>(column)];
  bytes[0] = static_cast<std::uint8_t>((f.map ? f.map->sent(value, 0xFF) : value) & 0xFF);
}

// The cell item f.param (2 to 5) of the mailbox goes to, for the mailbox's type as the table
// holds it now; nothing when the group names no mailbox or the type selects no row. A type kept
// marked picks by the code it came as: a routing type code 3 is kept so that it goes back as 3,
// and its items are still the Directory's, as they are read.
struct TypedCell {
  std::size_t row;
  std::size_t column;
};
template <class Boxes>
std::optional<TypedCell> typedCell(SystemDatabase& db, const Field& f, const Cell& cell) {
  const int column = Boxes::column(cell.group);
  if (column < 0) return std::nullopt;
  const auto k = static_cast<std::size_t>(column);
  const int type = heldCode(Boxes::table(db).value[Boxes::kTypeRow][k]);
  for (const TypeChoice& choice : Boxes::kTyped[static_cast<std::size_t>(f.param - 2)])
    if (choice.row >= 0 && choice.type == type)
      return TypedCell{static_cast<std::size_t>(choice.row), k};
  return std::nullopt;
}

template <class Boxes>
void decodeTyped(const Field& f, SystemDatabase& db, const Cell& cell, ByteView bytes) {
  const auto at = typedCell<Boxes>(db, f, cell);
  if (!at) return;
  auto& table = Boxes::table(db);
  if (f.width == 2) {
    table.text[at->row][at->column] =
        destinationText(static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]));
  } else {
    table.value[at->row][at->column] = bytes[0];
  }
}

// A type that selects no row leaves the item's bytes at zero.
template <class Boxes>
void encodeTyped(const Field& f, SystemDatabase& db, const Cell& cell,
                 std::span<std::uint8_t> bytes) {
  const auto at = typedCell<Boxes>(db, f, cell);
  if (!at) return;
  auto& table = Boxes::table(db);
  if (f.width == 2) {
    const std::uint16_t wire = extensionWire(table.text[at->row][at->column]);
    bytes[0] = static_cast<std::uint8_t>(wire >> 8);
    bytes[1] = static_cast<std::uint8_t>(wire & 0xFF);
  } else {
    bytes[0] = static_cast<std::uint8_t>(table.value[at->row][at->column] & 0xFF);
  }
}

const ElementCodec kMasterByte = {decodeByte<MasterBoxes>, encodeByte<MasterBoxes>};
const ElementCodec kMasterTyped = {decodeTyped<MasterBoxes>, encodeTyped<MasterBoxes>};
const ElementCodec kRoutingByte = {decodeByte<RoutingBoxes>, encodeByte<RoutingBoxes>};
const ElementCodec kRoutingTyped = {decodeTyped<RoutingBoxes>, encodeTyped<RoutingBoxes>};

// List positions 0 to 7 travel one higher; another code is stored as received and goes back so.
const ValueMap kListPosition = kOffsetRange<0, 7, 1>;
// "Minimum Letters" of a routing mailbox: positions 0 to 2 travel as 1 to 3; as above.
const ValueMap kMinimumLetters = kOffsetRange<0, 2, 1>;
// A routing mailbox's Directory type (stored 3) travels as 4, the master mailboxes' code;
// another code is kept as it came (a code 3 marked, so that it goes back as 3, not as 4).
const ValueMap kRoutingType = kOneMovedCode<2, 3, 4>;

// The codecs reach the table themselves: a byte item carries its row, a typed item its number.
constexpr Field byteItem(const ElementCodec& codec, std::uint16_t item, std::int16_t row) {
  return customIntField(item, 0, 1, codec, nullptr).withParam(row);
}
constexpr Field typedItem(const ElementCodec& codec, std::uint16_t item) {
  return customIntField(item, 0, item == 5 ? 2 : 1, codec, nullptr)
      .withParam(static_cast<std::int16_t>(item));
}

// The row of each item (-1: items 2 to 5, chosen by the type) and its value code.
struct ItemRow {
  std::int16_t row;
  const ValueMap* map = nullptr;
};

constexpr ItemRow kMasterItems[] = {
    {10},
    {18},
    {-1},
    {-1},
    {-1},
    {-1},
    {23},
    {2},
    {15},
    {11},
    {12},
    {14},
    {3},
    {4},
    {5},
    {6},
    {7},
    {8},
    {9},
    {1},
    {33, &kListPosition},
    {32, &kListPosition},
    {31},
    {30},
    {25},
};
constexpr ItemRow kRoutingItems[] = {
    {3, &kRoutingType},   {5},  {-1}, {-1}, {-1}, {-1}, {9}, {2}, {1}, {17, &kMinimumLetters},
    {16, &kListPosition}, {15}, {14},
};

template <std::size_t N>
constexpr std::array<Field, N> mailboxFields(const ItemRow (&items)[N], const ElementCodec& byte,
                                             const ElementCodec& typed) {
  std::array<Field, N> f{};
  for (std::uint16_t i = 0; i < N; ++i) {
    if (items[i].row < 0) {
      f[i] = typedItem(typed, i);
    } else {
      f[i] = byteItem(byte, i, items[i].row);
      if (items[i].map) f[i] = f[i].mapped(*items[i].map);
    }
  }
  return f;
}

constexpr auto kFields8005 = mailboxFields(kMasterItems, kMasterByte, kMasterTyped);
constexpr auto kFields8006 = mailboxFields(kRoutingItems, kRoutingByte, kRoutingTyped);

constexpr auto kFrames8005 = [] {
  std::array<int, 16> indexes{};
  for (int m = 0; m < 8; ++m) {
    indexes[static_cast<std::size_t>(m)] = kUcdPilotFirst + m;
    indexes[static_cast<std::size_t>(m + 8)] = kRingGroupPilotFirst + m;
  }
  return indexes;
}();
constexpr auto kFrames8006 = [] {
  std::array<int, 16> indexes{};
  for (int m = 0; m < 16; ++m) indexes[static_cast<std::size_t>(m)] = kRoutingMailboxFirst + m;
  return indexes;
}();

constexpr ProgramDef kDef8005{.program = {8005},
                              .layout = {kFields8005},
                              .replyHeader = 4,
                              .groups = kRingGroupPilotFirst + 8 - kUcdPilotFirst,
                              .firstGroup = kUcdPilotFirst,
                              .receivedFlag = RECEIVED_8001 + 4,
                              .headLength = 4,
                              .runLength = true,
                              .answerLength = 53,
                              .sendHooks = {.clearFlags = clearVoiceMailFlags<8005>}};
constexpr ProgramDef kDef8006{.program = {8006},
                              .layout = {kFields8006},
                              .replyHeader = 4,
                              .groups = kMailboxes,
                              .firstGroup = kRoutingMailboxFirst,
                              .receivedFlag = RECEIVED_8001 + 5,
                              .headLength = 4,
                              .runLength = true,
                              .answerLength = 31,
                              .sendHooks = {.clearFlags = clearVoiceMailFlags<8006>}};

}  // namespace

const ProgramDef* mailboxDef(int program, int) {
  if (program == 8005) return &kDef8005;
  if (program == 8006) return &kDef8006;
  return nullptr;
}

ReceiveOutcome ReceiveProgram8005(ProgramSession& s) { return receiveProgram(s, kDef8005); }
ReceiveOutcome ReceiveProgram8006(ProgramSession& s) { return receiveProgram(s, kDef8006); }

SendOutcome SendProgram8005(ProgramSession& s) { return sendProgram(s, kDef8005, kFrames8005); }
SendOutcome SendProgram8006(ProgramSession& s) { return sendProgram(s, kDef8006, kFrames8006); }

}  // namespace qx::programs
