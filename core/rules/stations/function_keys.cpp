/*
 * Turns the function and data of a telephone key into prompts, labels, checks and stored values. A
 * table with one row per function supplies texts and plain ranges; the switches handle what
 * depends on model, plan or an extension lookup. Data moves between a typed number, a working
 * value and a stored value: assignKey makes the working value, storedKeyData converts it for
 * storing, and loadedKey goes the other way. These three must agree on each function's form, or a
 * key changes its meaning between store and load. Nothing here writes the database.
 */
#include "core/rules/stations/function_keys.h"

#include <array>
#include <string_view>

#include "core/database/enums.h"
#include "core/rules/common/station_options.h"

namespace qx::core {
namespace {

constexpr const char* kNoData = "No Additional Data";
constexpr int kExtensionDefault = 300;

// How a label takes the data.
enum class LabelKind { Fixed, PlusData, CallTimer, Night, VoiceMail, SpeedDial };

struct FunctionRow {
  const char* comboText;
  const char* prompt;  // nullptr: by model (Line) or plan (System Speed Dial)
  // Not read for Line and System Speed Dial, whose default comes from keyEntryDefault itself.
  int defaultData;
  const char* label;
  LabelKind kind;
  // Read in the PlusData case of buildKeyLabel alone. Other kinds test their data in their own
  // case or not at all, which is why the Night row has false here and still a message.
  bool ranged;
  int lo;
  int hi;
  // Becomes a std::string when a label is refused, so null is allowed only where the row's own
  // range cannot refuse. The Line row relies on this: lineMax refuses first, and its highest value
  // 64 equals hi.
  const char* rangeMessage;
};

constexpr const char* kExtensionMessage = "Data is out of range, Please enter a valid Extension.";
constexpr const char* kGroupMessage = "Data is out of range, Please enter a valid Group (1-8).";

// Index: KeyFunction.
constexpr std::array<FunctionRow, kKeyFunctionCount> kRows{{
    {"Undefined", kNoData, 0, "Undefined  ", LabelKind::Fixed, false, 0, 0, nullptr},
    {"Switched Loop Key", kNoData, 0, "SW Loop ", LabelKind::Fixed, false, 0, 0, nullptr},
    {"Fixed Loop Key", "Trunk Group (0-8)", 0, "Loop ", LabelKind::PlusData, true, 0, 8,
     "Data is out of range, Please enter a valid Trunk Group (0-8)."},
    {"Line Key", nullptr, 1, "Line ", LabelKind::PlusData, true, 1, 64, nullptr},
    {"Park Orbit Key", "Park Orbit (0-9)", 0, "Park ", LabelKind::PlusData, true, 0, 9,
     "Data is out of range, Please enter a valid Park Orbit (0-9)."},
    {"Hotline Key", "Extension", kExtensionDefault, "Hotline ", LabelKind::PlusData, true, 1, 999,
     kExtensionMessage},
    {"Call Coverage Key, Immediate Ring", "Extension", kExtensionDefault, "CCK Im ",
     LabelKind::PlusData, true, 1, 999, kExtensionMessage},
    {"Call Coverage Key, No Ring", "Extension", kExtensionDefault, "CCK NR ", LabelKind::PlusData,
     true, 1, 999, kExtensionMessage},
    {"Call Coverage Key, Delay Ring", "Extension", kExtensionDefault, "CCK Dly ",
     LabelKind::PlusData, true, 1, 999, kExtensionMessage},
    {"Group Pickup Key, Immediate Ring", "Pickup Group (1-8)", 1, "GPU Im ", LabelKind::PlusData,
     true, 1, 8, kGroupMessage},
    {"Group Pickup Key, No Ring", "Pickup Group (1-8)", 1, "GPU NR ", LabelKind::PlusData, true, 1,
     8, kGroupMessage},
    {"Group Pickup Key, Delay Ring", "Pickup Group (1-8)", 1, "GPU Dly ", LabelKind::PlusData, true,
     1, 8, kGroupMessage},
    {"<reserved>", kNoData, 0, "Undefined   ", LabelKind::Fixed, false, 0, 0, nullptr},
    {"Page Zone Key (0 = All Call)", "Page Zone ", 0, "Page ", LabelKind::PlusData, true, 0, 7,
     "Data is out of range, Please enter a valid Page Zone (0-7, 0=All)."},
    {"System Speed Dial Key", nullptr, 0, "SPD ", LabelKind::SpeedDial, false, 0, 0, nullptr},
    {"Personal Speed Dial Key", "Speed Dial (701-720)", 701, "SPD ", LabelKind::PlusData, false, 0,
     0, nullptr},
    {"Call Timer Key (1=Manual, 2=Auto)", "Type", 1, "CTK ", LabelKind::CallTimer, true, 1, 2,
     "Data is out of range, Please enter either 1 or 2 for CTK type"},
    {"Voice Mail Record Key", "Extension", kExtensionDefault, "VMRecord ", LabelKind::VoiceMail,
     false, 0, 0, nullptr},
    {"Night Key (0 = System)", "Master # (700-707)", 700, "Night ", LabelKind::Night, false, 0, 0,
     "Data is out of range, Please enter a valid extension (0, 700-707)."},
    {"<reserved>", kNoData, 0, "Undefined  ", LabelKind::Fixed, false, 0, 0, nullptr},
    {"Split Key", kNoData, 0, "Split ", LabelKind::Fixed, false, 0, 0, nullptr},
    {"ICM Directory Key", kNoData, 0, "ICM Dir ", LabelKind::Fixed, false, 0, 0, nullptr},
    {"ACD Log On Key", kNoData, 0, "ACD Log On ", LabelKind::Fixed, false, 0, 0, nullptr},
    {"Reverse Voice Over Key", "Extension", kExtensionDefault, "RVOver ", LabelKind::PlusData, true,
     1, 999, kExtensionMessage},
    {"Message Center Key", "Extension", kExtensionDefault, "Msg Ctr ", LabelKind::PlusData, true, 1,
     999, kExtensionMessage},
    {"Save Key", kNoData, 0, "Save  ", LabelKind::Fixed, false, 0, 0, nullptr},
    {"Headset Key", kNoData, 0, "Headset", LabelKind::Fixed, false, 0, 0, nullptr},
    {"Call Forward Key", kNoData, 0, "Call Fwd", LabelKind::Fixed, false, 0, 0, nullptr},
    {"Account Code Key", kNoData, 0, "Acct Code", LabelKind::Fixed, false, 0, 0, nullptr},
}};

// Built at compile time into static storage, so the span from keyFunctionTexts stays valid;
// position i is function i.
constexpr auto kTexts = [] {
  std::array<const char*, kKeyFunctionCount> t{};
  for (std::size_t i = 0; i < t.size(); ++i) t[i] = kRows[i].comboText;
  return t;
}();

bool valid(int function) { return function >= 0 && function < kKeyFunctionCount; }
const FunctionRow& row(int function) { return kRows[static_cast<std::size_t>(function)]; }

int lineMax(int model) { return model == MODEL_QX2000 ? 64 : 6; }

// The system speed-dial bins as dialled, by plan (the ring-down destinations' bins).
std::optional<BinRange> speedDialBins(int plan) {
  // No value means the plan has no system bins. The callers then differ: no entry prompt, a label
  // without a number, no range check, and an assignment whose first flag is false.
  return ringDownBins(RING_DOWN_SYSTEM_SPEED_DIAL, plan);
}

std::string binPrompt(const BinRange& r) {
  return "Speed Dial (" + std::to_string(r.first) + "-" + std::to_string(r.last) + ")";
}

// These functions store a destination code instead of the number. KEY_VOICE_MAIL_RECORD is left
// out because its code is stored one higher, with 0 for none, and is handled apart.
bool isExtensionKey(int f) {
  return f == KEY_HOTLINE || f == KEY_CALL_COVERAGE_IMMEDIATE || f == KEY_CALL_COVERAGE_NO_RING ||
         f == KEY_CALL_COVERAGE_DELAY || f == KEY_DATA || f == KEY_REVERSE_VOICE_OVER ||
         f == KEY_MESSAGE_CENTER;
}
// Coverage and message centre keys also reach the groups' pilots.
unsigned extensionScope(int f) {
  return f == KEY_CALL_COVERAGE_IMMEDIATE || f == KEY_CALL_COVERAGE_NO_RING ||
                 f == KEY_CALL_COVERAGE_DELAY || f == KEY_MESSAGE_CENTER
             ? DEST_SCOPE_ALL
             : DEST_SCOPE_PORTS;
}
constexpr unsigned kVoiceMailScope = DEST_SCOPE_PORTS | DEST_SCOPE_RING_GROUPS;

std::optional<int> findExtension(const DestinationLookup& lookup, int number, unsigned scope) {
  return lookup.find(std::to_string(number), scope);
}

// The way back from findExtension: code to text to number. A code without an extension in the
// scope gives none.
std::optional<int> numberOf(const DestinationLookup& lookup, int code, unsigned scope) {
  if (auto text = lookup.extensionOf(code, scope)) return leadingNumber(*text);
  return std::nullopt;
}

}  // namespace

std::span<const char* const> keyFunctionTexts() { return kTexts; }

std::optional<KeyEntryDefault> keyEntryDefault(int function, int model, int plan) {
  if (!valid(function)) return std::nullopt;
  const FunctionRow& r = row(function);
  if (function == KEY_LINE)
    return KeyEntryDefault{"Line (1-" + std::to_string(lineMax(model)) + ")", 1, true};
  if (function == KEY_SYSTEM_SPEED_DIAL) {
    const auto bins = speedDialBins(plan);
    if (!bins) return std::nullopt;
    return KeyEntryDefault{binPrompt(*bins), bins->first, true};
  }
  // A row without a prompt must have returned before this line, as Line and System Speed Dial do,
  // since a string_view cannot be made from null. The comparison goes by content, so a row with
  // its own copy of the text counts as well.
  return KeyEntryDefault{r.prompt, r.defaultData, std::string_view(r.prompt) != kNoData};
}

KeyLabel buildKeyLabel(int function, int data, int model, int plan) {
  KeyLabel out;
  if (!valid(function)) return out;
  const FunctionRow& r = row(function);
  // A KEY_DATA key keeps its row's label but is reported as undefined.
  out.function = function == KEY_DATA ? KEY_UNDEFINED : function;
  const std::string prefix = r.label;
  const auto refuse = [&](std::string message) {
    out.refusal = std::move(message);
    return out;
  };
  switch (r.kind) {
    case LabelKind::Fixed:
      out.text = prefix;
      return out;
    case LabelKind::PlusData:
      if (function == KEY_LINE && (data < 1 || data > lineMax(model)))
        return refuse("Data is out of range, Please enter a valid Trunk (1-" +
                      std::to_string(lineMax(model)) + ").");
      if (r.ranged && (data < r.lo || data > r.hi)) return refuse(r.rangeMessage);
      out.text = prefix + std::to_string(data);
      return out;
    case LabelKind::SpeedDial: {
      const auto bins = speedDialBins(plan);
      if (!bins) {
        out.text = prefix;
        return out;
      }
      if (data < bins->first || data > bins->last)
        return refuse("Data is out of range, Please enter a valid Sys Speed Dial (" +
                      std::to_string(bins->first) + "-" + std::to_string(bins->last) + ").");
      out.text = prefix + std::to_string(data);
      return out;
    }
    case LabelKind::CallTimer:
      if (data != 1 && data != 2) return refuse(r.rangeMessage);
      out.text = prefix + (data == 1 ? "Manual" : "Auto");
      return out;
    case LabelKind::VoiceMail:
      // Both 0 and KEY_DATA_NONE mean no extension, and the label is then the bare prefix; 300
      // gives "VMRecord 300".
      out.text = data == 0 || data == KEY_DATA_NONE ? prefix : prefix + std::to_string(data);
      return out;
    case LabelKind::Night:
      // 0 stands for the system and is let through before the range test, which it would fail; 703
      // gives "Night 703".
      if (data == 0) {
        out.text = prefix + "Sys";
        return out;
      }
      if (data < 700 || data > 707) return refuse(r.rangeMessage);
      out.text = prefix + std::to_string(data);
      return out;
  }
  return out;
}

std::optional<DataCorrection> checkKeyData(int function, int data, int model, int plan) {
  const auto outside = [&](int lo, int hi, int replacement) -> std::optional<DataCorrection> {
    if (data >= lo && data <= hi) return std::nullopt;
    return DataCorrection{
        "This value is out of range and will be set to " + std::to_string(replacement) + ".",
        replacement};
  };
  switch (function) {
    case KEY_PERSONAL_SPEED_DIAL:
      return outside(701, 720, 701);
    case KEY_SYSTEM_SPEED_DIAL:
      if (const auto bins = speedDialBins(plan))
        return outside(bins->first, bins->last, bins->first);
      return std::nullopt;
    case KEY_NIGHT:
      if (data == 0) return std::nullopt;
      return outside(700, 707, 0);
    case KEY_LINE:
      return outside(1, lineMax(model), 1);
    case KEY_PARK_ORBIT:
      return outside(0, 9, 0);
    case KEY_PAGE_ZONE:
      return outside(0, 7, 0);
    case KEY_GROUP_PICKUP_IMMEDIATE:
    case KEY_GROUP_PICKUP_NO_RING:
    case KEY_GROUP_PICKUP_DELAY:
      return outside(1, 8, 1);
    default:
      return std::nullopt;
  }
}

KeyAssignment assignKey(int function, int data, int model, int plan,
                        const DestinationLookup& lookup) {
  KeyAssignment a{true, data, data, data, {}};
  // The next value counts up and then stays at the last one: with a limit of 8, 7 leads to 8 and 8
  // to 8.
  const auto upTo = [&](int last) { a.nextData = data < last ? data + 1 : data; };
  const auto extension = [&](unsigned scope) {
    const bool none = function == KEY_VOICE_MAIL_RECORD && data == 0;
    if (none) {
      a.workingData = KEY_DATA_NONE;
    } else if (!findExtension(lookup, data, scope)) {
      a.refusal = "This value is not a valid extension and will be set to 300";
      a.workingData = a.labelData = kExtensionDefault;
    }
    // The next value follows the corrected label, so if 150 is refused, the key gets 300 and the
    // next one 301. A label below 300 or from 508 up leads back to 300.
    const int d = a.labelData;
    a.nextData = d >= 300 && d < 508 ? d + 1 : 300;
  };
  switch (function) {
    case KEY_SYSTEM_SPEED_DIAL: {
      const auto bins = speedDialBins(plan);
      if (!bins) return KeyAssignment{false, KEY_DATA_NONE, data, data, {}};
      // Kept as an offset, so the first system bin is 0, whereas a personal bin counts from 1: 701
      // gives 1.
      a.workingData = data - bins->first;
      upTo(bins->last);
      return a;
    }
    case KEY_PERSONAL_SPEED_DIAL:
      a.workingData = data - 700;
      upTo(720);
      return a;
    case KEY_FIXED_LOOP:
    case KEY_GROUP_PICKUP_IMMEDIATE:
    case KEY_GROUP_PICKUP_NO_RING:
    case KEY_GROUP_PICKUP_DELAY:
      upTo(8);
      return a;
    case KEY_CALL_TIMER:
      return a;
    case KEY_NIGHT:
      // The working value is the destination code, not the number, since storedKeyData passes
      // Night through unchanged. It stays KEY_DATA_NONE for 0 and for a number the lookup does not
      // know.
      a.workingData = KEY_DATA_NONE;
      if (data != 0)
        if (const auto code = findExtension(lookup, data, DEST_SCOPE_ACD)) a.workingData = *code;
      // 700 to 706 count up, 707 stays, and 0 leads to 700.
      a.nextData = data >= 700 && data < 707 ? data + 1 : (data == 0 ? 700 : data);
      return a;
    case KEY_HOTLINE:
      extension(DEST_SCOPE_PORTS);
      return a;
    case KEY_CALL_COVERAGE_IMMEDIATE:
    case KEY_CALL_COVERAGE_NO_RING:
    case KEY_CALL_COVERAGE_DELAY:
    case KEY_REVERSE_VOICE_OVER:
    case KEY_MESSAGE_CENTER:
      extension(DEST_SCOPE_ALL);
      return a;
    case KEY_VOICE_MAIL_RECORD:
      extension(kVoiceMailScope);
      return a;
    case KEY_PARK_ORBIT:
      upTo(9);
      return a;
    case KEY_PAGE_ZONE:
      upTo(7);
      return a;
    case KEY_LINE:
      upTo(lineMax(model));
      return a;
    default:
      a.nextData = data + 1;
      return a;
  }
}

LoadedKey loadedKey(int function, int stored, const DestinationLookup& lookup) {
  // Without a special case below, the stored value is also the working value, and no label number
  // is returned.
  LoadedKey k{stored, std::nullopt};
  if (isExtensionKey(function)) {
    const auto number = numberOf(lookup, stored, DEST_SCOPE_ALL);
    k.workingData = number.value_or(KEY_DATA_NONE);
    k.labelData = number;
    return k;
  }
  if (function == KEY_LINE) {
    if (stored == KEY_DATA_NONE) return k;
    // Trunk 1 is stored as PORT_INDEX_TRUNK_BASE, so taking off the base minus 1 brings back 1.
    k.workingData = stored - (PORT_INDEX_TRUNK_BASE - 1);
    k.labelData = k.workingData;
    return k;
  }
  if (function == KEY_VOICE_MAIL_RECORD) {
    // No key: the working copy says none, so that a store keeps it none.
    if (stored == 0 || stored == KEY_DATA_NONE) {
      k.workingData = KEY_DATA_NONE;
      k.labelData = 0;
      return k;
    }
    // The stored value is one above the code, which leaves 0 free for no key: code 0 is stored as
    // 1. If the lookup fails, the working value stays the stored one and the label number is
    // empty.
    if (const auto number = numberOf(lookup, stored - 1, kVoiceMailScope)) {
      k.workingData = *number;
      k.labelData = number;
    }
    return k;
  }
  return k;
}

// No result means the number has no code in the scope, so there is nothing to store. That differs
// from KEY_DATA_NONE, which is itself a value to store for a key without data.
std::optional<int> storedKeyData(int function, int working, const DestinationLookup& lookup) {
  if (function == KEY_LINE)
    return working == KEY_DATA_NONE ? KEY_DATA_NONE : working + (PORT_INDEX_TRUNK_BASE - 1);
  if (!isExtensionKey(function) && function != KEY_VOICE_MAIL_RECORD) return working;
  // Tested before the lookup, which would take the marker for an extension number.
  if (working == KEY_DATA_NONE) return KEY_DATA_NONE;
  if (function == KEY_VOICE_MAIL_RECORD) {
    if (const auto code = findExtension(lookup, working, kVoiceMailScope)) return *code + 1;
    return std::nullopt;
  }
  return findExtension(lookup, working, extensionScope(function));
}

std::string refusedKeyMessage(int function, int key) {
  if (function == KEY_VOICE_MAIL_RECORD)
    return "The extension entered for the requested Voice Mail Record Function Key is invalid.  "
           "This keys original value will be restored.";
  return "The extension entered for Function Key " + std::to_string(key) +
         " is invalid.  This keys original value will be restored.";
}

std::optional<FixedKey> operatorFixedKey(const SystemDatabase& db, int station) {
  const auto port = static_cast<std::size_t>(station - 1);
  if (station < 1 || port >= db.g_station_type.size()) return std::nullopt;
  const int type = db.g_station_type[port];
  // Types 1 and 2 have the fixed key at 12, types 3 and 4 at 24; other types have none.
  const int key = type == 1 || type == 2 ? 12 : (type == 3 || type == 4 ? 24 : 0);
  if (key == 0) return std::nullopt;
  const auto& operators = db.g_system_options_1.operator_ext;
  // Operator entries count stations from 0, so station 5 is found by the entry 4. The first match
  // wins, and the operator number is its position plus 1.
  for (std::size_t n = 0; n < operators.size(); ++n)
    if (operators[n] != kDestinationUnd && leadingNumber(operators[n]) == station - 1)
      return FixedKey{key, static_cast<int>(n) + 1};
  return std::nullopt;
}

std::string fixedKeyMessage(int operatorNumber) {
  return "This key for operator " + std::to_string(operatorNumber) +
         " has a fixed value of ICM QUEUE";
}

}  // namespace qx::core
