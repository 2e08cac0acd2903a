// The words a failed session gives on how its program ended and what it wrote last, checked
// on programs of the test's own, without a desktop.
#include "ProgramEnd.h"

#include "XDesktop.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace {

// The bound of a wait for a child to end or stop.
constexpr int kChildMs = 10000;

// A child that exits with the status given, or (-1) waits until a signal ends it.
pid_t startChild(int status) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (status >= 0) _exit(status);
  for (;;) pause();
}

bool stopped(pid_t pid) {
  siginfo_t seen{};
  return waitid(P_PID, id_t(pid), &seen, WSTOPPED | WNOHANG | WNOWAIT) == 0 && seen.si_pid == pid;
}

// A program is said ended only once it has ended, whether stopped meanwhile or not, and then
// as the system tells it: the status it exited with, or the signal that killed
// it, by its number and name; the same once its status is collected. Before it ends, the
// session's report says it still ran.
TEST(ProgramEndTest, AProgramIsSaidEndedOnlyOnceItHasAndHow) {
  struct Case {
    const char* name;
    int exitStatus;  // -1: ended by the signal
    int signal;
    bool stoppedFirst;
    const char* said;
  };
  const Case cases[] = {
      {"exited", 3, 0, false, "exited with status 3"},
      {"killed", -1, SIGKILL, false, "killed by signal 9 (Killed)"},
      {"terminated", -1, SIGTERM, false, "killed by signal 15 (Terminated)"},
      {"stopped, then killed", -1, SIGKILL, true, "killed by signal 9 (Killed)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const pid_t pid = startChild(c.exitStatus);
    ASSERT_GT(pid, 0) << "no child";
    if (c.exitStatus < 0) {
      EXPECT_EQ(ProgramEnd::soFar(pid), std::nullopt) << "a program still running was said ended";
      EXPECT_EQ(ProgramEnd::atFirstFailure(true, ProgramEnd::soFar(pid)), "still ran");
      EXPECT_NE(ProgramEnd::report("hlv", "still ran", ProgramEnd::soFar(pid), "").find("it still ran (killed now)"),
                std::string::npos);
      if (c.stoppedFirst) {
        kill(pid, SIGSTOP);
        ASSERT_TRUE(XDesktop::waitFor([&] { return stopped(pid); }, kChildMs)) << "the child was never stopped";
        EXPECT_EQ(ProgramEnd::soFar(pid), std::nullopt) << "a program stopped was said ended";
      }
      kill(pid, c.signal);
    }
    std::optional<std::string> said;
    EXPECT_TRUE(XDesktop::waitFor(
        [&] {
          said = ProgramEnd::soFar(pid);
          return said.has_value();
        },
        kChildMs))
        << "the child never ended";
    EXPECT_EQ(said, std::optional<std::string>(c.said));
    EXPECT_EQ(ProgramEnd::soFar(pid), said) << "reading the end collected the child";
    EXPECT_EQ(ProgramEnd::atFirstFailure(true, said), std::string("had already ended: ") + c.said);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_EQ(ProgramEnd::ofStatus(status), c.said);
  }
  EXPECT_EQ(ProgramEnd::atFirstFailure(false, std::nullopt), "was not started yet");
}

// A report shows exactly the last 40 lines a program wrote, saying how many it left out
// before them, and the start of a sanitizer's report met before them, whole however near it
// starts to them (one line before, it is that line and the last 40); nothing written is
// said so.
TEST(ProgramEndTest, AReportShowsTheLastFortyLinesAndASanitizersReportBeforeThem) {
  const auto numbered = [](int from, int to) {
    std::string lines;
    for (int i = from; i <= to; ++i) lines += "line " + std::to_string(i) + "\n";
    return lines;
  };
  struct Case {
    const char* name;
    std::string output, shown;
  };
  const Case cases[] = {
      {"40 lines", numbered(1, 40), numbered(1, 40)},
      {"41 lines", numbered(1, 41), "[1 lines left out]\n" + numbered(2, 41)},
      {"100 lines, the last without its end", numbered(1, 99) + "line 100",
       "[60 lines left out]\n" + numbered(61, 100)},
      {"a sanitizer's report before the last lines",
       numbered(1, 10) + "==1==ERROR: AddressSanitizer: heap-use-after-free\n" + numbered(12, 100),
       "[10 lines left out]\n==1==ERROR: AddressSanitizer: heap-use-after-free\n" + numbered(12, 60) +
           numbered(61, 100)},
      {"a sanitizer's report one line before the last forty",
       numbered(1, 59) + "==1==ERROR: LeakSanitizer: detected memory leaks\n" + numbered(61, 100),
       "[59 lines left out]\n==1==ERROR: LeakSanitizer: detected memory leaks\n" + numbered(61, 100)},
      {"a sanitizer's report at the first of the last forty",
       numbered(1, 60) + "==1==ERROR: LeakSanitizer: detected memory leaks\n" + numbered(62, 100),
       "[60 lines left out]\n==1==ERROR: LeakSanitizer: detected memory leaks\n" + numbered(62, 100)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProgramEnd::lastLinesOf(c.output), c.shown);
    EXPECT_EQ(ProgramEnd::report("hlv", "still ran", std::nullopt, c.output),
              "when the first check failed, hlv still ran; at the session's end, it still ran (killed now).\n"
              "The last lines it wrote:\n" +
                  c.shown);
  }
  EXPECT_EQ(ProgramEnd::report("hlv", "had already ended: exited with status 1", "exited with status 1", ""),
            "when the first check failed, hlv had already ended: exited with status 1; at the session's end, it had "
            "ended: exited with status 1.\nIt wrote nothing.");
}

}  // namespace
