/*
 * Runs small system programs through runKernel and checks the KernelRun that comes back: start,
 * exit status, signal, output and cut. Each test picks a program whose behaviour is known, such as
 * cat for echoing and true for ignoring its input.
 */
#include "model/KernelProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

TEST(KernelProcessTest, InputAndOutputFlowTogetherUpToTheLimit) {
  // cat answers while it reads: more than a pipe holds either way.
  std::string input;
  // The numbered lines make a lost or reordered chunk visible in the comparison.
  for (int i = 0; input.size() < 600000; ++i) input += std::to_string(i) + "\r\n";
  const KernelRun whole =
      runKernel(plat::SystemPath::fromText("/bin/cat"), plat::SystemPath::fromText(""), input, input.size());
  ASSERT_TRUE(whole.started) << whole.error;
  EXPECT_EQ(whole.exitStatus, 0);
  EXPECT_EQ(whole.output, input);
  EXPECT_FALSE(whole.outputCut);

  // Without a fourth argument the limit is kKernelOutputLimit. The exit status stays 0, so the
  // rest of the output must still be drained, or cat would block on a full pipe.
  const KernelRun cut = runKernel(plat::SystemPath::fromText("/bin/cat"), plat::SystemPath::fromText(""), input);
  EXPECT_EQ(cut.exitStatus, 0);
  EXPECT_EQ(cut.output, input.substr(0, kKernelOutputLimit));
  EXPECT_TRUE(cut.outputCut);
}

TEST(KernelProcessTest, ChildThatReadsNothingEndsTheWritingOnly) {
  const KernelRun run =
      runKernel(plat::SystemPath::fromText("/bin/true"), plat::SystemPath::fromText(""), std::string(1 << 20, 'x'));
  ASSERT_TRUE(run.started);
  EXPECT_EQ(run.exitStatus, 0);
  EXPECT_EQ(run.signalNumber, 0);
  EXPECT_EQ(run.output, "");
}

TEST(KernelProcessTest, RunsInTheGivenDirectoryWithItsExitStatus) {
  const std::string directory = std::filesystem::temp_directory_path().string();
  const KernelRun pwd = runKernel(plat::SystemPath::fromText("/bin/pwd"), plat::SystemPath::fromText(directory), "");
  EXPECT_EQ(pwd.output, std::filesystem::canonical(directory).string() + "\n");
  EXPECT_EQ(runKernel(plat::SystemPath::fromText("/bin/false"), plat::SystemPath::fromText(""), "").exitStatus, 1);
}

TEST(KernelProcessTest, ProgramThatCannotStartIsReported) {
  struct Case {
    const char* program;
    const char* directory;
  };
  for (const Case& c : {Case{"/no/such/ombrel", ""}, Case{"/bin/true", "/no/such/dir"}}) {
    SCOPED_TRACE(c.program);
    const KernelRun run =
        runKernel(plat::SystemPath::fromText(c.program), plat::SystemPath::fromText(c.directory), "input");
    EXPECT_FALSE(run.started);
    // The literal is split because the a would otherwise be read as another hex digit of \xE9.
    EXPECT_NE(run.error.find("Echec lors de la cr\xE9"
                             "ation du processus"),
              std::string::npos);
  }
}

}  // namespace
