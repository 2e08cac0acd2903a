#include "UnprivilegedChild.h"

#include <gtest/gtest-spi.h>

#include <chrono>
#include <thread>

namespace {

// A check that ends gives its outcome; one that never ends fails the test at the time
// limit, naming the step, instead of holding the test program until CTest kills it with
// nothing said.
TEST(UnprivilegedChildTest, ACheckThatNeverEndsIsKilledAtTheTimeLimitAndTheStepNamed) {
  const UnprivilegedChild::Outcome ended = UnprivilegedChild::run([] {});
  if (ended == UnprivilegedChild::kCannotDrop) GTEST_SKIP() << UnprivilegedChild::whyNot();
  EXPECT_EQ(ended, UnprivilegedChild::kPassed);

  UnprivilegedChild::Outcome stuck = UnprivilegedChild::kPassed;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_NONFATAL_FAILURE(stuck = UnprivilegedChild::run([] { std::this_thread::sleep_for(std::chrono::hours(1)); },
                                                         std::chrono::milliseconds(500)),
                          "had not ended 500 ms after it started: the child was killed");
  EXPECT_EQ(stuck, UnprivilegedChild::kFailed);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

}  // namespace
