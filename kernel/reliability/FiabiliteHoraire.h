#pragma once
// The link's LUF and MUF at any probability for one hour, over the ground wave and the
// sky-wave paths, and the reliability study that asks for them.

#include "kernel/geometry/TableModes.h"
#include "kernel/reliability/FiabiliteHeure.h"
#include "kernel/run/parametresLiaison.h"

#include <functional>

namespace kernel {

class OndeSolLiaison;
class TraceOutput;
struct resultatsHoraires;

// The MUF and LUF of sky-wave path 1..kDernierModeEtudie (the mode of that number) at an hour
// and a probability in percent; false when the path is not used for this link (elevation below
// the minimum, distance outside its window, the long-path modes 24 and 25 on links of 16000 km
// and less).
using BandeChemin = std::function<bool(int chemin, int heure, int probabilite, BandeLiaison& bande)>;

// fiabiliteHoraire: the lowest LUF and highest MUF of the open paths (the ground wave when
// ondeSol is given). With the ground flag only the first path counts.
BandeLiaison fiabiliteHoraire(int heure, int probabilite, const parametresLiaison& liaison,
                              const OndeSolLiaison* ondeSol, const BandeChemin& cheminCiel);

// etudeFiabilite over explicit parts: progress lines to trace, reliability of every frequency
// and hour to compute into resultats.fiabilite.
void etudeFiabilite(const parametresLiaison& liaison, resultatsHoraires& resultats, TraceOutput& trace,
                    const OndeSolLiaison* ondeSol, const BandeChemin& cheminCiel);

}  // namespace kernel
