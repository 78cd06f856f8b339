#pragma once
// The rules of the station Function Keys page (program 1701) that need no widget: the 29 key
// functions with their combo texts, prompts, defaults and data ranges, the labels the page
// builds, the advance of the entry from click to click, and the two forms of a key's data (what
// the user enters: a trunk, an extension; what the table keeps: a port index, a pilot code).
// The key codes on the wire are core/database/key_code_translation.h's.
//
// Extension lookups go through DestinationLookup: the caller holds the database lock.
#include <optional>
#include <span>
#include <string>

#include "core/database/database.h"
#include "core/rules/common/destination_lookup.h"

namespace qx::core {

inline constexpr int kStationKeys = 24;
inline constexpr int kKeyFunctionCount = 29;

// The Function combo's items, in KeyFunction order.
std::span<const char* const> keyFunctionTexts();

// What choosing a function in the combo does to the entry.
struct KeyEntryDefault {
  std::string prompt;
  int data = 0;
  bool dataEnabled = false;
};
// Nothing for a function outside 0..28, or System Speed Dial under an unknown plan: the entry
// stays as it is.
std::optional<KeyEntryDefault> keyEntryDefault(int function, int model, int speedDialPlan);

// The label of a key given `function` with `data` as entered, or the refusal of a data value
// outside the function's range. `function` is what the key takes (KEY_DATA becomes
// KEY_UNDEFINED).
struct KeyLabel {
  std::optional<std::string> text;
  std::string refusal;
  int function = 0;
};
KeyLabel buildKeyLabel(int function, int data, int model, int speedDialPlan);

// The data edit's own range check when it loses the focus.
struct DataCorrection {
  std::string message;
  int replacement = 0;
};
std::optional<DataCorrection> checkKeyData(int function, int data, int model, int speedDialPlan);

// A click on a key with the entry (function, data).
struct KeyAssignment {
  bool assigned = false;  // the working copy takes function and workingData
  int workingData = KEY_DATA_NONE;
  int labelData = 0;    // the data the label is built from (300 after a refused extension)
  int nextData = 0;     // the entry's data for the next click
  std::string refusal;  // shown before the label is built
};
KeyAssignment assignKey(int function, int data, int model, int speedDialPlan,
                        const DestinationLookup& lookup);

// The entry form of a stored key, and the data its label is rebuilt from at load (nothing: the
// key keeps its stored label).
struct LoadedKey {
  int workingData = KEY_DATA_NONE;
  std::optional<int> labelData;
};
LoadedKey loadedKey(int function, int stored, const DestinationLookup& lookup);

// The stored form of a working key, or nothing when its extension names no destination the
// function accepts (the key then keeps its whole stored record).
std::optional<int> storedKeyData(int function, int working, const DestinationLookup& lookup);
// The message of such a refusal, for key 1..24.
std::string refusedKeyMessage(int function, int key);

// An operator's station has one key fixed to "ICM QUEUE": 12 on a 22-button telephone, 24 on a
// 34-button one.
struct FixedKey {
  int key = 0;
  int operatorNumber = 0;  // 1..4
};
std::optional<FixedKey> operatorFixedKey(const SystemDatabase& db, int station);
std::string fixedKeyMessage(int operatorNumber);
inline constexpr const char* kIcmQueueLabel = "ICM QUEUE";

}  // namespace qx::core
