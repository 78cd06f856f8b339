/*
 * Creates modem lines through a replaceable factory held in one slot, with a line that refuses to
 * open as the fallback.
 */
#include "gui/dialogs/comm/byte_line.h"

namespace qx::gui {
namespace {

ByteLineFactory& factorySlot() {
  static ByteLineFactory factory;
  return factory;
}

// The line handed out while no serial layer is bound: every open fails and says why.
class UnavailableLine final : public ByteLine {
 public:
  core::Status Open(int) override {
    return core::Status::failure(1,
                                 "The serial port cannot be used: no serial port layer is "
                                 "available in this build.");
  }
  void Close() override {}
  bool SetUp(long, char, int, int) override { return false; }
  void WriteChar(int) override {}
  int PutBuffer(const void*, int) override { return 0; }
  int GetBuffer(void*, int, int) override { return 0; }
  void RXFlush() override {}
};

}  // namespace

std::unique_ptr<ByteLine> openModemLine() {
  if (const ByteLineFactory& factory = factorySlot()) {
    // A factory that returns null counts like an empty one, so the caller gets an object and
    // learns of the failure from Open.
    if (auto line = factory()) return line;
  }
  return std::make_unique<UnavailableLine>();
}

ByteLineFactory setModemLineFactory(ByteLineFactory factory) {
  // The old factory is handed back so that a caller can restore it later.
  ByteLineFactory previous = std::move(factorySlot());
  factorySlot() = std::move(factory);
  return previous;
}

}  // namespace qx::gui
