#pragma once
// What one data file holds: the database tables, and the few session values and texts that the
// file carries beside them. A reader fills a staging pair of these and commits it whole.
#include <array>
#include <string>

#include "core/database/database.h"
#include "core/database/enums.h"

namespace qx::datafile {

struct FileSession {
  int g_system_model = MODEL_QX2000;
  int g_file_model_number = 0;  // line 1 of the file last written or read
  std::string g_system_model_name = "QX2000";
  std::string g_file_version_text = "Version 3.00.00";
  int g_current_station_type = 0;  // the station type the station pages show
  std::array<std::string, PROGRAM_PLACEHOLDER_COUNT> g_program_placeholder_text{};
  std::array<std::string, FILE_PROPERTY_COUNT> g_file_properties{};
  bool operator==(const FileSession&) const = default;
};

// The tables and session values one layout step reads or writes.
struct Db {
  core::SystemDatabase& t;
  FileSession& s;
};

}  // namespace qx::datafile
