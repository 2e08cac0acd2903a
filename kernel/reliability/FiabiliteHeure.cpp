/*
 * Finds the reliability of each frequency by narrowing a bracket of probabilities, one end where
 * the frequency lies inside the link's band and the other where it lies outside. The bands already
 * known narrow the bracket first, then the bands at 30 and 95 percent where that side is still
 * open, then halving. A band asked for one frequency is applied to the later unsettled ones too,
 * so they often need few calls or none. The search relies on the band shrinking as the probability
 * rises.
 */
#include "kernel/reliability/FiabiliteHeure.h"

#include "kernel/run/KernelConstants.h"

#include <algorithm>

namespace kernel {

namespace {

// Lies outside the percentages, so the caller's output array can also serve as the record of what
// is settled.
constexpr int kNonReglee = -1;
constexpr int kProbabiliteBasse = 30;
constexpr int kProbabiliteHaute = 95;
constexpr double kMargeConnue_mhz = 0.001;  // margin against the path study's band
constexpr double kMargeMuf_mhz = 0.00001;   // margin above a computed MUF

// One frequency's state: inside the band at probaMin, outside at probaMax.
struct Encadrement {
  // The starting values 0 and 100 also mean that no band has been applied on that side, which is
  // how regler decides whether to ask for 30 and 95.
  int probaMin = 0;
  int probaMax = 100;
};

class Etude {
 public:
  Etude(const double* frequences, int nombre, int* fiabilite)
      : frequences_(frequences), nombre_(nombre), fiabilite_(fiabilite) {
    std::fill(fiabilite_, fiabilite_ + nombre_, kNonReglee);
  }

  void regler(int i, const BandesConnues& connues, const BandeALaProbabilite& bande) {
    if (depuisLesBandesConnues(i, connues)) return;
    Encadrement& e = encadrement_[i];
    if (e.probaMin == 0) {
      const BandeLiaison b = bande(kProbabiliteBasse);
      // Starts at i itself, so this also updates e, the bracket of the frequency being settled.
      pourLesSuivantes(i, [&](int j) {
        encadrement_[j].probaMin = std::max(encadrement_[j].probaMin, kProbabiliteBasse);
        if (frequences_[j] < b.luf_mhz || frequences_[j] > b.muf_mhz) fiabilite_[j] = 0;
      });
    }
    if (fiabilite_[i] != kNonReglee) return;
    if (e.probaMax == 100) {
      const BandeLiaison b = bande(kProbabiliteHaute);
      pourLesSuivantes(i, [&](int j) {
        encadrement_[j].probaMax = std::min(encadrement_[j].probaMax, kProbabiliteHaute);
        if (b.luf_mhz <= frequences_[j] && frequences_[j] <= b.muf_mhz) {
          fiabilite_[j] = kProbabiliteHaute;
        }
      });
    }
    if (fiabilite_[i] != kNonReglee) return;
    // Inside at 50 and outside at 90, with a true limit of 72: 70 is inside, 80 and 75 outside, 72
    // inside, 73 outside. The bracket is then 72 to 73 and the lower end is the result.
    while (e.probaMax - e.probaMin > 1) {
      const int p = e.probaMin + (e.probaMax - e.probaMin) / 2;
      const BandeLiaison b = bande(p);
      pourLesSuivantes(i, [&](int j) {
        Encadrement& ej = encadrement_[j];
        if (frequences_[j] < b.luf_mhz || frequences_[j] > b.muf_mhz + kMargeMuf_mhz) {
          ej.probaMax = std::min(ej.probaMax, p);
        } else {
          ej.probaMin = std::max(ej.probaMin, p);
        }
      });
    }
    fiabilite_[i] = e.probaMin;
  }

 private:
  // The link's own probabilities; true when they settle frequency i.
  bool depuisLesBandesConnues(int i, const BandesConnues& connues) {
    Encadrement& e = encadrement_[i];
    const double f = frequences_[i];
    for (int k = 0; k < connues.nombre; ++k) {
      const int p = connues.probabilites[k];
      // A missing band says nothing about the frequency and is skipped, except at 30 percent,
      // where it settles the reliability at 0.
      if (connues.muf_mhz[k] == 0.0 || connues.luf_mhz[k] == 0.0) {
        if (p != kProbabiliteBasse) continue;
        fiabilite_[i] = 0;
        return true;
      }
      if (f < connues.luf_mhz[k] - kMargeConnue_mhz || f > connues.muf_mhz[k] + kMargeConnue_mhz) {
        e.probaMax = std::min(e.probaMax, p);
      } else {
        e.probaMin = std::max(e.probaMin, p);
      }
      if (e.probaMin == kProbabiliteHaute) {
        fiabilite_[i] = kProbabiliteHaute;
        return true;
      }
      if (e.probaMax == kProbabiliteBasse) {
        fiabilite_[i] = 0;
        return true;
      }
    }
    return false;
  }

  // Frequency i and every later one not yet settled.
  template <typename Action>
  void pourLesSuivantes(int i, Action action) {
    for (int j = i; j < nombre_; ++j) {
      if (fiabilite_[j] == kNonReglee) action(j);
    }
  }

  const double* frequences_;
  int nombre_;
  int* fiabilite_;
  Encadrement encadrement_[kFrequencySlots];
};

}  // namespace

void fiabiliteHeure(const BandesConnues& connues, const double* frequences_mhz, int nombreFrequences,
                    const BandeALaProbabilite& bande, int* fiabilite) {
  // Keeps the index within encadrement_ and turns a negative count into no work; output entries
  // past the clamped count are left untouched.
  nombreFrequences = std::clamp(nombreFrequences, 0, kFrequencySlots);
  Etude etude(frequences_mhz, nombreFrequences, fiabilite);
  for (int i = 0; i < nombreFrequences; ++i) {
    if (fiabilite[i] == kNonReglee) etude.regler(i, connues, bande);
  }
}

}  // namespace kernel
