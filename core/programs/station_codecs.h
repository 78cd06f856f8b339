#pragma once
// Pieces shared by the station, key, DSS console and voice-mail programs: the per-station
// receiver frame and sender, the destination-text form and the notice of a failed read.
#include <algorithm>
#include <array>

#include "core/programs/element_codecs.h"
#include "core/programs/program_spec.h"

namespace qx::programs {

struct SendProgress;

// A destination code in 16 bits: 0xFFFF and every value of 1000 or more read as "UND", any
// other value as its decimal digits; "UND" goes as 0xFFFF, any other text as its leading
// number (no digits: 0).
extern const ElementCodec kDestinationText;
std::string destinationText(std::uint16_t wire);

// Ports 0..127 (stations) and 200..207 (voice-mail ports).
bool validStationPort(int port);

// The port of a cell whose group is a port index, kept inside the station tables.
constexpr std::size_t portOf(const Cell& c) {
  return static_cast<std::size_t>(std::clamp(c.group, 0, static_cast<int>(STATION_PORT_COUNT) - 1));
}

// Sixteen bytes of two-bit values, four to a byte from the low bits up: value 4b + k lies in
// bits 2k and 2k + 1 of byte b. The cell sees b as c.element and k as c.param.
constexpr std::array<Field, 4> fourPerByte(std::uint16_t item, IntCell cell) {
  std::array<Field, 4> f{};
  for (std::size_t k = 0; k < f.size(); ++k)
    f[k] = customIntField(item, 0, 1, kBitPair, cell)
               .repeat(16, 1)
               .withParam(static_cast<std::int16_t>(k))
               .atBit(static_cast<std::uint8_t>(2 * k));
  return f;
}

// Posts the text of a failed read's result for the dialog to show.
void noticeReadFailure(ProgramSession& s, int result);

// One per-station program: its declaration, its row (and second row) of g_station_received.
struct StationProgram {
  const ProgramSpec& spec;
  int receivedRow;
  int secondRow = -1;
};

// The per-station receiver frame for one port: nothing when the port is already received or
// is no port; otherwise one request for the port. The port counts as received only when its
// reply was decoded: a refused or failed read leaves it to be asked again.
ReceiveOutcome receiveStationProgram(ProgramSession& s, const StationProgram& program, int port);

// One frame for the port, its index in the coded tail.
SendOutcome sendStationProgram(ProgramSession& s, const ProgramSpec& spec, int port);

// Clears the port's page and send flags of the program's row once its frame is accepted.
template <int Row>
void clearStationFlags(ProgramSession& s, int port) {
  if (!validStationPort(port)) return;
  s.changes.g_station_modified.set(Row, port, 0);
  s.changes.g_station_changed.set(Row, port, 0);
}

// The send-pass rows of the per-station programs: due while any port of the program's row is
// marked; the run sends each marked port in rising order (stations, then for 1801 to 1808 the
// voice-mail ports), one progress step after each call.
template <int Program>
bool stationsDue(const ProgramSession& s);
template <int Program>
void sendMarkedStations(ProgramSession& s, const SendProgress& progress);

}  // namespace qx::programs
