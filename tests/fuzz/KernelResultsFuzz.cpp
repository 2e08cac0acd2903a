// The kernel's result text, as the windowed program parses it into a link.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "model/KernelResultParser.h"
#include "model/Link.h"

#include <sstream>

HLV_FUZZ_TARGET(KernelResults) {
  std::istringstream in(fuzz::text(data, size));
  Link link;
  readResults(in, link);
  return 0;
}
