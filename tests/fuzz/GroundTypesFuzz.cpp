// The list of ground types.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "model/GroundTypeList.h"

HLV_FUZZ_TARGET(GroundTypes) {
  static fuzz::ScratchFile file(".sol");
  GroundTypeList list(plat::SystemPath::fromText(file.write(fuzz::text(data, size))));
  return 0;
}
