#include "zamvistra/display/support/ZamSerial.h"

std::uint64_t ZamNextSerial() {
  // One thread draws the interface; 64 bits do not wrap in a program's run.
  static std::uint64_t last = 0;
  return ++last;
}
