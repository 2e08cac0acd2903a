/*
 * Starts a browser as a child process and returns without waiting for it. The pids of started
 * children stay in one static list, and each launch first goes through that list to reap those
 * that have ended.
 */
#include "platform/BrowserLaunch.h"

#include "platform/FileSystem.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

namespace plat {
namespace {

// Browsers started earlier; each is reaped once it has ended so none stays a zombie.
std::vector<pid_t>& startedBrowsers() {
  static std::vector<pid_t> pids;
  return pids;
}

void reapFinishedBrowsers() {
  std::vector<pid_t>& pids = startedBrowsers();
  std::vector<pid_t> running;
  for (pid_t pid : pids) {
    // With WNOHANG, 0 means the child still runs; a reaped child or an error drops the pid from
    // the list.
    if (::waitpid(pid, nullptr, WNOHANG) == 0) {
      running.push_back(pid);
    }
  }
  pids.swap(running);
}

}  // namespace

bool launchBrowser(const SystemPath& browser, const SystemPath& page) {
  reapFinishedBrowsers();
  if (browser.empty()) {
    return false;
  }
  std::string program = browser.bytes();
  std::string argument = page.bytes();
  char* argv[] = {program.data(), argument.data(), nullptr};
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
#ifdef POSIX_SPAWN_SETSID
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
#endif
  pid_t pid = 0;
  // The error number is the return value, and pid names a child only when that is 0.
  const int status = ::posix_spawnp(&pid, program.c_str(), nullptr, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  if (status != 0) {
    return false;
  }
  startedBrowsers().push_back(pid);
  return true;
}

}  // namespace plat
