/*
 * Passes the arguments after the program name and the standard streams to runOmbrel, whose result
 * becomes the exit status.
 */
#include "platform/HugePages.h"
#include "kernel/Ombrel.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  plat::startHeapOnHugePages();
  std::ios::sync_with_stdio(false);
  std::vector<std::string> args(argv + 1, argv + argc);
  return kernel::runOmbrel(args, std::cin, std::cout, kernel::RunEnvironment::system());
}
