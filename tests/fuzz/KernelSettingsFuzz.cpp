// The kernel's settings file ("noyauPath=", with "$NAME" taken from the environment).
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "kernel/run/erreur.h"
#include "kernel/run/setup.h"

HLV_FUZZ_TARGET(KernelSettings) {
  static fuzz::ScratchFile file(".ini");
  try {
    kernel::setup(file.write(fuzz::text(data, size)), [](const char*) { return "/kernel"; });
  } catch (const kernel::KernelError&) {}
  return 0;
}
