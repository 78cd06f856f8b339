// Open and Save of a data file with a value in every field, each beside the plainest way to move
// the same bytes, timed in turns within one run so that load on the machine falls on both:
//   open_over_getline  File Open (from the file on disk to the committed database) over a
//                      buffered getline loop through the same file;
//   save_over_durable  File Save over an equally durable write of the same bytes: a temporary
//                      file, fsync, rename over the old file and fsync of the folder;
//   layout_ms          the bytes of a Save laid out in memory, with no file, in the same turns;
//   beyond_durable_over_layout  what Save takes beyond the durable write, over layout_ms.
// Each ratio is of the medians of the pairs. Open reads two files by turns, so that every value
// of the database changes at every Open. What Save costs beyond the durable write is its layout:
// save_ms - durable_ms against layout_ms.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/database/database.h"
#include "core/datafile/data_file.h"
#include "core/datafile/file_session.h"
#include "core/datafile/layout_engine.h"
#include "core/datafile/program_file.h"
#include "tests/core/test_datafile_support.h"

namespace {

using namespace qx::datafile;

struct Fixture {
  std::filesystem::path dir;
  std::array<std::filesystem::path, 2> files;
  std::array<std::string, 2> bytes;

  Fixture() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "qx-bench-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) std::abort();
    dir = tmpl;
    for (std::size_t k = 0; k < files.size(); ++k) {
      qx::testing::Database db;
      qx::testing::scribble(db, static_cast<int>(k) + 1, qx::testing::Fill::Full);
      files[k] = dir / ("full" + std::to_string(k) + ".qxx");
      if (!writeDataFile(files[k], *db.t, db.s, "FILE").ok()) std::abort();
      bytes[k] = qx::testing::readBytes(files[k]);
    }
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

struct Clock {
  std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
  double cpu = cpuSeconds();

  static double cpuSeconds() {
    timespec ts{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
  }
  double wallSince() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
  }
  double cpuSince() const { return cpuSeconds() - cpu; }
};

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

double ratio(const std::vector<double>& a, const std::vector<double>& b) {
  const double mb = median(b);
  return mb > 0 ? median(a) / mb : 0;
}

std::size_t getlineLoop(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::string line;
  std::size_t lines = 0;
  while (std::getline(in, line)) ++lines;
  return lines;
}

void BM_Open(benchmark::State& state) {
  Fixture& f = fixture();
  std::vector<double> open, getline;
  std::size_t turn = 0;
  for (auto _ : state) {
    const auto& file = f.files[turn % f.files.size()];
    // Which of the two goes first changes from turn to turn.
    for (int pass = 0; pass < 2; ++pass) {
      if ((pass == 0) == (turn / 2 % 2 == 0)) {
        const Clock c;
        const ReadResult r = openProgramFile(file, OpenOptions{});
        open.push_back(c.wallSince());
        if (!r.status.ok()) state.SkipWithError(r.status.message.c_str());
      } else {
        const Clock c;
        benchmark::DoNotOptimize(getlineLoop(file));
        getline.push_back(c.wallSince());
      }
    }
    state.SetIterationTime(open.back());
    ++turn;
  }
  state.counters["open_ms"] = median(open) * 1e3;
  state.counters["getline_ms"] = median(getline) * 1e3;
  state.counters["open_over_getline"] = ratio(open, getline);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(f.bytes[0].size()));
}

bool writeAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The bytes replace `path` as durably as a save replaces a data file.
bool durableWrite(const std::filesystem::path& path, const std::string& bytes) {
  std::string tmpl = path.string() + ".XXXXXX";
  const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(tmpl.c_str(), path.c_str()) == 0;
  const int dfd = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ok = ok && dfd >= 0 && ::fsync(dfd) == 0;
  if (dfd >= 0) ::close(dfd);
  return ok;
}

// Save, the durable write of the same bytes and the layout of those bytes in memory, in turns
// whose order changes from one to the next.
void BM_Save(benchmark::State& state) {
  Fixture& f = fixture();
  if (!openProgramFile(f.files[0], OpenOptions{}).status.ok()) std::abort();
  const FileSession session = currentFileSession();
  const auto saved = f.dir / "save.qxx";
  const auto plain = f.dir / "plain.qxx";
  std::vector<double> saveWall, saveCpu, plainWall, plainCpu, layoutWall;
  std::string laidOut;
  std::size_t turn = 0;
  for (auto _ : state) {
    for (std::size_t pass = 0; pass < 3; ++pass) {
      switch ((pass + turn) % 3) {
        case 0: {
          const Clock c;
          const qx::core::Status st = saveProgramFile(saved, "FILE");
          saveWall.push_back(c.wallSince());
          saveCpu.push_back(c.cpuSince());
          if (!st.ok()) state.SkipWithError(st.message.c_str());
          break;
        }
        case 1: {
          const Clock c;
          if (!durableWrite(plain, f.bytes[0])) state.SkipWithError("the durable write failed");
          plainWall.push_back(c.wallSince());
          plainCpu.push_back(c.cpuSince());
          break;
        }
        default: {
          // A string of its own each time, as a save lays out into.
          std::string bytes;
          Fault fault;
          const Clock c;
          const bool ok = dataFileBytes(g_database, session, "FILE", bytes, fault);
          layoutWall.push_back(c.wallSince());
          if (!ok) state.SkipWithError(fault.reason.c_str());
          laidOut = std::move(bytes);
          break;
        }
      }
    }
    state.SetIterationTime(saveWall.back());
    ++turn;
  }
  if (qx::testing::readBytes(saved) != f.bytes[0]) state.SkipWithError("Save wrote other bytes");
  if (laidOut != f.bytes[0]) state.SkipWithError("the bytes laid out are not the file's");
  const double save = median(saveWall), durable = median(plainWall), layout = median(layoutWall);
  state.counters["save_ms"] = save * 1e3;
  state.counters["durable_ms"] = durable * 1e3;
  state.counters["layout_ms"] = layout * 1e3;
  state.counters["save_over_durable"] = ratio(saveWall, plainWall);
  state.counters["beyond_durable_over_layout"] = layout > 0 ? (save - durable) / layout : 0;
  state.counters["save_cpu_over_durable_cpu"] = ratio(saveCpu, plainCpu);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(f.bytes[0].size()));
}

BENCHMARK(BM_Open)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Save)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
