#include "kernel/skywave/PerteMode.h"

#include "kernel/ionosphere/ValeurProbabilite.h"
#include "kernel/skywave/ReflexionSol.h"

#include <algorithm>
#include <cmath>

namespace kernel {

double pertesReflexionSol(const GeometrieMode& geometrie, double f_mhz) {
  double loss_db = 0.0;
  for (int i = 0; i + 1 < geometrie.nSol; ++i)
    loss_db += reflexionSol(geometrie.elevation_rad, geometrie.sol[i].classe, f_mhz);
  return loss_db;
}

double perteMode(double absorption, double termeA, double pertesSol_db) {
  return 20.0 * absorption + 20.0 * termeA + pertesSol_db + kPerteNonIncluse_db;
}

namespace {

// Day-to-day deviation of a mode's signal about its monthly median, dB: the lower-decile
// deviation far below the MUF of Recommendation ITU-R P.842 (Table 2: 8 dB for f / fb up to
// 0.8) over the normal variable of the lower decile.
constexpr double kEcartJournalier_db = 8.0 / 1.2816;

constexpr double kRacineDeuxPi = 2.5066282746310002;  // sqrt(2 pi)

// Standard normal distribution function.
double repartitionNormale(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

// The z in [-zMax, 0] where the normal distribution reaches q, for q between its values
// there. The distribution is convex below 0, so Newton's steps from 0 come down onto the
// root without overshooting it.
double quantileNormalNegatif(double q) {
  double z = 0.0;
  for (int i = 0; i < 50; ++i) {
    const double densite = std::exp(-0.5 * z * z) / kRacineDeuxPi;
    const double pas = (repartitionNormale(z) - q) / densite;
    z -= pas;
    if (std::fabs(pas) < 1.0e-12) break;
  }
  return z;
}

constexpr int kLettresCouches = 8;  // letters of a mode in the mode table

// Share S of the month's days whose MUF reaches f, by the normal law through the MUF at
// 10, 50 and 90 % of the days.
double partJoursOuverts(double f_mhz, const double (&muf)[kNombreDecilesMuf]) {
  const double median = muf[1];
  const double z90 = quantileNormal(90);
  const double spread = f_mhz <= median ? (median - muf[2]) / z90 : (muf[0] - median) / z90;
  if (spread > 0.0) return repartitionNormale((median - f_mhz) / spread);
  return f_mhz < median ? 1.0 : 0.5;
}

}  // namespace

double plafondApprocheMuf_db(const char* couches, double longueur_km) {
  bool modeF = false;
  for (int i = 0; i < kLettresCouches && couches[i] != '\0'; ++i) {
    if (couches[i] == 'E' || couches[i] == 'S') return kPlafondApprocheMuf_db;
    modeF = modeF || couches[i] == 'F' || couches[i] == 'M';
  }
  return modeF && longueur_km > 3000.0 ? kPlafondApprocheMufLong_db : kPlafondApprocheMuf_db;
}

double perteMedianeApprocheMuf_db(double part, double plafond_db) {
  if (!(part < 1.0)) return 0.0;
  // The median over all days is the quantile 1 - 0.5 / S of the open days' signal; at
  // S = 0.5 and below it is no signal at all, which the cap stands for.
  const double q = 1.0 - 0.5 / part;
  const double zPlafond = -plafond_db / kEcartJournalier_db;
  if (!(q > repartitionNormale(zPlafond))) return plafond_db;
  return -kEcartJournalier_db * quantileNormalNegatif(q);
}

double perteApprocheMuf_db(double f_mhz, const double (&muf)[kNombreDecilesMuf], double plafond_db) {
  const double median = muf[1];
  if (!(median > 0.0) || !(median < 1.0e19)) return 0.0;
  return perteMedianeApprocheMuf_db(partJoursOuverts(f_mhz, muf), plafond_db);
}

double gainPlancher(double gain_db) { return std::max(gain_db, -30.0); }

double puissanceEmise_db(double puissance_kw) { return 10.0 * std::log10(puissance_kw); }

double champModeDb(double puissance_dbkw, double gainEmission_db, double gainReception_db, double perte_db) {
  return puissance_dbkw + 104.8 + gainPlancher(gainEmission_db) - perte_db + gainPlancher(gainReception_db);
}

double champMode(double puissance_kw, double gainEmission_db, double gainReception_db, double perte_db) {
  return champModeDb(puissanceEmise_db(puissance_kw), gainEmission_db, gainReception_db, perte_db);
}

}  // namespace kernel
