// The link's coder and one whole read exchange.
//  - Coder: payload bytes coded per second (run-length coding, DLE doubling, CRC, framing),
//    and wire bytes per payload byte, for payloads like the programs' item streams, with a plain
//    memcpy of the same bytes as the floor.
//  - Read exchange against the simulated system with its line paced at 38,400 baud: the time of
//    one exchange as a ratio to the line-rate bound (every byte on the wire, both ways, at ten
//    bits a byte; the exchange is half duplex).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <random>

#include "core/database/session_state.h"
#include "core/link/frame_coder.h"
#include "core/link/link.h"
#include "core/link/link_state.h"
#include "core/session/connection.h"
#include "core/session/session_teardown.h"
#include "sim/reply_layout.h"
#include "sim/simulator.h"
#include "sim/wire.h"

namespace {

using Bytes = std::vector<uint8_t>;
using namespace qx::link;
using namespace qx::session;

// Item streams shaped like a factory database's programs: item number, length, then mostly
// zeros, 0xFF fills and undefined 0xFFFF numbers, with a few digits and DLE-valued bytes.
Bytes factoryLikeItems(size_t length, uint32_t seed) {
  std::mt19937 rng(seed);
  Bytes items;
  uint8_t item = 1;
  while (items.size() < length) {
    const size_t field = 1 + rng() % 24;
    items.push_back(item++ & 0x7F);
    items.push_back(static_cast<uint8_t>(field));
    const int kind = static_cast<int>(rng() % 4);
    for (size_t i = 0; i < field; ++i) {
      switch (kind) {
        case 0:
          items.push_back(0x00);
          break;
        case 1:
          items.push_back(0xFF);
          break;
        case 2:
          items.push_back(static_cast<uint8_t>(1 + rng() % 12));
          break;
        default:
          items.push_back(static_cast<uint8_t>(rng() % 3 == 0 ? 0x10 : rng()));
          break;
      }
    }
  }
  items.resize(length);
  return items;
}

Bytes randomItems(size_t length, uint32_t seed) {
  std::mt19937 rng(seed);
  Bytes items(length);
  for (auto& b : items) b = static_cast<uint8_t>(rng());
  return items;
}

// Codes the payload into the chunks of a write, as the write exchange sends them.
size_t codeAsChunks(const Bytes& items, bool compress) {
  const Bytes header = writeHeader(0, 0x05, 0x02, 0xFFFF);
  const CodedData coded = compress ? CompressRepeats(items) : uncodedData(items);
  size_t wire = 0;
  size_t position = 0;
  bool first = true;
  do {
    const size_t n = NextChunkLength(coded, position, first);
    const bool last = position + n >= coded.size();
    wire += buildFrame(first ? std::span<const uint8_t>(header) : std::span<const uint8_t>(), coded,
                       position, position + n, last ? ETX : ETB)
                .size();
    position += n;
    first = false;
  } while (position < coded.size());
  return wire;
}

void BM_CoderFactoryLike(benchmark::State& state) {
  const Bytes items = factoryLikeItems(static_cast<size_t>(state.range(0)), 11);
  size_t wire = 0;
  for (auto _ : state) {
    wire = codeAsChunks(items, true);
    benchmark::DoNotOptimize(wire);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(items.size()));
  state.counters["wire_per_payload_byte"] =
      static_cast<double>(wire) / static_cast<double>(items.size());
}
BENCHMARK(BM_CoderFactoryLike)->Arg(330)->Arg(2000)->Arg(12000);

// The floor beside the coder's figure: a plain copy of the same payloads.
void BM_MemcpyFloor(benchmark::State& state) {
  const Bytes items = factoryLikeItems(static_cast<size_t>(state.range(0)), 11);
  Bytes out(items.size());
  for (auto _ : state) {
    std::memcpy(out.data(), items.data(), items.size());
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(items.size()));
}
BENCHMARK(BM_MemcpyFloor)->Arg(330)->Arg(2000)->Arg(12000);

void BM_CoderRandomUncoded(benchmark::State& state) {
  const Bytes items = randomItems(static_cast<size_t>(state.range(0)), 5);
  size_t wire = 0;
  for (auto _ : state) {
    wire = codeAsChunks(items, false);
    benchmark::DoNotOptimize(wire);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(items.size()));
  state.counters["wire_per_payload_byte"] =
      static_cast<double>(wire) / static_cast<double>(items.size());
}
BENCHMARK(BM_CoderRandomUncoded)->Arg(2000);

void BM_ReplyDecode(benchmark::State& state) {
  const Bytes items = factoryLikeItems(static_cast<size_t>(state.range(0)), 13);
  const CodedData coded = CompressRepeats(items);
  const Bytes frame = buildFrame({}, coded, 0, coded.size(), ETX);
  const std::span<const uint8_t> block(frame.data() + 2, frame.size() - 4);
  Bytes out(items.size() + 16);
  for (auto _ : state) {
    benchmark::DoNotOptimize(receivedBlockCrc(block));
    benchmark::DoNotOptimize(DecodeReplyBlock(block, out).length);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(items.size()));
}
BENCHMARK(BM_ReplyDecode)->Arg(2000);

class BenchHooks : public SessionHooks {
 public:
  bool askPassword(PasswordPrompt& prompt) override {
    prompt.password = "518846";
    return true;
  }
  void showMessage(const std::string&) override {}
  bool askYesNo(const std::string&) override { return false; }
};

// One whole read of a program of state.range(0) item bytes, over a line paced at 38,400 baud.
void BM_ReadExchangeAt38400(benchmark::State& state) {
  constexpr int kBaud = 38400;
  qx::sim::SimConfig config;
  config.baud = kBaud;
  config.pacingBaud = kBaud;
  qx::sim::Simulator sim(config);
  if (!sim.start().ok()) {
    state.SkipWithError("simulator did not start");
    return;
  }
  const Bytes items = factoryLikeItems(static_cast<size_t>(state.range(0)), 17);
  sim.store().put(1802, 5, items);

  PortMap ports;
  ports.setDevicePath(0, sim.devicePath());
  g_com_port = 0;
  g_baud_index = 6;
  Link link;
  BenchHooks hooks;
  if (OnConnectionOnline(link, ports, hooks) != ConnectOutcome::Connected) {
    state.SkipWithError("no logon");
    return;
  }

  // The bytes of one exchange: the PC's ENQ, request (12), EOT and an ACK per block; the
  // system's ACK, ACK, ENQ, the reply blocks and EOT.
  const Bytes record = qx::sim::readReplyRecord(1802, 5, 0, items);
  size_t system_bytes = 2 + 2 + 2 + 2;
  const auto blocks = qx::sim::encodeReply(record, config.replyBlockBytes, config.replyRunLength);
  for (const Bytes& b : blocks) system_bytes += b.size();
  const size_t pc_bytes = 2 + 12 + 2 + 2 + 2 * blocks.size();
  const double bound_s = static_cast<double>(system_bytes + pc_bytes) * 10.0 / kBaud;

  Bytes reply(70000);
  int failures = 0;
  const auto started = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (link.RequestProgram(0x18, 0x02, 0x00, 0x05, reply, 1802) != READ_OK) ++failures;
  }
  const double elapsed_s =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  state.counters["line_bound_ms"] = bound_s * 1000.0;
  state.counters["ratio_to_line_bound"] =
      elapsed_s / (bound_s * static_cast<double>(state.iterations()));
  state.counters["failures"] = failures;
  state.counters["wire_bytes"] = static_cast<double>(system_bytes + pc_bytes);
  CloseSession(link, hooks);
  sim.stop();
}
BENCHMARK(BM_ReadExchangeAt38400)
    ->Arg(400)
    ->Arg(3000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
