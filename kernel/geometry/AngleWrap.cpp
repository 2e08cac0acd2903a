#include "kernel/geometry/AngleWrap.h"

#include <cmath>

namespace kernel {

double wrapTwoPi(double angle_rad) {
  const double turn = 2.0 * kPi;
  double a = std::fmod(angle_rad, turn);
  if (a < 0.0) a += turn;
  if (a >= turn)  // a tiny negative value plus a turn can round up to a whole turn
    a = 0.0;
  return a;
}

double wrapDegrees360(double angle_deg) {
  double a = std::fmod(angle_deg, 360.0);
  if (a < 0.0) a += 360.0;
  if (a >= 360.0) a = 0.0;
  return a;
}

}  // namespace kernel
