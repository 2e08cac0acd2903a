#include "UnprivilegedChild.h"

#include <gtest/gtest-spi.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <iterator>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <thread>

namespace {

// A check that ends gives its outcome; one that never ends fails the test at the time
// limit, naming the step, instead of holding the test program until CTest kills it with
// nothing said. The limit is kept: the child is killed neither before it nor long after
// (10 s cover a fork and a kill on loaded cores).
TEST(UnprivilegedChildTest, ACheckThatNeverEndsIsKilledAtTheTimeLimitAndTheStepNamed) {
  EXPECT_TRUE(UnprivilegedChild::run([] {}));

  constexpr std::chrono::milliseconds kLimit{500};
  bool stuck = true;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_NONFATAL_FAILURE(
      stuck = UnprivilegedChild::run([] { std::this_thread::sleep_for(std::chrono::hours(1)); }, kLimit),
      "had not ended 500 ms after it started: the child was killed");
  const auto elapsedMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  EXPECT_FALSE(stuck);
  EXPECT_GE(elapsedMs, kLimit.count());
  EXPECT_LT(elapsedMs, std::chrono::milliseconds(kLimit + std::chrono::seconds(10)).count());
}

// Makes capset fail with EPERM in the calling thread and in the processes it forks: a
// filter belongs to the thread that set it and ends with it.
bool refuseCapsetInThisThread() {
  sock_filter rules[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_capset, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program = {static_cast<unsigned short>(std::size(rules)), rules};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// Every process may lower its own rights, so a child that kept them is a broken test: it
// fails, naming the step, rather than skipping a check it could not make.
TEST(UnprivilegedChildTest, AChildThatKeepsItsRightsFailsTheTestNamingTheStep) {
  bool refused = false;
  bool passed = true;
  EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(std::thread([&] {
                                           refused = refuseCapsetInThisThread();
                                           if (refused) passed = UnprivilegedChild::run([] {});
                                         }).join(),
                                         "giving up CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH (capset) failed");
  ASSERT_TRUE(refused) << "no filter of system calls could be set";
  EXPECT_FALSE(passed);
}

}  // namespace
