#pragma once
// What the parts of the simulated system need of the line they answer on.
#include <cstdint>

#include "sim/clock.h"
#include "sim/faults.h"
#include "sim/wire.h"

namespace qx::sim {

class Line {
 public:
  virtual ~Line() = default;
  // Queue an answer; the faults armed for its step and exchange kind apply. `after` holds it
  // back (the system is busy), `isFrame` lets a bad-CRC fault hit it. False when the answer
  // was silenced or lost to noise, or the line is gone: the system acts as if it never heard
  // the PC.
  virtual bool send(Step step, std::uint8_t kind, Bytes bytes, bool isFrame = false,
                    SimDuration after = {}) = 0;
  virtual SimTime now() const = 0;
};

}  // namespace qx::sim
