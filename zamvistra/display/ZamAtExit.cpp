/*
 * Gathers exit functions in a heap list made on first use, and hands the run-time library a single
 * routine that calls them, frees the list and only then clears the block allocator.
 */
#include "zamvistra/display/ZamAtExit.h"

#include "zamvistra/display/ZamBlockAllocator.h"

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
  ZamBlockAllocator::clearInstance();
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
  // A function added twice keeps its first place in the order.
  if (std::find(cleanUps->begin(), cleanUps->end(), function) == cleanUps->end()) cleanUps->push_back(function);
}
