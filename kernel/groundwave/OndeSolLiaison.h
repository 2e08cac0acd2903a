#pragma once
// The ground wave of one link (path 0 of the path study): its reference points once per link,
// its values at any frequency, probability and hour, the search of its limit per probability
// and hour, and its entry into the link's results.

#include "kernel/groundwave/ChampOndeSol.h"
#include "kernel/groundwave/EtudeOndeSol.h"
#include "kernel/groundwave/LimiteOndeSol.h"
#include "kernel/noise/BruitLiaison.h"
#include "kernel/run/parametresLiaison.h"

#include <functional>
#include <memory>
#include <ostream>

namespace kernel {

struct KernelState;

// Gain in dB of one antenna at elevation 0 and a frequency in MHz (short-path direction).
using GainHorizontal = std::function<double(double frequence_mhz)>;

class OndeSolLiaison {
 public:
  OndeSolLiaison(const parametresLiaison& liaison, const BruitLiaison& bruit, GainHorizontal gainEmission,
                 GainHorizontal gainReception);

  // Noise at the receiver, dB(uV/m), at a probability in percent and an hour.
  double bruit(double frequence_mhz, int probabilite, int heure) const;
  // ondeSolSB with the noise given, or computed for the probability and hour.
  ValeursOndeSol valeurs(double frequence_mhz, double bruit_db) const;
  ValeursOndeSol valeurs(double frequence_mhz, int probabilite, int heure) const;
  // ondeSolFiabilite: the band the ground wave carries at a probability in percent and hour.
  LimitesOndeSol limites(int probabilite, int heure) const;

  // The limit of every probability slot and hour to compute; method 'A' searches once (its
  // loss depends on neither) and copies the result.
  void rechercheLimites();
  double limite(int slotProbabilite, int heure) const { return limite_mhz_[slotProbabilite][heure]; }

  // etudeOndeSol, entry kind 1: the limit as a link MUF/LUF candidate.
  void candidat(int slotProbabilite, int heure, resultatsHoraires& resultats, EtatEtude& etat) const;
  // etudeOndeSol, entry kind 0: the best mode of every link frequency up to the limit (their
  // noise from etat.bruitHoraire_db) and of the limit itself in the extra slot.
  void chemin(int slotProbabilite, int heure, resultatsHoraires& resultats, EtatEtude& etat,
              std::ostream* debug = nullptr) const;

 private:
  // The entry of kind type (0 or 1) for a probability slot and hour, without its frequencies.
  EntreeOndeSol entree(int type, int slotProbabilite, int heure) const;

  const parametresLiaison& liaison_;
  const BruitLiaison& bruit_;
  GainHorizontal gainEmission_;
  GainHorizontal gainReception_;
  PointsReference reference_;
  std::function<double(double)> perte_;  // champOndeSol of the link at a frequency, kept per frequency
  double limite_mhz_[kMaxProbabilities][kHours] = {};
};

// The ground wave of the link in etat, with its antennas' gains at elevation 0 towards the
// other station (a measured diagram in its short-path direction).
OndeSolLiaison ondeSolDeLaLiaison(const KernelState& etat, const BruitLiaison& bruit);

// The link's ground wave: the one both studies share while a link is computed, else one of the
// study's own, made in `propre`.
OndeSolLiaison& ondeSolDeLaLiaison(const KernelState& etat, const BruitLiaison& bruit,
                                   std::unique_ptr<OndeSolLiaison>& propre);

}  // namespace kernel
