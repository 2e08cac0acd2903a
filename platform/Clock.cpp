/*
 * Reads the steady clock as whole milliseconds since its epoch, dropping fractions.
 */
#include "platform/Clock.h"

#include <chrono>

namespace plat {

std::uint64_t SteadyClock::nowMs() {
  using namespace std::chrono;
  return std::uint64_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace plat
