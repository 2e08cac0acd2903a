#include "platform/ChildProcess.h"

#include "platform/ScratchDirectory.h"

#include "ChildWait.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

namespace {

TEST(ChildProcessTest, InputAndOutputFlowTogetherUpToTheLimit) {
  // cat answers while it reads: more than a pipe holds either way.
  std::string input;
  for (int i = 0; input.size() < 200000; ++i) input += std::to_string(i) + "\n";
  const plat::ChildRun whole = plat::runChildProcess(plat::SystemPath::fromText("/bin/cat"),
                                                     plat::SystemPath::fromText(""), input, input.size());
  ASSERT_TRUE(whole.started());
  EXPECT_EQ(whole.output, input);
  EXPECT_FALSE(whole.outputCut);

  const plat::ChildRun cut = plat::runChildProcess(plat::SystemPath::fromText("/bin/cat"),
                                                   plat::SystemPath::fromText(""), input, input.size() - 1);
  EXPECT_EQ(cut.exitStatus, 0);
  EXPECT_EQ(cut.output, input.substr(0, input.size() - 1));
  EXPECT_TRUE(cut.outputCut);
}

TEST(ChildProcessTest, FailureToStartKeepsTheSystemsErrorNumber) {
  struct Case {
    const char* program;
    const char* directory;
    int errorNumber;
  };
  const Case cases[] = {{"/no/such/ombrel", "", ENOENT}, {"/bin/true", "/no/such/dir", ENOENT}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " in " + c.directory);
    const plat::ChildRun run = plat::runChildProcess(plat::SystemPath::fromText(c.program),
                                                     plat::SystemPath::fromText(c.directory), "input", 10);
    EXPECT_FALSE(run.started());
    EXPECT_EQ(run.failure, plat::ChildRun::Failure::spawn);
    EXPECT_EQ(run.errorNumber, c.errorNumber);
  }
}

}  // namespace

namespace {

// The descriptors this process holds now.
std::size_t openDescriptors() {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
  return count;
}

bool processExists(int pid) { return std::filesystem::exists("/proc/" + std::to_string(pid)); }

TEST(ChildProcessTest, AChildStillRunningAtItsTimeLimitIsEndedAndReaped) {
  // A child that must be killed gets a short limit, so that the test is quick; one that
  // must end gets the long one. A run that waited the child out would take 1000 s.
  struct Case {
    const char* script;  // sh -c text
    long limitMs;
    bool timedOut;
  } cases[] = {
      {"exec sleep 1000", 300, true},                                            // output open, never ends
      {"exec sleep 1000 >&-", 300, true},                                        // output closed, never ends
      {"echo done", std::chrono::milliseconds(kChildWaitLimit).count(), false},  // ends in time
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const std::string script = std::string("#!/bin/sh\n") + c.script + "\n";
    ScratchDirectory dir;
    const std::string program = dir.write("child.sh", script);
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const auto start = std::chrono::steady_clock::now();
    const plat::ChildRun run =
        plat::runChildProcess(plat::SystemPath::fromText(program), plat::SystemPath::fromText(""), "", 100, c.limitMs);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(c.limitMs) + kChildWaitLimit);
    EXPECT_EQ(run.timedOut, c.timedOut);
    EXPECT_EQ(run.signalNumber, c.timedOut ? SIGKILL : 0);
  }
}

// The child's whole output, then its end, awaited for the time a child that must end is
// given: a child that has not ended by then is ended, and the test fails instead of
// waiting for ever.
std::string outputToTheEnd(plat::ChildProcess& child, std::size_t limit) {
  const auto deadline = std::chrono::steady_clock::now() + kChildWaitLimit;
  std::string output;
  while (!(child.outputEnded() && child.reapIfEnded()) && std::chrono::steady_clock::now() < deadline) {
    if (!child.exchange(output, limit)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    child.waitForPipes(100);
  }
  if (!child.reapIfEnded()) {
    ADD_FAILURE() << "the child did not end within " << kChildWaitLimit.count() << " s";
    child.terminate();
  }
  return output;
}

}  // namespace

TEST(ChildProcessTest, TheArgumentVectorReachesTheProgramAsItStands) {
  plat::ChildProcess child;
  ASSERT_TRUE(child.start(plat::SystemPath::fromText("/bin/echo"), {"echo", "a;b", "$HOME", "c d"},
                          plat::SystemPath::fromText("")));
  const std::string output = outputToTheEnd(child, 100);
  ASSERT_TRUE(child.wait());
  EXPECT_EQ(output, "a;b $HOME c d\n");
  EXPECT_EQ(child.state().exitStatus, 0);
}

// The program's path, its directory and its arguments are the program's Latin-1 texts:
// the child is found, and runs and reads them, under the system's names.
TEST(ChildProcessTest, AProgramAndADirectoryNamedWithAccentsAreFoundUnderTheSystemsNames) {
  ScratchDirectory dir;
  const std::string directory = dir.path() + "/R\xE9seau";
  const std::string program = directory + "/noyau-\xE9t\xE9";
  const std::string onDisk = dir.write("R\xC3\xA9seau/noyau-\xC3\xA9t\xC3\xA9", "#!/bin/sh\necho \"$(pwd)\" \"$1\"\n");
  std::filesystem::permissions(onDisk, std::filesystem::perms::owner_all);
  plat::ChildProcess child;
  ASSERT_TRUE(
      child.start(plat::SystemPath::fromText(program), {program, "N\xEEmes"}, plat::SystemPath::fromText(directory)))
      << child.state().errorNumber;
  const std::string output = outputToTheEnd(child, 1000);
  ASSERT_TRUE(child.wait());
  EXPECT_EQ(output, dir.path() + "/R\xC3\xA9seau N\xC3\xAEmes\n");
  EXPECT_EQ(child.state().exitStatus, 0);
}

TEST(ChildProcessTest, ExchangingNeverWaitsAndAnEndedChildLeavesNothingBehind) {
  const std::size_t before = openDescriptors();
  int pid = 0;
  {
    plat::ChildProcess child;
    child.setInput(std::string(300000, 'x'));
    ASSERT_TRUE(child.start(plat::SystemPath::fromText("/bin/cat"), {"cat"}, plat::SystemPath::fromText("")));
    pid = child.processId();
    std::string output;
    // Each call returns at once, whatever the child does.
    while (child.exchange(output, 1000000)) child.waitForPipes(100);
    EXPECT_EQ(output.size(), 300000u);
    EXPECT_TRUE(child.wait());
  }
  EXPECT_FALSE(processExists(pid));
  EXPECT_EQ(openDescriptors(), before);
}

TEST(ChildProcessTest, AChildThatNeverEndsIsEndedAndReapedWithItsObject) {
  const std::size_t before = openDescriptors();
  int pid = 0;
  {
    plat::ChildProcess child;
    child.setInput(std::string(1, 'x'));
    ASSERT_TRUE(
        child.start(plat::SystemPath::fromText("/bin/sleep"), {"sleep", "1000"}, plat::SystemPath::fromText("")));
    pid = child.processId();
    std::string output;
    EXPECT_TRUE(child.exchange(output, 10));
    EXPECT_TRUE(child.running());
  }
  EXPECT_FALSE(processExists(pid));
  EXPECT_EQ(openDescriptors(), before);

  plat::ChildProcess killed;
  ASSERT_TRUE(
      killed.start(plat::SystemPath::fromText("/bin/sleep"), {"sleep", "1000"}, plat::SystemPath::fromText("")));
  killed.terminate();
  ASSERT_TRUE(killed.wait());
  EXPECT_EQ(killed.state().signalNumber, SIGKILL);
  EXPECT_EQ(killed.state().exitStatus, -1);
}
