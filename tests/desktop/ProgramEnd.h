// How a program a test started has ended, and what it wrote last, in the words of a failed
// check: a program that ended by itself (a crash, a sanitizer's report) fails every step
// after, and only its end tells why.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

class ProgramEnd {
 public:
  // How a program ended, from its wait status: the signal that killed it, by its number and
  // name, or the status it exited with.
  static std::string ofStatus(int status);
  // How a child process has ended, read without collecting it (its wait status stays for
  // the one who waits for it); none while it runs, stopped or not.
  static std::optional<std::string> soFar(pid_t pid);
  // The last lines of a program's output (40), and a sanitizer's report before them from its
  // first line (where it found the fault), within a bound; each part left out counted.
  static std::string lastLinesOf(const std::string& output);
  // What had become of a program when a check first failed: ended (and how), still
  // running, or not started yet.
  static std::string atFirstFailure(bool started, const std::optional<std::string>& ended);
  // The report of a failed session on its program (named): what had become of it at the
  // first failed check, how it had ended by the session's end (none: it still ran, and is
  // killed now), and the last lines it wrote.
  static std::string report(const std::string& program, const std::string& atFirstFailure,
                            const std::optional<std::string>& ended, const std::string& output);
};
