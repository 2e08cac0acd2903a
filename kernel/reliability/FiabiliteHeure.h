#pragma once
// Reliability of the link's frequencies for one hour: the highest whole probability between
// 30 and 95 percent at which a frequency lies between the link's LUF and MUF.

#include <functional>

namespace kernel {

// The link's band at one probability for the hour being studied.
struct BandeLiaison {
  double luf_mhz = 1.0e20;  // lowest LUF over the ground wave and the sky-wave modes
  double muf_mhz = 0.0;     // highest MUF
};

// fiabiliteHoraire for the hour: the band at a probability in percent.
using BandeALaProbabilite = std::function<BandeLiaison(int probabilite)>;

// What the path study already gives for the hour, by the link's probability slots.
struct BandesConnues {
  const int* probabilites = nullptr;  // percent, increasing
  const double* muf_mhz = nullptr;    // MUF by probability slot (0.0: missing)
  const double* luf_mhz = nullptr;    // LUF by probability slot (0.0: missing)
  int nombre = 0;
};

// Fills fiabilite[i] (percent: 0 below 30 %, 95 for 95 % and more) for every frequency,
// asking bande only where the known bands do not settle it, halving the interval of
// probabilities.
void fiabiliteHeure(const BandesConnues& connues, const double* frequences_mhz, int nombreFrequences,
                    const BandeALaProbabilite& bande, int* fiabilite);

}  // namespace kernel
