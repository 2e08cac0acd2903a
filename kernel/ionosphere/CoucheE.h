#pragma once
// Critical frequency of the regular E layer.

namespace kernel {

// foE (MHz) at east longitude lon_rad and latitude lat_rad, at universal
// hour heure of month mois, for the solar index ir5. The terms of the point that no hour
// changes are kept for the last points asked for: a link asks for each of its E points at
// every hour, for its absorption, its screening and its E reflections.
double foE(double lon_rad, double lat_rad, int mois, int ir5, int heure);

// What foE needs of one point for a month and solar index, whatever the hour.
class PointE {
 public:
  PointE() = default;
  PointE(double lon_rad, double lat_rad, int mois, int ir5);
  double foE(int heure) const;  // foE at universal hour heure
  bool est(double lon_rad, double lat_rad, int mois, int ir5) const {
    return fait_ && lon_rad_ == lon_rad && lat_rad_ == lat_rad && mois_ == mois && ir5_ == ir5;
  }

 private:
  bool fait_ = false;  // a point's terms, not a default one's
  double lon_rad_ = 0.0, lat_rad_ = 0.0;
  int mois_ = 0, ir5_ = 0;
  double jour_ = 0.0;      // what the day's zenith-angle law multiplies: f1 a f2
  double plancher_ = 0.0;  // the floor of foE
  double p_ = 0.0;         // the exponent of cos chi
  double sinSin_ = 0.0;    // sin lat sin delta
  double cosCos_ = 0.0;    // cos lat cos delta
  double heureLon_ = 0.0;  // the longitude in hours
  double coucher_ = 0.0;   // local hour of sunset
};

// Solar declination of the month (radians), as the E-layer and absorption
// models take it.
double declinaisonMois(int mois);

}  // namespace kernel
