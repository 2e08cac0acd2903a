#include "kernel/noise/BruitLiaison.h"

#include "kernel/run/KernelConstants.h"
#include "kernel/run/KernelState.h"
#include "kernel/run/parametresLiaison.h"
#include "kernel/skywave/MemoCroissant.h"
#include "kernel/skywave/MemoFrequence.h"

#include <cmath>

namespace kernel {

// What the noise needs of one frequency; each block's values are computed when an hour first
// uses that block.
struct BruitLiaison::Frequence {
  double f_mhz = -1.0;
  double lf = 0.0;           // log10 f
  double u = 0.0;            // the variable of the frequency law
  double puissanceFm = 0.0;  // power of the man-made noise in the bandwidth
  double puissanceFg = 0.0;  // power of the galactic noise
  double median_db[kNoiseBlocks] = {};
  double dessous_db[kNoiseBlocks] = {};  // spread below the median
  double dessus_db[kNoiseBlocks] = {};   // spread above
  unsigned medians = 0;                  // blocks whose median is known, one bit each
  unsigned dessous = 0;
  unsigned dessus = 0;
};

// One value given, at the place its key marks as full.
struct BruitLiaison::Valeur {
  double f_mhz;
  double bruit_db;
};

// What the link asks for again: values by frequency, hour and probability, what the noise needs
// of each frequency (a link asks for a few hundred, every one kept), the hours and the
// probabilities' deviations.
struct BruitLiaison::Memoire {
  Memoire() { frequences.reserve(kFrequencesPrevues); }
  static constexpr std::size_t kFrequencesPrevues = 256;  // room made at once: no copy as it fills
  // The keys apart from the values: only the keys are cleared (8 KB), and a value's place is
  // first written when a value is kept there, so a short link touches few of their pages.
  unsigned cles[kValeursGardees] = {};  // 1 + probability x hours + hour; 0: empty
  Valeur valeurs[kValeursGardees];
  MemoCroissant<Frequence> frequences;
  BlocsHeure heures[kHours];
  bool heureConnue[kHours] = {};
  double ecarts[101] = {};
  bool ecartConnu[101] = {};
};

BruitLiaison::BruitLiaison(char categorie, double longitude_rad, double largeurBande_hz,
                           const BruitAtmospherique& bruit)
    : categorie_(categorie),
      longitude_rad_(longitude_rad),
      largeurLog_db_(10.0 * std::log10(largeurBande_hz)),
      bruit_(bruit),
      memoire_(std::make_unique<Memoire>()) {}

BruitLiaison::BruitLiaison(const parametresLiaison& liaison, const BruitAtmospherique& bruit)
    : BruitLiaison(liaison.recepteur.categorieBruit, liaison.recepteur.longitude_rad, liaison.largeurBande_hz, bruit) {}

BruitLiaison::~BruitLiaison() = default;

BruitLiaison::Frequence& BruitLiaison::frequence(double f_mhz) const {
  const CleMemo cle = CleMemo::de(f_mhz);
  if (Frequence* connue = memoire_->frequences.trouve(cle)) return *connue;
  Frequence f;
  f.f_mhz = f_mhz;
  f.lf = std::log10(f_mhz);
  f.u = variableFrequence(f_mhz);
  f.puissanceFm = puissanceBruit(bruitArtificiel(categorie_, f_mhz), largeurLog_db_);
  f.puissanceFg = puissanceBruit(bruitGalactique(f_mhz), largeurLog_db_);
  return memoire_->frequences.garde(cle, f);
}

double BruitLiaison::bloc(Frequence& f, int b, int probabilite) const {
  const unsigned bit = 1u << b;
  if (!(f.medians & bit)) {
    f.median_db[b] = bruitAtmospheriqueMedianU(bruit_, b, f.u);
    f.medians |= bit;
  }
  if (probabilite == 50) return f.median_db[b];
  const bool dessous = probabilite < 50;
  unsigned& connus = dessous ? f.dessous : f.dessus;
  double* spread = dessous ? f.dessous_db : f.dessus_db;
  if (!(connus & bit)) {
    spread[b] = dispersionBloc(bruit_, b, probabilite, f.lf);
    connus |= bit;
  }
  return bruitAProbabilite(f.median_db[b], probabilite, spread[b], ecart(probabilite));
}

BlocsHeure BruitLiaison::heure(int h) const {
  if (h < 0 || h >= kHours) return blocsHeure(h, longitude_rad_);
  if (!memoire_->heureConnue[h]) {
    memoire_->heures[h] = blocsHeure(h, longitude_rad_);
    memoire_->heureConnue[h] = true;
  }
  return memoire_->heures[h];
}

double BruitLiaison::ecart(int p) const {
  if (p < 0 || p > 100) return ecartProbabilite(p);
  if (!memoire_->ecartConnu[p]) {
    memoire_->ecarts[p] = ecartProbabilite(p);
    memoire_->ecartConnu[p] = true;
  }
  return memoire_->ecarts[p];
}

double BruitLiaison::bruit(int probabilite, int h, double f_mhz) const {
  if (probabilite < 0 || probabilite > 100 || h < 0 || h >= kHours) return calcule(probabilite, h, f_mhz);
  const unsigned cle = 1u + static_cast<unsigned>(probabilite * kHours + h);
  const std::size_t i = caseMemo({f_mhz, static_cast<double>(cle)}, kValeursGardees);
  Valeur& v = memoire_->valeurs[i];
  if (memoire_->cles[i] != cle || v.f_mhz != f_mhz) {
    v = {f_mhz, calcule(probabilite, h, f_mhz)};
    memoire_->cles[i] = cle;
  }
  return v.bruit_db;
}

double BruitLiaison::calcule(int probabilite, int h, double f_mhz) const {
  Frequence& f = frequence(f_mhz);
  const BlocsHeure b = heure(h);
  const double fa1 = bloc(f, b.i1, probabilite);
  const double fa2 = bloc(f, b.i2, probabilite);
  const double fa_db = fa1 + (fa2 - fa1) * (b.t - b.t0) / 4.0;
  return bruitTotal(f.puissanceFm, f.puissanceFg, fa_db, largeurLog_db_, f.lf);
}

const BruitLiaison& bruitDeLaLiaison(const KernelState& etat, std::unique_ptr<BruitLiaison>& propre) {
  if (etat.bruitLiaison != nullptr) return *etat.bruitLiaison;
  propre = std::make_unique<BruitLiaison>(etat.liaison, etat.bruit);
  return *propre;
}

}  // namespace kernel
