#pragma once
// The telephone system names a programmable key's function by a one-byte key code; the database
// holds a KeyFunction value, a data value and the label the key pages show. The data file and the
// codecs of programs 1701 and 1704 translate between the two forms here.
#include <optional>
#include <span>
#include <string>

#include "core/database/database.h"

namespace qx::programs {

// Everything outside the key itself that a label depends on.
struct KeyLabelContext {
  int speedDialDigits = 0;                    // numbering of the system speed-dial bins (0, 1, 2)
  std::span<const std::string> acdMasterExt;  // master extensions of ACD/UCD groups 1 to 8
};

// What a key code means on one kind of key.
struct DecodedKey {
  int function = 0;  // KeyFunction
  int data = 0;      // changed only for a fixed loop key, whose loop number sits in the code
  std::string label;
};

// Station function key: the key code for a function and its data (unknown functions give 0).
int functionKeyCode(int function, int data);
// The key code a station function key goes out as, to the system and to a data file: its
// function's code, or a code of no function that a reply brought (a value past the functions
// that fits a byte), as it came (the rule of core::heldWireCode).
int heldFunctionKeyCode(int function, int data);

// DSS console key: the key code for a function and its data (a fixed loop's number is in the
// code), or nothing for a value that names no function.
std::optional<int> dssKeyCode(int function, int data);

// Nothing when the code names no function on that kind of key: the caller then leaves the slot
// as it stood.
std::optional<DecodedKey> decodeFunctionKeyCode(int code, int data, const KeyLabelContext& ctx);
std::optional<DecodedKey> decodeDssKeyCode(int code, int data, const KeyLabelContext& ctx);

// The labels the two decoders build for a function and its data.
std::string functionKeyLabel(int function, int data, const KeyLabelContext& ctx);
std::string dssKeyLabel(int function, int data, const KeyLabelContext& ctx);

// The operations on the key tables themselves, for the receivers and senders of 1701 and 1704.
// The caller has stored the raw code and the data in the slot; an index outside the tables
// leaves the slot as it stands, and a code of no function is kept by the rule of
// core::heldCell (marked where its number is a function's).
void DecodeFunctionKey(core::SystemDatabase& db, int code, int data, int key, int station);
void DecodeDssKey(core::SystemDatabase& db, int code, int data, int key, int console);
// Replaces the console slot's function by its key code; functions without one leave it.
void DssKeyFunctionToCode(core::SystemDatabase& db, int function, int key, int console);

}  // namespace qx::programs
