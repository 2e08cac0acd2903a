#include "kernel/PerteMode.h"

#include "kernel/ProbabilityValues.h"
#include "kernel/ReflexionSol.h"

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

double perteApprocheMuf_db(double f_mhz, const double (&muf)[kNombreDecilesMuf]) {
  const double median = muf[1];
  if (!(median > 0.0) || !(median < 1.0e19)) return 0.0;
  // Spread per unit of the normal variable below and above the median.
  const double z90 = quantileNormal(90);
  const double spread = f_mhz <= median ? (median - muf[2]) / z90 : (muf[0] - median) / z90;
  double share = 0.5;
  if (spread > 0.0) {
    const double z = (median - f_mhz) / spread;
    share = 0.5 * std::erfc(-z / std::sqrt(2.0));
  } else if (f_mhz < median) {
    share = 1.0;
  }
  // A mode is evaluated at or below its MUF at the link's probabilities (30 % of
  // the days at the least): the floor only keeps the logarithm finite.
  return -10.0 * std::log10(std::max(share, 0.01));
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
