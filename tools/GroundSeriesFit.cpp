/*
 * Fits a series in sines and cosines of longitude and powers of the sine and cosine of latitude to
 * a gridded mask, and evaluates such a series. fitGroundSeries takes one longitude order and one
 * part at a time, projects the mask rows on it and hands the small system in latitude that results
 * to solveLeastSquares. The solution goes straight into the coefficient arrays, which groundSeries
 * reads with the same indexing. Both must use the same basis functions, or the evaluated series no
 * longer matches the fit.
 */
#include "tools/GroundSeriesFit.h"

#include <cmath>
#include <vector>

namespace kerneldata {

namespace {

constexpr int kLatitudeTerms = kernel::kTerreLatitudeTerms;
constexpr int kOrders = kernel::kTerreLongitudeTerms;

}  // namespace

// Both arrays are taken by value because the reduction overwrites them. Each pass clears column c
// below the diagonal and applies the same reflection to b; back substitution then uses the upper
// triangle alone. Needs rows >= cols.
std::vector<double> solveLeastSquares(std::vector<double> a, std::vector<double> b, int rows, int cols) {
  auto at = [&](int r, int c) -> double& { return a[static_cast<size_t>(r) * cols + c]; };
  for (int c = 0; c < cols; ++c) {
    double norm = 0;
    for (int r = c; r < rows; ++r) norm += at(r, c) * at(r, c);
    norm = std::sqrt(norm);
    if (norm == 0.0) continue;
    // Taking the sign opposite to the diagonal element avoids cancellation in v[c]: a column (3,
    // 4) gives alpha = -5 and v = (8, 4).
    double alpha = at(c, c) > 0 ? -norm : norm;
    std::vector<double> v(rows, 0.0);
    for (int r = c; r < rows; ++r) v[r] = at(r, c);
    v[c] -= alpha;
    double vv = 0;
    for (int r = c; r < rows; ++r) vv += v[r] * v[r];
    if (vv == 0.0) continue;
    for (int k = c; k < cols; ++k) {
      double dot = 0;
      for (int r = c; r < rows; ++r) dot += v[r] * at(r, k);
      double f = 2.0 * dot / vv;
      for (int r = c; r < rows; ++r) at(r, k) -= f * v[r];
    }
    double dot = 0;
    for (int r = c; r < rows; ++r) dot += v[r] * b[r];
    double f = 2.0 * dot / vv;
    for (int r = c; r < rows; ++r) b[r] -= f * v[r];
  }
  std::vector<double> x(cols, 0.0);
  for (int c = cols - 1; c >= 0; --c) {
    double sum = b[c];
    for (int k = c + 1; k < cols; ++k) sum -= at(c, k) * x[k];
    // A zero pivot yields a zero unknown instead of a division by zero.
    x[c] = at(c, c) != 0.0 ? sum / at(c, c) : 0.0;
  }
  return x;
}

void fitGroundSeries(const SurfaceMask& mask, kernel::grilleTerre& terre) {
  const int rows = mask.rows(), columns = mask.columns();
  double weightSum = 0;
  for (int i = 0; i < rows; ++i) weightSum += std::cos(mask.latitude_deg(i) * M_PI / 180.0);
  // Square root, because the solver squares each row.
  const double ridge = std::sqrt(kGroundFitRidge * weightSum);

  for (int m = 0; m < kOrders; ++m) {
    std::vector<double> harmonic[2] = {std::vector<double>(columns), std::vector<double>(columns)};
    for (int j = 0; j < columns; ++j) {
      double lon = mask.longitude_deg(j) * M_PI / 180.0;
      harmonic[0][j] = std::cos(m * lon);
      harmonic[1][j] = std::sin(m * lon);
    }
    // The sine of order 0 is zero everywhere, so that part is skipped and sinus[k][0] is not
    // written here.
    for (int part = 0; part < (m == 0 ? 1 : 2); ++part) {  // 0 cosine, 1 sine
      std::vector<double> a(static_cast<size_t>(rows + kLatitudeTerms) * kLatitudeTerms, 0.0);
      std::vector<double> b(rows + kLatitudeTerms, 0.0);
      for (int i = 0; i < rows; ++i) {
        double lat = mask.latitude_deg(i) * M_PI / 180.0;
        double projection = 0;
        for (int j = 0; j < columns; ++j) projection += mask.value(i, j) * harmonic[part][j];
        // The squared cosine or sine averages 1/2 over the circle, hence the factor 2 above order
        // 0.
        projection *= (m == 0 ? 1.0 : 2.0) / columns;
        double w = std::sqrt(std::cos(lat));
        double term = w * std::pow(std::cos(lat), m);
        for (int k = 0; k < kLatitudeTerms; ++k) {
          a[static_cast<size_t>(i) * kLatitudeTerms + k] = term;
          term *= std::sin(lat);
        }
        b[i] = w * projection;
      }
      for (int k = 0; k < kLatitudeTerms; ++k) a[static_cast<size_t>(rows + k) * kLatitudeTerms + k] = ridge;
      std::vector<double> x = solveLeastSquares(a, b, rows + kLatitudeTerms, kLatitudeTerms);
      for (int k = 0; k < kLatitudeTerms; ++k) (part == 0 ? terre.cosinus : terre.sinus)[k][m] = x[k];
    }
  }
}

double groundSeries(const kernel::grilleTerre& terre, double latitude_rad, double longitude_rad) {
  double sum = 0;
  double sinPower = 1.0;
  for (int k = 0; k < kLatitudeTerms; ++k) {
    double cosPower = 1.0;
    for (int m = 0; m < kOrders; ++m) {
      sum += (terre.cosinus[k][m] * std::cos(m * longitude_rad) + terre.sinus[k][m] * std::sin(m * longitude_rad)) *
             cosPower * sinPower;
      cosPower *= std::cos(latitude_rad);
    }
    sinPower *= std::sin(latitude_rad);
  }
  return sum;
}

}  // namespace kerneldata
