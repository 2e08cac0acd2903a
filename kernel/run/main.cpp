/*
 * Prepares the process's memory, streams and arguments, then returns runOmbrel's status as the
 * exit code.
 */
#include "platform/HugePages.h"
#include "kernel/run/Ombrel.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  void* zeroedState = plat::startHeapOnHugePages(kernel::kernelStateBytes());
  std::ios::sync_with_stdio(false);
  kernel::RunEnvironment environment = kernel::RunEnvironment::system();
  environment.zeroedState = zeroedState;
  // Skips the program name, which requires argc to be at least 1.
  std::vector<std::string> args(argv + 1, argv + argc);
  return kernel::runOmbrel(args, std::cin, std::cout, environment);
}
