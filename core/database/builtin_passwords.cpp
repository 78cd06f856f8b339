#include "core/database/builtin_passwords.h"

#include <optional>
#include <sstream>

#include "core/database/file_read.h"
#include "core/database/paths.h"

namespace qx::core {
namespace {

// A handful of short lines; anything far larger is not the passwords file.
constexpr std::size_t kMaxPasswordsFileBytes = 1u << 20;

constexpr std::size_t kLineMaxChars = 200;

// One line of at most kLineMaxChars characters; the rest of a longer line is skipped.
bool readLine(std::istream& in, std::string& out) {
  out.clear();
  bool any = false;
  for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
    any = true;
    if (c == '\n') break;
    if (out.size() < kLineMaxChars) out.push_back(static_cast<char>(c));
  }
  if (!out.empty() && out.back() == '\r') out.pop_back();
  return any;
}

bool printableWord(const std::string& s, std::size_t max_chars) {
  if (s.empty() || s.size() > max_chars) return false;
  for (const char c : s)
    if (c <= ' ' || c > '~') return false;
  return true;
}

bool digits(const std::string& s, std::size_t max_digits) {
  if (s.empty() || s.size() > max_digits) return false;
  for (const char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

std::optional<OfflinePassword> offlineEntry(const std::string& value) {
  const auto blank = value.find(' ');
  if (blank == std::string::npos) return std::nullopt;
  OfflinePassword entry{value.substr(0, blank), 0};
  const std::string level = value.substr(blank + 1);
  if (!printableWord(entry.password, kPasswordMaxChars) || level.size() != 1 || level[0] < '1' ||
      level[0] > '3')
    return std::nullopt;
  entry.level = level[0] - '0';
  return entry;
}

void setIf(bool ok, std::string& target, const std::string& value) {
  if (ok) target = value;
}

}  // namespace

std::filesystem::path builtinPasswordsFilePath() { return configDir() / "passwords.cfg"; }

BuiltinPasswords readBuiltinPasswords(const std::filesystem::path& path) {
  BuiltinPasswords out;
  std::string text;
  const FileReadResult read = readRegularFile(path, text, kMaxPasswordsFileBytes);
  if (const std::string refusal = refusalText(path, read); !refusal.empty())
    noteRefusedFile(refusal + " The built-in passwords keep their default values.");
  if (!read.ok()) return out;
  std::istringstream in(text);

  std::vector<OfflinePassword> offline;
  std::string line;
  while (readLine(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    const std::string value = line.substr(eq + 1);
    if (key == "card_utility_password") {
      setIf(printableWord(value, kCardPasswordMaxChars), out.card_utility_password, value);
    } else if (key == "level1_password") {
      setIf(digits(value, kLevelPasswordMaxDigits), out.level_defaults.level1, value);
    } else if (key == "level2_password") {
      setIf(digits(value, kLevelPasswordMaxDigits), out.level_defaults.level2, value);
    } else if (key == "level3_password") {
      setIf(digits(value, kLevelPasswordMaxDigits), out.level_defaults.level3, value);
    } else if (key == "offline_password") {
      if (auto entry = offlineEntry(value); entry && offline.size() < kOfflinePasswordMaxCount)
        offline.push_back(*entry);
    }
  }
  if (!offline.empty()) out.offline_passwords = std::move(offline);
  return out;
}

int offlineAccessLevel(const BuiltinPasswords& passwords, const std::string& typed) {
  for (const auto& entry : passwords.offline_passwords)
    if (entry.password == typed) return entry.level;
  return 0;
}

}  // namespace qx::core
