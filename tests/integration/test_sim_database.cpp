// The simulated system holds a whole database: the factory data of its model or a data file's,
// answered on every read and changed by every accepted write.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/datafile/data_file.h"
#include "core/datafile/dial_code_capacity.h"
#include "core/programs/call_programs.h"
#include "core/programs/download.h"
#include "core/programs/send_table.h"
#include "core/programs/station_programs.h"
#include "core/programs/system_programs.h"
#include "core/session/change_flag_ops.h"
#include "sim/sim_database.h"
#include "tests/core/temp_dir.h"
#include "tests/core/test_datafile_support.h"
#include "tests/core/test_program_call_support.h"
#include "tests/core/test_program_station_support.h"
#include "tests/core/test_program_support.h"
#include "tests/integration/test_programs_support.h"

namespace {

using qx::testing::Database;

// A database of the model with every program's tables holding varied values the pages could
// hold, as a data file of a working system would.
Database generatedDatabase(int model) {
  Database d;
  *d.t = *qx::sim::factoryDatabase(model, REGION_US);
  d.s.g_system_model = model;
  qx::programs::test::fillFixtureDatabase(*d.t, model, 31);
  qx::programs::test::fillCallTables(*d.t, model, 32);
  qx::programs::test::mergeContinuationBins(*d.t);
  std::vector<int> ports;
  const int stations = model == MODEL_QX1000 ? 34 : 128;
  for (int p = 0; p < stations; ++p) ports.push_back(p);
  for (int p = 200; p < 208; ++p) ports.push_back(p);
  qx::programs::test::fillStationTables(*d.t, ports, 33);
  // A system's code tables hold their codes one after another, and no more of them than it has
  // room for: empty codes close up, and whole toll tables go until the codes fit.
  auto closeUp = [](auto& codes) {
    std::stable_partition(codes.begin(), codes.end(),
                          [](const std::string& c) { return !c.empty(); });
  };
  for (auto& family : d.t->g_toll_code_table)
    for (auto& level : family) {
      closeUp(level.code);
      if (qx::datafile::dialCodeUnits(*d.t) > DIAL_CODE_CAPACITY_UNITS)
        for (auto& code : level.code) code.clear();
    }
  closeUp(d.t->g_cid_hnpa_code.code);
  closeUp(d.t->g_cid_hnpa_exception.code);
  closeUp(d.t->g_cid_fnpa_exception.code);
  qx::datafile::recountTollCodes(*d.t);
  qx::datafile::recountCallerIdCodes(*d.t);
  return d;
}

// The text of a data file of db: two databases compared this way name the line that differs.
std::string fileText(const qx::core::SystemDatabase& db, int model, const qx::test::TempDir& dir,
                     const char* name) {
  Database d;
  *d.t = db;
  d.s.g_system_model = model;
  const auto path = dir / name;
  const auto written = qx::datafile::writeDataFile(path, *d.t, d.s, "FILE");
  EXPECT_TRUE(written.ok()) << written.message;
  return qx::testing::readBytes(path);
}

Database readFile(const std::filesystem::path& path, int model) {
  Database d;
  d.s.g_system_model = model;
  const auto read = qx::datafile::openDataFile(path, *d.t, d.s, {});
  EXPECT_TRUE(read.status.ok()) << read.status.message;
  EXPECT_FALSE(read.capacityExceeded);
  return d;
}

// What the system holds once the generated database went through it: the values the wire
// carries, and the factory values of what it does not.
std::unique_ptr<qx::core::SystemDatabase> throughTheSystem(const qx::core::SystemDatabase& db,
                                                           int model) {
  qx::sim::ProgramStore store;
  qx::sim::storeDatabase(db, model, store);
  return qx::sim::storedDatabase(store, model, REGION_US);
}

TEST(SimDatabase, TheRecordsHoldWhatTheWireCarries) {
  for (int model : {MODEL_QX1000, MODEL_QX2000}) {
    SCOPED_TRACE(model == MODEL_QX1000 ? "QX1000" : "QX2000");
    qx::test::TempDir dir;
    const Database source = generatedDatabase(model);
    const auto once = throughTheSystem(*source.t, model);
    const auto twice = throughTheSystem(*once, model);
    EXPECT_EQ(qx::testing::firstDifference(fileText(*once, model, dir, "a.qxx"),
                                           fileText(*twice, model, dir, "b.qxx")),
              "");
  }
}

// Everything a logon download and the communication thread's passes read, over the line.
void download(qx::programs::ProgramSession& s) {
  qx::programs::ReceiveSystemPrograms(s, {});
  for (const auto& dispatcher : qx::programs::missingDispatchers())
    qx::programs::runDispatcher(s, dispatcher);
  for (int index = 0; index < static_cast<int>(STATION_PORT_COUNT); ++index)
    qx::programs::ReceivePortPrograms(s, index);
}

TEST(SimDatabase, ADownloadGivesTheDataFileAndASentChangeIsSaved) {
  for (int model : {MODEL_QX1000, MODEL_QX2000}) {
    SCOPED_TRACE(model == MODEL_QX1000 ? "QX1000" : "QX2000");
    qx::test::TempDir dir;
    Database file;
    *file.t = *throughTheSystem(*generatedDatabase(model).t, model);
    file.s.g_system_model = model;
    const auto path = dir / "system.qxx";
    ASSERT_TRUE(qx::datafile::writeDataFile(path, *file.t, file.s, "FILE").ok());
    const std::string fileAsRead = fileText(*readFile(path, model).t, model, dir, "read.qxx");

    auto loaded = qx::sim::loadDataFile(path, REGION_US);
    ASSERT_TRUE(loaded.status.ok()) << loaded.status.message;
    EXPECT_EQ(loaded.model, model);
    qx::programs::test::SimSession f(model);
    ASSERT_TRUE(f.started);
    qx::sim::storeDatabase(*loaded.db, model, f.sim.store());
    *f.db = *qx::sim::factoryDatabase(model, REGION_US);
    download(f.s);
    EXPECT_EQ(f.log.count(), 0);
    EXPECT_EQ(qx::testing::firstDifference(fileAsRead, fileText(*f.db, model, dir, "dl.qxx")), "");

    // A change sent reaches what the system holds: its saved file and the next download.
    f.db->g_station_ext_number[4] = "2996";
    f.db->g_station_name[4] = "Front desk";
    qx::session::SetAllChangeFlags(*f.changes);
    qx::programs::runSendPass(f.s, {});
    EXPECT_EQ(f.log.count(), 0);
    const auto saved = dir / "saved.qxx";
    ASSERT_TRUE(qx::sim::saveDataFile(saved, f.sim.store(), model, REGION_US).ok());
    const Database held = readFile(saved, model);
    EXPECT_EQ(held.t->g_station_ext_number[4], "2996");
    EXPECT_EQ(held.t->g_station_name[4], "Front desk");
    *f.db = *qx::sim::factoryDatabase(model, REGION_US);
    f.changes->clearAll();
    download(f.s);
    EXPECT_EQ(f.db->g_station_ext_number[4], "2996");
    EXPECT_EQ(f.db->g_station_name[4], "Front desk");
    // What the system saves is what the program saves after downloading it.
    EXPECT_EQ(qx::testing::firstDifference(qx::testing::readBytes(saved),
                                           fileText(*f.db, model, dir, "program.qxx")),
              "");
  }
}

// A station's or a trunk's name is one value of the system: written by either program that
// carries it, it is read back by the other.
TEST(SimDatabase, ANameWrittenByOneProgramIsReadByTheOther) {
  using namespace qx::programs;
  struct Case {
    const char* what;
    int model;
    bool trunk;
    int index;  // station port or trunk index
  };
  const Case cases[] = {{"station 3", MODEL_QX2000, false, 2},
                        {"voice-mail port 204", MODEL_QX2000, false, 203},
                        {"trunk 6", MODEL_QX2000, true, 5},
                        {"QX1000 station 3", MODEL_QX1000, false, 2},
                        {"QX1000 trunk 6", MODEL_QX1000, true, 5}};
  for (const Case& c : cases) {
    for (const bool byWhole : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (byWhole ? ", whole program written" : ", port written"));
      test::SimSession f(c.model);
      ASSERT_TRUE(f.started);
      qx::sim::storeDatabase(*qx::sim::factoryDatabase(c.model, REGION_US), c.model, f.sim.store());
      *f.db = *qx::sim::factoryDatabase(c.model, REGION_US);
      const auto at = static_cast<std::size_t>(c.index);
      std::string* names = c.trunk ? f.db->g_trunk_name.data() : f.db->g_station_name.data();
      const std::string other = names[at + 1];
      names[at] = "Front Desk";
      f.db->g_trunk_name_copy = f.db->g_trunk_name;  // the table the QX1000 sends 0503 from
      if (c.trunk)
        byWhole ? SendProgram0503(f.s) : SendProgram1001(f.s, c.index);
      else
        byWhole ? SendProgram0502(f.s) : SendProgram1801(f.s, c.index);
      EXPECT_EQ(f.log.count(), 0);
      names[at].clear();
      if (c.trunk)
        byWhole ? ReceiveProgram1001(f.s, c.index) : ReceiveProgram0503(f.s);
      else
        byWhole ? ReceiveProgram1801(f.s, c.index) : ReceiveProgram0502(f.s);
      EXPECT_EQ(names[at], "Front Desk");
      EXPECT_EQ(names[at + 1], other) << "the next one keeps its own";
    }
  }
}

TEST(SimDatabase, ARefusedDataFileGivesTheReadersMessage) {
  qx::test::TempDir dir;
  qx::testing::writeBytes(dir / "bad.qxx", "2000\r\nQX9999\r\n");
  const auto loaded = qx::sim::loadDataFile(dir / "bad.qxx", REGION_US);
  EXPECT_FALSE(loaded.status.ok());
  EXPECT_NE(loaded.status.message.find("not for this system"), std::string::npos)
      << loaded.status.message;
  EXPECT_EQ(loaded.db, nullptr);
}

}  // namespace
