#pragma once
// A point on the Earth: latitude and longitude in decimal degrees, north and east
// positive, stored in single precision as in the catalogue files.

#include <iosfwd>

class GeoPoint {
 public:
  GeoPoint() = default;
  GeoPoint(float latitude_deg, float longitude_deg) : latitude_deg_(latitude_deg), longitude_deg_(longitude_deg) {}
  virtual ~GeoPoint() = default;
  GeoPoint(const GeoPoint&) = default;
  GeoPoint& operator=(const GeoPoint&) = default;

  float latitude() const { return latitude_deg_; }
  float longitude() const { return longitude_deg_; }
  void setLatitude(float latitude_deg) { latitude_deg_ = latitude_deg; }
  void setLongitude(float longitude_deg) { longitude_deg_ = longitude_deg; }

  // Latitude then longitude as float32; a failed read leaves the point unchanged.
  virtual bool read(std::istream& in);
  virtual void write(std::ostream& out) const;

 private:
  float latitude_deg_ = 0.0f;
  float longitude_deg_ = 0.0f;
};
