#pragma once

// Constants of the path study, with the values the kernel has always used:
// changing them moves every computed distance and control point slightly.
constexpr double kPi = 3.1415927;
constexpr double kEarthRadius_km = 6371.2;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kRadToDeg = 180.0 / kPi;

// Angle brought into [0, 2 pi).
double wrapTwoPi(double angle_rad);

// Longitude in degrees brought into [0, 360).
double wrapDegrees360(double angle_deg);
