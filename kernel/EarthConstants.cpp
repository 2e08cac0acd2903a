#include "kernel/EarthConstants.h"

#include <cmath>

double wrapTwoPi(double angle_rad)
{
    const double turn = 2.0 * kPi;
    double a = std::fmod(angle_rad, turn);
    if (a < 0.0)
        a += turn;
    if (a >= turn)  // fmod of a tiny negative value plus a turn can round up to a turn
        a = 0.0;
    return a;
}

double wrapDegrees360(double angle_deg)
{
    double a = std::fmod(angle_deg, 360.0);
    if (a < 0.0)
        a += 360.0;
    if (a >= 360.0)
        a = 0.0;
    return a;
}
