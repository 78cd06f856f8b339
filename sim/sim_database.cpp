#include "sim/sim_database.h"

#include "core/app/factory_defaults.h"
#include "core/app/session_state.h"
#include "core/datafile/data_file.h"
#include "core/programs/download.h"
#include "core/programs/send_table.h"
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

struct Run {
  Run(core::SystemDatabase& db, int model, ProgramLink& link)
      : s{db, *changes, *comm, *session, link} {
    session->g_system_model = model;
    session->g_session_active = 1;
    session->g_local_online = 1;  // some programs go only to a connected system
  }
  std::unique_ptr<core::ChangeFlags> changes = std::make_unique<core::ChangeFlags>();
  std::unique_ptr<core::CommState> comm = std::make_unique<core::CommState>();
  std::unique_ptr<core::SessionFlags> session = std::make_unique<core::SessionFlags>();
  ProgramSession s;
};

// The session values a data file of the simulated system carries.
qx::datafile::FileSession fileSession(int model) {
  qx::datafile::FileSession s;
  s.g_system_model = model;
  s.g_system_model_name = "QX2000";  // line 2 of every data file, whatever the model
  return s;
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
  qx::link::SetAllChangeFlags(*run.changes);
  qx::link::SetSlotChangeFlags9902(*run.changes);
  qx::link::SetSlotChangeFlags9903(*run.changes);
  qx::link::SetSlotChangeFlags9904(*run.changes);
  qx::link::FoldStationChangeFlags(*run.changes);
  runSendPass(run.s, {});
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
