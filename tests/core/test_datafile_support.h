#pragma once
// A database with the session values a data file carries, and ways to fill it for the tests.
#include <filesystem>
#include <memory>
#include <string>

#include "core/database/database.h"
#include "core/datafile/database_view.h"

namespace qx::testing {

struct Database {
  std::unique_ptr<core::SystemDatabase> t;
  datafile::FileSession s;

  Database();  // load values, the session's texts at load, a QX2000
  Database copy() const;
  bool operator==(const Database& o) const { return *t == *o.t && s == o.s; }
};

// The factory defaults of a model.
Database factoryDatabase(int model);

// How much each value holds: Short texts of a few characters and small numbers, or Full texts
// of up to 16 characters and numbers of up to five digits, as a well-used system has them.
enum class Fill { Short, Full };

// Sets every value the file carries to a value of its own that fits its line and its table,
// different from one seed to another. The dial codes stay within the system's capacity.
void scribble(Database& d, int seed, Fill fill = Fill::Short);

// The first line (1-based) where two files differ with both texts, or 0 when they are equal.
std::string firstDifference(const std::string& a, const std::string& b);

std::string readBytes(const std::filesystem::path& p);
void writeBytes(const std::filesystem::path& p, const std::string& bytes);

}  // namespace qx::testing
