#pragma once

#include "kernel/geometry/GeometrieMode.h"
#include "kernel/geometry/GeometrieSaut.h"
#include "kernel/run/KernelConstants.h"
#include "kernel/text/ModeName.h"

namespace kernel {

// Working tables of the path study of one link, kept across its paths.
// Indices: frequency slot i (slot nombreFrequences is the extra one at each
// mode's own MUF), probability slot k, hour h.
struct EtatEtude {
  bool ouvertureMode[kMaxProbabilities][kHours] = {};   // some mode was open (LUF below MUF)
  double mufRepli_mhz[kMaxProbabilities][kHours] = {};  // fallback MUF when no mode opens
  double lufRepli_mhz[kMaxProbabilities][kHours] = {};  // its LUF
  ModeName mufRepliMode[kMaxProbabilities][kHours] = {};
  ModeName lufRepliMode[kMaxProbabilities][kHours] = {};
  // Noise at each link frequency. Written for the link's own slots before they are read, and
  // left as allocated elsewhere: clearing it would write 54 KB for a link of one hour.
  double bruitHoraire_db[kFrequencySlots][kMaxProbabilities][kHours];
  // The first searches of the hops of the mode being studied, one per reflection point; each
  // mode starts them again. Kept here rather than on the stack, whose 30 KB of fresh pages
  // would each cost a page fault.
  RechercheSaut recherchesSaut[kMaxPointsReflexion];
};

}  // namespace kernel
