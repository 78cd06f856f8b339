#pragma once
// Builds data files for the tests from the landmarks of the file format alone: the header, every
// section and marker line at its absolute line, and a plain value on every other line. It knows
// nothing of the program's own layout table, so the two check each other.
#include <map>
#include <string>
#include <vector>

namespace qx::testing {

struct Landmark {
  long line;
  const char* text;
};

// Lines of a complete file, and of one that stops before the six tolerant groups.
inline constexpr long kFullFileLines = 108777;
inline constexpr long kWithoutTolerantLines = 105784;

// Every section and marker line with its absolute line number.
const std::vector<Landmark>& landmarks();

class FixtureFile {
 public:
  explicit FixtureFile(int modelNumber = 2000);

  // Replaces one line (1-based).
  void set(long line, std::string text);
  void fill(long first, long last, const std::string& text);
  // The file ends after this line.
  void truncate(long lastLine);
  long lineCount() const { return static_cast<long>(m_lines.size()); }
  const std::string& line(long n) const { return m_lines[static_cast<std::size_t>(n - 1)]; }

  std::string bytes(const char* lineEnd = "\r\n") const;
  // Writes the file and returns its path.
  std::string writeTo(const std::string& path, const char* lineEnd = "\r\n") const;

 private:
  std::vector<std::string> m_lines;
};

// The lines of a file, without their ends.
std::vector<std::string> splitLines(const std::string& bytes);

}  // namespace qx::testing
