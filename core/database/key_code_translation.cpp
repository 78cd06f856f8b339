#include "core/database/key_code_translation.h"

#include <array>
#include <optional>
#include <string_view>

#include "core/database/held_code.h"

namespace qx::programs {
namespace {

constexpr int kFunctionCount = 29;
constexpr int kUndefined = 0;
constexpr int kSwitchedLoop = 1;
constexpr int kFixedLoop = 2;
constexpr int kHeadset = 26;
constexpr int kCallForward = 27;
constexpr int kAccountCode = 28;

constexpr int kFixedLoopCode = 0xF0;
constexpr int kFixedLoopMax = 8;

// How the label of a function is built; the data value is never changed by it.
enum class LabelRule { Fixed, PlusData, SystemBin, PersonalBin, CallTimer, Night };

struct FunctionEntry {
  int code;
  LabelRule rule;
  std::string_view stationText;
  std::string_view consoleText;  // only used when it differs from the station text
};

// Index is the KeyFunction value.
constexpr std::array<FunctionEntry, kFunctionCount> kFunctions{{
    {0x00, LabelRule::Fixed, "Undefined  ", {}},
    {0x80, LabelRule::Fixed, "SW Loop ", {}},
    {kFixedLoopCode, LabelRule::Fixed, "Loop ", {}},
    {0x82, LabelRule::PlusData, "Line ", {}},
    {0x83, LabelRule::PlusData, "Park ", {}},
    {0x84, LabelRule::PlusData, "Hotline ", {}},
    {0x85, LabelRule::PlusData, "CCK Im ", {}},
    {0x86, LabelRule::PlusData, "CCK NR ", {}},
    {0x87, LabelRule::PlusData, "CCK Dly ", {}},
    {0x88, LabelRule::PlusData, "GPU Im ", {}},
    {0x89, LabelRule::PlusData, "GPU NR ", {}},
    {0x8A, LabelRule::PlusData, "GPU Dly ", {}},
    {0x8B, LabelRule::Fixed, "Dummy", {}},
    {0x8C, LabelRule::PlusData, "Page ", {}},
    {0x8D, LabelRule::SystemBin, "SPD ", {}},
    {0x8E, LabelRule::PersonalBin, "SPD ", {}},
    {0x8F, LabelRule::CallTimer, "CTK ", {}},
    {0x90, LabelRule::Fixed, "VM Record ", {}},
    {0x91, LabelRule::Night, "Night ", {}},
    {0x92, LabelRule::PlusData, "Data ", {}},
    {0x93, LabelRule::Fixed, "Split ", {}},
    {0x94, LabelRule::Fixed, "ICM Dir ", "ICM Dir"},
    {0x95, LabelRule::Fixed, "ACD Log On ", "ACD Log On"},
    {0x96, LabelRule::PlusData, "RVOver ", {}},
    {0x97, LabelRule::PlusData, "Msg Ctr ", {}},
    {0x98, LabelRule::Fixed, "Save ", {}},
    {0x9B, LabelRule::Fixed, "Headset    ", "Headset  "},
    {0x9A, LabelRule::Fixed, "Call Fwd   ", {}},
    {0x99, LabelRule::Fixed, "Acct Code  ", {}},
}};

// The function of a code in the range 0x80..0x9B, or -1.
int functionOfCode(int code) {
  if (code == 0x80) return kSwitchedLoop;
  if (code >= 0x82 && code <= 0x98) return code - 127;
  if (code == 0x99) return kAccountCode;
  if (code == 0x9A) return kCallForward;
  if (code == 0x9B) return kHeadset;
  return -1;
}

std::string buildLabel(int function, int data, const KeyLabelContext& ctx, bool console) {
  const FunctionEntry& e = kFunctions[static_cast<std::size_t>(function)];
  std::string text(console && !e.consoleText.empty() ? e.consoleText : e.stationText);
  switch (e.rule) {
    case LabelRule::Fixed:
      return text;
    case LabelRule::PlusData:
      return text + std::to_string(data);
    case LabelRule::SystemBin: {
      static constexpr std::array<int, 3> kOffsets{20, 200, 2000};
      const int d = ctx.speedDialDigits;
      const long bin = static_cast<long>(data) + (d >= 0 && d <= 2 ? kOffsets[d] : 0);
      return text + std::to_string(bin);
    }
    case LabelRule::PersonalBin:
      return text + std::to_string(static_cast<long>(data) + 700);
    case LabelRule::CallTimer:
      return text + (data == 1 ? "Manual" : "Auto");
    case LabelRule::Night:
      if (data == 0xFFFF) return text + "Sys";
      if (data >= 312 && data <= 319) {
        const auto i = static_cast<std::size_t>(data - 312);
        return text + (i < ctx.acdMasterExt.size() ? ctx.acdMasterExt[i] : std::string("UND"));
      }
      return text + "UND";
  }
  return text;
}

}  // namespace

int functionKeyCode(int function, int data) {
  if (function == kFixedLoop) {
    return data >= 0 && data <= kFixedLoopMax ? kFixedLoopCode + data : 0;
  }
  if (function < 0 || function >= kFunctionCount) return 0;
  return kFunctions[static_cast<std::size_t>(function)].code;
}

int heldFunctionKeyCode(int function, int data) {
  const bool known = function >= 0 && function < kFunctionCount;
  return core::heldWireCode(
      known ? std::optional<int>(functionKeyCode(function, data)) : std::nullopt, function, 0xFF);
}

std::optional<int> dssKeyCode(int function, int data) {
  if (function == kFixedLoop) {
    if (data >= 0 && data <= kFixedLoopMax) return kFixedLoopCode + data;
    return std::nullopt;
  }
  if (function < 0 || function >= kFunctionCount) return std::nullopt;
  return kFunctions[static_cast<std::size_t>(function)].code;
}

std::optional<DecodedKey> decodeFunctionKeyCode(int code, int data, const KeyLabelContext& ctx) {
  if (code == 0) return DecodedKey{kUndefined, data, buildLabel(kUndefined, data, ctx, false)};
  if (code >= kFixedLoopCode && code <= kFixedLoopCode + kFixedLoopMax) {
    const int loop = code - kFixedLoopCode;
    return DecodedKey{kFixedLoop, loop, "Loop " + std::to_string(loop)};
  }
  const int f = functionOfCode(code);
  if (f < 0) return std::nullopt;
  return DecodedKey{f, data, buildLabel(f, data, ctx, false)};
}

// The console pages offer no loop keys and no call timer, but a console can hold them: they
// decode to their functions, so that the table keeps a function and sends the same code back.
std::optional<DecodedKey> decodeDssKeyCode(int code, int data, const KeyLabelContext& ctx) {
  if (code == 0) return DecodedKey{kUndefined, data, buildLabel(kUndefined, data, ctx, true)};
  if (code >= kFixedLoopCode && code <= kFixedLoopCode + kFixedLoopMax) {
    const int loop = code - kFixedLoopCode;
    return DecodedKey{kFixedLoop, loop, "Loop " + std::to_string(loop)};
  }
  const int f = functionOfCode(code);
  if (f < 0) return std::nullopt;
  return DecodedKey{f, data, buildLabel(f, data, ctx, true)};
}

std::string functionKeyLabel(int function, int data, const KeyLabelContext& ctx) {
  if (function == kFixedLoop) {
    return data >= 0 && data <= kFixedLoopMax ? "Loop " + std::to_string(data)
                                              : buildLabel(kUndefined, data, ctx, false);
  }
  if (function < 0 || function >= kFunctionCount) return buildLabel(kUndefined, data, ctx, false);
  return buildLabel(function, data, ctx, false);
}

std::string dssKeyLabel(int function, int data, const KeyLabelContext& ctx) {
  if (function == kFixedLoop) {
    return data >= 0 && data <= kFixedLoopMax ? "Loop " + std::to_string(data) : std::string();
  }
  if (function < 0 || function >= kFunctionCount) return {};
  return buildLabel(function, data, ctx, true);
}

namespace {

KeyLabelContext labelsOf(const core::SystemDatabase& db) {
  return KeyLabelContext{db.g_system_options_1.speed_dial_digits, db.g_acd_master_ext};
}

template <class Record>
bool inRange(const Record& rec, int key) {
  return key >= 0 && static_cast<std::size_t>(key) < rec.function.size();
}

// A code of no function stays in the slot as it came; one whose number is a function's (a code
// 5 beside the function 5, whose code is 0x85) is kept marked, so that it is neither shown nor
// sent as that function.
template <class Record>
void store(Record& rec, std::size_t k, int code, const std::optional<DecodedKey>& decoded) {
  if (!decoded) {
    rec.function[k] = core::heldCell(code, code >= 0 && code < kFunctionCount);
    return;
  }
  rec.function[k] = decoded->function;
  rec.data[k] = decoded->data;
  rec.label[k] = decoded->label;
}

}  // namespace

void DecodeFunctionKey(core::SystemDatabase& db, int code, int data, int key, int station) {
  auto* rec = core::checkedAt(db.g_station_function_key, station);
  if (!rec || !inRange(*rec, key)) return;
  store(*rec, static_cast<std::size_t>(key), code, decodeFunctionKeyCode(code, data, labelsOf(db)));
}

void DecodeDssKey(core::SystemDatabase& db, int code, int data, int key, int console) {
  auto* rec = core::checkedAt(db.g_dss_console, console);
  if (!rec || !inRange(*rec, key)) return;
  store(*rec, static_cast<std::size_t>(key), code, decodeDssKeyCode(code, data, labelsOf(db)));
}

void DssKeyFunctionToCode(core::SystemDatabase& db, int function, int key, int console) {
  auto* rec = core::checkedAt(db.g_dss_console, console);
  if (!rec || !inRange(*rec, key)) return;
  const auto k = static_cast<std::size_t>(key);
  if (auto code = dssKeyCode(function, rec->data[k])) rec->function[k] = *code;
}

}  // namespace qx::programs
