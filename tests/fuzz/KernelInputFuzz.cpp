// The kernel's input text: the head, then links until the last one or the first fault.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "kernel/run/erreur.h"
#include "kernel/text/InputText.h"
#include "kernel/text/lectureFichierEntree.h"

#include <sstream>

HLV_FUZZ_TARGET(KernelInput) {
  std::istringstream in(fuzz::text(data, size));
  kernel::InputText text(in, "stdin");
  kernel::parametresLiaison link;
  try {
    kernel::lectureEnTete(text, link);
    do {
      kernel::lectureFichierEntree(text, link);
    } while (!link.derniereLiaison);
  } catch (const kernel::KernelError&) {}
  return 0;
}
