/*
 * Fills twelve month tables by turning a dip class into a latitude and season, then reading decile
 * factors there. Factors are averaged over the hour, fitted against solar activity and evaluated
 * at indices 0 and 200.
 */
#include "tools/RsTableBuilder.h"

#include <cmath>

namespace kerneldata {

namespace {

constexpr double kZ70 = 0.5244;
constexpr double kZ90 = 1.2816;
constexpr double kActivityR12[3] = {25.0, 75.0, 150.0};  // where the three activity tables stand

double modifiedDipOfDipole(double latitude_rad) {
  double dip = std::atan(2.0 * std::tan(latitude_rad));
  return dip / std::sqrt(std::cos(latitude_rad));
}

// Factor of one decile at a latitude, a season and local hour row, at solar index r.
double factorAtIndex(const DecileFactorTable& factors, Decile decile, Season season, double latitude_deg, int hourRow,
                     double r) {
  double y[3];
  for (int a = 0; a < 3; ++a) {
    auto activity = static_cast<SolarActivity>(a);
    // The modulo makes hour row 23 average columns 23 and 0.
    y[a] = 0.5 * (factors.factorAtLatitude(decile, season, activity, latitude_deg, hourRow) +
                  factors.factorAtLatitude(decile, season, activity, latitude_deg, (hourRow + 1) % 24));
  }
  double meanX = (kActivityR12[0] + kActivityR12[1] + kActivityR12[2]) / 3.0;
  double meanY = (y[0] + y[1] + y[2]) / 3.0;
  double sxy = 0, sxx = 0;
  for (int a = 0; a < 3; ++a) {
    sxy += (kActivityR12[a] - meanX) * (y[a] - meanY);
    sxx += (kActivityR12[a] - meanX) * (kActivityR12[a] - meanX);
  }
  // The fitted line passes through the means, with meanX = 83.33; at r = 0 the result is meanY -
  // 83.33 times the slope.
  return meanY + sxy / sxx * (r - meanX);
}

}  // namespace

double dipoleLatitudeForModifiedDip_deg(double modifiedDip) {
  double target = std::fabs(modifiedDip);
  double low = 0.0, high = M_PI / 2.0 - 1e-9;
  for (int i = 0; i < 100; ++i) {
    double middle = 0.5 * (low + high);
    (modifiedDipOfDipole(middle) < target ? low : high) = middle;
  }
  return 0.5 * (low + high) * 180.0 / M_PI;
}

Season seasonOfMonth(int month, bool north) {
  bool novemberToFebruary = month >= 11 || month <= 2;
  bool mayToAugust = month >= 5 && month <= 8;
  if (novemberToFebruary) return north ? Season::Winter : Season::Summer;
  if (mayToAugust) return north ? Season::Summer : Season::Winter;
  return Season::Equinox;
}

std::array<kernel::tableRS, 12> buildRsTables(const DecileFactorTable& factors) {
  std::array<kernel::tableRS, 12> tables{};
  for (int month = 1; month <= 12; ++month) {
    kernel::tableRS& table = tables[month - 1];
    table.mois = month;
    for (int c = 0; c < kernel::kRsDipClasses; ++c) {
      double mu = -2.0 + 0.5 * c;
      double latitude_deg = dipoleLatitudeForModifiedDip_deg(mu);
      // The latitude has lost its sign, so the hemisphere comes from mu; the class at mu = 0
      // counts as northern.
      Season season = seasonOfMonth(month, mu >= 0.0);
      for (int h = 0; h < kernel::kRsHours; ++h) {
        const double indices[2] = {0.0, 200.0};
        for (int s = 0; s < 2; ++s) {
          double lower = factorAtIndex(factors, Decile::Lower, season, latitude_deg, h, indices[s]);
          double upper = factorAtIndex(factors, Decile::Upper, season, latitude_deg, h, indices[s]);
          table.valeur[c][h][s] = std::round(100.0 * lower);
          // Slots 0 and 1 hold the lower ratio at the two indices, slots 2 and 3 the upper one. An
          // upper factor of 1.20 gives 1 + 0.20 * 0.409 = 1.082, stored as 108.
          table.valeur[c][h][2 + s] = std::round(100.0 * (1.0 + (upper - 1.0) * kZ70 / kZ90));
        }
      }
    }
  }
  return tables;
}

}  // namespace kerneldata
