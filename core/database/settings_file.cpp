#include "core/database/settings_file.h"

#include <sstream>

#include "core/database/atomic_file.h"
#include "core/database/file_read.h"

namespace qx::core {
namespace {

// The settings file is 33 short lines; a file far larger is not one.
constexpr std::size_t kMaxSettingsFileBytes = 1u << 20;

// Reads one line whole but keeps at most `limit` characters of it, so that an over-long line
// neither overflows anything nor shifts the lines after it. A CR before the LF is dropped.
bool readLine(std::istream& in, std::size_t limit, std::string& out) {
  out.clear();
  std::size_t length = 0;
  bool any = false;
  for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
    any = true;
    if (c == '\n') break;
    if (out.size() <= limit) out.push_back(static_cast<char>(c));
    ++length;
  }
  if (!any) return false;
  if (!out.empty() && out.back() == '\r' && out.size() == length) out.pop_back();
  if (out.size() > limit) out.resize(limit);
  return true;
}

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Decimal conversion as a settings line is read: leading blanks, an optional
// sign, the digits up to the first other character; no digits give 0. The line is at most
// nine characters long, so the value always fits.
int parseNumber(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
    value = value * 10 + (text[i] - '0');
  return static_cast<int>(negative ? -value : value);
}

class SettingsReader {
 public:
  explicit SettingsReader(std::istream& in) : m_in(in) {}

  void number(int& value) {
    std::string line;
    if (readLine(m_in, kSettingsNumberMaxChars, line)) value = parseNumber(line);
  }

  void text(std::string& value) {
    std::string line;
    if (readLine(m_in, kRecentNumberMaxChars, line)) value = line;
  }

 private:
  std::istream& m_in;
};

void keepInRange(int& value, int count, int fallback) {
  if (value < 0 || value >= count) value = fallback;
}

// A dial-out number as the writer may put it on its line.
std::string lineText(const std::string& text) {
  std::string out = text.substr(0, text.find_first_of(std::string("\r\n\0", 3)));
  if (out.size() > kRecentNumberMaxChars) out.resize(kRecentNumberMaxChars);
  return out;
}

}  // namespace

AppSettings checkedSettings(AppSettings s) {
  if (s.baud_index == 0) s.baud_index = kBaudIndexDefault;
  keepInRange(s.com_port, kComPortCount, 0);
  keepInRange(s.baud_index, kBaudIndexCount, kBaudIndexDefault);
  keepInRange(s.region_preference, kRegionCount, 0);
  keepInRange(s.region, kRegionCount, 0);
  keepInRange(s.toll_region, kRegionCount, 0);
  keepInRange(s.modem_com_port, kComPortCount, 0);
  keepInRange(s.recent_number_count, kRecentNumberSlots + 1, 0);
  // The dial dialog shows the selected number and selects it in a list of `count` entries.
  keepInRange(s.recent_number_selected, s.recent_number_count > 0 ? s.recent_number_count : 1, 0);
  keepInRange(s.modem_baud_index, kModemBaudIndexCount, 0);
  keepInRange(s.modem_data_bits_index, 2, 0);
  keepInRange(s.modem_parity_index, 3, 0);
  keepInRange(s.modem_stop_bits_index, 2, 0);
  return s;
}

AppSettings readSettingsFile(const std::filesystem::path& path) {
  AppSettings s;
  s.baud_index = 0;  // a missing line reads as 0, which becomes the default rate below
  std::string text;
  const FileReadResult read = readRegularFile(path, text, kMaxSettingsFileBytes);
  if (const std::string refusal = refusalText(path, read); !refusal.empty())
    noteRefusedFile(refusal + " The settings take their default values.");
  if (read.ok()) {
    std::istringstream in(text);
    SettingsReader r(in);
    r.number(s.com_port);
    r.number(s.cfg_spare_1);
    r.number(s.cfg_spare_2);
    r.number(s.hide_online_note);
    r.number(s.hide_remote_note);
    r.number(s.baud_index);
    r.number(s.region_preference);
    r.number(s.region_preference_set);
    r.number(s.region);
    r.number(s.toll_region);
    r.number(s.modem_com_port);
    r.number(s.recent_number_count);
    for (auto& number : s.recent_numbers) r.text(number);
    r.number(s.recent_number_selected);
    r.number(s.disable_download_dialog);
    r.number(s.download_all_on_connect);
    r.number(s.save_on_navigation);
    r.number(s.disable_save_dialog);
    r.number(s.modem_baud_index);
    r.number(s.modem_data_bits_index);
    r.number(s.modem_parity_index);
    r.number(s.modem_stop_bits_index);
    r.number(s.softkey_option);
    r.number(s.remember_password);
  }
  return checkedSettings(s);
}

std::string formatSettings(const AppSettings& s) {
  std::string out;
  auto number = [&out](int v) { out += std::to_string(v) + "\r\n"; };
  auto text = [&out](const std::string& v) { out += lineText(v) + "\r\n"; };
  number(s.com_port);
  number(s.cfg_spare_1);
  number(s.cfg_spare_2);
  number(s.hide_online_note);
  number(s.hide_remote_note);
  number(s.baud_index);
  number(s.region_preference);
  number(s.region_preference_set);
  number(s.region);
  number(s.toll_region);
  number(s.modem_com_port);
  number(s.recent_number_count);
  for (const auto& n : s.recent_numbers) text(n);
  number(s.recent_number_selected);
  number(s.disable_download_dialog);
  number(s.download_all_on_connect);
  number(s.save_on_navigation);
  number(s.disable_save_dialog);
  number(s.modem_baud_index);
  number(s.modem_data_bits_index);
  number(s.modem_parity_index);
  number(s.modem_stop_bits_index);
  number(s.softkey_option);
  number(s.remember_password);
  return out;
}

Status writeSettingsFile(const std::filesystem::path& path, const AppSettings& settings) {
  return writeFileAtomically(path, formatSettings(settings));
}

}  // namespace qx::core
