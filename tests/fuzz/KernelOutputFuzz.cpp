// The kernel's whole output as the windowed program reads it: whole (the headless
// calculation) and in chunks as the progress dialog gets it from its pipe, with the
// progress lines moving the gauge, the error record giving its code and the results read
// into a link. The first byte chooses the exit status and the chunk size.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "GUI/results/KernelOutputLines.h"
#include "GUI/results/ProgressStep.h"
#include "model/KernelAnswer.h"
#include "model/KernelResultParser.h"
#include "model/Link.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace {

// The dialog's reading: whole lines as they come, the gauge step kept in its range, the
// rest after "#40" read as results.
void readInChunks(const std::string& output, std::size_t chunk, int exitStatus) {
  KernelOutputLines lines;
  std::string results;
  bool inResults = false;
  int step = 0;
  int records = 0;
  for (std::size_t at = 0; at < output.size(); at += chunk) {
    const std::string piece = output.substr(at, chunk);
    if (inResults) {
      results += piece;
      continue;
    }
    lines.append(piece);
    std::string line;
    while (!inResults && lines.next(line)) {
      if (line.size() > KernelOutputLines::kLongestLine) std::abort();
      if (line == "#40") {
        inResults = true;
        results = lines.takeRest();
      } else if (line == "#50") {
        ++records;
      } else {
        step = nextProgressStep(line, step);
        if (step < 0 || step > 70) std::abort();  // a number read is at most 40
        errorRecordCode(line, exitStatus);
      }
    }
  }
  if (inResults) {
    std::istringstream text(results);
    Link link;
    readResults(text, link);
    hasEndRecord(results);
  }
}

}  // namespace

HLV_FUZZ_TARGET(KernelOutput) {
  if (size == 0) return 0;
  const int exitStatus = data[0] % 4 == 0 ? 0 : data[0] % 4 == 1 ? 1 : data[0];
  const std::size_t chunk = 1 + data[0] % 64;
  const std::string output = fuzz::text(data + 1, size - 1);
  Link link;
  const KernelAnswer answer = readKernelOutput(output, exitStatus, link);
  // A success always had whole results and the end record.
  if (answer.result == Computation::done && (exitStatus != 0 || !hasEndRecord(output))) std::abort();
  readInChunks(output, chunk, exitStatus);
  return 0;
}
