#pragma once
// The Ports group's Init and Auto-ID over all eight QX2000 slots: what the system reports
// (9900) decides each slot's cards, the slots are numbered from the shared pools, and the slot
// programs (9902-9904) go to or come from the system. Runs on the dialog's thread while the
// line lock keeps the communication thread out.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/database/database.h"
#include "core/programs/program_def.h"

namespace qx::session {

// The slot programs' exchanges; false when the exchange failed (a refused 9900 is no failure:
// its receiver marks the status unavailable and the earlier report stands).
class SlotLink {
 public:
  virtual ~SlotLink() = default;
  virtual bool receiveStatus() = 0;              // 9900, all slots
  virtual bool receiveStations(int column) = 0;  // 9902 of one slot
  virtual bool receiveTrunks(int column) = 0;    // 9903 of one slot
  virtual bool receiveT1E1(int column) = 0;      // 9904 of one slot
  virtual bool sendStations() = 0;               // 9902, all slots
  virtual bool sendTrunks() = 0;                 // 9903, all slots
  virtual bool sendT1E1() = 0;                   // 9904, all slots
};

// The slot programs over a program session.
class ProgramSlotLink : public SlotLink {
 public:
  explicit ProgramSlotLink(qx::programs::ProgramSession& s) : m_s(s) {}
  bool receiveStatus() override;
  bool receiveStations(int column) override;
  bool receiveTrunks(int column) override;
  bool receiveT1E1(int column) override;
  bool sendStations() override;
  bool sendTrunks() override;
  bool sendT1E1() override;

 private:
  qx::programs::ProgramSession& m_s;
};

// The slot conflict dialog's answer: SLOT_CONFLICT_SYSTEM, _PROGRAM or _CANCEL.
using ConflictPrompt = std::function<int()>;

inline constexpr const char* kSlotStatusReadFailed =
    "The slot status could not be read from the system.  No slot was changed.";
inline constexpr const char* kSlotExchangeFailed =
    "The slot configuration could not be exchanged with the system completely.  The slots keep "
    "their changes for the next Send.";

struct SlotCommandResult {
  bool changed = false;  // the slot tables may have changed: their change flags are to be set
  std::string message;   // to show when not empty
  // The slot tables are as they were (the program's own cards were sent): the page keeps what
  // it shows, the installer's entries included.
  bool tablesKept = false;
};

// Some slot reports a card that differs from one of its programmed cards, station or trunk (a
// side programmed empty, or a slot reporting nothing, never conflicts). Card codes as derived
// from the choices.
bool slotCardsConflict(const qx::core::SystemDatabase& db);

// One row of the slot conflict dialog: the card the system reports and the card the program
// holds; none where the cell keeps its earlier text (a code without a text, or a slot
// programmed with both a station and a trunk card).
struct SlotConflictRow {
  std::optional<std::string> system;
  std::optional<std::string> program;
};
std::array<SlotConflictRow, SLOT_COUNT> slotConflictRows(const qx::core::SystemDatabase& db);

class SlotConfigurator {
 public:
  SlotConfigurator(qx::core::SystemDatabase& db, SlotLink& link, ConflictPrompt prompt)
      : m_db(db), m_link(link), m_prompt(std::move(prompt)) {}

  // Offline the factory layout; online every slot numbered afresh, in slot order, from the
  // system's report, then 9902-9904 sent and the status read again.
  SlotCommandResult initialize(bool online);
  // The programmed cards brought in line with the reported ones; on a mismatch the prompt
  // decides: the system's cards, the program's (9902 sent), or nothing.
  SlotCommandResult autoIdentify();

 private:
  SlotCommandResult applySystemCards();

  qx::core::SystemDatabase& m_db;
  SlotLink& m_link;
  ConflictPrompt m_prompt;
};

}  // namespace qx::session
