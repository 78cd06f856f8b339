// The per-station receiver frame and sender, the send pass over the marked ports, and the
// destination-text form that the station and voice-mail programs share.
#include <array>

#include "core/database/comm_state.h"
#include "core/database/session_state.h"
#include "core/programs/send_table.h"
#include "core/programs/station_codecs.h"
#include "core/programs/station_programs.h"

namespace qx::programs {
namespace {

constexpr std::uint16_t kDestinationLimit = 1000;

void decodeDestination(const Field& f, SystemDatabase& db, const Cell& cell, ByteView bytes) {
  f.textCell(db, cell) = destinationText(static_cast<std::uint16_t>((bytes[0] << 8) | bytes[1]));
}

void encodeDestination(const Field& f, SystemDatabase& db, const Cell& cell,
                       std::span<std::uint8_t> bytes) {
  const std::uint16_t wire = extensionWire(f.textCell(db, cell));
  bytes[0] = static_cast<std::uint8_t>(wire >> 8);
  bytes[1] = static_cast<std::uint8_t>(wire & 0xFF);
}

// Each per-station program's row of g_station_modified / g_station_changed and its sender.
struct PortProgram {
  int program;
  int row;
  SendOutcome (*send)(ProgramSession&, int);
};
constexpr PortProgram kPortPrograms[] = {
    {1701, qx::core::STATION_ROW_1701, SendProgram1701},
    {1703, qx::core::STATION_ROW_1703, SendProgram1703},
    {1705, qx::core::STATION_ROW_1705, SendProgram1705},
    {1801, qx::core::STATION_ROW_1801, SendProgram1801},
    {1802, qx::core::STATION_ROW_1802, SendProgram1802},
    {1803, qx::core::STATION_ROW_1803, SendProgram1803},
    {1804, qx::core::STATION_ROW_1804, SendProgram1804},
    {1805, qx::core::STATION_ROW_1805, SendProgram1805},
    {1806, qx::core::STATION_ROW_1806, SendProgram1806},
    {1807, qx::core::STATION_ROW_1807, SendProgram1807},
    {1808, qx::core::STATION_ROW_1808, SendProgram1808},
};

constexpr const PortProgram& portProgram(int program) {
  for (const PortProgram& p : kPortPrograms)
    if (p.program == program) return p;
  return kPortPrograms[0];
}

// The ports a send pass visits for a program: the model's stations; then, except for the
// keys, the voice-mail ports.
std::vector<int> passPorts(int program, int model) {
  std::vector<int> ports;
  const int stations = model == MODEL_QX1000 ? 34 : 128;
  for (int p = 0; p < stations; ++p) ports.push_back(p);
  if (program >= 1801)
    for (int p = 200; p < 208; ++p) ports.push_back(p);
  return ports;
}

bool portMarked(const ProgramSession& s, int row, int port) {
  return s.changes.g_station_modified.get(row, port) == 1 ||
         s.changes.g_station_changed.get(row, port) == 1;
}

}  // namespace

const ElementCodec kDestinationText = {decodeDestination, encodeDestination};

std::string destinationText(std::uint16_t wire) {
  return wire >= kDestinationLimit ? kUndText : std::to_string(wire);
}

bool validStationPort(int port) { return (port >= 0 && port < 128) || (port >= 200 && port < 208); }

void noticeReadFailure(ProgramSession& s, int result) {
  // The load values: the dialog may reset the session's texts while the thread runs.
  static const qx::core::SessionState kTexts{};
  const std::string& text = qx::core::readErrorMessage(kTexts, result);
  if (!text.empty()) s.link.postNotice(text);
}

ReceiveOutcome receiveStationProgram(ProgramSession& s, const StationProgram& program, int port) {
  if (s.comm.g_receive_error.load() || !validStationPort(port)) return ReceiveOutcome::Skipped;
  if (s.changes.g_station_received.get(program.receivedRow, port) == 1)
    return ReceiveOutcome::Skipped;
  ReceiveOutcome outcome = receiveProgram(s, program.def, static_cast<std::uint16_t>(port));
  if (outcome == ReceiveOutcome::Received) {
    s.changes.g_station_received.set(program.receivedRow, port, 1);
    if (program.secondRow >= 0) s.changes.g_station_received.set(program.secondRow, port, 1);
  }
  return outcome;
}

SendOutcome sendStationProgram(ProgramSession& s, const ProgramDef& def, int port) {
  if (!validStationPort(port)) return SendOutcome::Skipped;
  const std::array<int, 1> one = {port};
  return sendProgram(s, def, one, port);
}

template <int Program>
bool stationsDue(const ProgramSession& s) {
  for (int port : passPorts(Program, s.model()))
    if (portMarked(s, portProgram(Program).row, port)) return true;
  return false;
}

template <int Program>
void sendMarkedStations(ProgramSession& s, const SendProgress& progress) {
  const PortProgram& program = portProgram(Program);
  for (int port : passPorts(Program, s.model())) {
    if (!portMarked(s, program.row, port)) continue;
    if (s.stopped(Transfer::Sending)) return;
    program.send(s, port);
    if (progress.sent) progress.sent();
  }
}

#define QX_STATION_PASS(n)                             \
  template bool stationsDue<n>(const ProgramSession&); \
  template void sendMarkedStations<n>(ProgramSession&, const SendProgress&);
QX_STATION_PASS(1701)
QX_STATION_PASS(1703)
QX_STATION_PASS(1705)
QX_STATION_PASS(1801)
QX_STATION_PASS(1802)
QX_STATION_PASS(1803)
QX_STATION_PASS(1804)
QX_STATION_PASS(1805)
QX_STATION_PASS(1806)
QX_STATION_PASS(1807)
QX_STATION_PASS(1808)
#undef QX_STATION_PASS

const ProgramDef* stationProgramDef(int program, int model) {
  using Lookup = const ProgramDef* (*)(int, int);
  static constexpr Lookup kFamilies[] = {stationKeyDef, stationOptionDef, stationAccessDef,
                                         dssConsoleDef};
  for (Lookup family : kFamilies)
    if (const ProgramDef* def = family(program, model)) return def;
  return nullptr;
}

}  // namespace qx::programs
