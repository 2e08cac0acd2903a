// A check run in a child process that has given up the super-user's power over the
// rights of files (the capabilities CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH), so that a
// test of what a missing right does holds for the super-user too, as the tests run in CI.
// The child prints the check's failures as they happen and reports by its exit status;
// the test answers by that status:
//
//   const bool passed = UnprivilegedChild::run([&] { ... });
//   EXPECT_TRUE(passed) << UnprivilegedChild::failed();
//
// The check's objects are the child's copies: what it changes in memory stays there, and
// the files it touches are the parent's to clean up. A child that has not ended within the
// time limit is killed, and the test fails with the step named. So does a child that
// could not give up the rights: every process may lower its own, so one that kept them is
// a broken test, and a check of a missing right made with them would prove nothing.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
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
  // The checks take a second or so; two minutes cover them under the sanitizer on loaded
  // cores.
  static constexpr std::chrono::seconds kTimeLimit{120};

  // True when the check ran in the child and passed.
  static bool run(const std::function<void()>& check, std::chrono::milliseconds timeLimit = kTimeLimit) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) runInChild(check);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    for (;;) {
      const pid_t ended = ::waitpid(child, &status, WNOHANG);
      if (ended == child) break;
      if (ended < 0 && errno != EINTR) return false;
      if (std::chrono::steady_clock::now() >= deadline) {
        ADD_FAILURE() << "the check in the child process without the rights over files had not ended "
                      << timeLimit.count() << " ms after it started: the child was killed";
        ::kill(child, SIGKILL);
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!WIFEXITED(status)) return false;
    if (const char* step = dropStep(WEXITSTATUS(status))) {
      ADD_FAILURE() << "the child process kept its power over the rights of files: " << step
                    << " failed (its reason is printed above), so the check was not made";
      return false;
    }
    return WEXITSTATUS(status) == 0;
  }

  static const char* failed() {
    return "the check failed in the child process without the rights over files (see above), "
           "or that process could not run it";
  }

 private:
  // The steps of giving up the rights, each with the exit status of a child that failed
  // at it (0 is none: the rights are given up).
  enum DropStep { kDropped, kReading, kSetting, kReadingBack, kGone };
  static constexpr int kFirstDropStatus = 80;

  static const char* dropStep(int exitStatus) {
    switch (exitStatus - kFirstDropStatus) {
      case kReading:
        return "reading its capabilities (capget)";
      case kSetting:
        return "giving up CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH (capset)";
      case kReadingBack:
        return "reading its capabilities back (capget)";
      case kGone:
        return "seeing both out of its effective set after capset";
      default:
        return nullptr;
    }
  }

  [[noreturn]] static void runInChild(const std::function<void()>& check) {
    const DropStep step = dropFilePrivileges();
    if (step != kDropped) {
      const char* why = step == kGone ? "still in the effective set" : std::strerror(errno);
      std::printf("Giving up the rights over files: %s\n", why);
      std::fflush(stdout);
      ::_exit(kFirstDropStatus + step);
    }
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
  // starts gets them back); answers the step that failed, kDropped when they are out of
  // the effective set.
  static DropStep dropFilePrivileges() {
    __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0) return kReading;
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
      __user_cap_data_struct& word = data[CAP_TO_INDEX(capability)];
      word.effective &= ~CAP_TO_MASK(capability);
      word.permitted &= ~CAP_TO_MASK(capability);
      word.inheritable &= ~CAP_TO_MASK(capability);
      ::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0);
    }
    if (::syscall(SYS_capset, &header, data) != 0) return kSetting;
    __user_cap_data_struct now[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, now) != 0) return kReadingBack;
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
      if ((now[CAP_TO_INDEX(capability)].effective & CAP_TO_MASK(capability)) != 0) return kGone;
    return kDropped;
  }
};
