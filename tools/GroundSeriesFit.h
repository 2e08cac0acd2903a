#pragma once
// The ground-class series of "Terre.bin", fitted to a land/sea/ice mask.
//
// Method: the target is +1 on land, 0 on sea and -1 on ice sheets (the kernel's classes 5,
// 3 and 1 fall at S = 1, 0 and -1; the mixed classes 4 and 2 appear on the smooth
// transitions). The series S = sum_k sum_m (A(k,m) cos(m lon) + B(k,m) sin(m lon))
// cos^m(lat) sin^(k-1)(lat), k = 1..15, m = 0..13, is fitted by least squares over a regular
// grid with weights cos(lat) (equal area). On equally spaced longitudes the functions of
// different m and of cosine and sine are orthogonal, so the fit splits exactly into 27
// problems in latitude alone: the mask's Fourier coefficient of each order is fitted with the
// 15 functions cos^m(lat) sin^(k-1)(lat), by Householder QR in double precision with a small
// ridge term that keeps the coefficients moderate in the file's 32-bit reals.

#include "kernel/data/grilleTerre.h"
#include "tools/SurfaceMask.h"

namespace kerneldata {

constexpr double kGroundFitRidge = 1e-9;  // ridge weight, relative to the summed row weights

void fitGroundSeries(const SurfaceMask& mask, kernel::grilleTerre& terre);

// The series at latitude and longitude in radians, evaluated in double precision.
double groundSeries(const kernel::grilleTerre& terre, double latitude_rad, double longitude_rad);

// Least squares min |A x - b| for a rows x cols matrix (row-major) by Householder QR.
std::vector<double> solveLeastSquares(std::vector<double> a, std::vector<double> b, int rows, int cols);

}  // namespace kerneldata
