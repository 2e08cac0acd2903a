#pragma once
// The noise at a link's receiver for any frequency, probability and hour, as the receiver
// noise chain gives it, with what depends on the frequency alone (man-made and galactic noise,
// the median atmospheric noise and its spreads of the blocks an hour uses) kept per frequency,
// and each value given kept per frequency, hour and probability: the searches of the path and
// reliability studies ask again and again for the same few frequencies, every mode of an hour
// starting from the same grid.

#include "kernel/noise/BruitAtmospherique.h"
#include "kernel/noise/BruitRecepteur.h"

#include <memory>

namespace kernel {

struct KernelState;
struct parametresLiaison;

class BruitLiaison {
 public:
  BruitLiaison(char categorie, double longitude_rad, double largeurBande_hz, const BruitAtmospherique& bruit);
  // The receiver, its noise category and the bandwidth of the link.
  BruitLiaison(const parametresLiaison& liaison, const BruitAtmospherique& bruit);
  ~BruitLiaison();

  BruitLiaison(const BruitLiaison&) = delete;
  BruitLiaison& operator=(const BruitLiaison&) = delete;

  // The noise at the receiver as a field strength, dB above 1 uV/m: bruitRecepteur's value.
  double bruit(int probabilite, int heure, double f_mhz) const;

  // Values kept by frequency, hour and probability, in a table of fixed size (the later of two
  // that share a place replaces the earlier): a table that grew with every value a long link
  // asks for would touch hundreds of pages, each costing more than the values it saves.
  static constexpr int kValeursGardees = 2048;

  const BruitAtmospherique& atmospherique() const { return bruit_; }

 private:
  struct Frequence;
  struct Valeur;
  struct Memoire;
  Frequence& frequence(double f_mhz) const;
  double bloc(Frequence& f, int b, int probabilite) const;
  double calcule(int probabilite, int heure, double f_mhz) const;
  BlocsHeure heure(int heure) const;
  double ecart(int probabilite) const;

  char categorie_;
  double longitude_rad_;
  double largeurLog_db_;
  const BruitAtmospherique& bruit_;
  std::unique_ptr<Memoire> memoire_;
};

// The link's receiver noise: the one both studies share while a link is computed, else one of
// the study's own, made in `propre`.
const BruitLiaison& bruitDeLaLiaison(const KernelState& etat, std::unique_ptr<BruitLiaison>& propre);

}  // namespace kernel
