#pragma once
// The PC card of the simulated system: numbered locations holding copies of the whole
// database, their directory (program 9906), and the save, load and reformat operations.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "sim/program_store.h"
#include "sim/sim_config.h"

namespace qx::sim {

class PcCard {
 public:
  static constexpr int kLocations = 16;
  static constexpr std::uint8_t kResultStarted = 0xFF;
  static constexpr std::uint8_t kResultFailed = 0x0F;
  static constexpr std::uint8_t kResultInvalidPassword = 0x0E;
  static constexpr std::uint8_t kResultOutOfRange = 0x05;
  static constexpr std::uint8_t kResultIncompatible = 0x02;
  static constexpr std::uint8_t kResultWriteProtected = 0x01;
  static constexpr std::uint8_t kResultNoCard = 0x00;

  explicit PcCard(const SimConfig& config) : m_config(config), m_format(config.cardFormat) {}

  // The item stream of program 9906: item 0 the card state, items 1..16 the locations.
  Bytes directory() const;
  std::uint8_t save(int location, const std::string& name, const std::string& password,
                    ProgramStore::Snapshot data);
  std::uint8_t reformat(const std::string& password);
  std::optional<ProgramStore::Snapshot> load(int location, const std::string& password) const;

 private:
  struct Location {
    bool saved = false;
    std::string name;
    std::string stamp;  // minute, hour, month, day, year: two characters each
    ProgramStore::Snapshot data;
  };
  int usableLocations() const { return m_format == 0x00 ? 8 : kLocations; }
  std::uint8_t startCheck(const std::string& password) const;

  const SimConfig& m_config;
  std::uint8_t m_format;  // a reformat turns any card into one of 16 locations
  std::array<Location, kLocations> m_locations;
};

}  // namespace qx::sim
