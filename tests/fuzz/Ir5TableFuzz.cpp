// The table of IR5 solar indices.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "model/IR5Table.h"

HLV_FUZZ_TARGET(Ir5Table) {
  fuzz::loadCountedCatalogue<IR5Table>(data, size, ".ir5");
  return 0;
}
