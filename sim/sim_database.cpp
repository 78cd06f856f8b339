#include "sim/sim_database.h"

#include "core/database/comm_state.h"
#include "core/database/factory_defaults.h"
#include "core/database/session_state.h"
#include "core/datafile/data_file.h"
#include "core/programs/download.h"
#include "core/programs/send_table.h"
#include "core/programs/system_programs.h"
#include "core/session/change_flag_ops.h"
#include "sim/stored_records.h"

namespace qx::sim {
namespace {

using namespace qx::programs;

// The link of a program run inside the system: writes land in the store as the system stores
// an accepted write, reads answer from it as the system does.
class StoreLink final : public ProgramLink {
 public:
  explicit StoreLink(const ProgramStore& store) : m_read(&store) {}
  explicit StoreLink(ProgramStore& store) : m_read(&store), m_write(&store) {}

  ReadReply requestProgram(ProgramCode program, std::uint16_t index) override {
    return ReadReply{READ_OK, storedReadRecord(*m_read, program.number, index, kLevel)};
  }
  WriteResult writeFrames(const WriteCall& call) override {
    WriteResult result;
    for (const WriteFrame& frame : call.frames) {
      if (m_write) m_write->put(call.program.number, frame.index, frame.items);
      result.verdicts.push_back(FrameVerdict::Accepted);
    }
    return result;
  }
  std::optional<int> lastLoggedProgram() const override { return std::nullopt; }
  void appendLog(int, int) override {}

 private:
  static constexpr std::uint8_t kLevel = 2;
  const ProgramStore* m_read;
  ProgramStore* m_write = nullptr;
};

constexpr int kCardFirmware = 0x10;  // shown as "1.0"

struct Run {
  Run(core::SystemDatabase& db, int model, ProgramLink& link)
      // Some programs go only to a connected system.
      : s{db, *changes, *comm, *session, link, /*online=*/true} {
    session->g_system_model = model;
  }
  std::unique_ptr<core::ChangeFlags> changes = std::make_unique<core::ChangeFlags>();
  std::unique_ptr<core::CommState> comm = std::make_unique<core::CommState>();
  std::unique_ptr<core::SessionFlags> session = std::make_unique<core::SessionFlags>();
  ProgramSession s;
};

// The session values a data file of the simulated system carries: those of a program just
// started, so that its section lines and file properties are the ones the program writes.
qx::datafile::FileSession fileSession(int model) {
  const auto fresh = std::make_unique<core::SessionState>();
  qx::datafile::FileSession s;
  s.g_system_model = model;
  s.g_system_model_name = "QX2000";  // line 2 of every data file, whatever the model
  s.g_program_placeholder_text = fresh->g_program_placeholder_text;
  s.g_file_properties = fresh->g_file_properties;
  return s;
}

// The cards a system whose database programs these slots has installed: the station card of a
// slot, else its trunk card, each reported as installed, an empty slot as not installed.
// Program 9900 only reads them; the QX1000 has no slots to report.
void storeInstalledCards(core::SystemDatabase& db, int model, ProgramStore& store) {
  if (model != MODEL_QX2000) return;
  for (std::size_t slot = 0; slot < SLOT_COUNT; ++slot) {
    int code = core::stationCardCode(db.g_slot_station_card_type[slot]);
    if (code <= CARD_NONE && slot > 0) code = core::trunkCardCode(db.g_slot_trunk_card_type[slot]);
    if (code < CARD_NONE) code = CARD_NONE;
    db.g_slot_reported_card_code[slot] = code;
    db.g_slot_reported_firmware[slot] = code == CARD_NONE ? 0 : kCardFirmware;
    db.g_slot_reported_status[slot] =
        code == CARD_NONE ? SLOT_STATUS_NOT_INSTALLED : SLOT_STATUS_INSTALLED;
  }
  const ProgramDef* def = systemProgramDef(9900, model);
  if (def == nullptr) return;
  for (const WriteFrame& frame : buildWriteCall(*def, db, allGroups(SLOT_COUNT)).frames)
    store.put(9900, frame.index, frame.items);
}

}  // namespace

std::unique_ptr<core::SystemDatabase> factoryDatabase(int model, int region) {
  auto db = std::make_unique<core::SystemDatabase>();
  core::buildNewDatabase(*db, model, region, core::factoryPasswords());
  return db;
}

void storeDatabase(const core::SystemDatabase& db, int model, ProgramStore& store) {
  store.clear();
  auto copy = std::make_unique<core::SystemDatabase>(db);  // the senders work on their own copy
  StoreLink link(store);
  Run run(*copy, model, link);
  qx::session::SetAllChangeFlags(*run.changes);
  qx::session::SetSlotChangeFlags9902(*run.changes);
  qx::session::SetSlotChangeFlags9903(*run.changes);
  qx::session::SetSlotChangeFlags9904(*run.changes);
  qx::session::FoldStationChangeFlags(*run.changes);
  runSendPass(run.s, {});
  storeInstalledCards(*copy, model, store);
}

std::unique_ptr<core::SystemDatabase> storedDatabase(const ProgramStore& store, int model,
                                                     int region) {
  auto db = factoryDatabase(model, region);
  StoreLink link(store);
  Run run(*db, model, link);
  ReceiveSystemPrograms(run.s, {});
  for (const MissingDispatcher& dispatcher : missingDispatchers()) runDispatcher(run.s, dispatcher);
  for (int index = 0; index < static_cast<int>(STATION_PORT_COUNT); ++index)
    ReceivePortPrograms(run.s, index);
  return db;
}

LoadedDatabase loadDataFile(const std::filesystem::path& path, int region) {
  LoadedDatabase loaded;
  loaded.db = factoryDatabase(MODEL_QX2000, region);
  qx::datafile::FileSession session = fileSession(MODEL_QX2000);
  qx::datafile::OpenOptions options;
  options.newSession = true;
  const auto read = qx::datafile::openDataFile(path, *loaded.db, session, options);
  loaded.status = read.status;
  loaded.model = session.g_system_model;
  if (!read.status.ok()) loaded.db.reset();
  return loaded;
}

qx::core::Status saveDataFile(const std::filesystem::path& path, const ProgramStore& store,
                              int model, int region) {
  const auto held = storedDatabase(store, model, region);
  qx::datafile::FileSession session = fileSession(model);
  return qx::datafile::writeDataFile(path, *held, session, "FILE");
}

}  // namespace qx::sim
