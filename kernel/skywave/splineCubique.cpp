/*
 * Solves the spline's second derivatives by elimination and back substitution, then evaluates the
 * cubic of the interval around t. valeurSpline needs the y2 that splineCubique made from the same
 * points, which must number at least two, with x increasing.
 */
#include "kernel/skywave/splineCubique.h"

namespace kernel {

void splineCubique(const int* x, const double* y, int n, double yp1, double ypn, double* y2, double* u) {
  // Forward sweep of the tridiagonal system for the second derivatives.
  if (yp1 > kNaturalSlope) {
    y2[0] = 0.0;
    u[0] = 0.0;
  } else {
    const double h = x[1] - x[0];
    y2[0] = -0.5;
    u[0] = (3.0 / h) * ((y[1] - y[0]) / h - yp1);
  }
  for (int i = 1; i < n - 1; ++i) {
    const double sig = static_cast<double>(x[i] - x[i - 1]) / (x[i + 1] - x[i - 1]);
    const double p = sig * y2[i - 1] + 2.0;
    // Until the back substitution, y2 and u hold the elimination coefficients, not second
    // derivatives.
    y2[i] = (sig - 1.0) / p;
    const double slopes = (y[i + 1] - y[i]) / (x[i + 1] - x[i]) - (y[i] - y[i - 1]) / (x[i] - x[i - 1]);
    u[i] = (6.0 * slopes / (x[i + 1] - x[i - 1]) - sig * u[i - 1]) / p;
  }
  // Left at zero, both make the last second derivative 0, the natural end.
  double qn = 0.0;
  double un = 0.0;
  if (ypn <= kNaturalSlope) {
    const double h = x[n - 1] - x[n - 2];
    qn = 0.5;
    un = (3.0 / h) * (ypn - (y[n - 1] - y[n - 2]) / h);
  }
  y2[n - 1] = (un - qn * u[n - 2]) / (qn * y2[n - 2] + 1.0);
  // Back substitution.
  for (int k = n - 2; k >= 0; --k) y2[k] = y2[k] * y2[k + 1] + u[k];
}

bool valeurSpline(const double* y2, const int* x, const double* y, int n, double t, double& value) {
  int lo = 0;
  int hi = n - 1;
  // With x = 0..23 and t = 2.5 the bounds run 0-23, 0-11, 0-5, 2-5, 2-3.
  while (hi - lo > 1) {
    const int mid = (hi + lo) / 2;
    if (x[mid] > t)
      hi = mid;
    else
      lo = mid;
  }
  const double h = x[hi] - x[lo];
  if (h == 0.0) return false;
  const double a = (x[hi] - t) / h;
  const double b = (t - x[lo]) / h;
  value = a * y[lo] + b * y[hi] + ((a * a * a - a) * y2[lo] + (b * b * b - b) * y2[hi]) * (h * h) / 6.0;
  return true;
}

}  // namespace kernel
