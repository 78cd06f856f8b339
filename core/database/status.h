#pragma once
// Errors in the core are values: a code and the message the user will read.
#include <string>
#include <utility>

namespace qx::core {

struct Status {
  int code = 0;         // 0 = success; otherwise the caller's own error code
  std::string message;  // what the user is told; empty on success

  bool ok() const { return code == 0; }
  explicit operator bool() const { return ok(); }

  static Status success() { return {}; }
  static Status failure(int c, std::string m) { return Status{c == 0 ? -1 : c, std::move(m)}; }
};

}  // namespace qx::core
