// The station catalogue.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "model/StationList.h"

// Loads the input as a StationList; what was loaded goes unchecked.
HLV_FUZZ_TARGET(StationCatalogue) {
  fuzz::loadCountedCatalogue<StationList>(data, size, ".sta");
  return 0;
}
