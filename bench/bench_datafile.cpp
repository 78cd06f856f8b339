// Save and Open of a full QX2000 database, beside writing and reading the same bytes through
// plain buffered I/O. Save and Open should stay within twice the plain figures.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/app/database.h"
#include "core/app/factory_defaults.h"
#include "core/app/session_state.h"
#include "core/datafile/data_file.h"

namespace {

using namespace qx::datafile;

struct Fixture {
  std::filesystem::path dir;
  std::filesystem::path file;
  std::string bytes;
  std::unique_ptr<qx::core::SystemDatabase> db = std::make_unique<qx::core::SystemDatabase>();
  FileSession session;

  Fixture() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "qx-bench-XXXXXX").string();
    dir = ::mkdtemp(tmpl.data());
    file = dir / "full.qxx";
    qx::core::writeFactoryDefaults(*db, MODEL_QX2000, qx::core::factoryPasswords());
    const qx::core::SessionState fresh;
    session.g_program_placeholder_text = fresh.g_program_placeholder_text;
    session.g_file_properties = fresh.g_file_properties;
    // Fill the texts so that the file is as long as a well-used one.
    for (std::size_t i = 0; i < db->g_system_speed_dial_name.size(); ++i) {
      db->g_system_speed_dial_name[i] = "Speed dial " + std::to_string(i);
      db->g_system_speed_dial_number[i] = "9" + std::to_string(5550000 + i);
      db->g_verified_account_code[i] = std::to_string(1000000 + i);
    }
    for (std::size_t p = 0; p < STATION_PORT_COUNT; ++p) {
      db->g_station_name[p] = "Station " + std::to_string(p + 1);
    }
    if (!writeDataFile(file, *db, session, "FILE").ok()) std::abort();
    std::ifstream in(file, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    bytes = all.str();
  }
  ~Fixture() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

void BM_Save(benchmark::State& state) {
  Fixture& f = fixture();
  const auto path = f.dir / "save.qxx";
  for (auto _ : state) {
    auto st = writeDataFile(path, *f.db, f.session, "FILE");
    if (!st.ok()) state.SkipWithError(st.message.c_str());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(f.bytes.size()));
}

// The same bytes line by line through a buffered stream; synced like the save when asked.
void BM_PlainWrite(benchmark::State& state) {
  Fixture& f = fixture();
  const auto path = f.dir / "plain.qxx";
  const bool synced = state.range(0) != 0;
  for (auto _ : state) {
    FILE* out = std::fopen(path.c_str(), "wb");
    std::size_t pos = 0;
    while (pos < f.bytes.size()) {
      const std::size_t nl = f.bytes.find('\n', pos);
      std::fwrite(f.bytes.data() + pos, 1, nl + 1 - pos, out);
      pos = nl + 1;
    }
    std::fflush(out);
    if (synced) ::fsync(::fileno(out));
    std::fclose(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(f.bytes.size()));
}

void BM_Open(benchmark::State& state) {
  Fixture& f = fixture();
  auto db = std::make_unique<qx::core::SystemDatabase>(*f.db);
  FileSession s = f.session;
  for (auto _ : state) {
    ReadResult r = openDataFile(f.file, *db, s, OpenOptions{});
    if (!r.status.ok()) state.SkipWithError(r.status.message.c_str());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(f.bytes.size()));
}

void BM_PlainRead(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) {
    std::ifstream in(f.file);
    std::string line;
    std::size_t lines = 0;
    while (std::getline(in, line)) ++lines;
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(f.bytes.size()));
}

BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
