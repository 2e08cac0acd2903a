// Starts the real program (no shell) and checks what a caller reading its pipe sees.

#include "kernel/data/KernelDataFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program; through it the child gets the test's own
// environment.
extern char** environ;

namespace kernel {
namespace {

TEST(OmbrelProgramTest, RunsAnInputFileAndEndsWithTheEndRecord) {
  const std::string dir = testfiles::makeTemporaryDirectory();
  std::filesystem::create_directory(dir + "/data");
  testfiles::writeDataDirectory(dir + "/data");
  testfiles::writeSettings(dir, dir);

  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The actions run in the child in the order they are added, before the program starts, so its
  // standard output is already the pipe.
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  std::string program = std::string(HLV_BUILD_DIR) + "/kernel/ombrel";
  std::string input = std::string(HLV_TEST_DATA_DIR) + "/kernel/link-af.in";
  char* argv[] = {program.data(), input.data(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its own write end, or read() would never report the end after the child
  // exits.
  close(pipeEnds[1]);

  std::string output;
  char buffer[4096];
  // The pipe is drained before waitpid, because a child blocked on a full pipe would never exit.
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
  close(pipeEnds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  std::filesystem::remove_all(dir);

  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::vector<std::string> lines = testfiles::splitLines(output);
  // Two opening lines and the six-line record make 8, so the checks from the front and from the
  // back touch different lines.
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[0], " ");
  EXPECT_EQ(lines[1], "#60");
  EXPECT_EQ(lines[lines.size() - 6], "#50");
  EXPECT_EQ(lines[lines.size() - 5], "ABCD");
  EXPECT_EQ(lines[lines.size() - 4], "ombrel version 2.6");
  EXPECT_EQ(lines[lines.size() - 3].size(), 24u);
  // The 38 characters stop after "Temps", since the processor time that follows can differ from
  // run to run.
  EXPECT_EQ(lines[lines.size() - 2].substr(0, 38), "main : Erreur=   0 (Fin normal - Temps");
  EXPECT_EQ(lines.back(), "#95");
}

}  // namespace
}  // namespace kernel
