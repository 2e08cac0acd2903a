// The link computing program run as a user runs it, its arguments given as the system's
// bytes.
#include "platform/LookAlikeNames.h"
#include "platform/ScratchDirectory.h"
#include "tools/ExampleLinks.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kBuildTree = HLV_BUILD_DIR;

struct ProgramRun {
  int status = -1;
  std::string output;
};

// Runs the program with the arguments as they stand (no shell), its standard output read,
// and its standard error with it when asked.
ProgramRun runProgram(std::vector<std::string> arguments, bool withErrors = false) {
  ProgramRun run;
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return run;
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  if (withErrors) ::posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  ::posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  char buffer[512];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) run.output.append(buffer, size_t(n));
  ::close(pipeEnds[0]);
  int status = 0;
  if (spawned == 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.status = WEXITSTATUS(status);
  return run;
}

std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A kernel, a data directory and a link, each under a name made of the row's bytes: the
// real ones under the name, and under the look-alike ones that a wrong name would reach
// instead (a kernel that fails, a data directory without catalogues, a link that must stay
// as it was).
struct NamedSetUp {
  explicit NamedSetUp(const LookAlikeName& row) {
    const fs::path root(dir.path());
    kernelDirectory = root / (row.name + "-noyau");
    fs::create_directory(kernelDirectory);
    fs::create_symlink(kBuildTree + "/kernel/ombrel", kernelDirectory / "ombrel");
    fs::copy_file(kBuildTree + "/kernel/brak.ini", kernelDirectory / "brak.ini");
    const fs::path otherKernel = root / (row.lookAlike + "-noyau");
    fs::create_directory(otherKernel);
    std::ofstream(otherKernel / "ombrel") << "#!/bin/sh\nexit 3\n";
    fs::permissions(otherKernel / "ombrel", fs::perms::owner_all);
    dataDirectory = root / (row.name + "-data");
    fs::create_directory_symlink(kBuildTree + "/data", dataDirectory);
    fs::create_directory(root / (row.lookAlike + "-data"));
    link = root / row.name;
    lookAlike = root / row.lookAlike;
    for (const fs::path& file : {link, lookAlike}) fs::copy_file(kBuildTree + "/liaisons/" + kLossExampleName, file);
    original = bytesOf(link);
  }
  ScratchDirectory dir;
  fs::path kernelDirectory;
  fs::path dataDirectory;
  fs::path link;
  fs::path lookAlike;
  std::string original;
};

// Every argument names the file of its own bytes: the link is computed and saved under its
// own name, and the look-alikes are never reached.
TEST(ComputeLinkMainTest, EachNamedFileIsComputedAndSavedUnderItsOwnNameNeverItsLookAlike) {
  for (const LookAlikeName& row : lookAlikeNames()) {
    SCOPED_TRACE(row.what);
    NamedSetUp setUp(row);
    const ProgramRun run = runProgram({HLV_COMPUTE_LINK, (setUp.kernelDirectory / "ombrel").string(),
                                       setUp.dataDirectory.string(), setUp.link.string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, setUp.link.string() + ": computed and saved\n");
    EXPECT_NE(bytesOf(setUp.link), setUp.original) << "the link holds its results";
    EXPECT_EQ(bytesOf(setUp.lookAlike), setUp.original);
  }
}

// The kernel's message naming its data directory reaches the terminal as the characters
// of that directory's name, each once in UTF-8, not as its UTF-8 bytes encoded again.
TEST(ComputeLinkMainTest, AKernelMessageNamesItsDataDirectoryByItsCharacters) {
  ScratchDirectory dir;
  const fs::path kernelDirectory = fs::path(dir.path()) / "noyau";
  fs::create_directory(kernelDirectory);
  fs::create_symlink(kBuildTree + "/kernel/ombrel", kernelDirectory / "ombrel");
  const std::string missing = dir.path() +
                              "/T\xC3\xA9l\xC3\xA9"
                              "chargements";
  std::ofstream(kernelDirectory / "brak.ini") << "noyauPath=" << missing << "\n";
  const fs::path link = fs::path(dir.path()) / "liaison.lsn";
  fs::copy_file(kBuildTree + "/liaisons/" + kLossExampleName, link);
  const ProgramRun run =
      runProgram({HLV_COMPUTE_LINK, (kernelDirectory / "ombrel").string(), kBuildTree + "/data", link.string()}, true);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find(missing + "/data/"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("\xC3\x83"), std::string::npos) << run.output;
}

}  // namespace
