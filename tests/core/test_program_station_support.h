#pragma once
// Shared pieces of the tests of the station, key, DSS console and voice-mail programs: a
// scripted link that keeps the notices posted for the dialog, fresh tables for one test, and
// small byte builders.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/core/test_program_support.h"

namespace qx::programs::test {

class PostingLink : public FakeProgramLink {
 public:
  void postNotice(const std::string& text) override { notices.push_back(text); }
  std::vector<std::string> notices;
};

struct StationFixture {
  explicit StationFixture(int model = MODEL_QX2000) { session->g_system_model = model; }
  std::unique_ptr<qx::core::SystemDatabase> db = std::make_unique<qx::core::SystemDatabase>();
  std::unique_ptr<qx::core::ChangeFlags> changes = std::make_unique<qx::core::ChangeFlags>();
  std::unique_ptr<qx::core::CommState> comm = std::make_unique<qx::core::CommState>();
  std::unique_ptr<qx::core::SessionFlags> session = std::make_unique<qx::core::SessionFlags>();
  PostingLink link;
  ProgramSession s{*db, *changes, *comm, *session, link};
};

inline Bytes bytesAt(const Bytes& b, std::size_t from, std::size_t n) {
  return Bytes(b.begin() + static_cast<std::ptrdiff_t>(from),
               b.begin() + static_cast<std::ptrdiff_t>(from + n));
}
// A 16-bit value, high byte first.
inline Bytes word16(int v) { return bytesOf({(v >> 8) & 0xFF, v & 0xFF}); }
// A key of 1701 or 1704: the code, then the data word.
inline Bytes keyBytes(int code, int data) { return bytesOf({code}) + word16(data); }
// A text in a field of `width` bytes, zero-padded.
inline Bytes textBytes(const std::string& text, std::size_t width) {
  Bytes out(width, 0);
  std::copy_n(text.begin(), std::min(text.size(), width), out.begin());
  return out;
}

}  // namespace qx::programs::test
