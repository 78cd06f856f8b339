#pragma once
// The session values a data file carries beside the database tables, gathered from and put
// back into the program's globals in one step.
#include "core/datafile/database_view.h"

// Model number of line 1 of the data file last written or read.
inline int g_file_model_number = 0;

namespace qx::datafile {

FileSession currentFileSession();
void applyFileSession(const FileSession& s);

}  // namespace qx::datafile
