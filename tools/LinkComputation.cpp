/*
 * Carries one Link object through a fixed chain of steps: load, catalogues, validation, input
 * text, kernel run, reading of the answer, save. The first step that fails fills the message and
 * returns its Computation value at once, so the link file is not written unless all the steps
 * before the save succeeded. The kernel gets its input as one text and its output is parsed after
 * the run has ended. computeLinkFile wraps the chain to turn a lack of memory into a result.
 */
#include "tools/LinkComputation.h"

#include "model/AntennaCatalogues.h"
#include "model/Catalogues.h"
#include "model/KernelInputWriter.h"
#include "model/Link.h"
#include "model/LinkMissingData.h"
#include "model/KernelOutputReader.h"
#include "model/KernelProcess.h"
#include "model/Settings.h"
#include "platform/FileSystem.h"
#include "platform/LocaleText.h"

#include <cerrno>
#include <new>
#include <sstream>
#include <vector>

namespace {

// Every catalogue file the windowed program needs at start-up (the user's own antenna
// catalogue may be absent), named when missing.
bool loadAllCatalogues(const plat::SystemPath& dataDirectory, std::string& message) {
  std::vector<std::string> missing;
  // Four names are tried: both catalogues with both extensions. The loop goes on after a miss, so
  // that one run reports all the absent files.
  for (const char* name : {"antUITR", "antMesur"}) {
    for (const char* extension : {".idx", ".dat"}) {
      const plat::SystemPath path = dataDirectory.joined(plat::SystemPath::fromText(std::string(name) + extension));
      if (plat::openFileForReading(path) == nullptr) missing.push_back(path.shown());
    }
  }
  openAntennaCatalogues(dataDirectory);
  const CatalogueLoading loading = loadCatalogues(dataDirectory);
  missing.insert(missing.end(), loading.missingFiles.begin(), loading.missingFiles.end());
  for (const std::string& path : missing) {
    message += "Le fichier suivant est introuvable : " + path + "\n";
  }
  // The message gets one line per missing file and is appended to, so it must come in empty.
  return missing.empty();
}

// The message of a link file that cannot be used; errno is the reading's.
std::string linkFileText(int code, const plat::SystemPath& file) {
  const std::string path = file.shown();
  switch (code) {
    case kLinkCannotOpen:
      if (errno == EFBIG) return "Le fichier \"" + path + "\" est trop grand pour un fichier de liaison.";
      return "Ouverture du fichier \"" + path + "\" impossible (" + plat::systemErrorText(errno) + ").";
    case kLinkBadContent:
      return "Le fichier \"" + path + "\" n'est pas un fichier de liaison valide.";
    default:
      return "Erreur de lecture du fichier \"" + path + "\".";
  }
}

}  // namespace

namespace {

Computation computeLinkFileOrThrow(const plat::SystemPath& kernelProgram, const plat::SystemPath& dataDirectory,
                                   const plat::SystemPath& linkPath, std::string& message) {
  Link link;
  // Cleared first because linkFileText reads errno after a failed load, and a value left by an
  // earlier call would give a false reason.
  errno = 0;
  const int code = link.load(linkPath);
  if (code != kLinkOk) {
    message = linkFileText(code, linkPath);
    return Computation::linkUnreadable;
  }
  if (!loadAllCatalogues(dataDirectory, message)) {
    return Computation::linkIncomplete;
  }
  const int missing = link.validate();
  if (missing != 0) {
    message = missingDataText(missing);
    return Computation::linkIncomplete;
  }
  std::ostringstream input;
  if (writeKernelInput(input, link, currentIR5Database(), &message) != 0) {
    return Computation::inputRefused;
  }
  // The kernel is started from its own directory, so its path must not be relative.
  const plat::SystemPath program = plat::absolutePath(kernelProgram);
  const plat::SystemPath kernelDirectory = program.directory();
  const int timeLimit = kernelTimeLimitOf(IniFile(kernelDirectory.joined(plat::SystemPath::fromText("brak.ini"))));
  const KernelRun run = runKernel(program, kernelDirectory, input.str(), kKernelOutputLimit, timeLimit);
  // The order matters: the output is parsed only for a kernel that started and ended within its
  // time.
  if (!run.started) {
    message = run.error;
    return Computation::kernelNotStarted;
  }
  if (run.timedOut) {
    message = kernelTimeLimitText(timeLimit);
    return Computation::kernelFailed;
  }
  KernelOutputReader reader;
  reader.take(run.output);
  // The reader gets the exit status, signal and cut flag with the text, so the result depends on
  // how the kernel ended as well as on what it printed.
  const KernelAnswer answer = reader.finish(KernelEnd{run.exitStatus, run.signalNumber, run.outputCut}, link);
  if (answer.result != Computation::done) {
    message = answer.message;
    return answer.result;
  }
  errno = 0;
  if (link.save(linkPath) != kLinkOk) {
    // Copied at once, since building the message makes calls that may change errno. Zero means no
    // system reason is known, and the parenthesis is then left out.
    const int reason = errno;
    // The literal is split after \xE9 because the c that follows is itself a hexadecimal digit and
    // would be taken into the escape.
    message =
        "Erreur d'\xE9"
        "criture du fichier \"" +
        linkPath.shown() + "\"" +
        (reason != 0 ? std::string(" (") + plat::systemErrorText(reason) + ")" : std::string()) + ".";
    return Computation::notSaved;
  }
  return Computation::done;
}

}  // namespace

Computation computeLinkFile(const plat::SystemPath& kernelProgram, const plat::SystemPath& dataDirectory,
                            const plat::SystemPath& linkPath, std::string& message) {
  message.clear();
  try {
    return computeLinkFileOrThrow(kernelProgram, dataDirectory, linkPath, message);
  } catch (const std::bad_alloc&) {
    // The file is written last, through a temporary: it is still as it was.
    message = "M\xE9moire insuffisante";
    return Computation::outOfMemory;
  }
}
