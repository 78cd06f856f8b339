/*
 * Copies seven session globals into a FileSession and back, so a value added to one function must
 * be added to the other as well.
 */
#include "core/datafile/file_session.h"

#include "core/database/session_state.h"

namespace qx::datafile {

FileSession currentFileSession() {
  FileSession s;
  s.g_system_model = g_system_model.load();
  s.g_file_model_number = g_file_model_number;
  s.g_system_model_name = g_system_model_name;
  s.g_file_version_text = g_file_version_text;
  s.g_current_station_type = g_current_station_type;
  s.g_program_placeholder_text = g_program_placeholder_text;
  s.g_file_properties = g_file_properties;
  return s;
}

void applyFileSession(const FileSession& s) {
  // All seven globals are overwritten, so start from currentFileSession() when only some should
  // change; a field left unset replaces its global too.
  g_system_model.store(s.g_system_model);
  g_file_model_number = s.g_file_model_number;
  g_system_model_name = s.g_system_model_name;
  g_file_version_text = s.g_file_version_text;
  g_current_station_type = s.g_current_station_type;
  g_program_placeholder_text = s.g_program_placeholder_text;
  g_file_properties = s.g_file_properties;
}

}  // namespace qx::datafile
