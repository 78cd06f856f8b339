// Programs 8007 (the eight answer tables: mailboxes, next table and ten schedule entries each)
// and 8008 (the sixteen dial action tables: an action and a number for each of 13 keys). One
// group or frame per table, numbered from 1.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/database/dial_action_geometry.h"
#include "core/programs/station_codecs.h"
#include "core/programs/voice_mail_programs.h"

namespace qx::programs {
namespace {

using namespace qx::core;

// Table numbers run from 1 to these counts. They bound the clamps below and set the groups and the
// frame lists, so that all of these agree.
constexpr int kAnswerTables = 8;
constexpr int kDialActionTables = 16;
constexpr std::uint16_t kUnused = 0xFFFF;

// ---- 8007 ----------------------------------------------------------------------------------

// The answer-table column of a table number (the schedule half is never touched here).
constexpr std::size_t answerColumn(const Cell& c) {
  // The clamp keeps a table number outside 1 to 8 within the store: 0 lands on table 1, 9 on table
  // 8. The 0 passed on selects the half that holds the answer columns.
  return static_cast<std::size_t>(vmAnswerColumn(std::clamp(c.group, 1, kAnswerTables), 0));
}

// The type decides which of an entry's words mean something. Other values are not rejected: both
// directions treat them as entries with times and a range of days, but without dates.
enum EntryType : int { ENTRY_UNDEFINED = 0, ENTRY_DAY_OF_WEEK = 1, ENTRY_SPECIFIC_DATE = 3 };

// Words travel high byte first: 0x04 0x64 is 1124. The caller sees to it that at + 1 is still
// inside the bytes.
int word(ByteView bytes, std::size_t at) { return (bytes[at] << 8) | bytes[at + 1]; }
// Only the low 16 bits go out, so a value of -1 would travel as 0xFFFF, the same as kUnused.
void putWord(std::span<std::uint8_t> bytes, std::size_t at, long value) {
  bytes[at] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>(value & 0xFF);
}

// Times and dates travel as the decimal number of their two parts side by side (8:50 as 850,
// 24 November as 1124). The receiver splits the digits: four or more give two and the rest,
// fewer give one and the rest.
struct Split {
  int first;
  int second;
};
// 850 gives 8 and 50, 1124 gives 11 and 24. A single digit leaves nothing for the second part,
// which is then 0. With four or more digits the second part takes two at most, so a fifth digit is
// dropped.
Split splitDigits(int v) {
  const std::string digits = std::to_string(v);
  const std::size_t head = digits.size() >= 4 ? 2 : 1;
  const std::string rest = digits.substr(head, head == 2 ? 2 : std::string::npos);
  return {std::atoi(digits.substr(0, head).c_str()), rest.empty() ? 0 : std::atoi(rest.c_str())};
}
// A time in the first hour loses its leading zeros when joined: 0:45 travels as 45, which
// splitDigits would take for 4 and 5. Values below 60 are therefore minutes alone. 0xFFFF and 60
// both give 0:00.
Split splitTime(int v) {
  if (v == kUnused || v == 60) return {0, 0};
  if (v < 60) return {0, v};
  return splitDigits(v);
}
// An unused date gives 0 and 0, which decodeEntry stores as -1 and -1.
Split splitDate(int v) { return v == kUnused ? Split{0, 0} : splitDigits(v); }

// The sender's join: the first number, a "0" when the second is below 10, the second.
long joinDigits(int first, int second) {
  // The added zero keeps the split unambiguous: 11 and 5 become 1105, while 115 would be read back
  // as 1 and 15.
  const std::string text =
      std::to_string(first) + (second < 10 ? "0" : "") + std::to_string(second);
  // Leading zeros vanish here: 0 and 5 make "005" and so 5, which splitTime reads as minutes. Base
  // 10 is given because base 0 would take such a text as octal.
  return std::strtol(text.c_str(), nullptr, 10);
}

// Reads one entry of eight words. The field's parameter is the entry's number within the table and
// picks its columns through the kVmAnswer...Field arrays; the cell's group picks the table.
void decodeEntry(const Field& f, SystemDatabase& db, const Cell& cell, ByteView bytes) {
  auto& t = db.g_vm_answer_schedule;
  const std::size_t col = answerColumn(cell);
  const auto e = static_cast<std::size_t>(f.param);
  const int type = word(bytes, 0);
  t.value[kVmAnswerTypeField[e]][col] = type;
  t.text[kVmAnswerMailboxField[e]][col] =
      destinationText(static_cast<std::uint16_t>(word(bytes, 2)));
  // The start day has one place in the store but two on the wire: word 4 for a day-of-week entry,
  // word 10 for the other types. Only one of the two is taken, so the unused word cannot overwrite
  // the day.
  if (type == ENTRY_DAY_OF_WEEK) t.value[kVmAnswerStartDayField[e]][col] = word(bytes, 4);
  const Split start = splitTime(word(bytes, 6));
  t.value[kVmAnswerStartHourField[e]][col] = start.first;
  t.value[kVmAnswerStartMinuteField[e]][col] = start.second;
  const Split end = splitTime(word(bytes, 8));
  t.value[kVmAnswerEndHourField[e]][col] = end.first;
  t.value[kVmAnswerEndMinuteField[e]][col] = end.second;
  // A day-of-week entry has no end day on the wire, so the one already in the store is left as it
  // is.
  if (type != ENTRY_DAY_OF_WEEK) {
    t.value[kVmAnswerStartDayField[e]][col] = word(bytes, 10);
    t.value[kVmAnswerEndDayField[e]][col] = word(bytes, 12);
  }
  const Split date = splitDate(word(bytes, 14));
  // The wire counts both parts of a date from 1, the store from 0: 1124 is stored as 10 and 23.
  // The encoder adds the 1 back.
  t.value[kVmAnswerFirstDateField[e]][col] = date.first - 1;
  t.value[kVmAnswerSecondDateField[e]][col] = date.second - 1;
}

// What the entry's type does not use goes as 0xFFFF.
void encodeEntry(const Field& f, SystemDatabase& db, const Cell& cell,
                 std::span<std::uint8_t> bytes) {
  // Mirrors decodeEntry word for word; a change to an offset or a condition in one must be made in
  // the other too.
  auto& t = db.g_vm_answer_schedule;
  const std::size_t col = answerColumn(cell);
  const auto e = static_cast<std::size_t>(f.param);
  const int type = t.value[kVmAnswerTypeField[e]][col];
  // Reads one stored number of this entry; the argument is the array that gives the field for each
  // entry.
  const auto value = [&](const std::size_t(&fields)[VM_ANSWER_ENTRIES]) {
    return t.value[fields[e]][col];
  };
  putWord(bytes, 0, type);
  putWord(bytes, 2, extensionWire(t.text[kVmAnswerMailboxField[e]][col]));
  putWord(bytes, 4, type == ENTRY_DAY_OF_WEEK ? value(kVmAnswerStartDayField) : kUnused);
  // Times go with every type but the undefined one. A start of 8:50 travels as 850.
  const bool timed = type != ENTRY_UNDEFINED;
  putWord(bytes, 6,
          timed ? joinDigits(value(kVmAnswerStartHourField), value(kVmAnswerStartMinuteField))
                : kUnused);
  putWord(
      bytes, 8,
      timed ? joinDigits(value(kVmAnswerEndHourField), value(kVmAnswerEndMinuteField)) : kUnused);
  // The days at 10 and 12 go with types other than undefined and day of week, so a specific-date
  // entry carries them besides its date.
  const bool range = type != ENTRY_UNDEFINED && type != ENTRY_DAY_OF_WEEK;
  putWord(bytes, 10, range ? value(kVmAnswerStartDayField) : kUnused);
  putWord(bytes, 12, range ? value(kVmAnswerEndDayField) : kUnused);
  // Only a specific date fills this word: stored 10 and 23 become 11 and 24, sent as 1124.
  putWord(bytes, 14,
          type == ENTRY_SPECIFIC_DATE
              ? joinDigits(value(kVmAnswerFirstDateField) + 1, value(kVmAnswerSecondDateField) + 1)
              : kUnused);
}

// Takes the place of a cell accessor: an entry spreads over many fields of the store, so the codec
// works on the database itself.
const ElementCodec kAnswerEntry = {decodeEntry, encodeEntry};

// "Next Table" None travels as 0; a received 0xFF also means None.
const ValueMap kNextTable = {
    [](int wire, int) -> std::optional<int> { return wire == 0xFF ? 0 : wire; },
    [](int value) -> std::optional<int> { return value == 0xFF ? 0 : value; }};

// The names db and c are not declared here; they come from the cell macros these wrap.
#define QX_ANSWER_INT(field) QX_INT_CELL(db.g_vm_answer_schedule.value[field][answerColumn(c)])
#define QX_ANSWER_TEXT(field) QX_TEXT_CELL(db.g_vm_answer_schedule.text[field][answerColumn(c)])

constexpr auto kFields8007 = [] {
  std::array<Field, 4 + VM_ANSWER_ENTRIES> f = {
      byteField(0, 0, QX_ANSWER_INT(VM_ANSWER_SCHEDULE_OVERRIDE)),
      customTextField(1, 0, 2, kDestinationText, QX_ANSWER_TEXT(VM_ANSWER_OVERRIDE_MAILBOX)),
      customTextField(2, 0, 2, kDestinationText, QX_ANSWER_TEXT(VM_ANSWER_DEFAULT_MAILBOX)),
      byteField(3, 0, QX_ANSWER_INT(VM_ANSWER_NEXT_TABLE)).mapped(kNextTable),
  };
  // Items 0 to 3 belong to the table as a whole, so entry e is item 4 + e, 16 bytes long. The
  // parameter carries e to the codec, which could not tell the entries apart without it.
  for (std::uint16_t e = 0; e < VM_ANSWER_ENTRIES; ++e)
    f[4 + e] =
        customIntField(4 + e, 0, 16, kAnswerEntry, nullptr).withParam(static_cast<std::int16_t>(e));
  return f;
}();

#undef QX_ANSWER_INT
#undef QX_ANSWER_TEXT

// ---- 8008 ----------------------------------------------------------------------------------

// Item 0 is the time-out row, items 1 to 12 the keys 1 to 9, 0, * and #; the store keeps the
// time-out row after the keys.
constexpr int keyOfItem(int item) { return item == 0 ? qx::core::DA_KEY_TIMEOUT : item - 1; }
// The row depends on both the table and the key, the column on the table alone. Both functions
// clamp the table the same way, so that an action and its number stay with one table.
constexpr std::size_t dialActionRowOf(const Cell& c) {
  const int table = std::clamp(c.group, 1, kDialActionTables);
  return static_cast<std::size_t>(
      qx::core::dialActionRow(qx::core::dialActionSlot(table), keyOfItem(c.param)));
}
constexpr std::size_t dialActionColumnOf(const Cell& c) {
  return static_cast<std::size_t>(
      qx::core::dialActionColumn(std::clamp(c.group, 1, kDialActionTables)));
}

constexpr auto kFields8008 = [] {
  std::array<Field, 2 * qx::core::kDialActionKeys> f{};
  // Each key takes two neighbouring fields of the same item: the action in byte 0 and the number
  // in the 6 bytes after it. The parameter holds the item number, from which dialActionRowOf finds
  // the key.
  for (std::uint16_t k = 0; k < qx::core::kDialActionKeys; ++k) {
    f[2 * k] =
        byteField(
            k, 0,
            QX_INT_CELL(db.g_vm_dial_action.action[dialActionRowOf(c)][dialActionColumnOf(c)]))
            .withParam(static_cast<std::int16_t>(k));
    f[2 * k + 1] =
        textField(
            k, 1, 6,
            QX_TEXT_CELL(db.g_vm_dial_action.number[dialActionRowOf(c)][dialActionColumnOf(c)]))
            .withParam(static_cast<std::int16_t>(k));
  }
  return f;
}();

template <int N>
constexpr std::array<int, N> tablesFromOne() {
  // Senders name their frames by table number, so <8> yields 1 to 8 rather than 0 to 7.
  std::array<int, N> indexes{};
  for (int t = 0; t < N; ++t) indexes[static_cast<std::size_t>(t)] = t + 1;
  return indexes;
}
constexpr auto kFrames8007 = tablesFromOne<kAnswerTables>();
constexpr auto kFrames8008 = tablesFromOne<kDialActionTables>();

// The received flags count on from that of 8001, hence + 6 for 8007 and + 7 for 8008. The first
// group is 1 to match the numbering that answerColumn and the dial action functions expect.
constexpr ProgramDef kDef8007{.program = {8007},
                              .layout = {kFields8007},
                              .replyHeader = 4,
                              .groups = kAnswerTables,
                              .firstGroup = 1,
                              .receivedFlag = RECEIVED_8001 + 6,
                              .runLength = true,
                              .answerLength = 38,
                              .sendHooks = {.clearFlags = clearVoiceMailFlags<8007>}};
constexpr ProgramDef kDef8008{.program = {8008},
                              .layout = {kFields8008},
                              .replyHeader = 4,
                              .groups = kDialActionTables,
                              .firstGroup = 1,
                              .receivedFlag = RECEIVED_8001 + 7,
                              .headLength = 4,
                              .runLength = true,
                              .answerLength = 39,
                              .sendHooks = {.clearFlags = clearVoiceMailFlags<8008>}};

}  // namespace

// The model plays no part: both programs have one declaration for all models.
const ProgramDef* answerTableDef(int program, int) {
  if (program == 8007) return &kDef8007;
  if (program == 8008) return &kDef8008;
  return nullptr;
}

ReceiveOutcome ReceiveProgram8007(ProgramSession& s) { return receiveProgram(s, kDef8007); }
ReceiveOutcome ReceiveProgram8008(ProgramSession& s) { return receiveProgram(s, kDef8008); }

// The sender is given the list of tables, so all eight go, whichever of them was edited.
SendOutcome SendProgram8007(ProgramSession& s) { return sendProgram(s, kDef8007, kFrames8007); }
SendOutcome SendProgram8008(ProgramSession& s) { return sendProgram(s, kDef8008, kFrames8008); }

}  // namespace qx::programs
