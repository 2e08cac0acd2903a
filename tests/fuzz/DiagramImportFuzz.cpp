// The text import of a measured antenna diagram.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "model/MeasuredAntenna.h"

#include <sstream>

HLV_FUZZ_TARGET(DiagramImport) {
  std::istringstream in(fuzz::text(data, size));
  MeasuredAntenna antenna;
  antenna.importText(in);
  return 0;
}
