#include "core/session/slot_configurator.h"

#include <array>
#include <mutex>

#include "core/programs/system_programs.h"
#include "core/rules/ports/slot_cards.h"
#include "core/rules/ports/slot_numbering.h"
#include "core/rules/ports/slot_tables.h"
#include "core/session/change_flag_ops.h"
#include "core/session/send_commands.h"

namespace qx::session {

using namespace qx::core;
using qx::programs::ReceiveOutcome;
using qx::programs::SendOutcome;

namespace {
bool received(ReceiveOutcome o) {
  return o != ReceiveOutcome::LinkFailed && o != ReceiveOutcome::Malformed;
}
bool sent(SendOutcome o) { return o != SendOutcome::Failed; }
}  // namespace

bool ProgramSlotLink::receiveStatus() { return received(qx::programs::ReceiveProgram9900(m_s)); }
bool ProgramSlotLink::receiveStations(int column) {
  return received(qx::programs::ReceiveProgram9902(m_s, column));
}
bool ProgramSlotLink::receiveTrunks(int column) {
  return received(qx::programs::ReceiveProgram9903(m_s, column));
}
bool ProgramSlotLink::receiveT1E1(int column) {
  return received(qx::programs::ReceiveProgram9904(m_s, column));
}
bool ProgramSlotLink::sendStations() { return sent(qx::programs::SendProgram9902(m_s, -1)); }
bool ProgramSlotLink::sendTrunks() { return sent(qx::programs::SendProgram9903(m_s, -1)); }
bool ProgramSlotLink::sendT1E1() { return sent(qx::programs::SendProgram9904(m_s, -1)); }

bool slotCardsConflict(const SystemDatabase& db) {
  std::lock_guard lock(databaseMutex());
  for (std::size_t c = 0; c < SLOT_COUNT; ++c) {
    const int reported = db.g_slot_reported_card_code[c];
    if (reported == CARD_NONE) continue;
    for (const int programmed : {db.g_slot_station_card_code[c], db.g_slot_trunk_card_code[c]})
      if (programmed != CARD_NONE && programmed != reported) return true;
  }
  return false;
}

std::array<SlotConflictRow, SLOT_COUNT> slotConflictRows(const SystemDatabase& db) {
  std::lock_guard lock(databaseMutex());
  std::array<SlotConflictRow, SLOT_COUNT> rows;
  for (std::size_t c = 0; c < SLOT_COUNT; ++c) {
    if (const char* text = cardTypeText(db.g_slot_reported_card_code[c])) rows[c].system = text;
    const int station = db.g_slot_station_card_code[c];
    const int trunk = db.g_slot_trunk_card_code[c];
    const bool isStation = isStationCardCode(station);
    const bool isTrunk = isTrunkCardCode(trunk);
    if (isStation && !isTrunk) rows[c].program = cardTypeText(station);
    if (!isStation) rows[c].program = isTrunk ? cardTypeText(trunk) : "None";
  }
  return rows;
}

SlotCommandResult SlotConfigurator::initialize(bool online) {
  if (!online) {
    InitializeSlotsOffline(m_db);
    return {true, {}};
  }
  if (!m_link.receiveStatus()) return {false, kSlotStatusReadFailed};
  ClearSlotCards(m_db);
  InitializeSlotStations(m_db, 0);
  for (int c = 1; c < static_cast<int>(SLOT_COUNT); ++c) {
    InitializeSlotStations(m_db, c);
    InitializeSlotTrunks(m_db, c);
  }
  if (!m_link.sendStations() || !m_link.sendTrunks() || !m_link.sendT1E1() ||
      !m_link.receiveStatus())
    return {true, kSlotExchangeFailed};
  return {true, {}};
}

SlotCommandResult SlotConfigurator::applySystemCards() {
  std::array<int, SLOT_COUNT> stationCode{}, trunkCode{}, reported{}, status{};
  {
    std::lock_guard lock(databaseMutex());
    for (std::size_t c = 0; c < SLOT_COUNT; ++c) {
      stationCode[c] = m_db.g_slot_station_card_code[c];
      trunkCode[c] = m_db.g_slot_trunk_card_code[c];
      reported[c] = m_db.g_slot_reported_card_code[c];
      status[c] = m_db.g_slot_reported_status[c];
    }
  }
  bool ok = true;
  bool notInstalled = false;
  for (int c = 0; c < static_cast<int>(SLOT_COUNT) && ok; ++c) {
    const auto i = static_cast<std::size_t>(c);
    const int code = reported[i];
    if (status[i] == SLOT_STATUS_INSTALLED) {
      if (isStationCardCode(code)) {
        ok = m_link.receiveStations(c);
      } else if (isTrunkCardCode(code)) {
        ok = m_link.receiveTrunks(c) && m_link.receiveT1E1(c);
      }
    } else if (status[i] == SLOT_STATUS_NOT_INSTALLED) {
      notInstalled = true;
      if (isStationCardCode(code) && code != stationCode[i]) SyncSlotStations(m_db, c);
      if (c > 0 && isTrunkCardCode(code) && code != trunkCode[i]) SyncSlotTrunks(m_db, c);
    }
  }
  RewritePortUsed(m_db);
  if (ok && notInstalled) ok = m_link.sendStations();
  return {true, ok ? std::string() : std::string(kSlotExchangeFailed)};
}

SlotCommandResult SlotConfigurator::autoIdentify() {
  if (!m_link.receiveStatus()) return {false, kSlotStatusReadFailed};
  SlotComboToCardCodes(m_db);
  if (slotCardsConflict(m_db)) {
    const int choice = m_prompt ? m_prompt() : SLOT_CONFLICT_CANCEL;
    {
      std::lock_guard lock(databaseMutex());
      m_db.g_slot_conflict_choice = choice;
    }
    if (choice == SLOT_CONFLICT_CANCEL) return {false, {}};
    if (choice == SLOT_CONFLICT_PROGRAM)
      return {true, m_link.sendStations() ? std::string() : std::string(kSlotExchangeFailed),
              /*tablesKept=*/true};
    return applySystemCards();
  }
  SlotCommandResult r = applySystemCards();
  std::lock_guard lock(databaseMutex());
  for (std::size_t c = 0; c < SLOT_COUNT; ++c)
    if (m_db.g_slot_reported_card_code[c] != CARD_NONE &&
        m_db.g_slot_reported_status[c] == SLOT_STATUS_NOT_INSTALLED)
      m_db.g_slot_reported_status[c] = SLOT_STATUS_INSTALLED;
  return r;
}

}  // namespace qx::session
