/*
 * Parses one epoch's column of a coefficient table and sums the spherical-harmonic series of the
 * magnetic field at a point. The constructor does the checking: the header row selects the column,
 * each later row fills one slot of g_ or h_, and a last pass makes sure that no degree in use has
 * gaps. field() relies on these arrays and on degree_ without checking them again. read() only
 * joins the lines of a file into the text that the constructor takes.
 */
#include "tools/IgrfModel.h"

#include "tools/SourceError.h"
#include "tools/SourceText.h"

#include <algorithm>
#include <cmath>

namespace kerneldata {

namespace {

// Bounds the degrees accepted from the table and sizes the work arrays in field(), so the two stay
// in step.
constexpr int kMaxDegree = 14;

}  // namespace

IgrfModel IgrfModel::read(const std::string& path, double epoch) {
  SourceText text = SourceText::read(path);
  std::string whole;
  for (size_t i = 0; i < text.lineCount(); ++i) whole += text.line(i) + "\n";
  return IgrfModel(path, whole, epoch);
}

IgrfModel::IgrfModel(const std::string& name, const std::string& content, double epoch)
    : g_(index(kMaxDegree, kMaxDegree) + 1, 0.0), h_(index(kMaxDegree, kMaxDegree) + 1, 0.0) {
  SourceText text(name, content);
  int column = -1;
  size_t columns = 0;
  // Two flags per coefficient pair, g at 2k and h at 2k + 1: for n = 2, m = 1, k is 4 and the
  // flags are 8 and 9.
  std::vector<bool> seen(2 * g_.size(), false);
  for (size_t i = 0; i < text.lineCount(); ++i) {
    std::vector<std::string> fields = splitFields(text.line(i));
    if (fields.empty() || fields[0][0] == '#') continue;
    if (fields[0] == "g/h") {
      if (fields.size() < 4 || fields[1] != "n" || fields[2] != "m")
        text.fail(i + 1, "header \"g/h n m ...\" expected");
      columns = fields.size();
      for (size_t c = 3; c < fields.size(); ++c) {
        double value = 0;
        // The comparison is exact, so the epoch asked for must equal the number in the header, not
        // merely lie near it.
        if (parseReal(fields[c], value) && value == epoch) column = static_cast<int>(c);
      }
      if (column < 0) text.fail(i + 1, "no column for epoch " + std::to_string(epoch));
      continue;
    }
    if (fields[0] != "g" && fields[0] != "h") continue;  // other header lines
    if (column < 0) text.fail(i + 1, "coefficients before the \"g/h n m\" header");
    if (fields.size() != columns)
      text.fail(i + 1, "row has " + std::to_string(fields.size()) + " fields, the header " + std::to_string(columns));
    double n = 0, m = 0, value = 0;
    // Comparing with the truncated value refuses fractional degrees. An h row of order 0 is
    // refused because its sine factor is zero.
    if (!parseReal(fields[1], n) || !parseReal(fields[2], m) || n != static_cast<int>(n) || m != static_cast<int>(m) ||
        n < 1 || n > kMaxDegree || m < 0 || m > n || (fields[0] == "h" && m == 0))
      text.fail(i + 1, "bad degree and order");
    if (!parseReal(fields[column], value)) text.fail(i + 1, "not a number: \"" + fields[column] + "\"");
    int k = index(static_cast<int>(n), static_cast<int>(m));
    size_t slot = 2 * k + (fields[0] == "h" ? 1 : 0);
    if (seen[slot]) text.fail(i + 1, "coefficient given twice");
    seen[slot] = true;
    (fields[0] == "g" ? g_ : h_)[k] = value;
    // Zero values do not raise the degree, so columns padded with zeros at high degrees give a
    // shorter series.
    if (value != 0.0) degree_ = std::max(degree_, static_cast<int>(n));
  }
  if (column < 0) throw SourceError(name, "no \"g/h n m\" header line");
  // Rows may come in any order, so gaps can be found only after the last one. Order 0 needs g
  // alone.
  for (int n = 1; n <= degree_; ++n)
    for (int m = 0; m <= n; ++m)
      if (!seen[2 * index(n, m)] || (m > 0 && !seen[2 * index(n, m) + 1]))
        throw SourceError(name, "coefficients of degree " + std::to_string(n) + " are incomplete");
  if (degree_ < 1) throw SourceError(name, "no dipole coefficients for the epoch");
}

FieldVector IgrfModel::field(double radius, double colatitude_rad, double longitude_rad, int maxDegree) const {
  // Schmidt semi-normalised associated Legendre functions P(n, m) of cos(colatitude) and
  // their derivatives in colatitude, by the usual recurrences.
  const int N = maxDegree > 0 && maxDegree < degree_ ? maxDegree : degree_;
  double ct = std::cos(colatitude_rad), st = std::sin(colatitude_rad);
  double p[kMaxDegree + 1][kMaxDegree + 1];
  double dp[kMaxDegree + 1][kMaxDegree + 1];
  p[0][0] = 1.0;
  dp[0][0] = 0.0;
  for (int n = 1; n <= N; ++n) {
    for (int m = 0; m <= n; ++m) {
      if (n == m) {
        // The Schmidt normalisation makes the first diagonal step an exception: the factor is 1
        // for n = 1, then sqrt(3/4) for n = 2.
        double k = (n == 1) ? 1.0 : std::sqrt((2.0 * n - 1.0) / (2.0 * n));
        p[n][n] = k * st * p[n - 1][n - 1];
        dp[n][n] = k * (st * dp[n - 1][n - 1] + ct * p[n - 1][n - 1]);
      } else {
        double a = (2.0 * n - 1.0) / std::sqrt(static_cast<double>(n * n - m * m));
        // When m = n - 1 there is no term two degrees lower, so b, p2 and dp2 are zero and entries
        // that were never set are not read.
        double b = (n - 1 > m) ? std::sqrt(static_cast<double>((n - 1) * (n - 1) - m * m) / (n * n - m * m)) : 0.0;
        double p2 = (n - 2 >= m) ? p[n - 2][m] : 0.0;
        double dp2 = (n - 2 >= m) ? dp[n - 2][m] : 0.0;
        p[n][m] = a * ct * p[n - 1][m] - b * p2;
        dp[n][m] = a * (ct * dp[n - 1][m] - st * p[n - 1][m]) - b * dp2;
      }
    }
  }
  double cosm[kMaxDegree + 1], sinm[kMaxDegree + 1];
  cosm[0] = 1.0;
  sinm[0] = 0.0;
  double cl = std::cos(longitude_rad), sl = std::sin(longitude_rad);
  for (int m = 1; m <= N; ++m) {  // angle addition
    cosm[m] = cosm[m - 1] * cl - sinm[m - 1] * sl;
    sinm[m] = sinm[m - 1] * cl + cosm[m - 1] * sl;
  }
  FieldVector b;
  double ratio = 1.0 / radius;
  double scale = ratio * ratio;
  // Keeps the division in the east component finite at the poles.
  double sinTheta = std::max(st, 1e-12);
  for (int n = 1; n <= N; ++n) {
    // Starting from the square, degree 1 gets the cube: at radius 2 its scale is 1/8.
    scale *= ratio;  // (a / r)^(n + 2)
    for (int m = 0; m <= n; ++m) {
      double gc = g(n, m) * cosm[m] + h(n, m) * sinm[m];
      // Multiplied by m, this is the longitude derivative of gc; the field is minus the gradient
      // of the potential, hence the subtractions below.
      double gs = -g(n, m) * sinm[m] + h(n, m) * cosm[m];
      b.radial_nt += (n + 1) * scale * gc * p[n][m];
      b.colatitude_nt -= scale * gc * dp[n][m];
      b.longitude_nt -= scale * m * gs * p[n][m] / sinTheta;
    }
  }
  return b;
}

}  // namespace kerneldata
