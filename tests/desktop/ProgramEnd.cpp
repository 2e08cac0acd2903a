/*
 * Puts a child's end into words and trims its output for the text of a failed check. The collected
 * wait status and the uncollected waitid record both go through endIn, so the wording is the same
 * either way. The report joins phrases its caller took earlier with the trimmed output; no state
 * is kept between calls.
 */
#include "ProgramEnd.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <vector>

namespace {

// A program's end in words: the signal that killed it, or the status it exited with.
std::string endIn(bool killed, int number) {
  if (killed) return "killed by signal " + std::to_string(number) + " (" + strsignal(number) + ")";
  return "exited with status " + std::to_string(number);
}

}  // namespace

std::string ProgramEnd::ofStatus(int status) {
  if (WIFSIGNALED(status)) return endIn(true, WTERMSIG(status));
  if (WIFEXITED(status)) return endIn(false, WEXITSTATUS(status));
  return "wait status " + std::to_string(status);
}

std::optional<std::string> ProgramEnd::soFar(pid_t pid) {
  siginfo_t ended{};
  // With WNOHANG, waitid also returns 0 when nothing has ended; si_pid, zeroed above, then differs
  // from pid.
  if (pid <= 0 || waitid(P_PID, id_t(pid), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid != pid)
    return std::nullopt;
  // A core dump (CLD_DUMPED) counts as killed too; si_status then holds the signal, not an exit
  // status.
  return endIn(ended.si_code != CLD_EXITED, ended.si_status);
}

std::string ProgramEnd::lastLinesOf(const std::string& output) {
  constexpr std::size_t kTailLines = 40, kReportLines = 120;
  std::vector<std::string> lines;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  const std::size_t tail = lines.size() > kTailLines ? lines.size() - kTailLines : 0;
  // The line count stands for "no report found", and also keeps the search below going until its
  // first match.
  std::size_t report = lines.size();
  for (std::size_t i = 0; i < lines.size() && report == lines.size(); ++i)
    for (const char* start : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
      if (lines[i].find(start) != std::string::npos) report = i;
  std::string shown;
  std::size_t next = 0;
  const auto add = [&](std::size_t from, std::size_t to) {
    if (from > next) shown += "[" + std::to_string(from - next) + " lines left out]\n";
    for (std::size_t i = from; i < to; ++i) shown += lines[i] + "\n";
    next = to;
  };
  // Stopping at tail keeps lines from showing twice: of 300 lines with a report at index 10, 10 to
  // 129 show, 130 are counted out, then 260 to 299 follow.
  if (report < tail) add(report, std::min(report + kReportLines, tail));
  add(tail, lines.size());
  return shown;
}

std::string ProgramEnd::atFirstFailure(bool started, const std::optional<std::string>& ended) {
  // A known end wins over the started flag.
  if (ended) return "had already ended: " + *ended;
  return started ? "still ran" : "was not started yet";
}

std::string ProgramEnd::report(const std::string& program, const std::string& atFirstFailure,
                               const std::optional<std::string>& ended, const std::string& output) {
  const std::string lines = lastLinesOf(output);
  return "when the first check failed, " + program + " " + atFirstFailure + "; at the session's end, " +
         (ended ? "it had ended: " + *ended : std::string("it still ran (killed now)")) + ".\n" +
         (lines.empty() ? std::string("It wrote nothing.") : "The last lines it wrote:\n" + lines);
}
