/*
 * Keeps the card's contents in memory as a fixed array of locations, each with a name, a time
 * stamp and a full snapshot of the program store. save() and reformat() share startCheck() and
 * answer with a result code, while load() hands back a snapshot or nothing. The format byte
 * decides how many locations can be used, and directory() reports it along with the state of every
 * location.
 */
#include "sim/pc_card.h"

#include <algorithm>
#include <ctime>

namespace qx::sim {

namespace {

std::string timeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  // Ten characters and the terminator fit the 16 bytes. The minute comes before the hour: 14:05
  // begins "0514".
  std::strftime(text, sizeof text, "%M%H%m%d%y", &local);
  return text;
}

}  // namespace

Bytes PcCard::directory() const {
  // Item 0, two bytes: the card's state and its format.
  Bytes items;
  // Two bytes of head and two of data for item 0, then 25 for each location: number, length and 23
  // bytes of data, 404 in all.
  items.reserve(2 + 2 + kLocations * 25);
  items.push_back(0x00);
  items.push_back(0x02);
  items.push_back(!m_config.cardInstalled ? 0xFF : m_config.cardWriteProtected ? 0x80 : 0x00);
  items.push_back(m_config.cardInstalled ? m_format : 0x00);
  // All 16 locations are listed even when the format allows only 8.
  for (int i = 0; i < kLocations; ++i) {
    const Location& location = m_locations[i];
    Bytes item(23, 0x00);
    item[0] = location.saved ? 0x04 : 0x03;
    if (location.saved) {
      // The name is cut to 10 bytes at offsets 1 to 10 and the stamp fills 13 to 22, the end of
      // the item. Bytes not written stay zero.
      std::copy_n(location.name.begin(), std::min<std::size_t>(location.name.size(), 10),
                  item.begin() + 1);
      std::copy_n(location.stamp.begin(), std::min<std::size_t>(location.stamp.size(), 10),
                  item.begin() + 13);
    }
    // Item 0 is the card itself, so location 0 is listed as item 1.
    items.push_back(static_cast<std::uint8_t>(i + 1));
    items.push_back(static_cast<std::uint8_t>(item.size()));
    items.insert(items.end(), item.begin(), item.end());
  }
  return items;
}

// The order decides which result is reported when several apply: a wrong password hides a missing
// card, and a missing card hides write protection.
std::uint8_t PcCard::startCheck(const std::string& password) const {
  if (password != m_config.cardPassword) return kResultInvalidPassword;
  if (!m_config.cardInstalled) return kResultNoCard;
  if (m_config.cardWriteProtected) return kResultWriteProtected;
  if (m_format == 0xFF) return kResultIncompatible;
  return kResultStarted;
}

std::uint8_t PcCard::save(int location, const std::string& name, const std::string& password,
                          ProgramStore::Snapshot data) {
  const std::uint8_t result = startCheck(password);
  if (result != kResultStarted) return result;
  if (location < 0 || location >= usableLocations()) return kResultOutOfRange;
  m_locations[location] = Location{true, name, timeStamp(), std::move(data)};
  return kResultStarted;
}

std::uint8_t PcCard::reformat(const std::string& password) {
  const std::uint8_t result = startCheck(password);
  // Write protection is reported as a plain failure here. An incompatible card is let through,
  // since the reformat gives it format 0x01 and so makes it usable.
  if (result == kResultWriteProtected) return kResultFailed;
  if (result != kResultStarted && result != kResultIncompatible) return result;
  m_locations = {};
  m_format = 0x01;
  return kResultStarted;
}

std::optional<ProgramStore::Snapshot> PcCard::load(int location,
                                                   const std::string& password) const {
  // startCheck() is not used because write protection must not prevent reading.
  if (password != m_config.cardPassword || !m_config.cardInstalled) return std::nullopt;
  if (location < 0 || location >= usableLocations() || !m_locations[location].saved) {
    return std::nullopt;
  }
  return m_locations[location].data;
}

}  // namespace qx::sim
