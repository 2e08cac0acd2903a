// kernel_data: makes the kernel's data directory from the public coefficient sources.
// Usage: kernel_data <source directory> <data directory>

#include "tools/KernelDataConverter.h"
#include "tools/SourceError.h"

#include <iostream>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: kernel_data <source directory> <data directory>\n";
    return 2;
  }
  try {
    kerneldata::KernelDataConverter(argv[1], argv[2]).run();
  } catch (const std::exception& error) {
    std::cerr << "kernel_data: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
