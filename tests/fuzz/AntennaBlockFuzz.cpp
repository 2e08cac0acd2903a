// One antenna block of the kernel. The first byte chooses the station, the section's
// kind, the link's length and direction; the rest is the block.
#include "FuzzInput.h"
#include "FuzzTarget.h"
#include "kernel/run/erreur.h"
#include "kernel/text/readAnt.h"

#include <sstream>

HLV_FUZZ_TARGET(AntennaBlock) {
  if (size == 0) return 0;
  const std::uint8_t choice = data[0];
  kernel::AntennaBlock block;
  block.numeroSession = "S001";
  block.nomFichier = "stdin";
  block.emission = (choice & 1) != 0;
  block.mesuree = (choice & 2) != 0;
  block.distance_km = (choice & 4) != 0 ? 15000.0 : 3000.0;
  block.orientationRelative_rad = ((choice >> 3) - 16) * 0.2;
  std::istringstream in(fuzz::text(data + 1, size - 1));
  kernel::InputText text(in, "stdin");
  kernel::descriptionAntenne antenna;
  try {
    kernel::readAnt(text, block, antenna);
  } catch (const kernel::KernelError&) {}
  return 0;
}
