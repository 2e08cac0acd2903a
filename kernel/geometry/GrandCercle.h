#pragma once

namespace kernel {

// Great-circle geometry on a sphere of radius kEarthRadius_km.
// Latitudes north positive, longitudes east positive, all in radians.

// Distance between two points and the azimuth, at the second point, of the
// direction towards the first, clockwise from north in [0, 2 pi).
void distanceAzimut(double lat1_rad, double lon1_rad, double lat2_rad, double lon2_rad, double& distance_km,
                    double& azimuth_rad);

// The point at distance_km from (lon0, lat0) along the great circle leaving it
// at azimuth_rad; the longitude comes back in [0, 2 pi).
void geometrieControle(double lon0_rad, double lat0_rad, double azimuth_rad, double distance_km, double& lon_rad,
                       double& lat_rad);

// Azimuth of the great circle at distance_km from its start, where it left
// (lat0) at azimuth0_rad: the direction of travel at that point, in [0, 2 pi).
double azimutLeLongDuChemin(double lat0_rad, double azimuth0_rad, double distance_km);

}  // namespace kernel
