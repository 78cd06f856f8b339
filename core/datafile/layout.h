#pragma once
// The data file has no field names: a value is known by its line alone. This one description of
// every line, in file order, drives the writer, the Open and Import readers and the slot
// pre-read, so the four can never disagree about where a value stands.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/datafile/database_view.h"

namespace qx::datafile {

enum class LineKind : std::uint8_t {
  Number,   // a decimal integer
  Text,     // a text as held
  Section,  // a section text: stored back into its entry whatever it says
  Marker,   // a fixed text: written as given, dropped on reading
  KeyCode,  // a station function key: written as its key code, decoded after its data line
};

// Import selection entry of a line that Import takes whatever was selected.
inline constexpr std::int8_t kAlways = -1;
inline constexpr std::int8_t kNoEntry = -2;

using IntCell = int& (*)(Db&, int rep, int i, int param);
using TextCell = std::string& (*)(Db&, int rep, int i, int param);
// How a message names the item a text line belongs to ("station 5"), from the same position as
// the cell accessors; the tables are at hand for a name that depends on them.
using ItemName = std::string (*)(const Db&, int rep, int i, int param);

// Values that index a table or pick a list entry; anything else on the line is refused.
struct ValueCheck {
  bool (*test)(std::int32_t);  // null: the values lo to hi
  const char* allowed;         // for the message, e.g. "0 to 14"
  std::int32_t lo = 0;
  std::int32_t hi = 0;
  bool accepts(std::int32_t v) const { return test ? test(v) : v >= lo && v <= hi; }
};

struct ReadContext;

// One field: `count` consecutive lines inside one repetition of its block.
struct Field {
  LineKind kind = LineKind::Number;
  std::uint8_t limit = 10;        // read limit, terminator included
  std::int8_t entry = kAlways;    // import selection entry that takes the line
  std::int8_t entry2 = kNoEntry;  // a second entry that takes it as well
  std::uint8_t entryCycle = 0;    // > 0: line i belongs to entry + i % entryCycle
  bool tolerant = false;          // may be missing at the end of an older file
  bool groupLine = false;         // 240..248 stand for trunk groups 90..98 and are read so
  int count = 1;
  int param = 0;             // handed to the cell accessors
  IntCell number = nullptr;  // Number, and the function of a KeyCode line
  IntCell pair = nullptr;    // KeyCode: the key's data value
  TextCell text = nullptr;   // Text and Section
  const ValueCheck* check = nullptr;
  const char* what = "";    // named in messages; the literal text of a Marker
  ItemName item = nullptr;  // null where the field is a value of its own
};

// A run of lines: for rep = 0 .. repeat-1, every field in turn with its `count` lines.
struct Block {
  int repeat = 1;
  std::span<const Field> fields;
  // Runs after each repetition has been read; false refuses the file.
  bool (*afterRepetition)(Db&, int rep, ReadContext&) = nullptr;
};

// One step of the file: a block of lines, or something done between lines.
struct Step {
  const Block* block = nullptr;
  void (*beforeWrite)(Db&) = nullptr;              // e.g. what saving a QX1000 resets first
  bool (*afterRead)(Db&, ReadContext&) = nullptr;  // false refuses the file
  bool endsSlotConfiguration = false;              // the slot pre-read stops after this step
};

// Every step in file order.
const std::vector<Step>& dataFileLayout();

// The pieces of the layout, one per stretch of the file, appended in order.
void appendHeaderSteps(std::vector<Step>& steps);
void appendSystemSteps(std::vector<Step>& steps);     // 01XX to 04XX
void appendNumberingSteps(std::vector<Step>& steps);  // 05XX
void appendTollSteps(std::vector<Step>& steps);       // 06XX and 08XX
void appendTrunkSteps(std::vector<Step>& steps);      // 10XX
void appendSpeedDialSteps(std::vector<Step>& steps);  // 11XX to 14XX
void appendKeySteps(std::vector<Step>& steps);        // 17XX
void appendStationSteps(std::vector<Step>& steps);    // 18XX
void appendSlotSteps(std::vector<Step>& steps);       // ring tones, ring sets, slots
void appendTimerSteps(std::vector<Step>& steps);      // 0405 to 0407
void appendVoiceMailSteps(std::vector<Step>& steps);  // 8001, 8004, 8005
void appendTrailingSteps(std::vector<Step>& steps);   // the marker groups and the rest

}  // namespace qx::datafile
