// The wait of a test for what a child process does (its end, a file it writes): the child
// is given kChildWaitLimit, far beyond what a load reaches (starting a shell took 15 s on
// loaded cores), which costs nothing when all is well, as the wait returns as soon as the
// condition holds.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

constexpr std::chrono::seconds kChildWaitLimit{60};

// True once the condition holds, looked at every 10 ms; false when it still did not at
// the limit.
inline bool waitForChild(const std::function<bool()>& condition, std::chrono::milliseconds limit = kChildWaitLimit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}
