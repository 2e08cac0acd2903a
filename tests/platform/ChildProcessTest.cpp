#include "platform/ChildProcess.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

TEST(ChildProcessTest, InputAndOutputFlowTogetherUpToTheLimit) {
  // cat answers while it reads: more than a pipe holds either way.
  std::string input;
  for (int i = 0; input.size() < 200000; ++i) input += std::to_string(i) + "\n";
  const plat::ChildRun whole = plat::runChildProcess("/bin/cat", "", input, input.size());
  ASSERT_TRUE(whole.started());
  EXPECT_EQ(whole.output, input);
  EXPECT_FALSE(whole.outputCut);

  const plat::ChildRun cut = plat::runChildProcess("/bin/cat", "", input, input.size() - 1);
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
    const plat::ChildRun run = plat::runChildProcess(c.program, c.directory, "input", 10);
    EXPECT_FALSE(run.started());
    EXPECT_EQ(run.failure, plat::ChildRun::Failure::spawn);
    EXPECT_EQ(run.errorNumber, c.errorNumber);
  }
}

}  // namespace
