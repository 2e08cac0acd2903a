#pragma once
// One station of the catalogue: a named place. The name and country identify it (see
// makeSortKey); the position is the GeoPoint part, in decimal degrees.

#include "model/AppString.h"
#include "model/GeoPoint.h"

#include <iosfwd>

class StationListNode : public GeoPoint {
 public:
  StationListNode() = default;
  // The angles are given in `unit` (1 = degrees.minutes, any other value = decimal degrees).
  StationListNode(const AppString& name, const AppString& country, double latitude, double longitude, int unit);

  const AppString& name() const { return name_; }
  const AppString& country() const { return country_; }
  void setName(const AppString& name) { name_ = name; }
  void setCountry(const AppString& country) { country_ = country; }

  // The stored angle in `unit`: with 1 as degrees.minutes, else as decimal degrees.
  double getLatitude(int unit) const;
  double getLongitude(int unit) const;
  using GeoPoint::setLatitude;
  using GeoPoint::setLongitude;
  void setLatitude(double value, int unit);
  void setLongitude(double value, int unit);

  // The record of the station file: name, country, latitude, longitude. A failed read
  // leaves the station unchanged.
  bool read(std::istream& in) override;
  void write(std::ostream& out) const override;

 private:
  AppString name_;
  AppString country_;
};

// The catalogue key of a station: the name alone when the country is empty, otherwise
// the name padded with blanks to 25 characters (a longer name is not cut), the separator
// and the country. The catalogue uses " ", the kernel input text a tab.
AppString makeSortKey(const StationListNode& station, const char* separator);
