/*
 * Exchanges a point with a binary stream, in one field order for both directions.
 */
#include "model/GeoPoint.h"

#include "model/BinaryIO.h"

bool GeoPoint::read(std::istream& in) {
  float latitude_deg;
  float longitude_deg;
  // Locals keep a failed second read from pairing a new latitude with the old longitude.
  if (!readFloat32(in, latitude_deg) || !readFloat32(in, longitude_deg)) {
    return false;
  }
  latitude_deg_ = latitude_deg;
  longitude_deg_ = longitude_deg;
  return true;
}

void GeoPoint::write(std::ostream& out) const {
  writeFloat32(out, latitude_deg_);
  writeFloat32(out, longitude_deg_);
}
