/*
 * Raises a basic MUF in steps set by the transmitter's power and gain; the strongest step takes a
 * ratio chosen by season and local hour.
 */
#include "kernel/ionosphere/MufOperationnelle.h"

#include "kernel/run/KernelConstants.h"

#include <algorithm>
#include <cmath>

namespace kernel {

int saisonMuf(int mois, double lat_rad) {
  const int m = std::clamp(mois, 1, 12);
  // Season 1 is November to January in the north and May to July in the south: May gives (5 + 7) %
  // 12 = 0, hence 1.
  const int shift = (lat_rad >= 0.0) ? 1 : 7;
  return ((m + shift) % 12) / 3 + 1;
}

double rapportMufOperationnelle(int saison, int heureLocale) {
  // Hour groups 0-4, 5-8, 9-14, 15-17, 18-23.
  static const double kRatios[4][5] = {
      {1.13, 1.12, 1.10, 1.12, 1.13},
      {1.07, 1.06, 1.05, 1.06, 1.07},
      {1.0, 1.0, 1.0, 1.0, 1.0},
      {1.07, 1.06, 1.05, 1.06, 1.07},
  };
  const int h = std::clamp(heureLocale, 0, 23);
  const int group = h <= 4 ? 0 : h <= 8 ? 1 : h <= 14 ? 2 : h <= 17 ? 3 : 4;
  return kRatios[std::clamp(saison, 1, 4) - 1][group];
}

double mufOperationnelle(double mufBase_mhz, double gyrofrequence_mhz, double puissance_kw, double gain_db, int saison,
                         int heureLocale) {
  const double e = 10.0 * std::log10(puissance_kw) + 104.8 + gain_db;
  // Written as a negation so that a NaN level, from a negative power, also returns the basic MUF.
  if (!(e >= 80.0)) return mufBase_mhz;
  const double withGyro = mufBase_mhz + gyrofrequence_mhz / 2.0;
  if (e < 110.0) return withGyro;
  // For 10 MHz, a gyrofrequency of 1.2 MHz and season 1 at noon, this is max(11.0, 10.6) = 11.0.
  return std::max(mufBase_mhz * rapportMufOperationnelle(saison, heureLocale), withGyro);
}

int heureLocale(double lon_rad, int heure) {
  double t = std::fmod(lon_rad / (15.0 * kDegToRad) + heure, 24.0);
  // fmod keeps the sign: 70 degrees west at hour 3 gives about -1.67, which becomes hour 22.
  if (t < 0.0) t += 24.0;
  return std::clamp(static_cast<int>(t), 0, 23);
}

}  // namespace kernel
