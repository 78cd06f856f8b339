// qxsim: a simulated QX telephone system on a pseudo-terminal. Point the program's COM port at
// the device it prints; Ctrl+C ends it.
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "sim/simulator.h"

namespace {

void usage() {
  std::fprintf(stderr,
               "usage: qxsim [--model QX1000|QX2000] [--baud 9600] [--password TEXT] [--modem]\n"
               "             [--banner]\n");
}

bool validBaud(int baud) {
  for (int rate : {1200, 2400, 4800, 9600, 19200, 38400}) {
    if (baud == rate) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  qx::sim::SimConfig config;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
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
      config.passwords = {{0, argv[++i]}};
    } else if (arg == "--modem") {
      config.modem = true;
    } else if (arg == "--banner") {
      config.bootBanner = true;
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
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  qx::sim::Simulator simulator(config);
  const qx::core::Status status = simulator.start();
  if (!status) {
    std::fprintf(stderr, "qxsim: %s\n", status.message.c_str());
    return 1;
  }
  std::printf("Simulated %s, console at %d baud%s.\nPoint COM1 at: %s\nCtrl+C ends it.\n",
              config.model.c_str(), config.baud, config.modem ? " behind a modem" : "",
              simulator.devicePath().c_str());
  std::fflush(stdout);
  int received = 0;
  sigwait(&signals, &received);
  simulator.stop();
  return 0;
}
