#include "model/KernelProcess.h"

#include "platform/ChildProcess.h"

#include <cstring>
#include <utility>

namespace {

// The windowed program's message for what kept the kernel from starting.
std::string startError(const plat::ChildRun& child) {
  const char* what =
      "Echec lors de la cr\xE9"
      "ation du processus n\xE9"
      "cessaire "
      "\xE0 l'ex\xE9"
      "cution du noyau";
  if (child.failure == plat::ChildRun::Failure::outputPipe) {
    what =
        "Echec lors de la cr\xE9"
        "ation du pipe de sortie (stdout)";
  } else if (child.failure == plat::ChildRun::Failure::inputPipe) {
    what =
        "Echec lors de la cr\xE9"
        "ation du pipe d'entr\xE9"
        "e (stdin)";
  }
  return std::string(what) + " (" + std::strerror(child.errorNumber) + ")";
}

}  // namespace

KernelRun runKernel(const std::string& program, const std::string& workingDirectory, const std::string& input,
                    size_t outputLimit, int timeLimitSeconds) {
  plat::ChildRun child =
      plat::runChildProcess(program, workingDirectory, input, outputLimit, long(timeLimitSeconds) * 1000);
  KernelRun run;
  run.started = child.started();
  if (!run.started) {
    run.error = startError(child);
    return run;
  }
  run.exitStatus = child.exitStatus;
  run.signalNumber = child.signalNumber;
  run.output = std::move(child.output);
  run.outputCut = child.outputCut;
  run.timedOut = child.timedOut;
  return run;
}
