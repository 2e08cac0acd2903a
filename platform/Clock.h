// The monotonic clock that message times and timers run on. Tests replace it
// with a manual clock so that no test waits for real time.
#pragma once

#include <cstdint>

namespace plat {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since an arbitrary start; never goes back.
  virtual std::uint64_t nowMs() = 0;
};

// The system's monotonic clock.
class SteadyClock : public Clock {
 public:
  std::uint64_t nowMs() override;
};

// A clock that moves only when told.
class ManualClock : public Clock {
 public:
  std::uint64_t nowMs() override { return now_; }
  void advance(std::uint64_t ms) { now_ += ms; }
  void set(std::uint64_t ms) {
    if (ms > now_) now_ = ms;
  }

 private:
  std::uint64_t now_ = 0;
};

}  // namespace plat
