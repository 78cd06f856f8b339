#pragma once
// The per-station programs that the station Copy, Swap and Default commands work on: for each
// its place in the option dialog, its received and modified flag rows, and a station's share of
// every table the program holds. One catalogue serves every station page, so what a program
// moves never depends on the page that is shown, with one exception: the display language.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/database/change_flags.h"
#include "core/database/database.h"
#include "core/rules/copyswap/copy_share.h"

namespace qx::core {

// In the order of the option dialog; g_copy_selection holds program p at index p + 1.
enum StationProgram : int {
  STATION_PROGRAM_1701 = 0,
  STATION_PROGRAM_1705,
  STATION_PROGRAM_1703,
  STATION_PROGRAM_1801,
  STATION_PROGRAM_1802,
  STATION_PROGRAM_1803,
  STATION_PROGRAM_1804,
  STATION_PROGRAM_1805,
  STATION_PROGRAM_1807,
  STATION_PROGRAM_1806,
  STATION_PROGRAM_1808,
  STATION_PROGRAM_COUNT,
};

// Which programs a command works on, by StationProgram.
using StationProgramSet = std::array<bool, STATION_PROGRAM_COUNT>;

struct StationProgramInfo {
  int number;       // 1701, 1705, ...
  int receivedRow;  // the g_station_received row the commands test and set (StationReceivedRow)
  int modifiedRow;  // the g_station_modified row (StationModifiedRow)
};
// Null for a value outside the catalogue.
const StationProgramInfo* stationProgramInfo(int program);

// A station's share of a program (core/rules/copyswap/copy_share.h).
using StationShare = ItemShare;
using ConstStationShare = ConstItemShare;

enum class ShareScope {
  Moved,      // what Copy and Swap carry
  Defaulted,  // that, and the cells only Default writes (1801's port/extension radio state,
              // the second word of each DSS key)
};

// Empty when the program or the port is outside the tables.
StationShare stationShare(StationTables& db, int program, std::size_t port, ShareScope scope);
ConstStationShare stationShare(const StationTables& db, int program, std::size_t port,
                               ShareScope scope);

// Station numbers are 1-based: 1..34 (QX1000) or 1..128 (QX2000), and the voice-mail ports
// 201..208 on both. Port index = station number - 1.
int ordinaryStationLimit(int model);
bool isOrdinaryStation(int station, int model);
bool isStationOfModel(int station, int model);  // ordinary station or voice-mail port

// The display language (g_station_language) is no table of the catalogue. The commands of most
// station pages leave it alone; those of the Options, Trunk Access and Ring Assign pages (and of
// the voice-mail port setup) carry it with program 1807: Copy and Swap move it, Default makes it
// English.
enum class StationLanguage : std::uint8_t { Stays, TravelsWith1807 };

// The data moves. Each refuses (returns false, changes nothing) a program outside the catalogue
// or a station that is not one of the model's, so no other number ever indexes a table. Copy
// and Swap take the ordinary stations only (their dialogs offer no voice-mail port); Default
// also takes a voice-mail port.
bool copyStationProgram(StationTables& db, int program, int from, int to, int model,
                        StationLanguage language = StationLanguage::Stays);
bool swapStationProgram(StationTables& db, int program, int first, int second, int model,
                        StationLanguage language = StationLanguage::Stays);
bool defaultStationProgram(StationTables& db, const StationTables& factory, int program,
                           int station, int model,
                           StationLanguage language = StationLanguage::Stays);

// The database a Default takes a station's factory values from: the one File New builds for
// the model, with each station's own factory values put back where File New sets up the system
// differently (heap: the database is large). The display language is the factory English.
std::unique_ptr<SystemDatabase> stationFactoryImage(int model);

// The per-station flags of a program. Out-of-range stations read 0 and are never written.
bool stationProgramReceived(const ChangeFlags& flags, int program, int station);
void markStationProgramModified(ChangeFlags& flags, int program, int station);
void markStationProgramReceived(ChangeFlags& flags, int program, int station);

}  // namespace qx::core
