/*
 * Runs the connect command against a simulated console and compares three views of the result: the
 * returned outcome, the program's own state (globals, link, hooks), and what the simulator logged
 * or received. The hooks play the user: passwords and answers are scripted before the call, while
 * titles, messages, prompts and menu states are recorded for the checks after it. The simulator
 * has to be started before a command can find its device. Tests that loop over cases give every
 * round a new simulator and clear the hooks, so that no record carries over.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/database/database.h"
#include "core/database/enums.h"
#include "core/database/factory_defaults.h"
#include "core/session/connection.h"
#include "core/session/session_teardown.h"
#include "tests/core/isolated_text.h"
#include "tests/integration/support/sim_session.h"

namespace qx::link {

using namespace qx::session;

namespace {

using qx::test::isolated;
using test::SimSession;
using namespace std::chrono_literals;

constexpr const char* kPassword = "518846";

// The console starts at 9600, which is not the 38400 the first test expects in the end, so a
// connection there has to find this rate first and then switch. The key beside each password is
// its access level: logging on with "4321" gives level 3.
sim::SimConfig consoleAt9600() {
  sim::SimConfig config;
  config.baud = 9600;
  config.passwords = {{0, kPassword}, {3, "4321"}};
  config.voiceMailPorts = 3;
  return config;
}

// Adds nothing to SimSession; the separate name gives these tests their own suite. The link,
// ports, hooks and simulator they use are inherited.
class ConnectTest : public SimSession {};

TEST_F(ConnectTest, ConsoleAnsweringOnlyAt9600IsFoundSwitchedLoggedOnAndClosed) {
  startSim(consoleAt9600());
  hooks.passwords = {"4321"};
  EXPECT_EQ(OnConnectionOnline(link, ports, hooks), ConnectOutcome::Connected);
  // Holds a copy of the text, because the database it is read from is destroyed at the end of the
  // block below.
  std::string factory_extension;
  {
    const auto factory = std::make_unique<core::SystemDatabase>();  // 2 MB: not on the stack
    core::resetTablesToDefaults(*factory, MODEL_QX2000, core::factoryPasswords());
    factory_extension = factory->g_station_ext_number[0];
  }
  // Overwritten so that the comparison after CloseSession can tell a real reset from a value that
  // was never touched.
  g_station_ext_number[0] = "999";  // as a download would have set it

  EXPECT_TRUE(sim->loggedOn());
  EXPECT_EQ(sim->accessLevel(), 3);
  EXPECT_EQ(g_access_level, 3);
  // Three voice mail ports are configured but 1 is expected, so this value is not the configured
  // count.
  EXPECT_EQ(g_vm_ports_in_navigation, 1);
  EXPECT_EQ(g_system_model, MODEL_QX2000);
  EXPECT_EQ(g_region, REGION_US);
  EXPECT_EQ(g_session_control.mode(), SessionMode::Local);
  EXPECT_TRUE(g_session_control.active());
  // The configured 38400 on both sides.
  EXPECT_EQ(sim->consoleBaud(), 38400);
  EXPECT_EQ(link.port().currentBaudRate(), 38400);
  EXPECT_EQ(hooks.model, "QX2000");
  // Compares eight characters, a leading space and "3.00.00"; whatever follows them in the version
  // text is left open.
  EXPECT_EQ(hooks.version.substr(0, 8), " 3.00.00");
  EXPECT_EQ(hooks.titles.back(), TITLE_ONLINE);
  EXPECT_EQ(hooks.lastPane(0), "Local Connection");
  EXPECT_EQ(hooks.sessions_started, 1);
  EXPECT_EQ(hooks.online_notes, 1);
  EXPECT_TRUE(hooks.messages.empty());
  const auto commands = sim->log().consoleCommands();
  // The order matters: the rate is switched first, and the identity is asked for at the new rate.
  EXPECT_EQ(commands, (std::vector<std::string>{"baud 5", "inform"}));

  CloseSession(link, hooks);
  // The simulator takes in commands on its own time, so the test waits for the third one: two came
  // from connecting and one comes from closing. Giving up here also keeps the next line from
  // judging an older command.
  ASSERT_TRUE(sim->log().waitForConsoleCommands(3, 5s));
  EXPECT_EQ(sim->log().consoleCommands().back(), "baud");
  EXPECT_FALSE(sim->loggedOn());
  EXPECT_EQ(frameKinds(), (std::vector<char>{'P', 'T'}));
  // 0x54 is the letter T, the kind seen last in the frame list above.
  EXPECT_EQ(sim->receivedFrames().back().data, (std::vector<uint8_t>{0x54, 0x00, 0xFF, 0xFF}));
  EXPECT_TRUE(sim->receivedFrames().back().crcOk);
  EXPECT_FALSE(link.isOpen());
  EXPECT_EQ(g_session_control.mode(), SessionMode::None);
  EXPECT_FALSE(g_session_control.active());
  EXPECT_EQ(hooks.titles.back(), TITLE_OFFLINE);
  EXPECT_EQ(hooks.lastPane(0), "No Mode Selected");
  EXPECT_EQ(hooks.threads_stopped, 1);
  // The database is the factory one of the model in force again.
  EXPECT_EQ(g_station_ext_number[0], factory_extension);
  // The port is free again for the next session, or for another program.
  SerialPort again;
  // Opening would fail if the link still held the device, as the test with the port in use shows.
  EXPECT_TRUE(again.Open(sim->devicePath()).ok());
}

TEST_F(ConnectTest, ConfiguredRateDecidesTheConsoleCommand) {
  // One configured rate index, the console commands it must lead to, and the rate both sides must
  // end at.
  struct Case {
    int baud_index;
    std::vector<std::string> commands;
    long pc_rate;
  };
  // The number sent is the index less one: index 5 sends "baud 4" and both sides end at 19200.
  // Indexes 0 and 1 send no rate command, so the line stays at the 9600 where the console was
  // found.
  for (const Case& c : {Case{2, {"baud 1", "inform"}, 2400}, Case{4, {"baud 3", "inform"}, 9600},
                        Case{5, {"baud 4", "inform"}, 19200}, Case{1, {"inform"}, 9600},
                        Case{0, {"inform"}, 9600}}) {
    startSim(consoleAt9600());
    g_baud_index = c.baud_index;
    hooks = {};
    hooks.passwords = {kPassword};
    EXPECT_EQ(OnConnectionOnline(link, ports, hooks), ConnectOutcome::Connected) << c.baud_index;
    EXPECT_EQ(sim->log().consoleCommands(), c.commands) << c.baud_index;
    EXPECT_EQ(link.port().currentBaudRate(), c.pc_rate) << c.baud_index;
    EXPECT_EQ(sim->consoleBaud(), c.pc_rate) << c.baud_index;
    // Closing sends a further console command, so it comes after the log is compared and before
    // the simulator stops.
    CloseSession(link, hooks);
    sim->stop();
  }
}

TEST_F(ConnectTest, NothingHappensWhileASessionIsOpen) {
  startSim(consoleAt9600());
  // Tries both connect commands in every mode that counts as an open session, offline work
  // included.
  for (const SessionMode mode : {SessionMode::Local, SessionMode::Remote, SessionMode::Offline}) {
    // Offline work has its own entry call, while the two line modes share lineOpened.
    if (mode == SessionMode::Offline)
      g_session_control.beginOffline();
    else
      g_session_control.lineOpened(mode);
    EXPECT_EQ(OnConnectionOnline(link, ports, hooks), ConnectOutcome::NotStarted);
    EXPECT_EQ(OnConnectionRemote(link, ports, hooks), ConnectOutcome::NotStarted);
    // Back to no session, so that the next mode is entered from a clean start.
    g_session_control.ended();
  }
  // No password was scripted, and none was asked for: both commands return before the prompt.
  EXPECT_EQ(hooks.password_prompts, 0);
}

TEST_F(ConnectTest, CancelledPasswordTouchesNothing) {
  startSim(consoleAt9600());
  // An empty optional is a cancelled prompt. It differs from an empty password, which is sent as
  // eight zero bytes.
  hooks.passwords = {std::nullopt};
  EXPECT_EQ(OnConnectionOnline(link, ports, hooks), ConnectOutcome::Cancelled);
  EXPECT_EQ(hooks.online_notes, 0);
  EXPECT_FALSE(link.isOpen());
  // The menu is changed once when the command starts and changed back when it is cancelled.
  EXPECT_EQ(hooks.menu_states, (std::vector<bool>{true, false}));
}

TEST_F(ConnectTest, RememberedPasswordIsOfferedAndKept) {
  startSim(consoleAt9600());
  g_remember_password = 1;
  // Differs from the password typed below, so the checks can tell the one offered in the prompt
  // from the one kept afterwards.
  g_remembered_password = "old";
  hooks.passwords = {kPassword};
  ASSERT_EQ(OnConnectionOnline(link, ports, hooks), ConnectOutcome::Connected);
  ASSERT_EQ(hooks.prompts_shown.size(), 1u);
  EXPECT_EQ(hooks.prompts_shown[0].password, "old");
  EXPECT_EQ(hooks.prompts_shown[0].remember, 1);
  EXPECT_EQ(g_remembered_password, kPassword);
}

TEST_F(ConnectTest, RefusedPasswordThenTriedAgain) {
  startSim(consoleAt9600());
  // Used in order, one for each attempt; the single answer accepts the offer to try again.
  hooks.passwords = {"wrong", kPassword};
  hooks.answers = {true};
  EXPECT_EQ(OnConnectionOnline(link, ports, hooks), ConnectOutcome::Connected);
  EXPECT_EQ(hooks.questions, (std::vector<std::string>{std::string(TEXT_INCORRECT_PASSWORD)}));
  // The refused attempt was ended on the wire before the command ran again.
  EXPECT_EQ(frameKinds(), (std::vector<char>{'P', 'T', 'P'}));
  // Both counts are 2 because the retry runs the whole command again, its note and its prompt
  // included, and not just the logon.
  EXPECT_EQ(hooks.online_notes, 2);
  EXPECT_EQ(hooks.password_prompts, 2);
  EXPECT_TRUE(sim->loggedOn());
}

TEST_F(ConnectTest, RefusedPasswordNotTriedAgainReleasesThePort) {
  startSim(consoleAt9600());
  hooks.passwords = {"wrong"};
  hooks.answers = {false};
  EXPECT_EQ(OnConnectionOnline(link, ports, hooks), ConnectOutcome::Refused);
  // No T frame follows here, unlike in the retry above, where one goes out before the second
  // logon.
  EXPECT_EQ(frameKinds(), (std::vector<char>{'P'}));
  EXPECT_FALSE(link.isOpen());
  EXPECT_EQ(g_session_control.mode(), SessionMode::None);
  EXPECT_FALSE(g_session_control.active());
  EXPECT_EQ(hooks.menu_states.back(), false);
}

TEST_F(ConnectTest, PhoneProgrammingOverriddenThenTheNextCommandStartsWithoutOverride) {
  sim::SimConfig config = consoleAt9600();
  config.phoneProgramming = true;
  startSim(config);
  // One password for each of the two P frames expected below.
  hooks.passwords = {kPassword, kPassword};
  hooks.answers = {true};
  EXPECT_EQ(OnConnectionOnline(link, ports, hooks), ConnectOutcome::Connected);
  EXPECT_EQ(hooks.questions, (std::vector<std::string>{std::string(TEXT_PHONE_PROGRAMMING)}));
  auto frames = sim->receivedFrames();
  ASSERT_EQ(frameKinds(), (std::vector<char>{'P', 'T', 'P'}));
  // Bytes 2 and 3 of the logon frame carry the override: 00 00 in a normal logon, FF FF once the
  // user has agreed to it.
  EXPECT_EQ(frames[0].data[2], 0x00);
  EXPECT_EQ(frames[0].data[3], 0x00);
  EXPECT_EQ(frames[2].data[2], 0xFF);
  EXPECT_EQ(frames[2].data[3], 0xFF);
  // The flag must be down again after use, or the next logon would override without asking.
  EXPECT_EQ(g_override_phone_programming, 0);

  // The override ended the phone programmer's session, so the next logon is let in; it must be
  // a normal one all the same.
  CloseSession(link, hooks);
  hooks.passwords = {kPassword};
  EXPECT_EQ(OnConnectionOnline(link, ports, hooks), ConnectOutcome::Connected);
  // Fetched again, since the earlier copy was taken before this logon.
  frames = sim->receivedFrames();
  ASSERT_EQ(frames.back().kind(), 'P');
  EXPECT_EQ(frames.back().data[2], 0x00);
}

TEST_F(ConnectTest, LogonFrameCarriesTheFirstEightCharacters) {
  struct Case {
    std::string typed;
    std::vector<uint8_t> field;
  };
  // The password field is eight bytes wide. "1234567890" loses its last two characters, "4321" is
  // filled up with four zeros, and an empty password is still sent, as zeros.
  for (const Case& c :
       {Case{"1234567890", {'1', '2', '3', '4', '5', '6', '7', '8'}},
        Case{"4321", {'4', '3', '2', '1', 0, 0, 0, 0}}, Case{"", {0, 0, 0, 0, 0, 0, 0, 0}}}) {
    startSim(consoleAt9600());
    hooks = {};
    hooks.passwords = {c.typed};
    // The outcome is ignored, since it differs by case: "4321" is known to the simulator and
    // "1234567890" is not. The frame is sent either way.
    OnConnectionOnline(link, ports, hooks);
    const auto frames = sim->receivedFrames();
    ASSERT_FALSE(frames.empty());
    EXPECT_TRUE(frames[0].crcOk);
    ASSERT_EQ(frames[0].data.size(), 12u);
    // The field starts at offset 4, so a frame of 12 bytes leaves exactly eight for it.
    EXPECT_EQ(std::vector<uint8_t>(frames[0].data.begin() + 4, frames[0].data.end()), c.field);
    // Frees the link directly, whether or not this round logged on.
    link.ReleaseSerialObjects();
    sim->stop();
  }
}

TEST_F(ConnectTest, IdentityDecidesModelRegionAndSupport) {
  struct Case {
    std::string model, version;
    char region;
    ConnectOutcome outcome;
    int system_model, system_region;
    std::string message;
  };
  // Version 3.00.00 passes with or without its leading space, while 3.10.00 is refused even on a
  // known model. The unknown QX9000 is refused too and leaves the model at MODEL_QX1000. An empty
  // message marks a case that must connect.
  const Case cases[] = {
      {"QX1000", "3.00.00", 'L', ConnectOutcome::Connected, MODEL_QX1000, REGION_LATIN_AMERICA, ""},
      {"QX2000", " 3.00.00", 'L', ConnectOutcome::Connected, MODEL_QX2000, REGION_LATIN_AMERICA,
       ""},
      {"QX2000", "3.10.00", 'U', ConnectOutcome::Unsupported, MODEL_QX2000, REGION_US,
       std::string(TEXT_NOT_SUPPORTED)},
      {"QX9000", " 3.00.00", 'U', ConnectOutcome::Unsupported, MODEL_QX1000, REGION_US,
       std::string(TEXT_NOT_SUPPORTED)},
  };
  for (const Case& c : cases) {
    sim::SimConfig config = consoleAt9600();
    config.model = c.model;
    config.version = c.version;
    config.region = c.region;
    startSim(config);
    hooks = {};
    hooks.passwords = {kPassword};
    EXPECT_EQ(OnConnectionOnline(link, ports, hooks), c.outcome) << c.model << c.version;
    EXPECT_EQ(g_system_model, c.system_model) << c.model << c.version;
    EXPECT_EQ(g_region, c.system_region) << c.model << c.version;
    if (c.message.empty()) {
      EXPECT_TRUE(hooks.messages.empty());
      // A session that was accepted has to be closed here; a refused one must already have
      // released everything by itself, which the other branch checks.
      CloseSession(link, hooks);
    } else {
      EXPECT_EQ(hooks.messages, (std::vector<std::string>{c.message}));
      EXPECT_TRUE(frameKinds().empty()) << "no logon to a system that is refused";
      EXPECT_FALSE(link.isOpen());
      EXPECT_EQ(g_session_control.mode(), SessionMode::None);
    }
    sim->stop();
  }
}

TEST_F(ConnectTest, PortInUseIsToldAndNothingIsSent) {
  startSim(consoleAt9600());
  // Must outlive the connect call, because the device is in use for as long as this object holds
  // it.
  SerialPort other;
  ASSERT_TRUE(other.Open(sim->devicePath()).ok());
  hooks.passwords = {kPassword};
  EXPECT_EQ(OnConnectionOnline(link, ports, hooks), ConnectOutcome::PortUnusable);
  EXPECT_EQ(hooks.messages, (std::vector<std::string>{std::string(TEXT_PORT_IN_USE)}));
  EXPECT_EQ(hooks.password_prompts, 0);
  EXPECT_EQ(g_session_control.mode(), SessionMode::None);
  EXPECT_EQ(sim->bytesReceived(), 0u);
}

// A port mapped to something that is no serial line is told before any question, by its name,
// its path and what it is; the system's generic connection error stays for a silent line.
TEST_F(ConnectTest, APortThatIsNoSerialLineIsToldBeforeAnything) {
  // The process id in the name keeps test runs going on at the same time out of each other's
  // files.
  const auto dir = std::filesystem::temp_directory_path() / ("qx-com-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  // This path is deliberately never created.
  const std::string missing = (dir / "missing").string();
  const std::string file = (dir / "file").string();
  const std::string fifo = (dir / "fifo").string();
  std::ofstream(file) << "x";
  // mkfifo fails on a path that exists, so the directory is removed at the end for the sake of a
  // later run with the same id.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string path;
    bool remote;
    std::string message;
  };
  const Case cases[] = {
      {missing, false,
       "The selected communications port COM1 (" + isolated(missing) +
           ") does not exist on this computer."},
      {file, false,
       "The selected communications port COM1 (" + isolated(file) +
           ") is not a serial port: it is a regular file."},
      {fifo, false,
       "The selected communications port COM1 (" + isolated(fifo) +
           ") is not a serial port: it is a named pipe (FIFO)."},
      {fifo, true,
       "The selected communications port COM1 (" + isolated(fifo) +
           ") is not a serial port: it is a named pipe (FIFO)."},
  };
  for (const Case& c : cases) {
    startSim(consoleAt9600());
    // Port index 0 is the one the messages call COM1.
    ports.setDevicePath(0, c.path);
    hooks = {};
    hooks.passwords = {kPassword};
    const ConnectOutcome outcome =
        c.remote ? OnConnectionRemote(link, ports, hooks) : OnConnectionOnline(link, ports, hooks);
    EXPECT_EQ(outcome, ConnectOutcome::PortUnusable) << c.path;
    EXPECT_EQ(hooks.messages, (std::vector<std::string>{c.message}));
    // Counts cannot be negative, so a sum of 0 means that none of the three happened.
    EXPECT_EQ(hooks.password_prompts + hooks.online_notes + hooks.remote_notes, 0) << c.path;
    EXPECT_EQ(hooks.menu_states.back(), false) << c.path;
    EXPECT_FALSE(link.isOpen());
    EXPECT_FALSE(g_session_control.online());
    sim->stop();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qx::link
