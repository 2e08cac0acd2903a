#pragma once
// The sky-wave paths of a link for the reliability study: the geometry of every path the
// study uses, taken from the path study where it built the same path, else built when first
// asked for; per hour what does not depend on the probability (the maps at the reflection
// points, the absorption indices, the E-layer screening), which the path study computed for
// its paths and hours; then the MUF and LUF of a path at any probability of that hour.

#include "kernel/geometry/GeometrieMode.h"
#include "kernel/geometry/TableModes.h"
#include "kernel/noise/BruitLiaison.h"
#include "kernel/reliability/FiabiliteHeure.h"
#include "kernel/skywave/MemoChemins.h"

#include <memory>

namespace kernel {

struct KernelState;

class CheminsFiabilite {
 public:
  // etat is the link (its parameters, maps and antennas); it is borrowed for the calls to
  // bande, which evaluate one probability and hour at a time.
  CheminsFiabilite(KernelState& etat, const BruitLiaison& bruit);
  ~CheminsFiabilite();

  CheminsFiabilite(const CheminsFiabilite&) = delete;
  CheminsFiabilite& operator=(const CheminsFiabilite&) = delete;

  // Path 1..25 at an hour and a probability in percent: its mode MUF from the ionosphere
  // and its LUF where its signal-to-noise ratio reaches the required one. False when the
  // path is not used: elevation below the link's minimum, length outside its window, the
  // long-path modes 24 and 25 on links of 16000 km and less.
  bool bande(int chemin, int heure, int probabilite, BandeLiaison& bande);

 private:
  struct Chemin;
  Chemin& construit(int chemin);
  void prepareHeure(Chemin& c, int heure);

  KernelState& etat_;
  const BruitLiaison& bruit_;
  std::unique_ptr<MemoChemins> memoPropre_;  // without a link's memo (a study run alone)
  MemoChemins& memo_;
  std::unique_ptr<std::unique_ptr<Chemin>[]> chemins_;
};

}  // namespace kernel
