#pragma once

namespace kernel {

// Values of a parabolic layer at one vertical frequency, for a hop of
// angular range theta_rad.
struct ValeursReflexion {
  double obliqueFrequency_mhz = 0.0;  // fob: the oblique frequency reflected at this height; 0 when none
  double virtualHeight_km = 0.0;      // h'
  double trueHeight_km = 0.0;         // hr
};

// Parabolic layer of critical frequency fc_mhz, base height h0_km and
// semi-thickness ym_km, sounded at the vertical frequency fv_mhz.
ValeursReflexion hauteurReflexion(double fv_mhz, double fc_mhz, double h0_km, double ym_km, double theta_rad);

constexpr int kPointsFenetreSaut = 5;  // vertical frequencies sampled in each window of a search
constexpr int kPassesMaxSaut = 60;     // each pass narrows the window; far more than ever needed

// A vertical frequency sampled by a search, with the layer's values there.
struct EchantillonSaut {
  double fv_mhz;
  ValeursReflexion values;
};

constexpr int kEchantillonsGardes = 64;  // a hop's kept samples: its searches sample some 20 to 60

// The first search of one hop (the highest oblique frequency it carries), kept pass by pass
// as far as the frequencies asked so far needed: it runs the same way for every frequency
// whose window starts the same, that is every frequency at or above the layer's critical
// frequency, and only stops earlier for a lower one. With it, the layer's values at the
// vertical frequencies the hop's searches sampled (the first search and the second, which
// finds a frequency's height, share many of them, as do the second searches of frequencies
// stopped by the same pass), by a hash of the frequency; one that another pushed out is
// computed again. Its passes and samples are not cleared at construction: only those made
// are read, and the kept samples are emptied when the record takes another layer or angle.
struct RechercheSaut {
  RechercheSaut() {}  // NOLINT: the passes stay untouched until made

  struct Passe {
    double fob_mhz, fv_mhz, hauteur_km;  // the best point after the pass
    double low_mhz;                      // the lower end of the pass's window
  };
  bool valide = false;
  // The hop searched: its layer, its angle and the first window's upper end.
  double fc_mhz = 0.0, h0_km = 0.0, ym_km = 0.0, theta_rad = 0.0, high_mhz = 0.0;
  int passes = 0;
  bool finie = false;                    // the window narrowed to its end, or the passes ran out
  double low_mhz = 0.0, haut_mhz = 0.0;  // the window of the next pass
  double bestFob_mhz = 0.0, bestFv_mhz = 0.0, bestHeight_km = 0.0;
  EchantillonSaut samples[kPointsFenetreSaut];
  Passe passe[kPassesMaxSaut];
  EchantillonSaut gardes[kEchantillonsGardes];  // fv_mhz 0: empty (no search samples below 0.1 MHz)
};

// Group delay in seconds of one hop of range hopRange_km carrying f_mhz by a
// parabolic layer (fc_mhz, h0_km, ym_km), for a ray leaving at elevation_deg. The hop's first
// search and sampled values are kept in recherche when one is given, which a call for another
// hop starts again.
double geometrieSaut(double f_mhz, double fc_mhz, double h0_km, double ym_km, double hopRange_km, double elevation_deg,
                     RechercheSaut* recherche = nullptr);

}  // namespace kernel
