#include "zamvistra/display/internal/ZamAtExit.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

std::vector<ZamExitFunction>* cleanUps = nullptr;

void runExitRoutine() {
  if (cleanUps != nullptr) {
    // A clean-up may add another: walk by index.
    for (size_t i = 0; i < cleanUps->size(); ++i) (*cleanUps)[i]();
    delete cleanUps;
    cleanUps = nullptr;
  }
  // The small-block allocator is left whole: the windows still up at exit keep their
  // lists and properties in it, and what those point to must stay reachable until the
  // process's end takes it all back (else a leak checker reports all of it).
}

}  // namespace

void ZamRegisterExitRoutine() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  std::atexit(runExitRoutine);
}

void ZamAtExit(ZamExitFunction function) {
  ZamRegisterExitRoutine();
  if (cleanUps == nullptr) cleanUps = new std::vector<ZamExitFunction>;
  if (std::find(cleanUps->begin(), cleanUps->end(), function) == cleanUps->end()) cleanUps->push_back(function);
}
