#include "test_datafile_fixture.h"

#include <fstream>
#include <stdexcept>

namespace qx::testing {

const std::vector<Landmark>& landmarks() {
  static const std::vector<Landmark> kLandmarks = {
      {4, "This is data for 01XX"},     {5, "This is data for 0101"},
      {816, "This is data for 02XX"},   {817, "This is data for 0201"},
      {850, "This is data for 0202"},   {855, "This is data for 0203"},
      {920, "This is data for 03XX"},   {921, "This is data for 0301"},
      {934, "This is data for 0302"},   {939, "This is data for 04XX"},
      {940, "This is data for 0401"},   {960, "This is data for 0402"},
      {989, "This is data for 0403"},   {1002, "This is data for 0404"},
      {1019, "This is data for 05XX"},  {1020, "This is data for 0501"},
      {1042, "This is data for 0502"},  {1459, "This is data for 0503"},
      {1588, "This is data for 0510"},  {1621, "This is data for 0511"},
      {1646, "This is data for 06XX"},  {1647, "This is data for 0601"},
      {5228, "This is data for 08XX"},  {5229, "This is data for 0801"},
      {5246, "This is data for 10XX"},  {5247, "This is data for 1001"},
      {6528, "This is data for 1002"},  {7106, "This is data for 1003"},
      {8387, "This is data for 1004"},  {8964, "This is data for 1005"},
      {9477, "This is data for 1006"},  {13574, "This is data for 11XX"},
      {13575, "This is data for 1101"}, {18576, "This is data for 12XX"},
      {18577, "This is data for 1201"}, {19578, "This is data for 13XX"},
      {19579, "This is data for 1301"}, {19588, "This is data for 1302"},
      {19592, "This is data for 1303"}, {19693, "This is data for 1304"},
      {19795, "This is data for 1305"}, {19896, "This is data for 14XX"},
      {19897, "This is data for 1401"}, {19899, "This is data for 1402"},
      {20200, "This is data for 17XX"}, {20201, "This is data for 1701"},
      {26346, "This is data for 1702"}, {32647, "This is data for 1703"},
      {47624, "This is data for 1704"}, {48945, "This is data for 18XX"},
      {48946, "This is data for 1801"}, {53731, "This is data for 1802"},
      {58100, "This is data for 1803"}, {71413, "This is data for 1804"},
      {73286, "This is data for 1805"}, {86599, "This is data for 1807"},
      {92841, "This is data for 1808"}, {94890, "This is data for 9803"},
      {94921, "This is data for 9899"}, {94958, "This is data for 9902"},
      {95223, "This is data for 9903"}, {95472, "This is data for 9904"},
      {95521, "This is data for 0405"}, {95539, "This is data for 0406"},
      {95548, "This is data for 0407"}, {95566, "This is data for 8001"},
      {96140, "This is data for 8004"}, {97805, "This is data for 8005"},
      {98274, "Program Group 9905"},    {98278, "Program Group 1003 Operator"},
      {98343, "Program Group 8091 "},   {98346, "Program Group 8092 "},
      {98364, "Program Group 8093 "},
  };
  return kLandmarks;
}

FixtureFile::FixtureFile(int modelNumber) : m_lines(kFullFileLines, "0") {
  m_lines[0] = std::to_string(modelNumber);
  m_lines[1] = "QX2000";
  m_lines[2] = "Version 3.00.00";
  for (const auto& l : landmarks()) set(l.line, l.text);
  // The dial-code tables are empty: seven toll levels of five interleaved tables, then the three
  // caller-ID code tables.
  for (long l = 0; l < 7; ++l) fill(1646 + 42 + 505 * l, 1646 + 541 + 505 * l, "");
  fill(19593, 19692, "");
  fill(19694, 19793, "");
  fill(19796, 19895, "");
  // Slot circuits hold port and trunk numbers; the empty circuit is 65535.
  for (int s = 0; s < 8; ++s) {
    fill(94958 + 2 + 33 * s, 94958 + 33 + 33 * s, "65535");
    fill(95223 + 2 + 31 * s, 95223 + 31 + 31 * s, "65535");
  }
}

void FixtureFile::set(long line, std::string text) {
  if (line < 1 || line > lineCount()) throw std::out_of_range("fixture line");
  m_lines[static_cast<std::size_t>(line - 1)] = std::move(text);
}

void FixtureFile::fill(long first, long last, const std::string& text) {
  for (long n = first; n <= last; ++n) set(n, text);
}

void FixtureFile::truncate(long lastLine) { m_lines.resize(static_cast<std::size_t>(lastLine)); }

std::string FixtureFile::bytes(const char* lineEnd) const {
  std::string out;
  out.reserve(m_lines.size() * 8);
  for (const auto& l : m_lines) {
    out += l;
    out += lineEnd;
  }
  return out;
}

std::string FixtureFile::writeTo(const std::string& path, const char* lineEnd) const {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << bytes(lineEnd);
  f.close();
  if (!f) throw std::runtime_error("cannot write fixture " + path);
  return path;
}

std::vector<std::string> splitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t nl = bytes.find('\n', pos);
    if (nl == std::string::npos) nl = bytes.size();
    std::size_t end = nl;
    if (end > pos && bytes[end - 1] == '\r') --end;
    lines.emplace_back(bytes, pos, end - pos);
    pos = nl + 1;
  }
  return lines;
}

}  // namespace qx::testing
