// qxsim: a simulated QX telephone system on a pseudo-terminal. Point the program's COM port at
// the device it prints; Ctrl+C ends it.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/datafile/data_file.h"
#include "sim/sim_database.h"
#include "sim/simulator.h"

namespace {

void usage() {
  std::fprintf(stderr,
               "usage: qxsim [--model QX1000|QX2000] [--region US|LA] [--baud 9600]\n"
               "             [--password TEXT] [--modem] [--banner] [--instant]\n"
               "             [--data FILE.qxx] [--save FILE.qxx]\n"
               "The system holds the factory data of its model and region, or with --data the\n"
               "contents of a data file (its model wins); --save writes what it holds at the end.\n"
               "Bytes take the time the line's rate gives them (the console's, from --baud until\n"
               "the program changes it); --instant passes them at once.\n");
}

// A value that is not a number reaches this as 0 from atoi, so "--baud fast" is refused just as
// "--baud 300" is.
bool validBaud(int baud) {
  for (int rate : {1200, 2400, 4800, 9600, 19200, 38400}) {
    if (baud == rate) return true;
  }
  return false;
}

// Any name but "QX1000" gives the QX2000, so the name has to be checked first. main does that for
// --model, and after a data file is loaded the name comes from nameOf, which yields only these
// two.
int modelOf(const std::string& name) { return name == "QX1000" ? MODEL_QX1000 : MODEL_QX2000; }
const char* nameOf(int model) { return model == MODEL_QX1000 ? "QX1000" : "QX2000"; }

}  // namespace

int main(int argc, char** argv) {
  qx::sim::SimConfig config;
  // Set before the options are read, so that --instant can still turn it off.
  config.paceAtLineRate = true;
  std::string dataFile;
  std::string saveFile;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option that needs a value but comes last matches none of the branches below and ends in
    // usage() with exit code 2. Exit code 1 is kept for failures to load, start or save.
    const bool hasValue = i + 1 < argc;
    if (arg == "--model" && hasValue) {
      config.model = argv[++i];
      if (config.model != "QX1000" && config.model != "QX2000") {
        std::fprintf(stderr, "qxsim: the model is QX1000 or QX2000, not \"%s\"\n",
                     config.model.c_str());
        return 2;
      }
    } else if (arg == "--baud" && hasValue) {
      config.baud = std::atoi(argv[++i]);
      if (!validBaud(config.baud)) {
        std::fprintf(stderr,
                     "qxsim: the console rate is one of 1200, 2400, 4800, 9600, 19200 "
                     "or 38400\n");
        return 2;
      }
    } else if (arg == "--password" && hasValue) {
      // This replaces the whole map, so the default password goes and level 0 is the only access
      // level left to log on with.
      config.passwords = {{0, argv[++i]}};
    } else if (arg == "--modem") {
      config.modem = true;
    } else if (arg == "--banner") {
      config.bootBanner = true;
    } else if (arg == "--instant") {
      config.paceAtLineRate = false;
    } else if (arg == "--region" && hasValue) {
      const std::string region = argv[++i];
      if (region != "US" && region != "LA") {
        std::fprintf(stderr, "qxsim: the region is US or LA, not \"%s\"\n", region.c_str());
        return 2;
      }
      config.region = region == "LA" ? 'L' : 'U';
    } else if (arg == "--data" && hasValue) {
      dataFile = argv[++i];
    } else if (arg == "--save" && hasValue) {
      saveFile = argv[++i];
    } else {
      usage();
      return 2;
    }
  }

  // Ctrl+C is taken with sigwait so that the simulator's thread is stopped and joined cleanly.
  // A shell that starts us in the background ignores SIGINT for us; take it back first.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // The mask is set before the simulator exists because new threads inherit it. If a thread had
  // these signals unblocked, Ctrl+C would take its default action and end the process there, with
  // no stop, no totals and no save. A Ctrl+C during loading stays pending until the sigwait below.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  // The region comes from the command line even with --data. It picks the factory data, goes into
  // reading the file and is used again for the save.
  const int region = config.region == 'L' ? REGION_LATIN_AMERICA : REGION_US;
  std::unique_ptr<qx::core::SystemDatabase> database;
  if (dataFile.empty()) {
    database = qx::sim::factoryDatabase(modelOf(config.model), region);
  } else {
    auto loaded = qx::sim::loadDataFile(dataFile, region);
    if (!loaded.status.ok()) {
      std::fprintf(stderr, "qxsim: %s\n", loaded.status.message.c_str());
      return 1;
    }
    database = std::move(loaded.db);
    // The file's model must be in the config before the simulator is built, since the simulator
    // copies its config. Set later, the identity it reports would not match the data it holds.
    config.model = nameOf(loaded.model);
  }
  const int model = modelOf(config.model);

  qx::sim::Simulator simulator(config);
  // The store is filled before start(), so the first read from the PC already finds the data. The
  // database object is not needed after that; --save works from the store.
  qx::sim::storeDatabase(*database, model, simulator.store());
  database.reset();
  const qx::core::Status status = simulator.start();
  if (!status) {
    std::fprintf(stderr, "qxsim: %s\n", status.message.c_str());
    return 1;
  }
  std::printf("Simulated %s, console at %d baud%s%s.\nPoint COM1 at: %s\nCtrl+C ends it.\n",
              config.model.c_str(), config.baud, config.modem ? " behind a modem" : "",
              config.paceAtLineRate ? "" : ", bytes passed at once",
              simulator.devicePath().c_str());
  // When stdout is a pipe or a file it is buffered, and main is about to block in sigwait. Without
  // the flush, a script waiting for the device path would not see it.
  std::fflush(stdout);
  int received = 0;
  // Either signal ends the wait in the same way; which one arrived makes no difference.
  sigwait(&signals, &received);
  // Stopping comes before the totals and the save, so both describe the final state and not one
  // the PC is still changing.
  simulator.stop();
  std::printf("The line carried %zu bytes to the system and %zu from it.\n",
              simulator.bytesReceived(), simulator.bytesSent());
  if (!saveFile.empty()) {
    const qx::core::Status saved =
        qx::sim::saveDataFile(saveFile, simulator.store(), model, region);
    if (!saved.ok()) {
      std::fprintf(stderr, "qxsim: %s\n", saved.message.c_str());
      return 1;
    }
    std::printf("Saved what the system holds to %s\n",
                qx::datafile::dataFileName(saveFile).c_str());
  }
  return 0;
}
