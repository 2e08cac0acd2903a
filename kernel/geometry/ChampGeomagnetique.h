#pragma once

namespace kernel {

// Main geomagnetic field from a fixed spherical-harmonic model of degree and
// order 6, at a point given by geographic latitude and east longitude
// (radians) and a height above the ground (km).
struct ChampGeomagnetique {
  double declinaison_rad;    // east of geographic north
  double inclinaison_rad;    // dip, positive when the field points downward
  double gyrofrequence_mhz;  // electron gyrofrequency, 2.8 MHz per gauss
  double intensite_gauss;    // total field
};

ChampGeomagnetique champGeomagnetique(double lat_rad, double lon_rad, double height_km);

}  // namespace kernel
