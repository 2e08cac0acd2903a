/*
 * Works out the critical frequency and MUF at a mode's reflection points, and takes the lowest MUF
 * over the points as the mode's own. PointCalcul does this in two steps: medianes reads the
 * layer's medians from the memo or the maps and adds the basic MUF, then aProbabilites spreads
 * them over probabilities and turns them into operational MUFs. ionoPointControle runs both steps
 * for a range of hours. ionoMedianes and mufProbabilite split them for a single hour, so one set
 * of medians can serve several probabilities.
 */
#include "kernel/ionosphere/IonoPointControle.h"

#include "kernel/geometry/AngleWrap.h"
#include "kernel/ionosphere/CarteIonospherique.h"
#include "kernel/ionosphere/CoucheE.h"
#include "kernel/ionosphere/MemoMedianes.h"
#include "kernel/ionosphere/MufOperationnelle.h"
#include "kernel/ionosphere/ValeurProbabilite.h"
#include "kernel/run/KernelState.h"
#include "kernel/skywave/GainAntenne.h"

#include <algorithm>
#include <cmath>

namespace kernel {

namespace {

// Horner's scheme, with a[i] the coefficient of s to the power i.
double polynome(const double (&a)[6], double s) {
  double v = a[5];
  for (int i = 4; i >= 0; --i) v = v * s + a[i];
  return v;
}

// The three maps a point reads (M(3000)F2, height and foF2, or the sporadic-E median and
// deciles), folded at the point the first time one of its hours is missing from the memo.
struct CartesPoint {
  bool pretes = false;
  CarteRepliee carte[3];
};

// The pretes flag does not record which point was folded, so a CartesPoint must serve one point
// and one set of maps. Callers read the results back by position, in the order a, b, c.
void replie(const PointReflexion& p, const carteUsk& a, const carteUsk& b, const carteUsk& c, CartesPoint& repliees) {
  if (repliees.pretes) return;
  const PointCarte point = pointCarte(p.lon_rad, p.lat_rad, inclinaisonModifiee(p.inclinaison_rad, p.lat_rad));
  repliees.carte[0] = replierCarte(a, point);
  repliees.carte[1] = replierCarte(b, point);
  repliees.carte[2] = replierCarte(c, point);
  repliees.pretes = true;
}

// Keeps references to the state and the geometry, so both must outlive it. The MUF coefficients
// are held by value.
class PointCalcul {
 public:
  PointCalcul(const KernelState& etat, const GeometrieMode& g, const CoefficientsMuf& c)
      : etat_(etat), g_(g), c_(c), liaison_(etat.liaison) {}

  // The point's medians at hour h. repliees holds the point's maps folded for its hours, or is
  // null: the link's memo may hold the medians, and a point read at one hour folds its own.
  MedianesPoint medianes(const PointReflexion& p, int h, CartesPoint* repliees) const {
    // After a miss, a non-null gardees is the memo's slot to fill; if it stays null there is
    // nowhere to store the result.
    MedianesPoint* gardees = nullptr;
    MedianesPoint m;
    if (etat_.medianes != nullptr && etat_.medianes->trouve(p, h, gardees)) {
      m = *gardees;
    } else {
      CartesPoint locales;
      m = cartes(p, repliees != nullptr ? *repliees : locales, h);
      // Stored before the basic MUF is set, because the memo is looked up by point and hour while
      // the basic MUF also depends on the elevation of this mode.
      if (gardees != nullptr) *gardees = m;
    }
    // The basic MUF depends on the mode's elevation as well.
    if (m.couche == 'E' || m.couche == 'M' || m.couche == 'S') {
      if (!m.vide) m.base_mhz = c_.c1 * m.fc_mhz;
    } else {
      m.base_mhz = (c_.c3 * m.m3000 + c_.c2) * m.fc_mhz;
    }
    return m;
  }

  // What the maps give at the point at hour h: all of its medians but the basic MUF.
  MedianesPoint cartes(const PointReflexion& p, CartesPoint& repliees, int h) const {
    MedianesPoint m;
    m.couche = p.couche;
    const HeureCarte& heure = heureCarteEntiere(h);
    switch (p.couche) {
      case 'E':
      case 'M':
        m.fc_mhz = foE(p.lon_rad, p.lat_rad, liaison_.mois, liaison_.ir5, h);
        break;
      case 'S':
        // sporadique relies on this order: median, then the map for the upper decile, then the one
        // for the lower.
        replie(p, etat_.usk.es50, etat_.usk.es10, etat_.usk.es90, repliees);
        sporadique(repliees, heure, m);
        break;
      default: {
        replie(p, etat_.usk.m3000, etat_.usk.hpF, etat_.usk.foF2, repliees);
        m.m3000 = evaluerCarte(repliees.carte[0], heure);
        m.hauteurF_km = evaluerCarte(repliees.carte[1], heure);
        m.fc_mhz = evaluerCarte(repliees.carte[2], heure);
        const RapportsNiveau r = rapportsNiveau(etat_.rs, p.lon_rad, p.lat_rad, p.inclinaison_rad, h, liaison_.ir5);
        m.rL = r.rL;
        m.rU = r.rU;
        break;
      }
    }
    return m;
  }

  // The critical frequency and operational MUF of the point at each of nProb probabilities.
  void aProbabilites(const PointReflexion& p, const MedianesPoint& m, int h, int nProb, const int* probabilites,
                     double* fc, double* muf) const {
    // Slot 0 holds the median on entry to the decile rules, which work on the array in place. The
    // fc array needs kMaxProbabilities slots, as the empty case fills them all, while muf is
    // written for nProb slots.
    double base[kMaxProbabilities] = {};
    fc[0] = m.fc_mhz;
    base[0] = m.base_mhz;
    switch (m.couche) {
      case 'E':
      case 'M':
        decileCoucheE(fc, nProb, probabilites);
        decileCoucheE(base, nProb, probabilites);
        break;
      case 'S':
        // Without a sporadic layer the ratios rL and rU were not computed, so the decile rule is
        // bypassed and zeros stand for no propagation.
        if (m.vide) {
          std::fill(fc, fc + kMaxProbabilities, 0.0);
          std::fill(base, base + kMaxProbabilities, 0.0);
          break;
        }
        decileMuf(fc, m.rL, m.rU, nProb, probabilites);
        decileMuf(base, m.rL, m.rU, nProb, probabilites);
        break;
      default:
        decileNiveau(fc, RapportsNiveau{m.rL, m.rU}, nProb, probabilites);
        decileNiveau(base, RapportsNiveau{m.rL, m.rU}, nProb, probabilites);
        break;
    }
    // The conversion follows the spread over probabilities because the antenna gain is taken at
    // the basic MUF of each probability, so it cannot be a common factor.
    for (int k = 0; k < nProb; ++k) muf[k] = operationnelle(p, base[k], h);
  }

  void calcule(const PointReflexion& p, int first, int last, int nProb, IonoPoint& out) const {
    out.couche = p.couche;
    // Shared by all hours of this point, so its maps are folded at most once, and not at all if
    // the memo holds every hour.
    CartesPoint repliees;
    for (int h = first; h <= last; ++h) {
      const MedianesPoint m = medianes(p, h, &repliees);
      if (m.couche != 'E' && m.couche != 'M' && m.couche != 'S') {
        out.m3000[h] = m.m3000;
        out.hauteurF_km[h] = m.hauteurF_km;
      }
      double fc[kMaxProbabilities] = {};
      double muf[kMaxProbabilities] = {};
      aProbabilites(p, m, h, nProb, liaison_.probabilites, fc, muf);
      for (int k = 0; k < nProb; ++k) {
        out.fc_mhz[k][h] = fc[k];
        out.mufOperationnelle_mhz[k][h] = muf[k];
      }
      // The MUF also at the median and deciles, which give its spread over the month.
      double fcDeciles[kMaxProbabilities] = {};
      double mufDeciles[kMaxProbabilities] = {};
      // A second pass with its own probabilities, since those requested for the link need not
      // include the median and deciles.
      aProbabilites(p, m, h, kNombreDecilesMuf, kProbabilitesDecilesMuf, fcDeciles, mufDeciles);
      for (int d = 0; d < kNombreDecilesMuf; ++d) out.mufDecile_mhz[d][h] = mufDeciles[d];
    }
  }

 private:
  // Sporadic-E point: the median and the two deciles of the maps; no
  // sporadic-E layer where the median map gives nothing positive.
  void sporadique(const CartesPoint& repliees, const HeureCarte& heure, MedianesPoint& m) const {
    const double median = evaluerCarte(repliees.carte[0], heure);
    // Written as a negated comparison so that a NaN median also counts as no layer.
    if (!(median > 0.0)) {
      m.vide = true;
      return;
    }
    double upper = std::max(evaluerCarte(repliees.carte[1], heure), median);
    double lower = evaluerCarte(repliees.carte[2], heure);
    lower = std::min({lower, 4.0, median});
    // Keeps about a third of the upper spread, up to 10 MHz. With a median of 5 and map deciles of
    // 12 and 3, upper is 5 + 0.3174 * 7 = 7.22 and lower is 3, giving rL = 1.44 and rU = 0.6.
    upper = std::min(median + 0.3174 * (upper - median), 10.0);
    m.rL = upper / median;
    m.rU = lower / median;
    m.fc_mhz = median;
  }

  double operationnelle(const PointReflexion& p, double base_mhz, int h) const {
    // A layer the maps leave at or below zero carries nothing.
    if (!(base_mhz > 0.0)) return 0.0;
    // The gain is looked up at the basic MUF and with the elevation in degrees, whereas the
    // geometry holds radians.
    const double gain = gainAntenne(etat_.antenneEmission, base_mhz, g_.mode, g_.elevation_rad * kRadToDeg);
    return mufOperationnelle(base_mhz, p.gyrofrequence_mhz, liaison_.emetteur.puissance_kw, gain,
                             saisonMuf(liaison_.mois, p.lat_rad), heureLocale(p.lon_rad, h));
  }

  const KernelState& etat_;
  const GeometrieMode& g_;
  CoefficientsMuf c_;
  const parametresLiaison& liaison_;
};

}  // namespace

CoefficientsMuf coefficientsMuf(double beta_rad) {
  static const double kC1[6] = {4.985, -9.515, -5.757, 45.147, -55.209, 21.35};
  static const double kC2[6] = {0.655, -10.708, 43.396, -67.263, 47.795, -12.81};
  static const double kC3[6] = {0.877, 2.541, -17.622, 32.125, -25.267, 7.306};
  const double s = std::sin(beta_rad);
  CoefficientsMuf c{polynome(kC1, s), polynome(kC2, s), polynome(kC3, s)};
  // Applies near vertical incidence. At s = 1 the polynomials give c2 = 1.065 and c3 = -0.04;
  // replacing them with 1 and 0 makes the basic MUF of an F layer equal its critical frequency,
  // whatever M(3000) is.
  if (c.c2 > 1.0 && c.c3 < 0.0) {
    c.c2 = 1.0;
    c.c3 = 0.0;
  }
  return c;
}

void ionoPointControle(const KernelState& etat, const GeometrieMode& g, IonoMode& iono) {
  const parametresLiaison& l = etat.liaison;
  const int first = std::clamp(l.premiereHeure, 0, kHours - 1);
  // The lower bound is first, so a reversed range such as 20 to 5 shrinks to hour 20 alone.
  const int last = std::clamp(l.derniereHeure, first, kHours - 1);
  const int nProb = std::clamp(l.nombreProbabilites, 0, kMaxProbabilities);
  iono.nombrePoints = std::clamp(g.nReflexion, 0, kMaxPointsReflexion);
  // kMufInfinie_mhz is the starting value for the minimum over points. It remains in the hours and
  // probabilities not computed, and everywhere for a mode without reflection points.
  std::fill(&iono.muf_mhz[0][0], &iono.muf_mhz[0][0] + kMaxProbabilities * kHours, kMufInfinie_mhz);
  std::fill(&iono.mufDecile_mhz[0][0], &iono.mufDecile_mhz[0][0] + kNombreDecilesMuf * kHours, kMufInfinie_mhz);

  const PointCalcul calcul(etat, g, coefficientsMuf(g.elevation_rad));
  // Clearing before resizing gives new default points, so no hour keeps a value from an earlier
  // use of iono.
  iono.point.clear();
  iono.point.resize(iono.nombrePoints);
  for (int i = 0; i < iono.nombrePoints; ++i) {
    IonoPoint& point = iono.point[i];
    calcul.calcule(g.reflexion[i], first, last, nProb, point);
    for (int h = first; h <= last; ++h) {
      for (int k = 0; k < nProb; ++k)
        iono.muf_mhz[k][h] = std::min(iono.muf_mhz[k][h], point.mufOperationnelle_mhz[k][h]);
      for (int d = 0; d < kNombreDecilesMuf; ++d)
        iono.mufDecile_mhz[d][h] = std::min(iono.mufDecile_mhz[d][h], point.mufDecile_mhz[d][h]);
    }
  }
}

void ionoMedianes(const KernelState& etat, const GeometrieMode& g, int heure, IonoModeHeure& medianes) {
  medianes.nombrePoints = std::clamp(g.nReflexion, 0, kMaxPointsReflexion);
  const PointCalcul calcul(etat, g, coefficientsMuf(g.elevation_rad));
  for (int i = 0; i < medianes.nombrePoints; ++i) {
    const PointReflexion& p = g.reflexion[i];
    // With a single hour there is nothing to share between hours, so null is passed and maps are
    // folded locally if the memo misses.
    medianes.point[i] = calcul.medianes(p, heure, nullptr);
  }
}

// The medians must come from ionoMedianes for the same geometry and hour: points are paired by
// index, and their basic MUF already includes the mode's elevation. With no points the result is
// kMufInfinie_mhz.
double mufProbabilite(const KernelState& etat, const GeometrieMode& g, const IonoModeHeure& medianes, int heure,
                      int probabilite) {
  const PointCalcul calcul(etat, g, coefficientsMuf(g.elevation_rad));
  double muf = kMufInfinie_mhz;
  for (int i = 0; i < medianes.nombrePoints; ++i) {
    double fc[kMaxProbabilities] = {};
    double point[kMaxProbabilities] = {};
    // Asks for one probability, so the answer is in slot 0, but the arrays keep full size because
    // aProbabilites may fill all of fc.
    calcul.aProbabilites(g.reflexion[i], medianes.point[i], heure, 1, &probabilite, fc, point);
    muf = std::min(muf, point[0]);
  }
  return muf;
}

}  // namespace kernel
