// The kernel's whole output as the windowed program reads it, through its one reader:
// whole (the calculation without windows) and in pieces as the progress dialog gets it
// from its pipe, with the progress lines moving the gauge. Both readings must give the
// same events and the same answer. The first byte chooses the exit status and the size
// of the pieces.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "GUI/results/ProgressStep.h"
#include "model/KernelOutputReader.h"
#include "model/Link.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Reading {
  std::vector<std::string> events;
  KernelAnswer answer;
  int valid = 0;
};

Reading read(const std::string& output, std::size_t piece, int exitStatus) {
  KernelOutputReader reader;
  Reading reading;
  int step = 0;
  for (std::size_t at = 0; at < output.size(); at += piece) {
    reader.take(output.substr(at, piece));
    KernelOutputEvent event;
    std::string text;
    while (reader.next(event, text)) {
      if (text.size() > KernelOutputLines::kLongestLine) std::abort();
      if (event == KernelOutputEvent::phase) {
        step = nextProgressStep(text, step);
        if (step < 0 || step > 70) std::abort();  // a number read is at most 40
      }
      reading.events.push_back(std::to_string(int(event)) + text);
    }
  }
  Link link;
  reading.answer = reader.finish(KernelEnd{exitStatus, 0, false}, link);
  reading.valid = link.resultsValid();
  return reading;
}

}  // namespace

HLV_FUZZ_TARGET(KernelOutput) {
  if (size == 0) return 0;
  const int exitStatus = data[0] % 4 == 0 ? 0 : data[0] % 4 == 1 ? 1 : data[0];
  const std::size_t piece = 1 + data[0] % 64;
  const std::string output = fuzz::text(data + 1, size - 1);
  const Reading whole = read(output, output.size() + 1, exitStatus);
  // A success always had whole results and the end record.
  if (whole.answer.result == Computation::done && (exitStatus != 0 || !hasEndRecord(output) || whole.valid != 1))
    std::abort();
  const Reading pieces = read(output, piece, exitStatus);
  if (pieces.events != whole.events || pieces.answer.result != whole.answer.result ||
      pieces.answer.message != whole.answer.message || pieces.valid != whole.valid)
    std::abort();
  return 0;
}
