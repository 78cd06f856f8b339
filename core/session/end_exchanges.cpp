#include "core/session/end_exchanges.h"

#include <string_view>

namespace qx::session {

using link::ACK;
using link::buildEndSessionFrame;
using link::DLE;
using link::ENQ;
using link::EOT;
using link::Link;
using link::LINK_SHORT_READ_MS;
using link::SerialPort;

namespace {

void write(Link& link, std::span<const uint8_t> bytes) {
  link.port().PutBuffer(bytes.data(), static_cast<int>(bytes.size()));
}

void write(Link& link, std::string_view text) {
  link.port().PutBuffer(text.data(), static_cast<int>(text.size()));
}

// Reads n bytes within the short time-out and drops them.
void readAndDrop(Link& link, int n) {
  uint8_t buf[32];
  link.port().GetBuffer(buf, n, LINK_SHORT_READ_MS);
}

// The same for an answer of the system. A system that has left the last writes unanswered for a
// whole time-out already (a pulled cable, a silent system) is not waited for again: the rest of
// the exchange goes out at once.
void readSystemAnswer(Link& link, int n) {
  uint8_t buf[32];
  SerialPort& port = link.port();
  const bool answering = port.silentMs() < port.clock().waitMs(LINK_SHORT_READ_MS);
  port.GetBuffer(buf, n, answering ? LINK_SHORT_READ_MS : 0);
}

void writeHangUpLine(Link& link) {
  for (char c : {'a', 't', 'h', '0', '\r', '\n'}) link.port().WriteChar(c);
}

constexpr std::string_view kBaudReset = "baud\r";
constexpr std::string_view kModemEscape = "+++";

// ENQ, the end-of-session frame in its three pieces.
void sendEndSessionFrame(Link& link) {
  link.port().RXFlush(0);
  const uint8_t enq[] = {DLE, ENQ};
  write(link, enq);
  readSystemAnswer(link, 2);
  const std::vector<uint8_t> frame = buildEndSessionFrame();
  const std::span<const uint8_t> all(frame);
  write(link, all.subspan(0, 2));
  write(link, all.subspan(2, frame.size() - 4));
  write(link, all.subspan(frame.size() - 2));
  readSystemAnswer(link, 2);
}

}  // namespace

void localCloseExchange(Link& link) {
  auto line = link.lockLine();
  sendEndSessionFrame(link);
  const uint8_t eot[] = {DLE, EOT};
  write(link, eot);
  write(link, kBaudReset);
}

void logonRefusalExchange(Link& link) {
  auto line = link.lockLine();
  sendEndSessionFrame(link);
  write(link, kBaudReset);
  readAndDrop(link, 2);
}

void logOffAfterDialogExchange(Link& link) { logonRefusalExchange(link); }

void modemHangUp(Link& link) {
  auto line = link.lockLine();
  link.port().Delay(10);
  link.port().RXFlush(0);  // the modem's OK must not be taken from what came before
  write(link, kModemEscape);
  readAndDrop(link, 6);
  link.port().TXFlush();
  writeHangUpLine(link);
  write(link, kModemEscape);
}

void remoteLogonRefusalExchange(Link& link) {
  auto line = link.lockLine();
  logonRefusalExchange(link);
  modemHangUp(link);
}

void remoteCloseExchange(Link& link) {
  auto line = link.lockLine();
  const uint8_t ack[] = {DLE, ACK};
  write(link, ack);
  readSystemAnswer(link, 6);
  modemHangUp(link);
  readAndDrop(link, 15);
  link.port().Delay(1800);
  link.port().RXFlush(0);
  writeHangUpLine(link);
}

}  // namespace qx::session
