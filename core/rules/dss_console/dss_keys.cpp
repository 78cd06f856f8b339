/*
 * Builds the table of key functions for one model and speed-dial numbering, and translates a
 * console key between the number an installer types and the data code the slot stores. A loaded
 * slot passes through decodeLoad into a DssWorkingKey, clicks change that key through encodeClick,
 * and encodeStore turns it back into a slot. Voice-mail record keys need storeVoiceMail
 * afterwards, because encodeStore leaves their data as it was. The table's rows drive the range
 * checks, the label text and the value offered for the next key. A DssCodec holds its NumberSpace
 * by reference, so that object must outlive it.
 */
#include "core/rules/dss_console/dss_keys.h"

namespace qx::core {
namespace {

constexpr int kTrunkPortBase = 215;  // trunk t is port index 215 + t
// Base of the data codes for ACD entries: entry g is stored as 312 + g, so the first one is 312.
constexpr int kUcdPilot = 312;
constexpr int kRingGroupPilot = 328;
// A voice-mail record key stores destinations one higher than other extension keys do: station
// port p as p + 1 and ring group g as 329 + g instead of 328 + g. This leaves 0 free to mean no
// destination.
constexpr int kVoiceMailRingGroup = 329;
// The largest extension a click labels and counts up to: four digits, as the numbering plan
// allows them.
constexpr int kExtensionTop = 9999;

// Indexed by function code, so the position of a text is its meaning. The reserved entries must
// stay in place, or every later function would show its neighbour's text.
constexpr std::array<const char*, kDssFunctionCount> kItems{
    "Undefined",
    "<reserved>",
    "<reserved>",
    "Line Key",
    "Park Orbit Key",
    "Hotline Key",
    "Call Coverage Key, Immediate Ring",
    "Call Coverage Key, No Ring",
    "Call Coverage Key, Delay Ring",
    "Group Pickup Key, Immediate Ring",
    "Group Pickup Key, No Ring",
    "Group Pickup Key, Delay Ring",
    "<reserved>",
    "Page Zone Key (0 = All Call)",
    "System Speed Dial Key",
    "Personal Speed Dial Key",
    "<reserved>",
    "Voice Mail Record Key",
    "Night Key (0 = System)",
    "<reserved>",
    "Split Key",
    "ICM Directory Key",
    "ACD Log On Key",
    "Reverse Voice Over Key",
    "Message Center Key",
    "Save Key",
    "Headset Key",
    "Call Forward Key",
    "Account Code Key",
};

constexpr const char* kNoData = "No Additional Data";
constexpr const char* kExtensionCaption = "Extension";
constexpr const char* kExtensionRange = "Data is out of range, Please enter a valid Extension.";
constexpr const char* kGroupRange = "Data is out of range, Please enter a valid Group (1-8).";

std::string resetMessage(int value) {
  return "This value is out of range and will be set to " + std::to_string(value) + ".";
}

// Row for a function without a value. The recorded code is passed separately because some
// functions record 0 instead of their own number. The advance stays at the default Counter unless
// the caller changes it.
DssFunctionRow fixedRow(int function, const char* label, int code) {
  DssFunctionRow r;
  r.item = kItems[static_cast<std::size_t>(function)];
  r.caption = kNoData;
  r.labelText = label;
  r.code = code;
  return r;
}

// A function that takes a value: its caption, first value and the leave range with its reset.
DssFunctionRow valueRow(int function, std::string caption, int first, const char* label,
                        DssLabelRule rule) {
  DssFunctionRow r;
  r.item = kItems[static_cast<std::size_t>(function)];
  r.caption = std::move(caption);
  r.firstValue = first;
  r.valueEnabled = true;
  r.labelText = label;
  r.labelRule = rule;
  r.code = function;
  return r;
}

// Sets the check made when the value field loses the focus. The reset value need not lie inside
// min..max: the night key uses 700..707 with a reset of 0.
void leave(DssFunctionRow& r, int min, int max, int reset) {
  r.leaveChecked = true;
  r.leaveMin = min;
  r.leaveMax = max;
  r.leaveReset = reset;
  r.leaveMessage = resetMessage(reset);
}

// Sets the check made when a label is built. It is separate from the focus check, so a row may
// have either, both or neither.
void labelCheck(DssFunctionRow& r, int min, int max, std::string message) {
  r.labelChecked = true;
  r.labelMin = min;
  r.labelMax = max;
  r.labelMessage = std::move(message);
}

// The top value itself does not advance: with a top of 9, 8 moves on to 9 and 9 stays 9.
void upTo(DssFunctionRow& r, int top) {
  r.advance = DssAdvance::UpTo;
  r.advanceTop = top;
}

// Extension rows get no focus check, so checkDssValue accepts whatever number is typed;
// encodeClick does the lookup instead. The voice-mail record row also goes without the label
// check, since 0 is a valid entry there and means no destination.
DssFunctionRow extensionRow(int function, const char* label, bool checked) {
  DssFunctionRow r = valueRow(
      function, kExtensionCaption, kDssFallbackExtension, label,
      function == KEY_VOICE_MAIL_RECORD ? DssLabelRule::VoiceMail : DssLabelRule::PlusValue);
  upTo(r, kExtensionTop);
  if (checked) labelCheck(r, 1, kExtensionTop, kExtensionRange);
  r.loadShowsReach = true;
  return r;
}

// `zeroPasses` lets 0 through although it lies outside min..max. The callers set it for the night
// key, where 0 stands for the system.
bool passes(bool checked, bool zeroPasses, int min, int max, int value) {
  if (!checked) return true;
  if (zeroPasses && value == 0) return true;
  return value >= min && value <= max;
}

// The system speed-dial bins of a numbering: first and last number.
std::optional<std::pair<int, int>> speedDialRange(int digits) {
  switch (digits) {
    case 0:
      return std::pair{20, 29};
    case 1:
      return std::pair{200, 299};
    case 2:
      return std::pair{2000, 2999};
    default:
      return std::nullopt;
  }
}

}  // namespace

const std::array<const char*, kDssFunctionCount>& dssFunctionItems() { return kItems; }

// These functions have their value looked up among the extensions. KEY_VOICE_MAIL_RECORD is left
// out because its codes are numbered differently, so callers test for it separately.
bool isDssExtensionFunction(int function) {
  switch (function) {
    case KEY_HOTLINE:
    case KEY_CALL_COVERAGE_IMMEDIATE:
    case KEY_CALL_COVERAGE_NO_RING:
    case KEY_CALL_COVERAGE_DELAY:
    case KEY_DATA:
    case KEY_REVERSE_VOICE_OVER:
    case KEY_MESSAGE_CENTER:
      return true;
    default:
      return false;
  }
}

DssFunctionTable::DssFunctionTable(int model, int speedDialDigits)
    : m_model(model), m_speedDialDigits(speedDialDigits) {
  // Any model other than MODEL_QX1000 gets 64 lines. The limit feeds the caption, both range
  // checks, the advance and the refusal text, so they agree.
  const bool small = model == MODEL_QX1000;
  const int lines = small ? 6 : 64;
  const std::string lineText = "(1-" + std::to_string(lines) + ")";
  auto& r = m_rows;
  r[KEY_UNDEFINED] = fixedRow(KEY_UNDEFINED, "Undefined  ", 0);
  // Overrides the Counter default of fixedRow, so clicking undefined keys in a row does not count
  // the value up.
  r[KEY_UNDEFINED].advance = DssAdvance::None;
  // Shown as undefined, yet the row keeps its own function code, unlike KEY_RESERVED_12,
  // KEY_CALL_TIMER and KEY_DATA, which record 0.
  r[KEY_SWITCHED_LOOP] = fixedRow(KEY_SWITCHED_LOOP, "Undefined  ", KEY_SWITCHED_LOOP);
  r[KEY_FIXED_LOOP] = fixedRow(KEY_FIXED_LOOP, "Undefined  ", KEY_FIXED_LOOP);

  r[KEY_LINE] = valueRow(KEY_LINE, "Line " + lineText, 1, "Line ", DssLabelRule::PlusValue);
  leave(r[KEY_LINE], 1, lines, 1);
  upTo(r[KEY_LINE], lines);
  labelCheck(r[KEY_LINE], 1, lines,
             "Data is out of range, Please enter a valid Trunk " + lineText + ".");

  r[KEY_PARK_ORBIT] =
      valueRow(KEY_PARK_ORBIT, "Park Orbit (0-9)", 0, "Park ", DssLabelRule::PlusValue);
  leave(r[KEY_PARK_ORBIT], 0, 9, 0);
  upTo(r[KEY_PARK_ORBIT], 9);
  labelCheck(r[KEY_PARK_ORBIT], 0, 9,
             "Data is out of range, Please enter a valid Park Orbit (0-9).");

  r[KEY_HOTLINE] = extensionRow(KEY_HOTLINE, "Hotline ", true);
  r[KEY_CALL_COVERAGE_IMMEDIATE] = extensionRow(KEY_CALL_COVERAGE_IMMEDIATE, "CCK Im ", true);
  r[KEY_CALL_COVERAGE_NO_RING] = extensionRow(KEY_CALL_COVERAGE_NO_RING, "CCK NR ", true);
  r[KEY_CALL_COVERAGE_DELAY] = extensionRow(KEY_CALL_COVERAGE_DELAY, "CCK Dly ", true);

  const std::pair<int, const char*> pickups[] = {{KEY_GROUP_PICKUP_IMMEDIATE, "GPU Im "},
                                                 {KEY_GROUP_PICKUP_NO_RING, "GPU NR "},
                                                 {KEY_GROUP_PICKUP_DELAY, "GPU Dly "}};
  for (const auto& [f, label] : pickups) {
    r[f] = valueRow(f, "Pickup Group (1-8)", 1, label, DssLabelRule::PlusValue);
    leave(r[f], 1, 8, 1);
    upTo(r[f], 8);
    labelCheck(r[f], 1, 8, kGroupRange);
  }

  r[KEY_RESERVED_12] = fixedRow(KEY_RESERVED_12, "Undefined", 0);
  // This row has a focus check but no label check, so dssPageLabel accepts any page zone it is
  // given.
  r[KEY_PAGE_ZONE] =
      valueRow(KEY_PAGE_ZONE, "Page Zone (0-7)", 0, "Page ", DssLabelRule::PlusValue);
  leave(r[KEY_PAGE_ZONE], 0, 7, 0);
  upTo(r[KEY_PAGE_ZONE], 7);

  auto& spd = r[KEY_SYSTEM_SPEED_DIAL];
  // The numbering decides the range: 0 gives bins 20-29, 1 gives 200-299 and 2 gives 2000-2999.
  // The caption, checks and advance all follow from that pair.
  if (const auto range = speedDialRange(speedDialDigits)) {
    const auto [first, last] = *range;
    const std::string text = "(" + std::to_string(first) + "-" + std::to_string(last) + ")";
    spd = valueRow(KEY_SYSTEM_SPEED_DIAL, "Speed Dial " + text, first, "SPD ",
                   DssLabelRule::SpeedDial);
    leave(spd, first, last, first);
    upTo(spd, last);
    labelCheck(spd, first, last,
               "Data is out of range, Please enter a valid Sys Speed Dial " + text + ".");
  } else {
    // An unknown numbering: no check, no number in the label, and the value stays.
    spd = valueRow(KEY_SYSTEM_SPEED_DIAL, "", 0, "SPD ", DssLabelRule::SpeedDial);
    spd.advance = DssAdvance::None;
  }

  // Range checked at focus loss, not when the label is built. encodeClick later subtracts 700, so
  // 701-720 are recorded as 1-20.
  r[KEY_PERSONAL_SPEED_DIAL] = valueRow(KEY_PERSONAL_SPEED_DIAL, "Speed Dial (701-720)", 701,
                                        "SPD ", DssLabelRule::PlusValue);
  leave(r[KEY_PERSONAL_SPEED_DIAL], 701, 720, 701);
  upTo(r[KEY_PERSONAL_SPEED_DIAL], 720);

  r[KEY_CALL_TIMER] = fixedRow(KEY_CALL_TIMER, "Undefined", 0);
  r[KEY_VOICE_MAIL_RECORD] = extensionRow(KEY_VOICE_MAIL_RECORD, "VMRec ", false);

  auto& night = r[KEY_NIGHT];
  night = valueRow(KEY_NIGHT, "Master # (700-707)", 700, "Night ", DssLabelRule::Night);
  // A wrong master number resets to 0, which the label shows as "Sys". Both checks let 0 pass
  // through the KEY_NIGHT exception, not through this range.
  leave(night, 700, 707, 0);
  night.advance = DssAdvance::Night;
  labelCheck(night, 700, 707, "Data is out of range, Please enter a valid extension (0, 700-707).");

  // A data key looks and records like an undefined key. An unclicked one still gets its stored
  // function and label back at a store, through keepsStoredFace.
  r[KEY_DATA] = fixedRow(KEY_DATA, "Undefined  ", 0);
  r[KEY_SPLIT] = fixedRow(KEY_SPLIT, "Split  ", KEY_SPLIT);
  r[KEY_ICM_DIRECTORY] = fixedRow(KEY_ICM_DIRECTORY, "ICM Dir", KEY_ICM_DIRECTORY);
  r[KEY_ACD_LOG_ON] = fixedRow(KEY_ACD_LOG_ON, "ACD Log On ", KEY_ACD_LOG_ON);
  r[KEY_REVERSE_VOICE_OVER] = extensionRow(KEY_REVERSE_VOICE_OVER, "RVOver ", true);
  r[KEY_MESSAGE_CENTER] = extensionRow(KEY_MESSAGE_CENTER, "Msg Ctr ", true);
  r[KEY_SAVE] = fixedRow(KEY_SAVE, "Save  ", KEY_SAVE);
  r[KEY_HEADSET] = fixedRow(KEY_HEADSET, "Headset", KEY_HEADSET);
  r[KEY_CALL_FORWARD] = fixedRow(KEY_CALL_FORWARD, "Call Fwd", KEY_CALL_FORWARD);
  r[KEY_ACCOUNT_CODE] = fixedRow(KEY_ACCOUNT_CODE, "Acct Code", KEY_ACCOUNT_CODE);
}

// The bounds test lets callers pass a function read from a stored slot, which may lie outside the
// table; they must handle the null result.
const DssFunctionRow* DssFunctionTable::row(int function) const {
  if (function < 0 || function >= kDssFunctionCount) return nullptr;
  return &m_rows[static_cast<std::size_t>(function)];
}

std::optional<DssValueCorrection> checkDssValue(const DssFunctionTable& table, int function,
                                                int value) {
  const DssFunctionRow* r = table.row(function);
  if (r == nullptr || !r->leaveChecked) return std::nullopt;
  if (passes(true, function == KEY_NIGHT, r->leaveMin, r->leaveMax, value)) return std::nullopt;
  return DssValueCorrection{r->leaveMessage, r->leaveReset};
}

// An unknown function gives a label with neither text nor refusal. A failed check gives the
// refusal without text, so callers test `text` to tell success from failure.
DssLabel dssPageLabel(const DssFunctionTable& table, int function, int value, bool loaded) {
  const DssFunctionRow* r = table.row(function);
  if (r == nullptr) return {};
  // A loaded extension key skips the check, so an extension longer than four digits still appears
  // in its label. Line and park orbit rows do not set loadShowsReach and are checked at a load
  // too.
  const bool checked = r->labelChecked && !(loaded && r->loadShowsReach);
  if (!passes(checked, function == KEY_NIGHT, r->labelMin, r->labelMax, value))
    return DssLabel{std::nullopt, r->labelMessage, r->code};
  std::string text = r->labelText;
  switch (r->labelRule) {
    case DssLabelRule::Fixed:
      break;
    case DssLabelRule::PlusValue:
      text += std::to_string(value);
      break;
    case DssLabelRule::Night:
      text += value == 0 ? std::string("Sys") : std::to_string(value);
      break;
    case DssLabelRule::VoiceMail:
      // At a load 65535 means no destination and adds no number. At a click encodeClick passes the
      // typed number, so only 0 is left out.
      if (value != 0 && !(loaded && value == DSS_VALUE_NONE)) text += std::to_string(value);
      break;
    case DssLabelRule::SpeedDial:
      if (speedDialRange(table.speedDialDigits())) text += std::to_string(value);
      break;
  }
  return DssLabel{std::move(text), {}, r->code};
}

// ---- Codec ---------------------------------------------------------------------------------

DssCodec::DssCodec(const NumberSpace& space, int model, int speedDialDigits)
    : m_space(space), m_table(model, speedDialDigits) {}

namespace {

// The index of the first entry that stands for the value, or nothing.
template <std::size_t N>
std::optional<int> firstMatch(const Array<Text, N>& entries, int value) {
  // Scans upward and stops at the first match, so when several entries share a number the lowest
  // index wins. dataFor makes up for this when a key already holds a higher one.
  for (std::size_t i = 0; i < N; ++i)
    if (extensionNumberOf(entries[i]) == value) return static_cast<int>(i);
  return std::nullopt;
}

}  // namespace

std::optional<int> DssCodec::station(int value) const { return firstMatch(m_space.station, value); }
std::optional<int> DssCodec::acd(int value) const { return firstMatch(m_space.acd, value); }
std::optional<int> DssCodec::ringGroup(int value) const {
  return firstMatch(m_space.ringGroup, value);
}

std::optional<int> DssCodec::encodeValue(int function, int value) const {
  if (function == KEY_LINE) return value == DSS_VALUE_NONE ? value : value + kTrunkPortBase;
  if (function == KEY_VOICE_MAIL_RECORD) {
    if (value == DSS_VALUE_NONE) return value;
    if (const auto port = station(value)) return *port + 1;
    if (const auto g = ringGroup(value)) return kVoiceMailRingGroup + *g;
    return std::nullopt;
  }
  if (!isDssExtensionFunction(function)) return value;
  if (value == DSS_VALUE_NONE) return value;
  // Stations are searched before ACD entries, and those before ring groups, so a number present in
  // more than one list resolves to the earliest.
  if (const auto port = station(value)) return *port;
  // Hotline, data and reverse voice over keys reach stations only, so a number found just among
  // the groups is refused for them.
  const bool groups =
      function != KEY_HOTLINE && function != KEY_DATA && function != KEY_REVERSE_VOICE_OVER;
  if (!groups) return std::nullopt;
  if (const auto g = acd(value)) return kUcdPilot + *g;
  if (const auto g = ringGroup(value)) return kRingGroupPilot + *g;
  return std::nullopt;
}

// The inverse of encodeValue, chosen by code range: 218 on a line key gives 3. It is wider than
// encodeValue in one respect: a hotline key that already holds a group code still decodes to that
// group's number.
std::optional<int> DssCodec::decodeValue(int function, int data) const {
  if (function == KEY_LINE) {
    if (data == DSS_VALUE_NONE) return std::nullopt;
    return data - kTrunkPortBase;
  }
  const auto stations = static_cast<int>(STATION_PORT_COUNT);
  const auto groups = static_cast<int>(GROUP_COUNT);
  if (function == KEY_VOICE_MAIL_RECORD) {
    // Codes are one-based here, hence the - 1: code 1 is station index 0. Code 0 falls through to
    // no number.
    if (data >= 1 && data <= stations)
      return extensionNumberOf(m_space.station[static_cast<std::size_t>(data - 1)]);
    if (data >= kVoiceMailRingGroup && data < kVoiceMailRingGroup + groups)
      return extensionNumberOf(
          m_space.ringGroup[static_cast<std::size_t>(data - kVoiceMailRingGroup)]);
    return std::nullopt;
  }
  if (!isDssExtensionFunction(function)) return data;
  if (data >= 0 && data < stations)
    return extensionNumberOf(m_space.station[static_cast<std::size_t>(data)]);
  if (data >= kUcdPilot && data < kUcdPilot + groups)
    return extensionNumberOf(m_space.acd[static_cast<std::size_t>(data - kUcdPilot)]);
  if (data >= kRingGroupPilot && data < kRingGroupPilot + groups)
    return extensionNumberOf(m_space.ringGroup[static_cast<std::size_t>(data - kRingGroupPilot)]);
  return std::nullopt;
}

// Applies one click to the key. The fallback and the advance come first, then the label check, and
// the key is written last, so a refused label leaves it untouched. The lookup here only tests the
// extension; the data code is worked out again at the store.
DssClick DssCodec::encodeClick(DssWorkingKey& key, int function, int value,
                               const char* labelText) const {
  const DssFunctionRow* r = m_table.row(function);
  DssClick out;
  out.nextValue = value;
  if (r == nullptr) return out;
  int recorded = value;
  switch (function) {
    case KEY_SYSTEM_SPEED_DIAL:
      // No bin can be told under a numbering the system does not have: the key stays.
      if (const auto range = speedDialRange(m_table.speedDialDigits())) {
        // The key records the bin's offset in the range, not the number dialled: with bins
        // 200-299, 205 is recorded as 5. The label still uses the full number.
        recorded = value - range->first;
        break;
      }
      return out;
    case KEY_PERSONAL_SPEED_DIAL:
      recorded = value - 700;
      break;
    case KEY_NIGHT:
      // A night key records the finished data code at the click: 0 becomes DSS_VALUE_NONE, and a
      // master number found at ACD index 2 becomes 314. encodeValue later passes it through
      // unchanged.
      recorded = DSS_VALUE_NONE;
      if (value != 0) {
        if (const auto g = acd(value)) recorded = kUcdPilot + *g;
      }
      break;
    case KEY_VOICE_MAIL_RECORD:
      if (value == 0) {
        recorded = DSS_VALUE_NONE;
        break;
      }
      [[fallthrough]];
    default:
      if ((isDssExtensionFunction(function) && function != KEY_DATA) ||
          function == KEY_VOICE_MAIL_RECORD) {
        // An extension without a destination becomes 300, and the advance and label below then
        // work with 300. That number is not looked up here; if it has no destination either, the
        // store refuses it and restores the key.
        if (!encodeValue(function, value)) {
          out.message = kDssInvalidExtension;
          value = kDssFallbackExtension;
          recorded = value;
        }
      }
      break;
  }
  switch (r->advance) {
    case DssAdvance::None:
      out.nextValue = value;
      break;
    case DssAdvance::UpTo:
      // Computed before the label check, so the next value is set even when the label is refused.
      out.nextValue = value < r->advanceTop ? value + 1 : value;
      break;
    case DssAdvance::Night:
      // 700 to 706 step up by one, 707 stays, and 0 moves on to 700.
      out.nextValue = value >= 700 && value < 707 ? value + 1 : (value == 0 ? 700 : value);
      break;
    case DssAdvance::Counter:
      out.nextValue = value + 1;
      break;
  }
  DssLabel label = dssPageLabel(m_table, function, value, false);
  if (!label.text) {
    out.refusal = label.refusal;
    return out;
  }
  // Swaps in the caller's text after the check has passed. Other label rules keep the row's text,
  // since their number may be left out or replaced by a word.
  if (labelText != nullptr && r->labelRule == DssLabelRule::PlusValue)
    label.text = labelText + std::to_string(value);
  key.code = label.code;
  key.function = function;
  key.value = recorded;
  key.label = *label.text;
  key.clicked = true;
  key.numbered = true;
  return out;
}

// Shows a stored slot as a working key. `refusal` is written only when the label check fails and
// is not cleared otherwise, so the caller should pass in an empty string.
DssWorkingKey DssCodec::decodeLoad(const DssSlot& slot, std::string* refusal) const {
  DssWorkingKey key;
  key.stored = slot;
  key.function = slot.function;
  key.value = slot.data;
  key.label = slot.label;
  key.code =
      slot.function >= 0 && slot.function < kDssFunctionCount ? slot.function : KEY_SWITCHED_LOOP;
  const int f = slot.function;
  // The remaining functions keep their stored label, and their stored data serves as the value
  // without decoding.
  if (f != KEY_LINE && f != KEY_VOICE_MAIL_RECORD && !isDssExtensionFunction(f)) return key;
  std::optional<int> shown;
  if (f == KEY_VOICE_MAIL_RECORD && (slot.data == 0 || slot.data == DSS_VALUE_NONE)) {
    // No destination: the key shows "VMRec " and keeps the stored form until clicked.
    key.value = DSS_VALUE_NONE;
    key.numbered = false;
    shown = 0;
  } else {
    shown = decodeValue(f, slot.data);
    if (!shown) {
      // Data that stands for no number keeps its stored label. With `numbered` false, a store
      // writes the old slot back unless the key is clicked first.
      key.value = DSS_VALUE_NONE;
      key.numbered = false;
      return key;
    }
    key.value = *shown;
  }
  const DssLabel label = dssPageLabel(m_table, f, *shown, true);
  // On a refused label the decoded value stays in the key, so a later store can still write the
  // same data back.
  if (label.text) {
    key.label = *label.text;
    key.code = label.code;
  } else if (refusal != nullptr) {
    *refusal = label.refusal;
  }
  return key;
}

// Rebuilds the key from the slot it was loaded from, which also clears `clicked`. The label's
// refusal is dropped, because the store reports its own message.
void DssCodec::restore(DssWorkingKey& key) const {
  const DssSlot stored = key.stored;
  key = decodeLoad(stored, nullptr);
}

bool keepsStoredSlot(const DssWorkingKey& key) {
  return !key.clicked && (!key.numbered || key.function < 0 || key.function >= kDssFunctionCount);
}

// If ports 5 and 9 both carry extension 105, a key holding 9 keeps 9, where encodeValue alone
// would move it to 5. It also keeps codes that decode but that encodeValue would refuse, such as a
// group on a hotline key.
std::optional<int> DssCodec::dataFor(int function, int value, int held) const {
  // A destination that still carries the number stays, though a lower port shares it.
  if (decodeValue(function, held) == value) return held;
  return encodeValue(function, value);
}

bool keepsStoredFace(const DssWorkingKey& key) { return !key.clicked && key.function == KEY_DATA; }

// The checks run in order: an untouched key without a number goes back whole, then a data key
// regains its stored function and label, and last the data is encoded. A refused search also
// resets the working key, so the page and the slot agree again.
DssStore DssCodec::encodeStore(DssWorkingKey& key) const {
  if (keepsStoredSlot(key)) return DssStore{key.stored, {}};
  DssSlot slot{key.code, key.stored.data, key.label};
  if (keepsStoredFace(key)) {
    slot.function = key.stored.function;
    slot.label = key.stored.label;
  }
  // The voice-mail record pass encodes these keys.
  if (key.function == KEY_VOICE_MAIL_RECORD) return DssStore{slot, {}};
  const auto data = dataFor(key.function, key.value, key.stored.data);
  if (!data) {
    restore(key);
    return DssStore{key.stored, kDssRefusedExtensionKey};
  }
  slot.data = *data;
  return DssStore{slot, {}};
}

// Expects `current` to be the slot as it stands after encodeStore, and replaces nothing but its
// data. Keys of other functions, and unclicked keys without a number, return it unchanged.
DssStore DssCodec::storeVoiceMail(DssWorkingKey& key, const DssSlot& current) const {
  if (key.function != KEY_VOICE_MAIL_RECORD) return DssStore{current, {}};
  if (!key.clicked && !key.numbered) return DssStore{current, {}};
  const auto data = dataFor(key.function, key.value, current.data);
  if (!data) {
    restore(key);
    // A refusal returns the slot as loaded, not `current`, so a function and label already written
    // by encodeStore are undone as well.
    return DssStore{key.stored, kDssRefusedVoiceMailKey};
  }
  DssSlot slot = current;
  slot.data = *data;
  return DssStore{slot, {}};
}

}  // namespace qx::core
