// A check run in a child process that has given up the super-user's power over the
// rights of files (the capabilities CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH), so that a
// test of what a missing right does holds for the super-user too, as the tests run in CI.
// The child prints the check's failures as they happen and reports by its exit status;
// the test answers by that status:
//
//   const UnprivilegedChild::Outcome outcome = UnprivilegedChild::run([&] { ... });
//   if (outcome == UnprivilegedChild::kCannotDrop) GTEST_SKIP() << UnprivilegedChild::whyNot();
//   EXPECT_EQ(outcome, UnprivilegedChild::kPassed) << UnprivilegedChild::failed();
//
// The check's objects are the child's copies: what it changes in memory stays there, and
// the files it touches are the parent's to clean up. A child that has not ended within the
// time limit is killed, and the test fails with the step named.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <functional>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

class UnprivilegedChild {
 public:
  enum Outcome { kPassed, kFailed, kCannotDrop };

  // The checks take a second or so; two minutes cover them under the sanitizer on loaded
  // cores.
  static constexpr std::chrono::seconds kTimeLimit{120};

  static Outcome run(const std::function<void()>& check, std::chrono::milliseconds timeLimit = kTimeLimit) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child < 0) return kFailed;
    if (child == 0) runInChild(check);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    for (;;) {
      const pid_t ended = ::waitpid(child, &status, WNOHANG);
      if (ended == child) break;
      if (ended < 0 && errno != EINTR) return kFailed;
      if (std::chrono::steady_clock::now() >= deadline) {
        ADD_FAILURE() << "the check in the child process without the rights over files had not ended "
                      << timeLimit.count() << " ms after it started: the child was killed";
        ::kill(child, SIGKILL);
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
        return kFailed;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!WIFEXITED(status)) return kFailed;
    if (WEXITSTATUS(status) == kCannotDropStatus) return kCannotDrop;
    return WEXITSTATUS(status) == 0 ? kPassed : kFailed;
  }

  static const char* whyNot() {
    return "this process cannot give up its power over the rights of files (capset refused), "
           "so a missing right stops nothing";
  }
  static const char* failed() {
    return "the check failed in the child process without the rights over files (see above), "
           "or that process could not run it";
  }

 private:
  static constexpr int kCannotDropStatus = 77;

  [[noreturn]] static void runInChild(const std::function<void()>& check) {
    if (!dropFilePrivileges()) ::_exit(kCannotDropStatus);
    const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
    const int before = result.total_part_count();
    bool thrown = false;
    try {
      check();
    } catch (const std::exception& error) {
      std::printf("The check threw: %s\n", error.what());
      thrown = true;
    } catch (...) {
      std::printf("The check threw\n");
      thrown = true;
    }
    bool passed = !thrown;
    for (int i = before; i < result.total_part_count(); ++i)
      if (result.GetTestPartResult(i).failed()) passed = false;
    std::fflush(stdout);
    std::fflush(stderr);
    // No exit handlers: the parent's objects, copied here, are the parent's to end.
    ::_exit(passed ? 0 : 1);
  }

  // Takes both capabilities out of the effective, permitted and inheritable sets, and out
  // of the bounding set where the process may change it (so that no program the check
  // starts gets them back); true when they are out of the effective set.
  static bool dropFilePrivileges() {
    __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return false;
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
      __user_cap_data_struct& word = data[CAP_TO_INDEX(capability)];
      word.effective &= ~CAP_TO_MASK(capability);
      word.permitted &= ~CAP_TO_MASK(capability);
      word.inheritable &= ~CAP_TO_MASK(capability);
      ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
    }
    if (::syscall(SYS_capset, &header, data) != 0) return false;
    __user_cap_data_struct now[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, now) != 0) return false;
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
      if ((now[CAP_TO_INDEX(capability)].effective & CAP_TO_MASK(capability)) != 0) return false;
    return true;
  }
};
