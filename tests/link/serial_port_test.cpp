#include "core/link/serial_port.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <thread>

#include "core/link/port_map.h"
#include "tests/link/support/pty_pair.h"

namespace qx::link {
namespace {

using test::PtyPair;

std::vector<uint8_t> allByteValues() {
  std::vector<uint8_t> bytes(256);
  std::iota(bytes.begin(), bytes.end(), 0);
  return bytes;
}

class SerialPortTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pty.ok());
    ASSERT_TRUE(port.Open(pty.slavePath()).ok());
  }
  PtyPair pty;
  SerialPort port;
};

TEST_F(SerialPortTest, EveryByteValuePassesUnchangedInBothDirections) {
  const auto bytes = allByteValues();
  // Twice over, so that values that a cooked terminal would act on (XON/XOFF, CR, DEL, the
  // interrupt characters) also follow each other.
  std::vector<uint8_t> twice = bytes;
  twice.insert(twice.end(), bytes.begin(), bytes.end());

  pty.write(twice);
  std::vector<uint8_t> got(twice.size());
  ASSERT_EQ(port.GetBuffer(got.data(), static_cast<int>(got.size()), 2000),
            static_cast<int>(twice.size()));
  EXPECT_EQ(got, twice);

  ASSERT_EQ(port.PutBuffer(twice.data(), static_cast<int>(twice.size())),
            static_cast<int>(twice.size()));
  EXPECT_EQ(pty.read(twice.size()), twice);

  pty.write(bytes);
  for (int value = 0; value < 256; ++value) ASSERT_EQ(port.ReadChar(2000), value);
}

TEST_F(SerialPortTest, ReadsReportWhatArrivedAndSilence) {
  EXPECT_EQ(port.ReadChar(10), SERIAL_READ_TIMEOUT);

  pty.write({'a', 'b', 'c'});
  uint8_t buf[10] = {};
  EXPECT_EQ(port.GetBuffer(buf, 10, 50), 3);
  EXPECT_EQ(std::string(buf, buf + 3), "abc");
  EXPECT_EQ(port.GetBuffer(buf, 10, 10), 0);
}

TEST_F(SerialPortTest, ReceiveFlushDiscardsUnreadInput) {
  pty.write({'x', 'y', 'z'});
  ASSERT_EQ(port.ReadChar(2000), 'x');  // y and z came in the same write
  port.RXFlush(0);
  EXPECT_EQ(port.ReadChar(10), SERIAL_READ_TIMEOUT);
  pty.write({'n'});
  EXPECT_EQ(port.ReadChar(2000), 'n');
}

// The port's own share of the turns runs from the read that brought the answer to the next
// write; writes with nothing read before them are no turn, and bytes that come in several reads
// make one turn, timed from the last of them.
TEST_F(SerialPortTest, TurnaroundRunsFromTheLastBytesReadToTheNextWrite) {
  const uint8_t request = 'Q';
  ASSERT_EQ(port.PutBuffer(&request, 1), 1);
  EXPECT_EQ(port.turnaround().turns, 0);
  pty.write({'a'});
  ASSERT_EQ(port.ReadChar(2000), 'a');
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  pty.write({'b'});
  // The turn lies within these two moments: its bytes are read after the first, and the write
  // is handed over before the second (the pause before 'b' is outside).
  const auto reading = std::chrono::steady_clock::now();
  ASSERT_EQ(port.ReadChar(2000), 'b');
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  ASSERT_EQ(port.PutBuffer(&request, 1), 1);
  const auto wrote = std::chrono::steady_clock::now();
  ASSERT_EQ(port.PutBuffer(&request, 1), 1);
  const SerialPort::Turnaround turn = port.turnaround();
  EXPECT_EQ(turn.turns, 1);
  EXPECT_GE(turn.ns, 40'000'000);
  EXPECT_LE(turn.ns, std::chrono::duration_cast<std::chrono::nanoseconds>(wrote - reading).count());
}

// A peer that sends one byte at a time, about as fast as a 9600-baud line.
std::thread tricklingPeer(const PtyPair& pty, std::vector<uint8_t> bytes,
                          std::chrono::microseconds gap = std::chrono::microseconds(1000)) {
  return std::thread([&pty, bytes = std::move(bytes), gap] {
    for (uint8_t b : bytes) {
      std::this_thread::sleep_for(gap);
      pty.write({b});
    }
  });
}

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

constexpr SerialPort::Reach kReaches[] = {SerialPort::Reach::Exact, SerialPort::Reach::AtLeast};

// Reads told how many bytes are on their way wait for them together; each byte still comes out
// once and in order, however the bytes fall, whether the answer may end with them or not.
TEST_F(SerialPortTest, ReadsThatKnowWhatIsComingGetEveryByteInOrder) {
  for (const auto reach : kReaches) {
    std::vector<uint8_t> sent(120);
    std::iota(sent.begin(), sent.end(), 0);
    std::thread peer = tricklingPeer(pty, sent);
    std::vector<uint8_t> got;
    while (got.size() < 60) {
      const int c = port.ReadChar(2000, static_cast<int>(60 - got.size()), reach);
      ASSERT_NE(c, SERIAL_READ_TIMEOUT) << got.size();
      got.push_back(static_cast<uint8_t>(c));
    }
    std::vector<uint8_t> rest(60);
    EXPECT_EQ(port.GetBuffer(rest.data(), 60, 2000), 60);
    peer.join();
    got.insert(got.end(), rest.begin(), rest.end());
    EXPECT_EQ(got, sent);
  }
}

// An answer that stops short of what was expected: what came is handed out once the line has
// paused, not after the whole time-out, and the silence after it ends the next read.
TEST_F(SerialPortTest, AnAnswerCutShortIsHandedOutAndItsSilenceEndsTheRead) {
  struct Case {
    std::vector<uint8_t> sent;
    int coming;
  };
  for (const auto reach : kReaches) {
    for (const Case& c : {Case{{0x10}, 2}, Case{{0x10, 0x02, 0x41}, 8}, Case{{0x41, 0x42}, 60}}) {
      port.RXFlush(0);
      std::thread peer = tricklingPeer(pty, c.sent);
      const auto start = std::chrono::steady_clock::now();
      for (size_t i = 0; i < c.sent.size(); ++i)
        EXPECT_EQ(port.ReadChar(30000, c.coming - static_cast<int>(i), reach), c.sent[i]);
      EXPECT_LT(secondsSince(start), 15.0);
      peer.join();
      EXPECT_EQ(port.ReadChar(50, c.coming - static_cast<int>(c.sent.size()), reach),
                SERIAL_READ_TIMEOUT);
    }
  }
}

// The time-out of a counted read restarts with every byte: bytes that keep coming, each well
// within it, all arrive in the one read, however long they take together.
TEST_F(SerialPortTest, ACountedReadWaitsAsLongAsBytesKeepComing) {
  const std::vector<uint8_t> sent = {'s', 'l', 'o', 'w', '!'};
  std::thread peer = tricklingPeer(pty, sent, std::chrono::milliseconds(150));
  uint8_t got[8] = {};
  EXPECT_EQ(port.GetBuffer(got, 8, 1500), 5);
  peer.join();
  EXPECT_EQ(std::vector<uint8_t>(got, got + 5), sent);
}

TEST_F(SerialPortTest, RateAndFormatReachTheDevice) {
  struct Case {
    long rate;
    speed_t speed;
  };
  for (const Case& c : {Case{38400, B38400}, Case{19200, B19200}, Case{9600, B9600},
                        Case{4800, B4800}, Case{2400, B2400}, Case{1200, B1200}}) {
    ASSERT_TRUE(port.BaudRate(c.rate));
    termios tio{};
    ASSERT_EQ(::tcgetattr(pty.master(), &tio), 0);  // the master sees the slave's settings
    EXPECT_EQ(::cfgetospeed(&tio), c.speed) << c.rate;
    EXPECT_EQ(port.currentBaudRate(), c.rate);
  }
  EXPECT_FALSE(port.BaudRate(12345));
  EXPECT_EQ(port.currentBaudRate(), 1200);

  ASSERT_TRUE(port.SetUp(19200, 'E', 7, 2));
  termios tio{};
  ASSERT_EQ(::tcgetattr(pty.master(), &tio), 0);
  // A pseudo-terminal always carries 8 bits without parity; the stop bits and the rate stick.
  EXPECT_TRUE(tio.c_cflag & CSTOPB);
  EXPECT_EQ(::cfgetospeed(&tio), static_cast<speed_t>(B19200));
}

TEST_F(SerialPortTest, SecondOpenIsRefusedAsInUseUntilTheFirstCloses) {
  SerialPort second;
  const core::Status busy = second.Open(pty.slavePath());
  EXPECT_EQ(busy.code, PORT_IN_USE);
  EXPECT_EQ(busy.message,
            "Another program is using the selected communications port. \nTry again after the "
            "other program terminates.");
  port.Close();
  EXPECT_TRUE(second.Open(pty.slavePath()).ok());
}

TEST_F(SerialPortTest, AbortFromAnotherThreadEndsAWaitAtOnce) {
  std::thread aborter([this] { port.abortWaits(); });
  // A minute's wait: the abort ends it whether it comes before or during the wait.
  EXPECT_EQ(port.ReadChar(60000), SERIAL_READ_TIMEOUT);
  aborter.join();
  uint8_t buf[4];
  EXPECT_EQ(port.GetBuffer(buf, 4, 60000), 0);  // still aborted
  port.clearAbort();
  pty.write({'k'});
  EXPECT_EQ(port.ReadChar(2000), 'k');
}

TEST_F(SerialPortTest, HungUpPeerEndsWaitsAndIsReported) {
  pty.closeMaster();
  EXPECT_EQ(port.ReadChar(60000), SERIAL_READ_TIMEOUT);
  EXPECT_TRUE(port.lineDropped());
  const uint8_t byte = 0x10;
  EXPECT_EQ(port.PutBuffer(&byte, 1), 0);
}

// A wait for many bytes sleeps off the device while they come: a break still ends it at once,
// and a hang-up of the other end too.
TEST_F(SerialPortTest, WaitsForManyBytesEndAtABreakOrAHangUp) {
  ASSERT_TRUE(port.BaudRate(1200));  // 4000 bytes would take over half a minute
  for (bool hang_up : {false, true}) {
    port.clearAbort();
    pty.write({'x'});
    uint8_t buf[4000];
    const auto start = std::chrono::steady_clock::now();
    std::thread other([&] {
      if (hang_up)
        pty.closeMaster();
      else
        port.abortWaits();
    });
    const int got = port.GetBuffer(buf, 4000, 60000);
    other.join();
    EXPECT_LE(got, 1) << hang_up;
    EXPECT_EQ(port.ReadChar(60000, 6), SERIAL_READ_TIMEOUT) << hang_up;
    EXPECT_LT(secondsSince(start), 15.0) << hang_up;
    EXPECT_EQ(port.lineDropped(), hang_up);
  }
}

TEST_F(SerialPortTest, HangUpIsSeenWithoutAWait) {
  EXPECT_FALSE(port.checkHangUp());
  pty.closeMaster();
  EXPECT_TRUE(port.checkHangUp());
  EXPECT_TRUE(port.lineDropped());
}

// The silence allowed counts the time spent waiting for an answer: a line left idle after what
// needs no answer (the closing acknowledgement of an exchange) is not a silent system.
TEST_F(SerialPortTest, OnlyTimeSpentWaitingIsSilence) {
  port.setSilenceLimit(500);
  const uint8_t ack[] = {0x10, 0x06};
  ASSERT_EQ(port.PutBuffer(ack, 2), 2);
  pty.read(2);
  std::this_thread::sleep_for(std::chrono::milliseconds(800));  // idle, nobody waits
  EXPECT_EQ(port.silentMs(), 0);
  EXPECT_EQ(port.ReadChar(20), SERIAL_READ_TIMEOUT);
  EXPECT_FALSE(port.silenceExceeded());
  EXPECT_GT(port.silentMs(), 0);
  // An answer clears what was counted.
  pty.write({'a'});
  EXPECT_EQ(port.ReadChar(2000), 'a');
  EXPECT_EQ(port.silentMs(), 0);
  // Waits on an unanswered write add up until the limit ends them.
  ASSERT_EQ(port.PutBuffer(ack, 2), 2);
  while (port.ReadChar(100) == SERIAL_READ_TIMEOUT && !port.silenceExceeded()) {
  }
  EXPECT_TRUE(port.silenceExceeded());
  EXPECT_GE(port.silentMs(), 500);
}

// A wait that ends with the silence allowed ends as the silence, whichever of the two timers
// the machine happens to see first: a time-out there would only ask the silent system again.
TEST_F(SerialPortTest, AWaitEndingWithTheSilenceEndsAsTheSilence) {
  port.setSilenceLimit(200);
  const uint8_t enq[] = {0x10, 0x05};
  ASSERT_EQ(port.PutBuffer(enq, 2), 2);
  pty.read(2);
  EXPECT_EQ(port.ReadChar(200), SERIAL_READ_TIMEOUT);
  EXPECT_TRUE(port.silenceExceeded());
}

TEST_F(SerialPortTest, ALongUnansweredWaitIsToldOnTheWaitingThread) {
  std::vector<bool> told;
  port.setLongWaitNotice(50, [&](bool waiting) { told.push_back(waiting); });
  const uint8_t enq[] = {0x10, 0x05};
  // Answered at once: nothing to tell.
  ASSERT_EQ(port.PutBuffer(enq, 2), 2);
  pty.write({0x10, 0x06});
  uint8_t answer[2];
  EXPECT_EQ(port.GetBuffer(answer, 2, 2000), 2);
  EXPECT_TRUE(told.empty());
  // Unanswered: told once the wait is long, and again when it ends.
  ASSERT_EQ(port.PutBuffer(enq, 2), 2);
  EXPECT_EQ(port.ReadChar(300), SERIAL_READ_TIMEOUT);
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
  port.setLongWaitNotice(0, {});
  EXPECT_EQ(port.ReadChar(300), SERIAL_READ_TIMEOUT);
  EXPECT_EQ(told.size(), 2u);
}

TEST(SerialPortOpen, FailuresAreToldApart) {
  const auto dir = std::filesystem::temp_directory_path() / ("qx-port-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto plain = dir / "plain-file";
  std::ofstream(plain) << "x";
  const auto fifo = dir / "fifo";
  ::mkfifo(fifo.c_str(), 0600);

  struct Case {
    std::string path;
    PortError expected;
  };
  for (const Case& c :
       {Case{(dir / "missing").string(), PORT_NOT_FOUND}, Case{plain.string(), PORT_NOT_A_TERMINAL},
        Case{fifo.string(), PORT_NOT_A_TERMINAL}, Case{"/dev/null", PORT_NOT_A_TERMINAL}}) {
    SerialPort port;
    const core::Status status = port.Open(c.path);
    EXPECT_EQ(status.code, c.expected) << c.path;
    // The refusal names the mapped path, so a wrong line in the port map is found.
    EXPECT_NE(status.message.find(c.path), std::string::npos) << status.message;
    EXPECT_FALSE(port.isOpen());
  }
  std::filesystem::remove_all(dir);
}

TEST(SerialPortOpen, ErrnoMapsToTheReasonShown) {
  struct Case {
    int error_number;
    PortError expected;
  };
  for (const Case& c : {Case{ENOENT, PORT_NOT_FOUND}, Case{ENXIO, PORT_NOT_FOUND},
                        Case{EBUSY, PORT_IN_USE}, Case{EWOULDBLOCK, PORT_IN_USE},
                        Case{EACCES, PORT_PERMISSION_DENIED}, Case{EPERM, PORT_PERMISSION_DENIED},
                        Case{ENOTTY, PORT_NOT_A_TERMINAL}, Case{EIO, PORT_FAILED}})
    EXPECT_EQ(portErrorFromErrno(c.error_number), c.expected) << c.error_number;
}

TEST(SerialPortOpen, DeviceWithoutAccessIsPermissionDenied) {
  if (::geteuid() == 0) GTEST_SKIP() << "root opens any device";
  PtyPair pty;
  ASSERT_TRUE(pty.ok());
  ASSERT_EQ(::chmod(pty.slavePath().c_str(), 0), 0);
  SerialPort port;
  EXPECT_EQ(port.Open(pty.slavePath()).code, PORT_PERMISSION_DENIED);
}

TEST(PortMapTest, DefaultsFileAndEnvironment) {
  PortMap map;
  EXPECT_EQ(map.devicePath(0), "/dev/ttyS0");
  EXPECT_EQ(map.devicePath(19), "/dev/ttyS19");
  EXPECT_EQ(map.devicePath(-1), "");
  EXPECT_EQ(map.devicePath(20), "");

  const auto file =
      std::filesystem::temp_directory_path() / ("qx-ports-" + std::to_string(getpid()) + ".conf");
  std::ofstream(file) << "# adapters\n"
                         "COM3=/dev/ttyUSB0\n"
                         "  com4 = /dev/ttyACM1  \r\n"
                         "COM21=/dev/nowhere\n"
                         "COMX=/dev/nowhere\n"
                         "garbage\n"
                         "COM5=\n";
  map.loadFile(file);
  std::filesystem::remove(file);
  EXPECT_EQ(map.devicePath(2), "/dev/ttyUSB0");
  EXPECT_EQ(map.devicePath(3), "/dev/ttyACM1");
  EXPECT_EQ(map.devicePath(4), "/dev/ttyS4");

  ::setenv("QX_COM3", "/dev/pts/77", 1);
  map.loadEnvironment();
  ::unsetenv("QX_COM3");
  EXPECT_EQ(map.devicePath(2), "/dev/pts/77");
}

TEST(PortMapTest, PresentPortsAreThoseWhoseDeviceExists) {
  PtyPair pty;
  ASSERT_TRUE(pty.ok());
  PortMap map;
  for (int i = 0; i < COM_PORT_COUNT; ++i)
    map.setDevicePath(i, "/nonexistent/tty" + std::to_string(i));
  map.setDevicePath(6, pty.slavePath());
  EXPECT_EQ(map.presentPorts(), std::vector<int>{6});
}

}  // namespace
}  // namespace qx::link
