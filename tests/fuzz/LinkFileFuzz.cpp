// A link file (".lsn"), then the kernel input text the link gives.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "model/Link.h"

#include <sstream>

HLV_FUZZ_TARGET(LinkFile) {
  std::istringstream in(fuzz::text(data, size));
  Link link;
  link.read(in);
  return 0;
}
