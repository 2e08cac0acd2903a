#pragma once
// Cubic spline through points with integer abscissae, and its value at any abscissa.

namespace kernel {

// End slopes above this select the natural end condition (second derivative 0).
constexpr double kNaturalSlope = 1e15;

// Second derivatives y2 of the spline through (x[i], y[i]), i < n; yp1 and ypn are the end
// slopes. work must hold n values.
void splineCubique(const int* x, const double* y, int n, double yp1, double ypn, double* y2, double* work);

// Value of the spline at t; returns false (and leaves value) when two neighbouring abscissae
// are equal. Beyond the ends the cubic of the end interval is continued.
bool valeurSpline(const double* y2, const int* x, const double* y, int n, double t, double& value);

}  // namespace kernel
