#pragma once
// The rules of the eight DSS console key pages (program 1704) that need no widget: the 29 key
// functions with their combo texts, value captions, first values, value ranges and advance, the
// label texts the pages build with their checks, and the two forms of a key's value: what the
// installer types (an extension, a trunk, a master number) and the data code the console table
// keeps (a station port, a pilot, a trunk port index).
//
// Extension lookups read one NumberSpace (currentNumberSpace): an entry matches a value when it
// stands for that number (extensionNumberOf: "0105" is 105), so "UND", an empty entry and the
// ports the model lacks match nothing.
#include <array>
#include <optional>
#include <string>

#include "core/database/database.h"
#include "core/rules/common/extension_numbers.h"

namespace qx::core {

inline constexpr int kDssFunctionCount = 29;
inline constexpr int DSS_VALUE_NONE = 0xFFFF;

// The message of an extension that names no destination at a click; the key takes 300.
inline constexpr const char* kDssInvalidExtension =
    "This value is not a valid extension and will be set to 300";
inline constexpr int kDssFallbackExtension = 300;
// The messages of a store whose search finds nothing; the key is then restored.
inline constexpr const char* kDssRefusedExtensionKey =
    "The extension entered for a function key is invalid.  This keys original value will be "
    "restored.";
inline constexpr const char* kDssRefusedVoiceMailKey =
    "The extension entered for the requested Voice Mail Record Function Key is invalid.  This keys "
    "original value will be restored.";

// How a click moves the value on for the next key.
enum class DssAdvance {
  None,     // the value stays (Undefined)
  UpTo,     // + 1 while below `advanceTop`
  Night,    // 700..706: + 1; 0: 700
  Counter,  // + 1 without limit (functions without data)
};

// How the label is made from the value.
enum class DssLabelRule {
  Fixed,      // the text alone
  PlusValue,  // the text and the value in decimal
  Night,      // "Sys" for 0, else the value
  VoiceMail,  // the value only when it is not 0 (not 65535 either at a load)
  SpeedDial,  // the value, or nothing under an unknown numbering
};

// One function of the combo, resolved for a model and a speed-dial numbering.
struct DssFunctionRow {
  std::string item;
  std::string caption;
  int firstValue = 0;
  bool valueEnabled = false;
  // The range the value field lets pass when it loses the focus (no check when !leaveChecked).
  bool leaveChecked = false;
  int leaveMin = 0;
  int leaveMax = 0;
  int leaveReset = 0;
  std::string leaveMessage;
  DssAdvance advance = DssAdvance::Counter;
  int advanceTop = 0;
  std::string labelText;  // trailing blanks are part of it
  DssLabelRule labelRule = DssLabelRule::Fixed;
  // The label's own range check (no check when !labelChecked). A load skips it where
  // `loadShowsReach`: the label then names the extension the key reaches, whatever its length.
  bool labelChecked = false;
  bool loadShowsReach = false;
  int labelMin = 0;
  int labelMax = 0;
  std::string labelMessage;
  int code = 0;  // the function code the key records (0 for 12, 16, 19)
};

class DssFunctionTable {
 public:
  DssFunctionTable(int model, int speedDialDigits);
  // Nothing for a function outside 0..28.
  const DssFunctionRow* row(int function) const;
  int model() const { return m_model; }
  int speedDialDigits() const { return m_speedDialDigits; }

 private:
  std::array<DssFunctionRow, kDssFunctionCount> m_rows;
  int m_model;
  int m_speedDialDigits;
};

// The item texts of combo 2400, in KeyFunction order.
const std::array<const char*, kDssFunctionCount>& dssFunctionItems();

// The value field's check when it loses the focus: the message and the value it sets.
struct DssValueCorrection {
  std::string message;
  int replacement = 0;
};
std::optional<DssValueCorrection> checkDssValue(const DssFunctionTable& table, int function,
                                                int value);

// The label of `function` with `value`, or the refusal of its range check. `loaded`: the label a
// load rebuilds (a voice-mail record key's 65535 shows no number).
struct DssLabel {
  std::optional<std::string> text;
  std::string refusal;
  int code = 0;
};
DssLabel dssPageLabel(const DssFunctionTable& table, int function, int value, bool loaded);

// One console slot as the table holds it.
struct DssSlot {
  int function = 0;
  int data = DSS_VALUE_NONE;
  Text label;
  bool operator==(const DssSlot&) const = default;
};

// One key of a page: the code its slot's function takes, the function that chooses how the
// value is encoded, the value in the installer's form (DSS_VALUE_NONE: none), its label, whether
// a click gave it all of them since it was loaded, and the slot as loaded.
struct DssWorkingKey {
  int code = 0;
  int function = 0;
  int value = DSS_VALUE_NONE;
  Text label;
  bool clicked = false;
  DssSlot stored;
  // False when the stored data shows no number (an unnumbered port, an unknown code): the key
  // then keeps its stored data until clicked.
  bool numbered = true;
};

// The key keeps its slot as stored: nothing clicked, and stored data that shows no number or a
// function the combo does not have.
bool keepsStoredSlot(const DssWorkingKey& key);
// The key keeps its stored function and label though it shows otherwise: a data key (19) not
// clicked, which shows as an undefined key.
bool keepsStoredFace(const DssWorkingKey& key);

// What a click did, for the page to show: `message` (the fallback to 300) comes before the
// label, `refusal` (the label's own check) leaves the key as it was.
struct DssClick {
  std::string message;
  std::string refusal;
  int nextValue = 0;
};

// A store of one key: the slot to write, or the restore after a refused search.
struct DssStore {
  DssSlot slot;
  std::string refusal;  // empty: the key's value was encoded
};

class DssCodec {
 public:
  DssCodec(const NumberSpace& space, int model, int speedDialDigits);

  const DssFunctionTable& table() const { return m_table; }

  // A click of a key with the entry (function, value). `labelText`, when given, is the text a
  // page of its own builds before the number at a click.
  DssClick encodeClick(DssWorkingKey& key, int function, int value,
                       const char* labelText = nullptr) const;

  // The key as a load shows it, and the messages of labels its check refused (the key then
  // keeps its stored label).
  DssWorkingKey decodeLoad(const DssSlot& slot, std::string* refusal) const;
  // The installer's form of a stored data code for a function, or nothing ("no number").
  std::optional<int> decodeValue(int function, int data) const;

  // The store proper of one key (the data code by the key's function); a voice-mail record key
  // is left to storeVoiceMail. On a refused search the key is set back to its stored slot.
  DssStore encodeStore(DssWorkingKey& key) const;
  // The voice-mail record pass of one key over the slot's data as it stands now.
  DssStore storeVoiceMail(DssWorkingKey& key, const DssSlot& current) const;

  // The data code of a value for a function (nothing: no destination matches).
  std::optional<int> encodeValue(int function, int value) const;
  // The data code a store writes: `held` while it stands for the value, else encodeValue.
  std::optional<int> dataFor(int function, int value, int held) const;

 private:
  std::optional<int> station(int value) const;
  std::optional<int> acd(int value) const;
  std::optional<int> ringGroup(int value) const;
  void restore(DssWorkingKey& key) const;

  const NumberSpace& m_space;
  DssFunctionTable m_table;
};

// Whether a function takes its value as an extension that a store searches.
bool isDssExtensionFunction(int function);

}  // namespace qx::core
