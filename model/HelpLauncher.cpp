#include "model/HelpLauncher.h"

#include "model/Settings.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

extern char** environ;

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
    if (::waitpid(pid, nullptr, WNOHANG) == 0) {
      running.push_back(pid);
    }
  }
  pids.swap(running);
}

}  // namespace

std::string helpPagePath(const std::string& helpDirectory, const char* page) {
  std::string path = helpDirectory;
  const std::string name = page != nullptr ? page : "";
  if (!path.empty() && path.back() != '/' && (name.empty() || name[0] != '/')) {
    path += '/';
  }
  return path + name;
}

bool openHelpPage(const char* page) {
  return openHelpPage(theSettings().browser, theSettings().helpDirectory, page);
}

bool openHelpPage(const std::string& browser, const std::string& helpDirectory, const char* page) {
  reapFinishedBrowsers();
  if (browser.empty()) {
    return false;
  }
  std::string program = browser;
  std::string argument = helpPagePath(helpDirectory, page);
  char* argv[] = {program.data(), argument.data(), nullptr};
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
#ifdef POSIX_SPAWN_SETSID
  // Its own session, so the browser outlives a closed terminal of ours.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
#endif
  pid_t pid = 0;
  const int status = ::posix_spawnp(&pid, program.c_str(), nullptr, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  if (status != 0) {
    return false;
  }
  startedBrowsers().push_back(pid);
  return true;
}
