/*
 * Runs the kernel through the platform's child-process call and turns the outcome into a
 * KernelRun. When the child did not start, the failed step and the system's error number are put
 * into French text by failureText and reasonText, joined in kernelStartText; otherwise the child's
 * end and output are handed over.
 */
#include "model/KernelProcess.h"

#include "platform/ChildProcess.h"
#include "platform/LocaleText.h"

#include <cerrno>
#include <utility>

namespace {

// The reasons a user meets when the kernel's setting is wrong, in the program's language;
// others in the system's words.
std::string reasonText(int errorNumber) {
  switch (errorNumber) {
    case ENOENT:
      return "programme ou dossier introuvable";
    case EACCES:
      // The literal is split because a hex escape takes every hex digit after it: the "c" would
      // join \xE9.
      return "acc\xE8s refus\xE9 (le fichier n'est pas ex\xE9"
             "cutable, ou un dossier n'est pas accessible)";
    case ENOEXEC:
      return "ce fichier n'est pas un programme";
    case ENOTDIR:
      return "un \xE9l\xE9ment du chemin n'est pas un dossier";
    case EISDIR:
      return "c'est un dossier, pas un programme";
    default:
      return plat::systemErrorText(errorNumber);
  }
}

std::string failureText(const plat::ChildRun& child) {
  switch (child.failure) {
    case plat::ChildRun::Failure::outputPipe:
      return "Echec lors de la cr\xE9"
             "ation du pipe de sortie (stdout)";
    case plat::ChildRun::Failure::inputPipe:
      return "Echec lors de la cr\xE9"
             "ation du pipe d'entr\xE9"
             "e (stdin)";
    default:
      return "Echec lors de la cr\xE9"
             "ation du processus n\xE9"
             "cessaire \xE0 l'ex\xE9"
             "cution du noyau : " +
             std::to_string(child.errorNumber);
  }
}

}  // namespace

std::string kernelStartText(const plat::ChildRun& child, const plat::SystemPath& program, const std::string& namedBy) {
  std::string text = failureText(child) + "\n";
  // Only a failed spawn concerns the program's path. With ENOENT (2) the text ends its first line
  // in "noyau : 2", and the second reads "<program> : programme ou dossier introuvable".
  if (child.failure == plat::ChildRun::Failure::spawn) text += program.shown() + " : ";
  text += reasonText(child.errorNumber);
  if (!namedBy.empty()) text += "\n(" + namedBy + ")";
  return text;
}

KernelRun runKernel(const plat::SystemPath& program, const plat::SystemPath& workingDirectory, const std::string& input,
                    size_t outputLimit, int timeLimitSeconds) {
  // Seconds become thousandths, widened to long before multiplying: 30 gives 30000, and 0 stays 0,
  // no limit.
  plat::ChildRun child =
      plat::runChildProcess(program, workingDirectory, input, outputLimit, long(timeLimitSeconds) * 1000);
  KernelRun run;
  run.started = child.started();
  // The other fields keep their defaults here, so exitStatus is -1 and output empty.
  if (!run.started) {
    run.error = kernelStartText(child, program, std::string());
    return run;
  }
  run.exitStatus = child.exitStatus;
  run.signalNumber = child.signalNumber;
  run.output = std::move(child.output);
  run.outputCut = child.outputCut;
  run.timedOut = child.timedOut;
  return run;
}
