/*
 * Gathers what the reliability study needs from the run's state: the noise, the ground wave if the
 * link has one, and the sky-wave paths. The longer overload then works on these and the hourly
 * results.
 */
#include "kernel/reliability/etudeFiabilite.h"

#include "kernel/groundwave/OndeSolLiaison.h"
#include "kernel/noise/BruitLiaison.h"
#include "kernel/reliability/CheminsFiabilite.h"
#include "kernel/reliability/FiabiliteHoraire.h"
#include "kernel/run/KernelState.h"

#include <memory>

namespace kernel {

void etudeFiabilite(KernelState& etat) {
  const parametresLiaison& l = etat.liaison;
  // The month's noise as the path study loaded it, and what that study kept of it.
  std::unique_ptr<BruitLiaison> bruitPropre;
  // Comes first, since the ground wave and the paths both take this noise.
  const BruitLiaison& bruit = bruitDeLaLiaison(etat, bruitPropre);
  std::unique_ptr<OndeSolLiaison> ondePropre;
  const OndeSolLiaison* onde = l.ondeSol ? &ondeSolDeLaLiaison(etat, bruit, ondePropre) : nullptr;
  CheminsFiabilite chemins(etat, bruit);
  // The extra arguments select the other overload, so this is no recursion; a null onde means no
  // ground wave.
  etudeFiabilite(l, etat.horaires, *etat.trace, onde,
                 [&chemins](int chemin, int heure, int probabilite, BandeLiaison& bande) {
                   return chemins.bande(chemin, heure, probabilite, bande);
                 });
}

}  // namespace kernel
