#pragma once

#include "kernel/ionosphere/Absorption.h"
#include "kernel/ionosphere/IonoPointControle.h"
#include "kernel/skywave/CHEMIN.h"
#include "kernel/skywave/MemoChemins.h"

#include <memory>

namespace kernel {

struct KernelState;

// One sky-wave path of the link made ready for CHEMIN: the ionosphere at its
// reflection points, its absorption at every computed hour, the antenna gains
// at its elevation and its E-layer screening, for the link's probabilities.
class CheminCiel {
 public:
  //   etat        the link (parameters, maps, antennas)
  //   geometrie   the mode's control points on the (short or long) path
  //   chemin      path number 1..25 = row of the mode table
  //   longueur_km the path length the mode covers
  CheminCiel(const KernelState& etat, const GeometrieMode& geometrie, int chemin, double longueur_km);

  CheminCiel(const CheminCiel&) = delete;
  CheminCiel& operator=(const CheminCiel&) = delete;

  const ModeEtudie& mode() const { return mode_; }
  const IonoMode& ionosphere() const { return *iono_; }

 private:
  std::unique_ptr<IonoMode> iono_;
  int premiereHeure_;
  int heures_;                                    // the link's hours, from premiereHeure_
  std::unique_ptr<AbsorptionMode[]> absorption_;  // by hour of the link
  // The absorption term at the searches' grid frequencies by hour of the link, probability
  // slot and grid point (NaN until asked): every search of every hour starts from the grid,
  // and a link searches each mode's band at least twice (its LUF, its 100-dB frequency).
  std::unique_ptr<double[]> grille_;
  ModeEtudie mode_;
};

// The medians of path chemin over geometrie at hour h (its absorption and E-layer screening):
// taken from the link's memo when the path study computed them for this geometry and hour.
MedianesChemin medianesChemin(const KernelState& etat, const GeometrieMode& geometrie, int chemin, double longueur_km,
                              int h);

// The antenna gains of the link at the mode's elevation and the losses of its ground
// reflections, into mode, each kept per frequency.
void valeursParFrequence(const KernelState& etat, const GeometrieMode& geometrie, int chemin, ModeEtudie& mode);

// CHEMIN for path `chemin` of the link in `etat`: prepares the path, evaluates it and
// merges it into etat.horaires (debug lines to etat.debug with option "D").
void CHEMIN(KernelState& etat, const BruitLiaison& bruit, const GeometrieMode& geometrie, int chemin,
            double longueur_km, EtatEtude& etude);

}  // namespace kernel
