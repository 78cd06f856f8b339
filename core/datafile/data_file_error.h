#pragma once

namespace qx::datafile {

// Codes of the Status values the data file functions return.
enum DataFileError : int {
  kCannotOpen = 1,   // the file cannot be opened or read
  kTooLarge,         // far longer than any data file
  kEndsEarly,        // the file ends before a line that must be there
  kLineTooLong,      // a line longer than its read limit
  kNotANumber,       // a number line that holds no number
  kOutOfRange,       // a value outside what its table allows
  kOtherModel,       // a file of the other model while connected
  kNotThisSystem,    // line 2 is not the model name
  kNotThisVersion,   // line 3 is not a version 3 file
  kValueDoesNotFit,  // saving: a value that would not read back
  kCannotSave,       // saving: the file cannot be written
  kCarriageReturn,   // a text line that holds a carriage return
};

}  // namespace qx::datafile
