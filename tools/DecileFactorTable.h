#pragma once
// The ITU-R P.1239 tables of lower and upper decile factors of foF2 ("P1239-3 Decile
// Factors.txt"): 18 tables, by decile (lower, upper), season (winter, equinox, summer) and
// solar activity (R12 < 50, 50 to 100, > 100); each gives for latitudes 90, 85, ..., 0 degrees
// and local hours 00 to 23 the ratio of the decile to the monthly median.

#include "tools/SourceText.h"

namespace kerneldata {

enum class Decile { Lower = 0, Upper = 1 };
enum class Season { Winter = 0, Equinox = 1, Summer = 2 };
enum class SolarActivity { Low = 0, Medium = 1, High = 2 };  // R12 < 50, 50..100, > 100

class DecileFactorTable {
 public:
  static constexpr int kLatitudeRows = 19;  // 90, 85, ..., 0 degrees
  static constexpr int kHours = 24;

  static DecileFactorTable read(const std::string& path);
  explicit DecileFactorTable(const SourceText& text);

  // Factor at latitude row (0 for 90 degrees, 18 for 0 degrees) and local hour 0..23.
  double factor(Decile decile, Season season, SolarActivity activity, int latitudeRow, int hour) const {
    return factors_[static_cast<int>(decile)][static_cast<int>(season)][static_cast<int>(activity)][latitudeRow][hour];
  }
  // Linear interpolation between the 5-degree rows at |latitude| in degrees (0..90).
  double factorAtLatitude(Decile decile, Season season, SolarActivity activity, double latitude_deg, int hour) const;

 private:
  double factors_[2][3][3][kLatitudeRows][kHours] = {};
};

}  // namespace kerneldata
