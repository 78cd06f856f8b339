#pragma once
// The one question a codec asks between two exchanges, and who answers it.
#include <cstdint>

namespace qx::programs {

// What a codec runs: reads of the system's programs, or sends to it.
enum class Transfer : std::uint8_t { Reception, Sending };

// Is the transfer in hand to stop? A reception stops once it is given up (Stop, Close, a lost
// line); sending stops once the session is ending or a command breaks into the line.
class TransferControl {
 public:
  virtual bool transferStopped(Transfer transfer) const = 0;

 protected:
  ~TransferControl() = default;
};

}  // namespace qx::programs
